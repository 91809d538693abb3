#pragma once

#include <string>

#include "platform/scene/component.h"
#include "platform/scene/handle.h"

namespace levels {

// At the level's start point: copies the player's chosen car (or a spin-wheel ride's prize car)
// into the scene and places it here. The authored car stays when no template fits the choice.
class GameplayManager : public platform::Component {
public:
    platform::Handle<platform::SceneObject> playerCar;

    // The template the stored choice names; empty when the choice names none.
    static std::string ChosenCarTemplate(platform::Engine& engine);

    void Awake() override;
};

}  // namespace levels
