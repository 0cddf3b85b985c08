#pragma once
// An in-memory folder with a fixed clock and a captured log, and numbered configurations whose every
// section carries the version, so that a load mixing two versions is caught.
#include <cstdint>
#include <string>
#include <vector>

#include "content/safe_cfg/safe_cfg.h"
#include "platform/cfg/codec.h"
#include "platform/files/memory_file_system.h"

inline std::string tagged(std::string_view prefix, int n) {
    std::string out(prefix);
    out += std::to_string(n);
    return out;
}

inline cfg::Config versioned(int version) {
    cfg::Config c;
    c.set("save", "version", version);
    c.set("game", "skill", 0.5 + version / 1024.0);
    c.set("game", "way", tagged("way-", version));
    cfg::Dict mine;
    for (int i = 0; i < 40; ++i) mine[tagged("k", i)] = version * 1000 + i;
    c.set("score", "mine", mine);
    c.set("r", "list", cfg::Array{cfg::Dict{{"name", tagged("v", version)}, {"at", 1.5 * version}}});
    return c;
}

inline std::string text_of(int version, std::string_view pass = "") {
    return *cfg::encode(versioned(version), pass).bytes;
}

// A file cut short part way.
inline std::string damaged_text(int version) {
    std::string t = text_of(version);
    return t.substr(0, t.size() / 2);
}

struct Rig {
    explicit Rig(files::MemoryFileSystem::Durability durability = files::MemoryFileSystem::Durability::strict)
        : fs(durability) {
        (void)fs.make_dirs("d");
    }

    files::MemoryFileSystem fs;
    std::int64_t now = 1767000000;
    std::vector<std::string> logs;
    SafeCfg::Context context{fs, [this] { return now; },
                             [this](std::string_view line) { logs.emplace_back(line); }};
    const std::string path = "d/settings.cfg";

    SafeCfg::Result load(cfg::Config& c, std::string_view pass = "") {
        return SafeCfg::load_into(c, path, pass, context);
    }
    SafeCfg::Result save(int version, std::string_view pass = "") {
        return SafeCfg::save(versioned(version), path, pass, context);
    }
    // The version a load yields; -1 when it yields nothing, -2 when it yields something that is no
    // whole version.
    int loaded_version(std::string_view pass = "") {
        cfg::Config c;
        if (!load(c, pass).ok()) return -1;
        int v = static_cast<int>(c.value("save", "version").to_int(-2));
        return c == versioned(v) ? v : -2;
    }
    std::string bytes(const std::string& p) {
        auto r = fs.read(p, 1 << 24);
        return r.ok() ? r.value() : "<absent>";
    }
};
