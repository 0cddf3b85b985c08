#pragma once
// The board and venue pictures: optional, replaceable by a content pack while the app runs, and read
// ahead in the background so that turning the venue carousel does not stall. Main thread only.
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "content/score/image_loader.h"

namespace Pieces {

class ArtCache {
  public:
    static constexpr std::size_t MAX_PENDING = 8;

    explicit ArtCache(ImageLoader& loader) : _loader(loader) {}
    ArtCache(const ArtCache&) = delete;
    ArtCache& operator=(const ArtCache&) = delete;
    ~ArtCache() { release(); }

    // The picture at a path of the app's data, null when there is none. The first use after a content
    // pack reads the file afresh.
    PictureRef art(std::string_view path);
    // Background loads of the venue's picture and its board's surface and frame pictures.
    void read_ahead(std::string_view venue_id);
    // Waits for every pending background load and forgets them all.
    void release();
    // A content pack has been applied.
    void content_applied() { ++_art_gen; }

    std::int64_t art_gen() const { return _art_gen; }
    std::size_t pending() const { return _pending.size(); }

  private:
    struct Pending {
        std::string path;
        std::int64_t gen;  // the generation the request was made in
    };

    void _request(const std::string& path);
    bool _make_room();
    std::vector<Pending>::iterator _find_pending(std::string_view path);

    ImageLoader& _loader;
    std::int64_t _art_gen = 0;
    std::map<std::string, std::int64_t, std::less<>> _loaded_gen;
    std::vector<Pending> _pending;  // in request order
};

// Paths of the pictures, built only from ids that a catalogue lookup returned.
std::string board_surface_path(std::string_view board_id);
std::string board_frame_path(std::string_view board_id);
std::string venue_picture_path(std::string_view venue_id);

}  // namespace Pieces
