/*
 * Turns app paths into files, decodes them and keeps the results by path, dropping the least
 * recently used ones when their pixels exceed the byte bound. Every path goes through file_of
 * before the disk is touched. The direct way is load, which asks the cache first and falls back to
 * reload. The other way is request, then ready until it says yes, then take: the job only decodes,
 * and the cache changes when take collects the result. The map, the use list and the byte count
 * describe the same pictures and must change together.
 */
#include "art/asset_pictures.h"

#include <system_error>

#include "platform/image/bleed.h"

namespace art {

namespace {

constexpr std::string_view ROOT = "assets/";

bool name_char(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
}

// One folder or file name: letters, digits, '_' and '-', with at most one dot before an extension.
bool clean_part(std::string_view part, bool last) {
    // An empty part comes from a doubled slash or one at the end, as in "assets//a.png".
    if (part.empty()) return false;
    const std::size_t dot = part.find('.');
    // As a last part "a.png" passes, while "..", ".png", "a." and "a.b.png" fail. A folder may
    // have no dot at all, so no path can climb out of the assets folder.
    if (dot != std::string_view::npos &&
        (!last || dot == 0 || dot + 1 == part.size() || part.find('.', dot + 1) != std::string_view::npos))
        return false;
    for (char c : part)
        if (c != '.' && !name_char(c)) return false;
    return true;
}

platform::ImageLimits limits() {
    platform::ImageLimits l;
    l.max_side = AssetPictures::MAX_SIDE;
    return l;
}

}  // namespace

// A failed decode and an empty image both give null, so callers have one case to handle. The size
// is copied before the image is moved out of the result.
std::shared_ptr<const PixelPicture> decode_picture(const std::filesystem::path& file, std::string path,
                                                   const platform::ImageLimits& limits) {
    platform::ImageDecode d = platform::decode_image_file(file, limits);
    if (!d.ok() || !d.image || d.image->empty()) return nullptr;
    auto picture = std::make_shared<PixelPicture>();
    picture->path = std::move(path);
    picture->width = d.image->width;
    picture->height = d.image->height;
    picture->image = std::move(*d.image);
    platform::bleed_transparent(picture->image);
    return picture;
}

AssetPictures::AssetPictures(std::filesystem::path folder, platform::WorkerPool& pool, std::size_t max_bytes)
    : _folder(std::move(folder)), _pool(pool), _max_bytes(max_bytes) {}

// Decoding jobs own copies of what they read; one still running finishes into its own state.
AssetPictures::~AssetPictures() = default;

// Checks and appends one part at a time: "assets/a/b.png" adds "a", then "b.png". One bad part
// refuses the whole path.
std::optional<std::filesystem::path> AssetPictures::file_of(std::string_view path) const {
    if (!path.starts_with(ROOT)) return std::nullopt;
    std::string_view rest = path.substr(ROOT.size());
    std::filesystem::path file = _folder;
    while (true) {
        const std::size_t slash = rest.find('/');
        const bool last = slash == std::string_view::npos;
        const std::string_view part = rest.substr(0, slash);
        if (!clean_part(part, last)) return std::nullopt;
        file /= std::string(part);
        if (last) break;
        rest = rest.substr(slash + 1);
    }
    if (file.extension().empty()) return std::nullopt;
    return file;
}

// The error code overload makes a file system error count as a missing file instead of throwing.
bool AssetPictures::exists(std::string_view path) {
    const auto file = file_of(path);
    std::error_code ec;
    return file && std::filesystem::is_regular_file(*file, ec);
}

AssetPictures::Decoded AssetPictures::_cached(std::string_view path) {
    auto it = _cache.find(path);
    if (it == _cache.end()) return nullptr;
    // Splicing moves the list node without invalidating iterators, so the entry's use stays valid.
    _uses.splice(_uses.end(), _uses, it->second.use);
    return it->second.picture;
}

// Replaces the entry of a path and its share of the byte count. A null picture just removes the
// old entry, so failures are never cached and the next load tries the disk again.
void AssetPictures::_keep(const std::string& path, Decoded picture) {
    if (auto it = _cache.find(path); it != _cache.end()) {
        _bytes -= it->second.picture->image.pixels.size();
        _uses.erase(it->second.use);
        _cache.erase(it);
    }
    if (!picture) return;
    // With a bound of 100 bytes, adding 50 to a cached 60 gives 110, so the older picture goes and
    // 50 remain.
    _bytes += picture->image.pixels.size();
    _uses.push_back(path);
    _cache.emplace(path, Entry{std::move(picture), std::prev(_uses.end())});
    // The newest picture stays even when it alone is over the bound.
    while (_bytes > _max_bytes && _uses.size() > 1) {
        auto old = _cache.find(_uses.front());
        _bytes -= old->second.picture->image.pixels.size();
        _cache.erase(old);
        _uses.pop_front();
    }
}

Pieces::PictureRef AssetPictures::load(std::string_view path) {
    if (Decoded picture = _cached(path)) return picture;
    return reload(path);
}

// Always reads the file again; if that fails, the picture cached before is lost too.
Pieces::PictureRef AssetPictures::reload(std::string_view path) {
    const auto file = file_of(path);
    if (!file) return nullptr;
    Decoded picture = decode_picture(*file, std::string(path), limits());
    _keep(std::string(path), picture);
    return picture;
}

bool AssetPictures::cached(std::string_view path) {
    return _cache.find(path) != _cache.end();
}

// False means only that the path is refused. A file that is missing or broken still gets a job,
// and shows up as null from take.
bool AssetPictures::request(std::string_view path) {
    if (_jobs.find(path) != _jobs.end()) return true;
    const auto file = file_of(path);
    if (!file) return false;
    _jobs.emplace(std::string(path), _pool.submit([file = *file, name = std::string(path)]() -> Decoded {
        return decode_picture(file, name, limits());
    }));
    return true;
}

// A path without a job counts as ready, so waiting for it ends at once and take answers from the
// cache.
bool AssetPictures::ready(std::string_view path) {
    auto it = _jobs.find(path);
    return it == _jobs.end() || it->second.ready();
}

// Blocks until a running job is done. Unlike reload, a failed decode leaves an older cached
// picture in place.
Pieces::PictureRef AssetPictures::take(std::string_view path) {
    auto it = _jobs.find(path);
    if (it == _jobs.end()) return _cached(path);
    it->second.wait();
    Decoded picture = it->second.take().value_or(nullptr);
    // The name is copied because erasing the job destroys the key it is read from.
    const std::string name = it->first;
    _jobs.erase(it);
    if (picture) _keep(name, picture);
    return picture;
}

}  // namespace art
