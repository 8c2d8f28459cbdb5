#pragma once

#include <filesystem>
#include <memory>

#include "platform/storage/prefs_backend.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

// Preferences in one SQLite file. Each Set is its own committed transaction,
// so a write that returned survives the process being killed. A file that
// cannot be used is moved aside (never deleted) and a fresh one is started.
class SqlitePrefsStore : public PrefsBackend {
 public:
  static constexpr const char* kFileName = "prefs.sqlite";

  explicit SqlitePrefsStore(std::filesystem::path file);
  ~SqlitePrefsStore() override;
  SqlitePrefsStore(const SqlitePrefsStore&) = delete;
  SqlitePrefsStore& operator=(const SqlitePrefsStore&) = delete;

  // The store the game uses, in the persistent data folder.
  static std::unique_ptr<SqlitePrefsStore> InDataFolder();

  std::optional<PrefValue> Get(std::string_view key) override;
  void Set(std::string_view key, const PrefValue& value) override;
  void Delete(std::string_view key) override;
  void DeleteAll() override;

 private:
  struct StatementDeleter {
    void operator()(sqlite3_stmt* statement) const;
  };
  using Statement = std::unique_ptr<sqlite3_stmt, StatementDeleter>;

  // SQLite result codes.
  int Open(const std::string& location);
  int Prepare(const char* sql, Statement& into);
  int QuickCheck();
  void Close();
  void MoveAside();
  bool Run(sqlite3_stmt* statement, std::string_view what);

  std::filesystem::path file;
  sqlite3* db = nullptr;
  Statement getStatement;
  Statement setStatement;
  Statement deleteStatement;
  Statement deleteAllStatement;
};

}  // namespace engine
