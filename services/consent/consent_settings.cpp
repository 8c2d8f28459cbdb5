/*
 * Supplies the consent flow's names, links and file token, each from its environment variable or a
 * built-in fallback, read again on every call.
 */
#include "services/consent/consent_settings.h"

#include "services/common/setting.h"

namespace game {

std::string ConsentSettings::GameName() {
  return ReadSetting("GAME_NAME", "Grimble 2");
}

std::string ConsentSettings::StudioName() {
  return ReadSetting("GAME_STUDIO_NAME", "Vantrel Horror Games");
}

std::string ConsentSettings::DevPrivacyPolicyLink() {
  return ReadSetting("GAME_PRIVACY_POLICY_URL", "https://example.com/privacy-policy");
}

// Separate from the consent flow's link, so the notice box can open another page even though the
// built-in values match.
std::string ConsentSettings::NoticePrivacyPolicyLink() {
  return ReadSetting("GAME_PP_NOTICE_URL", "https://example.com/privacy-policy");
}

std::string ConsentSettings::GdprSettingsFileKey() {
  return ReadSetting("GAME_GDPR_SETTINGS_FILE_KEY", "Hq4TmZ8rWc2KxN7pLb5VdJ3sF");
}

}  // namespace game
