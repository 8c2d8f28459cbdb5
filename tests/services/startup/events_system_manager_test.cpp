/*
 * Runs an EventsSystemManager against a real loopback HTTP server and checks which fake managers
 * it told what, in which order and at what game time. HubTest redirects the address pieces and the
 * data folder through environment variables, then steps frames by hand. The fakes write into the
 * shared managerCalls list, which the tests compare whole with the expected tables. One group of
 * tests covers a good document, a second the failing fetches with their retry schedule, and a
 * third the device being offline. In a test, the server and the managers are set up before
 * StartHub, because the hub begins checking at once.
 */
#include "services/startup/events_system_manager.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <fstream>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "fake_managers.h"
#include "platform/app/application.h"
#include "platform/engine/log.h"
#include "platform/net/http_client.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/scoped_env.h"
#include "platform/storage/temp_folder.h"
#include "services/common/encrypted_string_decoder.h"
#include "services/startup/game_extras_meta_data_manager.h"
#include "services/support/loopback_server.h"
#include "support/world.h"

namespace game {
namespace {

using namespace std::chrono_literals;
using engine::NetworkReachability;
using engine::testing::ScopedEnv;
using engine::testing::TempFolder;
using testing::CallNames;
using testing::LoopbackServer;
using testing::managerCalls;
using Json = nlohmann::json;

// The lists are compared as a whole, so a missing, repeated or swapped call fails the test. The
// values in brackets come from the sample document, with booleans written as 0 or 1.
const std::vector<std::string> kSuccessCalls = {
    "AdbomAdsManager.SetSpecialAdbomRemoteData(0,OAAlFzvb3Dl37OynHtcMOg==,1)",
    "AdbomAdsManager.AfterMetadataGrabbing(2,0)",
    "SocialMediaManager.AfterMetadataGrabbing",
    "MoreGManager.AfterMetadataGrabbing",
    "ServersSynchronizationManager.AfterMetadataGrabbing(120)",
    "OneGamePromoManager.AfterMetadataGrabbing",
    "NewRatingManager.AfterMetadataGrabbing",
    "CrossPromoManager.AfterMetadataGrabbing",
    "MediationStateManager.AfterMetadataGrabbing",
};

// The order is not that of the success table: MediationStateManager comes second here and last
// there. The 0 is useCachedValues being false, which tells this call from the offline report.
const std::vector<std::string> kFailureCalls = {
    "AdbomAdsManager.OnMetaDataGrabFail",
    "MediationStateManager.OnMetaDataGrabFail",
    "SocialMediaManager.OnMetaDataGrabFail",
    "MoreGManager.OnMetaDataGrabFail",
    "ServersSynchronizationManager.OnMetaDataGrabFail(0)",
    "OneGamePromoManager.OnMetaDataGrabFail",
    "NewRatingManager.OnMetaDataGrabFail",
    "CrossPromoManager.OnMetaDataGrabFail",
};

// The 1 is useCachedValues being true. While the device is offline only this one manager is told,
// and the others hear nothing.
const std::string kOfflineReport = "ServersSynchronizationManager.OnMetaDataGrabFail(1)";

using Respond = std::function<void(LoopbackServer&, httplib::Response&)>;

void ServeSample(LoopbackServer&, httplib::Response& response) {
  response.set_content(testing::SampleMetaData(), "application/json");
}

// The hub in a fresh world, with its address pointed at a loopback server of
// the test and its cache copy in a temporary data folder.
class HubTest : public ::testing::Test {
 protected:
  // managerCalls and isRemoteDataApplied are static and outlive a test, so leftovers from the one
  // before must be cleared here. The short timeouts let a response that is held back fail well
  // inside the 10 s that StepSeconds allows for a request.
  HubTest() : dataDir("GAME_DATA_DIR", folder.Path().string()) {
    managerCalls.clear();
    SpecialGameMetaDataManager::isRemoteDataApplied = false;
    engine::Application::SetInternetReachability(NetworkReachability::ReachableViaLocalArea);
    http().SetTimeouts({1000ms, 500ms});
  }
  // Reachability is static too; a test that ends offline would otherwise pass that state on to the
  // next one.
  ~HubTest() override {
    engine::Application::SetInternetReachability(NetworkReachability::ReachableViaLocalArea);
  }

  engine::HttpClient& http() { return world.engine().Module<engine::HttpClient>(); }

  // The handler looks up the server member when a request arrives, not when the lambda is built,
  // because the pointer is still unset while LoopbackServer is being constructed. The address can
  // only be set afterwards, once the port is known.
  void Serve(Respond respond) {
    server = std::make_unique<LoopbackServer>(
        [this, respond](const httplib::Request&, httplib::Response& r) { respond(*server, r); });
    PointAt(server->port());
  }

  // The seven pieces, in stored order, of http://127.0.0.1:<port>/.
  void PointAt(int port) {
    // Taken as 1, 2, 5, 4, 6, 7, 3 the pieces spell the address: 5, 4 and 6 make up the host, 7
    // the port and 3 the closing slash.
    const std::string pieces[] = {
        "http", "://", "/", ".0.", "127.0", "1", ":" + std::to_string(port)};
    // Earlier overrides go before new ones are set, so that an old one does not undo a new one
    // when it is destroyed.
    address.clear();
    // The variable names count from 1, so i = 4 fills GAME_REMOTE_PIECE_5. The values are stored
    // encrypted, as the hub expects to decode them.
    for (int i = 0; i < 7; ++i) {
      address.push_back(std::make_unique<ScopedEnv>("GAME_REMOTE_PIECE_" + std::to_string(i + 1),
                                                    EncryptedStringDecoder::Encrypt(pieces[i])));
    }
  }

  // The order of registration differs from both expected tables, so a passing comparison shows
  // that the hub sets the order of the calls. With all set to false only the first two managers
  // exist, which the tests of skipped managers use.
  void AddManagers(bool all = true) {
    auto& go = world.Create("Managers");
    testing::AddManager<testing::FakeManager<SocialMediaMetaData>>(go, "SocialMediaManager");
    testing::AddManager<testing::FakeManager<AdsMetaData>>(go, "MediationStateManager");
    if (!all) return;
    testing::AddManager<testing::FakeAdbomAdsManager>(go);
    testing::AddManager<testing::FakeManager<MoreGManagerMetaData>>(go, "MoreGManager");
    testing::AddManager<testing::FakeServersSynchronizationManager>(go);
    testing::AddManager<testing::FakeManager<OneGamePromoMetaData>>(go, "OneGamePromoManager");
    testing::AddManager<testing::FakeManager<RatingManagerMetaData>>(go, "NewRatingManager");
    testing::AddManager<testing::FakeManager<CrossPromoMetaData>>(go, "CrossPromoManager");
  }

  EventsSystemManager& StartHub() {
    auto& hub = world.Create("Hub").AddComponent<EventsSystemManager>();
    hub.StartCheckingForMetaData();
    return hub;
  }

  // Frames of game time. A request in flight is waited for in real time
  // before each frame, so the network never moves the schedule.
  void StepSeconds(double seconds) {
    // Rounds up, so a started fraction of a frame costs a full step.
    const int frames = static_cast<int>(std::ceil(seconds / test::World::kFrameTime - 1e-6));
    for (int i = 0; i < frames; ++i) {
      // A failed assertion returns from StepSeconds only; the calling test goes on with its own
      // checks.
      ASSERT_TRUE(http().WaitForIdle(10s));
      // Sees a request started by the previous frame, before time moves on, so the recorded time
      // is that of the frame that sent it. A request sent in the very last frame is noted by the
      // next StepSeconds call. The server may be null, as in the test of a refused connection.
      if (server && server->requests() > static_cast<int>(attempts.size())) {
        attempts.push_back(engine::Time::time);
      }
      world.Step();
    }
  }

  void SetOnline(bool online) {
    engine::Application::SetInternetReachability(online ? NetworkReachability::ReachableViaLocalArea
                                                        : NetworkReachability::NotReachable);
  }

  int Count(const std::string& call) const {
    int n = 0;
    for (const auto& c : managerCalls) n += c.call == call;
    return n;
  }

  // The order of these members matters. The folder must exist before dataDir takes its path, and
  // destruction runs backwards: the world with its HTTP client goes first, then the server, then
  // the environment overrides, and the folder last.
  TempFolder folder;
  ScopedEnv dataDir;
  std::vector<std::unique_ptr<ScopedEnv>> address;
  std::unique_ptr<LoopbackServer> server;
  std::vector<double> attempts;  // game time of each request the server saw
  test::World world;
};

TEST_F(HubTest, AGoodDocumentIsHandedOutOnceInOrderAndCopied) {
  Serve(ServeSample);
  AddManagers();
  EventsSystemManager& hub = StartHub();
  StepSeconds(3);

  EXPECT_EQ(CallNames(), kSuccessCalls);
  EXPECT_NEAR(managerCalls.front().at, 1.0, 0.1);  // read 1 s after the response
  EXPECT_TRUE(SpecialGameMetaDataManager::isRemoteDataApplied);
  EXPECT_EQ(SpecialGameMetaDataManager::chapterFourInteractionTxt, "Play Chapter 4");
  EXPECT_EQ(testing::FakeManager<SocialMediaMetaData>::instance->received.TwitterProfileLink,
            "https://example.com/profile");
  EXPECT_TRUE(hub.metaDataApplied);
  EXPECT_FALSE(hub.metaDataDownloaded);

  std::vector<uint8_t> copy;
  ASSERT_TRUE(engine::DataFolder::ReadAllBytes(hub.localMetaDataFileName, copy));
  EXPECT_EQ(hub.localMetaDataFileName, "8WQpIEKsizCVaU8Ks.json");
  const std::string copyText(copy.begin(), copy.end());
  // The copy is byte for byte what the parsed data writes. The comparison as JSON below then shows
  // that no field of the sample was lost or changed on the way, whatever the layout of the text.
  EXPECT_EQ(copyText, hub._readAllGameMetaData.Write());
  EXPECT_EQ(Json::parse(copyText), Json::parse(testing::SampleMetaData()));

  // Starting again after a document has been applied must neither fetch nor hand out anything. The
  // 60 s are six times the retry wait, so a stray fetch would show.
  hub.StartCheckingForMetaData();
  StepSeconds(60);
  EXPECT_EQ(server->requests(), 1);
  EXPECT_EQ(managerCalls.size(), kSuccessCalls.size());
}

TEST_F(HubTest, ACacheCopyThatCannotBeWrittenCostsTheDocumentNothing) {
  // A path that names a regular file cannot serve as a folder, so writing below it fails whatever
  // the permissions. The inner override ends with the test body, before the fixture's own.
  const std::string notAFolder = (folder.Path() / "file").string();
  std::ofstream(notAFolder) << "x";
  ScopedEnv unwritable("GAME_DATA_DIR", notAFolder);
  Serve(ServeSample);
  AddManagers();
  EventsSystemManager& hub = StartHub();
  StepSeconds(3);

  EXPECT_TRUE(engine::Log::Contains("the cache copy was not written"));
  EXPECT_EQ(CallNames(), kSuccessCalls);
  EXPECT_TRUE(hub.metaDataApplied);
}

TEST_F(HubTest, AManagerThatIsNotRegisteredIsSkippedOnTheSuccessPath) {
  Serve(ServeSample);
  AddManagers(false);
  EventsSystemManager& hub = StartHub();
  StepSeconds(3);

  EXPECT_EQ(CallNames(), (std::vector<std::string>{"SocialMediaManager.AfterMetadataGrabbing",
                                                   "MediationStateManager.AfterMetadataGrabbing"}));
  EXPECT_TRUE(engine::Log::Contains("AdbomAdsManager is not registered"));
  EXPECT_TRUE(engine::Log::Contains("CrossPromoManager is not registered"));
  EXPECT_TRUE(hub.metaDataApplied);
  // A missing manager is logged and passed over; it does not count as a failed fetch that would
  // bring a second request.
  EXPECT_EQ(server->requests(), 1);
}

TEST_F(HubTest, AManagerThatIsNotRegisteredIsSkippedOnTheFailurePath) {
  Serve([](LoopbackServer&, httplib::Response& r) { r.status = 404; });
  AddManagers(false);
  StartHub();
  // Eight waits of 10 s put the ninth failure at about 80 s, so 100 s leave room for it.
  StepSeconds(100);

  EXPECT_EQ(CallNames(), (std::vector<std::string>{"MediationStateManager.OnMetaDataGrabFail",
                                                   "SocialMediaManager.OnMetaDataGrabFail"}));
  EXPECT_TRUE(engine::Log::Contains("ServersSynchronizationManager is not registered"));
}

// Nine attempts, each started 10 s after the previous failure, then the
// failure table once; nothing is handed out on the way.
class FailingFetchTest : public HubTest {
 protected:
  void ExpectNineAttemptsThenFailure(EventsSystemManager& hub) {
    EXPECT_EQ(CallNames(), kFailureCalls);
    // The first attempt is not a retry, so nine attempts leave the count at 8.
    EXPECT_EQ(hub.fetchRetryCount, 8);
    EXPECT_FALSE(hub.metaDataApplied);
    EXPECT_FALSE(hub.metaDataDownloaded);
    EXPECT_FALSE(SpecialGameMetaDataManager::isRemoteDataApplied);
    const size_t calls = managerCalls.size();
    StepSeconds(60);
    EXPECT_EQ(managerCalls.size(), calls) << "a fetch started after the failure";
  }
};

// One way for a fetch to fail. readWait is 0 when no usable response arrives and 1 when a body
// arrives and fails only on being read, which delays the next attempt by that second.
struct FailureCase {
  const char* name;
  Respond respond;
  double readWait;  // the 1 s between a response and its reading
};

// GoogleTest finds this by argument lookup and prints the case's name in messages instead of the
// raw bytes of the struct.
void PrintTo(const FailureCase& c, std::ostream* os) {
  *os << c.name;
}

// Removes one top-level section and keeps the rest valid, so only its absence can make the
// document fail.
std::string WithoutKey(const char* key) {
  Json document = Json::parse(testing::SampleMetaData());
  document.erase(key);
  return document.dump();
}

const FailureCase kFailureCases[] = {
    {"NotFound", [](LoopbackServer&, httplib::Response& r) { r.status = 404; }, 0},
    {"ServerError", [](LoopbackServer&, httplib::Response& r) { r.status = 500; }, 0},
    {"NeverAnswers", [](LoopbackServer& s, httplib::Response&) { s.Hang(); }, 0},
    {"TruncatedJson",
     [](LoopbackServer&, httplib::Response& r) {
       const std::string text = testing::SampleMetaData();
       r.set_content(text.substr(0, text.size() / 2), "application/json");
     },
     1},
    {"InvalidJson",
     [](LoopbackServer&, httplib::Response& r) {
       r.set_content("{\"socialMetaData\": {,}", "application/json");
     },
     1},
    {"Null",
     [](LoopbackServer&, httplib::Response& r) { r.set_content("null", "application/json"); }, 1},
    {"MissingSection",
     [](LoopbackServer&, httplib::Response& r) {
       r.set_content(WithoutKey("ratingManagerMetaData"), "application/json");
     },
     1},
    {"MissingSpecialSection",
     [](LoopbackServer&, httplib::Response& r) {
       r.set_content(WithoutKey("specialGameMetaData"), "application/json");
     },
     1},
    {"WrongType",
     [](LoopbackServer&, httplib::Response& r) {
       // Every section is present here and the JSON is well formed; the only fault is a null where
       // a value belongs.
       Json document = Json::parse(testing::SampleMetaData());
       document["gleyAdsMetaData"]["AdsAreON"] = nullptr;
       r.set_content(document.dump(), "application/json");
     },
     1},
};

class FailingServerTest : public FailingFetchTest,
                          public ::testing::WithParamInterface<FailureCase> {};

TEST_P(FailingServerTest, RetriesOnScheduleThenTellsEveryManager) {
  Serve(GetParam().respond);
  AddManagers();
  EventsSystemManager& hub = StartHub();
  // In the slowest cases the ninth attempt starts at about 8 * 11 = 88 s and is read at 89 s, so
  // 110 s cover it.
  StepSeconds(110);

  ASSERT_EQ(attempts.size(), 9u);
  for (size_t i = 1; i < attempts.size(); ++i) {
    const double gap = attempts[i] - attempts[i - 1];
    // A retry may not come early, and may be at most 0.1 s, or five frames, late. For NotFound the
    // gap lies between 10 and 10.1 s, for TruncatedJson between 11 and 11.1 s.
    EXPECT_GE(gap, 10 + GetParam().readWait) << "attempt " << i;
    EXPECT_LE(gap, 10 + GetParam().readWait + 0.1) << "attempt " << i;
  }
  ExpectNineAttemptsThenFailure(hub);
}

// The case names become part of the test names, so they must be unique and hold only letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Documents, FailingServerTest, ::testing::ValuesIn(kFailureCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FailingFetchTest, ARefusedConnectionFollowsTheRetryRule) {
  Serve([](LoopbackServer&, httplib::Response&) {});
  // Starting a server and destroying it leaves the address pointing at a port where nobody listens
  // any more.
  server.reset();
  AddManagers();
  EventsSystemManager& hub = StartHub();
  StepSeconds(85);
  EXPECT_NEAR(managerCalls.front().at, 80, 0.5);
  ExpectNineAttemptsThenFailure(hub);
}

TEST_F(FailingFetchTest, ADamagedAddressPieceCountsAsAFailedAttempt) {
  Serve(ServeSample);
  // Must follow Serve, which sets all seven pieces. The star is not a base64 character, so the
  // piece cannot be decoded and no request leaves, yet the retry schedule is the same.
  ScopedEnv damaged("GAME_REMOTE_PIECE_5", "not*base64");
  AddManagers();
  EventsSystemManager& hub = StartHub();
  StepSeconds(85);
  EXPECT_EQ(server->requests(), 0);
  EXPECT_NEAR(managerCalls.front().at, 80, 0.1);
  ExpectNineAttemptsThenFailure(hub);
}

// Goes offline after the base constructor has set the device online; the base destructor restores
// it.
class OfflineTest : public HubTest {
 protected:
  OfflineTest() {
    AddManagers();
    SetOnline(false);
  }
};

TEST_F(OfflineTest, ChecksEveryFiveSecondsAndTellsTheMonitorAtTheSeventh) {
  Serve(ServeSample);
  EventsSystemManager& hub = StartHub();
  StepSeconds(42);  // checks at 0, 5, ..., 40

  // Checks at 0, 5, ..., 40 s make nine. The seventh falls at 6 * 5 = 30 s, and the eighth and
  // ninth do not repeat the report.
  EXPECT_EQ(hub.offlineCheckCount, 9);
  ASSERT_EQ(CallNames(), std::vector<std::string>{kOfflineReport});
  EXPECT_NEAR(managerCalls.front().at, 30, 0.1);
  EXPECT_EQ(server->requests(), 0);

  SetOnline(true);
  StepSeconds(5);  // the check at 45 s fetches
  EXPECT_EQ(server->requests(), 1);
  StepSeconds(2);
  EXPECT_TRUE(hub.metaDataApplied);
  // A check that finds the device online neither raises nor resets the offline count.
  EXPECT_EQ(hub.offlineCheckCount, 9);
}

TEST_F(OfflineTest, TheMonitorIsToldAgainAfterAFetchHasStarted) {
  Serve([](LoopbackServer&, httplib::Response& r) { r.status = 500; });
  EventsSystemManager& hub = StartHub();
  StepSeconds(31);
  EXPECT_EQ(Count(kOfflineReport), 1);

  SetOnline(true);
  StepSeconds(5);  // the check at 35 s fetches and fails
  EXPECT_EQ(server->requests(), 1);
  // The started fetch has cleared the flag, which allows a second report.
  EXPECT_FALSE(hub.offlineFailureReported);
  SetOnline(false);
  StepSeconds(10);  // the retry at 45 s finds the device offline
  EXPECT_EQ(Count(kOfflineReport), 2);
  // Seven checks up to 30 s and the one at 45 s make 8. The count was not reset, so that single
  // check is enough for the second report.
  EXPECT_EQ(hub.offlineCheckCount, 8);
}

}  // namespace
}  // namespace game
