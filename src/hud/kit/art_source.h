#pragma once
// Optional pictures by kind and id (assets/<kind>/<id>.webp), each looked up once and remembered,
// found or missing, until new art arrives. Only known kinds and ids of the catalogue's shape form a
// path, so an id that came from another player cannot reach outside the art folders.
#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "platform/render/texture.h"

namespace hud {

// Where pictures come from: the app's data folder, or a fake in tests.
class ArtSource {
  public:
    virtual ~ArtSource() = default;
    virtual bool exists(const std::string& path) = 0;
    // An invalid texture when the picture cannot be read.
    virtual render::Texture load(const std::string& path) = 0;
};

// Pictures under a folder of the app's data.
class FolderArt final : public ArtSource {
  public:
    explicit FolderArt(std::string root) : _root(std::move(root)) {}
    bool exists(const std::string& path) override;
    render::Texture load(const std::string& path) override;

  private:
    std::string _root;
};

class ArtCache {
  public:
    static constexpr std::size_t COUNT_MAX = 256;
    static constexpr std::size_t BYTES_MAX = std::size_t(64) << 20;

    // A picture's path for a kind and id; empty when either is not one the game names.
    static std::string path_of(std::string_view kind, std::string_view id);

    void set_source(ArtSource* source) { _source = source; }
    // The picture, or an invalid texture when it is missing (or the kind or id is not allowed).
    render::Texture get(std::string_view kind, std::string_view id);
    // New art arrived: every remembered picture and miss is forgotten.
    void clear();
    int lookups() const { return _lookups; }
    std::size_t bytes() const { return _bytes; }

  private:
    struct Entry {
        render::Texture tex;
        std::int64_t used = 0;
    };
    void _evict();

    ArtSource* _source = nullptr;
    std::map<std::string, Entry, std::less<>> _entries;
    std::size_t _bytes = 0;
    std::int64_t _tick = 0;
    int _lookups = 0;
};

}  // namespace hud
