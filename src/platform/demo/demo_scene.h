#pragma once

namespace platform {
class Engine;
}

namespace platform::demo {

// The developer scene "Demo": the world drawing (BuildDemoWorld) under a canvas of widgets
// (BuildDemoWidgets), to see sprites, the ground and the user interface drawn together.
void BuildDemoScene(Engine& engine);

// A main camera, a ground mesh with fill and edge, sprites on several layers and depths (the wheels
// turning), left of the screen's centre and low, so widgets fit above and beside them.
void BuildDemoWorld(Engine& engine);

// A canvas over the world: a title, a coin badge with a count, a play button that adds to the
// count, and a toggle that stops and starts the wheels.
void BuildDemoWidgets(Engine& engine);

}  // namespace platform::demo
