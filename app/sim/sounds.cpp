// carrom-sim sounds DIR: writes the generated stand-in sample files, one WAV a take.
#include <nlohmann/json.hpp>

#include "command.h"
#include "platform/audio/wav.h"
#include "platform/files/posix_file_system.h"
#include "sound/stand_in/stand_in_takes.h"

namespace {

int run(sim::Args args, std::ostream& out, std::ostream& err) {
    if (args.size() != 1 || args[0].empty()) {
        err << "usage: carrom-sim sounds DIR\n";
        return 2;
    }
    const std::string dir(args[0]);
    files::PosixFileSystem fs;
    if (!fs.make_dirs(dir).ok()) {
        err << "carrom-sim sounds: cannot make the folder '" << dir << "'\n";
        return 1;
    }
    int written = 0;
    for (const auto& [name, take] : sound::stand_in_takes()) {
        const std::string bytes = audio::encode_wav({take.rate, 1, take.data});
        const std::string path = dir + "/" + name + ".wav";
        // Through a temporary name, so that a build stopped half way leaves no torn file.
        if (!fs.write(path + ".new", bytes).ok() || !fs.rename(path + ".new", path).ok()) {
            err << "carrom-sim sounds: cannot write '" << path << "'\n";
            return 1;
        }
        ++written;
    }
    out << nlohmann::ordered_json{{"sounds", written}, {"dir", dir}}.dump() << "\n";
    return 0;
}

const bool registered =
    sim::register_command({"sounds", "DIR", "writes the generated stand-in sample files into DIR", run});

}  // namespace
