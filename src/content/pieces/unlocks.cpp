/*
 * Decides from the player's counters which pieces are unlocked, how near the others are and how
 * their needs are worded, and turns tiers into colours. A piece is open when its rule is empty,
 * when its key is in the owned map, or when each need of the rule is met. Records of different
 * types travel as a CatalogueEntry that points into the static tables. Rules on mastery or
 * collected read plain counters, so run with_collection first to bring those two up to date. The
 * caller's counters are not changed.
 */
#include "content/pieces/unlocks.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "content/pieces/mastery.h"
#include "platform/numeric/wrap.h"

namespace Pieces {

// A need of 1 takes the first text, other values the second. A text may leave out %d, as the first
// one for hard_wins does. mastery and collected are the two counters that with_collection
// computes.
constexpr std::array<EarnText, 9> EARN = {{
    {"games", "Play %d game", "Play %d games"},
    {"wins", "Win %d game", "Win %d games"},
    {"hard_wins", "Win once on Hard (Practice)", "Win %d times on Hard (Practice)"},
    {"pocketed", "Pocket %d of your coins", "Pocket %d of your coins"},
    {"queens", "Cover the queen once (Classic, Freestyle)", "Cover the queen %d times (Classic, Freestyle)"},
    {"centres", "Sink %d dead-centre precision shot", "Sink %d dead-centre precision shots"},
    {"best_streak", "Win %d games in a row", "Win %d games in a row"},
    {"mastery", "Reach Mastery 1 with any striker", "Reach %d mastery, all your strikers together"},
    {"collected", "Collect %d strikers, coins and venues", "Collect %d strikers, coins and venues"},
}};

// Earlier rules, which unlocked() does not consult: the lagoon striker took 5 centres here and
// takes 8 centres and 15 wins in STRIKERS. The keys must match what key() builds, or they would
// name no piece.
constexpr std::array<OldEarnRule, 10> EARN_V1 = {{
    {"striker:ember", {{"hard_wins", 1}}},
    {"striker:lagoon", {{"centres", 5}}},
    {"striker:aurora", {{"wins", 15}}},
    {"striker:gold", {{"hard_wins", 5}}},
    {"striker:crystal", {{"centres", 25}}},
    {"coins:sundarbans", {{"pocketed", 75}}},
    {"coins:ember", {{"wins", 8}}},
    {"coins:starlight", {{"centres", 3}}},
    {"coins:crystal", {{"centres", 12}}},
    {"coins:guilloche", {{"wins", 25}}},
}};

constexpr std::array<OldEarnRule, 4> EARN_V2 = {{
    {"striker:sundarbans", {{"games", 2}}},
    {"striker:aurora", {{"wins", 30}, {"queens", 10}}},
    {"coins:nacre", {{"games", 1}}},
    {"coins:starlight", {{"centres", 5}, {"wins", 20}}},
}};

namespace {

// Joins category and id with a colon, or gives an empty key for a record that equals no row. An
// altered copy has no key, even if its id is in the table.
template <class Record, std::size_t N>
ItemKey key_in(const Record& record, const std::array<Record, N>& rows, std::string_view category) {
    // A catalogue row is known by its address; a copy is matched as a whole, since ids repeat.
    const Record* found = nullptr;
    // std::less orders all pointers, while a plain < between pointers into different arrays is
    // unspecified.
    std::less<const Record*> before;
    if (!before(&record, rows.data()) && before(&record, rows.data() + N)) {
        found = &record;
    } else {
        auto it = std::find(rows.begin(), rows.end(), record);
        if (it != rows.end()) found = &*it;
    }
    if (found == nullptr) return {};
    return std::string(category) + ":" + std::string(found->id);
}

template <class Record, std::size_t N>
void append(std::vector<CatalogueEntry>& out, std::string_view category, const std::array<Record, N>& rows) {
    for (const Record& r : rows) out.push_back({category, &r});
}

template <class Record, std::size_t N>
std::optional<CatalogueEntry> find_in(std::string_view category, const std::array<Record, N>& rows,
                                      std::string_view id) {
    for (const Record& r : rows) {
        if (r.id == id) return CatalogueEntry{category, &r};
    }
    return std::nullopt;
}

// Leaves auras out: collection() appends them, while the collected counter does without them.
std::vector<CatalogueEntry> held_pieces_and_venues() {
    std::vector<CatalogueEntry> out;
    append(out, "striker", STRIKERS);
    append(out, "coins", SETS);
    append(out, "venue", VENUES);
    return out;
}

// Capped at the need, so 45 wins towards 30 count as 30, and a surplus in one need cannot make up
// for another in share().
std::int64_t have_of(const EarnNeed& n, const ProgressCounters& counters) {
    return std::min(counters.get(n.counter), n.need);
}

int channel(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return 0;
}

Rgb blend(const Rgb& a, const Rgb& b, double f) {
    return {a.r + (b.r - a.r) * f, a.g + (b.g - a.g) * f, a.b + (b.b - a.b) * f};
}

}  // namespace

std::string_view CatalogueEntry::id() const {
    return std::visit([](const auto* r) { return r->id; }, record);
}

std::string_view CatalogueEntry::name() const {
    return std::visit([](const auto* r) { return r->name; }, record);
}

int CatalogueEntry::tier() const {
    return std::visit([](const auto* r) { return r->tier; }, record);
}

const EarnRule& CatalogueEntry::earn() const {
    // The return type is spelled out because a deduced one would copy the rule and leave earn()
    // returning a dangling reference.
    return std::visit([](const auto* r) -> const EarnRule& { return r->earn; }, record);
}

ItemKey key(const StrikerRecord& record) {
    return key_in(record, STRIKERS, "striker");
}
ItemKey key(const CoinSetRecord& record) {
    return key_in(record, SETS, "coins");
}
ItemKey key(const VenueRecord& record) {
    return key_in(record, VENUES, "venue");
}
ItemKey key(const AuraRecord& record) {
    return key_in(record, AURAS, "aura");
}
// A board has no key, so unlocked() goes by its rule alone. The visit in key(CatalogueEntry) needs
// this overload to compile.
ItemKey key(const BoardRecord&) {
    return {};
}

ItemKey key(const CatalogueEntry& entry) {
    return std::visit([](const auto* r) { return key(*r); }, entry.record);
}

// An empty rule is met, since all_of over nothing is true.
bool met(const EarnRule& rule, const ProgressCounters& counters) {
    return std::all_of(rule.begin(), rule.end(),
                       [&](const EarnNeed& n) { return counters.get(n.counter) >= n.need; });
}

bool unlocked_as(std::string_view item_key, const EarnRule& rule, const ProgressCounters& counters) {
    if (rule.empty()) return true;
    // An owned piece stays open even when its rule is not met.
    if (!item_key.empty() && counters.owns(item_key)) return true;
    return met(rule, counters);
}

bool met(const CatalogueEntry& entry, const ProgressCounters& counters) {
    return met(entry.earn(), counters);
}

std::vector<EarningRow> earning(const CatalogueEntry& entry, const ProgressCounters& counters) {
    return earning(entry.earn(), counters);
}

double share(const CatalogueEntry& entry, const ProgressCounters& counters) {
    return share(entry.earn(), counters);
}

bool unlocked(const CatalogueEntry& entry, const ProgressCounters& counters) {
    return unlocked_as(key(entry), entry.earn(), counters);
}

// For wins, 1 gives "Win 1 game" and 5 gives "Win 5 games". A counter without a text is shown by
// its bare name.
std::string earn_text(std::string_view counter, std::int64_t need) {
    auto it = std::find_if(EARN.begin(), EARN.end(), [&](const EarnText& t) { return t.counter == counter; });
    if (it == EARN.end()) return std::string(counter);
    std::string text(need == 1 ? it->one : it->many);
    auto at = text.find("%d");
    if (at != std::string::npos) text.replace(at, 2, std::to_string(need));
    return text;
}

std::vector<EarningRow> earning(const EarnRule& rule, const ProgressCounters& counters) {
    std::vector<EarningRow> rows;
    for (const EarnNeed& n : rule)
        rows.push_back({earn_text(n.counter, n.need), have_of(n, counters), n.need, n.counter});
    return rows;
}

// The mean of the needs' fractions. For dragon with 6 of 12 hard wins, 30 of 30 centres and 40 of
// 160 games it is (0.5 + 1 + 0.25) / 3, about 0.58.
double share(const EarnRule& rule, const ProgressCounters& counters) {
    if (rule.empty()) return 1.0;
    double sum = 0.0;
    for (const EarnNeed& n : rule) {
        sum += static_cast<double>(have_of(n, counters)) /
               static_cast<double>(std::max<std::int64_t>(1, n.need));
    }
    return sum / static_cast<double>(rule.size());
}

std::vector<CatalogueEntry> collection() {
    std::vector<CatalogueEntry> out = held_pieces_and_venues();
    append(out, "aura", AURAS);
    return out;
}

// Nothing is recorded here, so the same pieces come back on each call until the caller adds their
// keys to owned. Free pieces are left out, as they were never locked.
std::vector<CatalogueEntry> newly_met(const ProgressCounters& counters) {
    std::vector<CatalogueEntry> out;
    for (const CatalogueEntry& e : collection()) {
        if (!e.earn().empty() && !counters.owns(key(e)) && met(e.earn(), counters)) out.push_back(e);
    }
    return out;
}

std::optional<CatalogueEntry> next_up(const ProgressCounters& counters) {
    std::optional<CatalogueEntry> best;
    // Starts below zero so that a piece with no progress can still be chosen. The strict
    // comparison keeps the earlier piece on a tie.
    double best_share = -1.0;
    for (const CatalogueEntry& e : collection()) {
        if (unlocked(e, counters)) continue;
        double s = share(e.earn(), counters);
        if (s > best_share) {
            best = e;
            best_share = s;
        }
    }
    return best;
}

// Counts open pieces, free ones included, and not the entries of the owned map.
std::pair<std::int64_t, std::int64_t> owned(const ProgressCounters& counters) {
    auto all = collection();
    auto held =
        std::count_if(all.begin(), all.end(), [&](const CatalogueEntry& e) { return unlocked(e, counters); });
    return {static_cast<std::int64_t>(held), static_cast<std::int64_t>(all.size())};
}

// "striker:ember" splits into striker and ember. A missing or second colon, an unknown category or
// an unknown id gives nullopt.
std::optional<CatalogueEntry> find(std::string_view item_key) {
    auto colon = item_key.find(':');
    if (colon == std::string_view::npos) return std::nullopt;
    std::string_view category = item_key.substr(0, colon);
    std::string_view id = item_key.substr(colon + 1);
    if (id.find(':') != std::string_view::npos) return std::nullopt;
    // The literal is passed on instead of category, so the entry keeps no view into the caller's
    // text.
    if (category == "striker") return find_in("striker", STRIKERS, id);
    if (category == "coins") return find_in("coins", SETS, id);
    if (category == "venue") return find_in("venue", VENUES, id);
    if (category == "aura") return find_in("aura", AURAS, id);
    // Boards can be found by key although collection() leaves them out.
    if (category == LEGACY) return find_in(LEGACY, BOARDS, id);
    return std::nullopt;
}

std::string label(std::string_view category, std::string_view name) {
    std::string n(name);
    if (category == "striker") return n + " striker";
    if (category == "coins") return n + " coins";
    if (category == "board") return n + " board";
    if (category == "aura") return n + " aura";
    return n;
}

std::string label(const CatalogueEntry& entry) {
    return label(entry.category, entry.name());
}

// Compares displayed text, so changing label() or a name breaks the match with text made earlier.
// A result of 0 means either tier 0 or no match.
int tier_of_label(std::string_view text) {
    for (const CatalogueEntry& e : collection()) {
        if (label(e) == text) return e.tier();
    }
    return 0;
}

ProgressCounters with_collection(const ProgressCounters& counters) {
    ProgressCounters out = counters;
    out.set("mastery", mastery_total(counters));
    auto pieces = held_pieces_and_venues();
    // Judged against the counters passed in and not against out, so the fresh totals cannot
    // influence their own count.
    out.set("collected", std::count_if(pieces.begin(), pieces.end(),
                                       [&](const CatalogueEntry& e) { return unlocked(e, counters); }));
    return out;
}

namespace {

// Looks at the old rules only, so keys the player already owns are listed too.
template <std::size_t N>
std::vector<std::string_view> earned(const std::array<OldEarnRule, N>& rules,
                                     const ProgressCounters& counters) {
    std::vector<std::string_view> keys;
    for (const OldEarnRule& r : rules) {
        if (met(r.earn, counters)) keys.push_back(r.key);
    }
    return keys;
}

}  // namespace

std::vector<std::string_view> earned_v1(const ProgressCounters& counters) {
    return earned(EARN_V1, counters);
}
std::vector<std::string_view> earned_v2(const ProgressCounters& counters) {
    return earned(EARN_V2, counters);
}

Rgb rgb(Colour hex) {
    // Malformed text gives a default Rgb, while a bad digit in well-formed text counts as 0.
    if (hex.size() != 7 || hex[0] != '#') return {};
    auto byte = [&](std::size_t i) { return (channel(hex[i]) * 16 + channel(hex[i + 1])) / 255.0; };
    return {byte(1), byte(3), byte(5)};
}

std::string hex(const Rgb& colour) {
    static constexpr char DIGITS[] = "0123456789ABCDEF";
    std::string out = "#";
    for (double c : {colour.r, colour.g, colour.b}) {
        // NaN and both infinities become 0 here, because converting them to int would be
        // undefined.
        double v = std::isfinite(c) ? std::clamp(c, 0.0, 1.0) : 0.0;
        int n = static_cast<int>(std::floor(v * 255.0 + 0.5));
        out += DIGITS[n / 16];
        out += DIGITS[n % 16];
    }
    return out;
}

// Tiers 0 to 3 have a fixed colour and ignore t. Tier 4 moves through MYTHIC_CYCLE and starts
// again after MYTHIC_S, in the unit of t.
Rgb tier_color(int tier, double t) {
    tier = std::clamp(tier, 0, 4);
    if (tier < 4) return rgb(TIERS[static_cast<std::size_t>(tier)].colour);
    double u = platform::wrap01(t / MYTHIC_S) * 5.0;
    double whole = std::floor(u);
    auto i = static_cast<std::size_t>(whole) % MYTHIC_CYCLE.size();
    double f = u - whole;
    // Smoothstep: the slope is zero at both ends, so the colour eases in and out of each stop. At
    // u = 2.25, f goes from 0.25 to about 0.156 on the way from stop 2 to the next.
    f = f * f * (3.0 - 2.0 * f);
    return blend(rgb(MYTHIC_CYCLE[i]), rgb(MYTHIC_CYCLE[(i + 1) % MYTHIC_CYCLE.size()]), f);
}

}  // namespace Pieces
