// The frame looks' dispatch, their pictures and the window each picture leaves for the avatar.
#include <algorithm>
#include <cmath>
#include <map>
#include <string>

#include "art/frames.h"
#include "art/pictures.h"
#include "content/score/looks.h"

namespace Frames {

using art::f;

// Turns a frame look into something drawn around an avatar. draw() looks up the look's META row
// and its picture; with both it hands over to _draw_art(), otherwise to the vector painters
// through _paint(). placed() scales and shifts a picture so that its window sits over the avatar
// box, and window_pts() maps the traced window outline through the same rectangle, so picture and
// outline agree. Traced outlines and brightness values are cached until release(). In each row,
// win is left, top, right and bottom as fractions of the picture.
const std::array<FrameArtRow, 20> META = {{{"crimsonbaroque", {0.1003, 0.1965, 0.8945, 0.908}, 14},
                                           {"goldcrest", {0.0666, 0.1409, 0.9322, 0.8792}, 14},
                                           {"jadetassel", {0.1101, 0.1496, 0.8738, 0.7764}, 14},
                                           {"orbeltiara", {0.1187, 0.2079, 0.8773, 0.9067}, 14},
                                           {"phoenixwing", {0.1572, 0.1794, 0.9519, 0.9459}, 14},
                                           {"victorylaurel", {0.1071, 0.1255, 0.8872, 0.8489}, 14},
                                           {"amethyst", {0.1759, 0.1912, 0.8029, 0.9172}, 14},
                                           {"celestial", {0.2434, 0.229, 0.7422, 0.728}, 14},
                                           {"frost", {0.1867, 0.3086, 0.8134, 0.7622}, 14},
                                           {"goldlaurel", {0.2171, 0.2606, 0.7841, 0.7203}, 14},
                                           {"goldseason", {0.2301, 0.2545, 0.768, 0.7483}, 14},
                                           {"jade", {0.1794, 0.1659, 0.8181, 0.8346}, 14},
                                           {"nacrecrown", {0.2041, 0.3189, 0.7924, 0.8029}, 14},
                                           {"nacreseason", {0.2697, 0.2748, 0.7299, 0.7155}, 14},
                                           {"peacock", {0.0958, 0.3407, 0.676, 0.9535}, 14},
                                           {"phoenix", {0.223, 0.3656, 0.6844, 0.8882}, 14},
                                           {"royal", {0.2141, 0.3207, 0.752, 0.7915}, 14},
                                           {"ruby", {0.1857, 0.1922, 0.8253, 0.8204}, 14},
                                           {"sapphire", {0.179, 0.1781, 0.9448, 0.9446}, 14},
                                           {"silver", {0.0483, 0.0562, 0.95, 0.9458}, 12}}};

namespace {

// meta() returns a reference, so a miss needs an object that outlives the call. draw() and
// window_pts() test the row with empty() before they use its window.
constexpr FrameArtRow NO_ROW{};

// Both maps hold values worked out from pixels, which would be costly to repeat per frame.
// Outlines are stored as fractions of the picture, so one entry serves avatar boxes of different
// sizes. std::less<> lets a string_view be looked up without building a std::string first.
struct Caches {
    std::map<std::string, std::vector<Vec2>, std::less<>> shapes;  // normalised windows by look
    std::map<std::uint64_t, double> lum;                           // brightness by texture
};
// The static is built on first use. Nothing here locks it, so calls that reach the caches must not
// overlap on several threads.
Caches& caches() {
    static Caches c;
    return c;
}

// Pixels are four bytes each with alpha last: for w = 10, x = 3, y = 2 the index is (20 + 3) * 4 +
// 3 = 95. There is no bounds check, so callers first verify the buffer size and keep x and y
// inside the picture.
double alpha_at(const std::vector<std::uint8_t>& px, int w, int x, int y) {
    return px[(std::size_t(y) * std::size_t(w) + std::size_t(x)) * 4 + 3] / 255.0;
}

}  // namespace

// Both branches of the conditional are const lvalues of the same type, so the result refers to the
// table row or to NO_ROW and no temporary is made.
const FrameArtRow& meta(std::string_view look) {
    const auto it =
        std::find_if(META.begin(), META.end(), [&](const FrameArtRow& r) { return r.id == look; });
    return it == META.end() ? NO_ROW : *it;
}

// The pictures mark no bright spots of their own, so the spots ring the window just outside it, where
// a painted frame's inner moulding catches the light.
Vec2 glint(const FrameArtRow& row, int i) {
    const double cx = (row.win[0] + row.win[2]) / 2, cy = (row.win[1] + row.win[3]) / 2;
    // The 0.04 is a fraction of the picture and pushes the ellipse outward past the window on each
    // axis.
    const double rx = (row.win[2] - row.win[0]) / 2 + 0.04, ry = (row.win[3] - row.win[1]) / 2 + 0.04;
    // Spots start at the top, turned on by 0.2 rad, and are spaced evenly: 12 glints lie 30
    // degrees apart. The max() keeps a row with zero glints from dividing by zero.
    const double a = -art::PI / 2 + art::TAU * i / std::max(row.glints, 1) + 0.2;
    // The clamp keeps spots on the picture where the window nearly fills it: silver's right edge
    // of 0.95 widens to 0.99, past the limit of 0.98.
    return {f(std::clamp(cx + rx * std::cos(a), 0.02, 0.98)),
            f(std::clamp(cy + ry * std::sin(a), 0.02, 0.98))};
}

// Null means that the look has no picture to use: it is not a frame, or it is the plain one.
// Callers test the result of Shine::pic() in the same way, and draw() then falls back to the
// painters.
const render::Texture* art(std::string_view look) {
    const Bazaar::LookRow& row = Bazaar::item(look);
    if (row.kind != "frame" || row.id == "plain") return nullptr;
    return Shine::pic("assets/frames/" + std::string(row.id) + ".webp");
}

// Sizes follow the box width alone; the box height only sets the vertical centre. The result is
// the rectangle for the whole picture, not for its window.
Rect2 placed(std::string_view look, const render::Texture& picture, Rect2 box) {
    const FrameArtRow& row = meta(look);
    const double W = picture.width(), H = picture.height(), r = box.size.x / 2.0;
    const double ww = (row.win[2] - row.win[0]) * W, wh = (row.win[3] - row.win[1]) * H;
    const double wcx = (row.win[0] + row.win[2]) * W / 2, wcy = (row.win[1] + row.win[3]) * H / 2;
    const double side = box.size.x + 0.1 * r;
    // The larger window side is scaled to 2.1 r, a little more than the box width of 2 r: a box
    // 100 wide gives 105. The 1e-6 floor avoids dividing by zero for a window without area.
    const double k = side / std::max({ww, wh, 1e-6});
    const double cx = box.pos.x + r, cy = box.pos.y + box.size.y / 2.0;
    // Subtracting the scaled window centre puts that centre, rather than the picture's own, on the
    // box centre.
    double x0 = cx - wcx * k, y0 = cy - wcy * k, sw = W * k, sh = H * k;
    // The distance from the box centre to the farthest picture edge; an off-centre window makes
    // the four distances differ.
    const double reach = std::max({cx - x0, x0 + sw - cx, cy - y0, y0 + sh - cy});
    if (reach > REACH * r) {
        // Never shrink by more than 8 %: a picture may still reach beyond 1.8 r.
        const double s = std::max(REACH * r / reach, 0.92);
        // Scaling about the box centre keeps the window centred while the picture shrinks. If
        // REACH * r is 0.95 of reach, s is 0.95; if it is 0.75, s stops at 0.92 and the window's
        // larger side goes from 2.1 r to 1.932 r.
        x0 = cx + (x0 - cx) * s;
        y0 = cy + (y0 - cy) * s;
        sw *= s;
        sh *= s;
    }
    return {{f(x0), f(y0)}, {f(sw), f(sh)}};
}

// Walks WINDOW_RAYS evenly spaced rays out from the window's centre until they meet the frame,
// giving one outline point per ray in angle order. The points are fractions of the picture. A
// pixel buffer that does not match the size gives an empty outline.
std::vector<Vec2> _window_shape(const render::Texture& picture, const FrameArtRow& row) {
    const int W = picture.width(), H = picture.height();
    const std::vector<std::uint8_t>& px = picture.pixels();
    if (W <= 0 || H <= 0 || px.size() != std::size_t(W) * std::size_t(H) * 4) return {};
    const double wcx = (row.win[0] + row.win[2]) * W / 2, wcy = (row.win[1] + row.win[3]) * H / 2;
    // Rays may go 3 px past the listed window and then stop, so a gap in the painted frame cannot
    // let a ray run out to the picture's edge.
    const double rx0 = row.win[0] * W - 3, rx1 = row.win[2] * W + 3, ry0 = row.win[1] * H - 3,
                 ry1 = row.win[3] * H + 3;
    const double far = std::max(W, H);
    std::vector<Vec2> out;
    out.reserve(WINDOW_RAYS);
    for (int i = 0; i < WINDOW_RAYS; ++i) {
        const double a = art::TAU * i / WINDOW_RAYS, dx = std::cos(a), dy = std::sin(a);
        double d = 2;
        for (; d < far; d += 1) {
            const double x = wcx + dx * d, y = wcy + dy * d;
            // This test has to come before alpha_at(), which indexes the buffer unchecked.
            if (x < 0 || y < 0 || x >= W - 1 || y >= H - 1) break;
            if (x < rx0 || x > rx1 || y < ry0 || y > ry1) break;
            if (alpha_at(px, W, int(x), int(y)) > 0.5) break;
        }
        // 4 px beyond the first opaque texel: under the frame's inner edge.
        out.push_back({f((wcx + dx * (d + 4)) / W), f((wcy + dy * (d + 4)) / H)});
    }
    return out;
}

// Returns the outline in the same coordinates as box, or no points when the look lacks a row or a
// picture.
FrameWindow window_pts(std::string_view look, Rect2 box) {
    const FrameArtRow& row = meta(look);
    if (row.empty()) return {};
    const render::Texture* picture = art(look);
    if (!picture) return {};
    auto& shapes = caches().shapes;
    auto it = shapes.find(look);
    // The trace runs once per look. An empty outline is stored as well, so it is not tried again
    // until release().
    if (it == shapes.end()) it = shapes.emplace(std::string(look), _window_shape(*picture, row)).first;
    const Rect2 at = placed(look, *picture, box);
    FrameWindow out;
    out.reserve(it->second.size());
    // Fractions become positions in the placed rectangle: 0.5 lands halfway along at.size.
    for (const Vec2 q : it->second) out.push_back(at.pos + q * at.size);
    return out;
}

// Estimates how bright the frame's solid parts are, as the 60th percentile of sampled luma held to
// 0.3 to 1. Pictures with unusable pixels or with 20 or fewer solid samples get 0.8.
double _lum_of(const render::Texture& picture) {
    auto& lum = caches().lum;
    if (const auto it = lum.find(picture.id()); it != lum.end()) return it->second;
    double out = 0.8;
    const int W = picture.width(), H = picture.height();
    const std::vector<std::uint8_t>& px = picture.pixels();
    if (W > 0 && H > 0 && px.size() == std::size_t(W) * std::size_t(H) * 4) {
        // Samples about 96 columns whatever the size: a width of 960 gives a step of 10, and
        // widths below 192 read each texel.
        const int s = std::max(1, W / 96);
        std::vector<double> lumas;
        for (int y = 0; y < H; y += s)
            for (int x = 0; x < W; x += s) {
                const std::size_t i = (std::size_t(y) * std::size_t(W) + std::size_t(x)) * 4;
                // Mostly transparent texels are left out, since the open window would otherwise
                // weigh on the result.
                if (px[i + 3] / 255.0 <= 0.5) continue;
                lumas.push_back((0.2126 * px[i] + 0.7152 * px[i + 1] + 0.0722 * px[i + 2]) / 255.0);
            }
        if (lumas.size() > 20) {
            // nth_element() puts just this one element in its sorted place, which is cheaper than
            // a full sort. With 100 samples k is index 60, and the more than 20 samples required
            // keep it inside the vector.
            const auto k = lumas.begin() + long(0.6 * double(lumas.size()));
            std::nth_element(lumas.begin(), k, lumas.end());
            out = std::clamp(*k, 0.3, 1.0);
        }
    }
    lum.emplace(picture.id(), out);
    return out;
}

// The cached values derive from the pictures and brightness is keyed by texture id, so they are
// dropped together with the pictures. Later calls fill the caches again.
void release() {
    caches().shapes.clear();
    caches().lum.clear();
    Shine::release_pics();
}

// The picture path needs both a picture and a window row, since placement depends on the window.
// The result of _paint() is ignored, so a look with neither picture nor painter draws nothing.
void draw(render::CanvasItem& ci, std::string_view look, Rect2 box, double rad, double t) {
    const double r = box.size.x / 2.0;
    const FrameArtRow& row = meta(look);
    if (const render::Texture* picture = art(look); picture && !row.empty()) {
        _draw_art(ci, look, *picture, box, rad, r, t);
        return;
    }
    _paint(ci, look, box, rad, r, t);
}

}  // namespace Frames
