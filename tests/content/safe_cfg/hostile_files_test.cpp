// The file set on a real folder where something other than the game's own file stands at a name:
// links, a pipe, a folder, a file too large to be one of ours.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "content/safe_cfg/safe_cfg.h"
#include "platform/cfg/codec.h"
#include "platform/files/posix_file_system.h"

namespace {

namespace fs = std::filesystem;
using Code = SafeCfg::Code;

// A temporary folder that lives as long as the object. If it can't be made, `path` stays empty,
// and the test has to check that before it uses the folder.
struct Folder {
    fs::path path;
    Folder() {
        // mkdtemp writes the chosen name over the X's, so it needs a string of our own that it may
        // change.
        std::string pattern = (fs::temp_directory_path() / "carrom-hostile-XXXXXX").string();
        if (::mkdtemp(pattern.data())) path = pattern;
    }
    ~Folder() {
        // The error_code form keeps a failed removal from throwing out of the destructor.
        // remove_all deletes a link itself and doesn't follow it, so /dev/zero and the private
        // file aren't touched through one.
        std::error_code ec;
        fs::remove_all(path, ec);
    }
};

std::string contents(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// The number tells who wrote a file: 1 is the save made before the obstacle is placed, 2 the save
// under test and 7 the private file.
cfg::Config numbered(int n) {
    cfg::Config c;
    c.set("save", "n", n);
    return c;
}

TEST(SafeCfgHostileFiles, WhatIsNotOurFileIsNeitherFollowedNorCopiedNorWrittenThrough) {
    // `place` puts the obstacle at `at`, and `load` and `save` are the codes expected with it
    // there. An obstacle at P itself blocks both, except for the oversized file, while one at
    // P.new or P.bak blocks neither.
    struct Case {
        const char* name;
        const char* at;  // the file of the set that something else stands in for
        void (*place)(const fs::path& at, const fs::path& elsewhere);
        Code load, save;
    };
    // `elsewhere` is a private file outside the data folder.
    const Case cases[] = {
        {"P links to /dev/zero", "settings.cfg",
         [](const fs::path& at, const fs::path&) { fs::create_symlink("/dev/zero", at); }, Code::cannot_open,
         Code::cannot_open},
        {"P is a pipe", "settings.cfg",
         [](const fs::path& at, const fs::path&) { ::mkfifo(at.c_str(), 0600); }, Code::cannot_open,
         Code::cannot_open},
        {"P is a folder", "settings.cfg",
         [](const fs::path& at, const fs::path&) { fs::create_directory(at); }, Code::cannot_open,
         Code::cannot_open},
        {"P links to a private file", "settings.cfg",
         [](const fs::path& at, const fs::path& elsewhere) { fs::create_symlink(elsewhere, at); },
         Code::cannot_open, Code::cannot_open},
        {"P is larger than any file of ours", "settings.cfg",
         [](const fs::path& at, const fs::path&) {
             // resize_file extends the one byte to just over the cap without writing the data out.
             // Such a file counts as damaged, so a load gives corrupt but a save may replace it,
             // whereas a link, pipe or folder at P stops the save.
             std::ofstream(at) << "x";
             fs::resize_file(at, SafeCfg::MAX_FILE_BYTES + 1);
         },
         Code::corrupt, Code::ok},
        {"a planted P.new link", "settings.cfg.new",
         [](const fs::path& at, const fs::path& elsewhere) { fs::create_symlink(elsewhere, at); }, Code::ok,
         Code::ok},
        {"a planted P.bak link", "settings.cfg.bak",
         [](const fs::path& at, const fs::path& elsewhere) { fs::create_symlink(elsewhere, at); }, Code::ok,
         Code::ok},
    };
    // A read that blocked on the pipe would hang the test; this ends it instead.
    alarm(60);
    // Each case gets two new folders, so nothing placed or copied for one obstacle can affect the
    // next.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Folder data, outside;
        ASSERT_FALSE(data.path.empty() || outside.path.empty());
        files::PosixFileSystem files;
        SafeCfg::Context context(
            files, [] { return std::int64_t{1767000000}; }, [](std::string_view) {});
        const std::string path = (data.path / "settings.cfg").string();
        const bool p_is_ours = std::string_view(c.at) != "settings.cfg";
        // Where only P.new or P.bak is replaced, a good P has to exist first. Without it the load
        // would have nothing of ours to read and couldn't give ok.
        if (p_is_ours) {
            ASSERT_TRUE(SafeCfg::save(numbered(1), path, "", context).ok());
        }

        const fs::path elsewhere = outside.path / "private.cfg";
        // The private file is a valid unencrypted config. If a load followed the link it would
        // succeed with n 7, so a refusal can't be mistaken for a parse error.
        const std::string secret = *cfg::encode(numbered(7), "").bytes;
        std::ofstream(elsewhere) << secret;
        fs::permissions(elsewhere, fs::perms::owner_read | fs::perms::owner_write);
        c.place(data.path / c.at, elsewhere);
        // symlink_status describes the link itself. A plain status would follow it and report the
        // type of the target, and the later comparison would miss a link replaced by a regular
        // file.
        const auto placed = fs::symlink_status(data.path / c.at).type();

        cfg::Config loaded;
        EXPECT_EQ(SafeCfg::load_into(loaded, path, "", context).code, c.load);
        EXPECT_EQ(SafeCfg::save(numbered(2), path, "", context).code, c.save);

        EXPECT_EQ(contents(elsewhere), secret) << "nothing is written through a link";
        // The save has to put version 2 in P and leave nothing at P.new, not even a dangling link,
        // which is why the check uses symlink_status here too.
        if (p_is_ours) {
            cfg::Config now;
            EXPECT_TRUE(SafeCfg::load_into(now, path, "", context).ok());
            EXPECT_EQ(now, numbered(2));
            EXPECT_FALSE(fs::exists(fs::symlink_status(data.path / "settings.cfg.new")));
        } else if (c.save != Code::ok) {
            EXPECT_EQ(fs::symlink_status(data.path / c.at).type(), placed) << "what stood there is kept";
        }
        // Looks through whatever load and save left beside the obstacle, including backups and
        // damaged copies. The name under test is skipped, because the test itself put something
        // there.
        for (const auto& entry : fs::directory_iterator(data.path)) {
            const fs::path& p = entry.path();
            if (!fs::is_regular_file(fs::symlink_status(p)) || p.filename() == c.at) continue;
            SCOPED_TRACE(p.filename().string());
            EXPECT_LE(fs::file_size(p), SafeCfg::MAX_FILE_BYTES) << "no copy beyond the cap";
            // The private file is readable by its owner only, so a copy with wider permissions
            // would show its contents to other users.
            EXPECT_EQ(fs::status(p).permissions() & (fs::perms::group_all | fs::perms::others_all),
                      fs::perms::none)
                << "readable by its owner only";
            EXPECT_EQ(contents(p).find(secret), std::string::npos) << "the private file is not copied in";
        }
    }
    // Cancels the timer, which belongs to the whole process and would otherwise end a later test.
    alarm(0);
}

}  // namespace
