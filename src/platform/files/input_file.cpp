/*
 * Opens the named path, refuses a folder, and lets the bounded read in posix_io collect the bytes.
 */
#include "platform/files/input_file.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>

#include "platform/files/posix_io.h"

namespace files {

Result<std::string> read_input(const std::string& path, std::size_t max_bytes) {
    posix::Fd fd(posix::open_retry(path.c_str(), O_RDONLY));
    if (!fd.valid()) return posix::os_error("read", path, errno);
    struct stat st {};
    if (::fstat(fd.get(), &st) != 0) return posix::os_error("read", path, errno);
    if (S_ISDIR(st.st_mode)) return posix::os_error("read", path, EISDIR);
    // A pipe or device has no useful st_size; a wrong hint only costs buffer growth, since
    // max_bytes is checked on the bytes read.
    const std::size_t hint = S_ISREG(st.st_mode) ? static_cast<std::size_t>(st.st_size) : 0;
    return posix::read_to_end(fd.get(), max_bytes, hint, "read", path);
}

}  // namespace files
