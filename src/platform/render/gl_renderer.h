#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/render/frame.h"
#include "platform/render/render_target.h"
#include "platform/render/tessellate.h"

namespace render {

// The OpenGL ES 3.0 back end. Needs a current context. Items' triangles are cached until they
// redraw; each frame they are moved to the target and batched by texture, shader and clip.
class GlRenderer {
  public:
    struct Stats {
        int items = 0;
        int meshes_built = 0;
        int draw_calls = 0;
        int vertices = 0;
        int targets_rendered = 0;
    };

    // Builds the canvas shaders from shader_dir (canvas.vert, canvas.frag); null, with the
    // reason in error, when they cannot be read or compiled.
    static std::unique_ptr<GlRenderer> create(const std::string& shader_dir, std::string* error = nullptr);
    ~GlRenderer();
    GlRenderer(const GlRenderer&) = delete;
    GlRenderer& operator=(const GlRenderer&) = delete;

    // Renders the targets that want it, then the scene's root into the default framebuffer of
    // the given pixel size, through view (scene coordinates to pixels).
    void render(Scene& scene, int fb_width, int fb_height, const Transform2D& view);
    // The default framebuffer's pixels as RGBA rows, top row first.
    std::vector<uint8_t> read_pixels(int width, int height) const;

    const Stats& stats() const { return _stats; }
    // Shaders that failed to build; their items draw with the plain shader instead.
    const std::vector<std::string>& errors() const { return _errors; }

  private:
    struct Program;
    struct GlTexture;
    struct GlTarget;
    struct CachedMesh {
        uint64_t version = 0;
        float px = 0;
        uint64_t frame = 0;
        Mesh mesh;
    };
    struct Batch;

    GlRenderer() = default;
    static std::unique_ptr<Program> _link(const std::string& vs, const std::string& fs, std::string& log);
    void _pass(const std::vector<DrawOp>& ops, int w, int h, bool flip);
    const Mesh& _mesh_for(CanvasItem& item, float px);
    Program* _program_for(const Material* material);
    unsigned _texture_for(const Texture& tex);
    unsigned _sampler_for(const Texture& tex, bool repeat) const;
    void _flush(Batch& batch);
    void _stencil_shape(const std::vector<Vec2>& shape, bool increment);
    void _free_stale();

    std::unique_ptr<Program> _plain;
    std::unordered_map<uint64_t, std::unique_ptr<Program>> _programs;  // by shader id; null if broken
    std::string _vertex_source;
    std::unordered_map<uint64_t, std::unique_ptr<GlTexture>> _textures;  // by texture id
    std::unordered_map<uint64_t, std::unique_ptr<GlTarget>> _targets;    // by target texture id
    std::unordered_map<uint64_t, CachedMesh> _meshes;                    // by item id
    GlyphTextures _glyphs;
    unsigned _white = 0, _vao = 0, _vbo = 0, _ibo = 0;
    unsigned _samplers[4] = {};
    int _clip_depth = 0;
    int _pass_w = 0, _pass_h = 0;
    bool _pass_flip = false;
    uint64_t _frame = 0;
    Stats _stats;
    std::vector<std::string> _errors;
};

}  // namespace render
