#pragma once
// The drawn faces of players without a photo: the 12 faces, the avatars of older versions, and a
// face picked by name so that the same name always shows the same face.
#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Faces {

inline constexpr std::array<std::string_view, 12> PEOPLE = {
    "amira", "rayan", "mei", "kofi", "sofia", "arjun", "zara", "omar", "lina", "daniel", "hana", "sam"};
inline constexpr std::array<std::string_view, 6> WOMEN = {"amira", "mei", "sofia", "zara", "lina", "hana"};
inline constexpr std::array<std::string_view, 6> MEN = {"rayan", "kofi", "arjun", "omar", "daniel", "sam"};
inline constexpr std::string_view NONE = "none";

struct OldAvatar {
    std::string_view old_id;
    std::string_view face;
};
extern const std::array<OldAvatar, 17> FROM_OLD;

// The computer opponents' first names, split by the face pool they draw from.
extern const std::array<std::string_view, 32> HER;
extern const std::array<std::string_view, 32> HIM;

// What a face is chosen from: the account, another player's card, or the computer opponent.
struct PlayerFace {
    std::optional<std::string> avatar;
    std::optional<std::string> name;
    std::optional<std::string> ref;  // the server's reference of the player
};

std::string_view for_name(std::string_view name, std::string_view salt = "");
std::string_view id_of(const PlayerFace& player);
// The face's picture under the assets folder when it exists; only the 12 face ids name a file.
std::optional<std::filesystem::path> texture(std::string_view face_id, const std::filesystem::path& assets);

}  // namespace Faces
