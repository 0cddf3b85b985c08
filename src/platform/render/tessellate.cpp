#include "platform/render/tessellate.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace render {

namespace {

bool finite(Vec2 p) {
    return std::isfinite(p.x) && std::isfinite(p.y);
}
bool all_finite(const std::vector<Vec2>& pts) {
    return std::all_of(pts.begin(), pts.end(), finite);
}

// Appends vertices through the current in-item transform, merging runs that share a texture.
class Builder {
  public:
    Builder(Mesh& out) : _out(out) {}
    Transform2D xf;

    MeshPart& part(const Texture& tex, bool repeat, Source glyphs = Source::NONE) {
        const Source source = glyphs == Source::GLYPHS ? glyphs
                              : tex.valid()            ? Source::TEXTURE
                                                       : Source::NONE;
        if (_out.parts.empty() || !(_out.parts.back().texture == tex) || _out.parts.back().repeat != repeat ||
            _out.parts.back().source != source) {
            _out.parts.push_back({});
            _out.parts.back().texture = tex;
            _out.parts.back().repeat = repeat;
            _out.parts.back().source = source;
        }
        return _out.parts.back();
    }
    static uint32_t vertex(MeshPart& p, const Transform2D& xf, Vec2 pos, Vec2 uv, Color c) {
        const Vec2 q = xf.xform(pos);
        p.vertices.push_back({q.x, q.y, uv.x, uv.y, c.r, c.g, c.b, c.a, float(int(p.source))});
        return uint32_t(p.vertices.size() - 1);
    }
    uint32_t vertex(MeshPart& p, Vec2 pos, Vec2 uv, Color c) { return vertex(p, xf, pos, uv, c); }
    static void tri(MeshPart& p, uint32_t a, uint32_t b, uint32_t c) {
        p.indices.insert(p.indices.end(), {a, b, c});
    }
    static void quad(MeshPart& p, uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
        tri(p, a, b, c);
        tri(p, a, c, d);
    }
    Mesh& out() { return _out; }

  private:
    Mesh& _out;
};

void fan(Builder& b, const std::vector<Vec2>& pts, Color c) {
    if (pts.size() < 3 || c.a <= 0) return;
    MeshPart& p = b.part({}, false);
    Vec2 centre;
    for (Vec2 q : pts) centre = centre + q;
    centre = centre * (1.0f / float(pts.size()));
    const uint32_t mid = b.vertex(p, centre, {}, c);
    const uint32_t first = uint32_t(p.vertices.size());
    for (Vec2 q : pts) b.vertex(p, q, {}, c);
    for (uint32_t i = 0; i < pts.size(); ++i)
        Builder::tri(p, mid, first + i, first + (i + 1) % uint32_t(pts.size()));
}

// Band between two outlines of equal point count, coloured ca on a and cb on b.
void ring(Builder& b, const std::vector<Vec2>& a, const std::vector<Vec2>& bb, Color ca, Color cb) {
    if (a.size() != bb.size() || a.size() < 2 || (ca.a <= 0 && cb.a <= 0)) return;
    MeshPart& p = b.part({}, false);
    const uint32_t base = uint32_t(p.vertices.size());
    for (size_t i = 0; i < a.size(); ++i) {
        b.vertex(p, a[i], {}, ca);
        b.vertex(p, bb[i], {}, cb);
    }
    const uint32_t n = uint32_t(a.size());
    for (uint32_t i = 0; i < n; ++i) {
        const uint32_t j = (i + 1) % n;
        Builder::quad(p, base + 2 * i, base + 2 * j, base + 2 * j + 1, base + 2 * i + 1);
    }
}

void stroke(Builder& b, std::vector<Vec2> pts, std::vector<Color> cols, float width, bool aa, bool closed,
            float px) {
    // Copied out first: libc++ frees the old storage before it fills from a reference into it.
    if (cols.size() == 1) {
        const Color only = cols[0];
        cols.assign(pts.size(), only);
    }
    if (cols.size() != pts.size() || !all_finite(pts) || !std::isfinite(width)) return;
    // Drop repeated points: they have no direction.
    std::vector<Vec2> p2;
    std::vector<Color> c2;
    for (size_t i = 0; i < pts.size(); ++i) {
        if (!p2.empty() && (pts[i] - p2.back()).length() < 1e-6f) continue;
        p2.push_back(pts[i]);
        c2.push_back(cols[i]);
    }
    if (closed && p2.size() > 2 && (p2.front() - p2.back()).length() < 1e-6f) {
        p2.pop_back();
        c2.pop_back();
    }
    const size_t n = p2.size();
    if (n < 2) return;
    closed = closed && n > 2;

    const float unit = 1.0f / std::max(px, 1e-6f);
    float alpha_k = 1;
    float half = width * 0.5f;
    if (width <= 0 || width * px < 1) {
        // Hairlines keep one pixel of width and fade instead of thinning further.
        alpha_k = width <= 0 ? 1 : width * px;
        half = 0.5f * unit;
    }
    const float fringe = aa ? 0.5f * unit : 0.0f;
    const float inner = std::max(half - fringe, 0.0f), outer = half + fringe;

    auto seg_normal = [&](size_t i, size_t j) {
        const Vec2 d = (p2[j] - p2[i]).normalized();
        return Vec2{-d.y, d.x};
    };
    MeshPart& part = b.part({}, false);
    const uint32_t base = uint32_t(part.vertices.size());
    const int per = aa ? 4 : 2;
    for (size_t i = 0; i < n; ++i) {
        const bool has_prev = closed || i > 0, has_next = closed || i + 1 < n;
        const Vec2 n_prev = has_prev ? seg_normal((i + n - 1) % n, i) : Vec2{};
        const Vec2 n_next = has_next ? seg_normal(i, (i + 1) % n) : Vec2{};
        Vec2 m = has_prev && has_next ? (n_prev + n_next).normalized() : (has_prev ? n_prev : n_next);
        if (m.length() < 0.5f) m = has_prev ? n_prev : n_next;  // a full turn back
        const float cosv = dot(m, has_prev ? n_prev : n_next);
        const float miter = 1.0f / std::max(cosv, 0.25f);
        Color c = c2[i];
        c.a *= alpha_k;
        const Color clear = c.with_alpha(0);
        if (aa) {
            b.vertex(part, p2[i] + m * (outer * miter), {}, clear);
            b.vertex(part, p2[i] + m * (inner * miter), {}, c);
            b.vertex(part, p2[i] - m * (inner * miter), {}, c);
            b.vertex(part, p2[i] - m * (outer * miter), {}, clear);
        } else {
            b.vertex(part, p2[i] + m * (half * miter), {}, c);
            b.vertex(part, p2[i] - m * (half * miter), {}, c);
        }
    }
    const size_t segs = closed ? n : n - 1;
    for (size_t s = 0; s < segs; ++s) {
        const uint32_t a0 = base + uint32_t(s * per), a1 = base + uint32_t(((s + 1) % n) * per);
        for (int band = 0; band + 1 < per; ++band)
            Builder::quad(part, a0 + band, a1 + band, a1 + band + 1, a0 + band + 1);
    }
}

void polygon(Builder& b, const PolygonCmd& c, bool repeat) {
    const size_t n = c.points.size();
    if (n < 3 || !all_finite(c.points)) return;
    if (c.colors.size() != 1 && c.colors.size() != n) return;
    if (!c.uvs.empty() && c.uvs.size() != n) return;
    const std::vector<uint32_t> idx = triangulate(c.points);
    if (idx.empty()) return;
    MeshPart& p = b.part(c.texture, repeat && c.texture.valid());
    const uint32_t base = uint32_t(p.vertices.size());
    for (size_t i = 0; i < n; ++i)
        b.vertex(p, c.points[i], c.uvs.empty() ? Vec2{} : c.uvs[i],
                 c.colors.size() == 1 ? c.colors[0] : c.colors[i]);
    for (uint32_t i : idx) p.indices.push_back(base + i);
}

void texture_rect(Builder& b, const TextureRectCmd& c) {
    if (!c.texture.valid() || !finite(c.rect.pos) || !finite(c.rect.size)) return;
    const float tw = float(c.texture.width()), th = float(c.texture.height());
    Vec2 uv0{0, 0}, uv1{1, 1};
    if (c.tile) {
        uv1 = {c.rect.size.x / tw, c.rect.size.y / th};
    } else if (c.region.size.x != 0 && c.region.size.y != 0) {
        uv0 = {c.region.pos.x / tw, c.region.pos.y / th};
        uv1 = {c.region.end().x / tw, c.region.end().y / th};
    }
    MeshPart& p = b.part(c.texture, c.tile);
    const Rect2& r = c.rect;
    const uint32_t a = b.vertex(p, r.pos, uv0, c.tint);
    const uint32_t bb = b.vertex(p, {r.end().x, r.pos.y}, {uv1.x, uv0.y}, c.tint);
    const uint32_t cc = b.vertex(p, r.end(), uv1, c.tint);
    const uint32_t d = b.vertex(p, {r.pos.x, r.end().y}, {uv0.x, uv1.y}, c.tint);
    Builder::quad(p, a, bb, cc, d);
}

void triangles(Builder& b, const TrianglesCmd& c, bool repeat) {
    const size_t n = c.points.size();
    if (n == 0 || !all_finite(c.points)) return;
    if (c.colors.size() != 1 && c.colors.size() != n) return;
    if (!c.uvs.empty() && c.uvs.size() != n) return;
    if (c.indices.empty() ? n % 3 != 0 : c.indices.size() % 3 != 0) return;
    for (int32_t i : c.indices)
        if (i < 0 || size_t(i) >= n) return;
    MeshPart& p = b.part(c.texture, repeat && c.texture.valid());
    const uint32_t base = uint32_t(p.vertices.size());
    for (size_t i = 0; i < n; ++i)
        b.vertex(p, c.points[i], c.uvs.empty() ? Vec2{} : c.uvs[i],
                 c.colors.size() == 1 ? c.colors[0] : c.colors[i]);
    if (c.indices.empty())
        for (uint32_t i = 0; i < n; ++i) p.indices.push_back(base + i);
    else
        for (int32_t i : c.indices) p.indices.push_back(base + uint32_t(i));
}

void style_box(Builder& b, const StyleBoxCmd& c, float px) {
    const StyleBox& s = c.box;
    const Rect2 r = c.rect;
    if (!finite(r.pos) || !finite(r.size) || r.size.x <= 0 || r.size.y <= 0) return;
    const int detail = std::clamp(s.corner_detail, 1, 32);
    const float rad = std::clamp(s.corner_radius, 0.0f, std::min(r.size.x, r.size.y) * 0.5f);
    if (s.shadow_size > 0 && s.shadow.a > 0) {
        const Rect2 sr{r.pos + s.shadow_offset, r.size};
        const auto in = rounded_rect(sr, rad, detail);
        fan(b, in, s.shadow);
        ring(b, in, rounded_rect(sr.grow(s.shadow_size), rad + s.shadow_size, detail), s.shadow,
             s.shadow.with_alpha(0));
    }
    const auto outer = rounded_rect(r, rad, detail);
    const float bw = std::clamp(s.border_width, 0.0f, std::min(r.size.x, r.size.y) * 0.5f);
    if (bw > 0) {
        const auto inner = rounded_rect(r.grow(-bw), std::max(rad - bw, 0.0f), detail);
        fan(b, inner, s.bg);
        ring(b, outer, inner, s.border, s.border);
    } else {
        fan(b, outer, s.bg);
    }
    if (s.antialiased) {
        const float unit = 1.0f / std::max(px, 1e-6f);
        const Color edge = bw > 0 ? s.border : s.bg;
        ring(b, outer, rounded_rect(r.grow(unit), rad + unit, detail), edge, edge.with_alpha(0));
    }
}

void glyph_run(Builder& b, const TextCmd& c, float px, GlyphTextures& pages) {
    if (!c.font.valid() || !c.shaped || !finite(c.pos)) return;
    text::FontCollection& fonts = *c.font.owner;
    const float size = c.shaped->size;
    if (!(size > 0)) return;
    b.out().fonts = &fonts;
    const int ps = std::clamp(int(std::lround(size * px)), 1, 512);
    const float pe = float(ps) / size;
    const int stroke = c.outline > 0 ? std::max(1, int(std::lround(float(c.outline) * px))) : 0;
    const float page_side = float(text::GlyphAtlas::PAGE_SIZE);
    for (const text::Glyph& g : c.shaped->glyphs) {
        const auto ag = fonts.glyph(g.face, g.id, ps, stroke);
        if (!ag || ag->page < 0) continue;
        const Texture& tex = pages.page(fonts, ag->page);
        if (!tex.valid()) continue;
        MeshPart& p = b.part(tex, false, Source::GLYPHS);
        const float x0 = c.pos.x + g.x + float(ag->left) / pe, y0 = c.pos.y + g.y - float(ag->top) / pe;
        const float x1 = x0 + float(ag->w) / pe, y1 = y0 + float(ag->h) / pe;
        const float u0 = float(ag->x) / page_side, v0 = float(ag->y) / page_side;
        const float u1 = float(ag->x + ag->w) / page_side, v1 = float(ag->y + ag->h) / page_side;
        const uint32_t a = b.vertex(p, {x0, y0}, {u0, v0}, c.color);
        const uint32_t bb = b.vertex(p, {x1, y0}, {u1, v0}, c.color);
        const uint32_t cc = b.vertex(p, {x1, y1}, {u1, v1}, c.color);
        const uint32_t d = b.vertex(p, {x0, y1}, {u0, v1}, c.color);
        Builder::quad(p, a, bb, cc, d);
    }
}

}  // namespace

const Texture& GlyphTextures::page(const text::FontCollection& fonts, int page) {
    static const Texture none;
    const auto& pages = fonts.atlas().pages();
    if (page < 0 || size_t(page) >= pages.size()) return none;
    const text::AtlasPage& src = pages[size_t(page)];
    const uint32_t gen = fonts.atlas().generation();
    auto it = std::find_if(_entries.begin(), _entries.end(),
                           [&](const Entry& e) { return e.fonts == fonts.serial() && e.page == page; });
    if (it == _entries.end()) {
        _entries.push_back({fonts.serial(), page, gen, src.version,
                            Texture::from_pixels(src.size, src.size, src.rgba, false)});
        return _entries.back().texture;
    }
    if (it->generation != gen || it->version != src.version) {
        it->texture.set_pixels(src.rgba);
        it->generation = gen;
        it->version = src.version;
    }
    return it->texture;
}

std::vector<uint32_t> triangulate(const std::vector<Vec2>& pts) {
    const size_t n = pts.size();
    std::vector<uint32_t> out;
    if (n < 3 || !all_finite(pts)) return out;
    double area = 0;
    for (size_t i = 0; i < n; ++i) area += double(cross(pts[i], pts[(i + 1) % n]));
    if (std::fabs(area) < 1e-9) return out;
    const float sign = area > 0 ? 1.0f : -1.0f;

    std::vector<uint32_t> ring(n);
    for (uint32_t i = 0; i < n; ++i) ring[i] = i;
    auto convex = [&](Vec2 a, Vec2 b, Vec2 c) { return cross(b - a, c - b) * sign > 0; };
    auto inside = [&](Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
        return cross(b - a, p - a) * sign >= 0 && cross(c - b, p - b) * sign >= 0 &&
               cross(a - c, p - c) * sign >= 0;
    };
    size_t guard = 0;
    size_t i = 0;
    while (ring.size() > 3) {
        const size_t m = ring.size();
        const uint32_t ia = ring[(i + m - 1) % m], ib = ring[i % m], ic = ring[(i + 1) % m];
        bool ear = convex(pts[ia], pts[ib], pts[ic]);
        for (size_t k = 0; ear && k < m; ++k) {
            const uint32_t q = ring[k];
            if (q == ia || q == ib || q == ic) continue;
            if (pts[q] == pts[ia] || pts[q] == pts[ib] || pts[q] == pts[ic]) continue;
            if (inside(pts[q], pts[ia], pts[ib], pts[ic])) ear = false;
        }
        // After a full lap without an ear (collinear or self-touching input), cut anyway.
        if (ear || guard >= m) {
            out.insert(out.end(), {ia, ib, ic});
            ring.erase(ring.begin() + long(i % m));
            guard = 0;
            if (i >= ring.size()) i = 0;
        } else {
            i = (i + 1) % m;
            ++guard;
        }
    }
    out.insert(out.end(), {ring[0], ring[1], ring[2]});
    return out;
}

std::vector<Vec2> rounded_rect(Rect2 r, float radius, int detail) {
    const float rad = std::clamp(radius, 0.0f, std::min(r.size.x, r.size.y) * 0.5f);
    detail = std::max(detail, 1);
    std::vector<Vec2> out;
    out.reserve(size_t(4 * (detail + 1)));
    const Vec2 centres[4] = {{r.pos.x + rad, r.pos.y + rad},
                             {r.end().x - rad, r.pos.y + rad},
                             {r.end().x - rad, r.end().y - rad},
                             {r.pos.x + rad, r.end().y - rad}};
    constexpr float PI = std::numbers::pi_v<float>;
    for (int k = 0; k < 4; ++k) {
        const float a0 = PI + float(k) * PI * 0.5f;
        for (int s = 0; s <= detail; ++s) {
            const float a = a0 + PI * 0.5f * float(s) / float(detail);
            out.push_back({centres[k].x + std::cos(a) * rad, centres[k].y + std::sin(a) * rad});
        }
    }
    return out;
}

void tessellate(const std::vector<DrawCommand>& commands, float px, GlyphTextures& glyphs, Mesh& out,
                bool repeat) {
    out.clear();
    Builder b(out);
    const float base_px = px;
    for (const DrawCommand& cmd : commands) {
        if (const auto* c = std::get_if<TransformCmd>(&cmd)) {
            b.xf = c->xform;
            px = base_px * c->xform.max_scale();
        } else if (const auto* c = std::get_if<PolygonCmd>(&cmd)) {
            polygon(b, *c, repeat);
        } else if (const auto* c = std::get_if<LineCmd>(&cmd)) {
            stroke(b, {c->from, c->to}, {c->color}, c->width, c->antialiased, false, px);
        } else if (const auto* c = std::get_if<PolylineCmd>(&cmd)) {
            stroke(b, c->points, c->colors, c->width, c->antialiased, c->closed, px);
        } else if (const auto* c = std::get_if<ArcCmd>(&cmd)) {
            const int segs = std::clamp(c->segments, 1, 1024);
            std::vector<Vec2> pts;
            for (int s = 0; s <= segs; ++s) {
                const float a = c->start + (c->end - c->start) * float(s) / float(segs);
                pts.push_back({c->center.x + std::cos(a) * c->radius, c->center.y + std::sin(a) * c->radius});
            }
            stroke(b, pts, {c->color}, c->width, c->antialiased, false, px);
        } else if (const auto* c = std::get_if<TextureRectCmd>(&cmd)) {
            texture_rect(b, *c);
        } else if (const auto* c = std::get_if<QuadCmd>(&cmd)) {
            if (!c->texture.valid()) continue;
            MeshPart& p = b.part(c->texture, repeat);
            uint32_t v[4];
            for (int k = 0; k < 4; ++k)
                v[k] = b.vertex(p, c->points[size_t(k)], c->uvs[size_t(k)], c->colors[size_t(k)]);
            Builder::quad(p, v[0], v[1], v[2], v[3]);
        } else if (const auto* c = std::get_if<TrianglesCmd>(&cmd)) {
            triangles(b, *c, repeat);
        } else if (const auto* c = std::get_if<StyleBoxCmd>(&cmd)) {
            style_box(b, *c, px);
        } else if (const auto* c = std::get_if<TextCmd>(&cmd)) {
            glyph_run(b, *c, px, glyphs);
        }
    }
    std::erase_if(out.parts, [](const MeshPart& p) { return p.indices.empty(); });
    if (out.fonts) out.fonts_generation = out.fonts->atlas().generation();
}

}  // namespace render
