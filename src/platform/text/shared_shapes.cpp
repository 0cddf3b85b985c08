// The shaped-line caches, the same for the desktop's and the page's font collections: each back end
// brings only `_shape_units`.
#include <cmath>
#include <memory>
#include <string>

#include "platform/text/font_collection.h"
#include "platform/text/utf8.h"

namespace text {

namespace {
// Limit for each of the two caches; a full one is emptied whole before the next insert.
constexpr size_t SHAPE_CACHE_MAX = 4096;
}  // namespace

ShapedText FontCollection::shape(const Font& font, std::string_view utf8, float size) {
    if (!font.valid() || font.owner != this || size_t(font.id) >= _fonts.size() || !(size > 0) ||
        !std::isfinite(size))
        return {};
    // The key leaves out the size, because one unit-size line serves every size through scaled().
    // The separator ends the id's digits: font 1 with "2a" stays distinct from font 12 with "a".
    std::string key = std::to_string(font.id);
    key += '\x1f';
    key += utf8;
    auto it = _shape_cache.find(key);
    if (it == _shape_cache.end()) {
        if (_shape_cache.size() >= SHAPE_CACHE_MAX) _shape_cache.clear();
        it = _shape_cache.emplace(key, _shape_units(font, decode_utf8(utf8))).first;
    }
    return it->second.scaled(size);
}

std::shared_ptr<const ShapedText> FontCollection::shape_shared(const Font& font, std::string_view utf8,
                                                               float size) {
    if (!font.valid() || font.owner != this || size_t(font.id) >= _fonts.size() || !(size > 0) ||
        !std::isfinite(size))
        return nullptr;
    // Id and size go in as fixed-width raw bytes, so no separator is needed before the text.
    // Unlike in shape(), the size is part of the key, since the stored line is already scaled.
    _key.assign(reinterpret_cast<const char*>(&font.id), sizeof font.id);
    _key.append(reinterpret_cast<const char*>(&size), sizeof size);
    _key += utf8;
    auto it = _sized_cache.find(std::string_view(_key));
    if (it == _sized_cache.end()) {
        if (_sized_cache.size() >= SHAPE_CACHE_MAX) _sized_cache.clear();
        // A miss goes through shape(), so a new size of a known text is only scaled. Shared
        // ownership keeps a line alive for its holders after the cache is cleared.
        it = _sized_cache.emplace(_key, std::make_shared<const ShapedText>(shape(font, utf8, size))).first;
    }
    return it->second;
}

}  // namespace text
