/*
 * Keeps values in a two-level map, section then key. Look-ups take string views, and a section's
 * name is copied into a string only when the section is added. Writing goes through section(),
 * which creates what is missing, while reading and erasing leave absent names absent.
 */
#include "platform/cfg/config.h"

namespace cfg {

const Value* Config::get(std::string_view section, std::string_view key) const {
    auto s = _sections.find(section);
    if (s == _sections.end()) return nullptr;
    auto k = s->second.find(key);
    // Points into the stored dictionary, so the result must not be used after the key or its
    // section is erased.
    return k == s->second.end() ? nullptr : &k->second;
}

Value Config::value(std::string_view section, std::string_view key, Value fallback) const {
    const Value* v = get(section, key);
    return v ? *v : std::move(fallback);
}

Config::Section& Config::section(std::string_view name) {
    auto it = _sections.find(name);
    if (it == _sections.end()) it = _sections.emplace(std::string(name), Section{}).first;
    return it->second;
}

void Config::set(std::string_view section_name, std::string_view key, Value value) {
    Section& s = section(section_name);
    auto it = s.find(key);
    if (it == s.end()) {
        s.emplace(std::string(key), std::move(value));
    } else {
        it->second = std::move(value);
    }
}

void Config::erase(std::string_view section_name, std::string_view key) {
    auto s = _sections.find(section_name);
    if (s == _sections.end()) return;
    auto k = s->second.find(key);
    // The section stays even when its last key goes, so has_section() still finds it.
    if (k != s->second.end()) s->second.erase(k);
}

void Config::erase_section(std::string_view section_name) {
    auto s = _sections.find(section_name);
    if (s != _sections.end()) _sections.erase(s);
}

void Config::merge(const Config& other) {
    for (const auto& [name, keys] : other._sections) {
        // Called before the keys are looked at, so an empty section of the other configuration is
        // added too.
        Section& mine = section(name);
        // Values are replaced whole: a nested dictionary overwrites the old one and is not merged
        // with it.
        for (const auto& [key, value] : keys) mine.insert_or_assign(key, value);
    }
}

}  // namespace cfg
