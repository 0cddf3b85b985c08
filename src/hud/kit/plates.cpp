/*
 * Caches drawings as textures, so later frames draw one rectangle instead of repeating the work.
 * Both caches build on the same picture: an inner target runs the drawing through bake, and an
 * outer target redraws that texture through the un-premultiply shader. Plates are found by content
 * key, baked once and evicted by age, count and bytes; layers are found by name and render again
 * when their key changes. ui.frame is the clock for every age test.
 */
#include "hud/kit/plates.h"

#include <algorithm>
#include <cmath>

#include "hud/kit/transform.h"

namespace hud {

namespace {
constexpr std::int64_t PLATE_UNUSED = 600;  // frames without use before a plate is freed
constexpr std::int64_t TIDY_EVERY = 300;
constexpr std::int64_t SEEN_KEEP = 60;
constexpr std::int64_t INNER_KEEP = 2;

// A target's colours come out multiplied by alpha: white at half coverage is stored as (0.5, 0.5,
// 0.5, 0.5), and the division makes it (1, 1, 1, 0.5) again. Zero alpha is handled apart to avoid
// dividing by it.
constexpr const char* UNPREMUL = R"(#version 300 es
precision highp float;
in vec2 v_uv;
in vec4 v_color;
uniform sampler2D u_texture;
out vec4 frag_color;
void main() {
    vec4 c = texture(u_texture, v_uv);
    frag_color = c.a > 0.0 ? vec4(c.rgb / c.a, c.a) : vec4(0.0);
}
)";

std::shared_ptr<render::Material>& unpremul_slot() {
    static std::shared_ptr<render::Material> m;
    return m;
}

// Resetting the picture leaves no pointer to a removed target, so a second call does nothing.
void free_picture(Ui& ui, Picture& p) {
    if (!ui.scene) return;
    if (p.inner) ui.scene->remove_target(*p.inner);
    if (p.outer) ui.scene->remove_target(*p.outer);
    p = {};
}

void free_inner(Ui& ui, Picture& p) {
    if (!ui.scene || !p.inner) return;
    ui.scene->remove_target(*p.inner);
    p.inner = nullptr;
}

// The picture's inner target runs the drawing with the canvas and transform of a bake.
void bake(Ui& ui, render::CanvasItem& ci, Vec2 at, float s, Vec2 size, const std::function<void()>& draw) {
    // A bake runs from the target's own draw, so all it changes in the shared Ui is saved here and
    // put back below; a field left out would leak into ordinary drawing.
    render::CanvasItem* cv = ui.cv;
    const Vec2 xo = ui.xo, xb_o = ui.xb_o;
    const float xs = ui.xs, xb_s = ui.xb_s;
    render::CanvasItem* xcv = ui.xcv;
    const Rect2 vis = ui.vis;
    const bool baking = ui.baking;
    ui.cv = &ci;
    // plate and layer test this flag and draw straight through, so nested cached drawings neither
    // add nor evict entries during a bake.
    ui.baking = true;
    // Puts the canvas point at on pixel 0: with at = (10, 20) and s = 2 the origin is (-20, -40),
    // so point (11, 20) lands on pixel (2, 0).
    ui.xb_o = at * -s;
    ui.xb_s = s;
    ui.vis = {at, size};
    xform(ui, {0, 0});
    if (draw) draw();
    ui.cv = cv;
    ui.xo = xo;
    ui.xs = xs;
    ui.xcv = xcv;
    ui.xb_o = xb_o;
    ui.xb_s = xb_s;
    ui.vis = vis;
    ui.baking = baking;
}

std::size_t plates_total(const Plates& p) {
    std::size_t n = 0;
    for (const auto& [k, e] : p.entries) n += e.pic.bytes();
    return n;
}

std::size_t layers_total(const Layers& l) {
    std::size_t n = 0;
    for (const auto& [k, e] : l.entries) n += e.pic.bytes();
    return n;
}

// Numbers enter keys as the bits of their rounded value; printing them cost more than the lookups.
void put_rounded(std::string& k, double n, double per_unit) {
    const double r = std::nearbyint(n * per_unit) + 0.0;  // one key for -0 and 0
    k += '|';
    k.append(reinterpret_cast<const char*>(&r), sizeof r);
}

std::string scale_word(float s) {
    std::string k;
    put_rounded(k, s, 10000.0);
    return k;
}

// The pixel size of a drawing from corner to the far edge.
int pixels(float from, float to, float s) {
    // Rounds up and adds a spare pixel: 10 to 60.25 at s = 2 is 100.5, which gives 102.
    return int(std::ceil(double(to - from) * s)) + 1;
}
}  // namespace

void memos_clear(Ui& ui) {
    ui.memos.clear();
    if (ui.on_memos_clear) ui.on_memos_clear();
}

// Each number follows the words as a bar and the raw bytes of its double, so the order of the
// numbers counts and the key may hold zero bytes.
std::string cache_key(std::initializer_list<double> numbers, std::string_view words) {
    std::string k(words);
    for (double n : numbers) put_rounded(k, n, 1000.0);
    return k;
}

std::shared_ptr<render::Material> unpremul_material() {
    auto& m = unpremul_slot();
    if (!m) {
        m = std::make_shared<render::Material>();
        m->shader = render::Shader::from_source("hud-unpremultiply", UNPREMUL);
        m->blend = render::Blend::NONE;
    }
    return m;
}

void drop_unpremul() {
    unpremul_slot().reset();
}

Picture picture(Ui& ui, int w, int h, Vec2 at, float s, std::function<void()> draw) {
    Picture p;
    // Written as !(s > 0) so that a NaN scale is refused along with zero and negative ones.
    if (!ui.scene || w < 1 || h < 1 || !(s > 0)) return p;
    render::RenderTarget& inner = ui.scene->add_target(w, h);
    render::RenderTarget& outer = ui.scene->add_target(w, h);
    inner.root().texture_repeat = true;
    const Vec2 size{float(w) / s, float(h) / s};
    // The closure owns draw but holds ui by reference, so ui must outlive the target.
    inner.root().set_draw([&ui, at, s, size, draw = std::move(draw)](render::CanvasItem& ci) {
        bake(ui, ci, at, s, size, draw);
    });
    inner.root().queue_redraw();
    outer.root().material = unpremul_material();
    outer.root().set_draw([tex = inner.texture(), w, h](render::CanvasItem& ci) {
        ci.draw_texture_rect(tex, {{0, 0}, {float(w), float(h)}});
    });
    outer.root().queue_redraw();
    // The renders are requested here, not finished, which is why plate still draws directly in the
    // frame of a bake.
    inner.request_render();
    outer.request_render();
    p.inner = &inner;
    p.outer = &outer;
    p.w = w;
    p.h = h;
    return p;
}

// The key must name all that the drawing depends on, position and size included, because neither r
// nor pad is added to it; the pixel scale is. Whenever no picture is ready, the drawing runs
// directly.
void plate(Ui& ui, std::string key, Rect2 r, float pad, std::function<void()> draw) {
    if (ui.baking || !ui.cv) {
        if (draw) draw();
        return;
    }
    const Rect2 ext = r.grow(pad);
    if (off(ui, ext)) return;
    Plates& ps = ui.plates;
    const std::int64_t f = ui.frame;
    if (ps.counted_frame != f) {
        ps.counted_frame = f;
        ps.bakes = 0;
        if (f - ps.tidied > TIDY_EVERY) plates_tidy(ui, f);
    }
    const float s = xscale(ui) * px_ratio(ui);
    key += scale_word(s);
    if (auto it = ps.entries.find(key); it != ps.entries.end()) {
        PlateEntry& e = it->second;
        e.at = f;
        if (f > e.made && e.pic.outer) {
            const Vec2 c = snap(ui, ext.pos);
            ui.cv->draw_texture_rect(e.pic.outer->texture(), {c, {float(e.pic.w) / s, float(e.pic.h) / s}});
            // A plate is not rendered again, so its source target can go once it has rendered.
            // Baked in frame 100, it is freed in frame 103 at the earliest.
            if (f - e.made > INNER_KEEP && e.pic.inner && !e.pic.inner->wants_render()) free_inner(ui, e.pic);
        } else if (draw) {
            draw();
        }
        return;
    }
    const auto seen = ps.seen.find(key);
    // A key is baked once it was also drawn in an earlier frame, so a drawing whose key changes
    // every frame is never baked. This must be read before the next line stores the current frame.
    const bool earlier = seen != ps.seen.end() && seen->second != f;
    ps.seen[key] = f;
    if (!earlier || ps.bakes >= Plates::A_FRAME || !(s > 0) || !ui.scene) {
        if (draw) draw();
        return;
    }
    const Vec2 corner = snap(ui, ext.pos);
    const int w = pixels(corner.x, ext.end().x, s), h = pixels(corner.y, ext.end().y, s);
    if (w < 2 || h < 2 || w > Plates::SIDE_MAX || h > Plates::SIDE_MAX) {
        if (draw) draw();
        return;
    }
    ++ps.bakes;
    if (ps.entries.size() >= Plates::COUNT_MAX) plates_tidy(ui, f, true);
    // The byte budget: the least recently used go until the new picture fits.
    const std::size_t want = std::size_t(w) * std::size_t(h) * 8;
    // The loop also stops when the cache is empty, so one picture larger than the budget is still
    // made.
    while (!ps.entries.empty() && plates_total(ps) + want > Plates::BYTES_MAX) {
        auto lru = std::min_element(ps.entries.begin(), ps.entries.end(),
                                    [](const auto& a, const auto& b) { return a.second.at < b.second.at; });
        free_picture(ui, lru->second.pic);
        ps.entries.erase(lru);
    }
    PlateEntry e;
    e.pic = picture(ui, w, h, corner, s, draw);
    e.made = e.at = f;
    ps.entries.emplace(std::move(key), e);
    ++ps.baked_total;
    if (draw) draw();
}

void plates_tidy(Ui& ui, std::int64_t f, bool full) {
    Plates& ps = ui.plates;
    ps.tidied = f;
    for (auto it = ps.entries.begin(); it != ps.entries.end();) {
        if (f - it->second.at > PLATE_UNUSED) {
            free_picture(ui, it->second.pic);
            it = ps.entries.erase(it);
        } else {
            ++it;
        }
    }
    if (full && ps.entries.size() >= Plates::COUNT_MAX) {
        std::vector<std::pair<std::int64_t, std::string>> order;
        // The pairs sort by last use, then by key; the keys are copies, so they stay valid while
        // entries are erased.
        for (const auto& [k, e] : ps.entries) order.emplace_back(e.at, k);
        std::sort(order.begin(), order.end());
        for (std::size_t i = 0; i < Plates::COUNT_MAX / 4 && i < order.size(); ++i) {
            auto it = ps.entries.find(order[i].second);
            free_picture(ui, it->second.pic);
            ps.entries.erase(it);
        }
    }
    for (auto it = ps.seen.begin(); it != ps.seen.end();)
        it = f - it->second > SEEN_KEEP ? ps.seen.erase(it) : std::next(it);
}

std::size_t plate_bytes(const Ui& ui) {
    return plates_total(ui.plates);
}

void layer(Ui& ui, const std::string& name, Rect2 r, const std::string& key, std::function<void()> draw,
           Vec2 shift, Color mod) {
    if (ui.baking || !ui.cv || !ui.scene) {
        if (draw) draw();
        return;
    }
    const float s = xscale(ui) * px_ratio(ui);
    const Vec2 corner = snap(ui, r.pos);
    const int w = pixels(corner.x, r.end().x, s), h = pixels(corner.y, r.end().y, s);
    if (!(s > 0) || w < 2 || h < 2 || w > Layers::SIDE_MAX || h > Layers::SIDE_MAX) {
        if (draw) draw();
        return;
    }
    Layers& ls = ui.layers;
    auto it = ls.entries.find(name);
    // Targets have a fixed size, so a changed rectangle or scale drops the entry and builds it
    // afresh; the scale gets a small tolerance for float error.
    if (it == ls.entries.end() || !(it->second.r == r) || std::abs(it->second.s - s) > 0.0001f) {
        if (it != ls.entries.end()) {
            free_picture(ui, it->second.pic);
            ls.entries.erase(it);
        }
        // The budgets: the layer drawn longest ago goes first.
        const std::size_t want = std::size_t(w) * std::size_t(h) * 8;
        while (!ls.entries.empty() &&
               (ls.entries.size() >= Layers::COUNT_MAX || layers_total(ls) + want > Layers::BYTES_MAX)) {
            auto lru =
                std::min_element(ls.entries.begin(), ls.entries.end(),
                                 [](const auto& a, const auto& b) { return a.second.used < b.second.used; });
            free_picture(ui, lru->second.pic);
            ls.entries.erase(lru);
        }
        LayerEntry e;
        e.r = r;
        e.s = s;
        // The picture calls through this shared slot, so each frame's callable replaces the last
        // without rebuilding the targets.
        e.draw = std::make_shared<std::function<void()>>();
        e.pic = picture(ui, w, h, corner, s, [slot = e.draw] {
            if (*slot) (*slot)();
        });
        ++ls.renders;
        it = ls.entries.emplace(name, std::move(e)).first;
    }
    LayerEntry& e = it->second;
    *e.draw = std::move(draw);
    e.used = ui.frame;
    // A new entry has its first render requested by picture already, so its key is just stored. On
    // a later change the inner target is queued before the outer one that reads it.
    if (!e.has_key || e.key != key) {
        if (e.has_key) {
            e.pic.inner->root().queue_redraw();
            e.pic.inner->request_render();
            e.pic.outer->root().queue_redraw();
            e.pic.outer->request_render();
            ++ls.renders;
        }
        e.has_key = true;
        e.key = key;
    }
    // shift and mod act on the finished texture, so a layer can slide or fade without a new key or
    // render.
    ui.cv->draw_texture_rect(e.pic.outer->texture(), {corner + shift, {float(w) / s, float(h) / s}}, mod);
}

void layer_free(Ui& ui, const std::string& name) {
    auto it = ui.layers.entries.find(name);
    if (it == ui.layers.entries.end()) return;
    free_picture(ui, it->second.pic);
    ui.layers.entries.erase(it);
}

// Needs ui.scene still set, since free_picture removes nothing without it. Clearing seen makes
// plates wait for a second frame again before they bake.
void release_pictures(Ui& ui) {
    for (auto& [k, e] : ui.plates.entries) free_picture(ui, e.pic);
    ui.plates.entries.clear();
    ui.plates.seen.clear();
    for (auto& [k, e] : ui.layers.entries) free_picture(ui, e.pic);
    ui.layers.entries.clear();
}

}  // namespace hud
