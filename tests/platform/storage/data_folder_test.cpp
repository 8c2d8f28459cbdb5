/*
 * Checks where the game's data folder lies and how files in it are written, read, listed and
 * deleted by relative name. The fixture points GAME_DATA_DIR into a temporary folder, so
 * DataFolder's static calls work on a place of their own for each test. Failures are looked for in
 * three places: the return value, the log and the files actually left on disk.
 */
#include "platform/storage/data_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "platform/engine/log.h"
#include "platform/storage/scoped_env.h"
#include "platform/storage/temp_folder.h"

namespace engine {
namespace {

using testing::ScopedEnv;

std::vector<uint8_t> Bytes(std::string_view text) {
  return {text.begin(), text.end()};
}

class DataFolderTest : public ::testing::Test {
 protected:
  void SetUp() override { Log::Clear(); }

  std::filesystem::path Data() const { return temp.Path() / "data"; }

  // Lists folders as well as files, relative to the data folder. Directory iteration has no fixed
  // order, so the names are sorted before they are compared.
  std::vector<std::string> FilesInData() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(Data())) {
      names.push_back(std::filesystem::relative(entry.path(), Data()).string());
    }
    std::sort(names.begin(), names.end());
    return names;
  }

  // Must stay declared before dataDir, whose initialiser calls Data() and so reads this member.
  engine::testing::TempFolder temp;
  ScopedEnv dataDir{"GAME_DATA_DIR", Data().string()};
};

TEST_F(DataFolderTest, PathFollowsTheEnvironmentAndIsCreated) {
  EXPECT_EQ(DataFolder::Path(), Data());
  EXPECT_TRUE(std::filesystem::is_directory(Data()));

  // With the override gone, the path comes from XDG_DATA_HOME, or failing that from HOME.
  ScopedEnv noOverride("GAME_DATA_DIR", std::nullopt);
  ScopedEnv home("HOME", temp.Path().string());
  {
    ScopedEnv xdg("XDG_DATA_HOME", (temp.Path() / "xdg").string());
    // Only the parent is compared, which leaves the name of the last folder open.
    EXPECT_EQ(DataFolder::Path().parent_path(), temp.Path() / "xdg");
    EXPECT_TRUE(std::filesystem::is_directory(DataFolder::Path()));
  }
  // A missing XDG_DATA_HOME and a relative one are treated alike: both fall back to .local/share
  // under HOME.
  for (std::optional<std::string> xdg :
       {std::optional<std::string>(), std::optional<std::string>("relative")}) {
    ScopedEnv xdgUnusable("XDG_DATA_HOME", xdg);
    EXPECT_EQ(DataFolder::Path().parent_path(), temp.Path() / ".local" / "share");
  }
}

TEST_F(DataFolderTest, WriteReadAndDelete) {
  // Zero bytes and line-end bytes would be cut short or changed if the content were handled as
  // text.
  std::vector<uint8_t> binary = {0, 1, 255, 0, 10, 13};
  ASSERT_TRUE(DataFolder::WriteAllBytes("blob.bin", binary));
  ASSERT_TRUE(DataFolder::WriteAllBytes("images/promo.png", Bytes("png")));
  EXPECT_TRUE(DataFolder::Exists("blob.bin"));
  EXPECT_TRUE(DataFolder::Exists("images/promo.png"));
  // The write above created this folder, yet Exists answers true for files only.
  EXPECT_FALSE(DataFolder::Exists("images"));

  std::vector<uint8_t> read;
  ASSERT_TRUE(DataFolder::ReadAllBytes("blob.bin", read));
  EXPECT_EQ(read, binary);

  ASSERT_TRUE(DataFolder::WriteAllBytes("blob.bin", Bytes("new")));
  ASSERT_TRUE(DataFolder::ReadAllBytes("blob.bin", read));
  EXPECT_EQ(read, Bytes("new"));
  // No temporary file is left beside the documents.
  EXPECT_EQ(FilesInData(), (std::vector<std::string>{"blob.bin", "images", "images/promo.png"}));

  EXPECT_TRUE(DataFolder::Delete("blob.bin"));
  EXPECT_FALSE(DataFolder::Delete("blob.bin"));
  EXPECT_FALSE(DataFolder::Exists("blob.bin"));
  // A failed read must leave the caller's buffer as it was, so it is filled with something
  // recognisable first.
  read = Bytes("kept");
  EXPECT_FALSE(DataFolder::ReadAllBytes("blob.bin", read));
  EXPECT_EQ(read, Bytes("kept"));
}

TEST_F(DataFolderTest, AFailedWriteKeepsTheOldStateAndLeavesNoTemporaryFile) {
  // The target is a folder with something in it, so the final rename fails.
  ASSERT_TRUE(DataFolder::WriteAllBytes("cache/inner.json", Bytes("{}")));
  EXPECT_FALSE(DataFolder::WriteAllBytes("cache", Bytes("over")));
  EXPECT_EQ(FilesInData(), (std::vector<std::string>{"cache", "cache/inner.json"}));
  EXPECT_TRUE(Log::Contains("cannot write"));
}

TEST_F(DataFolderTest, NamesReachingOutsideAreRefused) {
  const auto victim = temp.Path() / "victim";
  std::ofstream(victim) << "keep";
  const std::string absolute = victim.string();
  // Besides absolute names and steps to a parent, this covers names that resolve to the data
  // folder itself, such as "images/..", and forms that would stay inside but are not plain, such
  // as "./x" and a trailing slash.
  for (const char* name : {"", absolute.c_str(), "..", "../outside", "images/../../outside",
                           "images/..", ".", "./x", "images/"}) {
    // Cleared in each round, so the "refused" entry must stem from the current name.
    Log::Clear();
    EXPECT_FALSE(DataFolder::Join(name)) << name;
    EXPECT_FALSE(DataFolder::WriteAllBytes(name, Bytes("x"))) << name;
    std::vector<uint8_t> out;
    EXPECT_FALSE(DataFolder::ReadAllBytes(name, out)) << name;
    EXPECT_FALSE(DataFolder::Exists(name)) << name;
    EXPECT_FALSE(DataFolder::Delete(name)) << name;
    EXPECT_TRUE(Log::Contains("refused")) << name;
  }
  EXPECT_FALSE(std::filesystem::exists(temp.Path() / "outside"));
  // Still the four bytes of "keep": the absolute name neither overwrote nor deleted it.
  EXPECT_EQ(std::filesystem::file_size(victim), 4u);
  EXPECT_EQ(DataFolder::Join("images/promo.png"), Data() / "images" / "promo.png");
}

}  // namespace
}  // namespace engine
