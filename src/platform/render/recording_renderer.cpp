/*
 * Writes a frame as lines of text instead of drawing it. render starts a fresh list, then passes
 * each target that wants rendering, and last the scene's root, through collect to get draw
 * operations. _record turns those into lines, calling describe for each command of an item, and
 * dump joins the lines into one string. The small helpers at the top fix how numbers, points,
 * colours, textures and transforms are spelled, so a change to one of them alters the text of many
 * commands.
 */
#include "platform/render/recording_renderer.h"

#include <cstdio>
#include <initializer_list>

namespace render {

namespace {
std::string num(float v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.2f", double(v));
    std::string s = buf;
    // A value such as -0.004 rounds to "-0.00"; dropping the sign makes it read the same as zero.
    if (s == "-0.00") s = "0.00";
    return s;
}
// Joins numbers between an opening and a closing text; built by appending, which also keeps
// GCC 12's false -Wrestrict alarm on chained string additions away.
std::string join(const char* open, std::initializer_list<float> values, const char* sep, const char* close) {
    std::string s = open;
    bool first = true;
    for (float v : values) {
        if (!first) s += sep;
        s += num(v);
        first = false;
    }
    s += close;
    return s;
}
std::string pt(Vec2 p) {
    return join("(", {p.x, p.y}, ",", ")");
}
std::string col(Color c) {
    return join("rgba(", {c.r, c.g, c.b, c.a}, ",", ")");
}
// A 64 by 32 render target gives "target:64x32", another texture of that size "64x32".
std::string tex(const Texture& t) {
    if (!t.valid()) return "none";
    return std::string(t.target() ? "target:" : "") + std::to_string(t.width()) + "x" +
           std::to_string(t.height());
}
std::string xf(const Transform2D& t) {
    return join("[", {t.a, t.b, t.c, t.d, t.tx, t.ty}, " ", "]");
}
std::string first_col(const std::vector<Color>& cs) {
    return cs.empty() ? "none" : col(cs[0]);
}
}  // namespace

// Tries the command types in turn and returns one line for the match. Point and colour lists are
// cut to a count and first element, so moving a polygon's second point leaves its line unchanged.
std::string describe(const DrawCommand& cmd) {
    if (const auto* c = std::get_if<PolygonCmd>(&cmd))
        return "polygon n=" + std::to_string(c->points.size()) +
               " first=" + (c->points.empty() ? "-" : pt(c->points[0])) +
               " colors=" + std::to_string(c->colors.size()) + " " + first_col(c->colors) +
               " uvs=" + std::to_string(c->uvs.size()) + " tex=" + tex(c->texture);
    if (const auto* c = std::get_if<LineCmd>(&cmd))
        return "line " + pt(c->from) + "-" + pt(c->to) + " " + col(c->color) + " w=" + num(c->width) +
               (c->antialiased ? " aa" : "");
    if (const auto* c = std::get_if<PolylineCmd>(&cmd))
        return "polyline n=" + std::to_string(c->points.size()) +
               " colors=" + std::to_string(c->colors.size()) + " " + first_col(c->colors) +
               " w=" + num(c->width) + (c->antialiased ? " aa" : "") + (c->closed ? " closed" : "");
    if (const auto* c = std::get_if<ArcCmd>(&cmd))
        return "arc c=" + pt(c->center) + " r=" + num(c->radius) + " " + num(c->start) + ".." + num(c->end) +
               " seg=" + std::to_string(c->segments) + " " + col(c->color) + " w=" + num(c->width);
    if (const auto* c = std::get_if<TextureRectCmd>(&cmd))
        return "texture_rect " + pt(c->rect.pos) + "+" + pt(c->rect.size) + " region=" + pt(c->region.pos) +
               "+" + pt(c->region.size) + " " + col(c->tint) + " tex=" + tex(c->texture) +
               (c->tile ? " tile" : "");
    // Prints all four corners but only the first corner's colour.
    if (const auto* c = std::get_if<QuadCmd>(&cmd))
        return "quad " + pt(c->points[0]) + pt(c->points[1]) + pt(c->points[2]) + pt(c->points[3]) + " " +
               col(c->colors[0]) + " tex=" + tex(c->texture);
    if (const auto* c = std::get_if<TrianglesCmd>(&cmd))
        return "triangles n=" + std::to_string(c->points.size()) +
               " indices=" + std::to_string(c->indices.size()) + " " + first_col(c->colors) +
               " tex=" + tex(c->texture);
    if (const auto* c = std::get_if<StyleBoxCmd>(&cmd))
        return "style_box " + pt(c->rect.pos) + "+" + pt(c->rect.size) + " bg=" + col(c->box.bg) +
               " border=" + num(c->box.border_width) + " radius=" + num(c->box.corner_radius) +
               " shadow=" + num(c->box.shadow_size);
    // The source text goes in unescaped, so a line break in it also breaks the line in the dump.
    // shaped is dereferenced and must be set.
    if (const auto* c = std::get_if<TextCmd>(&cmd))
        return "text \"" + c->source + "\" at=" + pt(c->pos) + " size=" + num(c->shaped->size) +
               " glyphs=" + std::to_string(c->shaped->glyphs.size()) + (c->shaped->rtl ? " rtl" : "") + " " +
               col(c->color) + (c->outline ? " outline=" + std::to_string(c->outline) : "");
    if (const auto* c = std::get_if<TransformCmd>(&cmd)) return "set_transform " + xf(c->xform);
    // Reached by a command type that has no branch above; a new type needs its own branch to be
    // told apart.
    return "?";
}

// where becomes an unindented heading, operations are indented by one space and an item's commands
// by two. The order of ops is kept, so the clip lines show which items lie between a push and its
// pop.
void RecordingRenderer::_record(const std::string& where, const std::vector<DrawOp>& ops) {
    _lines.push_back(where);
    for (const DrawOp& op : ops) {
        if (op.kind == DrawOp::CLIP_PUSH) {
            // Only the number of clip points is written, so clips of different shape but equal
            // count look alike.
            _lines.push_back(" clip push \"" + op.item->name() + "\" n=" + std::to_string(op.clip.size()));
        } else if (op.kind == DrawOp::CLIP_POP) {
            _lines.push_back(" clip pop \"" + op.item->name() + "\"");
        } else {
            std::string head = " item \"" + op.item->name() + "\" " + xf(op.xform) + " " + col(op.modulate);
            // Both pointers may be null; such an item's line simply has no shader part.
            if (op.item->material && op.item->material->shader)
                head += " shader=" + op.item->material->shader->name();
            _lines.push_back(head);
            for (const DrawCommand& c : op.item->commands()) _lines.push_back("  " + describe(c));
        }
    }
}

// Targets come before the screen, in the scene's order. A target that does not want rendering
// leaves no lines and is not counted.
void RecordingRenderer::render(Scene& scene, const Transform2D& view) {
    _lines.clear();
    _targets_rendered = 0;
    for (const auto& t : scene.targets()) {
        if (!t->wants_render()) continue;
        // Targets are collected with a default transform; view applies to the screen alone.
        _record("target " + std::to_string(t->width()) + "x" + std::to_string(t->height()),
                collect(t->root(), {}));
        // Recording counts as rendering: the target is marked even though no pixels were drawn.
        t->mark_rendered();
        ++_targets_rendered;
    }
    _record("screen", collect(scene.root(), view));
}

// Holds the latest render only, with a newline after every line, the last included.
std::string RecordingRenderer::dump() const {
    std::string s;
    for (const auto& l : _lines) s += l + "\n";
    return s;
}

}  // namespace render
