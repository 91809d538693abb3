#include "menus/spin/spin_the_wheel.h"

#include <algorithm>
#include <cmath>

#include "core/settings/keys.h"
#include "core/sound/sound_manager.h"
#include "levels/car/old_cars.h"
#include "menus/flow/themes.h"
#include "platform/base/log.h"
#include "platform/base/random.h"
#include "platform/input/input.h"
#include "platform/language/translation.h"
#include "platform/motion/animator.h"
#include "platform/scene/engine.h"
#include "platform/services/analytics.h"
#include "platform/store/settings_store.h"
#include "platform/ui/canvas.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"

namespace menus {

namespace {

constexpr int kSegments = 8;
// The ride's world is drawn as a theme number from 2 to 7, Beach to Park: never the kids' room.
constexpr int kFirstRideTheme = 2;
constexpr int kLastRideTheme = 7;
constexpr int kLevelsPerTheme = 9;
// From the end of the wheel's turn: a moment to see where it stopped, then the prize, enlarged.
constexpr double kPauseBeforePrizeSeconds = 1;
constexpr double kPrizeSeconds = 2.5;

void PlaySound(void (core::SoundManager::*play)()) {
    if (auto* sound = core::SoundManager::instance.get()) (sound->*play)();
}

}  // namespace

const platform::Clock& SpinTheWheel::clock() const {
    return engine().Get<platform::Clock>();
}

void SpinTheWheel::Awake() {
    animator = GetComponent<platform::Animator>();
    canvas = gameObject().GetComponentInParent<platform::Canvas>();
    spinButton = gameObject().GetComponentInChildren<platform::Button>(true);
    if (animator) {
        animator->RegisterEvent("LoadCar", [this](std::string_view carName) {
            StopRoutine(prize_);
            prize_ = StartRoutine(LoadCar(std::string(carName)));
        });
    }
    if (overlay) overlay->SetActive(false);
    if (waitTomorrowObject) waitTomorrowObject->SetActive(false);

    spinDate = StoredSpinDate();
    if (GetHoursPassed() >= kHoursBetweenSpins) {
        if (spinButton) spinButton->onClick.AddListener([this] { OnSpinClicked(); });
    } else {
        ShowWaiting();
    }
}

platform::DateTime SpinTheWheel::StoredSpinDate() {
    auto& store = engine().Get<platform::SettingsStore>();
    if (!store.HasKey(core::keys::SpinWheelDate)) return NeverSpun();
    const std::string stored = store.GetString(core::keys::SpinWheelDate);
    const auto parsed = clock().ParseGeneral(stored);
    if (!parsed) {
        // Written under another date format (the machine's language changed): the moment cannot be
        // known, and a wheel that never turned again would be worse than one spin too many.
        platform::log::Writef(
            "DailySpin: \"{}\" holds \"{}\", which is not a date in this machine's format; "
            "the wheel counts as never spun",
            core::keys::SpinWheelDate, stored);
        return NeverSpun();
    }
    const platform::DateTime now = clock().Now();
    if (*parsed > now) {
        // A clock that was once set ahead would otherwise lock the wheel until long after it was set
        // right again: the wait never lasts more than 12 hours from now.
        platform::log::Writef("DailySpin: the last spin \"{}\" lies ahead of the clock; the wait starts now",
                              stored);
        store.SetString(core::keys::SpinWheelDate, clock().FormatGeneral(now));
        return now;
    }
    return *parsed;
}

void SpinTheWheel::ShowWaiting() {
    if (waitTomorrowObject) waitTomorrowObject->SetActive(true);
    if (overlay) overlay->SetActive(true);
    if (spinButton) spinButton->interactable = false;
    if (auto* text = hoursLeftText.get()) text->text = WaitText(kHoursBetweenSpins - GetHoursPassed());
}

void SpinTheWheel::OnSpinClicked() {
    if (!spinButton || !spinButton->interactable) return;
    spinButton->interactable = false;
    core::PlayButtonSound();
    engine().Get<platform::Analytics>().Send("SelectContent", "spin_wheel", "daily");
    SetSpinDate();
    Spin();
}

void SpinTheWheel::Spin() {
    if (backButton) backButton->SetActive(false);
    PlaySound(&core::SoundManager::PlaySpinWheelSound);
    const int segment = engine().random().Range(1, kSegments + 1);
    if (animator) animator->SetTrigger("Car" + std::to_string(segment));
}

platform::Routine SpinTheWheel::LoadCar(std::string carName) {
    co_await platform::Seconds(kPauseBeforePrizeSeconds);
    if (overlay) overlay->SetActive(true);
    engine().Instantiate(levels::OldCarPictureTemplatePath(carName), canvas ? &canvas->transform() : nullptr);
    PlaySound(&core::SoundManager::PlayCarEnlargeSound);
    co_await platform::Seconds(kPrizeSeconds);

    auto& store = engine().Get<platform::SettingsStore>();
    store.SetInt(core::keys::SpinWheelUsed, 1);
    store.SetString(core::keys::OldCarSelected, carName);
    const std::string ride = DrawRideScene(engine().random());
    if (auto* sound = core::SoundManager::instance.get()) sound->StopBackgroundMusic();
    if (auto* input = engine().TryGet<platform::Input>()) input->SetMultiTouchEnabled(true);
    engine().LoadScene(ride);
}

void SpinTheWheel::SetSpinDate() {
    spinDate = clock().Now();
    engine().Get<platform::SettingsStore>().SetString(core::keys::SpinWheelDate,
                                                      clock().FormatGeneral(spinDate));
}

double SpinTheWheel::GetHoursPassed() const {
    return platform::Clock::HoursBetween(spinDate, clock().Now());
}

std::string SpinTheWheel::DrawRideScene(platform::Random& random) {
    const int theme = random.Range(kFirstRideTheme, kLastRideTheme + 1);
    const int level = random.Range(1, kLevelsPerTheme + 1);
    // Theme number n is page n - 1 of the theme table.
    return LevelSceneName(ThemeName(theme - 1), std::to_string(level));
}

std::string SpinTheWheel::WaitText(double hoursLeft) {
    const int minutes = std::max(0, static_cast<int>(std::ceil(hoursLeft * 60 - 1e-9)));
    // TRANSLATORS: the time left before the wheel turns again, on a narrow strip; "min" and "h" as
    // short as your language writes minutes and hours.
    // xgettext:python-brace-format
    if (minutes < 60) return platform::TranslateFormatted("{} min", minutes);
    // xgettext:python-brace-format
    return platform::TranslateFormatted("{hours} h {minutes} min", fmt::arg("hours", minutes / 60),
                                        fmt::arg("minutes", fmt::format("{:02}", minutes % 60)));
}

}  // namespace menus
