#pragma once
// Outcomes of file operations. "Not found" is kept apart from every other failure so that callers can
// tell a file that is absent from one they merely could not read.
#include <optional>
#include <string>
#include <utility>
#include <variant>

namespace files {

enum class Errc {
    not_found,  // no such file or folder
    too_large,  // the file is bigger than the reader allows
    in_use,     // another process holds the lock
    io,         // any other failure: permissions, a device error, a full disk, a lost power supply
};

struct Error {
    Errc code = Errc::io;
    std::string text;  // the operation, the path and the system's reason
};

class [[nodiscard]] Status {
  public:
    Status() = default;
    Status(Error error) : _error(std::move(error)) {}

    bool ok() const { return !_error; }
    bool not_found() const { return _error && _error->code == Errc::not_found; }
    const Error& error() const { return *_error; }

  private:
    std::optional<Error> _error;
};

template <class T>
class [[nodiscard]] Result {
  public:
    Result(T value) : _v(std::move(value)) {}
    Result(Error error) : _v(std::move(error)) {}

    bool ok() const { return _v.index() == 0; }
    bool not_found() const { return !ok() && error().code == Errc::not_found; }
    const T& value() const { return std::get<0>(_v); }
    T& value() { return std::get<0>(_v); }
    const Error& error() const { return std::get<1>(_v); }
    Status status() const { return ok() ? Status() : Status(error()); }

  private:
    std::variant<T, Error> _v;
};

}  // namespace files
