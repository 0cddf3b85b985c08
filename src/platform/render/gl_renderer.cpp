/*
 * Draws a scene with OpenGL ES 3. create() links the plain shader and makes the objects that the
 * passes share; render() then draws the render targets that want it into their own framebuffers,
 * and the scene itself into framebuffer 0. A pass flattens a tree with collect(), lets the Batcher
 * merge it, uploads both arrays once and issues the batches in order. Programs, textures and
 * targets are made on first use and kept in maps whose entries delete their GL objects, so the
 * context must be current for these calls and for the destructor.
 */
#include "platform/render/gl_renderer.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <sstream>

namespace render {

namespace {
std::optional<std::string> read_text(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// Returns 0 on failure, with the shader deleted and the driver's message in log; on success log is
// left alone. The message is cut to what fits in buf.
GLuint compile(GLenum kind, const std::string& src, std::string& log) {
    GLuint s = glCreateShader(kind);
    const char* p = src.c_str();
    glShaderSource(s, 1, &p, nullptr);
    glCompileShader(s);
    GLint ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char buf[1024] = {};
        glGetShaderInfoLog(s, sizeof buf - 1, nullptr, buf);
        log = buf;
        glDeleteShader(s);
        return 0;
    }
    return s;
}

// The alpha factors are given apart from the colour ones so that the target's own alpha stays
// meaningful. With the default blend, a source alpha of 0.5 over an opaque pixel gives 0.5 + 1 *
// 0.5 = 1, where the colour's factors would give 0.75. ADD leaves the target's alpha as it was,
// and PREMULTIPLIED expects colours already multiplied by their alpha.
void set_blend(Blend b) {
    if (b == Blend::NONE) {
        glDisable(GL_BLEND);
        return;
    }
    glEnable(GL_BLEND);
    switch (b) {
        case Blend::ADD:
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
            break;
        case Blend::PREMULTIPLIED:
            glBlendFuncSeparate(GL_ONE, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
            break;
        default:
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
            break;
    }
}
}  // namespace

// Owns one linked program. The locations stay -1 for uniforms the shader does not use, and GL
// ignores a glUniform call on -1.
struct GlRenderer::Program {
    GLuint id = 0;
    GLint u_ndc = -1, u_texture = -1, u_glyphs = -1;
    std::map<std::string, GLint> uniforms;
    ~Program() {
        if (id) glDeleteProgram(id);
    }
    // Asks GL once per name. A name the shader lacks is remembered too, as -1.
    GLint location(const std::string& name) {
        auto it = uniforms.find(name);
        if (it == uniforms.end()) it = uniforms.emplace(name, glGetUniformLocation(id, name.c_str())).first;
        return it->second;
    }
};

// The GPU copy of a texture's pixels, with the version last uploaded. The weak pointer lets the
// pixels go when their last holder does, and its expiry tells render() to delete this copy.
struct GlRenderer::GlTexture {
    GLuint id = 0;
    uint32_t version = 0;
    std::weak_ptr<const TextureData> owner;
    ~GlTexture() {
        if (id) glDeleteTextures(1, &id);
    }
};

// The framebuffer of one render target with its colour texture and its stencil buffer.
struct GlRenderer::GlTarget {
    GLuint fbo = 0, tex = 0, stencil = 0;
    ~GlTarget() {
        if (stencil) glDeleteRenderbuffers(1, &stencil);
        if (tex) glDeleteTextures(1, &tex);
        if (fbo) glDeleteFramebuffers(1, &fbo);
    }
};

// Returns null on failure and puts the reason in error, if one was given. Only the plain shader
// can make it fail this way; a material's shader that does not build is reported later, through
// _errors.
std::unique_ptr<GlRenderer> GlRenderer::create(const std::string& shader_dir, std::string* error) {
    auto fail = [&](std::string why) {
        if (error) *error = std::move(why);
        return std::unique_ptr<GlRenderer>();
    };
    auto vs = read_text(shader_dir + "/canvas.vert");
    auto fs = read_text(shader_dir + "/canvas.frag");
    if (!vs || !fs) return fail("cannot read the canvas shaders in " + shader_dir);
    std::unique_ptr<GlRenderer> r(new GlRenderer());
    std::string log;
    r->_plain = _link(*vs, *fs, log);
    if (!r->_plain) return fail("canvas shader: " + log);
    // Materials bring only a fragment shader, and _link() pairs each with this vertex shader.
    r->_vertex_source = *vs;

    // One white texel to bind where a draw has no texture: sampling it gives 1 in every channel.
    const uint8_t white[4] = {255, 255, 255, 255};
    glGenTextures(1, &r->_white);
    glBindTexture(GL_TEXTURE_2D, r->_white);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);

    // Wrap and filtering are per draw (one texture may be drawn stretched and tiled in one
    // frame), so they live in samplers: clamp or repeat, with or without mipmaps.
    glGenSamplers(4, r->_samplers);
    // Bit 0 of the index chooses repeat and bit 1 mipmaps, so sampler 3 does both. _sampler_for()
    // builds its index the same way, and the two must change together.
    for (int i = 0; i < 4; ++i) {
        const GLint wrap = (i & 1) ? GL_REPEAT : GL_CLAMP_TO_EDGE;
        glSamplerParameteri(r->_samplers[i], GL_TEXTURE_WRAP_S, wrap);
        glSamplerParameteri(r->_samplers[i], GL_TEXTURE_WRAP_T, wrap);
        glSamplerParameteri(r->_samplers[i], GL_TEXTURE_MIN_FILTER,
                            (i & 2) ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
        glSamplerParameteri(r->_samplers[i], GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    }
    glGenVertexArrays(1, &r->_vao);
    glGenBuffers(1, &r->_vbo);
    glGenBuffers(1, &r->_ibo);
    // The vertex array object remembers the attribute layout and the index buffer bound while it
    // is current, so a pass needs only to bind it again. glVertexAttribPointer takes the buffer
    // bound to GL_ARRAY_BUFFER at the time of the call, which is why the buffers are bound first.
    glBindVertexArray(r->_vao);
    glBindBuffer(GL_ARRAY_BUFFER, r->_vbo);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, r->_ibo);
    const auto stride = GLsizei(sizeof(Vertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, x)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, u)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, r)));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 1, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(Vertex, source)));
    glBindVertexArray(0);
    return r;
}

// Compiles and links one program; null on failure, with the reason in log. The shaders are
// released on each path.
std::unique_ptr<GlRenderer::Program> GlRenderer::_link(const std::string& vs, const std::string& fs,
                                                       std::string& log) {
    GLuint v = compile(GL_VERTEX_SHADER, vs, log);
    if (!v) return nullptr;
    GLuint f = compile(GL_FRAGMENT_SHADER, fs, log);
    if (!f) {
        glDeleteShader(v);
        return nullptr;
    }
    GLuint p = glCreateProgram();
    glAttachShader(p, v);
    glAttachShader(p, f);
    // Locations take effect at link time, so they are set before it. They match the attribute
    // numbers enabled in create(), which lets one vertex array serve all programs.
    glBindAttribLocation(p, 0, "a_pos");
    glBindAttribLocation(p, 1, "a_uv");
    glBindAttribLocation(p, 2, "a_color");
    glBindAttribLocation(p, 3, "a_source");
    glLinkProgram(p);
    // A deleted shader lives on while it is attached to a program, so this only gives up our own
    // hold on it.
    glDeleteShader(v);
    glDeleteShader(f);
    GLint ok = 0;
    glGetProgramiv(p, GL_LINK_STATUS, &ok);
    if (!ok) {
        char buf[1024] = {};
        glGetProgramInfoLog(p, sizeof buf - 1, nullptr, buf);
        log = buf;
        glDeleteProgram(p);
        return nullptr;
    }
    auto prog = std::make_unique<GlRenderer::Program>();
    prog->id = p;
    prog->u_ndc = glGetUniformLocation(p, "u_ndc");
    prog->u_texture = glGetUniformLocation(p, "u_texture");
    prog->u_glyphs = glGetUniformLocation(p, "u_glyphs");
    return prog;
}

// Clearing the maps runs the destructors of their entries, which call GL.
GlRenderer::~GlRenderer() {
    _programs.clear();
    _plain.reset();
    _textures.clear();
    _targets.clear();
    if (_white) glDeleteTextures(1, &_white);
    if (_samplers[0]) glDeleteSamplers(4, _samplers);
    if (_vbo) glDeleteBuffers(1, &_vbo);
    if (_ibo) glDeleteBuffers(1, &_ibo);
    if (_vao) glDeleteVertexArrays(1, &_vao);
}

// Programs are kept by their fragment source, so materials with the same text share one. A source
// that fails to build is stored as null: its error is reported once, it is not compiled again each
// frame, and its materials fall back to the plain program.
GlRenderer::Program* GlRenderer::_program_for(const Material* material) {
    if (!material || !material->shader) return _plain.get();
    const std::string& source = material->shader->fragment();
    auto it = _programs.find(source);
    if (it == _programs.end()) {
        std::string log;
        auto prog = _link(_vertex_source, source, log);
        if (!prog) _errors.push_back(material->shader->name() + ": " + log);
        it = _programs.emplace(source, std::move(prog)).first;
    }
    return it->second ? it->second.get() : _plain.get();
}

// Gives the GL texture to bind, uploading it when it is new or its version has moved. An invalid
// texture gives the white texel. A render target without a framebuffer gives 0, which the drawable
// hook takes as a reason to leave the part out.
unsigned GlRenderer::_texture_for(const Texture& tex) {
    if (!tex.valid()) return _white;
    if (tex.target()) {
        auto it = _targets.find(tex.id());
        return it == _targets.end() ? 0 : it->second->tex;
    }
    auto& slot = _textures[tex.id()];
    const bool fresh = !slot;
    if (fresh) {
        slot = std::make_unique<GlTexture>();
        slot->owner = tex.handle();
        glGenTextures(1, &slot->id);
    }
    glBindTexture(GL_TEXTURE_2D, slot->id);
    // A new slot has to be tested apart from the version, because its 0 could equal the texture's
    // own. Mipmaps are derived from level 0, so they are made after the upload.
    if (fresh || slot->version != tex.version()) {
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, tex.width(), tex.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     tex.pixels().data());
        if (tex.mipmaps()) glGenerateMipmap(GL_TEXTURE_2D);
        slot->version = tex.version();
    }
    return slot->id;
}

// A target's texture has only level 0. A mipmap filter would make it incomplete, and sampling it
// would give black, so targets get a plain linear sampler whatever they ask for.
unsigned GlRenderer::_sampler_for(const Texture& tex, bool repeat) const {
    return _samplers[(repeat ? 1 : 0) | (tex.mipmaps() && !tex.target() ? 2 : 0)];
}

// Issues one batch. Both texture units and the blend mode are set each time, so nothing depends on
// what the draw before left behind.
void GlRenderer::_draw(const Batch& b, Program& prog, int w, int h, bool flip) {
    glUseProgram(prog.id);
    // Scale comes first, then offset. At w = 800 the pixel x = 400 maps to 400 * 2 / 800 - 1 = 0.
    // On screen y = 0 maps to +1, the top; with flip it maps to -1, so a target's first row lies
    // at v = 0, as in an uploaded image.
    glUniform4f(prog.u_ndc, 2.0f / float(w), (flip ? 2.0f : -2.0f) / float(h), -1.0f, flip ? -1.0f : 1.0f);
    // Looked up before the units are set, because an upload binds the texture to whichever unit is
    // active.
    const GLuint own = b.texture.valid() ? _texture_for(b.texture) : 0;
    const GLuint glyphs = b.glyphs.valid() ? _texture_for(b.glyphs) : 0;
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, glyphs ? glyphs : _white);
    glBindSampler(1, _samplers[0]);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, own ? own : _white);
    // A bound sampler overrides the texture's own filter and wrap settings, which is why uploads
    // in _texture_for() set none.
    glBindSampler(0, own ? _sampler_for(b.texture, b.repeat) : _samplers[0]);
    glUniform1i(prog.u_texture, 0);
    if (prog.u_glyphs >= 0) glUniform1i(prog.u_glyphs, 1);
    set_blend(b.material ? b.material->blend : Blend::MIX);
    if (b.material && &prog != _plain.get()) {
        // Units 0 and 1 are taken by u_texture and u_glyphs. Units 2 to 7 leave room for six
        // textures of the material; further ones are not set.
        int unit = 2;
        for (const auto& [name, value] : b.material->uniforms) {
            const GLint loc = prog.location(name);
            // A uniform the shader does not use is skipped and takes up no unit.
            if (loc < 0) continue;
            if (const auto* f = std::get_if<float>(&value))
                glUniform1f(loc, *f);
            else if (const auto* i = std::get_if<int>(&value))
                glUniform1i(loc, *i);
            else if (const auto* v = std::get_if<Vec2>(&value))
                glUniform2f(loc, v->x, v->y);
            else if (const auto* v3 = std::get_if<Vec3>(&value))
                glUniform3f(loc, v3->x, v3->y, v3->z);
            else if (const auto* c = std::get_if<Color>(&value))
                glUniform4f(loc, c->r, c->g, c->b, c->a);
            else if (const auto* t = std::get_if<Texture>(&value); t && unit < 8) {
                const GLuint id = _texture_for(*t);
                glActiveTexture(GLenum(GL_TEXTURE0 + unit));
                glBindTexture(GL_TEXTURE_2D, id ? id : _white);
                glBindSampler(GLuint(unit), _sampler_for(*t, false));
                glUniform1i(loc, unit++);
                glActiveTexture(GL_TEXTURE0);
            }
        }
    }
    // GL wants the start as a byte offset into the index buffer: first = 6 becomes 24.
    glDrawElements(GL_TRIANGLES, GLsizei(b.count), GL_UNSIGNED_INT,
                   reinterpret_cast<void*>(uintptr_t(b.first) * sizeof(uint32_t)));
    ++_stats.draw_calls;
}

// Draws one flattened tree into the framebuffer that is bound. The caller has already bound and
// cleared it, stencil included, because the clip levels count up from 0.
void GlRenderer::_pass(const std::vector<DrawOp>& ops, int w, int h, bool flip) {
    // The hooks do work as well as answer: the first links a material's program on first sight,
    // the second uploads textures. Calling them while batching also settles which parts are drawn
    // before any draw is issued.
    const Batcher::Hooks hooks{[this](const Material* m) { return _program_for(m) == _plain.get(); },
                               [this](const Texture& t) { return _texture_for(t) != 0; }};
    _batcher.build(ops, hooks);
    _stats.items += _batcher.items();
    _stats.meshes_built += _batcher.meshes_built();
    _stats.vertices += int(_batcher.vertices().size());
    glDisable(GL_STENCIL_TEST);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    // Bound before the index buffer, whose binding belongs to the current vertex array.
    glBindVertexArray(_vao);
    glBindBuffer(GL_ARRAY_BUFFER, _vbo);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(_batcher.vertices().size() * sizeof(Vertex)),
                 _batcher.vertices().data(), GL_STREAM_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _ibo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(_batcher.indices().size() * sizeof(uint32_t)),
                 _batcher.indices().data(), GL_STREAM_DRAW);
    // Clips nest as stencil levels: inside n clips the stencil holds n.
    int depth = 0;
    for (const Batch& b : _batcher.batches()) {
        if (b.kind == Batch::DRAW) {
            if (b.count) _draw(b, *_program_for(b.material), w, h, flip);
            continue;
        }
        // A push raises the stencil inside its shape, but only where it equals the current depth.
        // From depth 1, a nested clip makes 2 where both shapes overlap, and its pop draws the
        // same shape to turn 2 back into 1. A pixel covered by two triangles of a shape changes
        // once, since after the first it no longer matches.
        const bool push = b.kind == Batch::CLIP_PUSH;
        glEnable(GL_STENCIL_TEST);
        // Clip shapes are to mark the stencil and not show, so colour writes are off while they
        // are drawn.
        glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
        glStencilFunc(GL_EQUAL, depth, 0xFF);
        glStencilOp(GL_KEEP, GL_KEEP, push ? GL_INCR : GL_DECR);
        // An empty shape marks nothing, yet the depth still rises, so no pixel matches and
        // everything inside that clip is hidden.
        if (b.count) _draw(b, *_plain, w, h, flip);
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
        depth += push ? 1 : -1;
        glStencilFunc(GL_EQUAL, depth, 0xFF);
        if (depth == 0) glDisable(GL_STENCIL_TEST);
    }
    glDisable(GL_STENCIL_TEST);
    glBindVertexArray(0);
}

// Targets are drawn before the screen so that the scene can show this frame's images. Among
// themselves they go in the order of scene.targets(): one that shows another sees this frame's
// image only if it comes later in that order. The statistics cover this call alone.
void GlRenderer::render(Scene& scene, int fb_width, int fb_height, const Transform2D& view) {
    _stats = {};
    // Targets that left the scene lose their framebuffers.
    for (auto it = _targets.begin(); it != _targets.end();) {
        const bool alive = std::any_of(scene.targets().begin(), scene.targets().end(),
                                       [&](const auto& t) { return t->texture().id() == it->first; });
        it = alive ? std::next(it) : _targets.erase(it);
    }
    for (const auto& t : scene.targets()) {
        // A target that does not want rendering keeps its framebuffer and its last image.
        if (!t->wants_render()) continue;
        auto& slot = _targets[t->texture().id()];
        if (!slot) {
            slot = std::make_unique<GlTarget>();
            glGenTextures(1, &slot->tex);
            glBindTexture(GL_TEXTURE_2D, slot->tex);
            // No pixels are passed: this only reserves storage, which the clear below fills.
            glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, t->width(), t->height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                         nullptr);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
            glGenRenderbuffers(1, &slot->stencil);
            glBindRenderbuffer(GL_RENDERBUFFER, slot->stencil);
            // Clipping inside a target needs a stencil buffer of its own.
            glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, t->width(), t->height());
            glGenFramebuffers(1, &slot->fbo);
            glBindFramebuffer(GL_FRAMEBUFFER, slot->fbo);
            glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, slot->tex, 0);
            glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER,
                                      slot->stencil);
            if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
                _errors.push_back("render target " + std::to_string(t->width()) + "x" +
                                  std::to_string(t->height()) + " is incomplete");
        }
        glBindFramebuffer(GL_FRAMEBUFFER, slot->fbo);
        glViewport(0, 0, t->width(), t->height());
        glClearColor(t->clear_color.r, t->clear_color.g, t->clear_color.b, t->clear_color.a);
        glClearStencil(0);
        glClear(GL_COLOR_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
        _pass(collect(t->root(), {}), t->width(), t->height(), true);
        t->mark_rendered();
        ++_stats.targets_rendered;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // A window of zero size, as when minimised, would otherwise divide by zero in _draw().
    const int w = std::max(fb_width, 1), h = std::max(fb_height, 1);
    glViewport(0, 0, w, h);
    const Color c = scene.clear_color;
    glClearColor(c.r, c.g, c.b, c.a);
    glClearStencil(0);
    glClear(GL_COLOR_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    _pass(collect(scene.root(), view), w, h, false);
    // Called after the last pass, when the meshes used in this frame carry their new stamps.
    _batcher.end_frame();
    // GPU copies of textures whose last holder let go.
    std::erase_if(_textures, [](const auto& kv) { return kv.second->owner.expired(); });
    _stats.textures = int(_textures.size());
}

// Copies framebuffer 0 as RGBA bytes, top row first; a size of zero or less gives an empty vector.
// Read before the buffers are swapped, as their contents may be undefined afterwards.
std::vector<uint8_t> GlRenderer::read_pixels(int width, int height) const {
    if (width <= 0 || height <= 0) return {};
    std::vector<uint8_t> px(size_t(width) * size_t(height) * 4);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, px.data());
    std::vector<uint8_t> out(px.size());
    const size_t row = size_t(width) * 4;
    // GL returns the bottom row first, so the rows are turned over: with height 3, output row 0
    // comes from row 2.
    for (int y = 0; y < height; ++y)
        std::copy_n(px.begin() + long(size_t(height - 1 - y) * row), row,
                    out.begin() + long(size_t(y) * row));
    return out;
}

}  // namespace render
