// One hash over the per-turn physics table of every striker, board, glide profile and coin side,
// and the gear of every striker under a few tunes: any change of a value, an operation's order or
// the compiler's arithmetic changes it. The server builds the same tables and must agree.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "content/pieces/boards.h"
#include "content/pieces/coin_sets.h"
#include "content/pieces/kit_physics.h"
#include "content/pieces/strikers.h"
#include "content/pieces/table_fields.h"
#include "support/fnv64.h"
#include "support/golden_file.h"
#include "wire/hex_double.h"

namespace {

using namespace Pieces;

// Lists the coin sides to hash: neither side set, each set alone on one side and then on the
// other, and one mixed pair. With 20 rows in SETS plus BLACK that makes 1 + 2 x 21 + 1 = 44 cases.
std::vector<KitSides> side_cases() {
    std::vector<KitSides> cases{{}};
    std::vector<std::string> sets;
    for (const CoinSetRecord& s : SETS) sets.emplace_back(s.id);
    sets.emplace_back(BLACK.id);
    for (const std::string& s : sets) {
        cases.push_back({s, std::nullopt});
        cases.push_back({std::nullopt, s});
    }
    cases.push_back({"classic", "black"});
    return cases;
}

// Feeds one running hash, so the order of the loops and of the table rows counts as much as the
// values: moving a row changes the result even if no number does. With 25 strikers, 11 boards, 4
// glide indices and 44 side cases, it covers 48,400 tables.
std::string corpus_hash() {
    Fnv64 h;
    const auto sides = side_cases();
    for (const StrikerRecord& s : STRIKERS) {
        for (const BoardRecord& b : BOARDS) {
            // Index 0 plays as profile 1, so the hash also covers an index below the range.
            for (int glide = 0; glide <= 3; ++glide) {
                for (const KitSides& side : sides) {
                    for (const TableField& f : table_fields(table(s.id, b.id, side, glide))) {
                        h.add_text(f.name);
                        if (f.value) {
                            h.add_text(wire::hx(*f.value));
                        } else {
                            // The marker keeps an unset field apart from one that is set to zero.
                            h.add_text("-");
                        }
                    }
                }
            }
        }
        // The first tune is the untouched striker; in each of the others the three steps add up to
        // zero.
        const StrikerTune tunes[] = {{}, {1, -1, 0}, {-2, 1, 1}, {0, -3, 3}, {4, 0, -4}};
        for (const StrikerTune& tune : tunes) {
            CarromEngine::StrikerGear g = gear(s.id, tune);
            h.add_text(g.id);
            for (double p : g.points) h.add_text(wire::hx(p));
            h.add_text(wire::hx(g.force));
            h.add_text(wire::hx(g.aim));
            h.add_text(std::to_string(g.time));
            StrikerRatings r = ratings(s.id, tune);
            h.add_text(std::to_string(r.power) + "," + std::to_string(r.aim) + "," + std::to_string(r.time) +
                       "," + std::to_string(r.glide));
        }
    }
    return h.hex();
}

TEST(KitTablesGolden, HashMatchesTheStoredOne) {
    constexpr const char* FILE = "tests/content/pieces/golden/kit_tables.hash";
    // The stored text ends in a newline, so one is added here; without it the comparison would
    // fail on equal hashes.
    const std::string hash = corpus_hash() + "\n";
    const std::string stored = golden::read_text(FILE);
    if (hash == stored) {
        golden::forget_fresh(FILE);
    } else {
        ADD_FAILURE() << "kit tables hash " << hash << "stored " << stored << golden::write_fresh(FILE, hash);
    }
}

}  // namespace
