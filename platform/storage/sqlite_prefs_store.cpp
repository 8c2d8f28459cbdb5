/*
 * Keeps preferences in one SQLite table through four statements that are prepared once and reused.
 * The constructor opens the file, retries once on a fresh file if the old one is damaged, and
 * otherwise falls back to an in-memory database, so the calls that follow take the same path in
 * all three cases. Get, Set, Delete and DeleteAll each wrap their statement in a Binding, fill its
 * parameters and step it through Run. The statements and the connection are shared by all calls
 * without a lock here, so callers must take turns, as PlayerPrefs does with its mutex.
 */
#include "platform/storage/sqlite_prefs_store.h"

#include <sqlite3.h>

#include <ctime>
#include <string>
#include <system_error>
#include <type_traits>

#include "platform/engine/log.h"
#include "platform/storage/data_folder.h"

namespace engine {
namespace {

// Values of the type column; the value column holds the matching SQLite type.
enum StoredType : int { kInt = 0, kFloat = 1, kString = 2 };

// Every statement releases its read or write state as soon as the call ends,
// so WAL checkpoints are never held back by an idle statement.
class Binding {
 public:
  explicit Binding(sqlite3_stmt* statement) : statement(statement) {}
  ~Binding() {
    // Reset comes first because SQLite refuses new bindings on a statement that is still mid-run;
    // clearing then keeps this call's values out of the next one.
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
  }
  Binding(const Binding&) = delete;
  Binding& operator=(const Binding&) = delete;

  void Text(int index, std::string_view text) {
    // The length is passed because a string_view need not end in a null character.
    // SQLITE_TRANSIENT makes SQLite take its own copy, so the caller's text may go away before the
    // step.
    sqlite3_bind_text(statement, index, text.data(), static_cast<int>(text.size()),
                      SQLITE_TRANSIENT);
  }

 private:
  sqlite3_stmt* statement;
};

// Set writes the variant's index as the type column, so reordering PrefValue would make stored
// rows read back as the wrong type. These checks stop the build instead.
static_assert(std::is_same_v<std::variant_alternative_t<kInt, PrefValue>, int>);
static_assert(std::is_same_v<std::variant_alternative_t<kFloat, PrefValue>, float>);
static_assert(std::is_same_v<std::variant_alternative_t<kString, PrefValue>, std::string>);

// Failures that say the file itself is unusable; a busy, full or read-only
// disk leaves a good file where it is.
bool IsDamage(int rc) {
  // The low byte is the primary code and the higher bits only add detail: SQLITE_CORRUPT_INDEX is
  // 779, and 779 & 0xff is 11, SQLITE_CORRUPT.
  switch (rc & 0xff) {
    case SQLITE_NOTADB:
    case SQLITE_CORRUPT:
    case SQLITE_ERROR:
    case SQLITE_CANTOPEN:
    case SQLITE_PERM:
      return true;
    default:
      return false;
  }
}

// The stamp is in UTC and has no colons or spaces, so it can be part of a file name. It resolves
// to one second, which is why MoveAside still looks for a name in use.
std::string AsideSuffix() {
  std::time_t now = std::time(nullptr);
  std::tm parts{};
  gmtime_r(&now, &parts);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%dT%H%M%SZ", &parts);
  return std::string(".damaged-") + stamp;
}

}  // namespace

void SqlitePrefsStore::StatementDeleter::operator()(sqlite3_stmt* statement) const {
  sqlite3_finalize(statement);
}

// The body says this->file because the parameter of the same name has already been moved from.
SqlitePrefsStore::SqlitePrefsStore(std::filesystem::path file) : file(std::move(file)) {
  int rc = Open(this->file.string());
  if (rc == SQLITE_OK) return;
  std::error_code ec;
  // Without an existing file there is nothing to move aside, for example when the folder is
  // missing, so that case goes straight to memory.
  if (IsDamage(rc) && std::filesystem::exists(this->file, ec)) {
    MoveAside();
    if (Open(this->file.string()) == SQLITE_OK) return;
  }
  // Keeps the session consistent even when nothing can be written to disk.
  Log::Error("prefs: cannot open " + this->file.string() + "; this session keeps them in memory");
  Open(":memory:");
}

SqlitePrefsStore::~SqlitePrefsStore() {
  Close();
}

std::unique_ptr<SqlitePrefsStore> SqlitePrefsStore::InDataFolder() {
  return std::make_unique<SqlitePrefsStore>(DataFolder::Path() / kFileName);
}

// Leaves either a connection with all four statements ready or, on any failure, everything closed.
// Each step runs only if the one before gave SQLITE_OK, so the first error is the one returned and
// logged.
int SqlitePrefsStore::Open(const std::string& location) {
  Close();
  int rc =
      sqlite3_open_v2(location.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  if (rc == SQLITE_OK) {
    // The value column has no declared type, so SQLite stores what is bound without converting it.
    // The text "12" stays text.
    rc = sqlite3_exec(db,
                      "PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL;"
                      "CREATE TABLE IF NOT EXISTS prefs("
                      "key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value);",
                      nullptr, nullptr, nullptr);
  }
  if (rc == SQLITE_OK) rc = QuickCheck();
  // A table of the same name with other columns fails here.
  if (rc == SQLITE_OK) rc = Prepare("SELECT type, value FROM prefs WHERE key = ?1", getStatement);
  if (rc == SQLITE_OK) {
    rc = Prepare("INSERT OR REPLACE INTO prefs(key, type, value) VALUES(?1, ?2, ?3)", setStatement);
  }
  if (rc == SQLITE_OK) rc = Prepare("DELETE FROM prefs WHERE key = ?1", deleteStatement);
  if (rc == SQLITE_OK) rc = Prepare("DELETE FROM prefs", deleteAllStatement);
  if (rc != SQLITE_OK) {
    Log::Warning("prefs: cannot use " + location + ": " + sqlite3_errstr(rc));
    Close();
  }
  return rc;
}

int SqlitePrefsStore::Prepare(const char* sql, Statement& into) {
  sqlite3_stmt* statement = nullptr;
  int rc = sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
  // Drops whatever statement was held before; a failed prepare leaves null here.
  into.reset(statement);
  return rc;
}

int SqlitePrefsStore::QuickCheck() {
  Statement check;
  int rc = Prepare("PRAGMA quick_check", check);
  if (rc != SQLITE_OK) return rc;
  rc = sqlite3_step(check.get());
  if (rc != SQLITE_ROW) return rc;
  // A sound database gives the single row "ok"; otherwise the rows describe problems, so the first
  // row is enough to decide.
  const auto* verdict = reinterpret_cast<const char*>(sqlite3_column_text(check.get(), 0));
  return verdict != nullptr && std::string_view(verdict) == "ok" ? SQLITE_OK : SQLITE_CORRUPT;
}

// Statements are finalised before the connection because close_v2 would otherwise keep the
// connection, and with it the file, open until the last one is gone. Calling it with nothing open
// does nothing.
void SqlitePrefsStore::Close() {
  getStatement.reset();
  setStatement.reset();
  deleteStatement.reset();
  deleteAllStatement.reset();
  sqlite3_close_v2(db);
  db = nullptr;
}

void SqlitePrefsStore::MoveAside() {
  const std::string original = file.string();
  std::error_code ec;
  std::string aside = original + AsideSuffix();
  // Two moves within one second would share a stamp; the second then gets "-1" at the end.
  for (int n = 1; std::filesystem::exists(aside, ec); ++n) {
    aside = original + AsideSuffix() + "-" + std::to_string(n);
  }
  // The journal files belong to the damaged file; a fresh database must not replay them.
  for (const char* companion : {"", "-wal", "-shm"}) {
    // The suffix goes after the new name as well, so the moved database and its "-wal" file still
    // match and can be opened together.
    const std::string from = original + companion;
    if (!std::filesystem::exists(from, ec)) continue;
    std::filesystem::rename(from, aside + companion, ec);
    if (ec) Log::Error("prefs: cannot move aside " + from + ": " + ec.message());
  }
  Log::Warning("prefs: " + original + " was damaged; moved aside to " + aside +
               " and started fresh");
}

// SQLITE_DONE counts as success too: a read that finds no key and a delete that removes none both
// end that way. The message is read before the caller's Binding resets the statement.
bool SqlitePrefsStore::Run(sqlite3_stmt* statement, std::string_view what) {
  int rc = sqlite3_step(statement);
  if (rc == SQLITE_ROW || rc == SQLITE_DONE) return true;
  Log::Error("prefs: " + std::string(what) + " failed: " + sqlite3_errmsg(db));
  return false;
}

std::optional<PrefValue> SqlitePrefsStore::Get(std::string_view key) {
  sqlite3_stmt* statement = getStatement.get();
  Binding binding(statement);
  binding.Text(1, key);
  // After a successful step, zero columns of data means the key is absent. The key is the primary
  // key, so one step covers the only possible row.
  if (!Run(statement, "read of " + std::string(key)) || sqlite3_data_count(statement) == 0) {
    return std::nullopt;
  }
  switch (sqlite3_column_int(statement, 0)) {
    case kInt:
      return static_cast<int>(sqlite3_column_int64(statement, 1));
    case kFloat:
      return static_cast<float>(sqlite3_column_double(statement, 1));
    case kString: {
      const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 1));
      // The text is fetched before its byte count, the order SQLite needs if it has to convert the
      // value. The string copies it before Binding resets the statement and ends the pointer's
      // life.
      return std::string(text ? text : "", static_cast<size_t>(sqlite3_column_bytes(statement, 1)));
    }
  }
  // A row with an unknown type number reads as absent, so PlayerPrefs gives the default.
  return std::nullopt;
}

void SqlitePrefsStore::Set(std::string_view key, const PrefValue& value) {
  sqlite3_stmt* statement = setStatement.get();
  Binding binding(statement);
  binding.Text(1, key);
  sqlite3_bind_int(statement, 2, static_cast<int>(value.index()));
  // Exactly one of these three matches, as the variant holds one alternative. A float widens to
  // double and narrows back in Get without loss.
  if (const int* i = std::get_if<int>(&value)) sqlite3_bind_int(statement, 3, *i);
  if (const float* f = std::get_if<float>(&value)) sqlite3_bind_double(statement, 3, *f);
  if (const auto* s = std::get_if<std::string>(&value)) binding.Text(3, *s);
  Run(statement, "write of " + std::string(key));
}

void SqlitePrefsStore::Delete(std::string_view key) {
  Binding binding(deleteStatement.get());
  binding.Text(1, key);
  Run(deleteStatement.get(), "delete of " + std::string(key));
}

void SqlitePrefsStore::DeleteAll() {
  Binding binding(deleteAllStatement.get());
  Run(deleteAllStatement.get(), "delete of all keys");
}

}  // namespace engine
