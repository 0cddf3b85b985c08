// The shared shaped lines, one cache for the desktop's and the page's font collections alike.
#include <cmath>
#include <memory>

#include "platform/text/font_collection.h"

namespace text {

namespace {
constexpr size_t SHARED_SHAPES_MAX = 4096;
}  // namespace

std::shared_ptr<const ShapedText> FontCollection::shape_shared(const Font& font, std::string_view utf8,
                                                               float size) {
    if (!font.valid() || font.owner != this || size_t(font.id) >= _fonts.size() || !(size > 0) ||
        !std::isfinite(size))
        return nullptr;
    _key.assign(reinterpret_cast<const char*>(&font.id), sizeof font.id);
    _key.append(reinterpret_cast<const char*>(&size), sizeof size);
    _key += utf8;
    auto it = _sized_cache.find(std::string_view(_key));
    if (it == _sized_cache.end()) {
        if (_sized_cache.size() >= SHARED_SHAPES_MAX) _sized_cache.clear();
        it = _sized_cache.emplace(_key, std::make_shared<const ShapedText>(shape(font, utf8, size))).first;
    }
    return it->second;
}

}  // namespace text
