#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/engine/game_object.h"
#include "platform/engine/object.h"
#include "platform/media/texture.h"
#include "services/promotion/all_games_data.h"

namespace game {

// On the more-games panel: each time it is shown, once the more-games data
// is ready (looked at every 7 s until then), its spots show randomly chosen
// promoted games, each opening its game's page when pressed.
class PanelMoreGUser : public engine::Behaviour {
 public:
  static constexpr float kRefillDelay = 7;

  std::vector<engine::Ref<engine::GameObject>> _moreGamesSpots;  // each with a button and an image

  void OnEnable() override;
  void OnOpenMoreGameBtnClicked(const std::string& link);

 private:
  void FillMoreGamesSpots();
  std::vector<int> PickRandomGameIndices(int count, const std::vector<GameData>& games) const;
  std::optional<engine::Sprite> LoadSpriteFromFile(std::string_view path) const;
};

}  // namespace game
