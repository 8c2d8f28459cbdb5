/*
 * Keeps the device settings in one process-wide record and opens links. The public methods reach
 * that record through WithState, which holds its mutex during the call, and the getters return
 * copies. OpenURL checks the scheme, records the URL under the lock and starts the desktop program
 * only after releasing it. Quit just raises a flag that other code has to poll.
 */
#include "platform/app/application.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstring>
#include <mutex>
#include <thread>

#include "platform/engine/log.h"

// Passed to posix_spawnp so that the opener inherits this process's environment.
extern char** environ;

namespace engine {
namespace {

// Compared with a lower-cased scheme, so entries must be written in lower case.
constexpr std::array<std::string_view, 4> kAllowedSchemes = {"http", "https", "market",
                                                             "itms-apps"};

struct AppState {
  std::mutex mutex;
  std::string identifier = "com.example.houseofcries";
  RuntimePlatform platform = RuntimePlatform::Android;
  NetworkReachability reachability = NetworkReachability::ReachableViaLocalArea;
  std::vector<std::string> openedUrls;
  bool desktopOpener = false;
  bool quitRequested = false;
};

AppState& State() {
  static AppState state;
  return state;
}

// The plain auto return type copies the result out before the lock is released. The mutex is not
// recursive, so a callback must not enter WithState again.
template <typename Call>
auto WithState(Call&& call) {
  AppState& state = State();
  std::lock_guard lock(state.mutex);
  return call(state);
}

// The scheme as RFC 3986 writes it (a letter, then letters, digits, "+", "-"
// or "."), lower-cased; empty when the text has none.
std::string SchemeOf(std::string_view url) {
  // Only the text before the first colon counts: "HTTPS:x" gives "https", while "1a:x" and "a/b:x"
  // give an empty string.
  size_t colon = url.find(':');
  if (colon == std::string_view::npos || colon == 0 ||
      !std::isalpha(static_cast<unsigned char>(url[0]))) {
    return {};
  }
  std::string scheme;
  for (char c : url.substr(0, colon)) {
    // The character functions need an unsigned char value; a negative char would be undefined
    // behaviour.
    auto u = static_cast<unsigned char>(c);
    if (!std::isalnum(u) && c != '+' && c != '-' && c != '.') return {};
    scheme += static_cast<char>(std::tolower(u));
  }
  return scheme;
}

// The URL is one element of the argument vector: no shell ever sees it.
bool LaunchDesktopOpener(std::string url) {
  std::string program = "xdg-open";
  std::array<char*, 3> argv = {program.data(), url.data(), nullptr};
  pid_t pid = 0;
  int rc = posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv.data(), environ);
  // posix_spawnp returns its error number instead of setting errno, so rc itself goes to strerror.
  if (rc != 0) {
    Log::Warning(std::string("OpenURL: cannot start the opener: ") + std::strerror(rc));
    return false;
  }
  // Reaped off the main thread so the frame loop never waits on the opener.
  std::thread([pid] {
    int status = 0;
    waitpid(pid, &status, 0);
  }).detach();
  // True means that the opener was started, not that it managed to open the URL; its exit status
  // is dropped.
  return true;
}

}  // namespace

std::string Application::Identifier() {
  return WithState([](AppState& s) { return s.identifier; });
}

void Application::SetIdentifier(std::string_view identifier) {
  WithState([&](AppState& s) { s.identifier = identifier; });
}

RuntimePlatform Application::Platform() {
  return WithState([](AppState& s) { return s.platform; });
}

void Application::SetPlatform(RuntimePlatform platform) {
  WithState([&](AppState& s) { s.platform = platform; });
}

NetworkReachability Application::InternetReachability() {
  return WithState([](AppState& s) { return s.reachability; });
}

void Application::SetInternetReachability(NetworkReachability reachability) {
  WithState([&](AppState& s) { s.reachability = reachability; });
}

bool Application::OpenURL(std::string_view url) {
  std::string scheme = SchemeOf(url);
  // An empty scheme is not in the list, so text without a valid scheme is refused here as well.
  if (std::find(kAllowedSchemes.begin(), kAllowedSchemes.end(), scheme) == kAllowedSchemes.end()) {
    Log::Warning("OpenURL: refused '" + std::string(url) + "': scheme not allowed");
    return false;
  }
  bool launch = WithState([&](AppState& s) {
    s.openedUrls.emplace_back(url);
    return s.desktopOpener;
  });
  // With the opener off, an accepted URL still gives true. If the launch fails the result is
  // false, yet the URL stays recorded.
  return !launch || LaunchDesktopOpener(std::string(url));
}

std::vector<std::string> Application::OpenedUrls() {
  return WithState([](AppState& s) { return s.openedUrls; });
}

void Application::ClearOpenedUrls() {
  WithState([&](AppState& s) { s.openedUrls.clear(); });
}

void Application::SetDesktopOpenerEnabled(bool enabled) {
  WithState([&](AppState& s) { s.desktopOpener = enabled; });
}

void Application::Quit() {
  WithState([](AppState& s) { s.quitRequested = true; });
}

bool Application::QuitRequested() {
  return WithState([](AppState& s) { return s.quitRequested; });
}

}  // namespace engine
