/*
 * Settles which face id stands for a player and where its picture lies. id_of goes by the stored
 * avatar first: "none", then a current face id, then an id in FROM_OLD; failing these, for_name
 * hashes the name with the player's ref as salt. HER and HIM narrow the pool that for_name draws
 * from, and a name listed there also overrules an old avatar.
 */
#include "content/pieces/faces.h"

#include <algorithm>
#include <span>
#include <system_error>

#include "platform/numeric/stable_hash.h"

namespace Faces {

constexpr std::array<OldAvatar, 17> FROM_OLD = {{
    {"orbel", "amira"},
    {"conch", "arjun"},
    {"coral", "mei"},
    {"lotus", "lina"},
    {"tiger", "rayan"},
    {"dolphin", "zara"},
    {"star", "daniel"},
    {"moon", "omar"},
    {"ember", "sam"},
    {"leaf", "hana"},
    {"wave", "sofia"},
    {"crown", "kofi"},
    {"noor", "amira"},
    {"arif", "arjun"},
    {"kai", "rayan"},
    {"dev", "arjun"},
    {"aisha", "hana"},
}};

constexpr std::array<std::string_view, 32> HER = {
    "Nadia", "Sadia", "Mitu", "Farhana", "Rumi",  "Tania", "Nusrat", "Jannat", "Mim",    "Tasnim", "Anika",
    "Puja",  "Lamia", "Riya", "Sumaiya", "Nurul", "Siti",  "Aisyah", "Farah",  "Liyana", "Alya",   "Mei Ling",
    "Priya", "Sarah", "Maya", "Sofia",   "Aisha", "Elena", "Hana",   "Zara",   "Lina",   "Amara"};

constexpr std::array<std::string_view, 32> HIM = {
    "Rafi",  "Tanvir", "Arif",  "Shuvo", "Imran", "Sabbir", "Rakib", "Hasan",  "Fahim", "Rasel", "Sakib",
    "Nabil", "Shanto", "Tamim", "Ovi",   "Aiman", "Hafiz",  "Amir",  "Danial", "Irfan", "Haziq", "Wei Jie",
    "Arjun", "Daniel", "Leo",   "Omar",  "Lucas", "Noah",   "Yusuf", "Mateo",  "Ethan", "Kenji"};

namespace {

template <std::size_t N>
bool holds(const std::array<std::string_view, N>& list, std::string_view text) {
    return std::find(list.begin(), list.end(), text) != list.end();
}

}  // namespace

std::string_view for_name(std::string_view name, std::string_view salt) {
    std::span<const std::string_view> pool = PEOPLE;
    if (holds(HER, name)) {
        pool = WOMEN;
    } else if (holds(HIM, name)) {
        pool = MEN;
    }
    // The salt changes the hash but not the pool. Reordering or resizing a pool would give players
    // other faces.
    std::string salted = std::string(name) + std::string(salt);
    return pool[platform::stable_hash32(salted) % pool.size()];
}

std::string_view id_of(const PlayerFace& player) {
    std::string_view avatar = player.avatar ? std::string_view(*player.avatar) : std::string_view();
    std::string_view name = player.name ? std::string_view(*player.name) : std::string_view();
    if (avatar == NONE) return NONE;
    auto face = std::find(PEOPLE.begin(), PEOPLE.end(), avatar);
    // Returns the constant's own view, since avatar points into player and may not outlive it.
    if (face != PEOPLE.end()) return *face;
    auto old = std::find_if(FROM_OLD.begin(), FROM_OLD.end(),
                            [&](const OldAvatar& o) { return o.old_id == avatar; });
    // An old avatar "star" with the name "Mitu" goes on to for_name, not to "daniel".
    if (old != FROM_OLD.end() && !holds(HER, name) && !holds(HIM, name)) return old->face;
    return for_name(name, player.ref ? std::string_view(*player.ref) : std::string_view());
}

std::optional<std::filesystem::path> texture(std::string_view face_id, const std::filesystem::path& assets) {
    if (!holds(PEOPLE, face_id)) return std::nullopt;
    std::filesystem::path file = assets / "faces" / (std::string(face_id) + ".png");
    std::error_code ec;
    // With an error_code a failed lookup gives false instead of throwing, so it counts as no
    // picture.
    if (!std::filesystem::is_regular_file(file, ec)) return std::nullopt;
    return file;
}

}  // namespace Faces
