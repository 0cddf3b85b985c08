/*
 * Makes off-screen targets with clamped sides and keeps them in the scene behind unique pointers,
 * so a reference from add_target stays good while the list grows.
 */
#include "platform/render/render_target.h"

#include <algorithm>

namespace render {

RenderTarget::RenderTarget(int width, int height)
    : _root("target"),
      _texture(Texture::_for_target(this, std::clamp(width, 1, MAX_SIDE), std::clamp(height, 1, MAX_SIDE))) {}

RenderTarget& Scene::add_target(int width, int height) {
    _targets.push_back(std::make_unique<RenderTarget>(width, height));
    return *_targets.back();
}

void Scene::remove_target(RenderTarget& target) {
    std::erase_if(_targets, [&](const auto& t) { return t.get() == &target; });
}

}  // namespace render
