#pragma once

#include <string_view>

#include "platform/scene/component.h"
#include "platform/scene/handle.h"

namespace platform {
class SceneObject;
}

namespace menus {

// The grown-ups' page: its outside links, the privacy policy, and the way back (the back button and
// the device's back key) to the screen that opened it. Every link is a setting and goes out through
// the engine's link opener.
class ParentsPageManager : public platform::Component {
  public:
    // The social network's own app, recognised by its package id.
    static constexpr std::string_view kFacebookPackage = "com.facebook.katana";

    platform::Handle<platform::SceneObject> privacyPolicy;

    void Update() override;

    void LikeOnFacebook();
    void LikeOnFacebookIOS();
    void SendMail();
    void RateApp();
    void RateAppIOS();
    void ViewOtherApps();
    void ViewOtherAppsIOS();
    void OpenPrivacyPolicy();
    void ClosePrivacyPolicy();
    // Closes the privacy policy when it shows; otherwise leaves for the stored "LastScene".
    void BackButtonClicked();
    // Whether an application with this package id is installed; a desktop sees none.
    bool checkPackageAppIsPresent(std::string_view package) const;

  private:
    // The button sound, then the link stored under `key`.
    void OpenLink(std::string_view key, std::string_view placeholder);
};

}  // namespace menus
