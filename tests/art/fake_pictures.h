#pragma once
// An image loader whose pictures are made up in memory, counting how often it is asked.
#include <map>
#include <memory>
#include <set>
#include <string>

#include "art/pictures.h"

namespace art_testing {

class FakePictures final : public Pieces::ImageLoader {
  public:
    // A 4 x 4 opaque picture at the path.
    void add(const std::string& path, int width = 4, int height = 4) {
        auto p = std::make_shared<art::PixelPicture>();
        p->path = path;
        p->width = width;
        p->height = height;
        p->image = *platform::make_image(width, height, {200, 180, 120, 255});
        _pictures[path] = p;
    }

    // A picture of the given pixels at the path.
    void add_image(const std::string& path, platform::Image image) {
        auto p = std::make_shared<art::PixelPicture>();
        p->path = path;
        p->width = image.width;
        p->height = image.height;
        p->image = std::move(image);
        _pictures[path] = p;
    }

    bool exists(std::string_view path) override {
        ++exists_calls;
        return _pictures.count(std::string(path)) > 0;
    }
    Pieces::PictureRef load(std::string_view path) override {
        ++load_calls;
        auto it = _pictures.find(std::string(path));
        return it == _pictures.end() ? nullptr : it->second;
    }
    Pieces::PictureRef reload(std::string_view path) override { return load(path); }
    bool cached(std::string_view) override { return false; }
    bool request(std::string_view) override { return false; }
    bool ready(std::string_view) override { return true; }
    Pieces::PictureRef take(std::string_view) override { return nullptr; }

    int exists_calls = 0;
    int load_calls = 0;

  private:
    std::map<std::string, Pieces::PictureRef> _pictures;
};

// Points the painters at a fake loader for one test and forgets its pictures afterwards.
class WithPictures {
  public:
    WithPictures() {
        Shine::release_pics();
        Shine::use_pictures(&pictures);
    }
    ~WithPictures() {
        Shine::use_pictures(nullptr);
        Shine::release_pics();
    }
    FakePictures pictures;
};

}  // namespace art_testing
