/*
 * Fills the panel's spots with a random choice of promoted games whenever the panel is enabled. If
 * MoreGManager is not ready, FillMoreGamesSpots plans itself again; otherwise it hides every spot,
 * picks distinct games and sets up one spot for each. Spots without a game or a usable picture end
 * up hidden.
 */
#include "services/promotion/panel_more_g_user.h"

#include <algorithm>

#include "platform/app/application.h"
#include "platform/engine/random.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "services/promotion/more_g_manager.h"
#include "services/promotion/promo_image_files.h"

namespace game {

void PanelMoreGUser::OnEnable() {
  FillMoreGamesSpots();
}

void PanelMoreGUser::FillMoreGamesSpots() {
  const MoreGManager* manager = MoreGManager::instance.get();
  if (!manager || !manager->HAS_GRABBED_DATA()) {
    Invoke(&PanelMoreGUser::FillMoreGamesSpots, kRefillDelay);
    return;
  }
  // Clears what an earlier showing left: with 4 spots and 2 games, spots 2 and 3 stay hidden.
  for (const auto& spot : _moreGamesSpots) {
    if (spot) spot->SetActive(false);
  }
  const std::vector<GameData>& games = manager->PROMOTABLE_GAMESDATA();
  const std::vector<int> indices =
      PickRandomGameIndices(static_cast<int>(_moreGamesSpots.size()), games);
  // Spots are switched on before the filling pass, which skips those not active in the hierarchy.
  // There are at most as many indices as spots, so i stays in range.
  for (size_t i = 0; i < indices.size(); ++i) {
    if (_moreGamesSpots[i]) _moreGamesSpots[i]->SetActive(true);
  }
  for (size_t i = 0; i < indices.size(); ++i) {
    engine::GameObject* spot = _moreGamesSpots[i].get();
    if (!spot || !spot->activeInHierarchy()) continue;
    const GameData& game = games[static_cast<size_t>(indices[i])];
    auto sprite = LoadSpriteFromFile(game.textureFullName);
    if (auto* button = spot->GetComponentInChildren<engine::Button>()) {
      // The panel is refilled at each showing; without this, a press would also open links from
      // earlier ones.
      button->onClick.RemoveAllListeners();
      button->onClick.AddListener(
          [self = engine::Ref<PanelMoreGUser>(this), link = game.destinationLink] {
            if (self) self->OnOpenMoreGameBtnClicked(link);
          });
    }
    auto* image = spot->GetComponentInChildren<engine::Image>();
    if (sprite && image) {
      image->sprite = std::move(*sprite);
    } else {
      spot->SetActive(false);
    }
  }
}

std::vector<int> PanelMoreGUser::PickRandomGameIndices(int count,
                                                       const std::vector<GameData>& games) const {
  const int available = static_cast<int>(games.size());
  std::vector<int> indices;
  // Repeated draws are thrown away: for 3 of 5 games, draws 4, 1, 4, 2 give {4, 1, 2}. The loop
  // can finish only because there are at least count different indices.
  if (available >= count) {
    while (static_cast<int>(indices.size()) < count) {
      const int drawn = engine::Random::Range(0, available);
      if (std::find(indices.begin(), indices.end(), drawn) == indices.end()) {
        indices.push_back(drawn);
      }
    }
  } else {
    // Too few games to choose from: all are taken in list order, so 2 games for 4 spots give {0,
    // 1}.
    for (int i = 0; i < available; ++i) indices.push_back(i);
  }
  return indices;
}

std::optional<engine::Sprite> PanelMoreGUser::LoadSpriteFromFile(std::string_view path) const {
  return PromoImageFiles::LoadSpriteFromFile(path);
}

// The link comes from the list: the opener takes web and store schemes only.
void PanelMoreGUser::OnOpenMoreGameBtnClicked(const std::string& link) {
  engine::Application::OpenURL(link);
}

}  // namespace game
