/*
 * Writes each event to the log as one line, then stores it in the recorder's list.
 */
#include "platform/analytics/analytics_recorder.h"

#include <sstream>
#include <type_traits>

#include "platform/engine/log.h"

namespace engine {
namespace {

std::string Describe(const AnalyticsEvent& event) {
  std::ostringstream out;
  out << "analytics " << event.kind << ": " << event.name;
  // The first parameter brings the opening brace and later ones a comma: parameters a=1 and b=true
  // end the line with {a=1, b=true}.
  const char* separator = " {";
  for (const auto& [key, value] : event.parameters) {
    out << separator << key << '=';
    std::visit(
        [&](const auto& v) {
          // Without this branch a bool would print as 1 or 0.
          if constexpr (std::is_same_v<std::decay_t<decltype(v)>, bool>) {
            out << (v ? "true" : "false");
          } else {
            out << v;
          }
        },
        value);
    separator = ", ";
  }
  if (!event.parameters.empty()) out << '}';
  return out.str();
}

}  // namespace

void AnalyticsRecorder::Record(AnalyticsEvent event) {
  // Has to precede the move, which gives the event's contents away.
  Log::Info(Describe(event));
  events_.push_back(std::move(event));
}

}  // namespace engine
