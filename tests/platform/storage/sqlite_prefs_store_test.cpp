/*
 * Tests the SQLite preference store on real files: values survive a reopen, unusable files are
 * moved aside and replaced, and errors at run time are logged. The hardest case starts this test
 * program again as a child, which writes preferences and kills itself; the parent then opens the
 * same folder and expects every write. Parent and child share the folder through an environment
 * variable and the number of keys through a constant.
 */
#include "platform/storage/sqlite_prefs_store.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sqlite3.h>
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <iterator>

#include "platform/engine/log.h"
#include "platform/storage/player_prefs.h"
#include "platform/storage/temp_folder.h"

// POSIX leaves this declaration to the program. It is read below to hand the current environment
// on to the child.
extern char** environ;

namespace engine {
namespace {

constexpr const char* kChildFolderVariable = "PREFS_CRASH_CHILD_FOLDER";
// Used by the child's writing loop and the parent's checking loop, which must agree on the count.
constexpr int kCrashKeys = 40;

class PrefsSqlite : public ::testing::Test {
 protected:
  void SetUp() override { Log::Clear(); }

  // Other places in these tests spell the name out as "prefs.sqlite", with suffixes for set-aside
  // files and the journal, so they have to change together with kFileName.
  std::filesystem::path File() const { return folder.Path() / SqlitePrefsStore::kFileName; }

  void WriteFile(const std::filesystem::path& path, const std::string& bytes) {
    // The temporary stream closes at the end of the statement, so the bytes are in the file before
    // a store opens it.
    std::ofstream(path, std::ios::binary) << bytes;
  }

  static std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

  // Matches by prefix only, which leaves the rest of the name to the store.
  std::vector<std::filesystem::path> AsideFiles() const {
    std::vector<std::filesystem::path> found;
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) {
      if (entry.path().filename().string().starts_with("prefs.sqlite.damaged-")) {
        found.push_back(entry.path());
      }
    }
    return found;
  }

  testing::TempFolder folder;
};

TEST_F(PrefsSqlite, ValuesPersistAcrossReopen) {
  {
    // The inner scope closes this store first, so the values read below can only come from the
    // file.
    SqlitePrefsStore store(File());
    store.Set("level", 4);
    store.Set("volume", 0.5f);
    store.Set("name", std::string("Mia"));
    store.Set("gone", 1);
    store.Delete("gone");
  }
  SqlitePrefsStore reopened(File());
  EXPECT_EQ(reopened.Get("level"), PrefValue(4));
  EXPECT_EQ(reopened.Get("volume"), PrefValue(0.5f));
  EXPECT_EQ(reopened.Get("name"), PrefValue(std::string("Mia")));
  EXPECT_FALSE(reopened.Get("gone"));
  EXPECT_TRUE(AsideFiles().empty());
}

struct DamageCase {
  const char* name;
  std::string bytes;
};

void PrintTo(const DamageCase& c, std::ostream* os) {
  *os << c.name;
}

// PrefsSqlite already derives from Test, so only the parameter interface is added; TestWithParam
// would bring in a second Test base.
class PrefsSqliteDamage : public PrefsSqlite, public ::testing::WithParamInterface<DamageCase> {};

TEST_P(PrefsSqliteDamage, DamagedFileIsMovedAsideAndAFreshStoreWorks) {
  WriteFile(File(), GetParam().bytes);
  {
    SqlitePrefsStore store(File());
    EXPECT_FALSE(store.Get("anything"));
    store.Set("level", 2);
    EXPECT_EQ(store.Get("level"), PrefValue(2));
  }
  auto aside = AsideFiles();
  ASSERT_EQ(aside.size(), 1u);
  // The damaged content must be kept byte for byte, not just replaced.
  EXPECT_EQ(ReadFile(aside[0]), GetParam().bytes);
  EXPECT_TRUE(Log::Contains("moved aside"));

  // The fresh store is a real file, not the in-memory fallback.
  EXPECT_EQ(SqlitePrefsStore(File()).Get("level"), PrefValue(2));
  // Still one: reopening the fresh file must not move it aside as well.
  EXPECT_EQ(AsideFiles().size(), 1u);
}

// TornHeader begins with the 16 bytes that mark an SQLite file, including the closing zero, which
// is why the length is given. It is then filled up to 4096 bytes, so checking the mark alone would
// not reveal the damage.
INSTANTIATE_TEST_SUITE_P(
    Prefs, PrefsSqliteDamage,
    ::testing::Values(DamageCase{"Text", "this is not a database, just some text\n"},
                      DamageCase{"Garbage", std::string(8192, '\xA7')},
                      DamageCase{"TornHeader",
                                 std::string("SQLite format 3\0", 16) + std::string(4080, '\x5C')}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PrefsSqlite, AForeignDatabaseIsMovedAside) {
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(File().c_str(), &other), SQLITE_OK);
  // This is a valid database whose prefs table has a single column called name, so only a look at
  // the table's layout shows that the store cannot use it.
  ASSERT_EQ(sqlite3_exec(other, "CREATE TABLE prefs(name TEXT); INSERT INTO prefs VALUES('x');",
                         nullptr, nullptr, nullptr),
            SQLITE_OK);
  sqlite3_close(other);

  SqlitePrefsStore store(File());
  store.Set("level", 1);
  EXPECT_EQ(store.Get("level"), PrefValue(1));
  EXPECT_EQ(AsideFiles().size(), 1u);
}

TEST_F(PrefsSqlite, RuntimeErrorsAreLoggedAndFallBack) {
  SqlitePrefsStore store(File());
  store.Set("level", 3);
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(File().c_str(), &other), SQLITE_OK);
  // A second connection drops the table while the store is open, so its next read and write fail
  // inside SQLite.
  ASSERT_EQ(sqlite3_exec(other, "DROP TABLE prefs", nullptr, nullptr, nullptr), SQLITE_OK);
  sqlite3_close(other);

  // The failed read looks like a missing key to the caller; the cause appears only in the log.
  EXPECT_FALSE(store.Get("level"));
  store.Set("level", 4);
  EXPECT_TRUE(Log::Contains("prefs: read of level failed"));
  EXPECT_TRUE(Log::Contains("prefs: write of level failed"));
}

// Runs only as the child of WritesSurviveSigkill: writes through the facade,
// then dies without closing anything.
TEST(PrefsCrashChild, DISABLED_WriteThenDie) {
  const char* childFolder = std::getenv(kChildFolderVariable);
  // Without this guard, running all disabled tests by hand would kill the whole test program.
  if (childFolder == nullptr) GTEST_SKIP() << "only runs as a child of PrefsSqlite";
  PlayerPrefs::Use(
      std::make_unique<SqlitePrefsStore>(std::filesystem::path(childFolder) / "prefs.sqlite"));
  PlayerPrefs::SetInt("level", 3);
  PlayerPrefs::SetFloat("volume", 0.25f);
  PlayerPrefs::SetString("name", "Ann");
  // Set and then deleted, so the parent can tell whether deletes are recovered too. In the same
  // way, level is written as 3 and later as 4, and only the last value may come back.
  PlayerPrefs::SetString("gone", "soon");
  PlayerPrefs::DeleteKey("gone");
  for (int i = 0; i < kCrashKeys; ++i) PlayerPrefs::SetInt("key" + std::to_string(i), i);
  PlayerPrefs::SetInt("level", 4);
  // SIGKILL cannot be caught, so no destructor or exit handler gets to close the database.
  raise(SIGKILL);
}

TEST_F(PrefsSqlite, WritesSurviveSigkill) {
  std::string filter = "--gtest_filter=PrefsCrashChild.DISABLED_WriteThenDie";
  std::string alsoDisabled = "--gtest_also_run_disabled_tests";
  // On Linux this link names the running program, so the child is the same test binary, narrowed
  // by the filter to one test.
  std::string self = "/proc/self/exe";
  std::vector<char*> argv = {self.data(), filter.data(), alsoDisabled.data(), nullptr};
  // Placed ahead of the copied environment, so the child meets this entry before any inherited one
  // of the same name.
  std::vector<std::string> envStrings = {std::string(kChildFolderVariable) + "=" +
                                         folder.Path().string()};
  for (char** e = environ; *e != nullptr; ++e) envStrings.emplace_back(*e);
  std::vector<char*> envp;
  // Pointers are taken only once the list is complete, since adding strings could move the earlier
  // ones.
  for (auto& e : envStrings) envp.push_back(e.data());
  envp.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // Keeps the child's own test report out of this program's output.
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  pid_t pid = 0;
  int rc = posix_spawn(&pid, self.c_str(), &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  ASSERT_EQ(rc, 0);
  int status = 0;
  ASSERT_EQ(waitpid(pid, &status, 0), pid);
  // A child that skipped or failed would exit normally, and the checks below would then prove
  // nothing about a crash.
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "child status " << status;
  // Killed before any checkpoint: the writes are still only in the journal.
  EXPECT_GT(std::filesystem::file_size(folder.Path() / "prefs.sqlite-wal"), 0u);

  SqlitePrefsStore store(File());
  EXPECT_EQ(store.Get("level"), PrefValue(4));
  EXPECT_EQ(store.Get("volume"), PrefValue(0.25f));
  EXPECT_EQ(store.Get("name"), PrefValue(std::string("Ann")));
  EXPECT_FALSE(store.Get("gone"));
  for (int i = 0; i < kCrashKeys; ++i) {
    EXPECT_EQ(store.Get("key" + std::to_string(i)), PrefValue(i)) << i;
  }
  // A leftover journal must be recovered, not mistaken for damage.
  EXPECT_TRUE(AsideFiles().empty());
}

}  // namespace
}  // namespace engine
