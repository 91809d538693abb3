/*
 * Saves a numbered screenshot on a key press, from one object that the first Awake keeps across
 * scenes.
 */
#include "core/tools/screenshot_utility.h"

#include <filesystem>
#include <string>
#include <system_error>

#include "platform/base/log.h"
#include "platform/base/paths.h"
#include "platform/input/input.h"
#include "platform/scene/engine.h"

namespace core {

void ScreenshotUtility::Awake() {
    if (instance) {
        engine().Destroy(gameObject());
        return;
    }
    instance = this;
    engine().KeepAcrossScenes(gameObject());
}

// GetKeyDown limits a held key to one picture. Creating the folder at each press is fine, as an
// existing folder is no error. A failure is only logged; the capture is still requested and the
// number still advances.
void ScreenshotUtility::Update() {
    const auto* input = engine().TryGet<platform::Input>();
    if (!input || !input->GetKeyDown(SDLK_x)) return;
    const std::filesystem::path folder = platform::PersistentDataPath() / "screenshots";
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) platform::log::Writef("Screenshots: cannot make {}: {}", folder.string(), error.message());
    engine().app().CaptureScreenshot(folder / (std::to_string(screnshotNo) + ".png"));
    ++screnshotNo;
}

void AddScreenshotUtility(platform::Engine& engine) {
    engine.CreateObject("ScreenshotUtility").AddComponent<ScreenshotUtility>();
}

}  // namespace core
