#pragma once

#include <memory>
#include <vector>

#include "platform/render/canvas_item.h"

namespace render {

enum class UpdateMode { ONCE, ALWAYS, DISABLED };

// Draws its own subtree off screen into a texture of its size. ONCE renders on the next frame
// after creation or request_render() and then keeps the picture; ALWAYS renders every frame.
class RenderTarget {
  public:
    static constexpr int MAX_SIDE = 4096;

    // Sides are clamped to 1..MAX_SIDE.
    RenderTarget(int width, int height);
    RenderTarget(const RenderTarget&) = delete;
    RenderTarget& operator=(const RenderTarget&) = delete;

    CanvasItem& root() { return _root; }
    const Texture& texture() const { return _texture; }
    int width() const { return _texture.width(); }
    int height() const { return _texture.height(); }

    UpdateMode update_mode = UpdateMode::ONCE;
    Color clear_color = TRANSPARENT;

    void request_render() { _pending = true; }
    bool wants_render() const {
        return update_mode == UpdateMode::ALWAYS || (update_mode == UpdateMode::ONCE && _pending);
    }
    void mark_rendered() { _pending = false; }

  private:
    CanvasItem _root;
    Texture _texture;
    bool _pending = true;
};

// The root of the drawn screen plus the off-screen targets, rendered before it in the order
// they were added (so a target may show an earlier one's texture).
class Scene {
  public:
    CanvasItem& root() { return _root; }
    RenderTarget& add_target(int width, int height);
    // Frees the target; its texture then draws as nothing.
    void remove_target(RenderTarget& target);
    const std::vector<std::unique_ptr<RenderTarget>>& targets() const { return _targets; }

    Color clear_color = BLACK;

  private:
    CanvasItem _root{"root"};
    std::vector<std::unique_ptr<RenderTarget>> _targets;
};

}  // namespace render
