#pragma once
// Haptic taps. A desktop has nothing to vibrate, so its vibrator only records what it was asked for,
// which is also what tests read.
#include <vector>

namespace platform {

class Vibrator {
  public:
    virtual ~Vibrator() = default;
    // ms outside 1..1000 is ignored.
    virtual void vibrate(int ms) = 0;
};

class RecordingVibrator final : public Vibrator {
  public:
    void vibrate(int ms) override {
        if (ms >= 1 && ms <= 1000) taps.push_back(ms);
    }
    std::vector<int> taps;
};

}  // namespace platform
