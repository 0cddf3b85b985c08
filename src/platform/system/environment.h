#pragma once
// The process environment (VM_SERVER, VM_PROFILE, VM_OPENING, ... and the locale's LANG, TZ), behind an
// interface so that tests set it without touching the real one.
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

class Environment {
  public:
    virtual ~Environment() = default;
    // nullopt when unset; a set but empty variable gives "".
    virtual std::optional<std::string> get(std::string_view name) const = 0;
    // The variable is exactly "1", as the VM_ switches are given.
    bool is_on(std::string_view name) const { return get(name) == "1"; }
};

class ProcessEnvironment final : public Environment {
  public:
    std::optional<std::string> get(std::string_view name) const override;
};

class FakeEnvironment final : public Environment {
  public:
    FakeEnvironment() = default;
    FakeEnvironment(std::initializer_list<std::pair<const std::string, std::string>> values)
        : _values(values) {}
    void set(std::string name, std::string value) { _values[std::move(name)] = std::move(value); }
    void unset(const std::string& name) { _values.erase(name); }
    std::optional<std::string> get(std::string_view name) const override;

  private:
    std::map<std::string, std::string, std::less<>> _values;
};

}  // namespace platform
