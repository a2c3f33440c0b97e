// The Windows side of the file-system seam: wide-character paths throughout,
// handles opened so that other programs may keep reading the league files,
// durable replaces through FlushFileBuffers and MoveFileExW with write-through,
// a target another program holds open retried briefly, then refused with
// a plain message, and the folder lock and open marks as named system objects.

#include <windows.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <system_error>
#include <thread>

#include "league/file_system.h"
#include "league/folder_listing.h"
#include "league/path_text.h"

namespace league {

namespace {

// How long a replace waits for another program (a virus scanner, the
// commissioner's tool) to let go of its target.
constexpr int kBusyRetries = 20;
constexpr auto kBusyPause = std::chrono::milliseconds(50);

constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

// Closes a handle when it goes out of scope.
class Handle {
 public:
  explicit Handle(HANDLE handle) : handle_(handle) {}
  Handle(const Handle&) = delete;
  Handle& operator=(const Handle&) = delete;
  ~Handle() {
    if (Valid()) ::CloseHandle(handle_);
  }
  HANDLE Get() const { return handle_; }
  bool Valid() const { return handle_ != INVALID_HANDLE_VALUE; }
  // Closes now, so that an error of the close is seen; gives 0 or an error code.
  DWORD Close() {
    const HANDLE handle = handle_;
    handle_ = INVALID_HANDLE_VALUE;
    return handle != INVALID_HANDLE_VALUE && !::CloseHandle(handle) ? ::GetLastError() : 0;
  }

 private:
  HANDLE handle_;
};

HANDLE OpenHandle(const fs::path& path, DWORD access, DWORD disposition, DWORD flags = 0) {
  return ::CreateFileW(path.c_str(), access, kShareAll, nullptr, disposition,
                       FILE_ATTRIBUTE_NORMAL | flags, nullptr);
}

Error Failure(std::string_view what, const fs::path& path, DWORD code) {
  return FileFailure(what, path, PlainReason(static_cast<int>(code)));
}

OVERLAPPED At(std::uint64_t offset) {
  OVERLAPPED at{};
  at.Offset = static_cast<DWORD>(offset & 0xFFFFFFFFu);
  at.OffsetHigh = static_cast<DWORD>(offset >> 32);
  return at;
}

// Writes all bytes at offset; gives 0 or an error code. A write that stops
// short without an error means the disk is full.
DWORD WriteAll(HANDLE handle, std::uint64_t offset, std::span<const Byte> bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const DWORD part = static_cast<DWORD>(std::min<std::size_t>(bytes.size() - done, 1u << 30));
    OVERLAPPED at = At(offset + done);
    DWORD written = 0;
    if (!::WriteFile(handle, bytes.data() + done, part, &written, &at)) return ::GetLastError();
    if (written == 0) return ERROR_DISK_FULL;
    done += written;
  }
  return 0;
}

// Reads up to out.size() bytes at offset into `got`; gives 0 or an error code.
DWORD ReadUpTo(HANDLE handle, std::uint64_t offset, std::span<Byte> out, std::size_t& got) {
  got = 0;
  while (got < out.size()) {
    const DWORD part = static_cast<DWORD>(std::min<std::size_t>(out.size() - got, 1u << 30));
    OVERLAPPED at = At(offset + got);
    DWORD read = 0;
    if (!::ReadFile(handle, out.data() + got, part, &read, &at)) {
      const DWORD code = ::GetLastError();
      if (code == ERROR_HANDLE_EOF) break;
      return code;
    }
    if (read == 0) break;
    got += read;
  }
  return 0;
}

DWORD SizeOf(HANDLE handle, std::uint64_t& size) {
  LARGE_INTEGER value{};
  if (!::GetFileSizeEx(handle, &value)) return ::GetLastError();
  size = static_cast<std::uint64_t>(value.QuadPart);
  return 0;
}

DWORD Truncate(HANDLE handle, std::uint64_t size) {
  FILE_END_OF_FILE_INFO end{};
  end.EndOfFile.QuadPart = static_cast<LONGLONG>(size);
  return ::SetFileInformationByHandle(handle, FileEndOfFileInfo, &end, sizeof end)
             ? 0
             : ::GetLastError();
}

// A file time (100-nanosecond steps since 1601) in nanoseconds since 1970.
std::int64_t Nanoseconds(LONGLONG fileTime) {
  constexpr LONGLONG kFrom1601To1970 = 116444736000000000LL;
  return static_cast<std::int64_t>(fileTime - kFrom1601To1970) * 100;
}

DWORD Attributes(const fs::path& path) { return ::GetFileAttributesW(path.c_str()); }

bool IsFolder(DWORD attributes) {
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

bool Busy(DWORD code) { return code == ERROR_SHARING_VIOLATION || code == ERROR_LOCK_VIOLATION; }

// Runs `call` (a system call giving TRUE on success) again while another
// program holds the file; gives 0 or the last error code.
template <typename Call>
DWORD RetryWhileBusy(Call call) {
  for (int attempt = 0;; ++attempt) {
    if (call()) return 0;
    const DWORD code = ::GetLastError();
    if (!Busy(code) || attempt == kBusyRetries) return code;
    std::this_thread::sleep_for(kBusyPause);
  }
}

class WinFile : public File {
 public:
  WinFile(HANDLE handle, fs::path path) : handle_(handle), path_(std::move(path)) {}

  Result<std::size_t> ReadAt(std::uint64_t offset, std::span<Byte> out) override {
    std::size_t got = 0;
    if (const DWORD code = ReadUpTo(handle_.Get(), offset, out, got); code != 0) {
      return Failure("cannot read", path_, code);
    }
    return got;
  }

  Status WriteAt(std::uint64_t offset, std::span<const Byte> bytes) override {
    // A write past the end extends the file; the system fills the gap with zeros.
    if (const DWORD code = WriteAll(handle_.Get(), offset, bytes); code != 0) {
      return Failure("cannot write", path_, code);
    }
    return {};
  }

  Result<std::uint64_t> Size() override {
    std::uint64_t size = 0;
    if (const DWORD code = SizeOf(handle_.Get(), size); code != 0) {
      return Failure("cannot read", path_, code);
    }
    return size;
  }

  // Writes go straight to the system; there is nothing held back to flush.
  Status Flush() override { return {}; }

 private:
  Handle handle_;
  fs::path path_;
};

// The folder lock and the open marks. Windows locks byte ranges of files
// only, not of folders, and a lock file would need write access and leave a
// file in the commissioner's folder; so each is a named event, held by having
// it open. Creating a name is atomic across programs, a second creation is
// told the name exists, and the system drops the name with the last handle,
// when the holder lets go or ends, however it ends. The names live in the
// machine's global namespace, so every user's program on this computer sees
// them; programs on other computers sharing the folder do not.
class NamedObject : public FolderLock {
 public:
  explicit NamedObject(HANDLE handle) : handle_(handle) {}
  ~NamedObject() override { ::CloseHandle(handle_); }
  NamedObject(const NamedObject&) = delete;
  NamedObject& operator=(const NamedObject&) = delete;

 private:
  HANDLE handle_;
};

// Makes or opens the event named `name`; `existed` tells it was there. Where
// the global namespace is closed to the program, the session's own serves.
HANDLE CreateNamed(const std::wstring& name, bool& existed) {
  ::SetLastError(0);
  HANDLE handle = ::CreateEventW(nullptr, TRUE, FALSE, (L"Global\\" + name).c_str());
  if (handle == nullptr && ::GetLastError() == ERROR_ACCESS_DENIED) {
    ::SetLastError(0);
    handle = ::CreateEventW(nullptr, TRUE, FALSE, (L"Local\\" + name).c_str());
  }
  existed = handle != nullptr && ::GetLastError() == ERROR_ALREADY_EXISTS;
  return handle;
}

// What names a folder whatever path leads to it: its volume's serial number and
// its index there. Read access to the folder is enough.
Result<std::wstring> FolderKey(const fs::path& folder) {
  const fs::path at = folder.empty() ? fs::path(".") : folder;
  Handle handle(::CreateFileW(at.c_str(), FILE_READ_ATTRIBUTES, kShareAll, nullptr, OPEN_EXISTING,
                              FILE_FLAG_BACKUP_SEMANTICS, nullptr));
  BY_HANDLE_FILE_INFORMATION about{};
  if (!handle.Valid() || !::GetFileInformationByHandle(handle.Get(), &about)) {
    return Failure("cannot lock", at, ::GetLastError());
  }
  wchar_t key[64];
  std::swprintf(key, 64, L"rinkdesk-%08lx-%08lx%08lx", about.dwVolumeSerialNumber,
                about.nFileIndexHigh, about.nFileIndexLow);
  return std::wstring(key);
}

class WinFileSystem : public FileSystem {
 public:
  bool Exists(const fs::path& path) override {
    const DWORD attributes = Attributes(path);
    return attributes != INVALID_FILE_ATTRIBUTES && !IsFolder(attributes);
  }

  Result<std::unique_ptr<File>> Open(const fs::path& path) override {
    if (IsFolder(Attributes(path))) return Failure("cannot open", path, ERROR_DIRECTORY);
    HANDLE handle = INVALID_HANDLE_VALUE;
    const DWORD code = RetryWhileBusy([&] {
      handle = OpenHandle(path, GENERIC_READ | GENERIC_WRITE, OPEN_ALWAYS);
      return handle != INVALID_HANDLE_VALUE;
    });
    if (code != 0) return Failure("cannot open", path, code);
    return std::unique_ptr<File>(std::make_unique<WinFile>(handle, path));
  }

  Status Remove(const fs::path& path) override {
    const DWORD code = RetryWhileBusy([&] { return ::DeleteFileW(path.c_str()); });
    if (code != 0 && code != ERROR_FILE_NOT_FOUND && code != ERROR_PATH_NOT_FOUND) {
      return Failure("cannot delete", path, code);
    }
    return {};
  }

  // Replaces `to` at once and durably. A read-only target is refused: on
  // Windows that attribute says the file is not to be changed.
  Status Rename(const fs::path& from, const fs::path& to) override {
    const DWORD attributes = Attributes(to);
    if (IsFolder(attributes)) return Failure("cannot replace", to, ERROR_DIRECTORY);
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY) != 0) {
      return FileFailure("cannot replace", to, "it is read-only");
    }
    DWORD code = 0;
    for (int attempt = 0;; ++attempt) {
      if (::MoveFileExW(from.c_str(), to.c_str(),
                        MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        return {};
      }
      code = ::GetLastError();
      // A target open in another program without delete sharing gives a
      // sharing violation, or on some systems a plain access denial.
      const bool held = Busy(code) || (code == ERROR_ACCESS_DENIED && Exists(to));
      if (!held) break;
      if (attempt == kBusyRetries) {
        code = ERROR_SHARING_VIOLATION;
        break;
      }
      std::this_thread::sleep_for(kBusyPause);
    }
    return Failure("cannot replace", to, code);
  }

  Status CopyPlain(const fs::path& from, const fs::path& to) override {
    Handle in(OpenHandle(from, GENERIC_READ, OPEN_EXISTING));
    if (!in.Valid()) return Failure("cannot read", from, ::GetLastError());
    Handle out(OpenHandle(to, GENERIC_WRITE, CREATE_ALWAYS));
    if (!out.Valid()) return Failure("cannot write", to, ::GetLastError());
    std::vector<Byte> chunk(1 << 16);
    std::uint64_t offset = 0;
    for (;;) {
      std::size_t got = 0;
      if (const DWORD code = ReadUpTo(in.Get(), offset, chunk, got); code != 0) {
        return Failure("cannot read", from, code);
      }
      if (got == 0) break;
      if (const DWORD code = WriteAll(out.Get(), offset, std::span<const Byte>(chunk).first(got));
          code != 0) {
        return Failure("cannot write", to, code);
      }
      offset += got;
    }
    if (const DWORD code = out.Close(); code != 0) return Failure("cannot write", to, code);
    return {};
  }

  Result<Bytes> ReadAll(const fs::path& path) override {
    if (IsFolder(Attributes(path))) return Failure("cannot read", path, ERROR_DIRECTORY);
    Handle in(OpenHandle(path, GENERIC_READ, OPEN_EXISTING));
    if (!in.Valid()) return Failure("cannot read", path, ::GetLastError());
    // A pipe or a device is refused before anything waits on it.
    if (::GetFileType(in.Get()) != FILE_TYPE_DISK) {
      return FileFailure("cannot read", path, "it is not a regular file");
    }
    std::uint64_t expected = 0;
    if (const DWORD code = SizeOf(in.Get(), expected); code != 0) {
      return Failure("cannot read", path, code);
    }
    // Nothing larger than any league file is read.
    if (expected > kLargestFile) {
      return FileFailure("cannot read", path,
                         "it is larger than " + std::to_string(kLargestFile >> 20) +
                             " MiB, more than any league file holds");
    }
    // A byte to spare shows the end in the same read; a file that grew
    // meanwhile is read on to its end.
    Bytes bytes(static_cast<std::size_t>(expected) + 1);
    std::size_t size = 0;
    for (;;) {
      if (size == bytes.size()) bytes.resize(bytes.size() * 2);
      std::size_t got = 0;
      if (const DWORD code = ReadUpTo(in.Get(), size, std::span<Byte>(bytes).subspan(size), got);
          code != 0) {
        return Failure("cannot read", path, code);
      }
      size += got;
      if (got == 0 || size < bytes.size()) break;
    }
    bytes.resize(size);
    return bytes;
  }

  Result<Bytes> ReadStart(const fs::path& path, std::size_t limit) override {
    if (IsFolder(Attributes(path))) return Failure("cannot read", path, ERROR_DIRECTORY);
    Handle in(OpenHandle(path, GENERIC_READ, OPEN_EXISTING));
    if (!in.Valid()) return Failure("cannot read", path, ::GetLastError());
    // A pipe or a device is refused before anything waits on it.
    if (::GetFileType(in.Get()) != FILE_TYPE_DISK) {
      return FileFailure("cannot read", path, "it is not a regular file");
    }
    Bytes bytes(limit);
    std::size_t got = 0;
    if (const DWORD code = ReadUpTo(in.Get(), 0, bytes, got); code != 0) {
      return Failure("cannot read", path, code);
    }
    bytes.resize(got);
    return bytes;
  }

  // Written over the old contents, then cut to length. A file known under
  // another name too (a hard link) is replaced by a file of its own first.
  Status WriteDirect(const fs::path& path, std::span<const Byte> bytes) override {
    {
      Handle probe(OpenHandle(path, 0, OPEN_EXISTING));
      BY_HANDLE_FILE_INFORMATION info{};
      if (probe.Valid() && ::GetFileInformationByHandle(probe.Get(), &info) &&
          info.nNumberOfLinks > 1) {
        probe.Close();
        if (Status removed = Remove(path); !removed) return removed;
      }
    }
    Handle out(OpenHandle(path, GENERIC_WRITE, OPEN_ALWAYS));
    if (!out.Valid()) return Failure("cannot write", path, ::GetLastError());
    if (const DWORD code = WriteAll(out.Get(), 0, bytes); code != 0) {
      return Failure("cannot write", path, code);
    }
    if (const DWORD code = Truncate(out.Get(), bytes.size()); code != 0) {
      return Failure("cannot write", path, code);
    }
    if (const DWORD code = out.Close(); code != 0) return Failure("cannot write", path, code);
    return {};
  }

  Status WritePlain(const fs::path& path, std::span<const Byte> bytes) override {
    Handle out(OpenHandle(path, GENERIC_WRITE, CREATE_ALWAYS));
    if (!out.Valid()) return Failure("cannot write", path, ::GetLastError());
    if (const DWORD code = WriteAll(out.Get(), 0, bytes); code != 0) {
      return Failure("cannot write", path, code);
    }
    if (const DWORD code = out.Close(); code != 0) return Failure("cannot write", path, code);
    return {};
  }

  Status Append(const fs::path& path, std::span<const Byte> bytes) override {
    Handle out(OpenHandle(path, GENERIC_WRITE, OPEN_ALWAYS));
    if (!out.Valid()) return Failure("cannot write", path, ::GetLastError());
    std::uint64_t end = 0;
    if (const DWORD code = SizeOf(out.Get(), end); code != 0) {
      return Failure("cannot write", path, code);
    }
    if (const DWORD code = WriteAll(out.Get(), end, bytes); code != 0) {
      // A torn line does not stay behind.
      (void)Truncate(out.Get(), end);
      return Failure("cannot write", path, code);
    }
    if (const DWORD code = out.Close(); code != 0) return Failure("cannot write", path, code);
    return {};
  }

  std::vector<std::string> List(const fs::path& folder) override {
    return RegularFileNames(folder);
  }

  // Windows has links too, but a league folder does not use them: a link is
  // replaced like a file. Mode carries the file's attributes.
  Result<FileInfo> Inspect(const fs::path& path) override {
    FileInfo info;
    const DWORD attributes = Attributes(path);
    if (attributes == INVALID_FILE_ATTRIBUTES) {
      const DWORD code = ::GetLastError();
      if (code == ERROR_FILE_NOT_FOUND || code == ERROR_PATH_NOT_FOUND) return info;
      return Failure("cannot read", path, code);
    }
    info.Exists = true;
    info.Folder = IsFolder(attributes);
    info.Target = path;
    info.Mode = attributes;
    Handle probe(OpenHandle(path, 0, OPEN_EXISTING));
    BY_HANDLE_FILE_INFORMATION about{};
    if (probe.Valid() && ::GetFileInformationByHandle(probe.Get(), &about)) {
      info.HardLinks = about.nNumberOfLinks;
      info.Size = (static_cast<std::uint64_t>(about.nFileSizeHigh) << 32) | about.nFileSizeLow;
      info.Device = about.dwVolumeSerialNumber;
      info.Id = (static_cast<std::uint64_t>(about.nFileIndexHigh) << 32) | about.nFileIndexLow;
      FILE_BASIC_INFO times{};
      if (::GetFileInformationByHandleEx(probe.Get(), FileBasicInfo, &times, sizeof times)) {
        info.ModifiedNs = Nanoseconds(times.LastWriteTime.QuadPart);
        info.ChangedNs = Nanoseconds(times.ChangeTime.QuadPart);
      }
    }
    return info;
  }

  Status Sync(const fs::path& path) override {
    Handle file(OpenHandle(path, GENERIC_WRITE, OPEN_EXISTING));
    if (!file.Valid()) return Failure("cannot save to disk", path, ::GetLastError());
    if (!::FlushFileBuffers(file.Get())) {
      return Failure("cannot save to disk", path, ::GetLastError());
    }
    return {};
  }

  // A folder's names reach the disk with the write-through rename itself.
  Status SyncFolder(const fs::path&) override { return {}; }

  Status WriteInPlace(const fs::path& path, std::span<const Byte> bytes) override {
    Handle out(OpenHandle(path, GENERIC_WRITE, OPEN_EXISTING));
    if (!out.Valid()) return Failure("cannot write", path, ::GetLastError());
    if (const DWORD code = WriteAll(out.Get(), 0, bytes); code != 0) {
      return Failure("cannot write", path, code);
    }
    if (const DWORD code = Truncate(out.Get(), bytes.size()); code != 0) {
      return Failure("cannot write", path, code);
    }
    if (!::FlushFileBuffers(out.Get())) {
      return Failure("cannot save to disk", path, ::GetLastError());
    }
    if (const DWORD code = out.Close(); code != 0) return Failure("cannot write", path, code);
    return {};
  }

  // The hidden and archive marks carry over; read-only does not, since a
  // read-only target is never replaced.
  Status KeepAttributes(const fs::path& path, const FileInfo& like) override {
    if (!like.Exists) return {};
    const DWORD kept = like.Mode & (FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_ARCHIVE |
                                    FILE_ATTRIBUTE_NOT_CONTENT_INDEXED);
    if (!::SetFileAttributesW(path.c_str(), kept == 0 ? FILE_ATTRIBUTE_NORMAL : kept)) {
      return Failure("cannot set the attributes of", path, ::GetLastError());
    }
    return {};
  }

  // Taken by creating the folder's name, refused when it exists: another
  // program holds the lock, or another lock object of this one.
  Result<std::unique_ptr<FolderLock>> TryLockFolder(const fs::path& folder) override {
    const auto key = FolderKey(folder);
    if (!key) return key.TakeError();
    bool existed = false;
    const HANDLE handle = CreateNamed(*key + L"-lock", existed);
    if (handle == nullptr) {
      return Failure("cannot lock", folder.empty() ? fs::path(".") : folder, ::GetLastError());
    }
    if (existed) {
      ::CloseHandle(handle);
      return std::unique_ptr<FolderLock>();
    }
    return std::unique_ptr<FolderLock>(std::make_unique<NamedObject>(handle));
  }

  // A name of the folder and the file's name, which compares without case as
  // Windows' names do; every holder keeps it open.
  Result<OpenMark> MarkOpen(const fs::path& file) override {
    const auto key = FolderKey(file.parent_path());
    if (!key) return key.TakeError();
    std::wstring name = file.filename().wstring();
    ::CharUpperBuffW(name.data(), static_cast<DWORD>(name.size()));
    std::uint64_t hash = 14695981039346656037ull;
    for (const wchar_t c : name) hash = (hash ^ static_cast<std::uint16_t>(c)) * 1099511628211ull;
    wchar_t mark[32];
    std::swprintf(mark, 32, L"-open-%016llx", static_cast<unsigned long long>(hash));
    bool existed = false;
    const HANDLE handle = CreateNamed(*key + mark, existed);
    if (handle == nullptr) return Failure("cannot lock", file, ::GetLastError());
    return OpenMark{std::make_unique<NamedObject>(handle), existed};
  }

  // Windows answers this only by trying: a scratch file that deletes itself.
  bool CanCreateIn(const fs::path& folder) override {
    const fs::path at = folder.empty() ? fs::path(".") : folder;
    const fs::path probe = at / (std::string(kScratchPrefix) + NewScratchId() + ".tmp");
    Handle file(::CreateFileW(probe.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                              FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE, nullptr));
    return file.Valid();
  }
};

}  // namespace

FileSystem& RealFileSystem() {
  static WinFileSystem files;
  return files;
}

std::string PlainReason(int code) {
  switch (static_cast<DWORD>(code)) {
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
    case ERROR_FILE_TOO_LARGE:
      return "the disk is full";
    case ERROR_DIRECTORY:
      return "it is a folder";
    case ERROR_FILE_NOT_FOUND:
      return "it does not exist";
    case ERROR_PATH_NOT_FOUND:
      return "a part of the path is not a folder";
    case ERROR_ACCESS_DENIED:
      return "permission denied";
    case ERROR_WRITE_PROTECT:
      return "the disk is read-only";
    case ERROR_FILENAME_EXCED_RANGE:
      return "the name is too long";
    case ERROR_INVALID_NAME:
      return "the name is not valid on Windows";
    case ERROR_CRC:
    case ERROR_IO_DEVICE:
      return "the disk reported an error";
    case ERROR_NOT_SAME_DEVICE:
      return "it is on another disk";
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
      return "it is in use by another program";
    default: {
      std::string text = std::system_category().message(code);
      while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == '.'))
        text.pop_back();
      if (!text.empty() && text[0] >= 'A' && text[0] <= 'Z')
        text[0] = static_cast<char>(text[0] + 32);
      return text;
    }
  }
}

}  // namespace league
