// Saving a 64 KB settings file through the crash-safe layer on the real file system, with every
// sync. Each repetition times one save; the report gives the median and the 99th percentile.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "content/safe_cfg/safe_cfg.h"
#include "platform/cfg/text.h"
#include "platform/files/posix_file_system.h"

namespace {

// Counters and records shaped like the settings file, grown to 64 KB of text.
cfg::Config settings_of_64k() {
    cfg::Config c;
    c.set("game", "muted", false);
    c.set("game", "adaptive_skill", 0.6523456789012345);
    c.set("game", "way", "classic");
    for (int section = 0; to_text(c).size() < 64 * 1024; ++section) {
        cfg::Dict counters;
        for (int i = 0; i < 100; ++i) counters["m:striker_" + std::to_string(i)] = section * 1000 + i;
        c.set("score" + std::to_string(section), "mine", counters);
        c.set("record" + std::to_string(section), "form", "WWLWLLWWWL");
        c.set("record" + std::to_string(section), "at", 1767000000.125 + section);
    }
    return c;
}

double percentile(std::vector<double> v, double p) {
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, static_cast<std::size_t>(p * static_cast<double>(v.size())))];
}

// Saves over an existing file, as every save after the first does.
void BM_SaveSettings64k(benchmark::State& state) {
    std::string dir = (std::filesystem::temp_directory_path() / "carrom-bench-XXXXXX").string();
    if (!mkdtemp(dir.data())) {
        state.SkipWithError("no temporary folder");
        return;
    }
    files::PosixFileSystem fs;
    SafeCfg::Context context(
        fs, [] { return std::int64_t{0}; }, [](std::string_view) {});
    const std::string path = dir + "/settings.cfg";
    cfg::Config config = settings_of_64k();
    state.counters["file_bytes"] = static_cast<double>(to_text(config).size());
    for (auto _ : state) {
        config.set("game", "saves", static_cast<std::int64_t>(state.iterations()));
        if (!SafeCfg::save(config, path, "", context).ok()) state.SkipWithError("save failed");
    }
    std::filesystem::remove_all(dir);
}

// One save per repetition, so the statistics are over single saves.
BENCHMARK(BM_SaveSettings64k)
    ->Iterations(1)
    ->Repetitions(300)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->ComputeStatistics("p99", [](const std::vector<double>& v) { return percentile(v, 0.99); })
    ->ReportAggregatesOnly(true);

// A short run of saves for bench_cfg_instructions, which counts the work of each under callgrind.
BENCHMARK(BM_SaveSettings64k)
    ->Name("BM_SaveSettings64k_count")
    ->Iterations(20)
    ->Unit(benchmark::kMillisecond);

}  // namespace
