#pragma once
// The clipboard. The desktop build keeps its own in the process: copying an invitation and pasting a
// gift code within the game is what it is used for.
#include <string>

namespace platform {

class Clipboard {
  public:
    virtual ~Clipboard() = default;
    virtual std::string get() const = 0;
    virtual void set(std::string text) = 0;
};

class MemoryClipboard final : public Clipboard {
  public:
    std::string get() const override { return _text; }
    void set(std::string text) override { _text = std::move(text); }

  private:
    std::string _text;
};

}  // namespace platform
