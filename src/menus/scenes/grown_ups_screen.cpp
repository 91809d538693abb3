#include "menus/scenes/grown_ups_screen.h"

#include "core/playtime/uncounted_time.h"
#include "core/settings/keys.h"
#include "menus/parents/idle_return.h"
#include "menus/parents/return_scene.h"
#include "menus/scenes/widgets.h"
#include "platform/ui/text.h"

namespace menus {

GrownUpsScreen BeginGrownUpsScreen(platform::Engine& engine, std::string_view title) {
    auto& canvas = BeginMenuScene(engine, "UI/Parents/Background");
    auto& watch = engine.CreateObject("GrownUpsTime");
    watch.AddComponent<core::UncountedTime>();
    // Left untouched, the page goes back to the screen that opened it, as its back button would.
    watch.AddComponent<IdleReturn>().onIdle = [&engine] {
        engine.LoadScene(ReturnScene(engine, core::keys::LastScene, core::defaults::LastScene));
    };
    auto& page = AddElement(canvas, "Page", {960, 540}, kGrownUpsPageSize);
    // Right of the back button, which keeps the hub's place in the top-left corner.
    AddText(page, "Title", {800, 975}, {1000, 100}, 64, kGrownUpsPageSize).text = title;
    return {canvas, page};
}

}  // namespace menus
