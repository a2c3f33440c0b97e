/*
 * Gives the fuzz targets their shared tools: a per-process scratch folder (in memory under
 * /dev/shm when it can be made there) that is removed at exit, a file system that refuses any path
 * outside a root before handing the call on to the real one, a toolkit whose yes/no answers come
 * from input bits, and sample league folders kept in memory. A target takes a Folder from
 * SampleLeague, changes it with ApplyEdits driven by fuzz bytes, and writes it with WriteFolder.
 * The *Chunk builders emit exactly the byte format ApplyEdits reads. Any failed check goes through
 * Fail, which aborts.
 */
#include "fuzz_support.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <system_error>

#include "sample_league.h"

namespace test {

// A harness that asks for a control its window does not have clicks nothing.
void RefuseControl(const std::string& message) { fuzz::Fail(message); }

}  // namespace test

namespace fuzz {

// Never returns, which IndexOf relies on after its loop; the precision form prints a string_view
// that need not end in a null.
void Fail(std::string_view what) {
  std::fprintf(stderr, "fuzz check failed: %.*s\n", static_cast<int>(what.size()), what.data());
  std::abort();
}

namespace {

// In memory where the system has a memory-backed folder it lets us write.
fs::path MakeScratchRoot() {
  // The process id in the name keeps fuzz processes running side by side from sharing a folder.
  const std::string name = "rinkdesk-fuzz-" + std::to_string(getpid());
  std::error_code error;
  // If /dev/shm is missing or the folder cannot be made there, the temporary directory is used
  // instead; the remove_all first clears a folder left by an earlier process with the same id.
  if (fs::path shm = "/dev/shm"; fs::is_directory(shm, error)) {
    const fs::path root = shm / name;
    fs::remove_all(root, error);
    if (fs::create_directories(root, error)) return root;
  }
  const fs::path root = fs::temp_directory_path() / name;
  fs::remove_all(root, error);
  // Without an error_code this throws when the folder cannot be made, so a fuzzer with nowhere to
  // write stops at once.
  fs::create_directories(root);
  return root;
}

void RemoveScratchRoot() {
  std::error_code error;
  // Runs from atexit, so it takes an error_code and never throws.
  fs::remove_all(ScratchRoot(), error);
}

}  // namespace

const fs::path& ScratchRoot() {
  // Made once, on the first call, and shared by every later call.
  static const fs::path root = [] {
    fs::path made = MakeScratchRoot();
    return made;
  }();
  // Registered only after root is built, so the language runs RemoveScratchRoot before root's
  // destructor and the path is still valid.
  static const bool registered = std::atexit(RemoveScratchRoot) == 0;
  (void)registered;
  return root;
}

// Errors from the removal are ignored because the folder may not exist yet; the creation throws if
// it fails.
void Recreate(const fs::path& folder) {
  std::error_code error;
  fs::remove_all(folder, error);
  fs::create_directories(folder);
}

// ---- ConfinedFileSystem ------------------------------------------------------

ConfinedFileSystem::ConfinedFileSystem(fs::path root)
    : root_(fs::absolute(root).lexically_normal()), real_(league::RealFileSystem()) {}

// Compares the normalised path with the root one component at a time. With root /dev/shm/x, the
// path /dev/shm/x/../y normalises to /dev/shm/y and differs at x, so it is refused; the root
// itself counts as inside. The check is lexical, so a link is not followed here.
bool ConfinedFileSystem::Inside(const fs::path& path) const {
  const fs::path normal = fs::absolute(path).lexically_normal();
  auto r = root_.begin();
  auto p = normal.begin();
  for (; r != root_.end(); ++r, ++p) {
    if (r->empty()) continue;  // a trailing separator of the root
    if (p == normal.end() || *p != *r) return false;
  }
  return true;
}

league::Error ConfinedFileSystem::Outside(const fs::path& path) const {
  return league::Error{path.string() + ": outside the fuzz scratch folder"};
}

// A path outside reads as missing rather than as an error.
bool ConfinedFileSystem::Exists(const fs::path& path) { return Inside(path) && real_.Exists(path); }

league::Result<std::unique_ptr<league::File>> ConfinedFileSystem::Open(const fs::path& path) {
  if (!Inside(path)) return Outside(path);
  return real_.Open(path);
}

league::Status ConfinedFileSystem::Remove(const fs::path& path) {
  if (!Inside(path)) return Outside(path);
  return real_.Remove(path);
}

league::Status ConfinedFileSystem::Rename(const fs::path& from, const fs::path& to) {
  if (!Inside(from)) return Outside(from);
  if (!Inside(to)) return Outside(to);
  return real_.Rename(from, to);
}

league::Status ConfinedFileSystem::CopyPlain(const fs::path& from, const fs::path& to) {
  if (!Inside(from)) return Outside(from);
  if (!Inside(to)) return Outside(to);
  return real_.CopyPlain(from, to);
}

league::Result<league::Bytes> ConfinedFileSystem::ReadAll(const fs::path& path) {
  if (!Inside(path)) return Outside(path);
  return real_.ReadAll(path);
}

league::Status ConfinedFileSystem::WritePlain(const fs::path& path,
                                              std::span<const league::Byte> bytes) {
  if (!Inside(path)) return Outside(path);
  return real_.WritePlain(path, bytes);
}

league::Status ConfinedFileSystem::Append(const fs::path& path,
                                          std::span<const league::Byte> bytes) {
  if (!Inside(path)) return Outside(path);
  return real_.Append(path, bytes);
}

// A folder outside lists as empty rather than as an error.
std::vector<std::string> ConfinedFileSystem::List(const fs::path& folder) {
  if (!Inside(folder)) return {};
  return real_.List(folder);
}

league::Result<league::Bytes> ConfinedFileSystem::ReadStart(const fs::path& path,
                                                            std::size_t limit) {
  if (!Inside(path)) return Outside(path);
  return real_.ReadStart(path, limit);
}

league::Status ConfinedFileSystem::WriteDirect(const fs::path& path,
                                               std::span<const league::Byte> bytes) {
  if (!Inside(path)) return Outside(path);
  return real_.WriteDirect(path, bytes);
}

league::Result<league::FileInfo> ConfinedFileSystem::Inspect(const fs::path& path) {
  if (!Inside(path)) return Outside(path);
  auto info = real_.Inspect(path);
  // A link leading out of the scratch folder is refused like a path outside it.
  if (info && info->Exists && !Inside(info->Target)) return Outside(info->Target);
  return info;
}

// Syncs cost the fuzzer time and prove nothing in a folder that lives in memory.
league::Status ConfinedFileSystem::Sync(const fs::path& path) {
  if (!Inside(path)) return Outside(path);
  return {};
}

league::Status ConfinedFileSystem::SyncFolder(const fs::path& folder) {
  if (!Inside(folder)) return Outside(folder);
  return {};
}

league::Status ConfinedFileSystem::WriteInPlace(const fs::path& path,
                                                std::span<const league::Byte> bytes) {
  if (!Inside(path)) return Outside(path);
  return real_.WriteInPlace(path, bytes);
}

league::Status ConfinedFileSystem::KeepAttributes(const fs::path& path,
                                                  const league::FileInfo& like) {
  if (!Inside(path)) return Outside(path);
  return real_.KeepAttributes(path, like);
}

bool ConfinedFileSystem::CanCreateIn(const fs::path& folder) {
  return Inside(folder) && real_.CanCreateIn(folder);
}

// ---- Toolkit -------------------------------------------------------------------

bool Toolkit::NextBit() {
  // Bits are taken lowest first within each byte: {0b101} gives 1, 0, 1, 0, and so on. Once the
  // bits run out every read is true.
  if (next_ >= 8 * bits_.size()) return true;
  const bool bit = (bits_[next_ / 8] >> (next_ % 8)) & 1;
  ++next_;
  return bit;
}

ui::Answer Toolkit::MsgBox(const std::string& text, const std::string& title, ui::Icon icon,
                           ui::Buttons buttons, std::optional<ui::Answer> defaultButton) {
  if (buttons == ui::Buttons::YesNo) {
    answers.push_back(NextBit() ? ui::Answer::Yes : ui::Answer::No);
  } else if (buttons == ui::Buttons::YesNoCancel) {
    // Checked before reading so that Cancel needs two real bits. With nothing left both reads give
    // true, which would mean Cancel; instead the answer is Yes, as for YesNo. With one bit 0 left,
    // the answer is No.
    const bool twoLeft = next_ + 2 <= 8 * bits_.size();
    const bool first = NextBit();
    const bool second = NextBit();
    answers.push_back(twoLeft && first && second ? ui::Answer::Cancel
                      : first                    ? ui::Answer::Yes
                                                 : ui::Answer::No);
  }
  // The chosen answer is queued in answers before the base toolkit is called; other button sets
  // queue nothing here.
  return FakeToolkit::MsgBox(text, title, icon, buttons, defaultButton);
}

// ---- league folders --------------------------------------------------------------

const std::vector<std::string>& LeagueExtensions() {
  // The order is part of the edit script format: Header and ApplyEdits name an extension by its
  // index here, so reordering changes what every stored script means. The 19 entries and 4 edits
  // give headers 0 to 75, which fit in a byte.
  static const std::vector<std::string> extensions{
      ".lge", ".tms", ".ros", ".pct", ".frm", ".wvr", ".drs", ".dft", ".dpk", ".scd",
      ".coa", ".fas", ".rec", ".csr", ".tra", ".htr", ".eml", ".pri", ".plf"};
  return extensions;
}

namespace {

league::Bytes ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return league::Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The league is written to disk only long enough to read back each listed file that exists; the
// folder is then deleted and only the bytes are kept. Options other than Teams keep their
// defaults.
Folder GenerateSample(int teams) {
  const fs::path folder = ScratchRoot() / ("sample-" + std::to_string(teams));
  Recreate(folder);
  sample::Options options;
  options.Teams = teams;
  const fs::path base = folder / "sample";
  Require(sample::WriteSampleLeague(base, options).Ok(), "the sample league could not be written");
  Folder files;
  for (const std::string& extension : LeagueExtensions()) {
    const fs::path path(base.string() + extension);
    if (fs::exists(path)) files[extension] = ReadFile(path);
  }
  std::error_code error;
  fs::remove_all(folder, error);
  return files;
}

std::size_t IndexOf(std::string_view extension) {
  const auto& all = LeagueExtensions();
  for (std::size_t i = 0; i < all.size(); ++i)
    if (all[i] == extension) return i;
  Fail("unknown league extension");
}

// Reads the script's numbers; past the end every read gives zero.
class Cursor {
 public:
  explicit Cursor(Input bytes) : bytes_(bytes) {}
  bool AtEnd() const { return at_ >= bytes_.size(); }
  std::uint8_t U8() { return at_ < bytes_.size() ? bytes_[at_++] : 0; }
  // Little-endian; a missing high byte reads as 0.
  std::uint16_t U16() {
    const std::uint16_t low = U8();
    return static_cast<std::uint16_t>(low | (U8() << 8));
  }
  Input Take(std::size_t count) {
    // Clamped to what is left: at position 10 of 12 bytes, Take(5) returns 2 bytes.
    const std::size_t n = std::min(count, bytes_.size() - std::min(at_, bytes_.size()));
    const Input taken = bytes_.subspan(std::min(at_, bytes_.size()), n);
    at_ += n;
    return taken;
  }

 private:
  Input bytes_;
  std::size_t at_ = 0;
};

// Header 3 + 19 × edit picks the .pct file with the given edit, as ApplyEdits decodes it.
std::uint8_t Header(std::string_view extension, int edit) {
  return static_cast<std::uint8_t>(IndexOf(extension) +
                                   LeagueExtensions().size() * static_cast<std::size_t>(edit));
}

void PutU16(std::vector<std::uint8_t>& out, std::size_t value) {
  out.push_back(static_cast<std::uint8_t>(value & 0xFF));
  out.push_back(static_cast<std::uint8_t>((value >> 8) & 0xFF));
}

}  // namespace

// Each team count is generated once per process. std::map never moves its nodes, so the returned
// reference stays valid while other counts are added.
const Folder& SampleLeague(int teams) {
  static std::map<int, Folder> made;
  auto found = made.find(teams);
  if (found == made.end()) found = made.emplace(teams, GenerateSample(teams)).first;
  return found->second;
}

// Each file is written to base plus its extension, truncated first; files that are not in the
// folder are left on disk as they are.
void WriteFolder(const std::string& base, const Folder& folder) {
  for (const auto& [extension, bytes] : folder) {
    std::ofstream out(base + extension, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    Require(out.good(), "a league file could not be written");
  }
}

// The folder is taken by value, so the cached sample is never changed. A header above 75 still
// decodes: 200 gives index 10 (.coa) and edit (200 / 19) % 4 = 2, a removal.
Folder ApplyEdits(Folder folder, Input script) {
  const auto& extensions = LeagueExtensions();
  Cursor cursor(script);
  while (!cursor.AtEnd()) {
    const std::uint8_t header = cursor.U8();
    const std::string& extension = extensions[header % extensions.size()];
    switch ((header / extensions.size()) % 4) {
      case 0: {
        // operator[] creates an empty file, so a patch can bring a missing file into being.
        league::Bytes& file = folder[extension];
        // The offset is clamped to the file's end, so a patch past it appends: a 10-byte file
        // patched at 300 with 4 bytes becomes 14 bytes.
        const std::size_t offset = std::min<std::size_t>(cursor.U16(), file.size());
        const Input bytes = cursor.Take(cursor.U8());
        if (file.size() < offset + bytes.size()) file.resize(offset + bytes.size());
        std::copy(bytes.begin(), bytes.end(), file.begin() + static_cast<std::ptrdiff_t>(offset));
        break;
      }
      case 1: {
        const std::size_t length = cursor.U16();
        auto found = folder.find(extension);
        // A cut only shortens a file that exists; it never grows a file or creates one.
        if (found != folder.end() && found->second.size() > length) found->second.resize(length);
        break;
      }
      case 2:
        folder.erase(extension);
        break;
      // Edit 3 replaces the whole file with the next U16-counted bytes, as ReplaceChunk writes
      // them.
      default: {
        const Input bytes = cursor.Take(cursor.U16());
        folder[extension] = league::Bytes(bytes.begin(), bytes.end());
        break;
      }
    }
  }
  return folder;
}

std::vector<std::uint8_t> PatchChunk(std::string_view extension, std::uint16_t offset,
                                     std::span<const std::uint8_t> bytes) {
  // The length goes into one byte, so 255 is the most ApplyEdits can read back.
  Require(bytes.size() <= 255, "a patch holds at most 255 bytes");
  std::vector<std::uint8_t> out{Header(extension, 0)};
  PutU16(out, offset);
  out.push_back(static_cast<std::uint8_t>(bytes.size()));
  out.insert(out.end(), bytes.begin(), bytes.end());
  return out;
}

std::vector<std::uint8_t> CutChunk(std::string_view extension, std::uint16_t length) {
  std::vector<std::uint8_t> out{Header(extension, 1)};
  PutU16(out, length);
  return out;
}

std::vector<std::uint8_t> RemoveChunk(std::string_view extension) { return {Header(extension, 2)}; }

std::vector<std::uint8_t> ReplaceChunk(std::string_view extension,
                                       std::span<const std::uint8_t> bytes) {
  Require(bytes.size() <= 0xFFFF, "a replacement holds at most 65535 bytes");
  std::vector<std::uint8_t> out{Header(extension, 3)};
  // The length is stored as two bytes, lowest first, matching Cursor::U16.
  PutU16(out, bytes.size());
  out.insert(out.end(), bytes.begin(), bytes.end());
  return out;
}

}  // namespace fuzz
