#pragma once

#include <optional>
#include <string_view>

namespace game {

// The privacy pop-up's settings; also its remote JSON document, whose keys
// are the field names.
struct CustomGdprPopUpSettings {
  bool showCustomPopupUIBeforeCmp = true;
  bool forceAcceptPopupToContinue = true;
  bool useNormalStylePopUp = true;

  // A missing key keeps its default and unknown keys are ignored. Empty for a
  // body that reads as nothing (empty text or JSON null) and for one that
  // cannot be read (not JSON, not an object, a value of the wrong type).
  static std::optional<CustomGdprPopUpSettings> Read(std::string_view text);
};

}  // namespace game
