/*
 * Wraps another file system and injects failures into it. Each counted call builds a label such as
 * "write <path>" and asks the shared State whether this numbered call fails. Only after that does
 * it apply the simulated conditions: read-only folders, refused folders, refused renames and the
 * write budget. The call is then passed on to the inner file system. Files opened through it are
 * wrapped in FailingFile, which holds the same State through a shared pointer, so their reads,
 * writes, size queries and flushes advance the same count and spend the same budget.
 */
#include "support/failing_fs.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace test {

using league::Byte;
using league::Error;
using league::Result;
using league::Status;
namespace fs = league::fs;

// Everything the file system and the files it opened share; every count, failure decision and
// budget charge goes through it.
struct FailingFileSystem::State {
  int calls = 0;
  int failAt = 0;
  bool failAfter = false;
  bool torn = false;
  bool countQueries = false;
  int failures = 0;
  std::string lastFailure;
  std::optional<std::uint64_t> room;  // bytes that may still be written
  std::vector<fs::path> refused;      // folders where no file can be made
  std::vector<fs::path> readOnly;     // folders on a read-only disk
  int refuseRenamesFrom = 0;          // 0: renames pass
  fs::path refuseRenamesOnto;         // empty: every target
  // The call number before which action runs; action is emptied once it has run.
  int runAt = 0;
  std::function<void()> action;

  // How many of `wanted` bytes fit; none fit once the disk is full.
  std::size_t Fitting(std::size_t wanted) {
    if (!room) return wanted;
    const auto fit = static_cast<std::size_t>(std::min<std::uint64_t>(*room, wanted));
    *room -= fit;
    return fit;
  }
  // A path is refused when its parent folder, made absolute, equals a refused folder made
  // absolute, or when it lies in a read-only folder.
  bool Refuses(const fs::path& path) const {
    const fs::path folder = fs::absolute(path).parent_path();
    for (const fs::path& refusedFolder : refused) {
      if (fs::absolute(refusedFolder) == folder) return true;
    }
    return IsReadOnly(path);
  }
  bool IsReadOnly(const fs::path& path) const {
    // Both sides are made absolute and lexically normalized, so "data/./x" and "data/x" name the
    // same folder.
    const fs::path folder = fs::absolute(path).parent_path().lexically_normal();
    for (const fs::path& readOnlyFolder : readOnly) {
      if (fs::absolute(readOnlyFolder).lexically_normal() == folder) return true;
    }
    return false;
  }

  // Counts one call; gives the error to return when this call is to fail.
  bool Fails(const std::string& what) {
    // Raised first, so the first call is call 1.
    ++calls;
    // The action is moved out and cleared before it runs. Calls it makes back into this file
    // system raise the count but cannot run it again.
    if (action && calls == runAt) {
      auto run = std::move(action);
      action = nullptr;
      run();
    }
    // With failAt 0 nothing fails. FailFrom(3) fails calls 3, 4, 5 and on, while Reset(3) fails
    // call 3 only.
    const bool fail = failAt > 0 && (calls == failAt || (failAfter && calls > failAt));
    if (fail) {
      ++failures;
      lastFailure = what;
    }
    return fail;
  }
  Error Injected(const std::string& what) const {
    // The message carries the call number, so a test can tell which call failed.
    return Error{what + ": injected failure at call " + std::to_string(calls)};
  }
};

namespace {

Error DiskFull(const std::string& what, const fs::path& path) {
  return league::FileFailure(what, path, "the disk is full");
}

Error ReadOnlyDisk(const std::string& what, const fs::path& path) {
  return league::FileFailure(what, path, "the disk is read-only");
}

}  // namespace

namespace {

// Counts and fails an opened file's calls like the file system's own, labelled with the path the
// file was opened under.
class FailingFile : public league::File {
 public:
  FailingFile(std::unique_ptr<league::File> inner, std::shared_ptr<FailingFileSystem::State> state,
              std::string name)
      : inner_(std::move(inner)), state_(std::move(state)), name_(std::move(name)) {}

  Result<std::size_t> ReadAt(std::uint64_t offset, std::span<Byte> out) override {
    const std::string what = "read " + name_;
    if (state_->Fails(what)) return state_->Injected(what);
    return inner_->ReadAt(offset, out);
  }
  Status WriteAt(std::uint64_t offset, std::span<const Byte> bytes) override {
    const std::string what = "write " + name_;
    if (state_->Fails(what)) {
      // A torn failure first writes the first half of the bytes at the same offset, 5 of 10 or 5
      // of 11.
      if (state_->torn) (void)inner_->WriteAt(offset, bytes.first(bytes.size() / 2));
      return state_->Injected(what);
    }
    // Writes to open files spend the shared budget. A write that does not fit writes the fitting
    // prefix and reports a full disk.
    const std::size_t fit = state_->Fitting(bytes.size());
    if (fit < bytes.size()) {
      (void)inner_->WriteAt(offset, bytes.first(fit));
      return DiskFull("cannot write", name_);
    }
    return inner_->WriteAt(offset, bytes);
  }
  Result<std::uint64_t> Size() override {
    const std::string what = "size " + name_;
    if (state_->Fails(what)) return state_->Injected(what);
    return inner_->Size();
  }
  Status Flush() override {
    const std::string what = "flush " + name_;
    if (state_->Fails(what)) return state_->Injected(what);
    return inner_->Flush();
  }

 private:
  std::unique_ptr<league::File> inner_;
  std::shared_ptr<FailingFileSystem::State> state_;
  std::string name_;
};

}  // namespace

FailingFileSystem::FailingFileSystem(int failAt, league::FileSystem& inner)
    : state_(std::make_shared<State>()), inner_(inner) {
  state_->failAt = failAt;
}

// Only the count, the failure record, failAt, failAfter and the budget are reset. Refused and
// read-only folders, rename refusals, torn writes, query counting and a pending action all stay.
void FailingFileSystem::Reset(int failAt) {
  state_->room.reset();
  state_->calls = 0;
  state_->failures = 0;
  state_->failAt = failAt;
  state_->failAfter = false;
  state_->lastFailure.clear();
}

void FailingFileSystem::FailFrom(int failAt) {
  Reset(failAt);
  // Set after Reset, which clears it.
  state_->failAfter = true;
}

void FailingFileSystem::FullAfter(std::uint64_t bytes) { state_->room = bytes; }
void FailingFileSystem::RefuseCreateIn(const fs::path& folder) {
  state_->refused.push_back(folder);
}

void FailingFileSystem::RefuseRenames(int fromCall, const fs::path& onto) {
  state_->refuseRenamesFrom = fromCall;
  state_->refuseRenamesOnto = onto;
}
void FailingFileSystem::ReadOnly(const fs::path& folder, bool on) {
  auto& list = state_->readOnly;
  // Any earlier entry equal to the folder is removed first, so toggling leaves no duplicates and
  // false just removes it. Entries are compared as given, not made absolute.
  list.erase(std::remove(list.begin(), list.end(), folder), list.end());
  if (on) list.push_back(folder);
}
// Only one pending action is kept; a second call replaces the first.
void FailingFileSystem::RunBefore(int call, std::function<void()> action) {
  state_->runAt = call;
  state_->action = std::move(action);
}

void FailingFileSystem::TornWrites(bool on) { state_->torn = on; }
void FailingFileSystem::CountQueries(bool on) { state_->countQueries = on; }
int FailingFileSystem::Calls() const { return state_->calls; }
int FailingFileSystem::Failures() const { return state_->failures; }
const std::string& FailingFileSystem::LastFailure() const { return state_->lastFailure; }

bool FailingFileSystem::Exists(const fs::path& path) {
  // Counted only when CountQueries is on; an injected failure reads as the path not existing.
  if (state_->countQueries && state_->Fails("exists " + path.string())) return false;
  return inner_.Exists(path);
}

Result<std::unique_ptr<league::File>> FailingFileSystem::Open(const fs::path& path) {
  const std::string what = "open " + path.string();
  if (state_->Fails(what)) return state_->Injected(what);
  // A read-only folder blocks every open. A refused folder blocks only opening a file that does
  // not exist yet, that is, creating one.
  if (state_->IsReadOnly(path)) return ReadOnlyDisk("cannot open", path);
  if (!inner_.Exists(path) && state_->Refuses(path)) {
    return league::FileFailure("cannot open", path, "permission denied");
  }
  auto file = inner_.Open(path);
  if (!file) return file.TakeError();
  return std::unique_ptr<league::File>(
      std::make_unique<FailingFile>(std::move(*file), state_, path.string()));
}

Status FailingFileSystem::Remove(const fs::path& path) {
  const std::string what = "remove " + path.string();
  if (state_->Fails(what)) return state_->Injected(what);
  // A read-only folder blocks deleting only a file that is present; a missing one is passed on.
  // These Inspect calls go to the inner file system and are not counted.
  if (state_->IsReadOnly(path) && inner_.Inspect(path) && inner_.Inspect(path)->Exists) {
    return ReadOnlyDisk("cannot delete", path);
  }
  return inner_.Remove(path);
}

Status FailingFileSystem::Rename(const fs::path& from, const fs::path& to) {
  const std::string what = "rename " + from.string() + " to " + to.string();
  if (state_->Fails(what)) return state_->Injected(what);
  // Both ends are checked, so renaming out of or into a read-only or refused folder fails.
  if (state_->IsReadOnly(to) || state_->IsReadOnly(from)) return ReadOnlyDisk("cannot replace", to);
  if (state_->Refuses(to) || state_->Refuses(from)) {
    return league::FileFailure("cannot replace", to, "permission denied");
  }
  // This rename is already counted, so RefuseRenames(5) refuses a rename that is call 5 or later.
  // A given target is compared with both paths made absolute.
  if (state_->refuseRenamesFrom > 0 && state_->calls >= state_->refuseRenamesFrom &&
      (state_->refuseRenamesOnto.empty() ||
       fs::absolute(state_->refuseRenamesOnto) == fs::absolute(to))) {
    return league::FileFailure("cannot replace", to, "permission denied");
  }
  return inner_.Rename(from, to);
}

Status FailingFileSystem::CopyPlain(const fs::path& from, const fs::path& to) {
  const std::string what = "copy " + from.string() + " to " + to.string();
  if (state_->Fails(what)) {
    // A torn copy writes the first half of the source's bytes to the target through the inner file
    // system, without counting those calls.
    if (state_->torn) {
      auto bytes = inner_.ReadAll(from);
      if (bytes) {
        (void)inner_.WritePlain(to, std::span<const Byte>(*bytes).first(bytes->size() / 2));
      }
    }
    return state_->Injected(what);
  }
  if (state_->IsReadOnly(to)) return ReadOnlyDisk("cannot write", to);
  if (!inner_.Exists(to) && state_->Refuses(to)) {
    return league::FileFailure("cannot write", to, "permission denied");
  }
  // With a budget set, the copy becomes an uncounted read plus a budgeted write so its bytes are
  // charged. Otherwise the inner copy runs whole.
  if (state_->room) {
    auto bytes = inner_.ReadAll(from);
    if (!bytes) return bytes.TakeError();
    return WriteBudgeted(to, *bytes);
  }
  return inner_.CopyPlain(from, to);
}

Result<league::Bytes> FailingFileSystem::ReadAll(const fs::path& path) {
  const std::string what = "read " + path.string();
  if (state_->Fails(what)) return state_->Injected(what);
  return inner_.ReadAll(path);
}

// Shares the "read <path>" label with ReadAll, so LastFailure does not tell the two apart.
Result<league::Bytes> FailingFileSystem::ReadStart(const fs::path& path, std::size_t limit) {
  const std::string what = "read " + path.string();
  if (state_->Fails(what)) return state_->Injected(what);
  return inner_.ReadStart(path, limit);
}

Status FailingFileSystem::WritePlain(const fs::path& path, std::span<const Byte> bytes) {
  const std::string what = "write " + path.string();
  if (state_->Fails(what)) {
    if (state_->torn) (void)inner_.WritePlain(path, bytes.first(bytes.size() / 2));
    return state_->Injected(what);
  }
  if (state_->IsReadOnly(path)) return ReadOnlyDisk("cannot write", path);
  // Only creating a file in a refused folder is blocked; an existing file there stays writable.
  if (!inner_.Exists(path) && state_->Refuses(path)) {
    return league::FileFailure("cannot write", path, "permission denied");
  }
  return WriteBudgeted(path, bytes);
}

Status FailingFileSystem::Append(const fs::path& path, std::span<const Byte> bytes) {
  const std::string what = "append " + path.string();
  if (state_->Fails(what)) {
    if (state_->torn) (void)inner_.Append(path, bytes.first(bytes.size() / 2));
    return state_->Injected(what);
  }
  // Append checks only for a read-only folder, not a refused one.
  if (state_->IsReadOnly(path)) return ReadOnlyDisk("cannot write", path);
  const std::size_t fit = state_->Fitting(bytes.size());
  if (fit < bytes.size()) {
    (void)inner_.Append(path, bytes.first(fit));
    return DiskFull("cannot write", path);
  }
  return inner_.Append(path, bytes);
}

std::vector<std::string> FailingFileSystem::List(const fs::path& folder) {
  if (state_->countQueries && state_->Fails("list " + folder.string())) return {};
  return inner_.List(folder);
}

// On a shortfall it writes just the fitting prefix through the inner file system and reports a
// full disk. These inner calls are not counted.
Status FailingFileSystem::WriteBudgeted(const fs::path& path, std::span<const Byte> bytes) {
  const std::size_t fit = state_->Fitting(bytes.size());
  if (fit < bytes.size()) {
    (void)inner_.WritePlain(path, bytes.first(fit));
    return DiskFull("cannot write", path);
  }
  return inner_.WritePlain(path, bytes);
}

Result<league::FileInfo> FailingFileSystem::Inspect(const fs::path& path) {
  const std::string what = "inspect " + path.string();
  if (state_->Fails(what)) return state_->Injected(what);
  return inner_.Inspect(path);
}

// Succeeds for an existing path, fails for a missing one, and never syncs.
Status FailingFileSystem::Sync(const fs::path& path) {
  const std::string what = "sync " + path.string();
  if (state_->Fails(what)) return state_->Injected(what);
  // Counted but not passed on: in-process tests cannot see durability (the
  // kill test does), and real syncs would make their loops slow.
  return inner_.Exists(path)
             ? Status{}
             : league::FileFailure("cannot save to disk", path, "it does not exist");
}

// Counted and open to an injected failure, but otherwise succeeds without touching the disk.
Status FailingFileSystem::SyncFolder(const fs::path& folder) {
  const std::string what = "sync folder " + folder.string();
  if (state_->Fails(what)) return state_->Injected(what);
  return {};
}

Status FailingFileSystem::WriteInPlace(const fs::path& path, std::span<const Byte> bytes) {
  const std::string what = "write in place " + path.string();
  if (state_->Fails(what)) {
    // A torn in-place write puts the first half of the new bytes at offset 0 of the existing file.
    if (state_->torn) {
      auto file = inner_.Open(path);
      if (file) (void)(*file)->WriteAt(0, bytes.first(bytes.size() / 2));
    }
    return state_->Injected(what);
  }
  if (state_->IsReadOnly(path)) return ReadOnlyDisk("cannot write", path);
  // Only what grows the file needs room.
  const auto old = inner_.ReadAll(path);
  const std::size_t oldSize = old ? old->size() : 0;
  // Only growth past the old size is charged. With an old size of 100, new bytes of 150 and 30
  // left, growth is 50 and fit is 30, so the first 130 bytes are written at offset 0 and the disk
  // reports full. New bytes no longer than the old file charge nothing, and a missing old file
  // counts as size 0.
  const std::size_t growth = bytes.size() > oldSize ? bytes.size() - oldSize : 0;
  const std::size_t fit = state_->Fitting(growth);
  if (fit < growth) {
    auto file = inner_.Open(path);
    if (file) (void)(*file)->WriteAt(0, bytes.first(oldSize + fit));
    return DiskFull("cannot write", path);
  }
  return inner_.WriteInPlace(path, bytes);
}

Status FailingFileSystem::KeepAttributes(const fs::path& path, const league::FileInfo& like) {
  const std::string what = "keep attributes " + path.string();
  if (state_->Fails(what)) return state_->Injected(what);
  if (state_->IsReadOnly(path)) return ReadOnlyDisk("cannot set the permissions of", path);
  return inner_.KeepAttributes(path, like);
}

bool FailingFileSystem::CanCreateIn(const fs::path& folder) {
  // Probes a name inside the folder so that Refuses tests the folder itself as the parent.
  if (state_->Refuses(folder / "x")) return false;
  return inner_.CanCreateIn(folder);
}

Result<std::unique_ptr<league::FolderLock>> FailingFileSystem::TryLockFolder(
    const fs::path& folder) {
  return inner_.TryLockFolder(folder);
}

Result<league::OpenMark> FailingFileSystem::MarkOpen(const fs::path& file) {
  return inner_.MarkOpen(file);
}

}  // namespace test
