#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace engine {

// The per-user folder where the game keeps its files: GAME_DATA_DIR when set,
// else $XDG_DATA_HOME (or ~/.local/share) / the app folder. Files are named
// relative to it and can never reach outside it.
class DataFolder {
 public:
  // Created if missing. Read from the environment on every call so tests can
  // point it at a fresh temporary folder.
  static std::filesystem::path Path();

  // The full path of a relative name inside the folder; empty (and logged) for
  // names that are empty, absolute, or hold "." or ".." components.
  static std::optional<std::filesystem::path> Join(std::string_view name);

  static bool Exists(std::string_view name);
  static bool ReadAllBytes(std::string_view name, std::vector<uint8_t>& out);
  // Atomic: readers see the old bytes or the new ones, never a torn file.
  static bool WriteAllBytes(std::string_view name, std::span<const uint8_t> bytes);
  static bool Delete(std::string_view name);
};

}  // namespace engine
