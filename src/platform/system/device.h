#pragma once
// What the game says about the machine it runs on: the OS's name, the device model, and a device id
// that stays the same from launch to launch.
#include <filesystem>
#include <optional>
#include <string>

namespace platform {

// "Linux", "Android", "iOS", "Web", "Windows" or "macOS".
std::string os_name();

// The maker's model name when the system tells it (printable, at most 64 characters), else
// "GenericDevice".
std::string device_model();

// 32 lower-case hex digits of random bytes, kept in the file "device_id" of the given user data folder
// and made there on first use (or when the file holds anything else). nullopt when it cannot be kept.
std::optional<std::string> device_id(const std::filesystem::path& data_folder);

}  // namespace platform
