/*
 * Copies the links and the promotion switch out of the remote section and hands a stored link to
 * the opener on a click. Success and failure both end with the state marked as detected.
 */
#include "services/engagement/social_media_manager.h"

#include "platform/app/application.h"
#include "services/common/set_up_singleton.h"

namespace game {

void SocialMediaManager::Awake() {
  SetUpSingleton(*this, instance);
}

void SocialMediaManager::AfterMetadataGrabbing(const SocialMediaMetaData& section) {
  youtubeLink = section.YoutubeChannelLink;
  discordLink = section.DiscordServerLink;
  twitterLink = section.TwitterProfileLink;
  stateHasBeenDetected = true;
  _socialPromIsON = section.SocialPromotionIsON;
}

// Failure counts as a known state too: whoever polls StateHasBeenDetected stops waiting and finds
// the promotion off.
void SocialMediaManager::OnMetaDataGrabFail() {
  _socialPromIsON = false;
  stateHasBeenDetected = true;
}

// The links come from outside: the opener accepts web and store schemes only.
void SocialMediaManager::OnYoutubeLinkClicked() {
  engine::Application::OpenURL(youtubeLink);
}

void SocialMediaManager::OnDiscordLinkClicked() {
  engine::Application::OpenURL(discordLink);
}

void SocialMediaManager::OnTwitterLinkClicked() {
  engine::Application::OpenURL(twitterLink);
}

}  // namespace game
