#include "levels/frame/gameplay_manager.h"

#include "core/settings/car_numbers.h"
#include "core/settings/keys.h"
#include "levels/car/car_templates.h"
#include "levels/car/old_cars.h"
#include "levels/frame/level_names.h"
#include "platform/scene/engine.h"
#include "platform/store/settings_store.h"

namespace levels {

std::string GameplayManager::ChosenCarTemplate(platform::Engine& engine) {
    const auto& settings = engine.Get<platform::SettingsStore>();
    if (OnSpinWheelRide(engine)) {
        return OldCarTemplatePath(
            settings.GetString(core::keys::OldCarSelected, core::defaults::OldCarSelected));
    }
    const int car = settings.GetInt(core::keys::SelectedCar, core::defaults::SelectedCar);
    if (car < 1 || car > core::kCarCount) return {};
    return CarTemplatePath(car);
}

void GameplayManager::Awake() {
    const std::string path = ChosenCarTemplate(engine());
    // Resources checks the path (part of it comes from a stored setting) before looking it up; a path
    // without a template is logged once and keeps the authored car.
    if (!path.empty()) {
        if (platform::SceneObject* copy = engine().Instantiate(path)) playerCar = copy;
    }
    if (playerCar) playerCar->transform().SetPosition(transform().position());
}

}  // namespace levels
