#pragma once
// The precision stage as the player sees and hears it outside the aim itself: the moment it opens
// (a sound, a pulse, a ring and once a toast), its fade, and the spotlight that lights the predicted
// paths while it is held, with the dimmer over the rest of the screen. The spotlight's parameters are
// kept here for the table's drawing to hand to its shader; points are screen points and lengths
// screen pixels.
#include "art/fx.h"
#include "hud/hud.h"
#include "platform/render/geometry.h"
#include "sound/sfx.h"

namespace game {

class Game;

struct Spotlight {
    bool visible = false;
    float dim = 0.0f;
    render::Vec2 s0, s1, c0, c1, pk;
    float w_striker = 0, w_coin = 0, pool_coin = 0, pool_pocket = 0;
    float strength = 0, reveal = 0, soft = 0, breath = 0;
    int has_coin = 0, has_path = 0, has_pocket = 0;
};

class PrecisionLight {
  public:
    PrecisionLight(sound::Sfx& sfx, art::Fx& fx, hud::Hud& hud) : _sfx(sfx), _fx(fx), _hud(hud) {}

    void enter(Game& g);
    // Every frame of the match screen: the fade toward the stage's state, then the light.
    void step(Game& g, double delta);

    double focus_v = 0.0;  // 0..1, in over 0.4 s and out over 0.3 s
    double light_t = 0.0;  // the spotlight's clock, from the stage's opening
    bool guided = false;   // the player's aim help is the guided aim: the struck coin's path is lit
    Spotlight spot;

  private:
    void _light(Game& g, double delta);

    sound::Sfx& _sfx;
    art::Fx& _fx;
    hud::Hud& _hud;
    bool _told = false;  // "Precision aim" was shown since the app started
};

}  // namespace game
