#pragma once

#include <cstdint>
#include <vector>

#include "platform/render/commands.h"
#include "platform/render/outline.h"

namespace render {

// What a vertex samples; the plain shader picks by it, so untextured, textured and text
// triangles can share one draw.
enum class Source { NONE = 0, TEXTURE = 1, GLYPHS = 2 };

struct Vertex {
    float x = 0, y = 0, u = 0, v = 0;
    float r = 1, g = 1, b = 1, a = 1;
    float source = 0;  // a Source
};

// Triangles that share one texture and sampler mode.
struct MeshPart {
    Texture texture;  // invalid: untextured (white)
    bool repeat = false;
    Source source = Source::NONE;
    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;
};

// Where a command's triangles begin: the last part then, and its vertex and index counts.
struct MeshMark {
    uint32_t part = 0, vertices = 0, indices = 0;
};

struct Mesh {
    std::vector<MeshPart> parts;
    // One mark per command and one past the last; empty when the commands cannot be told apart.
    std::vector<MeshMark> marks;
    float px = 0;
    bool repeat = false;
    // Set when text was laid out: the atlas generation its glyph coordinates belong to.
    const text::FontCollection* fonts = nullptr;
    uint32_t fonts_generation = 0;
    // Emptied parts keep their buffers here, so an item that records anew every frame
    // tessellates into storage it already owns.
    std::vector<MeshPart> spare;
    void clear() {
        for (MeshPart& p : parts) {
            p.vertices.clear();
            p.indices.clear();
            p.texture = {};
            spare.push_back(std::move(p));
        }
        parts.clear();
        marks.clear();
        fonts = nullptr;
    }
};

// The list a mesh was built from. A new list that repeats some of its commands, in the same
// places and under the same transforms, copies their triangles instead of building them again.
struct MeshSource {
    const std::vector<DrawCommand>* commands = nullptr;
    const Mesh* mesh = nullptr;
};

// Glyph pages of a font collection as textures, refreshed when the atlas changes.
class GlyphTextures {
  public:
    // The page's texture; its texels may lag glyphs added since the last refresh.
    const Texture& page(const text::FontCollection& fonts, int page);
    // Brings the texels of the collection's pages up to date with its atlas.
    void refresh(const text::FontCollection& fonts);

  private:
    struct Entry {
        uint64_t fonts = 0;  // the collection's serial
        int page = 0;
        uint32_t generation = 0, version = 0;
        Texture texture;
    };
    std::vector<Entry> _entries;
};

// Builds the triangles of a command list in local coordinates. px is how many target pixels
// one local unit covers, which sets the width of anti-aliasing fringes and the glyph size.
// repeat makes the textures of polygons, quads and triangles repeat past their edges.
// Malformed commands (wrong colour or uv counts, bad indices, non-finite points) draw nothing.
// from, when given, must not be out; it is used only if it was built at the same px and repeat
// and its glyph coordinates still hold.
void tessellate(const std::vector<DrawCommand>& commands, float px, GlyphTextures& glyphs, Mesh& out,
                bool repeat = false, MeshSource from = {});

}  // namespace render
