/*
 * Reads the pop-up's JSON document over a set of defaults. One known key with a wrong type rejects
 * the whole document, so the caller never gets a half-read result.
 */
#include "services/consent/custom_gdpr_pop_up_settings.h"

#include <nlohmann/json.hpp>

#include "platform/engine/log.h"

namespace game {

std::optional<CustomGdprPopUpSettings> CustomGdprPopUpSettings::Read(std::string_view text) {
  if (text.empty()) return std::nullopt;
  // With exceptions turned off, a parse failure gives a discarded value, which is neither null nor
  // an object and so reaches the warning below.
  const nlohmann::json document = nlohmann::json::parse(text, nullptr, false);
  if (document.is_null()) return std::nullopt;
  if (!document.is_object()) {
    engine::Log::Warning("privacy pop-up settings: unreadable document");
    return std::nullopt;
  }
  CustomGdprPopUpSettings settings;
  for (auto [key, field] :
       {std::pair{"showCustomPopupUIBeforeCmp", &settings.showCustomPopupUIBeforeCmp},
        std::pair{"forceAcceptPopupToContinue", &settings.forceAcceptPopupToContinue},
        std::pair{"useNormalStylePopUp", &settings.useNormalStylePopUp}}) {
    auto it = document.find(key);
    // A body with only "useNormalStylePopUp": false gives true, true and false.
    if (it == document.end()) continue;
    // No conversion is tried: the number 1 or the text "true" is refused.
    if (!it->is_boolean()) {
      engine::Log::Warning(std::string("privacy pop-up settings: \"") + key +
                           "\" is not a boolean");
      return std::nullopt;
    }
    *field = it->get<bool>();
  }
  return settings;
}

}  // namespace game
