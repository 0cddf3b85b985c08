#include <gtest/gtest.h>

#include <map>

#include "rig.h"

namespace {

using Durability = files::MemoryFileSystem::Durability;
using Op = files::MemoryFileSystem::Op;

// Saves version 3 over version 2 (with version 1 in the backup) and cuts the power before each
// operation of that save in turn. After the power comes back, a load must give exactly version 2 or
// exactly version 3, and the next save must work.
TEST(SafeCfgPowerCut, EveryCutLeavesTheOldOrTheNewVersion) {
    struct Variant {
        const char* name;
        Durability durability;
        bool rename_fails;
    };
    const Variant variants[] = {
        {"strict", Durability::strict, false},
        {"names durable at once", Durability::eager_names, false},
        {"rename refused, copy stands in", Durability::strict, true},
        {"rename refused, names durable at once", Durability::eager_names, true},
    };
    for (const Variant& v : variants) {
        SCOPED_TRACE(v.name);
        auto prepare = [&](Rig& rig) {
            ASSERT_TRUE(rig.save(1).ok());
            ASSERT_TRUE(rig.save(2).ok());
            if (v.rename_fails) {
                rig.fs.fail_when([](Op op, const std::string&) { return op == Op::rename; });
            }
        };
        std::size_t save_ops = 0;
        {
            Rig dry(v.durability);
            prepare(dry);
            std::size_t start = dry.fs.ops();
            ASSERT_TRUE(dry.save(3).ok());
            save_ops = dry.fs.ops() - start;
        }
        ASSERT_GT(save_ops, 5u);
        std::map<int, int> outcomes;
        for (std::size_t k = 0; k <= save_ops; ++k) {
            SCOPED_TRACE("cut before operation " + std::to_string(k));
            Rig rig(v.durability);
            prepare(rig);
            rig.fs.cut_power_at(rig.fs.ops() + k);
            SafeCfg::Result r = rig.save(3);
            if (k == save_ops) {
                EXPECT_TRUE(r.ok()) << r.error;
            }
            rig.fs.power_on();
            rig.fs.fail_when(nullptr);
            int got = rig.loaded_version();
            EXPECT_TRUE(got == 2 || got == 3) << "loaded " << got;
            // A save that reported success is durable.
            if (k == save_ops) {
                EXPECT_EQ(got, 3);
            }
            ++outcomes[got];
            ASSERT_TRUE(rig.save(4).ok());
            EXPECT_EQ(rig.loaded_version(), 4);
        }
        // Both outcomes occur, so the sweep really crossed the point where the new version lands.
        EXPECT_GT(outcomes[2], 0);
        EXPECT_GT(outcomes[3], 0);
    }
}

}  // namespace
