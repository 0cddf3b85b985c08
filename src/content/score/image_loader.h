#pragma once
// What the art cache needs of the platform's image service: the real loader reads the app's data
// through the platform's resource cache and its loader threads; tests use a fake.
#include <memory>
#include <string>
#include <string_view>

namespace Pieces {

// A decoded picture; the platform's loader hands out its own subclass holding the pixels or texture.
struct Picture {
    virtual ~Picture() = default;
    std::string path;
    int width = 0;
    int height = 0;
};

using PictureRef = std::shared_ptr<const Picture>;

class ImageLoader {
  public:
    virtual ~ImageLoader() = default;
    // The app's data holds a picture at the path.
    virtual bool exists(std::string_view path) = 0;
    // The ordinary load, answered by the resource cache when it holds the picture; null on failure.
    virtual PictureRef load(std::string_view path) = 0;
    // A fresh read of the file that replaces any copy in the resource cache; null on failure.
    virtual PictureRef reload(std::string_view path) = 0;
    // The resource cache already holds the picture.
    virtual bool cached(std::string_view path) = 0;
    // Starts a background load; false when the loader refuses it.
    virtual bool request(std::string_view path) = 0;
    // The background load of the path has finished (well or not).
    virtual bool ready(std::string_view path) = 0;
    // The result of the background load, waiting for it to finish when it has not; null on failure. The
    // picture then stays in the resource cache for later ordinary loads.
    virtual PictureRef take(std::string_view path) = 0;
};

}  // namespace Pieces
