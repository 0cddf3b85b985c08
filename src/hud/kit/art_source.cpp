/*
 * Turns a kind and an id into a picture and keeps what it loaded within limits on count and bytes.
 * ArtCache::get has path_of vet the pair, answers from its entries when it can, and otherwise asks
 * the source and stores the result, even a failed one. Every request with a usable path stamps its
 * entry with a rising tick, and _evict drops the entries with the lowest stamps.
 */
#include "hud/kit/art_source.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "platform/image/decode.h"

namespace hud {

namespace {
constexpr std::string_view KINDS[] = {"icons",  "badges", "grades", "emblems", "shelf",    "trophy",
                                      "auras",  "boards", "coins",  "pockets", "strikers", "trails",
                                      "venues", "frames", "wins",   "faces"};
constexpr std::size_t ID_MAX = 48;

bool id_ok(std::string_view id) {
    if (id.empty() || id.size() > ID_MAX) return false;
    // The first character may not be '_' or '-'. The cast is needed because the cctype functions
    // are undefined for negative char values. The test below also shuts out dots and slashes, so
    // an id stays one plain file name.
    if (!(std::islower(static_cast<unsigned char>(id[0])) || std::isdigit(static_cast<unsigned char>(id[0]))))
        return false;
    return std::all_of(id.begin(), id.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
    });
}
}  // namespace

bool FolderArt::exists(const std::string& path) {
    // The error_code overload reports a failure as false instead of throwing.
    std::error_code ec;
    return std::filesystem::is_regular_file(std::filesystem::path(_root) / path, ec);
}

render::Texture FolderArt::load(const std::string& path) {
    platform::ImageDecode d = platform::decode_image_file(std::filesystem::path(_root) / path);
    if (!d.ok() || !d.image) return {};
    return render::Texture::from_image(*d.image);
}

std::string ArtCache::path_of(std::string_view kind, std::string_view id) {
    if (std::find(std::begin(KINDS), std::end(KINDS), kind) == std::end(KINDS) || !id_ok(id)) return {};
    std::string p = "assets/";
    p += kind;
    p += '/';
    p += id;
    p += ".webp";
    return p;
}

render::Texture ArtCache::get(std::string_view kind, std::string_view id) {
    const std::string path = path_of(kind, id);
    if (path.empty() || !_source) return {};
    ++_tick;
    if (auto it = _entries.find(path); it != _entries.end()) {
        it->second.used = _tick;
        return it->second.tex;
    }
    ++_lookups;
    Entry e;
    e.used = _tick;
    if (_source->exists(path)) e.tex = _source->load(path);
    _bytes += std::size_t(e.tex.width()) * std::size_t(e.tex.height()) * 4;
    _entries.emplace(path, e);
    _evict();
    return e.tex;
}

// The least recently used pictures go first; a miss costs almost nothing but still counts.
void ArtCache::_evict() {
    // A 1024 x 1024 picture counts as 4 MiB, so 16 fit and the 17th pushes out the oldest. The
    // newest entry has the highest tick and goes last, and a single picture above BYTES_MAX stays.
    while (_entries.size() > COUNT_MAX || (_bytes > BYTES_MAX && _entries.size() > 1)) {
        auto oldest = std::min_element(_entries.begin(), _entries.end(), [](const auto& a, const auto& b) {
            return a.second.used < b.second.used;
        });
        _bytes -= std::size_t(oldest->second.tex.width()) * std::size_t(oldest->second.tex.height()) * 4;
        _entries.erase(oldest);
    }
}

void ArtCache::clear() {
    _entries.clear();
    _bytes = 0;
}

}  // namespace hud
