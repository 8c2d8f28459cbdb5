/*
 * Holds the plain records that the JSON reader fills and the hub passes to the managers. Each
 * Fields calls the visitor once per field with the key and a reference to the member, and the
 * member's type decides which JSON values are accepted. A new field needs both a member and a line
 * in Fields; without that line it keeps its default and is missing from the written copy. The
 * initial values matter, since they are what a manager receives when the document omits a key.
 * Only types and the int range are checked on reading, not whether a value makes sense.
 */
#pragma once

#include <string>

#include "services/startup/meta_data_settings.h"

// The sections of the remote meta-data document. Field names are the
// document's keys; Fields lists them once for the reader and the writer.
// Strings given as null read as empty.

namespace game {

// A document section of {"SocialPromotionIsON": true} gives the switch as true and three empty
// links.
struct SocialMediaMetaData {
  bool SocialPromotionIsON = false;
  std::string YoutubeChannelLink;
  std::string DiscordServerLink;
  std::string TwitterProfileLink;

  // Self is deduced as const when writing and non-const when reading, so one list serves both
  // directions.
  template <class Self, class Visit>
  static void Fields(Self& s, Visit&& v) {
    v("SocialPromotionIsON", s.SocialPromotionIsON);
    v("YoutubeChannelLink", s.YoutubeChannelLink);
    v("DiscordServerLink", s.DiscordServerLink);
    v("TwitterProfileLink", s.TwitterProfileLink);
  }
};

struct MoreGManagerMetaData {
  bool PromoteMoreGIsON = false;
  std::string MoreGJsonFileName;

  template <class Self, class Visit>
  static void Fields(Self& s, Visit&& v) {
    v("PromoteMoreGIsON", s.PromoteMoreGIsON);
    v("MoreGJsonFileName", s.MoreGJsonFileName);
  }
};

struct ServersSyncMetaData {
  bool InternetMonitoringSystemIsON = false;
  // Whole numbers are accepted as well: 120 in the document reads as 120.0.
  float MinimumPlaytimeToStartMonitoring = 0;  // seconds since start

  template <class Self, class Visit>
  static void Fields(Self& s, Visit&& v) {
    v("InternetMonitoringSystemIsON", s.InternetMonitoringSystemIsON);
    v("MinimumPlaytimeToStartMonitoring", s.MinimumPlaytimeToStartMonitoring);
  }
};

// A text that is missing and one given as null look the same here, because the defaults are empty.
struct OneGamePromoMetaData {
  bool PromoOneGameIsON = false;
  std::string PromoIconLink;
  std::string TargetAppStoreLink;
  std::string PromoTitleText;

  template <class Self, class Visit>
  static void Fields(Self& s, Visit&& v) {
    v("PromoOneGameIsON", s.PromoOneGameIsON);
    v("PromoIconLink", s.PromoIconLink);
    v("TargetAppStoreLink", s.TargetAppStoreLink);
    v("PromoTitleText", s.PromoTitleText);
  }
};

struct RatingManagerMetaData {
  bool RatingSystemIsON = false;
  // Must be a whole number in the document: 90 is accepted, while 90.5 throws and the whole
  // document is rejected.
  int MinimumCumulatedPlaytime = 0;  // seconds
  int MinimumSessionPlaytime = 0;    // seconds
  std::string iOSAppleAppID;
  // The int is passed on as read, so the receiver has to cope with values it does not know.
  int androidRatingRequestMethod = 0;
  int iOSRatingRequestMethod = 0;
  bool resetCumulatedPlaytimeAfterRequest = false;
  bool forceRateUsBtnAction = false;
  int rateUsBtnActionType = 0;

  template <class Self, class Visit>
  static void Fields(Self& s, Visit&& v) {
    v("RatingSystemIsON", s.RatingSystemIsON);
    v("MinimumCumulatedPlaytime", s.MinimumCumulatedPlaytime);
    v("MinimumSessionPlaytime", s.MinimumSessionPlaytime);
    v("iOSAppleAppID", s.iOSAppleAppID);
    v("androidRatingRequestMethod", s.androidRatingRequestMethod);
    v("iOSRatingRequestMethod", s.iOSRatingRequestMethod);
    v("resetCumulatedPlaytimeAfterRequest", s.resetCumulatedPlaytimeAfterRequest);
    v("forceRateUsBtnAction", s.forceRateUsBtnAction);
    v("rateUsBtnActionType", s.rateUsBtnActionType);
  }
};

struct CrossPromoMetaData {
  bool gleyCrossPromoIsON = false;

  template <class Self, class Visit>
  static void Fields(Self& s, Visit&& v) {
    v("gleyCrossPromoIsON", s.gleyCrossPromoIsON);
  }
};

// Goes whole to the mediation manager, while the first ad system gets only useBomBannerI7 and
// alienBomBannerWareArm from it.
struct AdsMetaData {
  bool AdsAreON = false;
  bool InitAdsWhenStatePrefIsSaved = false;
  bool DisableAdsEvenWithStatePrefSaved = false;
  bool BannerStateIsON = false;
  int BannerProvider = 0;  // 0 the mediation system, 1 the first ad system
  int LevelPlayBannerPos = 1;
  int AdbomBannerPos = 0;
  bool useBomBannerI7 = false;
  // Passed on exactly as read; neither the reader nor the hub deciphers it.
  std::string alienBomBannerWareArm;  // enciphered
  float InterstitialCoolDown = 0;     // seconds
  bool intelCoreI9 = false;
  std::string alienWareArm;  // enciphered

  template <class Self, class Visit>
  static void Fields(Self& s, Visit&& v) {
    v("AdsAreON", s.AdsAreON);
    v("InitAdsWhenStatePrefIsSaved", s.InitAdsWhenStatePrefIsSaved);
    v("DisableAdsEvenWithStatePrefSaved", s.DisableAdsEvenWithStatePrefSaved);
    v("BannerStateIsON", s.BannerStateIsON);
    v("BannerProvider", s.BannerProvider);
    v("LevelPlayBannerPos", s.LevelPlayBannerPos);
    v("AdbomBannerPos", s.AdbomBannerPos);
    v("useBomBannerI7", s.useBomBannerI7);
    v("alienBomBannerWareArm", s.alienBomBannerWareArm);
    v("InterstitialCoolDown", s.InterstitialCoolDown);
    v("intelCoreI9", s.intelCoreI9);
    v("alienWareArm", s.alienWareArm);
  }
};

// Goes whole to the first ad system, which also gets showGdprOptions separately in the call
// before.
struct AppOpenAdsMetaData {
  bool ActivateAppOpenAds = false;
  int AppOpenInMainMenuFreq = 1;
  int AppOpenAdsOrientation = 0;
  bool intelCoreI10 = false;
  std::string alienWareOpenArm;  // enciphered
  bool showGdprOptions = false;

  template <class Self, class Visit>
  static void Fields(Self& s, Visit&& v) {
    v("ActivateAppOpenAds", s.ActivateAppOpenAds);
    v("AppOpenInMainMenuFreq", s.AppOpenInMainMenuFreq);
    v("AppOpenAdsOrientation", s.AppOpenAdsOrientation);
    v("intelCoreI10", s.intelCoreI10);
    v("alienWareOpenArm", s.alienWareOpenArm);
    v("showGdprOptions", s.showGdprOptions);
  }
};

struct SpecialGameMetaDataRemoteData {
  bool activateAutoAdsMode = false;
  bool chapterFourIsReleased = false;
  // Evaluated each time a record is built, so the setting is read at that moment. A missing key
  // keeps this address, but a null in the document clears it to an empty string.
  std::string chapterFourImageUrl = MetaDataSettings::ChapterFourPlaceholderUrl();
  std::string chapterFourAppStoreLink = MetaDataSettings::ChapterFourPlaceholderUrl();
  std::string chapterFourInteractionTxt = "Play Chapter 4";

  template <class Self, class Visit>
  static void Fields(Self& s, Visit&& v) {
    v("activateAutoAdsMode", s.activateAutoAdsMode);
    v("chapterFourIsReleased", s.chapterFourIsReleased);
    v("chapterFourImageUrl", s.chapterFourImageUrl);
    v("chapterFourAppStoreLink", s.chapterFourAppStoreLink);
    v("chapterFourInteractionTxt", s.chapterFourInteractionTxt);
  }
};

}  // namespace game
