/*
 * Reads a setting stored as text and falls back to the caller's value when there is none.
 */
#include "gameplay/player/character_settings.h"

#include "platform/storage/number_format.h"
#include "platform/storage/player_prefs.h"

namespace game {

float CharacterSettings::Read(std::string_view key, float fallback) {
  if (!engine::PlayerPrefs::HasKey(key)) return fallback;
  float value = fallback;
  // The parse result decides, so a failed parse never returns a partly written value.
  return engine::NumberFormat::ParseFloat(engine::PlayerPrefs::GetString(key), value) ? value
                                                                                      : fallback;
}

}  // namespace game
