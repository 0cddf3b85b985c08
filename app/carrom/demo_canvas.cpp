/*
 * Builds a tree of canvas items that exercises the renderer, each item drawing one group of
 * commands from its own callback. Two textures, a checker and a soft disc, are made once and
 * shared by the callbacks, which hold them by value because they can run after build_demo_canvas
 * has returned. The fonts are held by reference instead, so the collection must outlive the
 * scene's drawing. The coordinates are fixed for a screen of 1080 by 2340, and the groups are
 * stacked down it, so moving one means checking its neighbours.
 */
#include "carrom/demo_canvas.h"

#include <cmath>
#include <numbers>

#include "platform/text/layout.h"

namespace app {

using render::Color;
using render::Rect2;
using render::Vec2;

namespace {
constexpr float PI = std::numbers::pi_v<float>;

render::Texture checker(int side, int cell, Color a, Color b) {
    // Four bytes per texel, row by row, in the order red, green, blue, alpha.
    std::vector<uint8_t> px(size_t(side) * size_t(side) * 4);
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            // An odd sum of cell indices takes a, an even one b, so the top left cell is b. With
            // side 64 and cell 8 there are eight cells each way; an even count lets the pattern
            // repeat without a seam.
            const Color c = ((x / cell + y / cell) % 2) ? a : b;
            uint8_t* p = &px[(size_t(y) * size_t(side) + size_t(x)) * 4];
            // The casts cut off the fraction and need channels between 0 and 1; a larger value
            // would not fit the byte.
            p[0] = uint8_t(c.r * 255), p[1] = uint8_t(c.g * 255), p[2] = uint8_t(c.b * 255),
            p[3] = uint8_t(c.a * 255);
        }
    return render::Texture::from_pixels(side, side, std::move(px));
}

// White disc whose alpha falls over one texel at its rim.
render::Texture disc(int side) {
    // The texels start white with zero alpha rather than black, so blending between neighbours at
    // the rim does not darken the tint.
    auto img = platform::make_image(side, side, {255, 255, 255, 0});
    if (!img) return {};
    // For side 256, c is 128 and r is 124, which leaves a clear margin of about four texels so the
    // soft rim is not cut by the image's edge.
    const float c = float(side) * 0.5f, r = c - 4;
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            // The added half measures from the texel's centre. With r = 124, a distance of 123.5
            // gives full alpha, 124 gives half and 124.5 gives none.
            const float d = std::hypot(float(x) + 0.5f - c, float(y) + 0.5f - c);
            img->set(x, y, {255, 255, 255, uint8_t(std::clamp(r + 0.5f - d, 0.0f, 1.0f) * 255)});
        }
    return render::Texture::from_image(*img);
}

// Points start to the right of the centre and run clockwise on a screen whose y grows downwards.
// The first point is not repeated at the end, so a caller that needs a closed outline has to close
// it.
std::vector<Vec2> circle(Vec2 c, float r, int n) {
    std::vector<Vec2> pts;
    for (int i = 0; i < n; ++i) {
        const float a = 2 * PI * float(i) / float(n);
        pts.push_back({c.x + std::cos(a) * r, c.y + std::sin(a) * r});
    }
    return pts;
}

// Hue is in turns, and fmod wraps it, so 1 gives the same colour as 0. Each channel is v less a
// share of v * s that depends on its distance round the wheel: for h = 0, k is 5, 3 and 1, the
// clamp gives 0, 1 and 1, and the result is red, {v, v - v * s, v - v * s}.
Color hsv(float h, float s, float v) {
    auto channel = [&](float n) {
        const float k = std::fmod(n + h * 6, 6.0f);
        return v - v * s * std::clamp(std::min(k, 4 - k), 0.0f, 1.0f);
    };
    return {channel(5), channel(3), channel(1), 1};
}

const Color CREAM = Color::rgb8(0xF6, 0xEE, 0xDC);
const Color BRASS = Color::rgb8(0xF3, 0xDF, 0xA8);
const Color INK = Color::rgb8(0x0B, 0x25, 0x22);

void draw_texts(render::CanvasItem& ci, text::FontCollection& fonts) {
    const text::Font bold = fonts.font({"Noto Sans", 700});
    const text::Font regular = fonts.font({"Noto Sans", 400});
    // The ink copy goes first, so that the brass copy at the same place lies over it.
    ci.draw_text(bold, {60, 150}, "Canvas demo", 84, INK, render::Align::LEFT, -1, 8);
    ci.draw_text(bold, {60, 150}, "Canvas demo", 84, BRASS);
    ci.draw_text(regular, {60, 250}, "ক্যারম খেলা", 64, CREAM);
    // The box runs from 60 to 60 + 960 = 1020, so right-aligned text keeps the same margin of 60
    // as the left-aligned lines.
    ci.draw_text(regular, {60, 350}, "لعبة الكيرم", 64, CREAM, render::Align::RIGHT, 960);
    ci.draw_text(regular, {60, 440}, "Rahim · রহিম · رحيم · Ψάρι", 44, BRASS, render::Align::CENTER, 960);
}

void draw_cards(render::CanvasItem& ci, text::FontCollection& fonts) {
    const text::Font regular = fonts.font({"Noto Sans", 400});
    const text::Font bold = fonts.font({"Noto Sans", 700});
    render::StyleBox card;
    card.bg = Color::rgb8(0x1D, 0x6F, 0x64);
    card.border = Color::rgb8(0xF2, 0xCE, 0x74);
    card.border_width = 4;
    card.corner_radius = 36;
    card.shadow = {0, 0, 0, 0.5f};
    card.shadow_size = 18;
    card.shadow_offset = {8, 10};
    ci.draw_style_box(card, {{60, 490}, {460, 300}});
    const std::string para = "Wrapped text keeps to the width of its card, line by line.";
    float y = 550;
    // The wrap must use the font and size that the lines are then drawn with, or they would not
    // fit the 400 they were measured for. Starting at x = 90, they end by 490, inside the card's
    // right edge at 520.
    for (const std::string& line : text::wrap(fonts, regular, para, 30, 400)) {
        ci.draw_text(regular, {90, y}, line, 30, CREAM);
        y += 40;
    }
    const std::string label = "A long label that shrinks to fit its box";
    const int size = text::fit_size(fonts, bold, label, 40, 400, 10);
    // This rule is as wide as the 400 given to fit_size, so the label above it can be checked
    // against its limit by eye.
    ci.draw_rect({{90, 715}, {400, 2}}, BRASS.with_alpha(0.5f));
    ci.draw_text(bold, {90, 700}, label, float(size), BRASS);
    ci.draw_text(regular, {90, 760}, "fitted at " + std::to_string(size), 26, CREAM.with_alpha(0.7f));

    render::StyleBox plain;
    plain.bg = Color::rgb8(0x14, 0x54, 0x4A);
    plain.corner_radius = 60;
    plain.corner_detail = 12;
    plain.shadow = {0, 0, 0, 0.35f};
    plain.shadow_size = 30;
    ci.draw_style_box(plain, {{560, 490}, {460, 300}});
}

void draw_shapes(render::CanvasItem& ci, const render::Texture& tiles) {
    // Concave star, one colour per point.
    std::vector<Vec2> star;
    std::vector<Color> star_cols;
    for (int i = 0; i < 10; ++i) {
        // Starts at the top, since -PI / 2 points up when y grows downwards, and steps 36 degrees.
        // Even points lie at 140 and odd ones at 60, which makes the five tips and the notches
        // between them.
        const float a = -PI / 2 + PI * float(i) / 5;
        const float r = i % 2 ? 60.0f : 140.0f;
        star.push_back({200 + std::cos(a) * r, 1000 + std::sin(a) * r});
        star_cols.push_back(hsv(float(i) / 10, 0.7f, 1));
    }
    ci.draw_polygon(star, star_cols);
    // Textured hexagon with texture coordinates.
    std::vector<Vec2> hex = circle({540, 1000}, 140, 6), uvs;
    // Maps the hexagon's surrounding square, x 400 to 680 and y 860 to 1140, onto 0 to 1. The
    // leftmost point, x = 400, gets 0 and the rightmost, x = 680, gets 1.
    for (Vec2 p : hex) uvs.push_back({(p.x - 400) / 280, (p.y - 860) / 280});
    ci.draw_polygon(hex, {render::WHITE}, uvs, tiles);
    // Polyline with a colour per point.
    std::vector<Vec2> wave;
    std::vector<Color> wave_cols;
    // The end is included, giving 41 points, so the wave reaches x = 1020 and completes its two
    // periods.
    for (int i = 0; i <= 40; ++i) {
        const float t = float(i) / 40;
        wave.push_back({720 + 300 * t, 1000 + std::sin(t * 4 * PI) * 100});
        wave_cols.push_back(hsv(t, 0.8f, 1));
    }
    ci.draw_polyline_colors(wave, wave_cols, 10);
    ci.draw_polyline(circle({870, 1000}, 40, 5), CREAM, 3, true, true);
}

void draw_strokes(render::CanvasItem& ci) {
    for (int i = 0; i < 12; ++i) {
        const float a = 2 * PI * float(i) / 12;
        const Vec2 c{200, 1380};
        // Widths grow from 1 to 6.5. The last flag is off for i = 0, 3, 6 and 9, which puts both
        // settings side by side.
        ci.draw_line(c + Vec2{std::cos(a), std::sin(a)} * 30, c + Vec2{std::cos(a), std::sin(a)} * 140,
                     hsv(float(i) / 12, 0.5f, 1), 1.0f + float(i) * 0.5f, i % 3 != 0);
    }
    // Dividing by 5.5 keeps the arcs open: the sweep grows from about 65 degrees at i = 0 to about
    // 327 at i = 4.
    for (int i = 0; i < 5; ++i)
        ci.draw_arc({540, 1380}, 40 + float(i) * 24, -PI / 2, -PI / 2 + 2 * PI * float(i + 1) / 5.5f, 48,
                    hsv(0.1f + float(i) * 0.15f, 0.6f, 1), 12);
    // Raw triangles whose colours pass 1: the plain shader saturates them.
    std::vector<Vec2> pts = circle({860, 1380}, 140, 8);
    // The centre takes index 0 and pushes the rim points to 1 to 8; the colours below follow the
    // same order, one for each point.
    pts.insert(pts.begin(), {860, 1380});
    std::vector<Color> cols = {{1.8f, 1.5f, 0.6f, 1}};
    for (int i = 0; i < 8; ++i) cols.push_back(hsv(float(i) / 8, 1, 0.6f).with_alpha(0.9f));
    std::vector<int32_t> idx;
    // A fan round the centre. The modulo closes it: i = 7 gives {0, 8, 1}.
    for (int i = 0; i < 8; ++i) idx.insert(idx.end(), {0, 1 + i, 1 + (i + 1) % 8});
    ci.draw_triangles(pts, cols, {}, idx);
}

void draw_textures(render::CanvasItem& ci, const render::Texture& tiles, const render::Texture& dot) {
    ci.draw_texture_rect(tiles, {{60, 1580}, {240, 240}}, {1, 0.8f, 0.6f, 1});
    ci.draw_texture_rect(tiles, {{330, 1580}, {300, 240}}, render::WHITE, true);
    // The region and its rectangle are both twice as high as wide, so the checker's cells stay
    // square.
    ci.draw_texture_rect_region(tiles, {{660, 1580}, {120, 240}}, {{0, 0}, {16, 32}}, {0.7f, 1, 0.8f, 1});
    // Each quad is smaller and more opaque than the one before, with alpha 0.4, 0.6, 0.8 and 1.
    // The smallest comes last, or the larger ones would cover it.
    for (int i = 0; i < 4; ++i)
        ci.draw_texture_quad(tiles, {920, 1700}, {150 - float(i) * 30, 150 - float(i) * 30}, float(i) * 0.35f,
                             render::WHITE.with_alpha(0.4f + 0.2f * float(i)));
    for (int i = 0; i < 6; ++i)
        ci.draw_texture_rect(dot, {{820 + float(i) * 34, 1810}, {28, 28}}, hsv(float(i) / 6, 0.7f, 1));
}

void build_target(render::RenderTarget& rt, text::FontCollection& fonts, const render::Texture& dot) {
    rt.clear_color = Color::rgb8(0x2B, 0x22, 0x1B);
    rt.root().set_draw([&fonts, dot](render::CanvasItem& ci) {
        // Counts down so that the larger discs go first and do not hide the smaller. All share the
        // centre 128: i = 6 spans 8 to 248 and i = 1 spans 108 to 148.
        for (int i = 6; i > 0; --i)
            ci.draw_texture_rect(dot,
                                 {{128 - float(i) * 20, 128 - float(i) * 20}, {float(i) * 40, float(i) * 40}},
                                 i % 2 ? Color::rgb8(0xE9, 0xC4, 0x6F) : Color::rgb8(0x15, 0x10, 0x0C));
        ci.draw_text(fonts.font({"Noto Sans", 700}), {0, 150}, "target", 44, CREAM, render::Align::CENTER,
                     256);
    });
}
}  // namespace

void build_demo_canvas(render::Scene& scene, text::FontCollection& fonts, const std::string& shader_dir) {
    const render::Texture tiles =
        checker(64, 8, Color::rgb8(0xE9, 0xC4, 0x6F), Color::rgb8(0x1D, 0x6F, 0x64));
    const render::Texture dot = disc(256);
    scene.clear_color = render::BLACK;
    render::CanvasItem& root = scene.root();

    render::CanvasItem& ground = root.add_child("ground");
    ground.set_draw([](render::CanvasItem& ci) {
        ci.draw_polygon({{0, 0}, {1080, 0}, {1080, 2340}, {0, 2340}},
                        {Color::rgb8(0x0E, 0x3B, 0x36), Color::rgb8(0x12, 0x4A, 0x40),
                         Color::rgb8(0x05, 0x18, 0x16), Color::rgb8(0x07, 0x21, 0x1E)});
    });

    root.add_child("texts").set_draw([&fonts](render::CanvasItem& ci) { draw_texts(ci, fonts); });

    render::CanvasItem& cards = root.add_child("cards");
    cards.set_draw([&fonts](render::CanvasItem& ci) { draw_cards(ci, fonts); });
    // Drawn under its parent's cards by its negative z: a glow behind the second card.
    render::CanvasItem& under = cards.add_child("under");
    under.z_index = -1;
    under.set_draw([dot](render::CanvasItem& ci) {
        // The glow spans y 440 to 840 and the second card 490 to 790, so it shows only above and
        // below the card.
        ci.draw_texture_rect(dot, {{600, 440}, {380, 400}}, {0.7f, 1, 0.9f, 0.35f});
    });
    // Lines clipped to the second card by a rectangle, and a checker clipped to a circle.
    render::CanvasItem& clip_rect = cards.add_child("clip_rect");
    clip_rect.clip = render::Clip::RECT;
    // Lies 30 inside the second card on each side.
    clip_rect.clip_rect = {{590, 520}, {400, 240}};
    clip_rect.set_draw([](render::CanvasItem& ci) {
        // The lines run from y = 480 to 800, past both ends of the clip, so their cut ends show it
        // working.
        for (int i = 0; i < 14; ++i)
            ci.draw_line({540 + float(i) * 40, 480}, {440 + float(i) * 40, 800}, BRASS.with_alpha(0.6f), 6);
    });
    render::CanvasItem& clip_poly = clip_rect.add_child("clip_circle");
    clip_poly.clip = render::Clip::POLYGON;
    // Centred on the second card with radius 100, so it lies wholly inside the parent's rectangle,
    // and the circle alone shapes the checker's edge.
    clip_poly.clip_polygon = circle({790, 640}, 100, 48);
    clip_poly.set_draw([tiles](render::CanvasItem& ci) {
        ci.draw_texture_rect(tiles, {{640, 490}, {300, 300}}, render::WHITE, true);
    });
    // Never drawn: its callback would cover the screen.
    render::CanvasItem& hidden = root.add_child("hidden");
    hidden.visible = false;
    hidden.set_draw([](render::CanvasItem& ci) { ci.draw_rect({{0, 0}, {1080, 2340}}, {1, 0, 0, 1}); });

    root.add_child("shapes").set_draw([tiles](render::CanvasItem& ci) { draw_shapes(ci, tiles); });
    root.add_child("strokes").set_draw([](render::CanvasItem& ci) { draw_strokes(ci); });
    root.add_child("textures").set_draw([tiles, dot](render::CanvasItem& ci) {
        draw_textures(ci, tiles, dot);
    });

    // build_target places its drawing by a centre of 128 and a text width of 256, so this size and
    // those numbers must change together.
    render::RenderTarget& rt = scene.add_target(256, 256);
    build_target(rt, fonts, dot);
    const render::Texture rt_tex = rt.texture();
    root.add_child("target_view").set_draw([rt_tex](render::CanvasItem& ci) {
        ci.draw_texture_rect(rt_tex, {{60, 1930}, {300, 300}});
        // Set after the first picture, which is placed in plain screen coordinates. The second is
        // centred on the origin, so it turns about its own middle at (540, 2080).
        ci.draw_set_transform(render::Transform2D::make({540, 2080}, 0.3f, {1, 1}));
        ci.draw_texture_rect(rt_tex, {{-120, -120}, {240, 240}}, {1, 1, 1, 0.9f});
    });

    // A panel drawn through a shader with uniforms, faded by its modulate.
    render::CanvasItem& rings = root.add_child("rings");
    rings.modulate = {1, 1, 1, 0.95f};
    // If loading fails, the material stays unset; the callback is set outside this branch, so the
    // panel is drawn either way.
    if (auto shader = render::Shader::load(shader_dir + "/demo_rings.frag")) {
        auto mat = std::make_shared<render::Material>();
        mat->shader = *shader;
        mat->set("u_bands", 4.0f);
        mat->set("u_phase", 0.25f);
        mat->set("u_inner", Color{1, 0.9f, 0.6f, 1});
        mat->set("u_outer", Color{0.3f, 0.8f, 0.7f, 1});
        rings.material = mat;
    }
    rings.set_draw([dot](render::CanvasItem& ci) { ci.draw_texture_rect(dot, {{730, 1930}, {300, 300}}); });
}

}  // namespace app
