/*
 * Turns a list of draw commands into vertices and indices grouped in parts, a new part starting
 * where the texture, repeat mode or source differs from the one before. tessellate walks the list
 * once and hands commands to helpers that write through one Builder, which holds the output mesh,
 * the current transform and the scratch buffers. A mark taken before each command lets a later run
 * copy unchanged commands with replay. Glyph pages are cached by GlyphTextures and brought up to
 * date after the walk, so that step has to follow the text layout.
 */
#include "platform/render/tessellate.h"

#include <algorithm>
#include <cmath>
#include <span>

namespace render {

namespace {

bool finite(Vec2 p) {
    return std::isfinite(p.x) && std::isfinite(p.y);
}
bool all_finite(const std::vector<Vec2>& pts) {
    return std::all_of(pts.begin(), pts.end(), finite);
}

// Appends vertices through the current in-item transform, merging runs that share a texture.
// Holds the scratch outlines of the commands, so a list tessellates without allocating per command.
class Builder {
  public:
    Builder(Mesh& out) : _out(out) {}
    Transform2D xf;
    // These buffers must stay distinct where they are used together: an arc passes points to
    // stroke while stroke fills stroke_points, and style_box needs two outlines at once for each
    // ring.
    std::vector<Vec2> outline_a, outline_b, outline_c, points, stroke_points;
    std::vector<Color> stroke_colors;
    std::vector<uint32_t> ear_ring, ears;
    std::vector<const text::FontCollection*> fonts_used;

    // Only the last part is considered for merging, because adding to an earlier one would change
    // the drawing order: textures A, A, B, A give three parts. Parts live in a vector, so the
    // returned reference holds only until a later call appends another part.
    MeshPart& part(const Texture& tex, bool repeat, Source glyphs = Source::NONE) {
        const Source source = glyphs == Source::GLYPHS ? glyphs
                              : tex.valid()            ? Source::TEXTURE
                                                       : Source::NONE;
        if (_out.parts.empty() || !(_out.parts.back().texture == tex) || _out.parts.back().repeat != repeat ||
            _out.parts.back().source != source) {
            if (_out.spare.empty()) {
                _out.parts.emplace_back();
            } else {
                // A part is emptied before it goes to spare, so its buffers arrive with no
                // elements and only the texture, repeat flag and source need setting.
                _out.parts.push_back(std::move(_out.spare.back()));
                _out.spare.pop_back();
            }
            _out.parts.back().texture = tex;
            _out.parts.back().repeat = repeat;
            _out.parts.back().source = source;
        }
        return _out.parts.back();
    }
    static uint32_t vertex(MeshPart& p, const Transform2D& xf, Vec2 pos, Vec2 uv, Color c) {
        const Vec2 q = xf.xform(pos);
        // Positions are transformed here, on the CPU, so commands under different transforms can
        // share a part.
        p.vertices.push_back({q.x, q.y, uv.x, uv.y, c.r, c.g, c.b, c.a, float(int(p.source))});
        return uint32_t(p.vertices.size() - 1);
    }
    uint32_t vertex(MeshPart& p, Vec2 pos, Vec2 uv, Color c) { return vertex(p, xf, pos, uv, c); }
    static void tri(MeshPart& p, uint32_t a, uint32_t b, uint32_t c) {
        p.indices.push_back(a);
        p.indices.push_back(b);
        p.indices.push_back(c);
    }
    static void quad(MeshPart& p, uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
        tri(p, a, b, c);
        tri(p, a, c, d);
    }
    Mesh& out() { return _out; }

  private:
    Mesh& _out;
};

// Needed for replayed text as well as freshly laid-out text, since both leave glyph coordinates in
// the mesh that depend on the collection's atlas. Each collection is listed once, so the final
// refresh visits it once.
void note_fonts(Builder& b, text::FontCollection& fonts) {
    b.out().fonts = &fonts;
    if (std::find(b.fonts_used.begin(), b.fonts_used.end(), &fonts) == b.fonts_used.end())
        b.fonts_used.push_back(&fonts);
}

// Fills an outline with triangles around the average of its points, which suits convex shapes such
// as rounded rectangles but not arbitrary ones; those go through polygon. Four points give the
// centre 0, corners 1 to 4 and the triangles 0-1-2, 0-2-3, 0-3-4 and 0-4-1.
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
    // A band is still drawn when just one side is transparent, since that is how shadows and soft
    // edges fade out.
    if (a.size() != bb.size() || a.size() < 2 || (ca.a <= 0 && cb.a <= 0)) return;
    MeshPart& p = b.part({}, false);
    const uint32_t base = uint32_t(p.vertices.size());
    // The outlines are interleaved, a on even offsets and bb on odd ones. With four points the
    // last quad joins offsets 6, 0, 1 and 7, which closes the loop.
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

// cols holds one colour for all points or one per point.
void stroke(Builder& b, std::span<const Vec2> pts, std::span<const Color> cols, float width, bool aa,
            bool closed, float px) {
    // Validation comes before any part is requested, so a rejected stroke leaves the mesh
    // untouched.
    if ((cols.size() != 1 && cols.size() != pts.size()) || pts.empty() ||
        !std::all_of(pts.begin(), pts.end(), finite) || !std::isfinite(width))
        return;
    // Drop repeated points: they have no direction.
    std::vector<Vec2>& p2 = b.stroke_points;
    std::vector<Color>& c2 = b.stroke_colors;
    p2.clear();
    c2.clear();
    for (size_t i = 0; i < pts.size(); ++i) {
        // The comparison is with the last point kept, not the last one read, so a chain of tiny
        // steps still yields a point once it has moved far enough.
        if (!p2.empty() && (pts[i] - p2.back()).length() < 1e-6f) continue;
        p2.push_back(pts[i]);
        c2.push_back(cols.size() == 1 ? cols[0] : cols[i]);
    }
    // A closed outline whose last point repeats the first would otherwise get a closing segment of
    // no length, with no normal to offset along.
    if (closed && p2.size() > 2 && (p2.front() - p2.back()).length() < 1e-6f) {
        p2.pop_back();
        c2.pop_back();
    }
    const size_t n = p2.size();
    if (n < 2) return;
    closed = closed && n > 2;

    // One target pixel measured in local units: at px 2 it is 0.5. The lower bound on px avoids a
    // division by zero.
    const float unit = 1.0f / std::max(px, 1e-6f);
    float alpha_k = 1;
    float half = width * 0.5f;
    // A width of 0.25 at px 2 covers half a pixel, so it is drawn one pixel wide (half = 0.25) at
    // half the alpha. A width of zero or less asks for a hairline at full alpha.
    if (width <= 0 || width * px < 1) {
        // Hairlines keep one pixel of width and fade instead of thinning further.
        alpha_k = width <= 0 ? 1 : width * px;
        half = 0.5f * unit;
    }
    const float fringe = aa ? 0.5f * unit : 0.0f;
    // The fade straddles the true edge, half a pixel to each side. Width 4 at px 2 gives half 2,
    // inner 1.75 and outer 2.25. For a hairline inner becomes 0, so the two middle vertices
    // coincide and only the fades remain.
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
        // A joint is offset along the average of its two segment normals, so neighbouring segments
        // share vertices and leave no gap. The ends of an open stroke have one normal and are cut
        // square.
        Vec2 m = has_prev && has_next ? (n_prev + n_next).normalized() : (has_prev ? n_prev : n_next);
        if (m.length() < 0.5f) m = has_prev ? n_prev : n_next;  // a full turn back
        const float cosv = dot(m, has_prev ? n_prev : n_next);
        // The offset must be longer at a corner to keep the band's width: a right angle has cosv
        // of about 0.707 and a factor of about 1.41. The floor of 0.25 caps the factor at 4, so
        // sharp corners do not grow long spikes.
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
        // Each point owns per consecutive vertices, listed across the stroke. With anti-aliasing
        // that makes three bands per segment (fade, solid, fade), without it one. The modulo
        // matters only for the closing segment of a closed stroke, which returns to the first
        // point.
        const uint32_t a0 = base + uint32_t(s * per), a1 = base + uint32_t(((s + 1) % n) * per);
        for (int band = 0; band + 1 < per; ++band)
            Builder::quad(part, a0 + band, a1 + band, a1 + band + 1, a0 + band + 1);
    }
}

// Triangulates before asking for a part, so an outline that cannot be triangulated adds nothing.
// The colour list holds either one entry for the whole polygon or one per point, and uvs may be
// empty.
void polygon(Builder& b, const PolygonCmd& c, bool repeat) {
    const size_t n = c.points.size();
    if (n < 3 || !all_finite(c.points)) return;
    if (c.colors.size() != 1 && c.colors.size() != n) return;
    if (!c.uvs.empty() && c.uvs.size() != n) return;
    std::vector<uint32_t>& idx = b.ears;
    idx.clear();
    thread_local EarMemo memo;
    if (!memo.triangulate(c.points, b.ear_ring, idx)) return;
    MeshPart& p = b.part(c.texture, repeat && c.texture.valid());
    const uint32_t base = uint32_t(p.vertices.size());
    // The triangulation counts from 0 within this polygon, so base shifts its indices to where the
    // vertices are about to go. base must therefore be read before the vertices are added.
    for (uint32_t i : idx) p.indices.push_back(base + i);
    for (size_t i = 0; i < n; ++i)
        b.vertex(p, c.points[i], c.uvs.empty() ? Vec2{} : c.uvs[i],
                 c.colors.size() == 1 ? c.colors[0] : c.colors[i]);
}

void texture_rect(Builder& b, const TextureRectCmd& c) {
    if (!c.texture.valid() || !finite(c.rect.pos) || !finite(c.rect.size)) return;
    const float tw = float(c.texture.width()), th = float(c.texture.height());
    Vec2 uv0{0, 0}, uv1{1, 1};
    // Tiling takes uvs past 1 and relies on the repeat mode: a rect 300 wide with a texture 100
    // wide runs u from 0 to 3. Otherwise a region is in texels, so x from 32 to 64 of a 128-wide
    // texture gives u from 0.25 to 0.5. A region with a zero side means the whole texture.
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
    // Without indices the points themselves are taken three at a time, so their count must divide
    // by three; with indices only the index count must.
    if (c.indices.empty() ? n % 3 != 0 : c.indices.size() % 3 != 0) return;
    // The whole index list is checked before anything is written, because a bad index found
    // halfway would leave part of the command in the mesh.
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

// Paints back to front: shadow, background, border, then the soft edge. The outlines use the same
// detail so that ring can pair their points one to one.
void style_box(Builder& b, const StyleBoxCmd& c, float px) {
    const StyleBox& s = c.box;
    const Rect2 r = c.rect;
    if (!finite(r.pos) || !finite(r.size) || r.size.x <= 0 || r.size.y <= 0) return;
    const int detail = std::clamp(s.corner_detail, 1, 32);
    // Radius and border are both limited to half the shorter side. A 100 by 40 box asked for
    // radius 30 gets 20, so opposite corners meet without crossing.
    const float rad = std::clamp(s.corner_radius, 0.0f, std::min(r.size.x, r.size.y) * 0.5f);
    std::vector<Vec2>&in = b.outline_a, &out = b.outline_b, &grown = b.outline_c;
    if (s.shadow_size > 0 && s.shadow.a > 0) {
        const Rect2 sr{r.pos + s.shadow_offset, r.size};
        rounded_rect_into(sr, rad, detail, in);
        fan(b, in, s.shadow);
        // The shadow is solid over the box's own shape and fades to nothing over shadow_size
        // beyond it. The radius grows by the same amount, keeping the corners concentric.
        rounded_rect_into(sr.grow(s.shadow_size), rad + s.shadow_size, detail, grown);
        ring(b, in, grown, s.shadow, s.shadow.with_alpha(0));
    }
    rounded_rect_into(r, rad, detail, out);
    const float bw = std::clamp(s.border_width, 0.0f, std::min(r.size.x, r.size.y) * 0.5f);
    if (bw > 0) {
        // With a border the background stops at the inner edge, so a translucent border does not
        // blend over it. Radius 8 with border 3 leaves an inner radius of 5.
        rounded_rect_into(r.grow(-bw), std::max(rad - bw, 0.0f), detail, in);
        fan(b, in, s.bg);
        ring(b, out, in, s.border, s.border);
    } else {
        fan(b, out, s.bg);
    }
    if (s.antialiased) {
        const float unit = 1.0f / std::max(px, 1e-6f);
        const Color edge = bw > 0 ? s.border : s.bg;
        // This fade lies wholly outside the box and is one target pixel wide. It takes the colour
        // of whatever reaches the outer edge.
        rounded_rect_into(r.grow(unit), rad + unit, detail, grown);
        ring(b, out, grown, edge, edge.with_alpha(0));
    }
}

// Adds one textured quad per glyph. Glyphs are requested at the pixel size they will have on the
// target, then their measurements are divided back into local units, so zooming sharpens text
// without moving it.
void glyph_run(Builder& b, const TextCmd& c, float px, GlyphTextures& pages) {
    if (!c.font.valid() || !c.shaped || !finite(c.pos)) return;
    text::FontCollection& fonts = *c.font.owner;
    const float size = c.shaped->size;
    if (!(size > 0)) return;
    note_fonts(b, fonts);
    const int ps = std::clamp(int(std::lround(size * px)), 1, 512);
    // Atlas pixels per local unit after rounding and clamping. Size 16 at px 1.5 gives ps 24 and
    // pe 1.5, so a glyph 12 pixels wide covers 8 units. Size 400 at px 2 is held at 512, and pe
    // 1.28 still gives the right layout size, only magnified.
    const float pe = float(ps) / size;
    // A requested outline never rounds down to 0, which would turn it into a plain fill at small
    // scales.
    const int stroke = c.outline > 0 ? std::max(1, int(std::lround(float(c.outline) * px))) : 0;
    const float page_side = float(text::GlyphAtlas::PAGE_SIZE);
    int page = -1;
    const Texture* tex = nullptr;
    for (const text::Glyph& g : c.shaped->glyphs) {
        const auto ag = fonts.glyph(g.face, g.id, ps, stroke);
        if (!ag || ag->page < 0) continue;
        if (ag->page != page) {
            page = ag->page;
            // Fetched again on each page change, because page() may add an entry and move the ones
            // an older pointer refers to.
            tex = &pages.page(fonts, page);
        }
        if (!tex->valid()) continue;
        MeshPart& p = b.part(*tex, false, Source::GLYPHS);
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

// Copies the triangles command k of src made, as that command would make them again now.
void replay(Builder& b, const Mesh& src, size_t k) {
    // The command's triangles lie between its mark and the next. If it opened a new part, the
    // first mark still names the previous part, whose range is then empty and is skipped.
    const MeshMark from = src.marks[k], to = src.marks[k + 1];
    for (uint32_t p = from.part; p <= to.part && p < src.parts.size(); ++p) {
        const MeshPart& sp = src.parts[p];
        const size_t v0 = p == from.part ? from.vertices : 0,
                     v1 = p == to.part ? to.vertices : sp.vertices.size();
        const size_t i0 = p == from.part ? from.indices : 0,
                     i1 = p == to.part ? to.indices : sp.indices.size();
        if (i0 == i1) continue;
        MeshPart& dp = b.part(sp.texture, sp.repeat, sp.source);
        // May wrap below zero, which is harmless in unsigned arithmetic: moving vertices from 100
        // to 40 adds 2^32 - 60, and index 103 becomes 43.
        const auto shift = uint32_t(dp.vertices.size()) - uint32_t(v0);
        dp.vertices.insert(dp.vertices.end(), sp.vertices.begin() + long(v0), sp.vertices.begin() + long(v1));
        const size_t at = dp.indices.size();
        dp.indices.resize(at + (i1 - i0));
        for (size_t i = i0; i < i1; ++i) dp.indices[at + i - i0] = sp.indices[i] + shift;
    }
}

MeshMark mark_of(const Mesh& m) {
    // With no parts yet the zero mark is already right, since the first triangles will start part
    // 0 at its beginning.
    if (m.parts.empty()) return {};
    const MeshPart& p = m.parts.back();
    return {uint32_t(m.parts.size() - 1), uint32_t(p.vertices.size()), uint32_t(p.indices.size())};
}

}  // namespace

const Texture& GlyphTextures::page(const text::FontCollection& fonts, int page) {
    // Static because the function returns a reference, which must outlive the call.
    static const Texture none;
    const auto& pages = fonts.atlas().pages();
    if (page < 0 || size_t(page) >= pages.size()) return none;
    auto it = std::find_if(_entries.begin(), _entries.end(),
                           [&](const Entry& e) { return e.fonts == fonts.serial() && e.page == page; });
    if (it != _entries.end()) return it->texture;
    const text::AtlasPage& src = pages[size_t(page)];
    _entries.push_back({fonts.serial(), page, fonts.atlas().generation(), src.version,
                        Texture::from_pixels(src.size, src.size, src.rgba, false)});
    return _entries.back().texture;
}

// Replaces texels inside the existing textures, so mesh parts already holding copies of them show
// the new glyphs. Pages whose generation and version both match are left alone.
void GlyphTextures::refresh(const text::FontCollection& fonts) {
    const auto& pages = fonts.atlas().pages();
    const uint32_t gen = fonts.atlas().generation();
    for (Entry& e : _entries) {
        if (e.fonts != fonts.serial() || size_t(e.page) >= pages.size()) continue;
        const text::AtlasPage& src = pages[size_t(e.page)];
        if (e.generation == gen && e.version == src.version) continue;
        e.texture.set_pixels(src.rgba);
        e.generation = gen;
        e.version = src.version;
    }
}

void tessellate(const std::vector<DrawCommand>& commands, float px, GlyphTextures& glyphs, Mesh& out,
                bool repeat, MeshSource from) {
    out.clear();
    out.px = px;
    out.repeat = repeat;
    Builder b(out);
    const Mesh* src = from.mesh;
    // Old triangles fit only if the fringes and glyph sizes were computed for the same px, and if
    // there is a mark for every command plus one. A mesh whose marks were cleared fails that count
    // and is rebuilt in full.
    const bool reuse = src && src != &out && from.commands &&
                       src->marks.size() == from.commands->size() + 1 && src->px == px &&
                       src->repeat == repeat &&
                       (!src->fonts || src->fonts->atlas().generation() == src->fonts_generation);
    Transform2D src_xf;  // the source list's transform at the same place
    out.marks.reserve(commands.size() + 1);
    const float base_px = px;
    for (size_t k = 0; k < commands.size(); ++k) {
        const DrawCommand& cmd = commands[k];
        // Taken before anything can skip the command, so marks line up with commands even when one
        // draws nothing.
        out.marks.push_back(mark_of(out));
        if (reuse && k < from.commands->size()) {
            const DrawCommand& old = (*from.commands)[k];
            // Compared before src_xf moves on, because both transforms must be those in force
            // ahead of command k. Transform commands are never replayed: they make no triangles,
            // and b.xf and px have to be updated.
            const bool same = b.xf == src_xf && cmd == old;
            if (const auto* t = std::get_if<TransformCmd>(&old)) src_xf = t->xform;
            if (same && !std::holds_alternative<TransformCmd>(cmd)) {
                replay(b, *src, k);
                if (const auto* t = std::get_if<TextCmd>(&cmd); t && t->font.valid())
                    note_fonts(b, *t->font.owner);
                continue;
            }
        }
        if (const auto* c = std::get_if<TransformCmd>(&cmd)) {
            b.xf = c->xform;
            // Scales from base_px, not the running px, because each transform replaces the last.
            // With base 2, a scale of 3 gives 6, and a following scale of 1 gives 2 again.
            px = base_px * c->xform.max_scale();
        } else if (const auto* c = std::get_if<PolygonCmd>(&cmd)) {
            polygon(b, *c, repeat);
        } else if (const auto* c = std::get_if<LineCmd>(&cmd)) {
            const Vec2 ends[2] = {c->from, c->to};
            stroke(b, ends, {&c->color, 1}, c->width, c->antialiased, false, px);
        } else if (const auto* c = std::get_if<PolylineCmd>(&cmd)) {
            stroke(b, c->points, c->colors, c->width, c->antialiased, c->closed, px);
        } else if (const auto* c = std::get_if<ArcCmd>(&cmd)) {
            const int segs = std::clamp(c->segments, 1, 1024);
            std::vector<Vec2>& pts = b.points;
            pts.clear();
            // Runs to segs inclusive, since an arc of 4 segments needs 5 points. The arc is
            // stroked as open even when it spans a full circle.
            for (int s = 0; s <= segs; ++s) {
                const float a = c->start + (c->end - c->start) * float(s) / float(segs);
                pts.push_back({c->center.x + std::cos(a) * c->radius, c->center.y + std::sin(a) * c->radius});
            }
            stroke(b, pts, {&c->color, 1}, c->width, c->antialiased, false, px);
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
    // The closing mark gives the last command an end, which replay reads as marks[k + 1].
    out.marks.push_back(mark_of(out));
    for (MeshPart& p : out.parts)
        if (p.indices.empty()) {
            // Dropping a part would shift the parts the marks name.
            out.marks.clear();
            p.vertices.clear();
            p.texture = {};
            out.spare.push_back(std::move(p));
        }
    std::erase_if(out.parts, [](const MeshPart& p) { return p.indices.empty(); });
    // Glyphs added while laying the text out reach the page textures once, not once a glyph.
    for (const text::FontCollection* f : b.fonts_used) glyphs.refresh(*f);
    if (out.fonts) out.fonts_generation = out.fonts->atlas().generation();
}

}  // namespace render
