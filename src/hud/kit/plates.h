#pragma once
// What keeps redrawing affordable: a 250 ms value memo, baked plates (static drawings rendered once
// into a picture and then drawn as one texture), named layers re-rendered only when their key
// changes, and the shader that turns those pictures back into straight alpha.
//
// A callable handed to plate, layer or picture draws only from what it has bound: a bake calls it
// again later, from the picture's own draw, with the canvas and the transform changed since.
#include <any>
#include <functional>
#include <memory>
#include <string>

#include "hud/kit/ui.h"
#include "platform/render/material.h"

namespace hud {

inline constexpr std::int64_t MEMO_MS = 250;

// The value stored under key while it is younger than 250 ms; else f's, stored.
template <class F>
auto memo(Ui& ui, const std::string& key, F f) -> decltype(f()) {
    using T = decltype(f());
    auto it = ui.memos.find(key);
    if (it != ui.memos.end() && ui.now_ms - it->second.first < MEMO_MS)
        if (const T* v = std::any_cast<T>(&it->second.second)) return *v;
    T v = f();
    ui.memos[key] = {ui.now_ms, std::any(v)};
    return v;
}
// Empties the memo; screen changes and touch releases call it.
void memos_clear(Ui& ui);

// A key for the caches from numbers and words.
std::string cache_key(std::initializer_list<double> numbers, std::string_view words = {});

// Draws a static drawing through the plate cache; r grown by pad is its extent.
void plate(Ui& ui, std::string key, Rect2 r, float pad, std::function<void()> draw);
// A picture of w x h pixels that renders draw as if the canvas's point at were its corner and s
// pixels made one design point. Empty without a scene.
Picture picture(Ui& ui, int w, int h, Vec2 at, float s, std::function<void()> draw);
// Draws the named layer's picture of r, rendered again only when key changes (or r or the pixel
// scale does).
void layer(Ui& ui, const std::string& name, Rect2 r, const std::string& key, std::function<void()> draw,
           Vec2 shift = {}, Color mod = render::WHITE);
void layer_free(Ui& ui, const std::string& name);
// The plate cache's eviction: unused for 600 frames, then (full) the least recently used quarter,
// then the oldest until the byte budget holds.
void plates_tidy(Ui& ui, std::int64_t f, bool full = false);
// Frees every picture the caches hold.
void release_pictures(Ui& ui);
std::size_t plate_bytes(const Ui& ui);

// The shared material that undoes the multiplication by coverage of an off-screen picture.
std::shared_ptr<render::Material> unpremul_material();
void drop_unpremul();

}  // namespace hud
