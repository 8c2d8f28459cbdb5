#pragma once

#include <string>

#include "platform/engine/behaviour.h"
#include "platform/engine/object.h"
#include "services/startup/meta_data_receiver.h"
#include "services/startup/meta_data_sections.h"

namespace game {

// Keeps the remote state of the social links and opens them. Persistent
// (SetUpSingleton).
class SocialMediaManager : public engine::Behaviour, public MetaDataReceiver<SocialMediaMetaData> {
 public:
  static inline engine::Ref<SocialMediaManager> instance;

  bool _socialPromIsON = false;  // scene value until remote data

  bool SocialMediaPromoIsON() const { return _socialPromIsON; }
  const std::string& YoutubeLink() const { return youtubeLink; }
  const std::string& DiscordLink() const { return discordLink; }
  const std::string& TwitterLink() const { return twitterLink; }
  // Remote data applied or failed.
  bool StateHasBeenDetected() const { return stateHasBeenDetected; }

  void Awake() override;
  void AfterMetadataGrabbing(const SocialMediaMetaData& section) override;
  void OnMetaDataGrabFail() override;

  void OnYoutubeLinkClicked();
  void OnDiscordLinkClicked();
  void OnTwitterLinkClicked();

 private:
  std::string youtubeLink;
  std::string discordLink;
  std::string twitterLink;
  bool stateHasBeenDetected = false;
};

}  // namespace game
