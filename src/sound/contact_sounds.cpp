// The sounds of a shot's contacts: layered knocks chosen by the materials' families and pitched by
// material and speed, the rings of the bodies, the nets with their clinks; and the two timing
// figures the scheduler needs, the latency lead and the horizon of a frame.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "sound/sfx_player.h"
#include "sound/timbre.h"

namespace sound {

using CarromEngine::SimEvent;
using CarromEngine::STRIKER_ID;

namespace {

constexpr double JITTER = 0.03;
constexpr double RING_JITTER = 0.015;
constexpr double NET_JITTER = 0.04;
constexpr double JAW_RADII = 1.25;  // pocket radii around a centre where a wall contact is a jaw knock
// Seconds after a jaw knock during which the same body's fall makes no pocket sound.
constexpr double KNOCK_HIDES_FALL = 0.15;
// A contact inside the repeat gap still sounds if it is at least this many times faster than the
// last one let through; a rattle's speed is scaled by it too.
constexpr double REPEAT_FACTOR = 1.6;

}  // namespace

// Loudness follows the logarithm of speed: v equal to full gives LOUD_TOP, and a tenth of that
// speed gives 13 dB less, down to a floor of -50. Raising v to at least 1 keeps the logarithm
// finite for a contact at rest.
double SfxPlayer::loud(double v, double full) {
    return std::clamp(LOUD_TOP + 13.0 * std::log10(std::max(v, 1.0) / full), -50.0, LOUD_TOP);
}

// Worked out on the first call and then served from _lead. On Android at 60 Hz with an output
// latency of 0.04 s, audio is 0.04 + 0.055 = 0.095 and picture is 2.5 / 60 = 0.042, so sounds
// start about 0.053 s ahead. A negative result means the picture is the later of the two and
// sounds wait for it. A recording has no such delays to even out and uses 0.
double SfxPlayer::lead() {
    if (_lead) return *_lead;
    if (_setup.recording) {
        _lead = 0.0;
        return 0.0;
    }
    const std::string& os = _setup.os_name;
    const double allowance = os == "Android" ? 0.055 : os == "Web" ? 0.03 : os == "iOS" ? 0.008 : 0.005;
    const double hz = _setup.refresh_hz > 0.0 ? _setup.refresh_hz : 60.0;
    const double picture = 1.5 / hz + (os == "Android" ? 1.0 / hz : 0.0);
    const double audio = (_output ? _output->latency() : 0.0) + allowance;
    _lead = std::clamp(audio - picture, -0.05, 0.12);
    char line[160];
    std::snprintf(line, sizeof line,
                  "sfx: the audio's delay %d ms, the picture's %d ms: sounds start %d ms %s",
                  static_cast<int>(audio * 1000.0), static_cast<int>(picture * 1000.0),
                  static_cast<int>(std::abs(*_lead) * 1000.0), *_lead >= 0.0 ? "ahead" : "after");
    _setup.log(line);
    return *_lead;
}

// The frame time gets a 30% margin: 0.016 s gives 0.0208 plus _mix_max. The clamp keeps a stalled
// frame from stretching the horizon past 0.065 plus _mix_max.
double SfxPlayer::horizon(double frame_s) {
    return std::clamp(frame_s, 0.004, 0.05) * 1.3 + _mix_max;
}

SoundMaterial SfxPlayer::_mat(int id) const {
    const auto it = _shot.ids.find(id);
    if (it != _shot.ids.end()) return it->second;
    return id == STRIKER_ID ? "acrylic" : "wood";
}

double SfxPlayer::_voice_of(int id) const {
    const auto it = _shot.voice.find(id);
    return it == _shot.voice.end() ? 1.0 : it->second;
}

const RingRecipe* SfxPlayer::_recipe(int id) const {
    const auto it = _shot.recipe.find(id);
    return it == _shot.recipe.end() ? nullptr : &it->second;
}

double SfxPlayer::_hard(int id) const {
    const RingRecipe* r = _recipe(id);
    return r ? Timbre::hard_of(*r) : Timbre::kind(_mat(id)).hard;
}

double SfxPlayer::_recipe_db(int id) const {
    const RingRecipe* r = _recipe(id);
    return r ? r->db : 0.0;
}

// Takes one unit of the contact budget, or returns false when none is left, in which case the
// caller drops the whole contact with its rings. Callers test it last in their conditions, so
// muted or too slow contacts cost nothing.
bool SfxPlayer::_spend() {
    if (_budget <= 0) return false;
    --_budget;
    return true;
}

// Forgets the last shot's contact times, which would otherwise be compared with the new shot's,
// and the bodies held in the nets. The rings of all the shot's materials and recipes are built
// here, so that a contact finds them ready instead of paying for the synthesis itself.
void SfxPlayer::new_shot(const std::vector<CarromEngine::Point>& pockets, double pocket_r,
                         const ShotMaterials& materials) {
    _pairs.clear();
    _walls.clear();
    _knocks.clear();
    _nets.clear();
    _pockets = pockets;
    _pocket_r = pocket_r;
    _shot = materials;
    std::vector<RingRecipe> recipes;
    for (const auto& [id, r] : _shot.recipe) recipes.push_back(r);
    prepare_recipes(recipes);
    // A NaN would pass through clamp unchanged, so non-finite roughness is replaced by 1 first.
    _rough = std::isfinite(materials.rough) ? std::clamp(materials.rough, 0.6, 1.6) : 1.0;
    _frame = materials.frame.empty() ? "wood" : materials.frame;
    _surface = materials.surface.empty() ? "wood" : materials.surface;
    std::vector<SoundMaterial> mats{_frame};
    for (const auto& [id, m] : _shot.ids) mats.push_back(m);
    prepare(mats);
}

// Filters repeats, then picks the sound for one event. The event's own time e.t serves only for
// comparing events with each other; the start time handed on to the sounds is at.
void SfxPlayer::contact(const SimEvent& e, double at) {
    if (_muted) return;
    const double t = e.t, v = std::abs(e.v);
    switch (e.e) {
        case SimEvent::Kind::HIT: {
            // The ordered key makes a hit of 3 on 5 and one of 5 on 3 share an entry. A suppressed
            // hit does not update it, so the gap runs from the last hit let through: after one at
            // speed 100, repeats inside the gap stay silent below 160.
            const auto key = std::minmax(e.a, e.b);
            const auto last = _pairs.find(key);
            if (last != _pairs.end() && t - last->second.t < PAIR_GAP && v < REPEAT_FACTOR * last->second.v)
                return;
            _pairs[key] = {t, v};
            int a = e.a, b = e.b;
            // _hit expects the striker, if there is one, as its first body.
            if (b == STRIKER_ID) std::swap(a, b);
            _hit(v, a == STRIKER_ID, _mat(a), _mat(b), _voice_of(a), _voice_of(b), a, b, at);
            break;
        }
        case SimEvent::Kind::WALL: {
            const auto last = _walls.find(e.a);
            if (last != _walls.end() && t - last->second.t < WALL_GAP && v < REPEAT_FACTOR * last->second.v)
                return;
            _walls[e.a] = {t, v};
            bool jaw = false;
            for (const CarromEngine::Point& p : _pockets)
                jaw = jaw || std::hypot(e.x - p.x, e.y - p.y) < JAW_RADII * _pocket_r;
            if (jaw) {
                // Remembered so that the POCKET event that may follow does not add a second sound
                // to this knock.
                _knocks[e.a] = t;
                _knock(v, _mat(e.a), _voice_of(e.a), e.a, at);
            } else {
                _wall(v, _mat(e.a), e.a == STRIKER_ID, _voice_of(e.a), e.a, at);
            }
            break;
        }
        case SimEvent::Kind::POCKET: {
            if (e.rattle) {
                _lip(REPEAT_FACTOR * v, at);
                break;
            }
            const auto knock = _knocks.find(e.a);
            // The lower bound matters as well: a knock stamped later than this fall must not hide
            // it.
            const bool knocked =
                knock != _knocks.end() && t - knock->second >= 0.0 && t - knock->second <= KNOCK_HIDES_FALL;
            if (v > POCKET_TAK && !knocked) _pocket(v, _mat(e.a), at);
            break;
        }
        case SimEvent::Kind::LIP:
            _lip(v, at);
            break;
        case SimEvent::Kind::FLICK:
            _flick(e.power, at);
            break;
    }
}

// Layers one knock per material, then the ring of each body. A single jitter draw serves both
// layers, so they shift together instead of drifting apart. At v = 600, t is 0.5, and a striker
// hit plays "tok" at 1.00 and "tak" at 1.05 times the bodies' pitches, before jitter.
void SfxPlayer::_hit(double v, bool striker, const SoundMaterial& ka, const SoundMaterial& kb, double va,
                     double vb, int ia, int ib, double at) {
    if (_muted || v < 12.0 || !_spend()) return;
    const double t = std::clamp(v / 1200.0, 0.0, 1.0);
    const bool soft = t < SOFT_T;
    const double j = _rng.uniform(-JITTER, JITTER);
    double L = loud(v, HIT_FULL) + _recipe_db(ia) + _recipe_db(ib) + HIT_LIFT;
    // The softer of the two bodies decides the bus.
    const std::string bus = Timbre::bus_h(std::min(_hard(ia), _hard(ib)));
    const double pa = Timbre::kind(ka).pitch * va;
    const double pb = Timbre::kind(kb).pitch * vb;
    const double g = Timbre::gain(ka, kb);
    if (striker) {
        play(Timbre::knock_name("tok", ka, soft), L + g - 3.0, (0.96 + 0.08 * t + j) * pa, 0, bus, at);
        play(Timbre::knock_name("tak", kb, soft), L + g - 7.0, (1.0 + 0.1 * t + j) * pb, 0, bus, at);
    } else {
        L -= 3.0;
        const double p = 1.0 + 0.1 * t + j;
        // Two bodies of one family and nearly one pitch would play almost the same take twice, so
        // a single take at the geometric mean of their pitches stands for both. Otherwise each
        // body gets its own, 2 dB lower.
        if (Timbre::family(ka) == Timbre::family(kb) && std::abs(pa - pb) < 0.02) {
            play(Timbre::knock_name("tak", ka, soft), L + g, p * std::sqrt(pa * pb), 0, bus, at);
        } else {
            play(Timbre::knock_name("tak", ka, soft), L + g - 2.0, p * pa, 0, bus, at);
            play(Timbre::knock_name("tak", kb, soft), L + g - 2.0, p * pb, 0, bus, at);
        }
    }
    // Each body rings as struck by the other's material. The rings start from L without the pair
    // gain g, which belongs to the knocks alone.
    _ring_of(ia, ka, kb, L, va * (striker ? STRIKER_RING : 1.0), at);
    _ring_of(ib, kb, ka, L, vb, at);
}

// Plays the frame's knock, the body's own knock, then the rings of both. The frame's pitch factor
// falls as speed grows, from 1.06 towards 0.94 at 1100 and above; at 550 it is 1.00 before jitter.
void SfxPlayer::_wall(double v, const SoundMaterial& k, bool striker, double vk, int id, double at) {
    if (_muted || v < 14.0 || !_spend()) return;
    const double t = std::clamp(v / 1100.0, 0.0, 1.0);
    const bool soft = t < SOFT_T;
    const double L = loud(v, WALL_FULL) - 3.0 + _recipe_db(id);
    const double pt = std::sqrt(Timbre::pitch(k, _frame) * vk);
    const double j = _rng.uniform(-JITTER, JITTER);
    play(soft ? "frame_soft" : "frame", L + Timbre::gain(k, _frame), (1.06 - 0.12 * t + j) * pt, 0,
         Timbre::bus_h(std::min(_hard(id), Timbre::kind(_frame).hard)), at);
    play(Timbre::knock_name(striker ? "tok" : "tak", k, soft), L - 7.0, Timbre::kind(k).pitch * vk, 0, {},
         at);
    _ring_of(id, k, _frame, L, vk * (striker ? STRIKER_RING : 1.0), at);
    // The frame has no body id and hence no recipe, so its ring is chosen by material alone.
    _ring(_frame, k, L - 2.0, RAIL_RING, at);
}

// A jaw contact is voiced against the surface, not the frame, at about 0.7 of the usual pitch and
// with the hard take at any speed. The recipe's db is not added here, unlike in _hit and _wall.
void SfxPlayer::_knock(double v, const SoundMaterial& k, double vk, int id, double at) {
    if (_muted || v < 14.0 || !_spend()) return;
    const double L = loud(v, KNOCK_FULL) - 7.0;
    const double j = _rng.uniform(-JITTER, JITTER);
    play(Timbre::knock_name("tak", k, false), L, (0.7 + j) * std::sqrt(Timbre::pitch(k, _surface) * vk), 0,
         Timbre::bus(k, _surface), at);
    _ring_of(id, k, _surface, L, vk, at);
}

// The level climbs in a straight line from -30 dB at POCKET_TAK to -19 dB at 600 above it. It
// takes nothing from the contact budget, so a fall is heard even after many hits have used it up.
void SfxPlayer::_pocket(double v, const SoundMaterial& k, double at) {
    if (_muted) return;
    const double j = _rng.uniform(-JITTER, JITTER);
    play("tak", -30.0 + 11.0 * std::clamp((v - POCKET_TAK) / 600.0, 0.0, 1.0),
         (0.78 + j) * std::sqrt(Timbre::pitch(k, _surface)), 0, Timbre::bus(k, _surface), at);
}

void SfxPlayer::_lip(double v, double at) {
    play("lip", loud(v, LIP_FULL) - 6.0, 1.15, 60, {}, at);
}

// The square root lifts weak flicks: a power of 0.25 already gives half the range, -27 + 7 = -20
// dB.
void SfxPlayer::_flick(double power, double at) {
    if (_muted) return;
    const double u = std::clamp(power, 0.0, 1.0);
    play("flick", -27.0 + 14.0 * std::sqrt(u), (0.96 + 0.08 * u) * std::sqrt(_voice_of(STRIKER_ID)), 0, {},
         at);
}

// Plays a body's drop into the net and its ring and, if the pocket already holds something, a
// delayed clink against one of the bodies there. A negative pocket means the place is unknown: the
// drop sounds, but nothing is held or clinks.
void SfxPlayer::net(double speed, int id, int pocket, double at) {
    if (_muted) return;
    const bool heavy = id == STRIKER_ID;
    const double v = std::clamp(speed / 550.0, 0.0, 1.0);
    const double L = -12.0 + 8.0 * v + (heavy ? 1.5 : 0.0);
    const SoundMaterial k = _mat(id);
    const double voice = _voice_of(id);
    play(heavy ? "drop_heavy" : "drop", L + Timbre::gain(k, "wood"),
         voice * (1.0 + _rng.uniform(-NET_JITTER, NET_JITTER)), 0, Timbre::bus(k, "wood"), at);
    _ring_of(id, k, "wood", L, voice * (heavy ? STRIKER_RING : 1.0), at);
    if (pocket < 0) return;
    // The first body to arrive creates an empty list and so lands without a clink. The new id is
    // added only at the end, which keeps a body from being picked to clink against itself.
    std::vector<int>& held = _nets[pocket];
    if (!held.empty()) {
        const int other = held[std::size_t(_rng.below(int(held.size())))];
        const SoundMaterial ko = _mat(other);
        const double vo = _voice_of(other);
        const std::string kind = Timbre::knock_name("tak", k, false);
        const double level = -24.0 + 8.0 * v + Timbre::gain(k, ko);
        const double pitch =
            Timbre::pitch(k, ko) * std::sqrt(voice * vo) * (1.0 + _rng.uniform(-NET_JITTER, NET_JITTER));
        const std::string bus = Timbre::bus(k, ko);
        // From the fall's own moment, not from now: a clink must follow the drop it answers.
        const auto delay = static_cast<std::int64_t>(std::llround(std::max(0.0, at) * 1000.0)) + 35 +
                           static_cast<std::int64_t>(_rng.below(31));
        // With at = 0.1 the delay is 100 + 35 ms plus up to 30 more. The lambda runs after this
        // call has returned, so it holds copies of the locals; this is a bare pointer, and the
        // player has to outlive the pending call. The wait is already over by then, hence the
        // start time of 0.
        _after(delay, [=, this] {
            play(kind, level, pitch, 0, bus, 0.0);
            _ring_of(id, k, ko, level, voice, 0.0);
            _ring_of(other, ko, k, level, vo, 0.0);
        });
    }
    held.push_back(id);
}

// Plays a random take of the ring stored under key. An empty list is a valid entry meaning no
// ring, and stays silent. Rings go straight to the master bus, past the buses chosen for the
// knocks.
void SfxPlayer::_ring_take(const std::string& key, double db, double pitch, double at) {
    const std::vector<Take>& takes = _rings[key];
    if (takes.empty()) return;
    const Take& take = takes[_rng.below(takes.size())];
    _start_take("ring:" + key, take, db,
                std::clamp(pitch * (1.0 + _rng.uniform(-RING_JITTER, RING_JITTER)), 0.4, 2.0), MASTER_BUS,
                at);
}

// A body with a recipe rings by that recipe, any other by its material. The striking material's
// hardness sets the strength: 0 takes 12 dB off, 0.5 takes 6, and 1 takes nothing.
void SfxPlayer::_ring_of(int id, const SoundMaterial& k, const SoundMaterial& by, double level, double pitch,
                         double at) {
    if (_muted) return;
    const RingRecipe* recipe = _recipe(id);
    if (!recipe) {
        _ring(k, by, level, pitch, at);
        return;
    }
    const std::string key = Timbre::recipe_key(*recipe);
    if (!_rings.count(key)) prepare_recipes({*recipe});
    _ring_take(key, level + _recipe_level[key] + (-12.0 + 12.0 * Timbre::kind(by).hard) + RING_TRIM, pitch,
               at);
}

void SfxPlayer::_ring(const SoundMaterial& k, const SoundMaterial& by, double level, double pitch,
                      double at) {
    const std::string ring(Timbre::kind(k).ring);
    if (ring.empty() || _muted) return;
    // Covers materials that new_shot was not told of, such as the "wood" default of an unlisted
    // body; the first such ring pays for its synthesis here.
    if (!_rings.count(ring)) prepare({k});
    _ring_take(ring, level + Timbre::ring_db(k, by) + RING_TRIM, pitch, at);
}

// Rings are stored by ring name, not by material, so materials that share one are synthesised
// once. Rings already stored are left as they are, which makes repeated calls cheap.
void SfxPlayer::prepare(const std::vector<SoundMaterial>& materials) {
    for (const SoundMaterial& m : materials) {
        const std::string ring(Timbre::kind(m).ring);
        if (ring.empty() || _rings.count(ring)) continue;
        std::vector<Take> takes;
        for (const Take& t : Timbre::make_ring(ring)) takes.push_back(with_pad(t, PAD));
        _rings[ring] = std::move(takes);
    }
}

void SfxPlayer::prepare_recipes(const std::vector<RingRecipe>& recipes) {
    for (const RingRecipe& r : recipes) {
        const std::string key = Timbre::recipe_key(r);
        if (_rings.count(key)) continue;
        std::vector<Take> takes;
        const auto partials = Timbre::recipe_ring(r);
        if (partials)
            for (const Take& t : Timbre::make_ring_def(*partials)) takes.push_back(with_pad(t, PAD));
        // A recipe without partials is stored too, as an empty list, so that the next lookup finds
        // the key and does not try again.
        _rings[key] = std::move(takes);
        _recipe_level[key] = partials ? partials->db : -60.0;
    }
}

// Looks up without inserting, unlike the subscript in _ring_take. The static empty list gives an
// unknown key something to refer to after the call returns.
const std::vector<Take>& SfxPlayer::ring_takes(const std::string& key) const {
    static const std::vector<Take> none;
    const auto it = _rings.find(key);
    return it == _rings.end() ? none : it->second;
}

}  // namespace sound
