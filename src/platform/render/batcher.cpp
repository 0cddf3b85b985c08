/*
 * Turns a list of DrawOps into one vertex array, one index array and the batches that cover ranges
 * of those indices. A draw op fetches its item's mesh, from the cache or freshly tessellated, and
 * the mesh's parts are copied in, placed, tinted and joined to the last batch where material and
 * textures allow. Clip steps become batches of their own and close the one before. The arrays are
 * emptied at the start of build(), so a caller must use them before building again.
 */
#include "platform/render/batcher.h"

#include <algorithm>
#include <cmath>

namespace render {

namespace {
constexpr uint64_t MESH_KEEP_FRAMES = 120;
}

// A rebuild needs a reason: no mesh yet, new content, a scale or texture repeat that moved, or a
// new atlas generation. Frame 0 marks a new entry, because build() counts up before it stamps one.
// The returned reference survives later insertions, since unordered_map does not move its
// elements.
const Mesh& Batcher::_mesh_for(CanvasItem& item, float px) {
    CachedMesh& c = _meshes[item.id()];
    // The limit is one percent of the new scale: from 1 to 1.005 the mesh stays, from 1 to 1.02 it
    // is rebuilt. c.px changes only on a rebuild, so a slow zoom adds up until it crosses the
    // limit.
    const bool scale_moved = std::fabs(c.px - px) > 0.01f * std::max(px, 1e-6f);
    const bool atlas_moved = c.mesh.fonts && c.mesh.fonts->atlas().generation() != c.mesh.fonts_generation;
    if (c.frame == 0 || c.version != item.content_version() || scale_moved || atlas_moved ||
        c.repeat != item.texture_repeat) {
        // The item's previous list is the one this mesh was built from only if it recorded once since.
        const bool follows = c.frame != 0 && c.version == item.previous_version();
        // After the swap the old triangles are in c.previous for tessellate to reuse, and c.mesh
        // is the one emptied by the last build. The frame test in follows matters for a new entry,
        // whose version 0 would otherwise match an item recorded for the first time.
        std::swap(c.mesh, c.previous);
        tessellate(item.commands(), px, _glyphs, c.mesh, item.texture_repeat,
                   follows ? MeshSource{&item.previous_commands(), &c.previous} : MeshSource{});
        // Neither is needed again; their textures may go with their last holders.
        c.previous.clear();
        item.drop_previous_commands();
        c.version = item.content_version();
        c.px = px;
        c.repeat = item.texture_repeat;
        ++_built;
    }
    c.frame = _frame;
    return c.mesh;
}

// The shape is already in target pixels, so it is not transformed. A batch is added even when
// there are no triangles, which keeps pushes and pops paired for whoever counts the depth.
void Batcher::_clip(Batch::Kind kind, const std::vector<Vec2>& shape) {
    const auto idx = triangulate(shape);
    const auto base = uint32_t(_vertices.size());
    for (Vec2 p : shape) _vertices.push_back({p.x, p.y, 0, 0, 1, 1, 1, 1, 0});
    Batch b;
    b.kind = kind;
    b.first = uint32_t(_indices.size());
    for (uint32_t i : idx) _indices.push_back(base + i);
    b.count = uint32_t(idx.size());
    _batches.push_back(b);
}

void Batcher::build(const std::vector<DrawOp>& ops, const Hooks& hooks) {
    ++_frame;
    _built = _items = 0;
    _vertices.clear();
    _indices.clear();
    _batches.clear();
    // Points into ops, which must therefore stay unchanged during the loop.
    std::vector<const std::vector<Vec2>*> clips;
    bool open = false;  // the last batch still takes triangles
    for (const DrawOp& op : ops) {
        if (op.kind == DrawOp::CLIP_PUSH) {
            clips.push_back(&op.clip);
            _clip(Batch::CLIP_PUSH, op.clip);
            open = false;
            continue;
        }
        if (op.kind == DrawOp::CLIP_POP) {
            // Counting back down over the pushed shape restores the enclosing clip.
            if (!clips.empty()) {
                _clip(Batch::CLIP_POP, *clips.back());
                clips.pop_back();
            }
            open = false;
            continue;
        }
        ++_items;
        const Mesh& mesh = _mesh_for(*op.item, op.xform.max_scale());
        const Material* mat = op.item->material.get();
        const bool plain = !mat || hooks.plain(mat);
        const Material* key = plain ? nullptr : mat;
        const Color m = op.modulate;
        for (const MeshPart& part : mesh.parts) {
            // Drops just this part; the item's other parts are still drawn.
            if (part.texture.valid() && !hooks.drawable(part.texture)) continue;
            Batch* b = open ? &_batches.back() : nullptr;
            if (plain) {
                // The plain shader samples per vertex, so a part needs only its own slot free or equal.
                const bool own = part.source == Source::TEXTURE, text = part.source == Source::GLYPHS;
                // Example: a part with texture A, text on page G and a second part with A share
                // one draw; a part with texture B then starts another. Parts that are neither
                // TEXTURE nor GLYPHS fit any plain batch.
                const bool fits = b && !b->material &&
                                  (!own || !b->texture.valid() ||
                                   (b->texture == part.texture && b->repeat == part.repeat)) &&
                                  (!text || !b->glyphs.valid() || b->glyphs == part.texture);
                if (!fits) {
                    _batches.push_back({Batch::DRAW, nullptr, {}, false, {}, uint32_t(_indices.size()), 0});
                    b = &_batches.back();
                }
                if (own) b->texture = part.texture, b->repeat = part.repeat;
                if (text) b->glyphs = part.texture;
            } else if (!b || b->material != key || !(b->texture == part.texture) ||
                       b->repeat != part.repeat) {
                // Other shaders read the one texture in u_texture: one texture per draw.
                _batches.push_back(
                    {Batch::DRAW, key, part.texture, part.repeat, {}, uint32_t(_indices.size()), 0});
                b = &_batches.back();
            }
            open = true;
            // Copied whole, then placed and tinted where they lie: the copy is a memcpy, and most
            // items are not tinted.
            const auto base = uint32_t(_vertices.size());
            _vertices.insert(_vertices.end(), part.vertices.begin(), part.vertices.end());
            const Transform2D& xf = op.xform;
            const bool tint = !(m == WHITE);
            for (Vertex* v = _vertices.data() + base; v != _vertices.data() + _vertices.size(); ++v) {
                const Vec2 p = xf.xform({v->x, v->y});
                v->x = p.x;
                v->y = p.y;
                if (tint) v->r *= m.r, v->g *= m.g, v->b *= m.b, v->a *= m.a;
            }
            // A part's indices count from its own first vertex: with base 4, the indices 0, 1, 2
            // become 4, 5, 6. Appending only to the last batch keeps its index range in one piece.
            const size_t first = _indices.size();
            _indices.insert(_indices.end(), part.indices.begin(), part.indices.end());
            for (uint32_t* i = _indices.data() + first; i != _indices.data() + _indices.size(); ++i)
                *i += base;
            b->count += uint32_t(part.indices.size());
        }
    }
}

// Sweeps when the build count is a multiple of 120. A mesh last used at build 100 survives the
// sweep at 120 (age 20) and goes at 240 (age 140).
void Batcher::end_frame() {
    if (_frame % MESH_KEEP_FRAMES != 0) return;
    std::erase_if(_meshes, [&](const auto& kv) { return _frame - kv.second.frame > MESH_KEEP_FRAMES; });
}

}  // namespace render
