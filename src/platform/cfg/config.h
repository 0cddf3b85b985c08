#pragma once
// A configuration: named sections, each a dictionary from key to typed value.
#include <map>
#include <string>
#include <string_view>

#include "platform/cfg/value.h"

namespace cfg {

class Config {
  public:
    using Section = Dict;
    using Sections = std::map<std::string, Section, std::less<>>;

    // nullptr when the section or the key is missing.
    const Value* get(std::string_view section, std::string_view key) const;
    // The stored value, or `fallback` when it is missing.
    Value value(std::string_view section, std::string_view key, Value fallback = {}) const;
    void set(std::string_view section, std::string_view key, Value value);
    bool has(std::string_view section, std::string_view key) const { return get(section, key) != nullptr; }
    bool has_section(std::string_view section) const { return _sections.find(section) != _sections.end(); }
    // Adds an empty section when it is missing.
    Section& section(std::string_view section);
    void erase(std::string_view section, std::string_view key);
    void erase_section(std::string_view section);

    // Sets every key of every section of `other` (a key already here is overwritten).
    void merge(const Config& other);

    const Sections& sections() const { return _sections; }
    bool empty() const { return _sections.empty(); }
    bool operator==(const Config& other) const = default;

  private:
    Sections _sections;
};

}  // namespace cfg
