#pragma once

namespace game {

// What a rate-us button does; values are the remote integers.
enum class RateUsBtnActionType {
  Open_Store_Page = 0,
  Open_Standard_PopUp = 1,
  Open_Begging_PopUp = 2
};

// A rate-us button's request to the rating manager; no settings (null) is
// the automatic request of a level end.
struct RateUsBtnActionSettings {
  RateUsBtnActionType actionType = RateUsBtnActionType::Open_Store_Page;
};

}  // namespace game
