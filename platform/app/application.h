#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class RuntimePlatform { Android, IPhone, Desktop };

enum class NetworkReachability { NotReachable, ReachableViaCarrier, ReachableViaLocalArea };

// What the game asks of the device. Identifier, platform and reachability are
// settings; tests and the front end change them.
class Application {
 public:
  static std::string Identifier();
  static void SetIdentifier(std::string_view identifier);

  // Android by default: the game logic was made for phones.
  static RuntimePlatform Platform();
  static void SetPlatform(RuntimePlatform platform);

  static NetworkReachability InternetReachability();
  static void SetInternetReachability(NetworkReachability reachability);

  // Accepts http, https, market and itms-apps only. Every accepted URL is
  // recorded; it is handed to the desktop opener only when that is switched on.
  static bool OpenURL(std::string_view url);
  static std::vector<std::string> OpenedUrls();
  static void ClearOpenedUrls();
  static void SetDesktopOpenerEnabled(bool enabled);

  static void Quit();
  static bool QuitRequested();
};

}  // namespace engine
