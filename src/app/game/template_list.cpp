#include "app/game/template_list.h"

#include "levels/car/car_templates.h"
#include "levels/collect/ui_pieces.h"
#include "menus/scenes/page_templates.h"
#include "minigames/race/cars/race_car_models.h"

namespace app {

void AddTemplates(platform::Resources& resources) {
    levels::RegisterCarTemplates(resources);
    levels::RegisterCoinTemplates(resources);
    menus::RegisterMenuTemplates(resources);
    minigames::race::RegisterRaceCarTemplates(resources);
}

}  // namespace app
