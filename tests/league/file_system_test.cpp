/*
 * Tests the real file system's open handles, whole-file reads and writes, listing, appending and
 * replace helpers, each inside a fresh temporary folder owned by the fixture. Replaces are also
 * driven through a counting fake file system. A clean run first learns how many calls a replace
 * makes. The test then fails each of those calls in turn and checks that the target is never torn
 * and no temporary file is left. Error messages are checked to name the path once and give a plain
 * reason.
 */
#include "league/file_system.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "support/failing_fs.h"
#include "support/platform.h"
#include "support/temp_dir.h"

namespace league {
namespace {

using test::Contents;
using test::Put;

// Copies the text char by char into bytes, so embedded zeros and high bytes such as 0xE9 keep
// their values.
Bytes AsBytes(const std::string& text) { return Bytes(text.begin(), text.end()); }

class FileSystemTest : public ::testing::Test {
 protected:
  // Each test gets its own temporary folder, so names such as "src" and "dst" never collide across
  // tests.
  fs::path At(const std::string& name) const { return dir_.Path() / name; }
  test::TempDir dir_;
};

TEST_F(FileSystemTest, OpenCreatesAMissingFileAndWritesPastTheEndAsZeros) {
  auto file = RealFileSystem().Open(At("new.bin"));
  ASSERT_TRUE(file.Ok()) << file.Message();
  // Writing 2 bytes at offset 4 of a new, empty file leaves a 4-byte gap, so the size must become
  // 4 + 2 = 6.
  ASSERT_TRUE((*file)->WriteAt(4, AsBytes("xy")).Ok());
  EXPECT_EQ(*(*file)->Size(), 6u);
  // The 10-byte buffer, prefilled with 0x55, is larger than the 6-byte file, so ReadAt must report
  // the 6 bytes it filled, not the buffer length; only those 6 are compared.
  Bytes out(10, 0x55);
  auto got = (*file)->ReadAt(0, out);
  ASSERT_TRUE(got.Ok());
  EXPECT_EQ(*got, 6u);
  EXPECT_EQ(Bytes(out.begin(), out.begin() + 6), (Bytes{0, 0, 0, 0, 'x', 'y'}));
  // The handle is flushed before a separate stream reads the disk, so the on-disk bytes can be
  // compared with what was written.
  ASSERT_TRUE((*file)->Flush().Ok());
  EXPECT_EQ(Contents(At("new.bin")), std::string("\0\0\0\0xy", 6));
}

TEST_F(FileSystemTest, ReadStartReadsOnlyTheStartOfARegularFile) {
  Put(At("short"), "abc");
  Put(At("long"), "abcdefgh");
  const auto endless = test::EndlessFiles(dir_.Path());
  const struct {
    const char* what;
    fs::path path;
    const char* bytes;  // nullptr: refused
  } cases[] = {
      {"shorter than the limit", At("short"), "abc"},
      {"longer than the limit", At("long"), "abcde"},
      {"a device without end", endless[0], nullptr},
      {"a pipe nobody writes to", endless[1], nullptr},
      {"a folder", dir_.Path(), nullptr},
      {"missing", At("missing"), nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // With a limit of 5, the 3-byte file gives all 3 bytes and the 8-byte file gives only "abcde".
    // The device, the pipe, the folder and the missing path must each be refused rather than read.
    const auto read = RealFileSystem().ReadStart(c.path, 5);
    if (c.bytes == nullptr) {
      EXPECT_FALSE(read.Ok());
    } else {
      ASSERT_TRUE(read.Ok()) << read.Message();
      EXPECT_EQ(*read, AsBytes(c.bytes));
    }
  }
}

TEST_F(FileSystemTest, FileExistsOnlyForFiles) {
  Put(At("a.lge"), "x");
  fs::create_directory(At("folder"));
  EXPECT_TRUE(FileExists(RealFileSystem(), At("a.lge")));
  EXPECT_FALSE(FileExists(RealFileSystem(), At("b.lge")));
  // A folder at the path does not count as an existing file.
  EXPECT_FALSE(FileExists(RealFileSystem(), At("folder")));
}

TEST_F(FileSystemTest, ErrorsNameTheFile) {
  auto read = RealFileSystem().ReadAll(At("missing.tms"));
  ASSERT_FALSE(read.Ok());
  EXPECT_NE(read.Message().find("missing.tms"), std::string::npos) << read.Message();
  // Copying from a missing source must fail, name the source, and leave no destination created.
  Status copied = CopyReplace(RealFileSystem(), At("missing.ros"), At("swp.r"));
  ASSERT_FALSE(copied.Ok());
  EXPECT_NE(copied.Message().find("missing.ros"), std::string::npos) << copied.Message();
  EXPECT_FALSE(fs::exists(At("swp.r")));
  // Removing a path that is not there counts as success.
  EXPECT_TRUE(RealFileSystem().Remove(At("never.there")).Ok());
}

// Whole files of every size read back exactly: empty, one byte, the size of a
// page, and one larger than any single buffer.
TEST_F(FileSystemTest, ReadAllGivesTheWholeFile) {
  for (std::size_t size : {0u, 1u, 4096u, 215001u}) {
    std::string text(size, '\0');
    // Each byte is i * 7 + size cut to a char, so the pattern depends on both position and size.
    // For size 1, byte 0 is 1. A read that shifted or repeated a block would not match.
    for (std::size_t i = 0; i < size; ++i) text[i] = static_cast<char>(i * 7 + size);
    Put(At("whole.bin"), text);
    auto read = RealFileSystem().ReadAll(At("whole.bin"));
    ASSERT_TRUE(read.Ok()) << read.Message();
    EXPECT_EQ(*read, AsBytes(text)) << size << " bytes";
  }
  fs::create_directory(At("folder"));
  EXPECT_FALSE(RealFileSystem().ReadAll(At("folder")).Ok());
}

// Written directly, a file ends holding exactly the new bytes whatever was
// there: nothing, a longer or a shorter file, or a link (hard or symbolic) to
// another file, which keeps its own bytes.
TEST_F(FileSystemTest, WriteDirectLeavesExactlyTheNewBytes) {
  enum class Old { None, Longer, Shorter, HardLink, SymbolicLink };
  for (Old old : {Old::None, Old::Longer, Old::Shorter, Old::HardLink, Old::SymbolicLink}) {
    SCOPED_TRACE(static_cast<int>(old));
    const fs::path path = At("swp.r");
    const fs::path other = At("other.ros");
    // The target is removed each round, so the None case starts with no file and the other cases
    // build theirs fresh.
    fs::remove(path);
    Put(other, "a file of the GM's, not to be touched");
    switch (old) {
      case Old::None:
        break;
      case Old::Longer:
        Put(path, "old content, longer than the new");
        break;
      case Old::Shorter:
        Put(path, "old");
        break;
      case Old::HardLink:
        // The target and other share one file through a hard link. Writing through that shared
        // file in place would change other, which the check below forbids.
        fs::create_hard_link(other, path);
        break;
      case Old::SymbolicLink:
        // Where a symbolic link cannot be made, this case is skipped.
        if (!test::MakeSymbolicLink(other, path)) continue;
        break;
    }
    ASSERT_TRUE(RealFileSystem().WriteDirect(path, AsBytes("the new bytes")).Ok());
    EXPECT_EQ(Contents(path), "the new bytes");
    // symlink_status looks at the path itself rather than at what it points to, so this checks the
    // link was replaced by a regular file.
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(path)));
    EXPECT_EQ(Contents(other), "a file of the GM's, not to be touched");
  }
  ASSERT_TRUE(RealFileSystem().WriteDirect(At("swp.r"), AsBytes("")).Ok());
  EXPECT_EQ(fs::file_size(At("swp.r")), 0u);
  // The parent folder does not exist, so the write fails and its message must name the file.
  Status failed = RealFileSystem().WriteDirect(At("no-folder") / "swp.t", AsBytes("x"));
  ASSERT_FALSE(failed.Ok());
  EXPECT_NE(failed.Message().find("swp.t"), std::string::npos) << failed.Message();
}

TEST_F(FileSystemTest, ListGivesRegularFilesInNameOrder) {
  Put(At("b.lns"), "");
  Put(At("a.lns"), "");
  fs::create_directory(At("c.lns"));
  // The subfolder c.lns is left out, and the files come back sorted by name, not in creation
  // order.
  EXPECT_EQ(RealFileSystem().List(dir_.Path()), (std::vector<std::string>{"a.lns", "b.lns"}));
  // A missing folder lists as empty rather than failing.
  EXPECT_TRUE(RealFileSystem().List(At("nowhere")).empty());
}

TEST_F(FileSystemTest, AppendCreatesThenAdds) {
  ASSERT_TRUE(RealFileSystem().Append(At("log.tra"), AsBytes("one")).Ok());
  ASSERT_TRUE(RealFileSystem().Append(At("log.tra"), AsBytes("two")).Ok());
  EXPECT_EQ(Contents(At("log.tra")), "onetwo");
}

TEST_F(FileSystemTest, ReplacingSucceedsAndLeavesNoTemporaryFile) {
  Put(At("src"), "new contents");
  Put(At("dst"), "old");
  ASSERT_TRUE(CopyReplace(RealFileSystem(), At("src"), At("dst")).Ok());
  EXPECT_EQ(Contents(At("dst")), "new contents");
  ASSERT_TRUE(WriteReplace(RealFileSystem(), At("dst"), AsBytes("written")).Ok());
  EXPECT_EQ(Contents(At("dst")), "written");
  // Only dst and src remain, so neither replace left a temporary file behind.
  EXPECT_EQ(RealFileSystem().List(dir_.Path()), (std::vector<std::string>{"dst", "src"}));
}

// A replace that fails at any call leaves the old file or the new one, never a
// torn one, and no temporary file behind.
TEST_F(FileSystemTest, FailedReplaceLeavesOldOrNewFileAndNoLitter) {
  // Each case pairs a name with a function that runs one replace through a given file system in a
  // given folder.
  struct Case {
    const char* Name;
    Status (*Run)(FileSystem&, const fs::path& dir);
  };
  const Case cases[] = {
      {"CopyReplace",
       [](FileSystem& files, const fs::path& dir) {
         return CopyReplace(files, dir / "src", dir / "dst");
       }},
      {"WriteReplace",
       [](FileSystem& files, const fs::path& dir) {
         return WriteReplace(files, dir / "dst", AsBytes("new contents"));
       }},
  };
  for (const Case& c : cases) {
    for (const bool torn : {false, true}) {
      test::FailingFileSystem files;
      files.TornWrites(torn);
      Put(At("src"), "new contents");
      Put(At("dst"), "old");
      // A run with no failures counts how many calls the replace makes; the loop below then fails
      // each of them in turn.
      ASSERT_TRUE(c.Run(files, dir_.Path()).Ok());
      const int calls = files.Calls();
      ASSERT_GE(calls, 2) << c.Name;
      for (int n = 1; n <= calls; ++n) {
        Put(At("dst"), "old");
        // Reset(n) restarts the count, so only call n of the next run fails; dst is put back to
        // "old" first.
        files.Reset(n);
        Status outcome = c.Run(files, dir_.Path());
        const std::string now = Contents(At("dst"));
        EXPECT_TRUE(now == "old" || now == "new contents")
            << c.Name << " call " << n << ": " << now;
        // A replace that reports failure must leave the old contents, never the new.
        if (!outcome.Ok()) {
          EXPECT_EQ(now, "old") << c.Name << " call " << n;
        }
        EXPECT_EQ(RealFileSystem().List(dir_.Path()), (std::vector<std::string>{"dst", "src"}))
            << c.Name << " call " << n << (torn ? " torn" : "");
      }
    }
  }
}

// Each message names the file once, with the reason in plain words.
TEST_F(FileSystemTest, MessagesNameTheFileOnceWithAPlainReason) {
  fs::create_directory(At("L.lge"));
  Put(At("src"), std::string(100000, 'x'));
  FileSystem& files = RealFileSystem();
  const std::string folder = At("L.lge").string();
  // Messages take the form "cannot <verb> <path>: <reason>", with the path given once.
  EXPECT_EQ(files.ReadAll(At("L.lge")).Message(), "cannot read " + folder + ": it is a folder");
  EXPECT_EQ(files.Open(At("L.lge")).Message(), "cannot open " + folder + ": it is a folder");
  EXPECT_EQ(files.ReadAll(At("none.tms")).Message(),
            "cannot read " + At("none.tms").string() + ": it does not exist");
  // A real full disk: the system's own device that is always full.
  EXPECT_EQ(files.CopyPlain(At("src"), "/dev/full").Message(),
            "cannot write /dev/full: the disk is full");
  // Writing to /dev/full always fails with the disk-full reason.
  EXPECT_EQ(files.WritePlain("/dev/full", AsBytes("x")).Message(),
            "cannot write /dev/full: the disk is full");
  // A replace names its target, not its temporary file.
  EXPECT_EQ(CopyReplace(files, At("src"), At("L.lge")).Message(),
            "cannot replace " + folder + ": it is a folder");
}

// Open, WriteAt, Size, Flush and ReadAt make 5 counted calls; the Exists query is not counted.
TEST_F(FileSystemTest, FailingFileSystemCountsFileOperations) {
  test::FailingFileSystem files;
  auto file = files.Open(At("x"));
  ASSERT_TRUE(file.Ok());
  ASSERT_TRUE((*file)->WriteAt(0, AsBytes("ab")).Ok());
  ASSERT_TRUE((*file)->Size().Ok());
  ASSERT_TRUE((*file)->Flush().Ok());
  Bytes out(2);
  ASSERT_TRUE((*file)->ReadAt(0, out).Ok());
  EXPECT_TRUE(files.Exists(At("x"))) << "queries are not counted by default";
  EXPECT_EQ(files.Calls(), 5);

  // After Reset(3), Open is call 1 and WriteAt is call 2, so Size, call 3, fails while the later
  // Flush succeeds.
  files.Reset(3);
  auto again = files.Open(At("x"));
  ASSERT_TRUE(again.Ok());
  ASSERT_TRUE((*again)->WriteAt(0, AsBytes("cd")).Ok());
  auto size = (*again)->Size();
  ASSERT_FALSE(size.Ok());
  EXPECT_EQ(files.Failures(), 1);
  EXPECT_NE(files.LastFailure().find("size"), std::string::npos);
  EXPECT_TRUE((*again)->Flush().Ok()) << "only the third call fails";

  // From here on every call fails. The failure count starts over, since the earlier single failure
  // plus these two still gives 2.
  files.FailFrom(1);
  EXPECT_FALSE(files.Append(At("y"), AsBytes("z")).Ok());
  EXPECT_FALSE(files.Remove(At("y")).Ok());
  EXPECT_EQ(files.Failures(), 2);
}

}  // namespace
}  // namespace league
