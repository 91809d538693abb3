#pragma once

#include <array>
#include <string>

namespace platform {
class Resources;
}

namespace menus {

// The page object of car page p (from 0): "Car1" for the first.
std::string CarPageName(int page);

// The content templates of the car and theme pages: "Prefabs/CarSelectContent/Car<n>Content" and
// "Prefabs/ThemeSelectContent/<theme>Content".
void RegisterMenuTemplates(platform::Resources& resources);

}  // namespace menus
