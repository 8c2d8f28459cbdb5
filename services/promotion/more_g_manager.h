#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/engine/object.h"
#include "platform/engine/routine.h"
#include "services/promotion/all_games_data.h"
#include "services/startup/meta_data_receiver.h"
#include "services/startup/meta_data_sections.h"

namespace game {

// Promotes the maker's other games: once the remote data switches it on, it
// reads the more-games list, stores each promoted game's image in the data
// folder as a PNG and deletes the images of games no longer promoted.
// Persistent (SetUpSingleton).
class MoreGManager : public engine::Behaviour, public MetaDataReceiver<MoreGManagerMetaData> {
 public:
  static inline engine::Ref<MoreGManager> instance;

  static constexpr float kRetryDelay = 15;  // offline or a transport error
  static constexpr float kFirstCheckDelay = 1;
  static constexpr float kCheckDelay = 0.25f;

  bool _isCrossPromotionON = false;  // scene value until remote data
  std::string moreGamesJsonFileName = "Android-MoreGames.json";
  std::optional<allGamesData> allGames;
  std::vector<GameData> promotableGames;
  std::vector<int> downloadedImages;  // a 1 per stored image
  int maxImageChecks = 200;
  int imageCheckCount = 0;
  bool hasGrabbedData = false;

  bool IsCrossPromoON() const { return _isCrossPromotionON; }
  const std::vector<GameData>& PROMOTABLE_GAMESDATA() const { return promotableGames; }
  bool HAS_GRABBED_DATA() const { return hasGrabbedData; }

  void Awake() override;
  void AfterMetadataGrabbing(const MoreGManagerMetaData& section) override;
  void OnMetaDataGrabFail() override;

 private:
  void FetchMoreGamesList();
  engine::Routine DownloadMoreGamesList();
  engine::Routine DownloadImageRoutine(GameData game);
  void CheckAllImagesDownloaded();
  std::string GetMoreGamesBaseUrl() const;
};

}  // namespace game
