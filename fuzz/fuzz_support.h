#pragma once
// What the fuzz targets share: a scratch folder, a file system that keeps every
// path inside it, a toolkit whose questions are answered from the input, and
// the sample league as a set of files that an input edits.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "league/file_system.h"
#include "support/fake_ui.h"

namespace fuzz {

namespace fs = std::filesystem;
using Input = std::span<const std::uint8_t>;

// Stops the run as a finding, naming what was broken.
[[noreturn]] void Fail(std::string_view what);
inline void Require(bool holds, std::string_view what) {
  if (!holds) Fail(what);
}

// This process's own scratch folder (in /dev/shm when there is one: every
// input writes a few small files). It is removed when the process ends.
const fs::path& ScratchRoot();
// Removes the folder with everything in it and makes it again, empty.
void Recreate(const fs::path& folder);

// The real file system, refusing every path outside `root`: nothing a fuzzed
// input names can reach another file of the machine.
class ConfinedFileSystem : public league::FileSystem {
 public:
  explicit ConfinedFileSystem(fs::path root);
  bool Exists(const fs::path& path) override;
  league::Result<std::unique_ptr<league::File>> Open(const fs::path& path) override;
  league::Status Remove(const fs::path& path) override;
  league::Status Rename(const fs::path& from, const fs::path& to) override;
  league::Status CopyPlain(const fs::path& from, const fs::path& to) override;
  league::Result<league::Bytes> ReadAll(const fs::path& path) override;
  league::Status WritePlain(const fs::path& path, std::span<const league::Byte> bytes) override;
  league::Status Append(const fs::path& path, std::span<const league::Byte> bytes) override;
  std::vector<std::string> List(const fs::path& folder) override;
  league::Result<league::Bytes> ReadStart(const fs::path& path, std::size_t limit) override;
  league::Status WriteDirect(const fs::path& path, std::span<const league::Byte> bytes) override;
  league::Result<league::FileInfo> Inspect(const fs::path& path) override;
  league::Status Sync(const fs::path& path) override;
  league::Status SyncFolder(const fs::path& folder) override;
  league::Status WriteInPlace(const fs::path& path, std::span<const league::Byte> bytes) override;
  league::Status KeepAttributes(const fs::path& path, const league::FileInfo& like) override;
  bool CanCreateIn(const fs::path& folder) override;

 private:
  bool Inside(const fs::path& path) const;
  league::Error Outside(const fs::path& path) const;
  fs::path root_;
  league::FileSystem& real_;
};

// A fake toolkit that answers each question from the next bits of a byte
// sequence: Yes/No takes one bit (1 is Yes), Yes/No/Cancel two (11 is Cancel,
// else the first bit); Yes once the bits run out.
class Toolkit : public test::FakeToolkit {
 public:
  explicit Toolkit(Input answerBits = {}) : bits_(answerBits) {}
  ui::Answer MsgBox(const std::string& text, const std::string& title, ui::Icon icon,
                    ui::Buttons buttons, std::optional<ui::Answer> defaultButton = {}) override;

 private:
  bool NextBit();
  Input bits_;
  std::size_t next_ = 0;
};

// ---- league folders ----------------------------------------------------------

// Every extension a league folder may hold, in a fixed order.
const std::vector<std::string>& LeagueExtensions();

using Folder = std::map<std::string, league::Bytes>;  // extension -> contents

// The sample league of `teams` teams (seed 2002), generated once per process.
const Folder& SampleLeague(int teams);

void WriteFolder(const std::string& base, const Folder& folder);

// A script of edits over a folder, read chunk by chunk until the input ends.
// Each chunk starts with a byte h: the file is LeagueExtensions()[h % n] and
// the edit (h / n) % 4 is
//   0  patch: offset (u16), count (u8), then the bytes, written at the offset
//      (an offset beyond the end appends);
//   1  cut: length (u16), the file cut to at most that length;
//   2  remove the file;
//   3  replace: length (u16), then the bytes as the whole file.
// Numbers are little-endian; a chunk cut short by the end of input does what it can.
Folder ApplyEdits(Folder folder, Input script);

// The chunk builders, for the seeds.
std::vector<std::uint8_t> PatchChunk(std::string_view extension, std::uint16_t offset,
                                     std::span<const std::uint8_t> bytes);
std::vector<std::uint8_t> CutChunk(std::string_view extension, std::uint16_t length);
std::vector<std::uint8_t> RemoveChunk(std::string_view extension);
std::vector<std::uint8_t> ReplaceChunk(std::string_view extension,
                                       std::span<const std::uint8_t> bytes);

}  // namespace fuzz
