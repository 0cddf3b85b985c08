/*
 * Looks names up in the constant tables by linear scan and combines the rows found into pitches,
 * levels, bus names and ring recipes. Material questions go through kind(), so the pair functions
 * inherit its wood fallback. For a piece's ring, striker_recipe() or coin_recipe() copies a row
 * into a recipe, which recipe_ring() turns into partials and recipe_key() into a cache key.
 * Nothing here keeps state; make_buses() alone acts on an outside object, the mixer.
 */
#include "sound/timbre.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "sound/mixer_link.h"

namespace Timbre {

namespace {

// The result points into the table itself, or is null for an unknown id, which each caller turns
// into its own fallback.
const PieceRow* row_of(std::string_view id, const auto& table) {
    for (const PieceRow& r : table)
        if (r.id == id) return &r;
    return nullptr;
}

const RingRow* ring_row(std::string_view name) {
    for (const RingRow& r : RINGS)
        if (r.name == name) return &r;
    return nullptr;
}

RingRecipe recipe_of(const PieceRow& r) {
    RingRecipe out;
    out.k = std::string(r.material);
    out.k2 = std::string(r.k2);
    out.l2 = r.l2;
    out.bright = r.bright;
    out.decay = r.decay;
    out.hard = r.hard;
    out.db = r.db;
    return out;
}

}  // namespace

const MaterialTone& kind(std::string_view material) {
    for (const MaterialTone& m : KINDS)
        if (m.name == material) return m;
    // The fallback is by position: wood must stay the second row of KINDS.
    return KINDS[1];
}

std::string family(std::string_view material) {
    const std::string_view f = kind(material).family;
    return f == "plain" ? std::string() : std::string(f);
}

// Ceramic belongs to the stone family, so "tok" with ceramic and soft gives "tok_stone_soft"; wood
// adds no family part.
std::string knock_name(std::string_view base, std::string_view material, bool soft) {
    std::string name(base);
    const std::string f = family(material);
    if (!f.empty()) name += "_" + f;
    if (soft) name += "_soft";
    return name;
}

double pitch(std::string_view a, std::string_view b) {
    return std::sqrt(kind(a).pitch * kind(b).pitch);
}

// Cloth (-4) against wood (0) gives -4, so the quieter material rules the pair.
double gain(std::string_view a, std::string_view b) {
    const double la = kind(a).level, lb = kind(b).level;
    const double low = std::min(la, lb);
    return low < 0.0 ? low : std::max(la, lb);
}

std::string bus_h(double hardness) {
    // The comparison is strict: a hardness of exactly 0.2 passes the first row and lands on the
    // next.
    for (const BusRow& r : BUSES)
        if (r.below > hardness) return std::string(r.name);
    return {};
}

// The softer body decides: wood (0.35) against brass (1.0) stays on the master bus.
std::string bus(std::string_view a, std::string_view b) {
    return bus_h(std::min(kind(a).hard, kind(b).hard));
}

double ring_db(std::string_view material, std::string_view against) {
    const RingRow* r = ring_row(kind(material).ring);
    const double own = r ? r->db : -60.0;
    // Brass (-15 dB) against cloth (0.05) gives -15 - 12 + 0.6 = -26.4 dB; against a hardness of 1
    // it keeps its own -15.
    return own + (-12.0 + 12.0 * kind(against).hard);
}

SoundMaterial striker(std::string_view id) {
    const PieceRow* r = row_of(id, STRIKERS);
    return r ? std::string(r->material) : "acrylic";
}

SoundMaterial coin(std::string_view set_id, std::string_view version) {
    if (version == "q") return "wood";
    const PieceRow* r = row_of(set_id, SETS);
    return r ? std::string(r->material) : "wood";
}

double striker_voice(std::string_view id, double weight_g, double thick_mm) {
    const PieceRow* r = row_of(id, STRIKERS);
    const double nudge = r ? r->voice : 1.0;
    // Written as negated comparisons so that NaN, like zero or a negative size, skips the powers
    // and leaves the nudge alone.
    if (!(weight_g > 0.0) || !(thick_mm > 0.0)) return nudge;
    return std::pow(15.0 / weight_g, 1.3) * std::pow(7.0 / thick_mm, 0.5) * nudge;
}

double coin_voice(std::string_view set_id, std::string_view version) {
    if (version == "q") return 1.0;
    const PieceRow* r = row_of(set_id, SETS);
    return r ? r->voice : 1.0;
}

RingRecipe striker_recipe(std::string_view id) {
    const PieceRow* r = row_of(id, STRIKERS);
    if (r) return recipe_of(*r);
    RingRecipe acrylic;
    acrylic.k = "acrylic";
    return acrylic;
}

RingRecipe coin_recipe(std::string_view set_id, std::string_view version) {
    if (version == "q") {
        RingRecipe queen;
        queen.k = "wood";
        queen.bright = 1.1;
        return queen;
    }
    const PieceRow* r = row_of(set_id, SETS);
    return r ? recipe_of(*r) : RingRecipe{};
}

// A negative hard means the recipe has no override: the kantha striker's 0.3 replaces lacquer's
// 0.5, while ivory's -1 takes wood's 0.35.
double hard_of(const RingRecipe& recipe) {
    return recipe.hard >= 0.0 ? recipe.hard : kind(recipe.k).hard;
}

std::optional<RingPartials> recipe_ring(const RingRecipe& recipe) {
    RingPartials out;
    const RingRow* base = ring_row(kind(recipe.k).ring);
    if (base) {
        double step = 1.0;
        for (std::size_t i = 0; i < 3; ++i) {
            out.partials.push_back({base->hz[i], base->amp[i] * step, base->decay[i] * recipe.decay});
            // Brightness compounds with the partial's index. The crystal striker's 1.35 turns
            // acrylic's amplitudes 1.0, 0.3, 0.1 into 1.0, 0.405 and about 0.182.
            step *= recipe.bright;
        }
        out.db = base->db;
    }
    const RingRow* second = recipe.k2.empty() ? nullptr : ring_row(kind(recipe.k2).ring);
    if (second) {
        // l2 is in decibels, so -6 scales the second ring's amplitudes by about 0.5. Bright and
        // decay shape the first material only.
        const double scale = std::pow(10.0, recipe.l2 / 20.0);
        for (std::size_t i = 0; i < 3; ++i)
            out.partials.push_back({second->hz[i], second->amp[i] * scale, second->decay[i]});
        if (!base) out.db = second->db + recipe.l2;
    }
    if (out.partials.empty()) return std::nullopt;
    return out;
}

// Holds just the fields recipe_ring() reads; hard and db do not change the partials. The jamdani
// striker gives "lacquer+brass-15 b1.05 d1.00". Recipes that differ only beyond the printed digits
// share a key.
std::string recipe_key(const RingRecipe& r) {
    char buf[160];
    std::snprintf(buf, sizeof buf, "%s+%s%.0f b%.2f d%.2f", r.k.c_str(), r.k2.c_str(), r.l2, r.bright,
                  r.decay);
    return buf;
}

SoundMaterial frame(int frame_number, std::string_view board_id) {
    const int f = std::clamp(frame_number, 0, 3);
    // Frame 1 is the metal frame, settled here by board id, so FRAMES[1] is not read.
    if (f == 1) return board_id == "silver" ? "silver" : board_id == "desert" ? "bronze" : "brass";
    return std::string(FRAMES[static_cast<std::size_t>(f)]);
}

SoundMaterial surface(int surface_number) {
    return std::string(SURFACES[static_cast<std::size_t>(std::clamp(surface_number, 0, 4))]);
}

// Scans the table itself instead of calling kind(), so the factor for an unknown name stays 1 even
// if wood's row changes.
double slide_gain(std::string_view material) {
    for (const MaterialTone& m : KINDS)
        if (m.name == material) return m.slide_gain;
    return 1.0;
}

double slide_pitch(std::string_view material) {
    for (const MaterialTone& m : KINDS)
        if (m.name == material) return m.slide_pitch;
    return 1.0;
}

void make_buses(sound::MixerLink& mixer) {
    for (const BusRow& r : BUSES) {
        // Skipping buses that already exist makes a repeated call harmless; the nameless row
        // stands for the master and needs no bus.
        if (r.name.empty() || mixer.bus(r.name) >= 0) continue;
        const int b = mixer.add_bus(r.name, sound::MASTER_BUS);
        if (b >= 0) mixer.eq(b, r.gains);
    }
}

}  // namespace Timbre
