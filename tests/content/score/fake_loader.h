/*
 * Lets a test decide when a background load ends. A path goes from request into in_flight, is
 * added to finished by finish_all, and leaves both when take puts it into resource_cache. load and
 * reload are the synchronous way in and log to disk_reads. The returned picture's path ends in #
 * and a version number, so a test can tell old content from new.
 */
#pragma once
// An image loader over a set of files in memory that records every read, for the art cache's tests.
#include <map>
#include <set>
#include <string>
#include <vector>

#include "content/score/image_loader.h"

class FakeLoader : public Pieces::ImageLoader {
  public:
    // std::less<> lets contains look up a string_view without building a string first.
    std::set<std::string, std::less<>> files;
    std::set<std::string, std::less<>> resource_cache;
    std::set<std::string, std::less<>> in_flight;
    std::set<std::string, std::less<>> finished;
    std::vector<std::string> disk_reads;
    std::vector<std::string> requests;
    std::vector<std::string> waits;  // takes that had to block
    bool refuse = false;
    // The file's version, raised when a content pack replaces it.
    std::map<std::string, int, std::less<>> version;
    // The version as it was at request time. take reports this one, so a load started before a
    // content pack yields the old picture.
    std::map<std::string, int, std::less<>> requested_version;

    bool exists(std::string_view path) override { return files.contains(path); }
    Pieces::PictureRef load(std::string_view path) override {
        if (!files.contains(path)) return nullptr;
        if (!resource_cache.contains(path)) return reload(path);
        return picture(path);
    }
    Pieces::PictureRef reload(std::string_view path) override {
        // A missing file returns before the log entry, so disk_reads holds only files that exist.
        if (!files.contains(path)) return nullptr;
        disk_reads.emplace_back(path);
        resource_cache.emplace(path);
        return picture(path);
    }
    bool cached(std::string_view path) override { return resource_cache.contains(path); }
    bool request(std::string_view path) override {
        if (refuse) return false;
        requests.emplace_back(path);
        in_flight.emplace(path);
        // The index operator adds an absent path with the value 0, so files start at version 0
        // without set-up.
        requested_version[std::string(path)] = version[std::string(path)];
        return true;
    }
    bool ready(std::string_view path) override { return finished.contains(path); }
    Pieces::PictureRef take(std::string_view path) override {
        if (!finished.contains(path)) waits.emplace_back(path);
        in_flight.erase(std::string(path));
        finished.erase(std::string(path));
        resource_cache.emplace(path);
        auto p = std::make_shared<Pieces::Picture>();
        p->path = std::string(path) + "#" + std::to_string(requested_version[std::string(path)]);
        return p;
    }
    // The paths stay in in_flight too, because a finished load still has to be taken.
    void finish_all() { finished.insert(in_flight.begin(), in_flight.end()); }

  private:
    Pieces::PictureRef picture(std::string_view path) {
        auto p = std::make_shared<Pieces::Picture>();
        p->path = std::string(path) + "#" + std::to_string(version[std::string(path)]);
        return p;
    }
};
