#pragma once

#include <string>

namespace game {

// Settings of the consent flow and the privacy notices, each overridable by
// its environment variable.
class ConsentSettings {
 public:
  // GAME_NAME: the game's name in the privacy pop-up.
  static std::string GameName();
  // GAME_STUDIO_NAME: the studio's name in the privacy pop-up.
  static std::string StudioName();
  // GAME_PRIVACY_POLICY_URL: the studio's privacy-policy page of the consent flow.
  static std::string DevPrivacyPolicyLink();
  // GAME_PP_NOTICE_URL: the privacy-policy page of the one-time notice box.
  static std::string NoticePrivacyPolicyLink();
  // GAME_GDPR_SETTINGS_FILE_KEY: the pop-up settings' token between address prefix and suffix.
  static std::string GdprSettingsFileKey();
};

}  // namespace game
