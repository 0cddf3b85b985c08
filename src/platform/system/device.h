#pragma once
// What the game says about the machine it runs on: the OS's name, the device model, and a device id
// that stays the same from launch to launch.
#include <filesystem>
#include <string>

#include "platform/files/status.h"

namespace platform {

// "Linux", "Android", "iOS", "Web", "Windows" or "macOS".
std::string os_name();

// The maker's model name when the system tells it (printable, at most 64 characters), else
// "GenericDevice".
std::string device_model();

// 32 lower-case hex digits of random bytes, kept in the file "device_id" of the given user data folder
// and made there on first use, or when the file holds anything else. A file that is there but cannot
// be read (an I/O error, a link, a device) is an error and stays as it is: the online pass phrase is
// built from the id, so a new one would lock the player out of what the old one sealed. Also an
// error when a new id cannot be kept.
files::Result<std::string> device_id(const std::filesystem::path& data_folder);

}  // namespace platform
