/*
 * Fakes of the managers that receive meta data; each registers as a singleton on Awake and writes
 * what it is told as one line of text into the shared managerCalls list. Tests add them with
 * AddManager, let the hub run, and read the list back through CallNames or entry by entry for the
 * times.
 */
#pragma once

#include <string>
#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/engine/game_object.h"
#include "platform/engine/time.h"
#include "services/common/set_up_singleton.h"
#include "services/startup/meta_data_receiver.h"

namespace game::testing {

// What the fake managers were told, in order, with the game time.
struct ManagerCall {
  std::string call;
  double at;
};
// One list for the whole test program. Nothing here empties it, so a fixture must clear it before
// each test.
inline std::vector<ManagerCall> managerCalls;

inline void Record(std::string call) {
  managerCalls.push_back({std::move(call), engine::Time::time});
}

inline std::vector<std::string> CallNames() {
  std::vector<std::string> names;
  for (const auto& c : managerCalls) names.push_back(c.call);
  return names;
}

// A persistent manager of one section, registered the way the real ones are.
template <class Section>
class FakeManager : public engine::Behaviour, public MetaDataReceiver<Section> {
 public:
  // There is one instance per section type, so two managers of the same section would compete for
  // it.
  static inline engine::Ref<FakeManager> instance;
  std::string name;
  Section received;

  void Awake() override { SetUpSingleton(*this, instance); }
  void AfterMetadataGrabbing(const Section& section) override {
    received = section;
    // The name is read at the time of the call, so AddManager can set it after the component has
    // been created.
    Record(name + ".AfterMetadataGrabbing");
  }
  void OnMetaDataGrabFail() override { Record(name + ".OnMetaDataGrabFail"); }
};

class FakeAdbomAdsManager : public engine::Behaviour, public AdbomMetaDataReceiver {
 public:
  static inline engine::Ref<FakeAdbomAdsManager> instance;
  void Awake() override { SetUpSingleton(*this, instance); }
  void SetSpecialAdbomRemoteData(bool useBomBannerI7, const std::string& alienBomBannerWareArm,
                                 bool showGdprOptions) override {
    Record("AdbomAdsManager.SetSpecialAdbomRemoteData(" + std::to_string(useBomBannerI7) + "," +
           alienBomBannerWareArm + "," + std::to_string(showGdprOptions) + ")");
  }
  void AfterMetadataGrabbing(const AppOpenAdsMetaData& appOpenAds, bool useBomBannerI7) override {
    Record("AdbomAdsManager.AfterMetadataGrabbing(" +
           std::to_string(appOpenAds.AppOpenInMainMenuFreq) + "," + std::to_string(useBomBannerI7) +
           ")");
  }
  void OnMetaDataGrabFail() override { Record("AdbomAdsManager.OnMetaDataGrabFail"); }
};

class FakeServersSynchronizationManager : public engine::Behaviour,
                                          public ServersSyncMetaDataReceiver {
 public:
  static inline engine::Ref<FakeServersSynchronizationManager> instance;
  void Awake() override { SetUpSingleton(*this, instance); }
  void AfterMetadataGrabbing(const ServersSyncMetaData& section) override {
    // The cast drops any fraction and keeps the text short: 120.0 is recorded as 120.
    Record("ServersSynchronizationManager.AfterMetadataGrabbing(" +
           std::to_string(static_cast<int>(section.MinimumPlaytimeToStartMonitoring)) + ")");
  }
  void OnMetaDataGrabFail(bool useCachedValues) override {
    Record("ServersSynchronizationManager.OnMetaDataGrabFail(" + std::to_string(useCachedValues) +
           ")");
  }
};

template <class Manager>
void AddManager(engine::GameObject& go, const char* name = nullptr) {
  auto& manager = go.AddComponent<Manager>();
  // Only FakeManager has a name member; the other fakes have theirs in their text, and the
  // argument is ignored. A FakeManager must be given a name, since a std::string cannot take a
  // null pointer.
  if constexpr (requires { manager.name; }) manager.name = name;
}

}  // namespace game::testing
