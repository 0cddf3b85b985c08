// The generated stand-in takes: one for every file the player reads, each timed and levelled as
// the player expects of a real sound set.
#include "sound/stand_in/stand_in_takes.h"

#include <gtest/gtest.h>

#include <set>

#include "sound/sound_kinds.h"
#include "sound_rig.h"

namespace sound::testing {
namespace {

// Built on the first call and kept for the whole program, so both tests look at the same takes
// without synthesizing them twice.
const std::vector<std::pair<std::string, Take>>& made() {
    static const auto takes = stand_in_takes();
    return takes;
}

TEST(StandIns, EveryKindAndLoopHasItsFilesAndThePlayerFindsThem) {
    const auto& takes = made();
    std::map<std::string, audio::Wav> files;
    for (const auto& [name, take] : takes) files[name] = {take.rate, 1, take.data};
    // Assigning by name overwrites an earlier entry, so a repeated name shows up as a map smaller
    // than the list.
    EXPECT_EQ(files.size(), takes.size()) << "no name twice";
    SoundRig rig(files);
    EXPECT_TRUE(rig.log.empty());
    for (const KindRow& row : sound_kinds())
        EXPECT_EQ(rig.sfx->takes(row.kind).size(), static_cast<std::size_t>(row.takes)) << row.kind;
    rig.sfx->victory(true);
    EXPECT_TRUE(rig.sfx->victory_on()) << "the loops are there too";
}

TEST(StandIns, ContactTakesAttackAtTheirOnsetAndNothingClips) {
    for (const auto& [name, take] : made()) {
        int peak = 0;
        for (std::int16_t s : take.data) peak = std::max(peak, std::abs(int(s)));
        EXPECT_GT(peak, 32767 / 8) << name << " is heard";
        EXPECT_LT(peak, 32767) << name << " does not clip";
        // Both the whole name and the name without its last underscore part are tried as a kind.
        // Without an underscore, find_last_of gives npos and substr keeps the whole name.
        const std::string kind = name.substr(0, name.find_last_of('_'));
        if (!is_contact_kind(name) && !is_contact_kind(kind)) continue;
        // Seconds of exact zero samples expected before the attack: 4 ms for lip, 1 ms for the
        // other contact takes.
        const double want = name == "lip" ? 0.004 : 0.001;
        std::size_t first = 0;
        while (first < take.data.size() && take.data[first] == 0) ++first;
        EXPECT_NEAR(static_cast<double>(first) / take.rate, want, 0.0002) << name;
    }
}

}  // namespace
}  // namespace sound::testing
