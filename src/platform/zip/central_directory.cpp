/*
 * Lists the entry names of a ZIP file by reading its central directory directly. It searches the
 * file's tail for the end record, switches to the 64-bit record when the short fields are full,
 * then loads the directory and walks its entries. Sizes and offsets found in the file are checked
 * against its real length or a cap before they are used, and any mismatch gives nullopt, not a
 * partial list.
 */
#include "platform/zip/central_directory.h"

#include <cstdio>
#include <memory>

namespace platform {

namespace {

constexpr std::uint32_t END_SIG = 0x06054b50;
constexpr std::uint32_t END64_LOCATOR_SIG = 0x07064b50;
constexpr std::uint32_t END64_SIG = 0x06064b50;
constexpr std::uint32_t ENTRY_SIG = 0x02014b50;
constexpr std::size_t END_SIZE = 22;
constexpr std::size_t MAX_COMMENT = 65535;
constexpr std::uint64_t MAX_DIRECTORY = 64u << 20;  // bytes of central directory read at most

struct FileClose {
    void operator()(std::FILE* f) const { std::fclose(f); }
};

// Little-endian, built from the highest byte down: 34 12 gives 0x1234.
std::uint64_t le(const std::uint8_t* p, int bytes) {
    std::uint64_t v = 0;
    for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | p[i];
    return v;
}

// A short read counts as failure. A size of 0 succeeds, which is how an empty directory gets
// through.
bool read_at(std::FILE* f, std::uint64_t offset, std::size_t size, std::vector<std::uint8_t>& out) {
    out.resize(size);
    if (fseeko(f, static_cast<off_t>(offset), SEEK_SET) != 0) return false;
    return std::fread(out.data(), 1, size, f) == size;
}

}  // namespace

std::optional<std::vector<std::string>> read_central_names(const std::filesystem::path& path,
                                                           std::size_t max_entries) {
    std::unique_ptr<std::FILE, FileClose> file(std::fopen(path.c_str(), "rb"));
    if (!file) return std::nullopt;
    return read_central_names(file.get(), max_entries);
}

std::optional<std::vector<std::string>> read_central_names(std::FILE* f, std::size_t max_entries) {
    if (fseeko(f, 0, SEEK_END) != 0) return std::nullopt;
    off_t end = ftello(f);
    if (end < static_cast<off_t>(END_SIZE)) return std::nullopt;
    const std::uint64_t size = static_cast<std::uint64_t>(end);

    std::size_t tail_size = static_cast<std::size_t>(std::min<std::uint64_t>(size, END_SIZE + MAX_COMMENT));
    std::vector<std::uint8_t> tail;
    if (!read_at(f, size - tail_size, tail_size, tail)) return std::nullopt;

    // The end record is the last signature whose comment runs exactly to the end of the file.
    std::optional<std::size_t> at;
    // Starts at the last place a whole record fits; a 22 byte file tests only i = 0. The length
    // test rejects a signature that merely occurs inside the comment.
    for (std::size_t i = tail_size - END_SIZE + 1; i-- > 0;) {
        if (le(&tail[i], 4) == END_SIG && i + END_SIZE + le(&tail[i + 20], 2) == tail_size) {
            at = i;
            break;
        }
    }
    if (!at) return std::nullopt;
    const std::uint8_t* e = &tail[*at];
    std::uint64_t count = le(e + 10, 2);
    std::uint64_t dir_size = le(e + 12, 4);
    std::uint64_t dir_offset = le(e + 16, 4);
    const std::uint64_t end_offset = size - tail_size + *at;

    // A field with all bits set means the value is in the 64-bit record, whose locator sits in the
    // 20 bytes before the end record. All three values are then taken from there.
    if (count == 0xffff || dir_size == 0xffffffff || dir_offset == 0xffffffff) {
        std::vector<std::uint8_t> locator, end64;
        if (end_offset < 20 || !read_at(f, end_offset - 20, 20, locator) ||
            le(locator.data(), 4) != END64_LOCATOR_SIG)
            return std::nullopt;
        std::uint64_t end64_offset = le(locator.data() + 8, 8);
        if (size < 56 || end64_offset > size - 56 || !read_at(f, end64_offset, 56, end64) ||
            le(end64.data(), 4) != END64_SIG)
            return std::nullopt;
        count = le(end64.data() + 32, 8);
        dir_size = le(end64.data() + 40, 8);
        dir_offset = le(end64.data() + 48, 8);
    }
    // Comparing with size - dir_offset, after dir_offset is known to fit, avoids a sum that could
    // overflow.
    if (count > max_entries || dir_size > MAX_DIRECTORY || dir_offset > size || dir_size > size - dir_offset)
        return std::nullopt;

    std::vector<std::uint8_t> dir;
    if (!read_at(f, dir_offset, static_cast<std::size_t>(dir_size), dir)) return std::nullopt;
    std::vector<std::string> names;
    names.reserve(static_cast<std::size_t>(count));
    std::size_t pos = 0;
    for (std::uint64_t i = 0; i < count; ++i) {
        // pos never passes dir.size(), because skip is checked before it is added, so this
        // subtraction cannot wrap.
        if (dir.size() - pos < 46 || le(&dir[pos], 4) != ENTRY_SIG) return std::nullopt;
        std::size_t name_len = le(&dir[pos + 28], 2);
        std::size_t skip = 46 + name_len + le(&dir[pos + 30], 2) + le(&dir[pos + 32], 2);
        if (dir.size() - pos < skip) return std::nullopt;
        names.emplace_back(reinterpret_cast<const char*>(&dir[pos + 46]), name_len);
        pos += skip;
    }
    return names;
}

}  // namespace platform
