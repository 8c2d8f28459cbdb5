/*
 * Checks how the manager turns a remote game list into stored images and a set of promotable
 * games. Remote data names the list file; the manager fetches it, downloads images for promoted
 * games, deletes those of retired games, and then checks repeatedly until the images are ready. A
 * test first sets up routes on a local server, then calls SwitchOn() and lets the requests settle.
 * Transport failures lead to a retry after 15 s, whereas a list that arrived but cannot be used is
 * not fetched again.
 */
#include "services/promotion/more_g_manager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/engine/log.h"
#include "platform/engine/scene.h"
#include "platform/storage/temp_folder.h"
#include "promo_fixture.h"

namespace game {
namespace {

using engine::NetworkReachability;
using testing::PromoRun;

// Builds the JSON the manager expects, with the games under allData. The extra unknownKey checks
// that unfamiliar fields are ignored.
std::string ListOf(const std::vector<GameData>& games) {
  nlohmann::json list = {{"allData", nlohmann::json::array()}};
  for (const GameData& g : games) {
    list["allData"].push_back({{"gameIdentifier", g.gameIdentifier},
                               {"gameState", g.gameState},
                               {"textureFullName", g.textureFullName},
                               {"advertisingImageLink", g.advertisingImageLink},
                               {"destinationLink", g.destinationLink},
                               {"unknownKey", 3}});
  }
  return list.dump();
}

class MoreGamesRun : public PromoRun {
 public:
  MoreGamesRun() {
    world.engine().BuildSceneNow("Promo", [](engine::Scene& scene) {
      scene.CreateGameObject("MoreGManager").AddComponent<MoreGManager>();
    });
    world.Step();
  }

  MoreGManager& manager() { return *MoreGManager::instance; }
  // The id fills in the rest: "alpha" gives the file name alpha.png and the image path
  // /img/alpha.png, unless another image path is passed.
  GameData Game(const std::string& id, bool promoted, const std::string& image = "") {
    return {id, promoted, id + ".png", server.Url(image.empty() ? "/img/" + id + ".png" : image),
            "https://example.com/store/" + id};
  }
  void ServeList(const std::vector<GameData>& games) {
    Serve("/MoreGames/list.json", {200, ListOf(games)});
  }
  void SwitchOn() { manager().AfterMetadataGrabbing({true, "list.json"}); }
};

TEST(MoreGames, ReadsTheListStoresPromotedImagesAndDeletesRetiredOnes) {
  MoreGamesRun run;
  const std::string png = PromoRun::SamplePng("MoreGames/night_shift.png");
  const std::string otherPng = PromoRun::SamplePng("one_game_icon.png");
  const std::vector<GameData> games = {run.Game("alpha", true), run.Game("retired", false),
                                       run.Game("beta", true)};
  run.ServeList(games);
  run.Serve("/img/alpha.png", {200, png});
  run.Serve("/img/beta.png", {200, png});
  // Stored up front, so that its removal can be observed.
  run.Store("retired.png", png);
  // Its bytes differ from what the server offers, so an overwrite would show.
  run.Store("beta.png", otherPng);  // stored by an earlier run: kept as it is

  run.SwitchOn();
  EXPECT_TRUE(run.manager().IsCrossPromoON());
  run.Settle();
  std::vector<std::string> requested = run.Requested();
  // Image requests may arrive in either order, so they are sorted before comparing. beta.png is
  // requested even though a file of that name is stored.
  std::sort(requested.begin(), requested.end());
  EXPECT_EQ(requested,
            (std::vector<std::string>{"/MoreGames/list.json", "/img/alpha.png", "/img/beta.png"}));
  EXPECT_EQ(run.manager().PROMOTABLE_GAMESDATA(), (std::vector<GameData>{games[0], games[2]}));
  EXPECT_FALSE(engine::DataFolder::Exists("retired.png"));
  EXPECT_EQ(run.StoredBytes("beta.png"), testing::Bytes(otherPng));
  // Compares decoded pixels instead of file bytes, so an image that was encoded anew on storing
  // still counts as equal.
  auto stored = engine::ImageCodec::Decode(run.StoredBytes("alpha.png"));
  auto served = engine::ImageCodec::Decode(testing::Bytes(png));
  ASSERT_TRUE(served);
  ASSERT_TRUE(stored);
  EXPECT_EQ(stored->rgba, served->rgba);

  // Readiness is first looked at 1 s after the list arrived.
  EXPECT_FALSE(run.manager().HAS_GRABBED_DATA());
  // 0.85 + 0.1 s is a little under 1 s; the frames that Settle stepped after the list arrived make
  // up the rest.
  run.world.StepSeconds(0.85);
  EXPECT_FALSE(run.manager().HAS_GRABBED_DATA());
  run.world.StepSeconds(0.1);
  EXPECT_TRUE(run.manager().HAS_GRABBED_DATA());
  EXPECT_EQ(run.manager().imageCheckCount, 0);
  // 60 s would hold four retry intervals of 15 s.
  run.world.StepSeconds(60);
  EXPECT_EQ(run.RequestCount("/MoreGames/list.json"), 1u) << "a read list is not fetched again";
}

TEST(MoreGames, OffOrFailedRemoteDataFetchesNothing) {
  for (bool fails : {false, true}) {
    SCOPED_TRACE(fails ? "failed" : "off");
    MoreGamesRun run;
    // Set to true beforehand, so the call has to clear the flag and cannot pass on a default of
    // false.
    run.manager()._isCrossPromotionON = true;
    if (fails) {
      run.manager().OnMetaDataGrabFail();
    } else {
      run.manager().AfterMetadataGrabbing({false, "other.json"});
      // The file name is taken over even when promotion is off.
      EXPECT_EQ(run.manager().moreGamesJsonFileName, "other.json");
    }
    EXPECT_FALSE(run.manager().IsCrossPromoON());
    // Longer than the 15 s retry interval, so a delayed first fetch would be seen as well.
    run.world.StepSeconds(20);
    EXPECT_TRUE(run.Requested().empty());
  }
}

TEST(MoreGames, ListIsRetriedEvery15SecondsOfflineAndAfterTransportErrors) {
  struct Case {
    const char* name;
    PromoRun::Route failure;
  };
  const Case cases[] = {{"protocol error", {500, "oops"}},
                        {"missing", {404, ""}},
                        {"connection error", {200, "", true}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MoreGamesRun run;
    run.Serve("/MoreGames/list.json", c.failure);
    // The first attempt falls in the offline time and sends nothing. 14.9 + 0.12 s then just
    // passes the 15 s mark, where the second attempt gets the failing answer.
    engine::Application::SetInternetReachability(NetworkReachability::NotReachable);
    run.SwitchOn();
    run.world.StepSeconds(14.9);
    EXPECT_TRUE(run.Requested().empty()) << "offline";
    engine::Application::SetInternetReachability(NetworkReachability::ReachableViaCarrier);
    run.world.StepSeconds(0.12);
    run.Settle(1);
    EXPECT_EQ(run.RequestCount("/MoreGames/list.json"), 1u);
    run.world.StepSeconds(14.7);
    EXPECT_EQ(run.RequestCount("/MoreGames/list.json"), 1u);
    // The good list replaces the failing route only after that answer was given. 14.7 + 0.4 s
    // passes the next 15 s mark and brings the second request.
    run.ServeList({run.Game("alpha", true)});
    run.Serve("/img/alpha.png", {200, PromoRun::SamplePng("one_game_icon.png")});
    run.world.StepSeconds(0.4);
    run.Settle();
    EXPECT_EQ(run.RequestCount("/MoreGames/list.json"), 2u);
    run.world.StepSeconds(1);
    EXPECT_TRUE(run.manager().HAS_GRABBED_DATA());
  }
}

TEST(MoreGames, DataThatCannotBecomeReadyIsGivenUpAfter200Checks) {
  struct Case {
    const char* name;
    std::string list;
    PromoRun::Route image;
    bool ready;
  };
  const std::string png = PromoRun::SamplePng("one_game_icon.png");
  // An empty list and one with nothing promoted end differently: the first is never ready, while
  // the second has no image to wait for and is ready at the first check.
  const Case cases[] = {
      {"image missing", "", {404, ""}, false},
      {"image is no image", "", {200, "not a picture"}, false},
      {"empty list", R"({"allData": []})", {200, png}, false},
      {"nothing promoted",
       R"({"allData": [{"gameState": false, "textureFullName": "x.png"}]})",
       {200, png},
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MoreGamesRun run;
    run.Serve("/MoreGames/list.json",
              {200, c.list.empty() ? ListOf({run.Game("alpha", true)}) : c.list});
    run.Serve("/img/alpha.png", c.image);
    run.SwitchOn();
    run.Settle();
    run.world.StepSeconds(60);  // 0.25-s waits take 13 frames: 200 checks end near 53 s
    EXPECT_EQ(run.manager().HAS_GRABBED_DATA(), c.ready);
    // The counter stays at 0 when the first check succeeds, and otherwise stops at 200. The
    // further 30 s below shows that the checks have really ended.
    EXPECT_EQ(run.manager().imageCheckCount, c.ready ? 0 : 200);
    run.world.StepSeconds(30);
    EXPECT_EQ(run.manager().imageCheckCount, c.ready ? 0 : 200);
    // The built list leads to two requests, itself and one image; the lists written out above lead
    // to none for images.
    EXPECT_EQ(run.Requested().size(), c.list.empty() ? 2u : 1u) << "no retries";
  }
}

TEST(MoreGames, AnUnreadableListEndsTheAttempt) {
  // The bodies fail at different depths: no JSON at all, an array at the top, allData as an object
  // instead of an array, and a gameState of the wrong type.
  for (const char* body : {"not json", "[]", R"({"allData": {"gameState": true}})",
                           R"({"allData": [{"gameState": "yes"}]})"}) {
    SCOPED_TRACE(body);
    MoreGamesRun run;
    run.Serve("/MoreGames/list.json", {200, body});
    run.SwitchOn();
    run.Settle();
    // 40 s spans two retry intervals, so the single request shows that an unreadable list is not
    // retried as a failed transfer is.
    run.world.StepSeconds(40);
    EXPECT_EQ(run.Requested().size(), 1u);
    EXPECT_FALSE(run.manager().HAS_GRABBED_DATA());
    EXPECT_TRUE(run.manager().PROMOTABLE_GAMESDATA().empty());
  }
}

// Names from the list never reach outside the data folder.
TEST(MoreGames, ImageNamesThatAreNoPlainFileNamesAreRefused) {
  MoreGamesRun run;
  engine::testing::TempFolder outside;
  const std::filesystem::path victim = outside.Path() / "victim.png";
  std::ofstream(victim) << "keep me";
  const std::string png = PromoRun::SamplePng("one_game_icon.png");
  // Climbs out of the data folder by its parent into the other temporary folder, where the victim
  // file lies.
  const std::string escape = "../" + outside.Path().filename().string() + "/victim.png";

  std::vector<GameData> games = {run.Game("good", true)};
  // Three ways out of a plain name: a path through the parent folder, an absolute path and a
  // subfolder.
  for (const std::string& name : {escape, victim.string(), std::string("sub/x.png")}) {
    GameData promoted = run.Game("bad", true, "/img/bad.png");
    promoted.textureFullName = name;
    // Each name is used twice, because a promoted game would write the file and a retired one
    // would delete it.
    GameData retired = promoted;
    retired.gameState = false;
    games.push_back(promoted);
    games.push_back(retired);
  }
  run.ServeList(games);
  run.Serve("/img/good.png", {200, png});
  run.Serve("/img/bad.png", {200, png});
  run.SwitchOn();
  run.Settle();
  run.world.StepSeconds(1);

  std::ifstream kept(victim);
  std::string text;
  std::getline(kept, text);
  // An overwritten file would give other text and a deleted one would give none.
  EXPECT_EQ(text, "keep me");
  EXPECT_FALSE(std::filesystem::exists(run.folder.Path() / "sub"));
  // The name is refused before any download, so its image is not even requested.
  EXPECT_EQ(run.RequestCount("/img/bad.png"), 0u);
  EXPECT_EQ(run.manager().PROMOTABLE_GAMESDATA(), (std::vector<GameData>{games[0]}));
  EXPECT_TRUE(run.manager().HAS_GRABBED_DATA()) << "the safe game is still promoted";
  EXPECT_TRUE(engine::Log::Contains("image name is not a plain file name"));
}

// What tools/remote-server serves must be a list the manager reads, with
// every promoted image beside it.
TEST(MoreGames, TheSampleListAndItsImagesAreServed) {
  const allGamesData list =
      allGamesData::Read(testing::ReadSampleDocument("MoreGames/more_games.json"));
  const std::string host = "http://127.0.0.1:8765/";
  int promoted = 0;
  for (const GameData& game : list.allData) {
    if (!game.gameState) continue;
    ++promoted;
    // Searching backwards from position 0 can match only at the start, which makes this a prefix
    // test. It has to hold before the prefix is cut off below to get the path inside the sample
    // folder.
    ASSERT_EQ(game.advertisingImageLink.rfind(host, 0), 0u) << game.advertisingImageLink;
    const std::string image =
        testing::ReadSampleDocument(game.advertisingImageLink.substr(host.size()));
    EXPECT_TRUE(engine::ImageCodec::Decode(testing::Bytes(image))) << game.gameIdentifier;
  }
  // Without this count, a list that promotes nothing would pass because the loop checked nothing.
  EXPECT_EQ(promoted, 2);
}

}  // namespace
}  // namespace game
