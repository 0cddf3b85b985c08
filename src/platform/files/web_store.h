#pragma once
// The page's durable folder: files live in the page's memory and reach the browser's IndexedDB
// store only when it is flushed. The crash-safe layer's fsync points (a file, then its folder) are
// where it needs data to last, so every fsync asks for a flush, which the page's loop starts once
// a frame: a reload after the flush finds the files, one before it finds the last flushed state.
#include <string>

namespace files {

enum class StoreState { LOADING, READY, FAILED };

// Mounts the store at dir and starts reading what it holds into it.
void mount_store(const std::string& dir);
StoreState store_state();

// Starts a flush when an fsync asked for one since the last; one runs at a time, and an fsync
// during a flush brings another after it.
void flush_store();
// True while a flush was asked for or runs.
bool store_flushing();

}  // namespace files
