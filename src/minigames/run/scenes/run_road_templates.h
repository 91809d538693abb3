#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace platform {
class Resources;
}  // namespace platform

namespace minigames::run {

// "Prefabs/RunRoad/obs1" to "obs4" (a cone, tyres, a barrier and a rock, each fading out when hit),
// "Prefabs/RunRoad/acc" (the turbo badge), "Prefabs/RunRoad/deacc" (the snail badge) and
// "Prefabs/RunRoad/bone" (the bone in its bubble): the road objects the run scatters over its lanes.
// Each is a root named after its template, standing at its origin on the lane's road line, with a
// trigger box the car drives into.
std::vector<std::string> RunObstacleTemplatePaths();
std::string RunRoadTemplatePath(std::string_view name);

void RegisterRunRoadTemplates(platform::Resources& resources);

}  // namespace minigames::run
