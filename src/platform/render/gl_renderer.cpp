#include "platform/render/gl_renderer.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <sstream>

namespace render {

namespace {
constexpr uint64_t MESH_KEEP_FRAMES = 120;

std::optional<std::string> read_text(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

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

struct GlRenderer::Program {
    GLuint id = 0;
    GLint u_ndc = -1, u_texture = -1;
    std::map<std::string, GLint> uniforms;
    ~Program() {
        if (id) glDeleteProgram(id);
    }
    GLint location(const std::string& name) {
        auto it = uniforms.find(name);
        if (it == uniforms.end()) it = uniforms.emplace(name, glGetUniformLocation(id, name.c_str())).first;
        return it->second;
    }
};

struct GlRenderer::GlTexture {
    GLuint id = 0;
    uint32_t version = 0;
    ~GlTexture() {
        if (id) glDeleteTextures(1, &id);
    }
};

struct GlRenderer::GlTarget {
    GLuint fbo = 0, tex = 0, stencil = 0;
    ~GlTarget() {
        if (stencil) glDeleteRenderbuffers(1, &stencil);
        if (tex) glDeleteTextures(1, &tex);
        if (fbo) glDeleteFramebuffers(1, &fbo);
    }
};

struct GlRenderer::Batch {
    Program* program = nullptr;
    const Material* material = nullptr;
    GLuint texture = 0;
    GLuint sampler = 0;
    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;
};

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
    r->_vertex_source = *vs;

    const uint8_t white[4] = {255, 255, 255, 255};
    glGenTextures(1, &r->_white);
    glBindTexture(GL_TEXTURE_2D, r->_white);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);

    // Wrap and filtering are per draw (one texture may be drawn stretched and tiled in one
    // frame), so they live in samplers: clamp or repeat, with or without mipmaps.
    glGenSamplers(4, r->_samplers);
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
    glBindVertexArray(0);
    return r;
}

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
    glBindAttribLocation(p, 0, "a_pos");
    glBindAttribLocation(p, 1, "a_uv");
    glBindAttribLocation(p, 2, "a_color");
    glLinkProgram(p);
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
    return prog;
}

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

GlRenderer::Program* GlRenderer::_program_for(const Material* material) {
    if (!material || !material->shader) return _plain.get();
    const uint64_t id = material->shader->id();
    auto it = _programs.find(id);
    if (it == _programs.end()) {
        std::string log;
        auto prog = _link(_vertex_source, material->shader->fragment(), log);
        if (!prog) _errors.push_back(material->shader->name() + ": " + log);
        it = _programs.emplace(id, std::move(prog)).first;
    }
    return it->second ? it->second.get() : _plain.get();
}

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
        glGenTextures(1, &slot->id);
    }
    glBindTexture(GL_TEXTURE_2D, slot->id);
    if (fresh || slot->version != tex.version()) {
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, tex.width(), tex.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     tex.pixels().data());
        if (tex.mipmaps()) glGenerateMipmap(GL_TEXTURE_2D);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                        tex.mipmaps() ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        slot->version = tex.version();
    }
    return slot->id;
}

unsigned GlRenderer::_sampler_for(const Texture& tex, bool repeat) const {
    return _samplers[(repeat ? 1 : 0) | (tex.mipmaps() && !tex.target() ? 2 : 0)];
}

const Mesh& GlRenderer::_mesh_for(CanvasItem& item, float px) {
    CachedMesh& c = _meshes[item.id()];
    const bool scale_moved = std::fabs(c.px - px) > 0.01f * std::max(px, 1e-6f);
    const bool atlas_moved = c.mesh.fonts && c.mesh.fonts->atlas().generation() != c.mesh.fonts_generation;
    if (c.frame == 0 || c.version != item.content_version() || scale_moved || atlas_moved) {
        tessellate(item.commands(), px, _glyphs, c.mesh);
        c.version = item.content_version();
        c.px = px;
        ++_stats.meshes_built;
    }
    c.frame = _frame;
    return c.mesh;
}

void GlRenderer::_flush(Batch& b) {
    if (b.indices.empty()) return;
    glUseProgram(b.program->id);
    const float sy = _pass_flip ? 2.0f / float(_pass_h) : -2.0f / float(_pass_h);
    glUniform4f(b.program->u_ndc, 2.0f / float(_pass_w), sy, -1.0f, _pass_flip ? -1.0f : 1.0f);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, b.texture);
    glBindSampler(0, b.sampler);
    glUniform1i(b.program->u_texture, 0);
    set_blend(b.material ? b.material->blend : Blend::MIX);
    if (b.material && b.program != _plain.get()) {
        int unit = 1;
        for (const auto& [name, value] : b.material->uniforms) {
            const GLint loc = b.program->location(name);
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
    glBindVertexArray(_vao);
    glBindBuffer(GL_ARRAY_BUFFER, _vbo);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(b.vertices.size() * sizeof(Vertex)), b.vertices.data(),
                 GL_STREAM_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _ibo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(b.indices.size() * sizeof(uint32_t)), b.indices.data(),
                 GL_STREAM_DRAW);
    glDrawElements(GL_TRIANGLES, GLsizei(b.indices.size()), GL_UNSIGNED_INT, nullptr);
    ++_stats.draw_calls;
    _stats.vertices += int(b.vertices.size());
    b.vertices.clear();
    b.indices.clear();
}

void GlRenderer::_stencil_shape(const std::vector<Vec2>& shape, bool increment) {
    const auto idx = triangulate(shape);
    Batch b;
    b.program = _plain.get();
    b.texture = _white;
    b.sampler = _samplers[0];
    for (Vec2 p : shape) b.vertices.push_back({p.x, p.y, 0, 0, 1, 1, 1, 1});
    b.indices = idx;
    glEnable(GL_STENCIL_TEST);
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    glStencilFunc(GL_EQUAL, _clip_depth, 0xFF);
    glStencilOp(GL_KEEP, GL_KEEP, increment ? GL_INCR : GL_DECR);
    _flush(b);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    _clip_depth += increment ? 1 : -1;
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
    glStencilFunc(GL_EQUAL, _clip_depth, 0xFF);
    if (_clip_depth == 0) glDisable(GL_STENCIL_TEST);
}

void GlRenderer::_pass(const std::vector<DrawOp>& ops, int w, int h, bool flip) {
    _pass_w = w;
    _pass_h = h;
    _pass_flip = flip;
    _clip_depth = 0;
    glDisable(GL_STENCIL_TEST);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    Batch batch;
    std::vector<const std::vector<Vec2>*> clips;
    for (const DrawOp& op : ops) {
        if (op.kind == DrawOp::CLIP_PUSH || op.kind == DrawOp::CLIP_POP) {
            _flush(batch);
            if (op.kind == DrawOp::CLIP_PUSH) {
                clips.push_back(&op.clip);
                _stencil_shape(op.clip, true);
            } else if (!clips.empty()) {
                // Counting back down over the pushed shape restores the enclosing clip.
                const auto* shape = clips.back();
                clips.pop_back();
                _stencil_shape(*shape, false);
            }
            continue;
        }
        ++_stats.items;
        const Mesh& mesh = _mesh_for(*op.item, op.xform.max_scale());
        const Material* mat = op.item->material.get();
        Program* prog = _program_for(mat);
        const Color m = op.modulate;
        for (const MeshPart& part : mesh.parts) {
            const GLuint tex = _texture_for(part.texture);
            if (!tex) continue;
            const GLuint sampler = _sampler_for(part.texture, part.repeat);
            if (batch.program != prog || batch.material != mat || batch.texture != tex ||
                batch.sampler != sampler) {
                _flush(batch);
                batch.program = prog;
                batch.material = mat;
                batch.texture = tex;
                batch.sampler = sampler;
            }
            const auto base = uint32_t(batch.vertices.size());
            for (const Vertex& v : part.vertices) {
                const Vec2 p = op.xform.xform({v.x, v.y});
                batch.vertices.push_back({p.x, p.y, v.u, v.v, v.r * m.r, v.g * m.g, v.b * m.b, v.a * m.a});
            }
            for (uint32_t i : part.indices) batch.indices.push_back(base + i);
        }
    }
    _flush(batch);
    glDisable(GL_STENCIL_TEST);
}

void GlRenderer::_free_stale() {
    for (auto it = _meshes.begin(); it != _meshes.end();) {
        if (_frame - it->second.frame > MESH_KEEP_FRAMES)
            it = _meshes.erase(it);
        else
            ++it;
    }
}

void GlRenderer::render(Scene& scene, int fb_width, int fb_height, const Transform2D& view) {
    ++_frame;
    _stats = {};
    // Targets that left the scene lose their framebuffers.
    for (auto it = _targets.begin(); it != _targets.end();) {
        const bool alive = std::any_of(scene.targets().begin(), scene.targets().end(),
                                       [&](const auto& t) { return t->texture().id() == it->first; });
        it = alive ? std::next(it) : _targets.erase(it);
    }
    for (const auto& t : scene.targets()) {
        if (!t->wants_render()) continue;
        auto& slot = _targets[t->texture().id()];
        if (!slot) {
            slot = std::make_unique<GlTarget>();
            glGenTextures(1, &slot->tex);
            glBindTexture(GL_TEXTURE_2D, slot->tex);
            glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, t->width(), t->height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                         nullptr);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
            glGenRenderbuffers(1, &slot->stencil);
            glBindRenderbuffer(GL_RENDERBUFFER, slot->stencil);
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
    const int w = std::max(fb_width, 1), h = std::max(fb_height, 1);
    glViewport(0, 0, w, h);
    const Color c = scene.clear_color;
    glClearColor(c.r, c.g, c.b, c.a);
    glClearStencil(0);
    glClear(GL_COLOR_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    _pass(collect(scene.root(), view), w, h, false);
    if (_frame % MESH_KEEP_FRAMES == 0) _free_stale();
}

std::vector<uint8_t> GlRenderer::read_pixels(int width, int height) const {
    if (width <= 0 || height <= 0) return {};
    std::vector<uint8_t> px(size_t(width) * size_t(height) * 4);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, px.data());
    std::vector<uint8_t> out(px.size());
    const size_t row = size_t(width) * 4;
    for (int y = 0; y < height; ++y)
        std::copy_n(px.begin() + long(size_t(height - 1 - y) * row), row,
                    out.begin() + long(size_t(y) * row));
    return out;
}

}  // namespace render
