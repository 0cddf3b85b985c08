/*
 * Opens an archive with libzip, judges every entry once, and serves entry contents on request.
 * open pairs libzip's sizes and attributes with the raw names from read_central_names, and records
 * problems in each ZipEntry instead of failing on them. read relies on those verdicts and refuses
 * an entry before touching its data. Positions in _entries are also libzip's indices, so the list
 * must keep its order.
 */
#include "platform/zip/zip_archive.h"

#include <sys/stat.h>
#include <zip.h>

#include "platform/zip/central_directory.h"

namespace platform {

// Closes the archive without writing anything, also on the early returns in open.
struct ZipArchive::Handle {
    zip_t* zip = nullptr;
    ~Handle() {
        if (zip) zip_discard(zip);
    }
};

const char* describe(ZipError error) {
    switch (error) {
        case ZipError::none:
            return "ok";
        case ZipError::missing:
            return "archive not found or unreadable";
        case ZipError::not_a_zip:
            return "not a ZIP archive";
        case ZipError::corrupt:
            return "archive damaged";
        case ZipError::too_many_entries:
            return "too many entries";
        case ZipError::no_such_entry:
            return "no such entry";
        case ZipError::unsafe_entry:
            return "unsafe entry";
        case ZipError::too_large:
            return "entry too large";
    }
    return "unknown";
}

ZipArchive::ZipArchive(std::unique_ptr<Handle> handle, std::vector<ZipEntry> entries, ZipLimits limits)
    : _zip(std::move(handle)), _entries(std::move(entries)), _limits(limits) {}

// Defined here because Handle is incomplete in the header, and unique_ptr needs the full type to
// delete it.
ZipArchive::~ZipArchive() = default;

ZipOpen ZipArchive::open(const std::filesystem::path& path, const ZipLimits& limits) {
    int code = 0;
    auto handle = std::make_unique<Handle>();
    handle->zip = zip_open(path.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &code);
    if (!handle->zip) {
        switch (code) {
            case ZIP_ER_NOENT:
            case ZIP_ER_OPEN:
            case ZIP_ER_READ:
                return {nullptr, ZipError::missing};
            case ZIP_ER_NOZIP:
                return {nullptr, ZipError::not_a_zip};
            default:
                return {nullptr, ZipError::corrupt};
        }
    }
    zip_int64_t count = zip_get_num_entries(handle->zip, 0);
    if (count < 0) return {nullptr, ZipError::corrupt};
    if (static_cast<std::uint64_t>(count) > limits.max_entries) return {nullptr, ZipError::too_many_entries};
    auto raw = read_central_names(path, limits.max_entries);
    // Names and libzip's details are matched by index, so differing counts would attach a name to
    // the wrong entry.
    if (!raw || raw->size() != static_cast<std::size_t>(count)) return {nullptr, ZipError::corrupt};

    std::vector<ZipEntry> entries;
    entries.reserve(raw->size());
    for (zip_uint64_t i = 0; i < static_cast<zip_uint64_t>(count); ++i) {
        zip_stat_t st;
        zip_stat_init(&st);
        // A known size is required, since read allocates its buffer from it.
        if (zip_stat_index(handle->zip, i, ZIP_FL_ENC_RAW, &st) != 0 || !(st.valid & ZIP_STAT_SIZE))
            return {nullptr, ZipError::corrupt};
        ZipEntry e;
        e.name = (*raw)[i];
        e.size = st.size;
        e.folder = !e.name.empty() && e.name.back() == '/';
        zip_uint8_t system = 0;
        zip_uint32_t attributes = 0;
        // For Unix entries the upper 16 bits hold the file mode: 0xA1FF0000 gives 0xA1FF, whose
        // type bits 0xA000 mean a symbolic link.
        if (zip_file_get_external_attributes(handle->zip, i, 0, &system, &attributes) == 0 &&
            system == ZIP_OPSYS_UNIX)
            e.link = ((attributes >> 16) & S_IFMT) == S_IFLNK;
        e.name_problem = check_zip_name(e.name);
        e.too_large = e.size > limits.max_entry_size;
        entries.push_back(std::move(e));
    }
    return {std::unique_ptr<ZipArchive>(new ZipArchive(std::move(handle), std::move(entries), limits)),
            ZipError::none};
}

// Folders can pass here although read refuses them; an archive with no entries passes too.
bool ZipArchive::all_safe() const {
    for (const ZipEntry& e : _entries)
        if (!e.safe() || e.too_large) return false;
    return true;
}

// With duplicate names the first entry wins, as in read by name. The pointer is into _entries and
// lasts only as long as the archive.
const ZipEntry* ZipArchive::find(std::string_view name) const {
    for (const ZipEntry& e : _entries)
        if (e.name == name) return &e;
    return nullptr;
}

ZipRead ZipArchive::read(std::string_view name) const {
    for (std::size_t i = 0; i < _entries.size(); ++i)
        if (_entries[i].name == name) return read(i);
    return {{}, ZipError::no_such_entry};
}

ZipRead ZipArchive::read(std::size_t index) const {
    if (index >= _entries.size()) return {{}, ZipError::no_such_entry};
    const ZipEntry& e = _entries[index];
    // A folder is reported as unsafe_entry as well, having no contents to return.
    if (!e.safe() || e.folder) return {{}, ZipError::unsafe_entry};
    if (e.too_large) return {{}, ZipError::too_large};

    zip_file_t* file = zip_fopen_index(_zip->zip, index, 0);
    if (!file) return {{}, ZipError::corrupt};
    ZipRead out;
    out.bytes.resize(static_cast<std::size_t>(e.size));
    std::uint64_t got = 0;
    std::uint8_t spare = 0;
    // libzip may return fewer bytes than asked, hence the loop. An end or an error stops it early
    // and leaves got short of the claimed size; an empty entry skips it.
    while (got < e.size) {
        zip_int64_t n = zip_fread(file, out.bytes.data() + got, e.size - got);
        if (n <= 0) break;
        got += static_cast<std::uint64_t>(n);
    }
    // One more read must find the end: data running past its claim, or a checksum that fails at the
    // end, is refused.
    bool overrun = got == e.size && zip_fread(file, &spare, 1) != 0;
    // Closing comes before the verdict, so the file is released for refused entries too, and an
    // error reported by the close counts as damage.
    bool failed = zip_fclose(file) != 0;
    if (got != e.size || overrun || failed) return {{}, ZipError::corrupt};
    return out;
}

}  // namespace platform
