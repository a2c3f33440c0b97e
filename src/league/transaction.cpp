#include "league/transaction.h"

#include <algorithm>
#include <cstdio>

#include "league/path_text.h"

namespace league {

namespace {

// One change as the commit makes it. Rename: the staged file replaces the
// target. Delete: the target goes. InPlace: the staged contents are written
// into the target, whose old contents the backup holds.
struct Step {
  char Op = 'R';  // 'R' rename, 'D' delete, 'P' in place
  fs::path Staged, Target, Backup;
};

constexpr std::string_view kMarkHeader = "RDTX1\n";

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

// The steps of a whole mark; nullopt for a mark cut short or damaged.
std::optional<std::vector<Step>> DecodeMark(const Bytes& bytes) {
  const std::string text(bytes.begin(), bytes.end());
  const std::size_t end = text.rfind("END ");
  if (text.rfind(kMarkHeader, 0) != 0 || end == std::string::npos) return std::nullopt;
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
    if (in.empty() || in[0] != '\n') return std::nullopt;
    in.remove_prefix(1);
    steps.push_back(std::move(step));
  }
  return steps;
}

void AddFolder(std::vector<fs::path>& folders, const fs::path& folder) {
  if (std::find(folders.begin(), folders.end(), folder) == folders.end()) folders.push_back(folder);
}

bool IsScratch(const std::string& name) { return name.rfind(kScratchPrefix, 0) == 0; }

bool EndsWith(const std::string& text, std::string_view end) {
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// Does what a mark says; every step can be done again after an interruption.
Status RollForward(FileSystem& files, const std::vector<Step>& steps) {
  std::vector<fs::path> folders;
  for (const Step& step : steps) {
    if (step.Op == 'D') {
      if (Status removed = files.Remove(step.Target); !removed) return removed;
    } else if (files.Exists(step.Staged)) {
      if (step.Op == 'R') {
        if (Status renamed = files.Rename(step.Staged, step.Target); !renamed) return renamed;
      } else {
        auto bytes = files.ReadAll(step.Staged);
        if (!bytes) return bytes.TakeError();
        if (Status written = files.WriteInPlace(step.Target, *bytes); !written) return written;
      }
    }
    AddFolder(folders, step.Target.parent_path());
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

Error Unfinished(const Status& failure) {
  return Error{failure.Message() +
               "; the change is recorded and is completed when these files are next opened"};
}

}  // namespace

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

  // ---- stage ----
  std::vector<fs::path> stagedFolders;
  bool anyInPlace = false;
  for (std::size_t i = 0; i < changes_.size(); ++i) {
    const Change& change = changes_[i];
    const fs::path path = fs::absolute(change.Path);
    auto info = files_.Inspect(path);
    if (!info) return fail(info.TakeError());
    if (change.What == Kind::Remove) {
      if (info->Exists || info->SymbolicLink) steps.push_back(Step{'D', {}, path, {}});
      continue;
    }
    const fs::path target = info->Exists || info->SymbolicLink ? info->Target : path;
    const fs::path folder = target.parent_path();
    const std::string name = id + "." + std::to_string(i);
    const bool inPlace = info->Exists && (info->HardLinks > 1 || !files_.CanCreateIn(folder));
    Step& step = steps.emplace_back();
    step.Target = target;
    if (inPlace) {
      anyInPlace = true;
      step.Op = 'P';
      step.Staged = spare / name;
      step.Backup = spare / (name + ".old");
      Status backedUp = files_.CopyPlain(target, step.Backup);
      if (backedUp) backedUp = files_.Sync(step.Backup);
      if (!backedUp) return fail(NamingTarget(backedUp, step.Backup, change.Path));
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
    if (Status synced = syncTargets(); !synced) return Unfinished(synced);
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
    return Unfinished(written);
  }
  Status firstFailure;
  for (const Step& step : steps) {
    if (step.Op == 'P') continue;
    if (Status done = apply(step); !done && firstFailure) firstFailure = done;
  }
  if (!firstFailure) return Unfinished(firstFailure);
  if (Status synced = syncTargets(); !synced) return Unfinished(synced);

  for (const Step& step : steps) {
    if (step.Op == 'P') (void)files_.Remove(step.Staged);
    if (!step.Backup.empty()) (void)files_.Remove(step.Backup);
  }
  (void)files_.Remove(mark);  // a mark left behind is rolled forward again, harmlessly
  return {};
}

Status Recover(FileSystem& files, const fs::path& folder) {
  const std::vector<std::string> names = files.List(folder);
  bool rolled = false;
  for (const std::string& name : names) {
    if (!IsScratch(name) || !EndsWith(name, ".mark")) continue;
    const fs::path mark = folder / name;
    auto bytes = files.ReadAll(mark);
    if (!bytes) return bytes.TakeError();
    const auto steps = DecodeMark(*bytes);
    if (steps) {
      if (Status done = RollForward(files, *steps); !done) {
        return Error{"an interrupted change could not be completed: " + done.Message()};
      }
    }
    if (Status removed = files.Remove(mark); !removed) return removed;
    rolled = true;
  }
  // Listed again only when a mark moved files.
  for (const std::string& name : rolled ? files.List(folder) : names) {
    if (IsScratch(name)) (void)files.Remove(folder / name);
  }
  return {};
}

Status WriteDurably(FileSystem& files, const fs::path& spare, const fs::path& path,
                    ByteSpan bytes) {
  Transaction transaction(files, spare);
  transaction.Write(path, Bytes(bytes.begin(), bytes.end()));
  return transaction.Commit();
}

}  // namespace league
