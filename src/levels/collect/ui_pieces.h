#pragma once

namespace platform {
class Engine;
class Resources;
class SceneObject;
class Transform;
}  // namespace platform

namespace levels {

// "Prefabs/Coins/Coin1UI", "Prefabs/Coins/Coin2UI", "Prefabs/Coins/Coin10UI": the flying coin
// pictures, tagged like their bones, placed at the middle of the canvas they are copied into.
// "Prefabs/Level/Baloons": the balloon celebration (see BuildBalloonCelebration).
void RegisterCoinTemplates(platform::Resources& resources);

// The coin counter at the top-left of `canvas`: the icon coins fly into ("BoneTween"), the count
// ("CoinCount") and the object whose animator pulses on every arrival ("BoneAnimation").
platform::SceneObject& BuildBoneCounter(platform::Engine& engine, platform::Transform& canvas);

// Ten balloons (tagged "Baloon") under `canvas` (none for the template copy), with the Baloon
// component that launches them on its first frame. They wait 250 to 490 reference units below the
// object's origin, 800 either side of it; the finish moves the origin to the canvas's bottom edge.
// Build it inactive and activate it at the finish.
platform::SceneObject& BuildBalloonCelebration(platform::Engine& engine, platform::Transform* canvas);

}  // namespace levels
