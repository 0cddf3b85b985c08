#pragma once
// What an entry of the collection needs before it is held: up to three counters, each with a need.
#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string_view>

namespace Pieces {

struct EarnNeed {
    std::string_view counter;
    std::int64_t need = 1;

    bool operator==(const EarnNeed&) const = default;
};

// An empty rule means the entry is free from the start.
class EarnRule {
  public:
    static constexpr std::size_t MAX = 3;

    constexpr EarnRule() = default;
    constexpr EarnRule(std::initializer_list<EarnNeed> needs) {
        for (const EarnNeed& n : needs) {
            if (_size < MAX) _needs[_size++] = n;
        }
    }

    constexpr const EarnNeed* begin() const { return _needs.data(); }
    constexpr const EarnNeed* end() const { return _needs.data() + _size; }
    constexpr std::size_t size() const { return _size; }
    constexpr bool empty() const { return _size == 0; }
    constexpr const EarnNeed& operator[](std::size_t i) const { return _needs[i]; }

    bool operator==(const EarnRule&) const = default;

  private:
    std::array<EarnNeed, MAX> _needs{};
    std::size_t _size = 0;
};

}  // namespace Pieces
