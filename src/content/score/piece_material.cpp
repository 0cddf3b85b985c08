/*
 * Translates catalogue records into shader materials. Strikers and coins both pass through
 * disc_material, which fills the shared uniforms and attaches a face picture if one can be loaded;
 * the callers then add the grade. The showcase versions start from the finished ordinary material
 * and overwrite parts of it, so their changes have to come last.
 */
#include "content/score/piece_material.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>

namespace Pieces {

namespace {

double finish_of_words(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    auto any = [&text](std::initializer_list<std::string_view> words) {
        return std::any_of(words.begin(), words.end(),
                           [&text](std::string_view w) { return text.find(w) != std::string::npos; });
    };
    // The order decides mixed descriptions, since the first match wins: "frosted glass" gives -1
    // although it also contains "glass", and "clear stone" gives 1. Matching is by substring, so
    // "glassy" counts as "glass".
    if (any({"frosted", "matte"})) return -1.0;
    if (any({"glass", "resin", "lacquer", "enamel", "crystal", "glaze", "mother-of-orbel", "clear"}))
        return 1.0;
    if (any({"marble", "jade", "onyx", "stone", "ivory", "bone"})) return -1.0;
    return 0.0;
}

const CoinSetRecord& set_for(std::string_view set_id, std::string_view look) {
    // The look "q" comes from the default set whatever set was asked for.
    return coin_set(look == "q" ? DEFAULT_SET : set_id);
}

const DiscLook& look_of(const CoinSetRecord& set, std::string_view look) {
    // A set without its own q is drawn with its w.
    return look == "q" && set.q ? *set.q : set.w;
}

void to_showcase(Material& m, double thick) {
    m.shader = std::string(SHADER_SHOWCASE);
    m.set("thick", thick);
}

}  // namespace

double finish_of(const StrikerRecord& record) {
    // The space keeps the last word of the material and the first of the note from running
    // together into a false match.
    return finish_of_words(std::string(record.spec.material) + " " + std::string(record.note));
}

double finish_of(const CoinSetRecord& record) {
    return finish_of_words(std::string(record.material) + " ");
}

Material disc_material(const DiscLook& look, bool is_striker, double finish, ImageLoader* faces) {
    Material m;
    // Only a striker gets the glass shader; a coin with glass above 0 stays on the disc shader but
    // still carries the value as a uniform.
    m.shader = std::string(is_striker && look.glass > 0.0 ? SHADER_GLASS : SHADER_DISC);
    // Material::get matches the stored type exactly, so a whole-number uniform read as a double
    // comes back null.
    m.set("kind", std::int64_t{is_striker ? 1 : 0});
    m.set("c_center", rgba(look.base[0]));
    m.set("c_mid", rgba(look.base[1]));
    m.set("c_edge", rgba(look.base[2]));
    m.set("print", std::int64_t{print_number(look.print)});
    m.set("c_ink", rgba(look.ink.value_or("#000000")));
    // The second ink falls back to the first, then to white. With neither set the pair is black
    // and white; with only a red first ink both are red.
    m.set("c_ink2", rgba(look.ink2 ? *look.ink2 : look.ink.value_or("#FFFFFF")));
    for (std::size_t i = 0; i < 4; ++i) m.set("c_t" + std::to_string(i), rgba(t_colour(look, i)));
    m.set("grooves", look.grooves ? 1.0 : 0.0);
    m.set("gloss", look.gloss);
    m.set("metal", look.metal);
    m.set("glass", look.glass);
    m.set("lustre", look.lustre);
    m.set("amount", look.amount);
    m.set("engrave", std::int64_t{look.engrave});
    m.set("depth", look.depth);
    m.set("knurl", look.knurl);
    m.set("centre", std::int64_t{centre_number(look.centre)});
    m.set("c_gem", rgba(look.gem));
    m.set("c_gold", rgba(look.inlay));
    m.set("c_rim", rgba(look.rim));
    // A finish given by the look itself overrides the one derived from the words of the record.
    m.set("finish", look.finish ? static_cast<double>(*look.finish) : finish);
    if (!look.face.empty() && faces) {
        const std::string path =
            std::string(is_striker ? "assets/strikers/" : "assets/coins/") + std::string(look.face) + ".webp";
        if (faces->exists(path)) {
            // The load can fail even when the file exists. Without a picture neither face uniform
            // is set, and the rest of the material is still usable.
            if (PictureRef picture = faces->load(path)) {
                m.set("face_tex", Texture{path, std::move(picture)});
                m.set("face_on", 1.0);
            }
        }
    }
    return m;
}

Material striker_material(std::string_view striker_id, ImageLoader* faces) {
    const StrikerRecord& s = striker(striker_id);
    Material m = disc_material(s.look, true, finish_of(s), faces);
    m.set("grade", std::int64_t{s.tier});
    return m;
}

Material showcase_material(std::string_view striker_id, ImageLoader* faces) {
    Material m = striker_material(striker_id, faces);
    // The grade and the other uniforms remain from the striker material; only the shader and thick
    // change.
    to_showcase(m, striker(striker_id).spec.thick);
    return m;
}

Material coin_material(std::string_view set_id, std::string_view look, ImageLoader* faces) {
    const CoinSetRecord& set = set_for(set_id, look);
    Material m = disc_material(look_of(set, look), false, finish_of(set), faces);
    // The look "q" gets grade 0, whatever the tier of the set asked for.
    m.set("grade", std::int64_t{look == "q" ? 0 : set.tier});
    return m;
}

Material coin_showcase_material(std::string_view set_id, std::string_view look, ImageLoader* faces) {
    Material m = coin_material(set_id, look, faces);
    to_showcase(m, COIN_THICK);
    const DiscLook& disc = look_of(set_for(set_id, look), look);
    // Replaces the rim set by disc_material with a colour 35% of the way from base[2] to base[1]:
    // channels of 0.2 and 0.6 give 0.34.
    m.set("c_rim", blend(rgba(disc.base[2]), rgba(disc.base[1]), 0.35));
    // Without an ink, c_gold keeps the inlay colour.
    if (disc.ink) m.set("c_gold", rgba(*disc.ink));
    return m;
}

}  // namespace Pieces
