/*
 * Pins down how the remote metadata document is read, checked and written. Read turns JSON text
 * into a record and throws MetaDataError for values of the wrong type, while absent sections are
 * no error there and are reported afterwards by MissingSection. Most tests take the full sample,
 * change one thing and read it again, so a different result comes from that one change.
 */
#include "services/startup/all_game_meta_data.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "services/support/loopback_server.h"

namespace game {
namespace {

using Json = nlohmann::json;

// Parses afresh at each call, so a test can edit its copy without touching another's.
Json Sample() {
  return Json::parse(testing::SampleMetaData());
}

const char* const kSections[] = {
    "socialMetaData",       "moreGamesPromMetaData", "internetMonitorMetaData",
    "oneGamePromoMetaData", "ratingManagerMetaData", "gleyCrossPromoMetaData",
    "gleyAdsMetaData",      "appOpenAdsMetaData",    "specialGameMetaData",
};

TEST(AllGameMetaData, ReadsTheFullSampleDocument) {
  const AllGameMetaData record = AllGameMetaData::Read(testing::SampleMetaData());
  // An empty name means that nothing is missing. It is checked first because the lines below
  // dereference the sections.
  EXPECT_EQ(record.MissingSection(), "");
  EXPECT_TRUE(record.socialMetaData->SocialPromotionIsON);
  EXPECT_EQ(record.socialMetaData->DiscordServerLink, "https://example.com/community");
  EXPECT_EQ(record.moreGamesPromMetaData->MoreGJsonFileName, "more_games.json");
  EXPECT_FLOAT_EQ(record.internetMonitorMetaData->MinimumPlaytimeToStartMonitoring, 120.0f);
  EXPECT_EQ(record.ratingManagerMetaData->MinimumCumulatedPlaytime, 600);
  EXPECT_FALSE(record.gleyCrossPromoMetaData->gleyCrossPromoIsON);
  EXPECT_FLOAT_EQ(record.gleyAdsMetaData->InterstitialCoolDown, 45.0f);
  EXPECT_EQ(record.appOpenAdsMetaData->AppOpenInMainMenuFreq, 2);
  EXPECT_TRUE(record.appOpenAdsMetaData->showGdprOptions);
  EXPECT_EQ(record.specialGameMetaData->chapterFourInteractionTxt, "Play Chapter 4");
}

TEST(AllGameMetaData, NamesEachMissingSection) {
  for (const char* section : kSections) {
    Json document = Sample();
    document.erase(section);
    EXPECT_EQ(AllGameMetaData::Read(document.dump()).MissingSection(), section);
    // A section that is null counts as missing just like an absent one, and does not make the
    // document unreadable.
    document[section] = nullptr;
    EXPECT_EQ(AllGameMetaData::Read(document.dump()).MissingSection(), section);
  }
  // With several sections missing, one name is reported, here that of the social section.
  EXPECT_EQ(AllGameMetaData::Read("{}").MissingSection(), "socialMetaData");
}

TEST(AllGameMetaData, TheSpecialSectionIsNeededOnlyWhenTheFlagSaysSo) {
  Json document = Sample();
  document.erase("specialGameMetaData");
  // With the flag false, the absent special section is accepted.
  document["gameHasSpecialRemoteMetaData"] = false;
  EXPECT_EQ(AllGameMetaData::Read(document.dump()).MissingSection(), "");
  // An absent flag counts as true, so the section is required again.
  document.erase("gameHasSpecialRemoteMetaData");
  EXPECT_EQ(AllGameMetaData::Read(document.dump()).MissingSection(), "specialGameMetaData");
}

TEST(AllGameMetaData, AValueOfTheWrongTypeMakesTheDocumentUnreadable) {
  struct Case {
    const char* section;
    const char* key;
    Json value;
  };
  // No value is converted to fit: a bool takes neither null, "true" nor 1, and an integer takes
  // neither 1.5, true nor "600". 4294967296 is 2^32, which would become 0 if it were cut to 32
  // bits, so it must be refused and not stored.
  const Case cases[] = {
      {"socialMetaData", "SocialPromotionIsON", nullptr},
      {"socialMetaData", "SocialPromotionIsON", "true"},
      {"socialMetaData", "SocialPromotionIsON", 1},
      {"socialMetaData", "YoutubeChannelLink", 5},
      {"ratingManagerMetaData", "MinimumCumulatedPlaytime", 1.5},
      {"ratingManagerMetaData", "MinimumCumulatedPlaytime", true},
      {"ratingManagerMetaData", "MinimumCumulatedPlaytime", 4294967296LL},
      {"ratingManagerMetaData", "MinimumCumulatedPlaytime", "600"},
      {"internetMonitorMetaData", "MinimumPlaytimeToStartMonitoring", "120"},
      {"gleyAdsMetaData", "AdsAreON", Json::array()},
      {"appOpenAdsMetaData", "alienWareOpenArm", Json::object()},
  };
  for (const Case& c : cases) {
    Json document = Sample();
    // Replaces a single value in an otherwise valid document, so the exception can be put down to
    // that value.
    document[c.section][c.key] = c.value;
    EXPECT_THROW(AllGameMetaData::Read(document.dump()), MetaDataError)
        << c.section << "." << c.key << " = " << c.value.dump();
  }
  // Valid JSON that is no object, empty and cut-off text, a section that is a number, and a null
  // flag. Null is thus accepted for a whole section but not for the flag.
  for (const char* text : {"null", "[]", "5", "\"text\"", "", "{", "{\"socialMetaData\": 5}",
                           "{\"gameHasSpecialRemoteMetaData\": null}"}) {
    EXPECT_THROW(AllGameMetaData::Read(text), MetaDataError) << text;
  }
}

TEST(AllGameMetaData, AcceptsWhatTheFieldsCanHold) {
  Json document = Sample();
  // The double braces make an object with one key, {"x": 1}. Unknown sections and unknown keys are
  // both skipped.
  document["unknownSection"] = {{"x", 1}};
  document["socialMetaData"]["UnknownKey"] = "ignored";
  // For a text field null is allowed and reads as "", unlike for a bool.
  document["socialMetaData"]["YoutubeChannelLink"] = nullptr;
  // A whole number is accepted where a float is expected; the reverse, 1.5 for an integer, is
  // refused.
  document["internetMonitorMetaData"]["MinimumPlaytimeToStartMonitoring"] = 90;
  // -2147483648 is -2^31, the lowest value of a 32-bit integer, and must still be accepted. The LL
  // suffix gives the literal a type wide enough on every platform.
  document["ratingManagerMetaData"]["MinimumSessionPlaytime"] = -2147483648LL;
  const AllGameMetaData record = AllGameMetaData::Read(document.dump());
  EXPECT_EQ(record.socialMetaData->YoutubeChannelLink, "");
  EXPECT_FLOAT_EQ(record.internetMonitorMetaData->MinimumPlaytimeToStartMonitoring, 90.0f);
  EXPECT_EQ(record.ratingManagerMetaData->MinimumSessionPlaytime, -2147483648LL);
}

TEST(AllGameMetaData, MissingKeysKeepTheirDefaults) {
  Json document = Json::object();
  // All sections are present but empty, so MissingSection is content and every value checked below
  // is a default.
  for (const char* section : kSections) document[section] = Json::object();
  const AllGameMetaData record = AllGameMetaData::Read(document.dump());
  EXPECT_EQ(record.MissingSection(), "");
  EXPECT_TRUE(record.gameHasSpecialRemoteMetaData);
  EXPECT_FALSE(record.appOpenAdsMetaData->ActivateAppOpenAds);
  // Not all defaults are zero or empty: this frequency and the banner position start at 1, and the
  // chapter-four fields start with placeholder texts.
  EXPECT_EQ(record.appOpenAdsMetaData->AppOpenInMainMenuFreq, 1);
  EXPECT_EQ(record.gleyAdsMetaData->LevelPlayBannerPos, 1);
  EXPECT_EQ(record.gleyAdsMetaData->BannerProvider, 0);
  EXPECT_EQ(record.gleyAdsMetaData->alienWareArm, "");
  EXPECT_FALSE(record.socialMetaData->SocialPromotionIsON);
  EXPECT_EQ(record.specialGameMetaData->chapterFourInteractionTxt, "Play Chapter 4");
  EXPECT_EQ(record.specialGameMetaData->chapterFourImageUrl,
            MetaDataSettings::ChapterFourPlaceholderUrl());
  EXPECT_EQ(record.specialGameMetaData->chapterFourAppStoreLink,
            MetaDataSettings::ChapterFourPlaceholderUrl());
}

TEST(AllGameMetaData, WritesIndentedJsonThatReadsBackTheSame) {
  const AllGameMetaData record = AllGameMetaData::Read(testing::SampleMetaData());
  const std::string written = record.Write();
  // Four spaces before a section and eight before its first key show an indentation of four per
  // level.
  EXPECT_NE(written.find("\n    \"socialMetaData\": {\n        \""), std::string::npos);
  // Compares parsed values, so the order of keys and the spacing do not matter, but a key lost,
  // added or changed in writing would show.
  EXPECT_EQ(Json::parse(written), Sample());
  // Here the text itself must match: reading the written form and writing it again has to change
  // nothing.
  EXPECT_EQ(AllGameMetaData::Read(written).Write(), written);
}

}  // namespace
}  // namespace game
