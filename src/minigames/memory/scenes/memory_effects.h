#pragma once

namespace platform {
class Engine;
class ParticleSystem;
class SceneObject;
}  // namespace platform

namespace minigames::memory {

// The memory game's particle effects, all in the world in front of the cards, each one burst that
// waits for Play.

// The ring of sparks a card gives off when its pair is found (on the card itself).
void AddCardSparkle(platform::SceneObject& card);
// The stars a matched car bursts into (on the card's car slot); they live no longer than the card
// shows after the burst.
void AddStarBurst(platform::SceneObject& slot);
// Five fireworks over the table, one after another: each a bloom that opens and fades, with a spray
// of stars or sparks falling from it. The returned system is the first firework; the
// others are its children, so playing it with its children plays them all.
platform::ParticleSystem& BuildFireworks(platform::Engine& engine);

}  // namespace minigames::memory
