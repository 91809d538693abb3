#include "app/game/template_list.h"

namespace app {

void AddTemplates(platform::Resources& resources) {}

}  // namespace app
