#pragma once
// The files of a league that a transaction replaces, for the transaction tests.

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "league/file_system.h"
#include "league/transaction.h"
#include "support/platform.h"
#include "support/temp_dir.h"

namespace league {

inline Bytes AsBytes(const std::string& text) { return Bytes(text.begin(), text.end()); }

// The files a transaction may find: a plain file, one with a second hard link,
// a symbolic link into another folder, one to delete, one to create, and one
// whose new contents are copied from a working copy.
class TransactionTest : public ::testing::Test {
 protected:
  TransactionTest() {
    fs::create_directories(league_);
    fs::create_directories(app_);
    fs::create_directories(elsewhere_);
    Reset();
  }

  void Reset() {
    for (const auto& folder : {league_, app_, elsewhere_}) {
      for (const auto& entry : fs::directory_iterator(folder)) fs::remove(entry.path());
    }
    test::Put(league_ / "L.lge", "old league record");
    test::Put(league_ / "L.ros", "old rosters");
    fs::create_hard_link(league_ / "L.ros", elsewhere_ / "rosters-backup");
    test::Put(elsewhere_ / "real.tms", "old teams");
    links_ = test::MakeSymbolicLink(elsewhere_ / "real.tms", league_ / "L.tms");
    if (!links_) test::Put(league_ / "L.tms", "old teams");
    test::Put(league_ / "L.eml", "old mail");
    test::Put(app_ / "swp.dr", "new pool");
    test::Put(league_ / "L.drs", "old pool");
    fs::permissions(league_ / "L.lge", fs::perms(0640));
  }

  void Stage(Transaction& transaction) {
    transaction.Write(league_ / "L.lge", AsBytes("new league record, longer"));
    transaction.Write(league_ / "L.ros", AsBytes("new"));
    transaction.Write(league_ / "L.tms", AsBytes("new teams"));
    transaction.Remove(league_ / "L.eml");
    transaction.Write(league_ / "L.wvr", AsBytes("new waivers"));
    transaction.CopyFrom(app_ / "swp.dr", league_ / "L.drs");
  }

  std::map<std::string, std::string> Old() const {
    return {{"L.lge", "old league record"}, {"L.ros", "old rosters"}, {"L.tms", "old teams"},
            {"L.eml", "old mail"},          {"L.wvr", "<none>"},      {"L.drs", "old pool"}};
  }
  std::map<std::string, std::string> New() const {
    return {{"L.lge", "new league record, longer"},
            {"L.ros", "new"},
            {"L.tms", "new teams"},
            {"L.eml", "<none>"},
            {"L.wvr", "new waivers"},
            {"L.drs", "new pool"}};
  }
  std::map<std::string, std::string> Now() const {
    std::map<std::string, std::string> now;
    for (const auto& [name, text] : Old()) {
      now[name] = fs::exists(league_ / name) ? test::Contents(league_ / name) : "<none>";
    }
    return now;
  }

  // Recovery as a fresh start does it, on the real file system.
  void Recover() {
    ASSERT_TRUE(league::Recover(RealFileSystem(), app_).Ok());
    ASSERT_TRUE(league::Recover(RealFileSystem(), league_).Ok());
    ASSERT_TRUE(league::Recover(RealFileSystem(), elsewhere_).Ok());
  }

  void ExpectNoScratchFiles() {
    for (const auto& folder : {league_, app_, elsewhere_}) {
      for (const auto& entry : fs::directory_iterator(folder)) {
        EXPECT_NE(entry.path().filename().string().rfind(".rdtx.", 0), 0u) << entry.path();
      }
    }
  }

  // The links stay what they were.
  void ExpectLinksKept() {
    if (links_) {
      EXPECT_TRUE(fs::is_symlink(league_ / "L.tms"));
    }
    EXPECT_EQ(test::Contents(elsewhere_ / "rosters-backup"), test::Contents(league_ / "L.ros"));
    // The library counts links from the C runtime's stat, which says 1 on Windows.
    if (test::HasPermissionBits()) {
      EXPECT_EQ(fs::hard_link_count(league_ / "L.ros"), 2u);
    }
    if (test::HasPermissionBits()) {
      EXPECT_EQ(fs::status(league_ / "L.lge").permissions() & fs::perms::all, fs::perms(0640));
    }
  }

  // Whether L.tms is a symbolic link to elsewhere/real.tms (else a file of its own).
  bool links_ = false;
  // Where the teams file's contents live.
  fs::path Teams() const { return links_ ? elsewhere_ / "real.tms" : league_ / "L.tms"; }

  test::TempDir dir_;
  fs::path league_ = dir_.Path() / "league";
  fs::path app_ = dir_.Path() / "app";
  fs::path elsewhere_ = dir_.Path() / "elsewhere";
};

}  // namespace league
