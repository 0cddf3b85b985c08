#include "content/score/art_cache.h"

#include <algorithm>

#include "content/pieces/boards.h"
#include "content/pieces/venues.h"

namespace Pieces {

std::vector<ArtCache::Pending>::iterator ArtCache::_find_pending(std::string_view path) {
    return std::find_if(_pending.begin(), _pending.end(), [&](const Pending& p) { return p.path == path; });
}

PictureRef ArtCache::art(std::string_view path) {
    if (!_loader.exists(path)) return nullptr;
    auto it = _find_pending(path);
    if (it != _pending.end()) {
        const bool current = it->gen == _art_gen;
        _pending.erase(it);
        PictureRef picture = _loader.take(path);
        // A load requested before a content pack may hold the old file; the pack's must win.
        if (current) {
            _loaded_gen.insert_or_assign(std::string(path), _art_gen);
            return picture;
        }
    }
    auto gen = _loaded_gen.find(path);
    if (gen != _loaded_gen.end() && gen->second == _art_gen) return _loader.load(path);
    _loaded_gen.insert_or_assign(std::string(path), _art_gen);
    return _loader.reload(path);
}

// Requests that were read ahead and never shown would otherwise fill the pending set for good and stop
// all later read-ahead; the oldest finished ones give way. Their pictures stay in the resource cache,
// so they count as loaded in the generation they were read in.
bool ArtCache::_make_room() {
    for (auto it = _pending.begin(); _pending.size() >= MAX_PENDING && it != _pending.end();) {
        if (_loader.ready(it->path)) {
            _loader.take(it->path);
            if (it->gen == _art_gen) _loaded_gen.insert_or_assign(it->path, _art_gen);
            it = _pending.erase(it);
        } else {
            ++it;
        }
    }
    return _pending.size() < MAX_PENDING;
}

void ArtCache::_request(const std::string& path) {
    if (_find_pending(path) != _pending.end()) return;
    if (_loaded_gen.contains(path)) return;
    if (!_loader.exists(path) || _loader.cached(path)) return;
    if (!_make_room()) return;
    if (_loader.request(path)) _pending.push_back({path, _art_gen});
}

void ArtCache::read_ahead(std::string_view venue_id) {
    const std::string_view board_id = venue_board(venue(venue_id).id);
    for (const std::string& path :
         {venue_picture_path(venue_id), board_surface_path(board_id), board_frame_path(board_id)}) {
        _request(path);
    }
}

void ArtCache::release() {
    for (const Pending& p : _pending) _loader.take(p.path);
    _pending.clear();
}

std::string board_surface_path(std::string_view board_id) {
    return "assets/boards/" + std::string(board(board_id).id) + ".webp";
}

std::string board_frame_path(std::string_view board_id) {
    return "assets/boards/" + std::string(board(board_id).id) + "-frame.webp";
}

std::string venue_picture_path(std::string_view venue_id) {
    return "assets/venues/" + std::string(venue(venue_id).id) + ".webp";
}

}  // namespace Pieces
