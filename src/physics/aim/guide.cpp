/*
 * Works out the guide's lines for one aimed shot. build gathers the state's constants in a Board,
 * casts the striker's ray and adds its line. With full guidance it goes on from the first contact,
 * where struck_coin adds the coin's line and the striker's glance, or rail_bounce the rebound.
 * Speed is handed from step to step: the launch speed, what is left of it at the contact, and what
 * the contact leaves.
 */
#include "physics/aim/guide.h"

#include <algorithm>
#include <cmath>

#include "physics/constants.h"
#include "physics/launch.h"

namespace Guide {

namespace CE = CarromEngine;

namespace {

constexpr int NO_SKIP = -1;  // no coin has this id

double sign(double v) {
    return v > 0.0 ? 1.0 : v < 0.0 ? -1.0 : 0.0;
}

double length(Point v) {
    return std::sqrt(dot(v, v));
}

Point scaled(Point v, double k) {
    return {v.x * k, v.y * k};
}

// A piece as wide as the pocket or wider gives 0 instead of the root of a negative number.
double rest_radius(double pr, double r) {
    return std::sqrt(std::max(0.0, pr * pr - r * r));
}

// What one build reads of the state, worked out once.
struct Board {
    const CE::MatchState& s;
    const BoardGeo& geo;
    double rs = 0.0;
    // Declared before p, because members are initialised in this order and p is worked out from
    // table.
    CE::PhysicsTable table;
    CE::PhysicsParams p;
    PocketModel model;
    Motion striker;
    double coin_drag = 0.0;
    RailBounce striker_rails;

    Board(const CE::MatchState& state, const BoardGeo& g, double r)
        : s(state),
          geo(g),
          rs(r),
          table(CE::table_of(state)),
          p(CE::physics(table)),
          model(model_of(state.size)) {
        // Without air the drag is 0, which picks the drag-free formulas in _travel and
        // _speed_after.
        striker = {p.decel_s, state.air ? CE::drag(table, rs, true) : 0.0};
        coin_drag = state.air ? CE::drag(table, geo.R, false) : 0.0;
        striker_rails = {p.e_wall_s, &p, state.real};
    }
    // striker_rails points at this object's own p, so a copy would keep pointing into the board it
    // was copied from.
    Board(const Board&) = delete;
    Board& operator=(const Board&) = delete;

    // The pocket the striker would fall into along this path within `look`, -1 none.
    int striker_fall(Point o, Point d, double v, double look) const {
        const Path path{o, d, v, rs, striker};
        const PocketFate f = model.dip ? _fate4(geo, path, {geo.PR, rest_radius(geo.PR, rs), CE::DIP_IN_S},
                                                look, &striker_rails, 0)
                                       : _fate(geo, model, path, {geo.PR - p.in_s * rs, geo.PR, p.t_fall_s},
                                               look, &striker_rails, 0);
        return f.drops() ? f.pocket : -1;
    }
};

GuideSegment line(Point a, Point d, double len, SegKind kind) {
    GuideSegment g;
    g.a = a;
    g.b = along(a, d, len);
    g.kind = kind;
    g.dotted = kind == SegKind::GLANCE || kind == SegKind::BOUNCE;
    return g;
}

bool touches_another(const CE::MatchState& s, const CE::BoardCoin& c, double gap) {
    for (const CE::BoardCoin& o : s.coins) {
        if (o.in || o.id == c.id) continue;
        const double dx = o.x - c.x;
        const double dy = o.y - c.y;
        if (dx * dx + dy * dy < gap * gap) return true;
    }
    return false;
}

// Adds the coin's line and, unless the striker all but stops, its glance. The vector n runs from
// the striker's centre to the coin's, and cut is the cosine of the angle between it and the aim:
// at 60 degrees, half of the speed acts along n.
void struck_coin(const Board& bd, const GuideView& view, Point aim, Point at, double v,
                 const CE::BoardCoin& c, GuideOutput& out) {
    const CE::PhysicsParams& p = bd.p;
    const double R = bd.geo.R;
    const Point centre{c.x, c.y};
    const Point to{centre.x - at.x, centre.y - at.y};
    double ln = length(to);
    if (ln == 0.0) ln = 1.0;
    const Point n = scaled(to, 1.0 / ln);
    const double cut = std::max(0.0, dot(aim, n));
    const Point tang{aim.x - n.x * cut, aim.y - n.y * cut};
    const double sn = length(tang);
    const double e = bd.s.real ? _soft(p.e_sc, v * cut, p) : p.e_sc;

    // The throw: friction drags the coin a little along the striker's sideways motion.
    const double rho =
        bd.s.real && sn > HEAD_ON && cut > 0.0 ? std::min(p.mu_sc, sn / cut / (THROW_DIV * (1.0 + e))) : 0.0;
    // The throw is the smaller of the friction limit and a term that grows with the cut angle.
    // With cut 0.8, sn 0.6 and e 0.5, that term is 0.75 / 4.5 = 0.17.
    const Point push = sn > HEAD_ON ? Point{n.x + rho * tang.x / sn, n.y + rho * tang.y / sn} : n;
    const Point dir = scaled(push, 1.0 / length(push));

    const bool touch = touches_another(bd.s, c, 2.0 * R + TOUCH_GAP);
    // The striker's mass is counted in coin masses, hence the 1. With v 100, cut 0.5, e 0.8 and
    // mass_s 3, the coin leaves at 67.5.
    const double vc = v * cut * (1.0 + e) * p.mass_s / (p.mass_s + 1.0);
    // The conditional yields a copy, which the reference keeps alive to the end of the function.
    // Other kinds of coin, and sides without parameters of their own, use the general values
    // below.
    const std::optional<CE::SideParams>& own = c.k == 'w' ? p.side_w : c.k == 'b' ? p.side_b : std::nullopt;
    const Motion motion{own ? own->decel : p.decel, bd.coin_drag};
    const RailBounce rails{own ? own->e_wall : p.e_wall, &p, bd.s.real};

    const double len = std::min(view.reach.coin, _travel(vc, motion));
    const RayHit h2 = _ray(bd.s.coins, centre, dir, R, R, c.id);
    double end = std::min(len, h2.t);
    const Path path{centre, dir, vc, R, motion};
    const PocketFate fate =
        bd.model.dip
            ? _fate4(bd.geo, path, {bd.geo.PR, rest_radius(bd.geo.PR, R), CE::DIP_IN}, end + bd.geo.PR,
                     &rails, 1)
            : _fate(bd.geo, bd.model, path, {bd.geo.PR, bd.geo.PR, p.t_fall}, end + bd.geo.PR, &rails, 1);
    const bool drops = fate.drops();
    // A direct drop ends the line level with the pocket's centre: an offset of (30, 40) along
    // (0.6, 0.8) gives a length of 50. A banked drop leaves the length as it is.
    if (drops && !fate.banked) {
        const std::array<double, 2>& h = bd.geo.POCKETS[fate.pocket];
        end = std::min(end, dot({h[0] - centre.x, h[1] - centre.y}, dir));
    }
    GuideSegment seg = line(centre, dir, end, SegKind::COIN);
    seg.dotted = touch;
    // A coin that touches another has an unsure path, so its predicted drop is neither lit nor
    // given a pocket.
    seg.glow = drops && !touch;
    seg.pocket = seg.glow ? fate.pocket : -1;
    seg.firm = h2.t < len;
    out.segs.push_back(seg);

    // The striker's glance: what the coin took away from its velocity.
    const double q = (1.0 + e) * cut / (1.0 + p.mass_s);
    // This is a share of v, not a speed. The q that slows the striker also drives the coin: with e
    // 0.8, cut 0.5 and mass_s 3 it is 0.225, and three times that is the coin's share, 0.675.
    const Point after{aim.x - q * push.x, aim.y - q * push.y};
    const double g = length(after);
    if (!(g > GLANCE_MIN)) return;
    const Point dg = scaled(after, 1.0 / g);
    const double vg = v * g;
    // The struck coin is skipped, since the striker is still in contact with it here.
    const RayHit hg = _ray(bd.s.coins, at, dg, bd.rs, R, c.id);
    GuideSegment glance =
        line(at, dg, std::min({view.reach.after, _travel(vg, bd.striker), hg.t}), SegKind::GLANCE);
    // The fall is looked for up to the next contact, which may lie beyond the end of the drawn
    // line.
    glance.foul = bd.striker_fall(at, dg, vg, hg.t);
    out.segs.push_back(glance);
}

void rail_bounce(const Board& bd, const GuideView& view, Point aim, Point at, double v, bool side,
                 GuideOutput& out) {
    const Point vel = _bounce(aim, v, side, bd.striker_rails);
    // _bounce returns a velocity, so b is already a speed and is not multiplied by v again.
    const double b = length(vel);
    if (!(b > 0.0)) return;
    const Point db = scaled(vel, 1.0 / b);
    const RayHit hb = _ray(bd.s.coins, at, db, bd.rs, bd.geo.R, NO_SKIP);
    GuideSegment seg =
        line(at, db, std::min({view.reach.bounce, _travel(b, bd.striker), hb.t}), SegKind::BOUNCE);
    seg.foul = bd.striker_fall(at, db, b, hb.t);
    out.segs.push_back(seg);
}

}  // namespace

std::string_view help_name(Help h) {
    switch (h) {
        case Help::CONTACT:
            return "contact";
        case Help::GUIDED:
            return "guided";
        case Help::BASIC:
            break;
    }
    return "basic";
}

// Searches through help_name, so the two directions cannot disagree. A new level must also join
// this list, or its name will not be found.
std::optional<Help> help_of(std::string_view name) {
    for (Help h : {Help::BASIC, Help::CONTACT, Help::GUIDED}) {
        if (help_name(h) == name) return h;
    }
    return std::nullopt;
}

std::string_view kind_name(SegKind k) {
    switch (k) {
        case SegKind::COIN:
            return "coin";
        case SegKind::GLANCE:
            return "glance";
        case SegKind::BOUNCE:
            return "bounce";
        case SegKind::STRIKER:
            break;
    }
    return "striker";
}

GuideOutput build(const CE::MatchState& s, const BoardGeo& geo, double rs, double sx, double sy, double ax,
                  double ay, double power, const GuideView& view) {
    GuideOutput out;
    out.segs.reserve(3);
    out.ghosts.reserve(1);
    const Board bd(s, geo, rs);
    const Point o{sx, sy};
    const Point aim{ax, ay};
    const double V = CE::speed(power, view.force, CE::top(bd.table), CE::soft(bd.table));
    const double reach = std::min(view.reach.striker, _travel(V, bd.striker));

    if (view.help != Help::GUIDED) {
        // The plain line runs through coins, up to the rail.
        out.segs.push_back(line(o, aim, std::min(reach, _hit_wall(o, aim, rs).t), SegKind::STRIKER));
        // The ghost marks a contact with a rail as well as with a coin, if the striker gets that
        // far.
        if (view.help == Help::CONTACT) {
            const RayHit h = _ray(s.coins, o, aim, rs, geo.R, NO_SKIP);
            if (h.t < reach) out.ghosts.push_back({along(o, aim, h.t), rs});
        }
        return out;
    }

    const RayHit h = _ray(s.coins, o, aim, rs, geo.R, NO_SKIP);
    if (h.t >= reach) {
        GuideSegment seg = line(o, aim, reach, SegKind::STRIKER);
        seg.foul = bd.striker_fall(o, aim, V, h.t);
        out.segs.push_back(seg);
        return out;
    }
    const Point at = along(o, aim, h.t);
    GuideSegment first = line(o, aim, h.t, SegKind::STRIKER);
    first.firm = true;
    const double v = _speed_after(V, h.t, bd.striker);

    if (h.is_coin()) {
        out.segs.push_back(first);
        out.ghosts.push_back({at, rs});
        struck_coin(bd, view, aim, at, v, s.coins[static_cast<std::size_t>(h.coin)], out);
        return out;
    }
    // The striker falls on its way to the rail: the foul is the whole story.
    const int fall = bd.striker_fall(o, aim, V, h.t);
    if (fall >= 0) {
        first.foul = fall;
        out.segs.push_back(first);
        return out;
    }
    // side means the rail was met along x, so the normal lies along x with the sign of the aim.
    first.rail = h.side ? Point{sign(ax), 0.0} : Point{0.0, sign(ay)};
    out.segs.push_back(first);
    out.ghosts.push_back({at, rs});
    rail_bounce(bd, view, aim, at, v, h.side, out);
    return out;
}

}  // namespace Guide
