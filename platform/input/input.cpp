#include "platform/input/input.h"

#include <map>
#include <mutex>
#include <set>

namespace engine {
namespace {

struct InputState {
  std::mutex mutex;
  std::map<std::string, float, std::less<>> axes;
  std::set<std::string, std::less<>> held;
  std::set<std::string, std::less<>> down;
  std::set<std::string, std::less<>> up;
  // Requests made since the last latch.
  std::set<std::string, std::less<>> pressRequests;
  std::set<std::string, std::less<>> releaseRequests;
};

InputState& State() {
  static InputState state;
  return state;
}

}  // namespace

float Input::GetAxis(std::string_view name) {
  auto& s = State();
  std::lock_guard lock(s.mutex);
  auto it = s.axes.find(name);
  return it == s.axes.end() ? 0.0f : it->second;
}

bool Input::GetButtonDown(std::string_view name) {
  auto& s = State();
  std::lock_guard lock(s.mutex);
  return s.down.count(name) > 0;
}

bool Input::GetButton(std::string_view name) {
  auto& s = State();
  std::lock_guard lock(s.mutex);
  return s.held.count(name) > 0;
}

bool Input::GetButtonUp(std::string_view name) {
  auto& s = State();
  std::lock_guard lock(s.mutex);
  return s.up.count(name) > 0;
}

void Input::SetAxis(std::string_view name, float value) {
  auto& s = State();
  std::lock_guard lock(s.mutex);
  s.axes[std::string(name)] = value;
}

void Input::PressButton(std::string_view name) {
  auto& s = State();
  std::lock_guard lock(s.mutex);
  s.pressRequests.emplace(name);
}

void Input::ReleaseButton(std::string_view name) {
  auto& s = State();
  std::lock_guard lock(s.mutex);
  s.releaseRequests.emplace(name);
}

void Input::TapButton(std::string_view name) {
  auto& s = State();
  std::lock_guard lock(s.mutex);
  s.pressRequests.emplace(name);
  s.releaseRequests.emplace(name);
}

void Input::ResetAxes() {
  auto& s = State();
  std::lock_guard lock(s.mutex);
  s.axes.clear();
}

void Input::Latch() {
  auto& s = State();
  std::lock_guard lock(s.mutex);
  s.down.clear();
  s.up.clear();
  // A button released last frame after a tap goes up now.
  for (auto it = s.held.begin(); it != s.held.end();) {
    if (s.releaseRequests.count(*it) && !s.pressRequests.count(*it)) {
      s.up.insert(*it);
      s.releaseRequests.erase(*it);
      it = s.held.erase(it);
    } else {
      ++it;
    }
  }
  for (const auto& name : s.pressRequests) {
    if (!s.held.count(name)) s.down.insert(name);
    s.held.insert(name);
  }
  s.pressRequests.clear();
}

void Input::Reset() {
  auto& s = State();
  std::lock_guard lock(s.mutex);
  s.axes.clear();
  s.held.clear();
  s.down.clear();
  s.up.clear();
  s.pressRequests.clear();
  s.releaseRequests.clear();
}

}  // namespace engine
