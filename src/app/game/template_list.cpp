/*
 * Passes one resources object through the registration function of each part of the game: levels,
 * menus, then minigames. Templates are asked for by path later on, as FlyRewardCoin does, so a new
 * group needs its call here before a scene can use it.
 */
#include "app/game/template_list.h"

#include "levels/car/car_templates.h"
#include "levels/car/old_cars.h"
#include "levels/collect/ui_pieces.h"
#include "menus/scenes/page_templates.h"
#include "minigames/memory/scenes/memory_car_templates.h"
#include "minigames/race/cars/race_car_models.h"
#include "minigames/run/scenes/run_scene.h"
#include "minigames/wash/scenes/wash_car_templates.h"

namespace app {

void AddTemplates(platform::Resources& resources) {
    levels::RegisterCarTemplates(resources);
    levels::RegisterOldCarTemplates(resources);
    levels::RegisterCoinTemplates(resources);
    menus::RegisterMenuTemplates(resources);
    minigames::race::RegisterRaceCarTemplates(resources);
    minigames::run::RegisterRunTemplates(resources);
    minigames::wash::RegisterWashTemplates(resources);
    minigames::memory::RegisterMemoryCarTemplates(resources);
}

}  // namespace app
