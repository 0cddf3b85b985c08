/*
 * Makes shaders from text or from a file, each with its own id; load checks only the size and
 * leaves compiling to the renderer.
 */
#include "platform/render/material.h"

#include <fstream>
#include <sstream>

namespace render {

namespace {
constexpr size_t SHADER_MAX_BYTES = 256 * 1024;
// Counts from 1, leaving 0 to a Shader that was given no id.
uint64_t next_shader_id() {
    static uint64_t counter = 0;
    return ++counter;
}
}  // namespace

std::shared_ptr<const Shader> Shader::from_source(std::string name, std::string fragment) {
    auto s = std::make_shared<Shader>();
    s->_id = next_shader_id();
    s->_name = std::move(name);
    s->_fragment = std::move(fragment);
    return s;
}

std::optional<std::shared_ptr<const Shader>> Shader::load(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    // Asking for one byte over the limit tells a file of exactly 262144 bytes, which passes, from
    // a longer one.
    std::string text(SHADER_MAX_BYTES + 1, '\0');
    in.read(text.data(), std::streamsize(text.size()));
    text.resize(size_t(in.gcount()));
    if (text.empty() || text.size() > SHADER_MAX_BYTES) return std::nullopt;
    return from_source(path, std::move(text));
}

}  // namespace render
