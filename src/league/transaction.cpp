#include "league/transaction.h"

#include <algorithm>
#include <cstdio>
#include <system_error>
#include <thread>
#include <utility>

#include "league/path_text.h"

namespace league {

namespace {

// What a target was when the mark was made: a step is done again only on a
// target that is still that file.
struct Print {
  bool Known = false;  // marks of the first format carry none
  bool Exists = false;
  std::uint64_t Size = 0, Volume = 0, Id = 0;
  std::int64_t Modified = 0;
  bool operator==(const Print&) const = default;
};

Print PrintOf(const FileInfo& info) {
  Print print;
  print.Known = true;
  print.Exists = info.Exists;
  if (info.Exists) {
    print.Size = info.Size;
    print.Volume = info.Device;
    print.Id = info.Id;
    print.Modified = info.ModifiedNs;
  }
  return print;
}

// One change as the commit makes it. Rename: the staged file replaces the
// target. Delete: the target goes. InPlace: the staged contents are written
// into the target, whose old contents the backup holds.
struct Step {
  char Op = 'R';  // 'R' rename, 'D' delete, 'P' in place
  fs::path Staged, Target, Backup;
  Print Was;  // the target when the mark was made ('R' and 'D')
};

constexpr std::string_view kMarkHeaderV1 = "RDTX1\n";
constexpr std::string_view kMarkHeader = "RDTX2\n";

std::uint64_t Fnv1a(std::string_view text) {
  std::uint64_t hash = 14695981039346656037ull;
  for (const char c : text) {
    hash ^= static_cast<unsigned char>(c);
    hash *= 1099511628211ull;
  }
  return hash;
}

std::string Hex(std::uint64_t value) {
  char text[17];
  std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(value));
  return text;
}

// Paths are written with their length, so any byte a name may hold is safe.
void PutPath(std::string& out, const fs::path& path) {
  const std::string text = PathText(path);
  out += ' ';
  out += std::to_string(text.size());
  out += ':';
  out += text;
}

std::string EncodeMark(const std::vector<Step>& steps) {
  std::string out(kMarkHeader);
  for (const Step& step : steps) {
    out += step.Op;
    PutPath(out, step.Staged);
    PutPath(out, step.Target);
    PutPath(out, step.Backup);
    out += ' ' + std::to_string(step.Was.Exists ? 1 : 0) + ' ' + std::to_string(step.Was.Size) +
           ' ' + std::to_string(step.Was.Modified) + ' ' + std::to_string(step.Was.Volume) + ' ' +
           std::to_string(step.Was.Id);
    out += '\n';
  }
  out += "END " + Hex(Fnv1a(out)) + "\n";
  return out;
}

bool GetPath(std::string_view& in, fs::path& path) {
  if (in.empty() || in[0] != ' ') return false;
  in.remove_prefix(1);
  std::size_t length = 0, digits = 0;
  while (digits < in.size() && in[digits] >= '0' && in[digits] <= '9' && digits < 9) {
    length = length * 10 + static_cast<std::size_t>(in[digits] - '0');
    ++digits;
  }
  if (digits == 0 || digits >= in.size() || in[digits] != ':') return false;
  in.remove_prefix(digits + 1);
  if (in.size() < length) return false;
  path = TextPath(in.substr(0, length));
  in.remove_prefix(length);
  return true;
}

template <class Number>
bool GetNumber(std::string_view& in, Number& value) {
  if (in.empty() || in[0] != ' ') return false;
  in.remove_prefix(1);
  const bool negative = !in.empty() && in[0] == '-';
  if (negative) in.remove_prefix(1);
  std::uint64_t magnitude = 0;
  std::size_t digits = 0;
  while (digits < in.size() && digits < 20 && in[digits] >= '0' && in[digits] <= '9') {
    magnitude = magnitude * 10 + static_cast<std::uint64_t>(in[digits] - '0');
    ++digits;
  }
  if (digits == 0) return false;
  in.remove_prefix(digits);
  value = negative ? static_cast<Number>(-static_cast<std::int64_t>(magnitude))
                   : static_cast<Number>(magnitude);
  return true;
}

// The steps of a whole mark; nullopt for a mark cut short or damaged.
std::optional<std::vector<Step>> DecodeMark(const Bytes& bytes) {
  const std::string text(bytes.begin(), bytes.end());
  const std::size_t end = text.rfind("END ");
  const bool first = text.rfind(kMarkHeaderV1, 0) == 0;
  if ((!first && text.rfind(kMarkHeader, 0) != 0) || end == std::string::npos) return std::nullopt;
  if (text.substr(end) != "END " + Hex(Fnv1a(std::string_view(text).substr(0, end))) + "\n") {
    return std::nullopt;
  }
  std::string_view in = std::string_view(text).substr(kMarkHeader.size(), end - kMarkHeader.size());
  std::vector<Step> steps;
  while (!in.empty()) {
    Step step;
    step.Op = in[0];
    if (step.Op != 'R' && step.Op != 'D' && step.Op != 'P') return std::nullopt;
    in.remove_prefix(1);
    if (!GetPath(in, step.Staged) || !GetPath(in, step.Target) || !GetPath(in, step.Backup)) {
      return std::nullopt;
    }
    if (!first) {
      int exists = 0;
      if (!GetNumber(in, exists) || !GetNumber(in, step.Was.Size) ||
          !GetNumber(in, step.Was.Modified) || !GetNumber(in, step.Was.Volume) ||
          !GetNumber(in, step.Was.Id)) {
        return std::nullopt;
      }
      step.Was.Known = true;
      step.Was.Exists = exists != 0;
    }
    if (in.empty() || in[0] != '\n') return std::nullopt;
    in.remove_prefix(1);
    steps.push_back(std::move(step));
  }
  return steps;
}

fs::path FolderOf(const fs::path& path) {
  const fs::path folder = path.parent_path();
  return folder.empty() ? fs::path(".") : folder;
}

// One name for one folder, so that a folder reached by two paths ("a/." and
// "a", or through a link) is locked once.
fs::path Normal(const fs::path& folder) {
  std::error_code error;
  fs::path at = fs::weakly_canonical(fs::absolute(folder.empty() ? fs::path(".") : folder), error);
  if (error) at = fs::absolute(folder.empty() ? fs::path(".") : folder).lexically_normal();
  if (!at.has_filename() && at.has_relative_path()) at = at.parent_path();
  return at;
}

void AddFolder(std::vector<fs::path>& folders, const fs::path& folder) {
  if (std::find(folders.begin(), folders.end(), folder) == folders.end()) folders.push_back(folder);
}

bool IsScratch(const std::string& name) { return name.rfind(kScratchPrefix, 0) == 0; }

bool EndsWith(const std::string& text, std::string_view end) {
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// The folders one piece of work holds locked, each once, released together.
class Locks {
 public:
  Locks(FileSystem& files, std::chrono::milliseconds wait) : files_(files), wait_(wait) {}

  Status Hold(const fs::path& folder) {
    const fs::path at = Normal(folder);
    for (const auto& [held, lock] : held_) {
      if (held == at) return {};
    }
    auto lock = LockFolder(files_, at, wait_);
    if (!lock) return lock.TakeError();
    held_.emplace_back(at, std::move(*lock));
    return {};
  }

 private:
  FileSystem& files_;
  std::chrono::milliseconds wait_;
  std::vector<std::pair<fs::path, std::unique_ptr<FolderLock>>> held_;
};

Result<bool> StillAsMarked(FileSystem& files, const Step& step) {
  if (!step.Was.Known) return true;
  auto info = files.Inspect(step.Target);
  if (!info) return info.TakeError();
  return PrintOf(*info) == step.Was;
}

bool SameBytes(FileSystem& files, const fs::path& a, const fs::path& b) {
  auto first = files.ReadAll(a);
  if (!first) return false;
  auto second = files.ReadAll(b);
  return second && *first == *second;
}

// Does what a mark says, over targets that are still what the mark found;
// every step can be done again after an interruption. A target written since
// keeps what was written: the step is left out.
Status RollForward(FileSystem& files, const std::vector<Step>& steps) {
  std::vector<fs::path> folders;
  // Files written in place are written in mark order: only the first one not
  // yet new can be torn by an interrupted write; a later one is written only
  // while it still holds its old contents.
  bool firstUnwritten = true;
  for (const Step& step : steps) {
    AddFolder(folders, FolderOf(step.Target));
    if (step.Op == 'P') {
      if (!files.Exists(step.Staged)) continue;
      if (SameBytes(files, step.Target, step.Staged)) continue;
      const bool old = SameBytes(files, step.Target, step.Backup);
      const bool write = old || firstUnwritten;
      firstUnwritten = false;
      if (!write) continue;
      auto bytes = files.ReadAll(step.Staged);
      if (!bytes) return bytes.TakeError();
      if (Status written = files.WriteInPlace(step.Target, *bytes); !written) return written;
      continue;
    }
    if (step.Op == 'R' && !files.Exists(step.Staged)) continue;  // renamed already
    auto still = StillAsMarked(files, step);
    if (!still) return still.TakeError();
    if (!*still) continue;
    if (step.Op == 'D') {
      if (Status removed = files.Remove(step.Target); !removed) return removed;
    } else if (Status renamed = files.Rename(step.Staged, step.Target); !renamed) {
      return renamed;
    }
  }
  for (const fs::path& folder : folders) {
    if (Status synced = files.SyncFolder(folder); !synced) return synced;
  }
  for (const Step& step : steps) {
    if (step.Op == 'P') (void)files.Remove(step.Staged);
    if (!step.Backup.empty()) (void)files.Remove(step.Backup);
  }
  return {};
}

Error KeptForLater(const Status& failure) {
  return Error{failure.Message() +
               "; the change is recorded and is completed when these files are next opened"};
}

// A mark left unfinished, with every file it names.
struct Left {
  Unfinished What;
  std::vector<fs::path> Files;
};

// Recovers each folder, whose locks `locks` holds or takes. `left` gathers the
// marks left unfinished; their files stay.
Status RecoverHeld(FileSystem& files, const std::vector<fs::path>& folders, Locks& locks,
                   std::vector<Left>& left) {
  for (const fs::path& folder : folders) {
    if (Status held = locks.Hold(folder); !held) return held;
    const std::vector<std::string> names = files.List(folder);
    bool marked = false;
    for (const std::string& name : names) {
      if (!IsScratch(name) || !EndsWith(name, ".mark")) continue;
      marked = true;
      const fs::path mark = folder / name;
      Left unfinished;
      unfinished.Files.push_back(mark);
      auto bytes = files.ReadAll(mark);
      if (!bytes) {
        unfinished.What.Reason = bytes.Message();
        AddFolder(unfinished.What.Folders, Normal(folder));
        left.push_back(std::move(unfinished));
        continue;
      }
      const auto steps = DecodeMark(*bytes);
      Status done;
      if (steps) {
        for (const Step& step : *steps) {
          AddFolder(unfinished.What.Folders, Normal(FolderOf(step.Target)));
          for (const fs::path& named : {step.Staged, step.Backup}) {
            if (!named.empty()) unfinished.Files.push_back(named);
          }
        }
        // Whatever the mark touches is locked first: another program may be
        // committing there.
        for (const fs::path& touched : unfinished.What.Folders) {
          if (done) done = locks.Hold(touched);
        }
        for (const fs::path& named : unfinished.Files) {
          if (done) done = locks.Hold(FolderOf(named));
        }
        if (done) done = RollForward(files, *steps);
      }
      // A damaged mark was never complete: its change never began.
      if (done) done = files.Remove(mark);
      if (!done) {
        unfinished.What.Reason = done.Message();
        left.push_back(std::move(unfinished));
      }
    }
    // Listed again only when a mark may have moved files.
    for (const std::string& name : marked ? files.List(folder) : names) {
      if (!IsScratch(name)) continue;
      const fs::path path = folder / name;
      const bool named = std::any_of(left.begin(), left.end(), [&](const Left& l) {
        return std::any_of(l.Files.begin(), l.Files.end(), [&](const fs::path& file) {
          return Normal(FolderOf(file)) == Normal(folder) && file.filename() == name;
        });
      });
      if (!named) (void)files.Remove(path);
    }
  }
  return {};
}

std::vector<Unfinished> Reported(const std::vector<Left>& left) {
  std::vector<Unfinished> out;
  for (const Left& l : left) out.push_back(l.What);
  return out;
}

}  // namespace

bool Unfinished::Concerns(const fs::path& folder) const {
  const fs::path at = Normal(folder);
  return std::find(Folders.begin(), Folders.end(), at) != Folders.end();
}

Result<std::unique_ptr<FolderLock>> LockFolder(FileSystem& files, const fs::path& folder,
                                               std::chrono::milliseconds wait) {
  const auto until = std::chrono::steady_clock::now() + wait;
  for (;;) {
    auto lock = files.TryLockFolder(folder);
    // A folder that cannot be locked (gone, or on a system without locks) is
    // worked on without: there is nobody to keep out, or no way to.
    if (!lock) return std::unique_ptr<FolderLock>(std::make_unique<FolderLock>());
    if (*lock) return std::move(*lock);
    if (std::chrono::steady_clock::now() >= until) {
      return Error{"another program is changing the files in " + folder.string() +
                   "; try again when it is done"};
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
}

Result<std::vector<Unfinished>> RecoverFolders(FileSystem& files,
                                               const std::vector<fs::path>& folders,
                                               std::chrono::milliseconds wait) {
  Locks locks(files, wait);
  std::vector<Left> left;
  if (Status recovered = RecoverHeld(files, folders, locks, left); !recovered) {
    return recovered.TakeError();
  }
  return Reported(left);
}

Status Recover(FileSystem& files, const fs::path& folder, std::chrono::milliseconds wait) {
  auto left = RecoverFolders(files, {folder}, wait);
  if (!left) return left.TakeError();
  if (!left->empty()) {
    return Error{"an interrupted change could not be completed: " + left->front().Reason};
  }
  return {};
}

Transaction::Transaction(FileSystem& files, fs::path spare)
    : files_(files), spare_(std::move(spare)) {}

Transaction::Change* Transaction::Find(const fs::path& path) {
  for (Change& change : changes_) {
    if (change.Path == path) return &change;
  }
  return nullptr;
}

Result<std::optional<Bytes>> Transaction::Read(const fs::path& path) {
  if (const Change* change = Find(path)) {
    switch (change->What) {
      case Kind::Write:
        return std::optional<Bytes>(change->Contents);
      case Kind::Remove:
        return std::optional<Bytes>();
      case Kind::Copy:
        break;
    }
    auto bytes = files_.ReadAll(change->From);
    if (!bytes) return bytes.TakeError();
    return std::optional<Bytes>(std::move(*bytes));
  }
  if (!files_.Exists(path)) return std::optional<Bytes>();
  auto bytes = files_.ReadAll(path);
  if (!bytes) return bytes.TakeError();
  return std::optional<Bytes>(std::move(*bytes));
}

void Transaction::Write(const fs::path& path, Bytes bytes) {
  Change* change = Find(path);
  if (change == nullptr) change = &changes_.emplace_back(Change{path, Kind::Write, {}, {}});
  change->What = Kind::Write;
  change->Contents = std::move(bytes);
  change->From.clear();
}

void Transaction::CopyFrom(const fs::path& from, const fs::path& path) {
  Change* change = Find(path);
  if (change == nullptr) change = &changes_.emplace_back(Change{path, Kind::Write, {}, {}});
  change->What = Kind::Copy;
  change->Contents.clear();
  change->From = from;
}

void Transaction::Remove(const fs::path& path) {
  Change* change = Find(path);
  if (change == nullptr) change = &changes_.emplace_back(Change{path, Kind::Write, {}, {}});
  change->What = Kind::Remove;
  change->Contents.clear();
  change->From.clear();
}

Status Transaction::Append(const fs::path& path, ByteSpan bytes) {
  auto old = Read(path);
  if (!old) return old.TakeError();
  Bytes whole = old->value_or(Bytes{});
  whole.insert(whole.end(), bytes.begin(), bytes.end());
  Write(path, std::move(whole));
  return {};
}

Status Transaction::WriteAt(const fs::path& path, std::uint64_t offset, ByteSpan bytes) {
  auto old = Read(path);
  if (!old) return old.TakeError();
  Bytes whole = old->value_or(Bytes{});
  const std::size_t at = static_cast<std::size_t>(offset);
  if (whole.size() < at + bytes.size()) whole.resize(at + bytes.size(), 0);
  std::copy(bytes.begin(), bytes.end(), whole.begin() + static_cast<std::ptrdiff_t>(at));
  Write(path, std::move(whole));
  return {};
}

Status Transaction::Commit() {
  committed_ = false;
  if (changes_.empty()) return {};
  const std::string id = std::string(kScratchPrefix) + NewScratchId();
  const fs::path spare = fs::absolute(spare_);

  std::vector<Step> steps;
  // What was staged goes again when the commit fails before its commit point.
  const auto discard = [&] {
    for (const Step& step : steps) {
      if (!step.Staged.empty()) (void)files_.Remove(step.Staged);
      if (!step.Backup.empty()) (void)files_.Remove(step.Backup);
    }
  };
  const auto fail = [&](Status status) {
    discard();
    return status;
  };

  // ---- hold the folders, and finish what an earlier commit left there ----
  // The lock keeps another program's recovery off what is staged here, and
  // its commits off these files, until the mark is gone. A change left
  // unfinished in a folder this one writes is completed first: otherwise it
  // would be rolled forward later over what this one writes.
  Locks locks(files_, wait_);
  std::vector<fs::path> folders{Normal(spare)};
  std::vector<fs::path> targeted;  // where the files this one changes are
  for (const Change& change : changes_) {
    const fs::path folder = Normal(FolderOf(fs::absolute(change.Path)));
    AddFolder(targeted, folder);
    AddFolder(folders, folder);
  }
  const auto clear = [&](const std::vector<fs::path>& these) -> Status {
    std::vector<Left> left;
    if (Status recovered = RecoverHeld(files_, these, locks, left); !recovered) return recovered;
    for (const Left& l : left) {
      for (const fs::path& folder : targeted) {
        if (l.What.Concerns(folder)) {
          return Error{"an earlier save in " + folder.string() +
                       " is unfinished and cannot be completed (" + l.What.Reason +
                       "); nothing was changed"};
        }
      }
    }
    return {};
  };
  if (Status cleared = clear(folders); !cleared) return cleared;

  // ---- stage ----
  std::vector<fs::path> stagedFolders;
  bool anyInPlace = false;
  for (std::size_t i = 0; i < changes_.size(); ++i) {
    const Change& change = changes_[i];
    const fs::path path = fs::absolute(change.Path);
    auto info = files_.Inspect(path);
    if (!info) return fail(info.TakeError());
    // Refused before the commit point: no system replaces a folder by a file.
    if (info->Folder) return fail(FileFailure("cannot replace", change.Path, "it is a folder"));
    if (change.What == Kind::Remove) {
      if (info->Exists || info->SymbolicLink)
        steps.push_back(Step{'D', {}, path, {}, PrintOf(*info)});
      continue;
    }
    const fs::path target = info->Exists || info->SymbolicLink ? info->Target : path;
    const fs::path folder = target.parent_path();
    if (std::find(folders.begin(), folders.end(), Normal(folder)) == folders.end()) {
      // A link's target in a folder of its own: held and cleared like the others.
      folders.push_back(Normal(folder));
      targeted.push_back(Normal(folder));
      if (Status cleared = clear({Normal(folder)}); !cleared) return fail(cleared);
    }
    const std::string name = id + "." + std::to_string(i);
    const bool inPlace = info->Exists && (info->HardLinks > 1 || !files_.CanCreateIn(folder));
    Step& step = steps.emplace_back();
    step.Target = target;
    step.Was = PrintOf(*info);
    if (inPlace) {
      anyInPlace = true;
      step.Op = 'P';
      step.Staged = spare / name;
      step.Backup = spare / (name + ".old");
      Status backedUp = files_.CopyPlain(target, step.Backup);
      if (backedUp) backedUp = files_.Sync(step.Backup);
      if (!backedUp) return fail(NamingTarget(backedUp, step.Backup, change.Path));
      // A file that cannot be written (a read-only disk, another user's file)
      // is found now, before the commit point, not by a write that cannot be
      // undone either.
      if (auto writable = files_.Open(target); !writable) return fail(writable.TakeError());
    } else {
      step.Op = 'R';
      step.Staged = folder / name;
    }
    Status staged = change.What == Kind::Copy ? files_.CopyPlain(change.From, step.Staged)
                                              : files_.WritePlain(step.Staged, change.Contents);
    if (!staged) return fail(NamingTarget(staged, step.Staged, change.Path));
    if (!inPlace) {
      if (Status kept = files_.KeepAttributes(step.Staged, *info); !kept) {
        return fail(NamingTarget(kept, step.Staged, change.Path));
      }
    }
    if (Status synced = files_.Sync(step.Staged); !synced) {
      return fail(NamingTarget(synced, step.Staged, change.Path));
    }
    AddFolder(stagedFolders, step.Staged.parent_path());
  }
  if (steps.empty()) return {};

  std::vector<fs::path> targetFolders;
  for (const Step& step : steps) AddFolder(targetFolders, step.Target.parent_path());
  const auto syncTargets = [&]() -> Status {
    for (const fs::path& folder : targetFolders) {
      if (Status synced = files_.SyncFolder(folder); !synced) return synced;
    }
    return {};
  };
  // A rename or delete the system refused once is tried once more.
  const auto apply = [&](const Step& step) -> Status {
    Status done;
    for (int attempt = 0; attempt < 2; ++attempt) {
      done = step.Op == 'D' ? files_.Remove(step.Target) : files_.Rename(step.Staged, step.Target);
      if (done) break;
    }
    return done;
  };

  // ---- one file: its rename is the commit point ----
  // The staged file's name need not reach the disk first: the folder's sync
  // after the rename makes the new name durable, and until then the old file
  // stands.
  if (steps.size() == 1 && !anyInPlace) {
    if (Status done = apply(steps[0]); !done) {
      return fail(NamingTarget(done, steps[0].Staged, steps[0].Target));
    }
    committed_ = true;
    if (Status synced = syncTargets(); !synced) return KeptForLater(synced);
    return {};
  }

  // ---- the commit mark ----
  // Beside the files as they are named (a link's target may be elsewhere), so
  // that whoever opens them recovers them; in the spare folder when files are
  // written in place, or the folder takes no new file.
  const fs::path home = fs::absolute(changes_.front().Path).parent_path();
  const fs::path markFolder = !anyInPlace && files_.CanCreateIn(home) ? home : spare;
  // Staged files in other folders reach the disk before the mark can.
  for (const fs::path& folder : stagedFolders) {
    if (folder == markFolder) continue;
    if (Status synced = files_.SyncFolder(folder); !synced) return fail(synced);
  }
  // The mark appears whole or not at all (a synced file renamed into place),
  // so a failure before its rename leaves no mark to roll forward. One sync of
  // its folder then makes the mark and the staged files beside it durable
  // together: the commit point.
  const fs::path part = markFolder / (id + ".part");
  const fs::path mark = markFolder / (id + ".mark");
  const std::string body = EncodeMark(steps);
  const ByteSpan markBytes(reinterpret_cast<const Byte*>(body.data()), body.size());
  Status marked = files_.WritePlain(part, markBytes);
  if (marked) marked = files_.Sync(part);
  if (marked) marked = files_.Rename(part, mark);
  if (!marked) {
    (void)files_.Remove(part);
    return fail(marked);
  }
  if (Status synced = files_.SyncFolder(markFolder); !synced) {
    // The mark may not be on the disk: take it back unless that fails too.
    if (files_.Remove(mark)) return fail(synced);
  }
  committed_ = true;

  // ---- apply: in place first, since only those can be undone here ----
  for (std::size_t k = 0; k < steps.size(); ++k) {
    if (steps[k].Op != 'P') continue;
    auto bytes = files_.ReadAll(steps[k].Staged);
    Status written =
        bytes ? files_.WriteInPlace(steps[k].Target, *bytes) : Status(bytes.TakeError());
    if (written) continue;
    bool undone = true;
    for (std::size_t j = 0; j <= k && undone; ++j) {
      if (steps[j].Op != 'P') continue;
      auto old = files_.ReadAll(steps[j].Backup);
      undone = old && files_.WriteInPlace(steps[j].Target, *old).Ok();
    }
    if (undone && files_.Remove(mark).Ok()) {
      committed_ = false;
      return fail(written);
    }
    return KeptForLater(written);
  }
  Status firstFailure;
  for (const Step& step : steps) {
    if (step.Op == 'P') continue;
    if (Status done = apply(step); !done && firstFailure) firstFailure = done;
  }
  if (!firstFailure) return KeptForLater(firstFailure);
  if (Status synced = syncTargets(); !synced) return KeptForLater(synced);

  for (const Step& step : steps) {
    if (step.Op == 'P') (void)files_.Remove(step.Staged);
    if (!step.Backup.empty()) (void)files_.Remove(step.Backup);
  }
  (void)files_.Remove(mark);  // a mark left behind is rolled forward again, harmlessly
  return {};
}

Status WriteDurably(FileSystem& files, const fs::path& spare, const fs::path& path,
                    ByteSpan bytes) {
  Transaction transaction(files, spare);
  transaction.Write(path, Bytes(bytes.begin(), bytes.end()));
  return transaction.Commit();
}

}  // namespace league
