#pragma once
// The app's optional pictures as files under an assets folder. An app path "assets/<kind>/<name>.<ext>"
// names the file <folder>/<kind>/<name>.<ext>; any other path (absolute, with "..", odd characters) is
// refused and counts as missing, since paths come from catalogue ids and nothing else. Pictures are
// decoded at once or on the worker pool, their transparent texels' colour bled so that filtering shows
// no dark fringe, and kept in a resource cache bounded by bytes. Main thread only, but for the
// decoding jobs, which get copies.
#include <cstddef>
#include <filesystem>
#include <list>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "art/pictures.h"
#include "platform/image/decode.h"
#include "platform/work/worker_pool.h"

namespace art {

class AssetPictures final : public Pieces::ImageLoader {
  public:
    static constexpr std::size_t MAX_BYTES = std::size_t{192} << 20;
    // The largest side a picture may have; the textures of the art stay well under it.
    static constexpr int MAX_SIDE = 4096;

    AssetPictures(std::filesystem::path folder, platform::WorkerPool& pool,
                  std::size_t max_bytes = MAX_BYTES);
    ~AssetPictures() override;
    AssetPictures(const AssetPictures&) = delete;
    AssetPictures& operator=(const AssetPictures&) = delete;

    bool exists(std::string_view path) override;
    Pieces::PictureRef load(std::string_view path) override;
    Pieces::PictureRef reload(std::string_view path) override;
    bool cached(std::string_view path) override;
    bool request(std::string_view path) override;
    bool ready(std::string_view path) override;
    Pieces::PictureRef take(std::string_view path) override;

    // The file an app path names; empty when the path is refused.
    std::optional<std::filesystem::path> file_of(std::string_view path) const;
    std::size_t bytes() const { return _bytes; }
    std::size_t pending() const { return _jobs.size(); }

  private:
    using Decoded = std::shared_ptr<const PixelPicture>;
    struct Entry {
        Decoded picture;
        std::list<std::string>::iterator use;  // its place in _uses
    };

    void _keep(const std::string& path, Decoded picture);
    Decoded _cached(std::string_view path);

    std::filesystem::path _folder;
    platform::WorkerPool& _pool;
    std::size_t _max_bytes;
    std::size_t _bytes = 0;
    std::map<std::string, Entry, std::less<>> _cache;
    std::list<std::string> _uses;  // least recently used first
    std::map<std::string, platform::Job<Decoded>, std::less<>> _jobs;
};

// Reads and decodes one picture file and bleeds its transparent texels; null when it cannot.
std::shared_ptr<const PixelPicture> decode_picture(const std::filesystem::path& file, std::string path,
                                                   const platform::ImageLimits& limits);

}  // namespace art
