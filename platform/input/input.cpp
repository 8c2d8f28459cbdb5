/*
 * Collects button events as they arrive and turns them into per-frame state when Latch() runs.
 * Button queries read only the latched sets, so their answers stay the same between two latches.
 * Axes skip the queue: a value set is readable at once. One mutex guards all of it, so writers and
 * readers may be on different threads.
 */
#include "platform/input/input.h"

#include <map>
#include <mutex>
#include <set>
#include <utility>
#include <vector>

namespace engine {
namespace {

struct InputState {
  std::mutex mutex;
  std::map<std::string, float, std::less<>> axes;
  std::set<std::string, std::less<>> held;
  std::set<std::string, std::less<>> down;
  std::set<std::string, std::less<>> up;
  // Presses (true) and releases (false) since the last latch, in order.
  std::vector<std::pair<std::string, bool>> events;
  // Released in the same latch as pressed: they go up at the next one, so
  // that a quick tap still reads as down for a frame.
  std::set<std::string, std::less<>> deferredReleases;
};

InputState& State() {
  // Built on first use, so it is ready even for calls made during static initialization.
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
  s.events.emplace_back(std::string(name), true);
}

void Input::ReleaseButton(std::string_view name) {
  auto& s = State();
  std::lock_guard lock(s.mutex);
  s.events.emplace_back(std::string(name), false);
}

void Input::TapButton(std::string_view name) {
  auto& s = State();
  std::lock_guard lock(s.mutex);
  // Both events go in under one lock, so no latch can fall between press and release.
  s.events.emplace_back(std::string(name), true);
  s.events.emplace_back(std::string(name), false);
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
  // Runs before the new events, so a button tapped last frame can be pressed again in this one.
  for (const auto& name : s.deferredReleases) {
    if (s.held.erase(name)) s.up.insert(name);
  }
  s.deferredReleases.clear();
  for (const auto& [name, pressed] : s.events) {
    if (pressed) {
      // A press of a button already held adds nothing, so key repeat does not read as a new down.
      if (s.held.insert(name).second) s.down.insert(name);
    } else if (s.down.count(name)) {
      // For a tap, the first latch gives held and down and puts the release here; the next clears
      // down and held and sets up.
      s.deferredReleases.insert(name);
    } else if (s.held.erase(name)) {
      s.up.insert(name);
    }
  }
  s.events.clear();
}

void Input::Reset() {
  auto& s = State();
  std::lock_guard lock(s.mutex);
  s.axes.clear();
  s.held.clear();
  s.down.clear();
  s.up.clear();
  s.events.clear();
  s.deferredReleases.clear();
}

}  // namespace engine
