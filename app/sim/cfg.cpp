// carrom-sim cfg: reads or sets one key of a configuration file through the crash-safe layer.
#include <string>

#include "command.h"
#include "content/safe_cfg/safe_cfg.h"
#include "platform/cfg/json_bridge.h"
#include "platform/cfg/text.h"
#include "platform/json/json.h"

namespace {

// Loads the whole configuration file, then either prints one value or replaces it and saves
// everything back. Both paths share one JSON line, which is printed only after the lookup or the
// save has succeeded, so a line on the output stream means that the command worked. Load and save
// results that end the command pass through one helper, which turns the code into a word for the
// error stream. Exit status 2 marks a bad command line or literal, 1 a failed read, lookup or
// save.
std::string_view code_word(SafeCfg::Code code) {
    switch (code) {
        case SafeCfg::Code::ok:
            return "ok";
        case SafeCfg::Code::not_found:
            return "not_found";
        case SafeCfg::Code::corrupt:
            return "corrupt";
        case SafeCfg::Code::cannot_open:
            return "cannot_open";
        case SafeCfg::Code::write_failed:
            return "write_failed";
        case SafeCfg::Code::rename_failed:
            return "rename_failed";
        case SafeCfg::Code::copy_failed:
            return "copy_failed";
    }
    return "unknown";
}

// Returns the exit status, so a caller can report and leave in one statement. The bracketed detail
// appears only when the result carries an error text.
int fail(std::ostream& err, const SafeCfg::Result& result, std::string_view what) {
    err << "carrom-sim cfg: " << what << ": " << code_word(result.code)
        << (result.error.empty() ? "" : " (" + result.error + ")") << "\n";
    return 1;
}

int run(sim::Args args, std::ostream& out, std::ostream& err) {
    // The count is part of the match: get with a value, or set without one, ends in the usage
    // text. The 4 is the word itself plus FILE, SECTION and KEY.
    bool get = args.size() == 4 && args[0] == "get";
    bool set = args.size() == 5 && args[0] == "set";
    if (!get && !set) {
        err << "usage: carrom-sim cfg get|set FILE SECTION KEY [VALUE]\n";
        return 2;
    }
    std::string file(args[1]);
    cfg::Config config;
    SafeCfg::Result loaded = SafeCfg::load_into(config, file);
    json::Json line = {{"file", file}, {"section", args[2]}, {"key", args[3]}};
    if (get) {
        // Reading needs a fully successful load, whereas set below goes on after some failures.
        if (!loaded.ok()) return fail(err, loaded, "cannot read " + file);
        const cfg::Value* value = config.get(args[2], args[3]);
        if (!value) {
            err << "carrom-sim cfg: no key " << args[3] << " in section " << args[2] << "\n";
            return 1;
        }
        line["value"] = cfg::to_json(*value);
        out << json::dump(line) << "\n";
        return 0;
    }
    // Starting afresh is right only when there is nothing or nothing readable; a file that merely
    // could not be opened is left alone.
    if (loaded.code == SafeCfg::Code::cannot_open) return fail(err, loaded, "cannot read " + file);
    std::string error;
    // Parsed before the config is touched, so a bad literal ends the command with the file
    // unwritten.
    auto value = cfg::parse_literal(args[4], &error);
    if (!value) {
        err << "carrom-sim cfg: VALUE is not a literal (" << error
            << "); write text in double quotes, e.g. '\"classic\"'\n";
        return 2;
    }
    config.set(args[2], args[3], *value);
    if (SafeCfg::Result saved = SafeCfg::save(config, file); !saved.ok())
        return fail(err, saved, "cannot save " + file);
    line["value"] = cfg::to_json(*value);
    out << json::dump(line) << "\n";
    return 0;
}

const bool registered = sim::register_command({"cfg", "get|set FILE SECTION KEY [VALUE]",
                                               "prints one key of a configuration file, or sets it to a "
                                               "literal (null, true, 12, 0.5, \"text\", [..], {..})",
                                               run});

}  // namespace
