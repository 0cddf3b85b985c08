#pragma once
// An in-memory data folder with fixed clocks, a captured log and helpers that write a settings file
// from plain configuration text.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "content/score/season.h"
#include "game_save/env.h"
#include "platform/cfg/codec.h"
#include "platform/cfg/text.h"
#include "platform/files/memory_file_system.h"

// An hour into season 2, the last one ranked by season points.
inline constexpr double SEASON_2_NOW = static_cast<double>(Score::S1_END + 3600);
// A moment of season 3, the first one ranked by ranked points.
inline constexpr double SEASON_3_NOW = static_cast<double>(Score::S1_END + Score::SEASON + 3600);

struct Folder {
    Folder() { (void)fs.make_dirs("d"); }

    files::MemoryFileSystem fs;
    double now = SEASON_2_NOW;
    int season = 2;
    std::int64_t server_ms = 1'800'000'000'000;
    std::vector<std::string> logs;
    int ids_made = 0;
    SafeCfg::Context context{fs, [this] { return static_cast<std::int64_t>(now); },
                             [this](std::string_view line) { logs.emplace_back(line); }};
    Save::Env env{
        context,
        "d/settings.cfg",
        "d/recent.cfg",
        [this] { return now; },
        [] { return std::string("2026-12-29"); },
        [this] { return server_ms; },
        [this] { return season; },
        [this] { return "00000000000000000" + std::to_string(++ids_made % 10); },
        false,
    };

    // Writes configuration text (no closing check line needed) as the settings file.
    void write_settings(std::string_view text, const std::string& path = "d/settings.cfg") {
        cfg::Parsed parsed = cfg::parse(text, {.require_trailer = false});
        ASSERT_TRUE(parsed.ok()) << parsed.error;
        fs.set_file(path, *cfg::encode(*parsed.config, "").bytes);
    }
    cfg::Config read_file(const std::string& path = "d/settings.cfg") {
        auto bytes = fs.read(path, 1 << 24);
        if (!bytes.ok()) return {};
        cfg::Parsed parsed = cfg::decode(bytes.value(), "");
        return parsed.ok() ? *parsed.config : cfg::Config{};
    }
    bool exists(const std::string& path) {
        auto r = fs.exists(path);
        return r.ok() && r.value();
    }
    void go_to_season_3() {
        now = SEASON_3_NOW;
        season = 3;
    }
    std::string today() const { return Score::day_of(now); }
};
