#pragma once

#include <string>
#include <vector>

#include "platform/render/frame.h"
#include "platform/render/render_target.h"

namespace render {

// One line of text per command, with numbers rounded to hundredths, for comparing scenes.
std::string describe(const DrawCommand& cmd);

// A back end that draws nothing and keeps, per frame, what a real one would have drawn.
class RecordingRenderer {
  public:
    // Renders the targets that want it, then the screen seen through view.
    void render(Scene& scene, const Transform2D& view = {});
    // The last frame: a line per target, item, clip and command, in drawing order.
    const std::vector<std::string>& lines() const { return _lines; }
    std::string dump() const;
    int targets_rendered() const { return _targets_rendered; }

  private:
    void _record(const std::string& where, const std::vector<DrawOp>& ops);
    std::vector<std::string> _lines;
    int _targets_rendered = 0;
};

}  // namespace render
