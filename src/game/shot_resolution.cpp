// The end of a shot: the rules' outcome, coins sent back to the board, the player's tally and
// floating points, and the banner that tells the outcome.
#include <algorithm>
#include <cstdlib>

#include "game/game.h"

namespace game {

using CarromEngine::ShotOutcome;
using CarromEngine::SimEvent;
using CarromEngine::STRIKER_ID;

namespace {

bool has_note(const ShotOutcome& res, std::string_view note) {
    return std::find(res.notes.begin(), res.notes.end(), note) != res.notes.end();
}

}  // namespace

// Settles the shot once. finish_shot needs the simulation, which is dropped right after; events,
// clean and the shot record outlive it and feed the tally and points. A refused finish reports no
// outcome and passes the turn. The turn changes last, after the banner and on_resolved have used
// the shot.
void Game::_resolve() {
    if (!s || !sim) return;
    std::optional<ShotOutcome> res = CarromEngine::finish_shot(*s, shot.x, shot.aim, shot.power, *sim);
    sim.reset();
    ear.reset();
    _prev.clear();
    _prev_of = nullptr;
    if (!res) {
        if (on_resolved) on_resolved(shot, std::nullopt);
        _turn();
        return;
    }
    _keep_best(*res);
    _take_back_coins(*res, shot.who);
    _hud.sync_trays();
    if (_player_shot()) {
        std::vector<Score::EventSeen> seen;
        seen.reserve(events.size());
        for (const auto& e : events) seen.push_back({CarromEngine::kind_name(e.e), e.a});
        Score::tally_shot(tally, {res->foul, res->own, res->queen, res->notes}, seen, clean, shot.n == 0);
        _flick_points(*res);
        const auto own = static_cast<std::int64_t>(res->own.size());
        if (res->foul) {
            ++game_fouls;
        } else {
            game_pots += own;
            if (own > record.best_flick) record.best_flick = own;
        }
        _earn("pocketed", own);
        if (has_note(*res, "queen-covered") || has_note(*res, "queen-last")) _earn("queens", 1);
    }
    _tell(*res, shot.who);
    if (on_resolved) on_resolved(shot, res);
    _turn();
}

// Looks for coins that the rules have on the board but that are hidden or still sinking. After a
// foul they travel back from beneath the shooter's card; otherwise they appear in place.
void Game::_take_back_coins(const ShotOutcome& res, int who) {
    const hud::ScreenRect card = who == seat ? _hud.card_l() : _hud.card_r();
    const Point under = _to_board({card.x + card.w * (who == seat ? 0.35 : 0.65), card.y + card.h * 0.8});
    for (const auto& c : s->coins) {
        if (c.in) continue;
        const bool dropping = sinking.count(c.id) > 0;
        if (!dropping && nodes[c.id].visible) continue;
        // The drop is ended here, or _animate_sinking would go on placing the coin and hide it at
        // the end.
        sinking.erase(c.id);
        nodes[c.id].own_material = false;
        if (res.foul) {
            // Each coin already on its way lowers the start by 0.2, so the first gets -1.9 and the
            // second -2.1.
            const double t0 = -1.9 - 0.2 * static_cast<double>(returning.size());
            returning[c.id] = {under, t0};
        } else {
            appearing[c.id] = 0.0;
        }
    }
}

// Adds up the points to float over a pocket. On a foul this is the pocket the striker fell in,
// otherwise that of the last own coin to drop; with no such pocket nothing is shown.
void Game::_flick_points(const ShotOutcome& res) {
    int pocket = -1;
    for (const auto& e : events) {
        if (e.e != SimEvent::Kind::POCKET) continue;
        const bool counts =
            res.foul ? e.a == STRIKER_ID : std::find(res.own.begin(), res.own.end(), e.a) != res.own.end();
        if (counts) pocket = e.p;
    }
    if (pocket < 0 || pocket >= 4) return;
    const Point at = _to_screen({geo.POCKETS[pocket][0], geo.POCKETS[pocket][1]});
    if (res.foul) {
        _hud.float_points(at, "\u2212" + std::to_string(std::abs(Score::FOUL)), "Foul", false);
        return;
    }
    const auto n = static_cast<std::int64_t>(res.own.size());
    std::int64_t points = Score::COIN * n;
    std::string label;
    const auto name = [&](std::string_view l) {
        // The first name given stays, so the order of the checks below is the order of precedence.
        // Three coins with the queen covered read "Treble", though the queen's points are added
        // too.
        if (label.empty()) label = l;
    };
    if (n >= 4) {
        points += Score::FULL;
        name("Full house");
    } else if (n == 3) {
        points += Score::TREBLE;
        name("Treble");
    } else if (n == 2) {
        points += Score::DOUBLE;
        name("Double");
    }
    if (has_note(res, "queen-covered") || has_note(res, "queen-last")) {
        points += Score::QUEEN;
        name("Queen");
    }
    if (clean > 0) {
        points += Score::CENTRE * clean;
        name("Dead centre");
    }
    for (const auto& e : events) {
        // The break gives the cushion points once, however many own coins touched a wall.
        if (e.e == SimEvent::Kind::WALL && std::find(res.own.begin(), res.own.end(), e.a) != res.own.end()) {
            points += Score::CUSHION;
            name("Off the cushion");
            break;
        }
    }
    if (points <= 0) return;
    std::string text = "+";
    text += std::to_string(points);
    _hud.float_points(at, text, label, true);
}

// Shows at most one banner, for the first note that matches, so the order of the branches decides
// when a shot carries several. A foul that also sends the queen back is told as a foul, with her
// counted among the returning coins.
void Game::_tell(const ShotOutcome& res, int who) {
    const bool you = who == seat;
    const std::string name = their_name();
    if (has_note(res, "foul")) {
        // Two own coins, a penalty and no queen make m = 3, which reads "3 coins come back to the
        // middle".
        std::size_t m =
            res.own.size() + (has_note(res, "penalty") ? 1 : 0) + (has_note(res, "queen-back") ? 1 : 0);
        std::string sub = "The striker went in";
        if (m > 0)
            sub += ": " + (m == 1 ? std::string("a coin comes") : std::to_string(m) + " coins come") +
                   " back to the middle";
        _hud.banner("Foul", sub, "bad", 1.0);
        _sfx.play("foul", -13.0);
    } else if (has_note(res, "queen-last")) {
        _hud.banner("Queen last!", you ? "The game is yours" : name + " takes it", "great", 1.25);
        _sfx.play("great", -11.0);
    } else if (has_note(res, "queen-covered")) {
        _hud.banner("Queen covered", you ? "She's yours" : name + " keeps her", "great", 1.25);
        _sfx.play("great", -11.0);
    } else if (has_note(res, "queen-pending")) {
        _hud.banner("The queen!", you ? "Cover her with one of yours" : name + " must cover her", "queen",
                    1.25);
        _sfx.play("queen", -11.0);
    } else if (has_note(res, "last-back")) {
        _hud.banner("Not yet", "The queen first: that coin comes back", "info", 1.25);
        _sfx.play("info", -18.0);
    } else if (has_note(res, "queen-early")) {
        _hud.banner("Too early", "The queen goes last: she's back in the middle", "info", 1.25);
        _sfx.play("info", -18.0);
    } else if (has_note(res, "queen-back")) {
        _hud.banner("The queen goes back", "She wasn't covered", "info", 1.25);
        _sfx.play("info", -18.0);
    } else if (has_note(res, "time")) {
        _hud.banner("Time up", "", "info", 0.8);
        _sfx.time_up();
    } else if (res.again && you && !res.won) {
        // Another turn is announced to the player only, and not after a win. n may be 0 or 1 for
        // the plain wording, and a sound is added from two coins up.
        const std::size_t n = res.own.size();
        _hud.banner(n <= 1 ? std::string("Shoot again") : std::to_string(n) + " in! Shoot again",
                    clean > 0 ? "Dead centre" : "", "good", 0.7);
        if (n >= 3)
            _sfx.play("great", -11.0);
        else if (n == 2)
            _sfx.play("good", -17.0);
    }
}

}  // namespace game
