/*
 * Turns main-thread calls into commands that the feed drains on the audio thread just before it
 * mixes. The per-voice records and the bus list change only once a command is in the queue, so a
 * full queue leaves them as they were.
 */
#include "sound/mixer_link.h"

namespace sound {

void MixerLink::Feed::render(float* out, int frames) {
    MixCommand c;
    while (queue.pop(c)) mixer.apply(c);
    mixer.render(out, frames);
}

MixerLink::MixerLink(int voices, int rate)
    : _feed(std::make_unique<Feed>(voices, rate)),
      _started(static_cast<std::size_t>(voices), 0),
      _stopped(static_cast<std::size_t>(voices), true) {
    // The master takes index 0 without a command, so the first added bus gets index 1.
    _buses.push_back({"Master", false});
}

std::uint32_t MixerLink::start(int voice, const Take& take, double pos, double db, double pitch, int bus) {
    MixCommand c;
    c.op = MixCommand::Op::START;
    c.target = voice;
    c.serial = ++_serial;
    if (c.serial == 0) c.serial = ++_serial;  // 0 means "no play yet"
    // Only the address travels, so the take must outlive its play.
    c.take = &take;
    c.pos = pos;
    c.db = db;
    c.pitch = pitch;
    c.bus = bus;
    // A refused start uses up its serial but leaves the record of the voice's earlier play intact.
    if (!_send(c)) return 0;
    _started[voice] = c.serial;
    _stopped[voice] = false;
    return c.serial;
}

void MixerLink::stop(int voice) {
    MixCommand c;
    c.op = MixCommand::Op::STOP;
    c.target = voice;
    if (_send(c)) _stopped[voice] = true;
}

void MixerLink::volume(int voice, double db) {
    MixCommand c;
    c.op = MixCommand::Op::VOLUME;
    c.target = voice;
    c.db = db;
    _send(c);
}

void MixerLink::pitch(int voice, double pitch) {
    MixCommand c;
    c.op = MixCommand::Op::PITCH;
    c.target = voice;
    c.pitch = pitch;
    _send(c);
}

void MixerLink::fade(int voice, double db, double secs, Ease ease, bool stop_after) {
    MixCommand c;
    c.op = MixCommand::Op::FADE;
    c.target = voice;
    c.db = db;
    c.secs = secs;
    c.ease = ease;
    c.stop_after = stop_after;
    _send(c);
}

bool MixerLink::playing(int voice) const {
    // A new start counts as playing before the mixer has applied it, and a stop as silent just as
    // early. With 7 started, a finished serial of 5 gives true and 7 gives false.
    return !_stopped[voice] && _feed->mixer.finished(voice) != _started[voice];
}

int MixerLink::add_bus(std::string_view name, int send) {
    // The target must already exist: with two buses the new index is 2 and send may be 0 or 1.
    if (bus(name) >= 0 || _buses.size() >= MAX_BUSES || send < 0 || send >= static_cast<int>(_buses.size()))
        return -1;
    MixCommand c;
    c.op = MixCommand::Op::ADD_BUS;
    c.target = static_cast<int>(_buses.size());
    c.bus = send;
    if (!_send(c)) return -1;
    _buses.push_back({std::string(name), false});
    return c.target;
}

int MixerLink::bus(std::string_view name) const {
    for (std::size_t i = 0; i < _buses.size(); ++i)
        if (_buses[i].name == name) return static_cast<int>(i);
    return -1;
}

void MixerLink::eq(int bus, const std::array<double, 6>& gains_db) {
    MixCommand c;
    c.op = MixCommand::Op::EQ;
    c.target = bus;
    c.eq = gains_db;
    if (_send(c)) _buses[bus].eq = true;
}

void MixerLink::lowpass(int bus, double hz) {
    MixCommand c;
    c.op = MixCommand::Op::LOWPASS;
    c.target = bus;
    c.hz = hz;
    _send(c);
}

void MixerLink::limiter(int bus, double lift_db, double ceiling_db) {
    MixCommand c;
    c.op = MixCommand::Op::LIMITER;
    c.target = bus;
    c.db = lift_db;
    c.ceiling_db = ceiling_db;
    _send(c);
}

}  // namespace sound
