/*
 * Carries out the buttons of the grown-ups' page and its back key. The links share one path: a
 * settings key and its default go to OpenLink, which reads the stored link and hands it to the
 * link opener. Going back takes two steps while the privacy policy shows: the first press closes
 * the policy, the next one leaves the page.
 */
#include "menus/parents/parents_page_manager.h"

#include "core/settings/keys.h"
#include "core/sound/sound_manager.h"
#include "menus/parents/return_scene.h"
#include "platform/input/input.h"
#include "platform/scene/engine.h"
#include "platform/services/links.h"
#include "platform/store/settings_store.h"

namespace menus {

void ParentsPageManager::Update() {
    const auto* input = engine().TryGet<platform::Input>();
    if (input && input->backKeyDown()) BackButtonClicked();
}

void ParentsPageManager::OpenLink(std::string_view key, std::string_view placeholder) {
    core::PlayButtonSound();
    // The default stands in when nothing is stored under the key.
    engine().Get<platform::Links>().Open(engine().Get<platform::SettingsStore>().GetString(key, placeholder));
}

void ParentsPageManager::LikeOnFacebook() {
    // A desktop reports no installed apps, so there the web link is the one that opens.
    if (checkPackageAppIsPresent(kFacebookPackage)) {
        OpenLink(core::keys::FacebookAppLink, core::defaults::FacebookAppLink);
    } else {
        OpenLink(core::keys::FacebookWebLink, core::defaults::FacebookWebLink);
    }
}

void ParentsPageManager::LikeOnFacebookIOS() {
    OpenLink(core::keys::FacebookWebLink, core::defaults::FacebookWebLink);
}

void ParentsPageManager::SendMail() {
    OpenLink(core::keys::MailLink, core::defaults::MailLink);
}

void ParentsPageManager::RateApp() {
    OpenLink(core::keys::RateAppLink, core::defaults::RateAppLink);
}

void ParentsPageManager::RateAppIOS() {
    // The system shows its own rating prompt on iOS; the button only answers the tap.
    core::PlayButtonSound();
}

void ParentsPageManager::ViewOtherApps() {
    OpenLink(core::keys::StoreSearchLink, core::defaults::StoreSearchLink);
}

void ParentsPageManager::ViewOtherAppsIOS() {
    OpenLink(core::keys::IosDeveloperLink, core::defaults::IosDeveloperLink);
}

void ParentsPageManager::OpenPrivacyPolicy() {
    core::PlayButtonSound();
    if (auto* policy = privacyPolicy.get()) policy->SetActive(true);
}

void ParentsPageManager::ClosePrivacyPolicy() {
    core::PlayButtonSound();
    if (auto* policy = privacyPolicy.get()) policy->SetActive(false);
}

void ParentsPageManager::BackButtonClicked() {
    if (auto* policy = privacyPolicy.get(); policy && policy->activeSelf()) {
        // This plays the button sound itself, so returning before the call below keeps one press
        // to one sound.
        ClosePrivacyPolicy();
        return;
    }
    core::PlayButtonSound();
    // ReturnScene puts the main menu in place of an unknown name or a grown-ups' screen, so a
    // stored "ParentsPage" cannot lead straight back here.
    engine().LoadScene(ReturnScene(engine(), core::keys::LastScene, core::defaults::LastScene));
}

bool ParentsPageManager::checkPackageAppIsPresent(std::string_view package) const {
    return engine().Get<platform::Links>().IsAppInstalled(package);
}

}  // namespace menus
