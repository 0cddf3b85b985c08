/*
 * Stands in for the game behind the touch input. A test sets the plain fields that the queries
 * answer from, feeds touches to the input, then reads the lists and counters that the commands
 * filled. Nothing is simulated: a started shot is only stored, and the state stays as the test
 * left it.
 */
#pragma once
// A table host that records what the touch input asks of the game.
#include <string>
#include <vector>

#include "physics/match_state.h"
#include "table_view/table_input.h"
#include "table_view/table_layout.h"

namespace tv_test {

struct FakeHost : table_view::TableHost {
    CarromEngine::MatchState s;
    bool is_live = false;
    bool mine = true;
    bool hud_eats = false;
    bool is_blocked = false;
    // Time stands still until a test moves it.
    double now = 1000;
    // About eleven days, so the turn clock does not run out unless a test lowers it.
    double left_ms = 1e9;
    std::vector<table_view::ShotInput> shots;
    std::vector<nlohmann::ordered_json> sent;
    std::vector<std::string> banners, sounds;
    std::vector<int> buzzes;
    int rings = 0, coached = 0, hud_cancels = 0;

    const CarromEngine::MatchState* state() const override { return &s; }
    bool live() const override { return is_live; }
    bool aim_mode() const override { return true; }
    bool your_aim() const override { return mine; }
    double now_ms() const override { return now; }
    double turn_left_ms() const override { return left_ms; }
    // One flag answers for every touch, wherever it lands.
    bool hud_touch(render::Vec2, bool) override { return hud_eats; }
    void hud_cancel_touch() override { ++hud_cancels; }
    bool blocked() const override { return is_blocked; }
    // Only the title is kept; the other texts and the duration are dropped.
    void banner(std::string_view title, std::string_view, std::string_view, double) override {
        banners.emplace_back(title);
    }
    void buzz(int ms) override { buzzes.push_back(ms); }
    void sound(std::string_view kind, double, double, double) override { sounds.emplace_back(kind); }
    void ring(render::Vec2, render::Color, double, double, double, double) override { ++rings; }
    void send_table(const nlohmann::ordered_json& m) override { sent.push_back(m); }
    void coached_shot() override { ++coached; }
    void start_shot(const table_view::ShotInput& shot) override { shots.push_back(shot); }
};

}  // namespace tv_test
