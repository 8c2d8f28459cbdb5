#pragma once

namespace game {

// What the ad state manager asks of the first ad system's banner
// (AdbomAdsManager). The state manager finds it among the persistent
// singletons, so it needs no more of that system than this.
class AdbomBannerControl {
 public:
  virtual ~AdbomBannerControl() = default;
  // AdbomBannerPosition: the mobile ads SDK's position code.
  virtual void SetAdbomBannerPosition(int position) = 0;
  virtual void InitializeAndShowBannerAd() = 0;
  virtual void DestroyBannerView() = 0;
};

}  // namespace game
