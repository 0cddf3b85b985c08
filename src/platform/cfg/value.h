#pragma once
// A typed configuration value: null, boolean, whole number, real, text, array or dictionary.
// A real stays a real (1.0 is not the whole number 1) and keeps every bit.
#include <concepts>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace cfg {

class Value;
using Array = std::vector<Value>;
using Dict = std::map<std::string, Value, std::less<>>;

enum class Type { null, boolean, integer, real, text, array, dict };

class Value {
  public:
    Value() = default;
    Value(std::nullptr_t) {}
    Value(bool b) : _v(b) {}
    template <std::integral T>
    requires(!std::same_as<T, bool>) Value(T i) : _v(static_cast<std::int64_t>(i)) {}
    Value(double d) : _v(d) {}
    Value(const char* s) : _v(std::string(s)) {}
    Value(std::string_view s) : _v(std::string(s)) {}
    Value(std::string s) : _v(std::move(s)) {}
    Value(Array a) : _v(std::move(a)) {}
    Value(Dict d) : _v(std::move(d)) {}

    Type type() const { return static_cast<Type>(_v.index()); }
    bool is_null() const { return type() == Type::null; }

    // The stored alternative, or nullptr when the value holds another type.
    const bool* if_bool() const { return std::get_if<bool>(&_v); }
    const std::int64_t* if_int() const { return std::get_if<std::int64_t>(&_v); }
    const double* if_real() const { return std::get_if<double>(&_v); }
    const std::string* if_text() const { return std::get_if<std::string>(&_v); }
    const Array* if_array() const { return std::get_if<Array>(&_v); }
    const Dict* if_dict() const { return std::get_if<Dict>(&_v); }
    Array* if_array() { return std::get_if<Array>(&_v); }
    Dict* if_dict() { return std::get_if<Dict>(&_v); }

    // Conversions to a field's type; `fallback` when the value cannot stand for one.
    // bool: a boolean, or a number (non-zero is true). Whole number: a whole number, a boolean, or a
    // finite real in range (truncated toward zero). Real: any number or boolean. Text: only text.
    bool to_bool(bool fallback) const;
    std::int64_t to_int(std::int64_t fallback) const;
    double to_real(double fallback) const;
    std::string to_text(std::string_view fallback) const;

    bool operator==(const Value& other) const = default;

  private:
    std::variant<std::monostate, bool, std::int64_t, double, std::string, Array, Dict> _v;
};

}  // namespace cfg
