#pragma once

#include "platform/scene/engine.h"

namespace platform {

// Builds scene content as one piece: Awake and OnEnable of everything added inside the scope run when
// it closes, after the builder has set the fields (an animator's controller, a joint's bodies).
// Scopes nest, so builders may be called from inside a scene builder or a template.
class BuildScope {
  public:
    explicit BuildScope(Engine& engine) : engine_(engine) { engine_.BeginBuild(); }
    ~BuildScope() { engine_.EndBuild(); }
    BuildScope(const BuildScope&) = delete;
    BuildScope& operator=(const BuildScope&) = delete;

  private:
    Engine& engine_;
};

}  // namespace platform
