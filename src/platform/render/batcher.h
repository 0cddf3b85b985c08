#pragma once

#include <cstdint>
#include <functional>
#include <unordered_map>
#include <vector>

#include "platform/render/frame.h"
#include "platform/render/tessellate.h"

namespace render {

// One draw of a frame, or a clip step, over a range of the frame's index array.
struct Batch {
    enum Kind { DRAW, CLIP_PUSH, CLIP_POP };
    Kind kind = DRAW;
    const Material* material = nullptr;  // null: the plain shader
    Texture texture;                     // what u_texture shows; invalid for none
    bool repeat = false;
    Texture glyphs;  // the glyph page for the plain shader's text; invalid for none
    uint32_t first = 0, count = 0;
};

// Turns a flattened tree into the fewest draws its order allows, with no graphics calls, so
// the work of a frame can be measured and tested apart from the GPU. Items' triangles are
// kept between frames until the item records anew, or its scale, texture repeat or glyph atlas
// changes.
class Batcher {
  public:
    struct Hooks {
        // True when the material draws with the plain shader (none, or one that did not build).
        std::function<bool(const Material*)> plain;
        // False for textures that cannot be drawn now (a freed render target).
        std::function<bool(const Texture&)> drawable;
    };

    void build(const std::vector<DrawOp>& ops, const Hooks& hooks);
    // Drops the triangles of items not drawn for a while.
    void end_frame();

    const std::vector<Vertex>& vertices() const { return _vertices; }
    const std::vector<uint32_t>& indices() const { return _indices; }
    const std::vector<Batch>& batches() const { return _batches; }
    int meshes_built() const { return _built; }
    int items() const { return _items; }

  private:
    struct CachedMesh {
        uint64_t version = 0;
        float px = 0;
        bool repeat = false;
        uint64_t frame = 0;
        Mesh mesh;
        Mesh previous;  // the one before, which a fresh recording reuses what it repeats of
    };
    const Mesh& _mesh_for(CanvasItem& item, float px);
    void _clip(Batch::Kind kind, const std::vector<Vec2>& shape);

    std::unordered_map<uint64_t, CachedMesh> _meshes;  // by item id
    GlyphTextures _glyphs;
    std::vector<Vertex> _vertices;
    std::vector<uint32_t> _indices;
    std::vector<Batch> _batches;
    uint64_t _frame = 0;
    int _built = 0, _items = 0;
};

}  // namespace render
