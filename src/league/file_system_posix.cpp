// The Linux side of the file-system seam: POSIX calls on file descriptors.

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <random>
#include <string>
#include <system_error>

#include "league/file_system.h"
#include "league/folder_listing.h"
#include "league/path_text.h"

namespace league {

namespace {

// Closes a descriptor when it goes out of scope.
class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  int Get() const { return fd_; }
  bool Valid() const { return fd_ >= 0; }
  // Closes now, so that an error of the close is seen; gives 0 or an errno.
  int Close() {
    const int fd = fd_;
    fd_ = -1;
    return fd >= 0 && ::close(fd) != 0 ? errno : 0;
  }

 private:
  int fd_;
};

std::int64_t Nanoseconds(const struct timespec& time) {
  return static_cast<std::int64_t>(time.tv_sec) * 1'000'000'000 + time.tv_nsec;
}

int OpenFile(const fs::path& path, int flags, mode_t mode = 0666) {
  int fd;
  do {
    fd = ::open(path.c_str(), flags | O_CLOEXEC, mode);
  } while (fd < 0 && errno == EINTR);
  return fd;
}

// Writes all bytes at offset; gives 0 or an errno. A write that stops short
// without an error means the disk is full.
int WriteAll(int fd, std::uint64_t offset, std::span<const Byte> bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n =
        ::pwrite(fd, bytes.data() + done, bytes.size() - done, static_cast<off_t>(offset + done));
    if (n < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    if (n == 0) return ENOSPC;
    done += static_cast<std::size_t>(n);
  }
  return 0;
}

// Reads up to out.size() bytes at offset; gives the count or -errno.
ssize_t ReadUpTo(int fd, std::uint64_t offset, std::span<Byte> out) {
  std::size_t done = 0;
  while (done < out.size()) {
    const ssize_t n =
        ::pread(fd, out.data() + done, out.size() - done, static_cast<off_t>(offset + done));
    if (n < 0) {
      if (errno == EINTR) continue;
      return -errno;
    }
    if (n == 0) break;
    done += static_cast<std::size_t>(n);
  }
  return static_cast<ssize_t>(done);
}

int SyncDescriptor(int fd) {
  int result;
  do {
    result = ::fsync(fd);
  } while (result != 0 && errno == EINTR);
  return result == 0 ? 0 : errno;
}

Error Failure(std::string_view what, const fs::path& path, int code) {
  return FileFailure(what, path, PlainReason(code));
}

Error TooLarge(const fs::path& path) {
  return FileFailure("cannot read", path,
                     "it is larger than " + std::to_string(kLargestFile >> 20) +
                         " MiB, more than any league file holds");
}

class RealFile : public File {
 public:
  RealFile(int fd, fs::path path) : fd_(fd), path_(std::move(path)) {}

  Result<std::size_t> ReadAt(std::uint64_t offset, std::span<Byte> out) override {
    const ssize_t got = ReadUpTo(fd_.Get(), offset, out);
    if (got < 0) return Failure("cannot read", path_, static_cast<int>(-got));
    return static_cast<std::size_t>(got);
  }

  Status WriteAt(std::uint64_t offset, std::span<const Byte> bytes) override {
    // A gap before the offset reads as zeros.
    if (const int code = WriteAll(fd_.Get(), offset, bytes); code != 0) {
      return Failure("cannot write", path_, code);
    }
    return {};
  }

  Result<std::uint64_t> Size() override {
    struct stat info {};
    if (::fstat(fd_.Get(), &info) != 0) return Failure("cannot read", path_, errno);
    return static_cast<std::uint64_t>(info.st_size);
  }

  // Writes go straight to the system; there is nothing held back to flush.
  Status Flush() override { return {}; }

 private:
  Descriptor fd_;
  fs::path path_;
};

// A lock that lives as long as its descriptor.
struct DescriptorLock : FolderLock {
  explicit DescriptorLock(int descriptor) : fd(descriptor) {}
  Descriptor fd;
};

class RealFileSystemImpl : public FileSystem {
 public:
  bool Exists(const fs::path& path) override {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && !S_ISDIR(info.st_mode);
  }

  Result<std::unique_ptr<File>> Open(const fs::path& path) override {
    const int fd = OpenFile(path, O_RDWR | O_CREAT);
    if (fd < 0) return Failure("cannot open", path, errno);
    return std::unique_ptr<File>(std::make_unique<RealFile>(fd, path));
  }

  Status Remove(const fs::path& path) override {
    if (::unlink(path.c_str()) != 0 && errno != ENOENT)
      return Failure("cannot delete", path, errno);
    return {};
  }

  Status Rename(const fs::path& from, const fs::path& to) override {
    if (::rename(from.c_str(), to.c_str()) != 0) {
      return FileFailure("cannot replace", to, PlainReason(errno));
    }
    return {};
  }

  // A loop of its own rather than the library's copy, whose errors of a short
  // copy do not say that the disk is full.
  Status CopyPlain(const fs::path& from, const fs::path& to) override {
    Descriptor in(OpenFile(from, O_RDONLY));
    if (!in.Valid()) return Failure("cannot read", from, errno);
    Descriptor out(OpenFile(to, O_WRONLY | O_CREAT | O_TRUNC));
    if (!out.Valid()) return Failure("cannot write", to, errno);
    std::vector<Byte> chunk(1 << 16);
    std::uint64_t offset = 0;
    for (;;) {
      const ssize_t got = ReadUpTo(in.Get(), offset, chunk);
      if (got < 0) return Failure("cannot read", from, static_cast<int>(-got));
      if (got == 0) break;
      const auto part = std::span<const Byte>(chunk).first(static_cast<std::size_t>(got));
      if (const int code = WriteAll(out.Get(), offset, part); code != 0) {
        return Failure("cannot write", to, code);
      }
      offset += static_cast<std::uint64_t>(got);
    }
    if (const int code = out.Close(); code != 0) return Failure("cannot write", to, code);
    return {};
  }

  // open, fstat, one read of the whole size, close: a file that grew meanwhile
  // is read on to its end (or to the limit). Only regular files: a pipe would
  // wait for a writer for ever, a device or a huge sparse file read without
  // end; the open does not wait, so a pipe is refused at once.
  Result<Bytes> ReadAll(const fs::path& path) override {
    Descriptor in(OpenFile(path, O_RDONLY | O_NONBLOCK));
    if (!in.Valid()) return Failure("cannot read", path, errno);
    struct stat info {};
    if (::fstat(in.Get(), &info) != 0) return Failure("cannot read", path, errno);
    if (S_ISDIR(info.st_mode)) return Failure("cannot read", path, EISDIR);
    if (!S_ISREG(info.st_mode)) return FileFailure("cannot read", path, "it is not a regular file");
    if (static_cast<std::uint64_t>(std::max<off_t>(info.st_size, 0)) > kLargestFile) {
      return TooLarge(path);
    }
    const auto expected = static_cast<std::size_t>(std::max<off_t>(info.st_size, 0));
    // A byte to spare shows the end in the same read.
    Bytes bytes(expected + 1);
    std::size_t size = 0;
    for (;;) {
      if (size == bytes.size()) {
        if (size > kLargestFile) return TooLarge(path);
        bytes.resize(std::min<std::size_t>(bytes.size() * 2, kLargestFile + 1));
      }
      const ssize_t got =
          ::pread(in.Get(), bytes.data() + size, bytes.size() - size, static_cast<off_t>(size));
      if (got < 0 && errno == EINTR) continue;
      if (got < 0) return Failure("cannot read", path, errno);
      size += static_cast<std::size_t>(got);
      if (got == 0 || (size == expected && size < bytes.size())) break;
    }
    if (size > kLargestFile) return TooLarge(path);
    bytes.resize(size);
    return bytes;
  }

  Result<Bytes> ReadStart(const fs::path& path, std::size_t limit) override {
    // Non-blocking, so that a FIFO refuses at once instead of waiting for a writer.
    Descriptor in(OpenFile(path, O_RDONLY | O_NONBLOCK));
    if (!in.Valid()) return Failure("cannot read", path, errno);
    struct stat info {};
    if (::fstat(in.Get(), &info) != 0) return Failure("cannot read", path, errno);
    if (S_ISDIR(info.st_mode)) return Failure("cannot read", path, EISDIR);
    if (!S_ISREG(info.st_mode)) return FileFailure("cannot read", path, "it is not a regular file");
    // Room for what the file holds, not for the whole limit.
    const auto size0 = static_cast<std::uint64_t>(std::max<off_t>(info.st_size, 0));
    Bytes bytes(static_cast<std::size_t>(std::min<std::uint64_t>(limit, size0 + 1)));
    std::size_t size = 0;
    while (size < limit) {
      if (size == bytes.size()) bytes.resize(std::min(limit, bytes.size() * 2 + 1));
      const ssize_t got = ReadUpTo(in.Get(), size, std::span<Byte>(bytes).subspan(size));
      if (got < 0) return Failure("cannot read", path, static_cast<int>(-got));
      if (got == 0) break;
      size += static_cast<std::size_t>(got);
    }
    bytes.resize(size);
    return bytes;
  }

  // open, fstat, write, close (and ftruncate when the old file was longer).
  // Writing over the old pages neither allocates new ones nor truncates to
  // zero, which on ext4 would make the next write wait for the old data.
  Status WriteDirect(const fs::path& path, std::span<const Byte> bytes) override {
    int fd = OpenFile(path, O_WRONLY | O_CREAT | O_NOFOLLOW);
    struct stat info {};
    const bool own =
        fd >= 0 && ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_nlink == 1;
    if (!own) {
      // A link, a file shared under another name, or one that cannot be
      // written: replaced by a new file of this name, the other left alone.
      if (fd >= 0) ::close(fd);
      if (::unlink(path.c_str()) != 0 && errno != ENOENT) {
        return Failure("cannot delete", path, errno);
      }
      fd = OpenFile(path, O_WRONLY | O_CREAT | O_EXCL);
      if (fd < 0) return Failure("cannot write", path, errno);
      info.st_size = 0;
    }
    Descriptor out(fd);
    if (const int code = WriteAll(out.Get(), 0, bytes); code != 0) {
      return Failure("cannot write", path, code);
    }
    if (static_cast<std::uint64_t>(info.st_size) > bytes.size() &&
        ::ftruncate(out.Get(), static_cast<off_t>(bytes.size())) != 0) {
      return Failure("cannot write", path, errno);
    }
    if (const int code = out.Close(); code != 0) return Failure("cannot write", path, code);
    return {};
  }

  Status WritePlain(const fs::path& path, std::span<const Byte> bytes) override {
    return WriteWith(path, bytes, O_WRONLY | O_CREAT | O_TRUNC);
  }

  Status Append(const fs::path& path, std::span<const Byte> bytes) override {
    Descriptor out(OpenFile(path, O_WRONLY | O_CREAT));
    if (!out.Valid()) return Failure("cannot write", path, errno);
    struct stat info {};
    if (::fstat(out.Get(), &info) != 0) return Failure("cannot write", path, errno);
    const auto end = static_cast<std::uint64_t>(info.st_size);
    if (const int code = WriteAll(out.Get(), end, bytes); code != 0) {
      // A torn line does not stay behind.
      (void)::ftruncate(out.Get(), static_cast<off_t>(end));
      return Failure("cannot write", path, code);
    }
    if (const int code = out.Close(); code != 0) return Failure("cannot write", path, code);
    return {};
  }

  std::vector<std::string> List(const fs::path& folder) override {
    return RegularFileNames(folder);
  }

  Result<FileInfo> Inspect(const fs::path& path) override {
    FileInfo info;
    struct stat own {};
    if (::lstat(path.c_str(), &own) != 0) {
      if (errno == ENOENT) return info;
      return Failure("cannot read", path, errno);
    }
    info.Target = path;
    if (S_ISLNK(own.st_mode)) {
      info.SymbolicLink = true;
      std::error_code error;
      info.Target = fs::weakly_canonical(path, error);
      if (error) return FileFailure("cannot follow the link", path, error.message());
    }
    struct stat target {};
    if (::stat(info.Target.c_str(), &target) != 0) {
      if (errno == ENOENT) return info;  // a link that leads nowhere yet
      return Failure("cannot read", info.Target, errno);
    }
    info.Exists = true;
    info.Folder = S_ISDIR(target.st_mode);
    info.HardLinks = target.st_nlink;
    info.Mode = target.st_mode & 07777;
    info.Owner = target.st_uid;
    info.Group = target.st_gid;
    info.Size = static_cast<std::uint64_t>(target.st_size);
    info.ModifiedNs = Nanoseconds(target.st_mtim);
    info.ChangedNs = Nanoseconds(target.st_ctim);
    info.Device = static_cast<std::uint64_t>(target.st_dev);
    info.Id = static_cast<std::uint64_t>(target.st_ino);
    return info;
  }

  Status Sync(const fs::path& path) override {
    Descriptor fd(OpenFile(path, O_RDONLY));
    if (!fd.Valid()) return Failure("cannot save to disk", path, errno);
    if (const int code = SyncDescriptor(fd.Get()); code != 0) {
      return Failure("cannot save to disk", path, code);
    }
    return {};
  }

  Status SyncFolder(const fs::path& folder) override {
    const fs::path at = folder.empty() ? fs::path(".") : folder;
    Descriptor fd(OpenFile(at, O_RDONLY | O_DIRECTORY));
    if (!fd.Valid()) return Failure("cannot save to disk", at, errno);
    const int code = SyncDescriptor(fd.Get());
    // Some file systems cannot sync a folder; their renames are as durable as they get.
    if (code != 0 && code != EINVAL && code != ENOTSUP) {
      return Failure("cannot save to disk", at, code);
    }
    return {};
  }

  Status WriteInPlace(const fs::path& path, std::span<const Byte> bytes) override {
    Descriptor out(OpenFile(path, O_WRONLY));
    if (!out.Valid()) return Failure("cannot write", path, errno);
    if (const int code = WriteAll(out.Get(), 0, bytes); code != 0) {
      return Failure("cannot write", path, code);
    }
    if (::ftruncate(out.Get(), static_cast<off_t>(bytes.size())) != 0) {
      return Failure("cannot write", path, errno);
    }
    if (const int code = SyncDescriptor(out.Get()); code != 0) {
      return Failure("cannot save to disk", path, code);
    }
    if (const int code = out.Close(); code != 0) return Failure("cannot write", path, code);
    return {};
  }

  Status KeepAttributes(const fs::path& path, const FileInfo& like) override {
    if (!like.Exists) return {};
    // The owner first: changing it may clear set-id bits of the mode.
    if (::geteuid() == 0 && ::chown(path.c_str(), like.Owner, like.Group) != 0) {
      return Failure("cannot set the owner of", path, errno);
    }
    if (::chmod(path.c_str(), static_cast<mode_t>(like.Mode)) != 0) {
      return Failure("cannot set the permissions of", path, errno);
    }
    return {};
  }

  bool CanCreateIn(const fs::path& folder) override {
    const fs::path at = folder.empty() ? fs::path(".") : folder;
    return ::access(at.c_str(), W_OK | X_OK) == 0;
  }

  // flock() on the folder itself, opened for reading: no write permission is
  // needed and no file is made. The lock belongs to this open description, so
  // a second lock of the same folder in this process is refused too.
  Result<std::unique_ptr<FolderLock>> TryLockFolder(const fs::path& folder) override {
    const fs::path at = folder.empty() ? fs::path(".") : folder;
    auto held = std::make_unique<DescriptorLock>(OpenFile(at, O_RDONLY | O_DIRECTORY));
    if (!held->fd.Valid()) return Failure("cannot lock", at, errno);
    int rc;
    do {
      rc = ::flock(held->fd.Get(), LOCK_EX | LOCK_NB);
    } while (rc != 0 && errno == EINTR);
    if (rc == 0) return std::unique_ptr<FolderLock>(std::move(held));
    if (errno == EWOULDBLOCK) return std::unique_ptr<FolderLock>();
    return Failure("cannot lock", at, errno);
  }

  // A shared record lock on one byte of the file's folder, picked by the
  // file's name: open-file-description locks neither exclude each other nor
  // touch the folder's flock(), need only read access, and vanish with the
  // process. Others are found by asking whether an exclusive lock of that byte
  // would conflict, before this program's own mark is set.
  Result<OpenMark> MarkOpen(const fs::path& file) override {
    const fs::path folder = file.parent_path().empty() ? fs::path(".") : file.parent_path();
    auto held = std::make_unique<DescriptorLock>(OpenFile(folder, O_RDONLY | O_DIRECTORY));
    if (!held->fd.Valid()) return Failure("cannot lock", folder, errno);
    std::uint64_t hash = 14695981039346656037ull;
    for (const char c : file.filename().string()) {
      hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ull;
    }
    struct flock range {};
    range.l_whence = SEEK_SET;
    range.l_start = static_cast<off_t>(1 + hash % (std::uint64_t{1} << 30));
    range.l_len = 1;
    struct flock probe = range;
    probe.l_type = F_WRLCK;
    if (::fcntl(held->fd.Get(), F_OFD_GETLK, &probe) != 0)
      return Failure("cannot lock", folder, errno);
    OpenMark mark;
    mark.OthersToo = probe.l_type != F_UNLCK;
    range.l_type = F_RDLCK;
    if (::fcntl(held->fd.Get(), F_OFD_SETLK, &range) != 0)
      return Failure("cannot lock", folder, errno);
    mark.Lock = std::move(held);
    return mark;
  }

 private:
  static Status WriteWith(const fs::path& path, std::span<const Byte> bytes, int flags) {
    Descriptor out(OpenFile(path, flags));
    if (!out.Valid()) return Failure("cannot write", path, errno);
    if (const int code = WriteAll(out.Get(), 0, bytes); code != 0) {
      return Failure("cannot write", path, code);
    }
    if (const int code = out.Close(); code != 0) return Failure("cannot write", path, code);
    return {};
  }
};

}  // namespace

FileSystem& RealFileSystem() {
  static RealFileSystemImpl files;
  return files;
}

std::string PlainReason(int code) {
  switch (code) {
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
      return "the disk is full";
    case EISDIR:
      return "it is a folder";
    case ENOENT:
      return "it does not exist";
    case ENOTDIR:
      return "a part of the path is not a folder";
    case EACCES:
    case EPERM:
      return "permission denied";
    case EROFS:
      return "the disk is read-only";
    case ENAMETOOLONG:
      return "the name is too long";
    case EIO:
      return "the disk reported an error";
    case EXDEV:
      return "it is on another disk";
    case EBUSY:
    case ETXTBSY:
      return "it is in use";
    default: {
      std::string text = std::generic_category().message(code);
      if (!text.empty() && text[0] >= 'A' && text[0] <= 'Z')
        text[0] = static_cast<char>(text[0] + 32);
      return text;
    }
  }
}

}  // namespace league
