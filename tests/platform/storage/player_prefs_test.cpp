/*
 * Runs one set of preference tests against the memory and the SQLite backend, both reached through
 * the static PlayerPrefs facade. The fixture installs a new backend before each test and takes it
 * out afterwards, so values do not carry over. A separate test installs a backend that throws on
 * every call, to show that the facade logs the error and gives the caller a fallback.
 */
#include "platform/storage/player_prefs.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <stdexcept>

#include "platform/engine/log.h"
#include "platform/storage/memory_prefs_store.h"
#include "platform/storage/sqlite_prefs_store.h"
#include "platform/storage/temp_folder.h"

namespace engine {
namespace {

using MakeBackend = std::function<std::unique_ptr<PrefsBackend>(const std::filesystem::path&)>;

// One backend to test: the name becomes the suffix of the test names, and make builds the store,
// given the fixture's folder.
struct BackendCase {
  const char* name;
  MakeBackend make;
};

// GoogleTest finds this overload by its name and uses it to print the parameter; otherwise it
// would dump the raw bytes of the struct.
void PrintTo(const BackendCase& c, std::ostream* os) {
  *os << c.name;
}

// Every case runs on each backend through the facade the game uses.
class PrefsBackends : public ::testing::TestWithParam<BackendCase> {
 protected:
  void SetUp() override { PlayerPrefs::Use(GetParam().make(folder.Path())); }
  // TearDown runs before the fixture's members are destroyed, so the backend is taken out while
  // its folder still exists.
  void TearDown() override { PlayerPrefs::Use(nullptr); }

  testing::TempFolder folder;
};

TEST_P(PrefsBackends, ValuesRoundTripWithTheirType) {
  // The explicit length is needed: built from the literal alone, the string would end at the zero
  // byte and hold just "a".
  const std::string withNul("a\0b", 3);
  PlayerPrefs::SetInt("zero", 0);
  PlayerPrefs::SetInt("min", INT_MIN);
  PlayerPrefs::SetInt("max", INT_MAX);
  PlayerPrefs::SetFloat("volume", 0.35f);
  PlayerPrefs::SetFloat("negative", -1234.5678f);
  PlayerPrefs::SetString("empty", "");
  PlayerPrefs::SetString("name", "Zoë 夜");
  PlayerPrefs::SetString("nul", withNul);

  // The default differs from the stored 0, so a stored zero can be told from a missing key. The
  // empty string below is checked the same way.
  EXPECT_EQ(PlayerPrefs::GetInt("zero", 9), 0);
  EXPECT_EQ(PlayerPrefs::GetInt("min"), INT_MIN);
  EXPECT_EQ(PlayerPrefs::GetInt("max"), INT_MAX);
  // Compared exactly: 0.35 has no exact binary form, so a store that loses digits on the way would
  // fail here.
  EXPECT_EQ(PlayerPrefs::GetFloat("volume"), 0.35f);
  EXPECT_EQ(PlayerPrefs::GetFloat("negative"), -1234.5678f);
  EXPECT_EQ(PlayerPrefs::GetString("empty", "x"), "");
  EXPECT_TRUE(PlayerPrefs::HasKey("empty"));
  EXPECT_EQ(PlayerPrefs::GetString("name"), "Zoë 夜");
  EXPECT_EQ(PlayerPrefs::GetString("nul"), withNul);
}

TEST_P(PrefsBackends, MissingOrOtherTypeGivesTheDefault) {
  EXPECT_EQ(PlayerPrefs::GetInt("missing"), 0);
  EXPECT_EQ(PlayerPrefs::GetInt("missing", 7), 7);
  EXPECT_EQ(PlayerPrefs::GetFloat("missing", 2.5f), 2.5f);
  EXPECT_EQ(PlayerPrefs::GetString("missing", "none"), "none");

  PlayerPrefs::SetInt("int", 3);
  PlayerPrefs::SetFloat("float", 3.5f);
  PlayerPrefs::SetString("string", "3");
  // Values are not converted between types: the int 3 read as a float gives the default -1, not 3,
  // and the string "3" is not parsed as a number.
  EXPECT_EQ(PlayerPrefs::GetFloat("int", -1), -1);
  EXPECT_EQ(PlayerPrefs::GetString("int", "d"), "d");
  EXPECT_EQ(PlayerPrefs::GetInt("float", -1), -1);
  EXPECT_EQ(PlayerPrefs::GetInt("string", -1), -1);
  EXPECT_EQ(PlayerPrefs::GetFloat("string", -1), -1);

  // A write of another type replaces the value and its type.
  PlayerPrefs::SetString("int", "now text");
  EXPECT_EQ(PlayerPrefs::GetInt("int", -1), -1);
  EXPECT_EQ(PlayerPrefs::GetString("int"), "now text");
}

TEST_P(PrefsBackends, DeleteKeyAndDeleteAll) {
  PlayerPrefs::SetInt("a", 1);
  PlayerPrefs::SetString("b", "2");
  PlayerPrefs::SetFloat("c", 3);

  PlayerPrefs::DeleteKey("a");
  // Deleting a key that was never set must pass quietly.
  PlayerPrefs::DeleteKey("never set");
  EXPECT_FALSE(PlayerPrefs::HasKey("a"));
  EXPECT_EQ(PlayerPrefs::GetInt("a", 5), 5);
  EXPECT_TRUE(PlayerPrefs::HasKey("b"));

  PlayerPrefs::DeleteAll();
  EXPECT_FALSE(PlayerPrefs::HasKey("b"));
  EXPECT_FALSE(PlayerPrefs::HasKey("c"));
  // The store must remain usable after everything has been deleted.
  PlayerPrefs::SetInt("a", 4);
  EXPECT_EQ(PlayerPrefs::GetInt("a"), 4);
}

TEST_P(PrefsBackends, KeysAreStoredVerbatim) {
  // These keys would go wrong if they were pasted into SQL, used as a pattern or folded in case.
  // Each gets its index plus one, so no value equals the default 0. The last two differ only in
  // case and hold 7 and 8; if they shared an entry, the first would read 8.
  const std::vector<std::string> keys = {
      "it's",           "\"quoted\"",    "x'); DELETE FROM prefs; --", "%_*?", "?1", "a\nb",
      "Level1Complete", "level1complete"};
  for (size_t i = 0; i < keys.size(); ++i) PlayerPrefs::SetInt(keys[i], static_cast<int>(i) + 1);
  for (size_t i = 0; i < keys.size(); ++i) {
    EXPECT_EQ(PlayerPrefs::GetInt(keys[i]), static_cast<int>(i) + 1) << keys[i];
  }
  // "x" is only the start of a stored key, and "%" would match everything if keys were compared as
  // patterns.
  EXPECT_FALSE(PlayerPrefs::HasKey("x"));
  EXPECT_FALSE(PlayerPrefs::HasKey("%"));

  PlayerPrefs::SetString("value", "'); DROP TABLE prefs; --");
  EXPECT_EQ(PlayerPrefs::GetString("value"), "'); DROP TABLE prefs; --");
  // An older entry is read again to show that the table survived the value above.
  EXPECT_EQ(PlayerPrefs::GetInt(keys[0]), 1);
}

INSTANTIATE_TEST_SUITE_P(Prefs, PrefsBackends,
                         ::testing::Values(BackendCase{"Memory",
                                                       [](const std::filesystem::path&) {
                                                         return std::unique_ptr<PrefsBackend>(
                                                             std::make_unique<MemoryPrefsStore>());
                                                       }},
                                           BackendCase{"Sqlite",
                                                       [](const std::filesystem::path& folder) {
                                                         return std::unique_ptr<PrefsBackend>(
                                                             std::make_unique<SqlitePrefsStore>(
                                                                 folder / "prefs.sqlite"));
                                                       }}),
                         [](const auto& info) { return std::string(info.param.name); });

// Fails on every operation. DeleteAll throws an int rather than a std::exception, so a facade that
// caught only the standard type would let it through.
class ThrowingBackend : public PrefsBackend {
 public:
  std::optional<PrefValue> Get(std::string_view) override { throw std::runtime_error("get boom"); }
  void Set(std::string_view, const PrefValue&) override { throw std::runtime_error("set boom"); }
  void Delete(std::string_view) override { throw std::runtime_error("delete boom"); }
  void DeleteAll() override { throw 42; }
};

TEST(PrefsFacade, ABackendThatThrowsIsLoggedAndFallsBack) {
  Log::Clear();
  PlayerPrefs::Use(std::make_unique<ThrowingBackend>());
  // Writes and deletes are swallowed, reads return the caller's default, and HasKey answers false.
  EXPECT_NO_THROW({
    PlayerPrefs::SetInt("k", 1);
    EXPECT_EQ(PlayerPrefs::GetInt("k", 6), 6);
    EXPECT_EQ(PlayerPrefs::GetString("k", "d"), "d");
    EXPECT_FALSE(PlayerPrefs::HasKey("k"));
    PlayerPrefs::DeleteKey("k");
    PlayerPrefs::DeleteAll();
  });
  EXPECT_TRUE(Log::Contains("set boom"));
  EXPECT_TRUE(Log::Contains("get boom"));
  // Passing null must leave the facade working, which the write and read below confirm.
  PlayerPrefs::Use(nullptr);
  PlayerPrefs::SetInt("k", 2);
  EXPECT_EQ(PlayerPrefs::GetInt("k"), 2);
}

}  // namespace
}  // namespace engine
