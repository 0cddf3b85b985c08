#pragma once
// The player's touches on the table turned into a shot: the striker slider along the baseline, the
// pull-back aim through the aim filter with its precision stage, the place check on release, and
// the aim and shoot messages of a live table. Main thread only.
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "physics/aim/aim.h"
#include "physics/match_state.h"
#include "platform/render/geometry.h"
#include "platform/window/input.h"
#include "table_view/aim_shown.h"
#include "table_view/board_xform.h"

namespace table_view {

inline constexpr double GRAB_RADII = 2.4;   // striker radii around its centre that start a pull
inline constexpr double GRAB_DP = 30.0;     // but never less than this
inline constexpr double PULL_DP = 6.0;      // the finger moves this far before a pull begins
inline constexpr double SHOT_MIN = 0.06;    // a release at this power or less shoots nothing
inline constexpr double AIM_GAP_MS = 50.0;  // least time between two aim messages
inline constexpr double LAST_MS = 150.0;    // a live shot is refused this close to the turn's end
inline constexpr double SNAP_S = 0.24;      // the slider's glide back to a legal place
inline constexpr double WHEEL_STEP = 110.0;
inline constexpr double DETENT_GAP_MS = 25.0;

// A shot the player released, exactly as it is handed to the simulation.
struct ShotInput {
    double x = 0.0;
    CarromEngine::Point aim;
    double power = 0.0;
    bool precise = false;
};

// What the touch input needs of the game around it. The defaults are those of an offline table with
// no HUD, no gate and no feedback.
class TableHost {
  public:
    virtual ~TableHost() = default;
    virtual const CarromEngine::MatchState* state() const = 0;
    virtual int seat() const { return 0; }
    virtual bool live() const { return false; }
    virtual bool aim_mode() const = 0;  // the mode is AIM
    virtual bool your_aim() const = 0;  // play screen, AIM, the player's turn, no coin flying back
    virtual bool precise_stage() const { return true; }
    virtual int my_aids() const { return 0; }
    virtual double now_ms() const = 0;
    virtual double turn_left_ms() const { return 1e9; }  // turn time minus the time since it began
    virtual double random01() { return 0.5; }

    // The HUD sees every touch first; true when it consumed it.
    virtual bool hud_touch(render::Vec2, bool /*pressed*/) { return false; }
    virtual void hud_swipe(render::Vec2) {}
    virtual void hud_cancel_touch() {}
    virtual void hud_wheel(double /*dy*/) {}
    virtual void banner(std::string_view /*title*/, std::string_view /*line*/, std::string_view /*tone*/,
                        double /*hold*/) {}
    virtual bool gate_up() const { return false; }
    virtual bool blocked() const { return false; }  // the account plays on another device
    virtual void back() {}

    virtual void buzz(int /*ms*/) {}
    virtual void sound(std::string_view /*kind*/, double /*db*/, double /*pitch*/, double /*gap_ms*/) {}
    virtual void ring(render::Vec2 /*at*/, render::Color, double /*from_r*/, double /*to_r*/, double /*secs*/,
                      double /*width*/) {}

    virtual void place_striker() {}
    virtual void redraw() {}
    virtual void send_table(const nlohmann::ordered_json&) {}
    virtual void coached_shot() {}  // counts a shot for the coaching hints and saves
    virtual void start_shot(const ShotInput& shot) = 0;
};

// Where the table lies on screen, from the layout.
struct InputLayout {
    BoardXform xf;
    render::Rect2 slider_rect;
    double dp = 1.0;  // dp per point
};

class TableInput {
  public:
    enum class Drag { NONE, SLIDER, PENDING, PULL };
    struct Snap {
        double from = 0, to = 0, t = 0;
    };

    explicit TableInput(TableHost& host) : _host(host) {}

    void set_layout(const InputLayout& l) { _lay = l; }
    // An input event that no earlier handler took.
    void route(const window::InputEvent& e);
    void cancel_touch();
    void tell_aim(bool force_send = false);
    // The frame step's share: the slider's glide and the precision stage's tick. True on the frame
    // the precision stage opens.
    bool step(double elapsed);

    // The striker's board centre at `sx`.
    CarromEngine::Point striker_xy() const;

    AimShown aim;
    bool place_bad = false;
    double placement_target = 500.0;
    double focus_at = 0.0;  // the aim angle at which the precision stage opened
    int focus_deg = 0;
    Aim aimer;

    bool tracked() const { return _tracked; }
    Drag drag() const { return _drag; }
    const std::optional<Snap>& snap() const { return _snap; }

  private:
    void _down(render::Vec2 p);
    void _move(render::Vec2 p);
    void _up();
    void _slide(double px);
    void _pull(render::Vec2 p);
    void _apply_aim();
    void _shoot_mine(bool precise);
    void _drop_aim();
    double _rs() const;
    CarromEngine::Point _board_of(double sx, double sy) const;

    TableHost& _host;
    InputLayout _lay;
    bool _tracked = false;
    Drag _drag = Drag::NONE;
    render::Vec2 _drag0;
    std::optional<Snap> _snap;
    double _aim_sent = 0.0;  // ms
};

// The table messages of the player's side; reals travel as their exact bits.
nlohmann::ordered_json aim_message(const AimShown& a, int stage, int aids);
nlohmann::ordered_json shoot_message(std::int64_t n, const ShotInput& s, int aids);

}  // namespace table_view
