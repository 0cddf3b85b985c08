// Every compiler and optimisation level must give the committed plans, or the same seed would play
// different matches on different builds.
#include <gtest/gtest.h>

#include <string>

#include "physics/planner/golden/plans.h"
#include "support/golden_file.h"

namespace {

TEST(GoldenPlans, HashMatchesTheCommittedValue) {
    constexpr const char* FILE = "tests/physics/planner/golden/plans_hash.txt";
    const std::string hash = golden::plans().hash + "\n";
    const std::string want = golden::read_text(FILE);
    if (hash == want) {
        golden::forget_fresh(FILE);
    } else {
        ADD_FAILURE() << "plans hash " << hash << "committed " << want << golden::write_fresh(FILE, hash);
    }
}

}  // namespace
