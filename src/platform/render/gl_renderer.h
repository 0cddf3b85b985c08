#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/render/batcher.h"
#include "platform/render/frame.h"
#include "platform/render/render_target.h"
#include "platform/render/tessellate.h"

namespace render {

// The OpenGL ES 3.0 back end. Needs a current context. The batcher keeps items' triangles
// until they redraw and merges each frame into few draws; this class only submits them.
class GlRenderer {
  public:
    struct Stats {
        int items = 0;
        int meshes_built = 0;
        int draw_calls = 0;
        int vertices = 0;
        int targets_rendered = 0;
        int textures = 0;  // GPU copies of pixel textures held after the frame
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

    GlRenderer() = default;
    static std::unique_ptr<Program> _link(const std::string& vs, const std::string& fs, std::string& log);
    void _pass(const std::vector<DrawOp>& ops, int w, int h, bool flip);
    Program* _program_for(const Material* material);
    unsigned _texture_for(const Texture& tex);
    unsigned _sampler_for(const Texture& tex, bool repeat) const;
    void _draw(const Batch& batch, Program& program, int w, int h, bool flip);

    std::unique_ptr<Program> _plain;
    // By fragment source, so equal shaders share a program; null when it did not build.
    std::unordered_map<std::string, std::unique_ptr<Program>> _programs;
    std::string _vertex_source;
    std::unordered_map<uint64_t, std::unique_ptr<GlTexture>> _textures;  // by texture id
    std::unordered_map<uint64_t, std::unique_ptr<GlTarget>> _targets;    // by target texture id
    Batcher _batcher;
    unsigned _white = 0, _vao = 0, _vbo = 0, _ibo = 0;
    unsigned _samplers[4] = {};
    Stats _stats;
    std::vector<std::string> _errors;
};

}  // namespace render
