/*
 * Shared file chores for loading and saving a league: reading and writing a block at an offset,
 * reading a whole file padded with zeros, putting a new head on a file's old bytes, packing waiver
 * entries and building the error message for a failed chore, all through the given FileSystem.
 */
#include "app/working_copies.h"

#include <algorithm>

namespace app::swap {

using league::Byte;
using league::Bytes;
using league::ByteSpan;
using league::Error;
using league::FileSystem;
using league::Result;
using league::Status;
namespace fs = league::fs;

Result<Bytes> ReadBlock(FileSystem& files, const fs::path& path, std::uint64_t offset,
                        std::size_t length) {
  auto file = files.Open(path);
  if (!file) return file.TakeError();
  Bytes bytes(length, 0);
  auto read = (*file)->ReadAt(offset, bytes);
  if (!read) return read.TakeError();
  return bytes;  // the bytes past a short read stay zero
}

Status WriteBlock(FileSystem& files, const fs::path& path, std::uint64_t offset, ByteSpan bytes) {
  auto file = files.Open(path);
  if (!file) return file.TakeError();
  // Flush runs only after a successful write; a failed write returns its own error first.
  if (Status written = (*file)->WriteAt(offset, bytes); !written) return written;
  return (*file)->Flush();
}

Result<Bytes> ReadWhole(FileSystem& files, const fs::path& path, std::size_t length) {
  if (!league::FileExists(files, path)) return Bytes(length, 0);
  auto bytes = files.ReadAll(path);
  if (!bytes) return bytes.TakeError();
  if (bytes->size() < length) bytes->resize(length, 0);
  return std::move(*bytes);
}

Result<Bytes> WithHead(FileSystem& files, const fs::path& path, ByteSpan head) {
  // Length 0 reads the file as it stands, with no padding. Example: a 10-byte file and a 4-byte
  // head give the head then old bytes 4 to 9; a file no longer than the head gives just the head.
  auto old = ReadWhole(files, path, 0);
  if (!old) return old.TakeError();
  Bytes bytes(head.begin(), head.end());
  if (old->size() > head.size()) bytes.insert(bytes.end(), old->begin() + head.size(), old->end());
  return bytes;
}

Bytes CompactWaivers(ByteSpan waivers) {
  constexpr std::size_t length = league::kWaiverEntryLength;
  Bytes kept;
  // A trailing partial entry is never copied, so the reserve covers only whole entries.
  kept.reserve(waivers.size() - waivers.size() % length);
  for (std::size_t at = 0; at + length <= waivers.size(); at += length) {
    if (waivers[at] == 0) continue;  // an empty entry
    kept.insert(kept.end(), waivers.begin() + static_cast<std::ptrdiff_t>(at),
                waivers.begin() + static_cast<std::ptrdiff_t>(at + length));
  }
  return kept;
}

Error FileError(std::string_view what, const fs::path& path, const std::string& reason) {
  return league::FileFailure(what, path, reason);
}

}  // namespace app::swap
