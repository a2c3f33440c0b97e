/*
 * Tests RecordFile, which reads and writes fixed-length records numbered from 1, in a file opened
 * through a FileSystem. Reads beyond the end, or of a partial last record, come back padded with
 * zeros and leave the file size alone. Writes beyond the end extend the file with zero records.
 * Record 0, wrong lengths, use after Close, and any failing file-system call all come back as
 * errors naming the file.
 */
#include "league/record_file.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "support/failing_fs.h"
#include "support/temp_dir.h"

namespace league {
namespace {

class RecordFileTest : public ::testing::Test {
 protected:
  // Writes size copies of the fill byte, so file contents are known byte for byte.
  fs::path Make(const std::string& name, std::size_t size, Byte fill = 0xAB) {
    const fs::path path = dir_.Path() / name;
    std::ofstream out(path, std::ios::binary);
    out << std::string(size, static_cast<char>(fill));
    return path;
  }
  std::uint64_t SizeOf(const fs::path& path) { return fs::file_size(path); }

  RecordFile OpenOk(const fs::path& path, std::size_t length) {
    auto file = RecordFile::Open(RealFileSystem(), path, length);
    EXPECT_TRUE(file.Ok()) << file.Message();
    return std::move(*file);
  }

  test::TempDir dir_;
};

TEST_F(RecordFileTest, RecordBeyondTheEndReadsAsZerosAndLeavesTheSize) {
  const fs::path path = Make("t.tms", 50 * 254);
  RecordFile file = OpenOk(path, 254);
  // The file holds 50 records of 254 bytes, so record 51 lies wholly past the end and reads as 254
  // zeros.
  auto record = file.ReadRecord(51);
  ASSERT_TRUE(record.Ok()) << record.Message();
  EXPECT_EQ(*record, Bytes(254, 0));
  auto last = file.ReadRecord(50);
  ASSERT_TRUE(last.Ok());
  EXPECT_EQ(*last, Bytes(254, 0xAB));
  EXPECT_TRUE(file.Close().Ok());
  // The read past the end did not grow the file: it stays 50 * 254 = 12700 bytes.
  EXPECT_EQ(SizeOf(path), 50u * 254);
}

TEST_F(RecordFileTest, WritingBeyondTheEndExtendsWithZeroRecords) {
  const fs::path path = dir_.Path() / "p.drs";
  RecordFile file = OpenOk(path, 88);  // a missing path is created empty
  EXPECT_TRUE(fs::exists(path));
  // Writing record 5 into an empty file grows it to 5 * 88 = 440 bytes, so records 1 to 4 must
  // read as zeros.
  ASSERT_TRUE(file.WriteRecord(5, Bytes(88, 0x11)).Ok());
  for (int r = 1; r <= 4; ++r) {
    auto record = file.ReadRecord(r);
    ASSERT_TRUE(record.Ok());
    EXPECT_EQ(*record, Bytes(88, 0)) << "record " << r;
    // An all-zero record decodes as a pool entry with an empty player.
    EXPECT_TRUE(DecodePoolEntry(*record).Player.IsEmpty());
  }
  EXPECT_EQ(*file.ReadRecord(5), Bytes(88, 0x11));
  EXPECT_TRUE(file.Close().Ok());
  EXPECT_EQ(SizeOf(path), 5u * 88);
}

TEST_F(RecordFileTest, PartialTrailingRecordReadsWithZeros) {
  // 86 + 14 = 100 bytes: record 1 is whole and record 2 has 14 bytes, so record 2 reads as 14
  // bytes of 0xAB followed by 72 zeros.
  const fs::path path = Make("r.ros", 86 + 14);
  RecordFile file = OpenOk(path, 86);
  auto partial = file.ReadRecord(2);
  ASSERT_TRUE(partial.Ok());
  Bytes expected(86, 0);
  std::fill(expected.begin(), expected.begin() + 14, Byte{0xAB});
  EXPECT_EQ(*partial, expected);
}

TEST_F(RecordFileTest, RefusesRecordZeroAndWrongLengthsNamingTheFile) {
  const fs::path path = Make("t.tms", 254);
  RecordFile file = OpenOk(path, 254);
  auto zero = file.ReadRecord(0);
  ASSERT_FALSE(zero.Ok());
  EXPECT_NE(zero.Message().find("t.tms"), std::string::npos) << zero.Message();
  // A 200-byte write to 254-byte records is refused and leaves the file at 254 bytes.
  Status shortWrite = file.WriteRecord(1, Bytes(200, 0));
  ASSERT_FALSE(shortWrite.Ok());
  EXPECT_NE(shortWrite.Message().find("t.tms"), std::string::npos);
  EXPECT_EQ(SizeOf(path), 254u);
}

TEST_F(RecordFileTest, OperationsAfterCloseFail) {
  RecordFile file = OpenOk(Make("t.tms", 254), 254);
  ASSERT_TRUE(file.Close().Ok());
  EXPECT_FALSE(file.ReadRecord(1).Ok());
  EXPECT_FALSE(file.WriteRecord(1, Bytes(254, 0)).Ok());
  EXPECT_TRUE(file.Close().Ok()) << "closing twice is harmless";
}

TEST_F(RecordFileTest, OpenFailureNamesThePath) {
  const fs::path path = dir_.Path() / "no such folder" / "x.lge";
  auto file = RecordFile::Open(RealFileSystem(), path, 459);
  ASSERT_FALSE(file.Ok());
  EXPECT_NE(file.Message().find(path.string()), std::string::npos) << file.Message();
}

TEST_F(RecordFileTest, EveryFailingCallComesBackAsAnError) {
  const fs::path path = Make("t.tms", 2 * 254);
  test::FailingFileSystem files;
  // Each run opens the file, reads record 2, writes it back as record 3, then closes, passing up
  // the first error it meets.
  auto run = [&]() -> Status {
    auto file = RecordFile::Open(files, path, 254);
    if (!file) return file.TakeError();
    auto read = file->ReadRecord(2);
    if (!read) return read.TakeError();
    if (Status s = file->WriteRecord(3, *read); !s) return s;
    return file->Close();
  };
  ASSERT_TRUE(run().Ok());
  const int calls = files.Calls();
  ASSERT_GE(calls, 4);
  // Failing any single call, from 1 to the counted total, must fail the whole run with the file
  // name in the message.
  for (int n = 1; n <= calls; ++n) {
    files.Reset(n);
    Status outcome = run();
    EXPECT_FALSE(outcome.Ok()) << "call " << n << " of " << calls;
    EXPECT_NE(outcome.Message().find("t.tms"), std::string::npos) << outcome.Message();
  }
}

}  // namespace
}  // namespace league
