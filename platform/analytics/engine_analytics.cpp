/*
 * Turns static calls into events and hands them to the recorder module of the current engine, so
 * this class holds no events itself.
 */
#include "platform/analytics/engine_analytics.h"

#include "platform/analytics/analytics_recorder.h"

namespace engine {
namespace {

// Looked up on every call, since the recorder belongs to one engine and a kept reference would not
// follow a change of engine.
AnalyticsRecorder& Recorder() {
  return Engine::Current().Module<AnalyticsRecorder>();
}

}  // namespace

void EngineAnalytics::CustomEvent(std::string name,
                                  std::map<std::string, AnalyticsValue> parameters) {
  Recorder().Record({"custom", std::move(name), std::move(parameters)});
}

void EngineAnalytics::LevelStart(std::string name) {
  Recorder().Record({"level_start", std::move(name), {}});
}

void EngineAnalytics::LevelComplete(std::string name) {
  Recorder().Record({"level_complete", std::move(name), {}});
}

const std::vector<AnalyticsEvent>& EngineAnalytics::Events() {
  // Refers to the recorder's live list: later events show up in it, and Clear empties it.
  return Recorder().events();
}

void EngineAnalytics::Clear() {
  Recorder().Clear();
}

}  // namespace engine
