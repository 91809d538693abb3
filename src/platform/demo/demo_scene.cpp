/*
 * Builds the demo scene, world before widgets, under one BuildScope spanning both.
 */
#include "platform/demo/demo_scene.h"

#include "platform/scene/build_scope.h"

namespace platform::demo {

void BuildDemoScene(Engine& engine) {
    const BuildScope scope(engine);
    BuildDemoWorld(engine);
    BuildDemoWidgets(engine);
}

}  // namespace platform::demo
