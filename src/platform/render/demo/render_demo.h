#pragma once

namespace platform {
class Engine;
}

namespace platform::demo {

// A small scene showing the drawing: a main camera, a ground mesh with fill and edge, sprites on
// several layers and depths (one turning), left of screen centre and low, so widgets fit above.
void BuildRenderDemo(Engine& engine);

}  // namespace platform::demo
