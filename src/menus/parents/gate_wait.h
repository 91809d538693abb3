#pragma once

#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/handle.h"
#include "platform/scene/routine.h"

namespace platform {
class Button;
}

namespace menus {

class WaitRing;

// The rest the parental gate takes after a wrong answer: every button that opens it stays dimmed,
// a ring of dots round each filling like a clock, until the wait is over: 5 s after the first wrong
// answer, 15 s after a second in a row, a minute after each one more. A right answer ends the row.
// A child learns nothing from quitting: the row and what is left of the wait are stored, so a new
// start (or a return to the screen) takes up the wait where it stood. The wait runs on game time,
// on an object that stays active while the gate's panel is hidden.
class GateWait : public platform::Component {
  public:
    static constexpr int kRingDots = 12;

    // Authored: the buttons that open the gate, and the ring on each.
    std::vector<platform::Handle<platform::Button>> openers;
    std::vector<platform::Handle<WaitRing>> rings;

    // Seconds of rest after that many wrong answers in a row.
    static double WaitSeconds(int wrongAnswersInARow);

    void Awake() override;
    void OnDestroy() override;

    void WrongAnswerGiven();
    void RightAnswerGiven();
    bool waiting() const { return waitLeft() > 0; }
    int wrongAnswersInARow() const { return wrongInARow_; }
    double waitLeft() const;

  private:
    void StartWaiting(double seconds);
    platform::Routine Rest();
    void ShowOpeners(bool resting, float elapsedFraction);
    void StoreWaitLeft() const;

    int wrongInARow_ = 0;
    double waitLength_ = 0;
    double waitEndsAt_ = 0;  // in the engine's scaled time
    platform::RoutineHandle rest_;
};

}  // namespace menus
