#pragma once
// What the table draws around the pieces: the board's drop shadow; under the pieces the striker's
// wake, the pull circle and the dots behind the striker; over them the placement warning, the turn
// ring, the aim guide, the precision stage's charge ring, clock and dial, and the flame arrow. Each
// is an immediate-mode drawing step that repaints its whole layer.
#include <functional>
#include <map>
#include <string>

#include "physics/aim/guide.h"
#include "physics/match_state.h"
#include "physics/striker_gear.h"
#include "platform/render/canvas_item.h"
#include "table_view/aim_palette.h"
#include "table_view/aim_shown.h"
#include "table_view/board_xform.h"

namespace table_view {

inline constexpr render::Color BRASS{0xF3 / 255.0f, 0xDF / 255.0f, 0xA8 / 255.0f, 1};
inline constexpr double EXTEND = 0.12;      // the striker's line grows this much in full focus
inline constexpr double TRAIL_COIN = 370;   // board units of a coin's line shown at most
inline constexpr double TRAIL_AFTER = 210;  // of a glance or a bounce
inline constexpr double THIN = 1.9;         // board units, a thin line's width
inline constexpr double GLINT_LEN = 64, GLINT_SPEED = 0.8, GLINT_REST = 0.3;

// The animation clocks the drawings rely on, advanced by the frame step.
struct AimAnim {
    double drag_in = 0;  // 0..1, the pull circle's fade-in
    double flow_t = 0;   // s, the aim animation clock
    double focus_v = 0;  // 0..1, the precision stage's fade
    double ring_a = 0;   // 0..1, the turn ring's fade
    double ring_t = 0;   // s, the turn ring's clock

    struct Now {
        bool aim_shown = false;  // any side's aim
        bool own_aim = false;    // the player aims in mode AIM
        bool focusing = false;   // the player pulls in the precision stage
        bool ring = false;       // the turn ring should show
        bool idle = false;       // nothing else animates
    };
    void step(double delta, const Now& now);
};

// Whether the turn ring shows: on the play screen, the striker fully in place, no aim shown and no
// pull under way, on the player's aim or while the computer thinks or slides its striker (never on
// a live rival's turn, which the caller passes as neither).
bool turn_ring_shows(bool play_screen, double striker_in, bool aiming, bool pulling, bool aim_mode,
                     bool cpu_thinks_or_slides);

// Everything the drawings read; the game fills it before asking for a repaint.
struct OverlayState {
    const CarromEngine::MatchState* s = nullptr;
    BoardXform xf;
    AimShown aim;
    int seat_on_turn = 0;
    int my_seat = 0;
    bool own_aim = false;  // the mode is AIM: the player's own aim
    bool replaying = false;
    // Touch input.
    bool place_bad = false;
    bool sliding = false;  // the slider is dragged
    double placement_target = 500;
    int stage = 1;  // of the aim filter
    double charge = 0;
    double focus_at = 0;
    // Settings and aids.
    bool show_circle = true;
    bool show_ring = false;
    bool precise_stage = true;
    std::string aim_help = "basic";
    std::string board_id = "club";
    CarromEngine::StrikerGear gear;  // of the striker on turn
    double clock_left = 1;           // share of the turn's time left
    double t = 0;                    // s, for the placement warning's pulse
    AimAnim anim;
    // Painters of other parts: the wake, and the turn ring of the side on turn.
    std::function<void(render::CanvasItem&)> draw_wake;
    std::function<void(render::CanvasItem&, render::Vec2 centre, double radius, double width_unit, double t,
                       double alpha)>
        draw_ring;
    render::Texture spark;  // without it a soft disc stands in
};

class TableOverlays {
  public:
    OverlayState st;

    void draw_bg(render::CanvasItem& ci) const;
    void draw_under(render::CanvasItem& ci) const;
    void draw_over(render::CanvasItem& ci) const;

    // The arrow's length from the striker's centre, board units.
    double arrow_tip() const;
    const AimPalette& palette() const;

  private:
    double _rs() const;
    render::Vec2 _centre() const;
    void _warning(render::CanvasItem& ci) const;
    void _guide(render::CanvasItem& ci) const;
    void _dots(render::CanvasItem& ci, CarromEngine::Point a, CarromEngine::Point b, double from,
               double alpha, const std::vector<Guide::GuideGhost>& ghosts) const;
    void _thin(render::CanvasItem& ci, CarromEngine::Point a, CarromEngine::Point b, render::Color colour,
               bool fade, bool glint) const;
    void _hold(render::CanvasItem& ci) const;
    void _arrow(render::CanvasItem& ci) const;
    render::Color _flame(double t) const;

    mutable std::map<std::string, AimPalette, std::less<>> _palettes;
};

}  // namespace table_view
