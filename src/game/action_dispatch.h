#pragma once
// The game's action names, each matched against one ordered table of rows: the first row whose name
// (exact, or a prefix ending in ':' that carries an argument) and condition match runs, the others are
// skipped, and a name that matches no row does nothing.
#include <cstdint>
#include <span>
#include <string_view>

namespace game {

class Game;

class ActionDispatch {
  public:
    explicit ActionDispatch(Game& g) : _g(g) {}

    // True when a row took the name.
    bool run(std::string_view name);

    // The venue carousel's choice: only an unlocked venue other than the chosen one is taken.
    void use_venue(std::string_view id);

  private:
    struct Row {
        std::string_view name;
        bool (ActionDispatch::*when)() const;  // null: always
        void (ActionDispatch::*act)(std::string_view arg);
    };
    static std::span<const Row> rows();

    bool _dev() const;
    // The player can pay the chosen venue's stake; else says so and opens the gold page.
    bool _can_stake();

    void _way(std::string_view id);
    void _play(std::string_view);
    void _practice_at(std::string_view level);
    void _practice(std::string_view);
    void _level(std::string_view level);
    void _again(std::string_view);
    void _pause(std::string_view);
    void _leave(std::string_view);
    void _react(std::string_view i);
    void _resume(std::string_view);
    void _home(std::string_view);
    void _pick_striker(std::string_view id);
    void _pick_coins(std::string_view id);
    void _pick_board(std::string_view id);
    void _pick_venue(std::string_view id);
    void _pick_aura(std::string_view id);
    void _version(std::string_view);
    void _animated(std::string_view on);
    void _pocket_fx(std::string_view on);
    void _skip(std::string_view);
    void _settings(std::string_view);
    void _done(std::string_view);
    void _precise(std::string_view on);
    void _circle(std::string_view on);
    void _haptics(std::string_view on);
    void _sound(std::string_view on);
    void _dev_unlock(std::string_view on);
    void _dev_reset(std::string_view);

    void _saved_redraw();

    Game& _g;
    std::int64_t _react_at = -1'000'000'000;
    int _ver_taps = 0;
    std::int64_t _ver_tap_at = -1'000'000'000;
};

}  // namespace game
