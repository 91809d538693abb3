#include "autopilot_drive.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "app/game/engine_setup.h"
#include "app/game/install.h"
#include "core/progress/user_data.h"
#include "levels/car/car_controller_new.h"

namespace levels_all_test {
namespace {

// Stuck for good: the car has not passed its furthest point by kProgressUnits for this long, which
// is long enough for the autopilot to roll back off a hill and try again.
constexpr double kStuckSeconds = 20;
constexpr float kProgressUnits = 0.5f;
// Tipped over for good: lying on its side or roof this long. Nothing rights a car that has tipped,
// so a few seconds already mean the level cannot go on.
constexpr double kTippedSeconds = 5;
constexpr float kTippedDegrees = 90;
// Five physics steps a frame instead of one: the physics step stays 0.02 s, and without drawing
// the frame length changes only how often the per-frame bookkeeping runs.
constexpr float kFrameSeconds = 0.1f;
// The celebration before the completed panel, with room to spare.
constexpr double kLongestCelebrationSeconds = 20;

// Tilt in degrees, -180 to 180, 0 upright.
float SignedTilt(float degrees) {
    float r = std::fmod(degrees, 360.0f);
    if (r < 0) r += 360;
    return r > 180 ? r - 360 : r;
}

}  // namespace

AutopilotedGame::AutopilotedGame() {
    core::UserData::ResetForTests();
    core::UserData::Create();
    app::InstallGame(engine());
    app::AddEngineSystems(engine(), {.draw = false, .audio = "silent"});
    autopilots_ = &levels::AddAutopilot(engine());
}

AutopilotedGame::~AutopilotedGame() {
    core::UserData::ResetForTests();
}

DriveOutcome AutopilotedGame::DriveToFinish(const std::string& scene) {
    DriveOutcome outcome;
    const std::size_t recordsBefore = autopilots_->records().size();
    if (!engine().LoadSceneNow(scene)) {
        outcome.failure = "there is no scene " + scene;
        return outcome;
    }
    engine().RunFrame(kFrameSeconds);
    const auto* car = engine().FindObjectOfType<levels::CarControllerNew>();
    if (autopilots_->records().size() != recordsBefore + 1 || !car) {
        outcome.failure = scene + " built no driving level with a car";
        return outcome;
    }
    const levels::AutopilotRecord& record = autopilots_->records().back();

    float furthest = record.carX;
    const double start = engine().time().time();
    double lastProgress = start;
    double tippedSince = -1;
    double now = start;
    const auto stuck = [&] { return now - lastProgress >= kStuckSeconds; };
    const auto tipped = [&] { return tippedSince >= 0 && now - tippedSince >= kTippedSeconds; };
    while (!record.finished && now - start < kLongestDriveSeconds && !stuck() && !tipped()) {
        engine().RunFrame(kFrameSeconds);
        now = engine().time().time();
        const float tilt = std::fabs(SignedTilt(car->transform().rotation()));
        outcome.steepestTilt = std::max(outcome.steepestTilt, tilt);
        if (tilt <= kTippedDegrees) {
            tippedSince = -1;
        } else if (tippedSince < 0) {
            tippedSince = now;
        }
        if (record.carX > furthest + kProgressUnits) {
            furthest = record.carX;
            lastProgress = now;
        }
    }
    outcome.finished = record.finished;
    outcome.seconds = record.finished ? record.seconds : now - start;
    if (!outcome.finished) {
        std::ostringstream why;
        why << scene << ": the car "
            << (tipped()  ? "tipped over"
                : stuck() ? "got stuck"
                          : "was too slow")
            << " at x " << record.carX << ", tilted " << SignedTilt(car->transform().rotation())
            << " degrees, after " << now - start << " s";
        outcome.failure = why.str();
    }
    return outcome;
}

bool AutopilotedGame::WaitForCompletedPanel() {
    const levels::AutopilotRecord& record = autopilots_->records().back();
    const double start = engine().time().time();
    while (!record.completedPanelShown && engine().time().time() - start < kLongestCelebrationSeconds) {
        engine().RunFrame(kFrameSeconds);
    }
    return record.completedPanelShown;
}

}  // namespace levels_all_test
