#include "content/pieces/progress_counters.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>

#include "platform/json/json.h"

namespace Pieces {

namespace {

// A counters file is a few hundred keys; anything far larger is not one.
constexpr std::size_t MAX_TEXT = 4 * 1024 * 1024;
// The form nests two levels ("owned", "mbase"); a little slack, no more.
constexpr int MAX_DEPTH = 4;

std::int64_t lookup(const CounterMap& map, std::string_view key) {
    auto it = map.find(key);
    return it == map.end() ? 0 : clamp_counter(it->second);
}

// A JSON number as a clamped whole number; nullopt for anything that is not a finite number.
template <class Json>
std::optional<std::int64_t> whole(const Json& v) {
    if (v.is_number_unsigned()) {
        auto u = v.template get<std::uint64_t>();
        return u > static_cast<std::uint64_t>(COUNTER_MAX) ? COUNTER_MAX : static_cast<std::int64_t>(u);
    }
    if (v.is_number_integer()) return clamp_counter(v.template get<std::int64_t>());
    if (v.is_number_float()) {
        double d = v.template get<double>();
        if (!std::isfinite(d)) return std::nullopt;
        if (d <= 0.0) return 0;
        if (d >= static_cast<double>(COUNTER_MAX)) return COUNTER_MAX;
        return static_cast<std::int64_t>(d);
    }
    return std::nullopt;
}

CountersRead fail(std::string why) {
    return CountersRead{std::nullopt, std::move(why)};
}


}  // namespace

std::int64_t clamp_counter(std::int64_t value) {
    return std::clamp<std::int64_t>(value, 0, COUNTER_MAX);
}

std::int64_t ProgressCounters::get(std::string_view key) const {
    return lookup(counts, key);
}

void ProgressCounters::set(std::string_view key, std::int64_t value) {
    counts.insert_or_assign(std::string(key), clamp_counter(value));
}

void ProgressCounters::add(std::string_view key, std::int64_t delta) {
    std::int64_t now = get(key);
    delta = std::clamp<std::int64_t>(delta, -COUNTER_MAX, COUNTER_MAX);
    set(key, now + delta);
}

bool ProgressCounters::owns(std::string_view item_key) const {
    return owned.find(item_key) != owned.end();
}

std::optional<std::int64_t> ProgressCounters::base_of(std::string_view striker_id) const {
    auto it = mbase.find(striker_id);
    if (it == mbase.end()) return std::nullopt;
    return clamp_counter(it->second);
}

nlohmann::ordered_json to_json(const ProgressCounters& counters) {
    nlohmann::ordered_json out = nlohmann::ordered_json::object();
    for (const auto& [key, value] : counters.counts) {
        if (key == "owned" || key == "mbase") continue;  // those names belong to the two maps
        out[key] = clamp_counter(value);
    }
    nlohmann::ordered_json owned = nlohmann::ordered_json::object();
    for (const auto& [key, day] : counters.owned) owned[key] = day;
    out["owned"] = std::move(owned);
    nlohmann::ordered_json mbase = nlohmann::ordered_json::object();
    for (const auto& [id, xp] : counters.mbase) mbase[id] = clamp_counter(xp);
    out["mbase"] = std::move(mbase);
    return out;
}

namespace {

template <class Json>
CountersRead read_object(const Json& value) {
    if (!value.is_object()) return fail("progress counters: not an object");
    ProgressCounters result;
    for (const auto& [key, entry] : value.items()) {
        if (key == "owned") {
            if (!entry.is_object()) return fail("progress counters: \"owned\" is not an object");
            for (const auto& [item, day] : entry.items()) {
                if (!day.is_string())
                    return fail("progress counters: owned item \"" + item + "\" has no text");
                result.owned.insert_or_assign(item, day.template get<std::string>());
            }
        } else if (key == "mbase") {
            if (!entry.is_object()) continue;  // a base that is no map has nothing to convert
            for (const auto& [id, xp] : entry.items()) {
                auto n = whole(xp);
                if (!n) return fail("progress counters: mastery base \"" + id + "\" is not a number");
                result.mbase.insert_or_assign(id, *n);
            }
        } else {
            auto n = whole(entry);
            if (!n) return fail("progress counters: counter \"" + key + "\" is not a number");
            result.counts.insert_or_assign(key, *n);
        }
    }
    return CountersRead{std::move(result), {}};
}

}  // namespace

CountersRead from_json(const nlohmann::ordered_json& value) {
    return read_object(value);
}

std::string write_counters(const ProgressCounters& counters) {
    // Replace rather than throw on a key that is not valid UTF-8.
    return to_json(counters).dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

CountersRead read_counters(std::string_view text) {
    if (text.size() > MAX_TEXT) return fail("progress counters: text too long");
    json::Limits limits{MAX_TEXT, MAX_DEPTH, std::numeric_limits<std::size_t>::max()};
    if (std::string error = json::shape_error(text, limits); !error.empty()) {
        return fail("progress counters: " + error);
    }
    try {
        // Parsed into sorted maps: an insertion-ordered object looks up each key by a linear scan,
        // which a file of a million keys would turn into hours.
        auto parsed = nlohmann::json::parse(text.begin(), text.end());
        return read_object(parsed);
    } catch (const std::exception& e) {
        return fail(std::string("progress counters: malformed JSON (") + e.what() + ")");
    }
}

}  // namespace Pieces
