/*
 * Describes the machine. The OS name is chosen at compile time and the model is read from the
 * system, while the device id is read from its file or, if that holds no usable id, made from
 * random bytes and stored before it is returned.
 */
#include "platform/system/device.h"

#include <fstream>

#include "platform/crypto/random.h"
#include "platform/files/paths.h"
#include "platform/files/posix_file_system.h"

namespace platform {

namespace {

constexpr const char* ID_FILE = "device_id";
constexpr std::size_t ID_LENGTH = 32;
// Far more than the id and its line end; a longer file is garbage and is replaced.
constexpr std::size_t MAX_ID_FILE = 4096;

bool valid_id(std::string_view s) {
    return s.size() == ID_LENGTH && s.find_first_not_of("0123456789abcdef") == std::string::npos;
}

// Written beside the final name, synced, then renamed over it: a crash leaves the old file or the new.
files::Status write_durably(files::FileSystem& fs, const std::string& dir, const std::string& path,
                            const std::string& text) {
    const std::string temp = path + ".new";
    files::Status s = fs.write(temp, text);
    // Synced before the rename, so the final name never points at contents that have not reached
    // the disk; syncing the folder afterwards makes the rename itself last.
    if (s.ok()) s = fs.sync(temp);
    if (s.ok()) s = fs.rename(temp, path);
    if (s.ok()) s = fs.sync_dir(dir);
    if (!s.ok()) (void)fs.remove(temp);
    return s;
}

}  // namespace

std::string os_name() {
#if defined(__EMSCRIPTEN__)
    return "Web";
#elif defined(__ANDROID__)
    return "Android";
#elif defined(__APPLE__) && defined(CARROM_IOS)
    // __APPLE__ is defined for both systems, so the iOS test must come before the macOS one.
    return "iOS";
#elif defined(__APPLE__)
    return "macOS";
#elif defined(_WIN32)
    return "Windows";
#else
    return "Linux";
#endif
}

std::string device_model() {
    // A Linux path. Where it cannot be read, name stays empty and the answer is "GenericDevice".
    std::ifstream in("/sys/devices/virtual/dmi/id/product_name");
    std::string name;
    std::getline(in, name);
    while (!name.empty() && name.back() == ' ') name.pop_back();
    bool printable = !name.empty() && name.size() <= 64;
    for (char c : name) printable = printable && c >= 0x20 && c < 0x7f;
    return printable ? name : "GenericDevice";
}

files::Result<std::string> device_id(const std::filesystem::path& data_folder) {
    files::PosixFileSystem fs;
    const std::string dir = data_folder.string();
    const std::string path = files::join(dir, ID_FILE);
    auto kept = fs.read(path, MAX_ID_FILE);
    if (kept.ok()) {
        const std::string_view text = kept.value();
        const std::string_view id = text.substr(0, ID_LENGTH);
        // A valid id means at least 32 characters were read, so when the size is not 32, index 32
        // exists. Text after the line end is ignored.
        if (valid_id(id) && (text.size() == ID_LENGTH || text[ID_LENGTH] == '\n')) return std::string(id);
    } else if (kept.error().code != files::Errc::not_found && kept.error().code != files::Errc::too_large) {
        // Only a missing or too large file goes on to a new id, as does one read with the wrong
        // contents.
        return kept.error();
    }
    if (files::Status s = fs.make_dirs(dir); !s.ok()) return s.error();
    // Each byte gives two hex digits: 16 bytes make the 32 characters.
    auto fresh = random_hex(ID_LENGTH / 2);
    if (!fresh) return files::Error{files::Errc::io, "no random bytes for a device id"};
    if (files::Status s = write_durably(fs, dir, path, *fresh + "\n"); !s.ok()) return s.error();
    return *fresh;
}

}  // namespace platform
