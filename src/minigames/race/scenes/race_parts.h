#pragma once

namespace platform {
class Engine;
}  // namespace platform

namespace minigames::race {

class RaceCameraController;
class RaceGameplayController;

// The pieces of the race scene, each built by one function; BuildRaceScene puts them together and
// hands each the controller whose references it fills.

// The orthographic camera with its follow controller, the sky's hills and the grandstands as parallax
// strips, the road as a strip fixed in the world, and roadside trees and bushes that come round again.
RaceCameraController& BuildRaceBackdrop(platform::Engine& engine);

// The three lanes with their obstacles, the speed pick-ups, the finish line with a medal display over
// each lane, and the three cars at their start spots (the player's in the bottom lane).
void BuildRaceRoad(platform::Engine& engine, RaceGameplayController& race);

// The canvas: the back button, the coin counter, the countdown, the fireworks and the podium panel.
void BuildRaceUi(platform::Engine& engine, RaceGameplayController& race);

}  // namespace minigames::race
