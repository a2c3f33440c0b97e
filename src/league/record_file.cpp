/*
 * Presents an open File as numbered records of one fixed length. Open checks the length and opens
 * the path. ReadRecord and WriteRecord map record n to byte offset (n - 1) times the length. Close
 * flushes and drops the file, after which every read or write returns an error.
 */
#include "league/record_file.h"

#include <algorithm>
#include <string>

namespace league {

namespace {

Error Problem(const fs::path& path, const std::string& what) {
  return Error{path.string() + ": " + what};
}

}  // namespace

Result<RecordFile> RecordFile::Open(FileSystem& files, const fs::path& path,
                                    std::size_t recordLength) {
  // With a length of 0 every record would map to offset 0.
  if (recordLength == 0) return Problem(path, "a record file needs a record length above 0");
  auto file = files.Open(path);
  if (!file) return file.TakeError();
  return RecordFile(std::move(*file), path, recordLength);
}

Result<Bytes> RecordFile::ReadRecord(std::int64_t recordNumber) {
  if (!file_) return Problem(path_, "read after the file was closed");
  if (recordNumber < 1) {
    return Problem(path_, "record " + std::to_string(recordNumber) + " does not exist");
  }
  // The buffer always has the full record length and starts zeroed, so the caller gets a whole
  // record even near the file's end.
  Bytes bytes(length_, 0);
  // With a length of 86, record 3 starts at byte 172.
  const auto offset = static_cast<std::uint64_t>(recordNumber - 1) * length_;
  auto got = file_->ReadAt(offset, bytes);
  if (!got) return got.TakeError();
  // Whatever lies beyond the end of the file reads as zeros.
  std::fill(bytes.begin() + static_cast<std::ptrdiff_t>(std::min(*got, length_)), bytes.end(),
            Byte{0});
  return bytes;
}

Status RecordFile::WriteRecord(std::int64_t recordNumber, ByteSpan bytes) {
  if (!file_) return Problem(path_, "write after the file was closed");
  if (recordNumber < 1) {
    return Problem(path_, "record " + std::to_string(recordNumber) + " does not exist");
  }
  // A record of any other size is refused, not padded or cut, so a write never reaches into the
  // next record.
  if (bytes.size() != length_) {
    return Problem(path_, "record " + std::to_string(recordNumber) + " of " +
                              std::to_string(bytes.size()) + " bytes where " +
                              std::to_string(length_) + " are expected");
  }
  const auto offset = static_cast<std::uint64_t>(recordNumber - 1) * length_;
  return file_->WriteAt(offset, bytes);
}

Status RecordFile::Close() {
  if (!file_) return {};
  // The file is dropped even when the flush fails, so a later Close returns an empty Status
  // instead of flushing again.
  Status flushed = file_->Flush();
  file_.reset();
  return flushed;
}

}  // namespace league
