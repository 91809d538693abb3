/*
 * Enters three screens into the scene table, taking the rest screen's name from the play-time code
 * so that both use one spelling.
 */
#include "menus/scenes/parents_area_scenes.h"

#include <string>

#include "core/playtime/play_time.h"
#include "platform/scene/scene_table.h"

namespace menus {

void AddParentsAreaScenes(platform::SceneTable& table) {
    table.Add("ParentsPage", BuildParentsPage);
    table.Add("MoreApps", BuildMoreApps);
    table.Add(std::string(core::kRestSceneName), BuildRestScreen);
}

}  // namespace menus
