#pragma once

#include "platform/base/math.h"

namespace platform {
class SceneObject;
}

namespace menus {

class ParentsPageManager;

// The five sections of the parents' page, each filling a section card of this size.
inline constexpr platform::Vector2 kSectionSize{1400, 700};

void FillAboutSection(platform::SceneObject& section, ParentsPageManager& page);
void FillSettingsSection(platform::SceneObject& section);
void FillPlayTimeSection(platform::SceneObject& section);
void FillPrivacySection(platform::SceneObject& section, ParentsPageManager& page);
void FillLanguageSection(platform::SceneObject& section);

}  // namespace menus
