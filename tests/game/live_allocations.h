#pragma once
// Heap blocks allocated through operator new and not yet freed, across every thread of this test
// program.
#include <cstdint>

namespace game::testing {

std::int64_t live_allocations();

}  // namespace game::testing
