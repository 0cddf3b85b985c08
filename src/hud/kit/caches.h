#pragma once
// The records of the toolkit's drawing caches; the operations that fill and tidy them are in
// plates.h and shapes.h. Every cache is bounded by count and, where pictures are held, by bytes.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/render/geometry.h"
#include "platform/render/render_target.h"

namespace hud {

// Outlines of rounded rectangles by rectangle, radius and segments. Animated rectangles make new
// keys every frame, so the memo is emptied whenever it passes either bound.
struct PointsMemo {
    static constexpr std::size_t COUNT_MAX = 1500;
    static constexpr std::size_t BYTES_MAX = std::size_t(1) << 20;
    std::unordered_map<std::string, std::vector<render::Vec2>> entries;
    std::size_t bytes = 0;
    int clears = 0;
};

// An off-screen picture: the inner target renders the drawing onto transparency (colours end up
// multiplied by their coverage), the outer one turns that back into straight alpha.
struct Picture {
    render::RenderTarget* outer = nullptr;
    render::RenderTarget* inner = nullptr;
    int w = 0, h = 0;
    std::size_t bytes() const { return std::size_t(w) * std::size_t(h) * 4 * (inner ? 2 : 1); }
};

struct PlateEntry {
    Picture pic;
    std::int64_t at = 0;    // frame of last use
    std::int64_t made = 0;  // frame of baking
};

struct Plates {
    static constexpr std::size_t COUNT_MAX = 200;
    static constexpr int A_FRAME = 8;
    static constexpr int SIDE_MAX = 2048;
    static constexpr std::size_t BYTES_MAX = std::size_t(48) << 20;
    std::unordered_map<std::string, PlateEntry> entries;
    std::unordered_map<std::string, std::int64_t> seen;  // first sightings, by frame
    std::int64_t counted_frame = -1;
    int bakes = 0;  // in counted_frame
    std::int64_t tidied = 0;
    std::int64_t baked_total = 0;
};

struct LayerEntry {
    Picture pic;
    render::Rect2 r;
    float s = 1;
    bool has_key = false;
    std::string key;
    std::shared_ptr<std::function<void()>> draw;  // the latest callable, read when the picture renders
    std::int64_t used = 0;
};

struct Layers {
    static constexpr int SIDE_MAX = 4096;
    static constexpr std::size_t COUNT_MAX = 24;
    static constexpr std::size_t BYTES_MAX = std::size_t(160) << 20;
    std::map<std::string, LayerEntry, std::less<>> entries;
    std::int64_t renders = 0;  // re-render requests, for tests and benchmarks
};

}  // namespace hud
