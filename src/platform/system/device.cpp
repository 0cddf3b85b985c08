#include "platform/system/device.h"

#include <fcntl.h>
#include <unistd.h>

#include <fstream>

#include "platform/crypto/random.h"

namespace platform {

namespace {

constexpr const char* ID_FILE = "device_id";
constexpr std::size_t ID_LENGTH = 32;

bool valid_id(const std::string& s) {
    return s.size() == ID_LENGTH && s.find_first_not_of("0123456789abcdef") == std::string::npos;
}

// Written beside the final name, synced, then renamed over it: a crash leaves the old file or the new.
bool write_durably(const std::filesystem::path& path, const std::string& text) {
    std::filesystem::path temp = path;
    temp += ".new";
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) return false;
    bool ok = ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size()) && ::fsync(fd) == 0;
    ok = ::close(fd) == 0 && ok;
    if (ok) ok = ::rename(temp.c_str(), path.c_str()) == 0;
    if (!ok) ::unlink(temp.c_str());
    return ok;
}

}  // namespace

std::string os_name() {
#if defined(__EMSCRIPTEN__)
    return "Web";
#elif defined(__ANDROID__)
    return "Android";
#elif defined(__APPLE__) && defined(CARROM_IOS)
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
    std::ifstream in("/sys/devices/virtual/dmi/id/product_name");
    std::string name;
    std::getline(in, name);
    while (!name.empty() && name.back() == ' ') name.pop_back();
    bool printable = !name.empty() && name.size() <= 64;
    for (char c : name) printable = printable && c >= 0x20 && c < 0x7f;
    return printable ? name : "GenericDevice";
}

std::optional<std::string> device_id(const std::filesystem::path& data_folder) {
    const std::filesystem::path path = data_folder / ID_FILE;
    {
        std::ifstream in(path, std::ios::binary);
        char head[ID_LENGTH + 1] = {};
        in.read(head, ID_LENGTH + 1);  // the id and its line end, never more
        std::string kept(head, static_cast<std::size_t>(in.gcount()));
        if (kept.size() == ID_LENGTH + 1 && kept.back() == '\n') kept.pop_back();
        if (valid_id(kept)) return kept;
    }
    std::error_code ec;
    std::filesystem::create_directories(data_folder, ec);
    auto fresh = random_hex(ID_LENGTH / 2);
    if (!fresh || !write_durably(path, *fresh + "\n")) return std::nullopt;
    return fresh;
}

}  // namespace platform
