/*
 * Finds the game's data folder from the environment and does file work inside it by relative name.
 * Each operation first passes its name through Join, which refuses names that could leave the
 * folder and creates the folder on the way. Failures come back as false or an empty result, and
 * many are also logged.
 */
#include "platform/storage/data_folder.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/engine/log.h"

namespace engine {
namespace {

constexpr std::string_view kAppFolderName = "house_of_cries";

// Unset and empty variables both give an empty path, so callers need just one test.
std::filesystem::path EnvPath(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr ? std::filesystem::path(value) : std::filesystem::path();
}

// The override is used exactly as given, while the other choices append the app folder. Without
// HOME the result is relative to the working directory.
std::filesystem::path ChooseFolder() {
  if (auto overridden = EnvPath("GAME_DATA_DIR"); !overridden.empty()) return overridden;
  // XDG asks to ignore relative values.
  if (auto xdg = EnvPath("XDG_DATA_HOME"); xdg.is_absolute()) return xdg / kAppFolderName;
  auto home = EnvPath("HOME");
  if (home.empty()) home = ".";
  return home / ".local" / "share" / kAppFolderName;
}

void Warn(std::string_view what, const std::filesystem::path& path, std::string_view why) {
  Log::Warning("data folder: " + std::string(what) + " " + path.string() + ": " + std::string(why));
}

bool WriteFully(int fd, std::span<const uint8_t> bytes) {
  while (!bytes.empty()) {
    ssize_t n = ::write(fd, bytes.data(), bytes.size());
    // A signal may interrupt the call before anything is written, so it is retried. A short write
    // is normal too: if 4 of 10 bytes go out, the next round sends the other 6.
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    bytes = bytes.subspan(static_cast<size_t>(n));
  }
  return true;
}

// The rename itself is only durable once the directory entry is on disk.
void SyncFolder(const std::filesystem::path& folder) {
  int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

std::filesystem::path DataFolder::Path() {
  std::filesystem::path folder = ChooseFolder();
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  // The path is returned even when creation fails, so callers learn of the problem from their own
  // file operation.
  if (ec) Warn("cannot create", folder, ec.message());
  return folder;
}

std::optional<std::filesystem::path> DataFolder::Join(std::string_view name) {
  std::filesystem::path relative(name);
  bool safe = !name.empty() && relative.is_relative() && !relative.has_root_name();
  for (const auto& part : relative) {
    // A trailing slash yields an empty last part, so "saves/" is refused while "saves/slot1"
    // passes.
    if (part.empty() || part == "." || part == "..") safe = false;
  }
  if (!safe) {
    Log::Warning("data folder: refused file name '" + std::string(name) + "'");
    return std::nullopt;
  }
  return Path() / relative;
}

bool DataFolder::Exists(std::string_view name) {
  auto path = Join(name);
  std::error_code ec;
  return path && std::filesystem::is_regular_file(*path, ec);
}

bool DataFolder::ReadAllBytes(std::string_view name, std::vector<uint8_t>& out) {
  auto path = Join(name);
  if (!path) return false;
  std::ifstream in(*path, std::ios::binary);
  if (!in) return false;
  std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                             std::istreambuf_iterator<char>());
  if (in.bad()) {
    Warn("cannot read", *path, "read error");
    return false;
  }
  // The caller's buffer is replaced only after a complete read; a failure leaves it untouched.
  out = std::move(bytes);
  return true;
}

bool DataFolder::WriteAllBytes(std::string_view name, std::span<const uint8_t> bytes) {
  auto path = Join(name);
  if (!path) return false;
  std::error_code ec;
  std::filesystem::create_directories(path->parent_path(), ec);
  // The temporary file sits beside its target because a rename cannot cross file systems. mkostemp
  // replaces the X characters in this string with a unique ending.
  std::string temp = path->string() + ".tmp-XXXXXX";
  int fd = ::mkostemp(temp.data(), O_CLOEXEC);
  if (fd < 0) {
    Warn("cannot create a temporary file for", *path, std::strerror(errno));
    return false;
  }
  // The data must be on disk before the rename, or a crash could leave the final name on an
  // incomplete file.
  bool ok = WriteFully(fd, bytes) && ::fsync(fd) == 0;
  // close comes first in the expression so that the descriptor is released even after a failed
  // write.
  ok = ::close(fd) == 0 && ok;
  ok = ok && ::rename(temp.c_str(), path->c_str()) == 0;
  if (!ok) {
    // Saved before unlink, which may overwrite errno.
    int error = errno;
    ::unlink(temp.c_str());
    Warn("cannot write", *path, std::strerror(error));
    return false;
  }
  SyncFolder(path->parent_path());
  return true;
}

bool DataFolder::Delete(std::string_view name) {
  auto path = Join(name);
  if (!path) return false;
  std::error_code ec;
  // A file that does not exist gives false without an error, so nothing is logged for it.
  bool removed = std::filesystem::remove(*path, ec);
  if (ec) Warn("cannot delete", *path, ec.message());
  return removed;
}

}  // namespace engine
