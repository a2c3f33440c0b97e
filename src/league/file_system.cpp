/*
 * Implements the FileSystem seam on the real disk, using C++ streams and std::filesystem, plus
 * POSIX calls where byte-level control matters. RealFile wraps one std::fstream for positioned
 * reads and writes. RealFileSystemImpl covers whole-file reads, writes, appends, copies, renames
 * and listings, and RealFileSystem hands out its single instance. Each stream or POSIX call resets
 * errno before it runs and builds its message through Reason and Failure, so the error carries the
 * path, the action and the system's reason. CopyReplace and WriteReplace rely on the seam alone:
 * they write a temporary file beside the target, then rename it into place.
 */
#include "league/file_system.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <system_error>

namespace league {

namespace {

// Reads errno at once, before anything else can change it. Callers clear errno before the system
// call, so a zero here means the call failed without setting it.
std::string Reason() {
  const int code = errno;
  return code != 0 ? std::generic_category().message(code) : std::string("unknown reason");
}

Error Failure(const fs::path& path, const std::string& what, const std::string& reason) {
  return Error{path.string() + ": " + what + " (" + reason + ")"};
}

class RealFile : public File {
 public:
  RealFile(std::fstream stream, fs::path path)
      : stream_(std::move(stream)), path_(std::move(path)) {}

  // Size() seeks to the end, so the later seekg is what positions the read. Reads never run past
  // the end: with size 100, offset 90 and a 32-byte buffer, count is 10. An offset at or past the
  // end, or an empty buffer, gives 0 without reading.
  Result<std::size_t> ReadAt(std::uint64_t offset, std::span<Byte> out) override {
    auto size = Size();
    if (!size) return size.TakeError();
    if (offset >= *size || out.empty()) return std::size_t{0};
    const std::size_t count =
        static_cast<std::size_t>(std::min<std::uint64_t>(out.size(), *size - offset));
    // Clears any eof or fail state left by earlier calls, since a failed stream ignores seeks and
    // reads.
    stream_.clear();
    errno = 0;
    stream_.seekg(static_cast<std::streamoff>(offset));
    stream_.read(reinterpret_cast<char*>(out.data()), static_cast<std::streamsize>(count));
    const auto got = static_cast<std::size_t>(stream_.gcount());
    if (got != count) {
      const std::string reason = Reason();
      stream_.clear();
      return Failure(
          path_,
          "cannot read " + std::to_string(count) + " bytes at offset " + std::to_string(offset),
          reason);
    }
    return got;
  }

  Status WriteAt(std::uint64_t offset, std::span<const Byte> bytes) override {
    auto size = Size();
    if (!size) return size.TakeError();
    stream_.clear();
    errno = 0;
    // A gap before the offset is filled with zeros explicitly rather than left
    // to how a platform treats a seek past the end.
    if (offset > *size) {
      // The gap is written from the current end. With size 100 and offset 10000, the 9900 zeros go
      // out as two 4096-byte chunks and one of 1708, which leaves the put position exactly at the
      // offset.
      stream_.seekp(static_cast<std::streamoff>(*size));
      static constexpr std::array<char, 4096> kZeros{};
      std::uint64_t gap = offset - *size;
      // If a chunk fails the loop stops early, and the check after the main write reports it.
      while (stream_ && gap > 0) {
        const auto chunk =
            static_cast<std::streamsize>(std::min<std::uint64_t>(gap, kZeros.size()));
        stream_.write(kZeros.data(), chunk);
        gap -= static_cast<std::uint64_t>(chunk);
      }
    } else {
      stream_.seekp(static_cast<std::streamoff>(offset));
    }
    stream_.write(reinterpret_cast<const char*>(bytes.data()),
                  static_cast<std::streamsize>(bytes.size()));
    if (!stream_) {
      const std::string reason = Reason();
      stream_.clear();
      return Failure(path_,
                     "cannot write " + std::to_string(bytes.size()) + " bytes at offset " +
                         std::to_string(offset),
                     reason);
    }
    return {};
  }

  // Measured by seeking to the end on every call, which moves the stream position; ReadAt and
  // WriteAt therefore seek again before they transfer bytes.
  Result<std::uint64_t> Size() override {
    stream_.clear();
    errno = 0;
    stream_.seekg(0, std::ios::end);
    const auto end = stream_.tellg();
    if (!stream_ || end < 0) {
      const std::string reason = Reason();
      stream_.clear();
      return Failure(path_, "cannot tell the size", reason);
    }
    return static_cast<std::uint64_t>(end);
  }

  Status Flush() override {
    stream_.clear();
    errno = 0;
    stream_.flush();
    if (!stream_) {
      const std::string reason = Reason();
      stream_.clear();
      return Failure(path_, "cannot flush", reason);
    }
    return {};
  }

 private:
  std::fstream stream_;
  fs::path path_;
};

class RealFileSystemImpl : public FileSystem {
 public:
  bool Exists(const fs::path& path) override {
    std::error_code error;
    return fs::exists(path, error) && !fs::is_directory(path, error);
  }

  // Mode in|out opens only an existing file, which is why a second attempt follows once the file
  // is created.
  Result<std::unique_ptr<File>> Open(const fs::path& path) override {
    constexpr auto kMode = std::ios::in | std::ios::out | std::ios::binary;
    errno = 0;
    std::fstream stream(path, kMode);
    if (!stream.is_open()) {
      // A missing file is created empty, then opened for reading and writing.
      std::error_code error;
      // An existing file that would not open is not recreated, so the reopen below fails and
      // reports the reason.
      if (!fs::exists(path, error)) {
        errno = 0;
        std::ofstream create(path, std::ios::out | std::ios::binary);
        if (!create.is_open()) return Failure(path, "cannot create", Reason());
      }
      errno = 0;
      stream.open(path, kMode);
      if (!stream.is_open()) return Failure(path, "cannot open", Reason());
    }
    return std::unique_ptr<File>(std::make_unique<RealFile>(std::move(stream), path));
  }

  Status Remove(const fs::path& path) override {
    std::error_code error;
    fs::remove(path, error);
    if (error) return Failure(path, "cannot delete", error.message());
    return {};
  }

  Status Rename(const fs::path& from, const fs::path& to) override {
    std::error_code error;
    fs::rename(from, to, error);
    if (error) return Failure(from, "cannot rename to " + to.string(), error.message());
    return {};
  }

  Status CopyPlain(const fs::path& from, const fs::path& to) override {
    std::error_code error;
    fs::copy_file(from, to, fs::copy_options::overwrite_existing, error);
    if (error) return Failure(from, "cannot copy to " + to.string(), error.message());
    return {};
  }

  // open, fstat, one read of the whole size, close: a file that grew meanwhile
  // is read on to its end.
  Result<Bytes> ReadAll(const fs::path& path) override {
    errno = 0;
    const int in = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (in < 0) return Failure(path, "cannot open", Reason());
    struct stat info {};
    if (::fstat(in, &info) != 0) {
      const std::string reason = Reason();
      ::close(in);
      return Failure(path, "cannot read", reason);
    }
    // One spare byte sits past the size fstat reported; if a read fills it, the file has grown and
    // the loop doubles the buffer. A 1000-byte file fills 1000 of 1001 bytes and stops at once.
    // One grown to 1500 fills all 1001, the buffer becomes 2002, the next read adds 499, and a
    // read of 0 ends it.
    Bytes bytes(static_cast<std::size_t>(info.st_size) + 1);
    std::size_t size = 0;
    for (;;) {
      if (size == bytes.size()) bytes.resize(bytes.size() * 2);
      const ssize_t got = ::read(in, bytes.data() + size, bytes.size() - size);
      // A read interrupted by a signal is retried, and other short reads simply continue the loop.
      if (got < 0 && errno == EINTR) continue;
      if (got < 0) {
        const std::string reason = Reason();
        ::close(in);
        return Failure(path, "cannot read", reason);
      }
      size += static_cast<std::size_t>(got);
      // The size read in one go, the spare byte untouched: that was the end.
      if (got == 0 || (size == static_cast<std::size_t>(info.st_size) && size < bytes.size()))
        break;
    }
    ::close(in);
    bytes.resize(size);
    return bytes;
  }

  // open, fstat, write, close (and ftruncate when the old file was longer).
  // Writing over the old pages neither allocates new ones nor truncates to
  // zero, which on ext4 would make the next write wait for the old data.
  Status WriteDirect(const fs::path& path, std::span<const Byte> bytes) override {
    errno = 0;
    // O_NOFOLLOW makes opening a symbolic link fail, which sends it to the replacement branch, as
    // do a second hard link and a non-regular file. There is no O_TRUNC: the old bytes are
    // overwritten, and any leftover tail is cut afterwards.
    int out = ::open(path.c_str(), O_WRONLY | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0666);
    struct stat info {};
    const bool own =
        out >= 0 && ::fstat(out, &info) == 0 && S_ISREG(info.st_mode) && info.st_nlink == 1;
    if (!own) {
      // A link, a file shared under another name, or one that cannot be
      // written: replaced by a new file of this name, the other left alone.
      if (out >= 0) ::close(out);
      errno = 0;
      // A name that is already gone (ENOENT) is accepted. O_EXCL then makes the open fail rather
      // than reuse a name that appeared in between.
      if (::unlink(path.c_str()) != 0 && errno != ENOENT) {
        return Failure(path, "cannot delete", Reason());
      }
      errno = 0;
      out = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
      if (out < 0) return Failure(path, "cannot create", Reason());
      // The new file is empty, so the truncate check below is skipped.
      info.st_size = 0;
    }
    std::size_t done = 0;
    while (done < bytes.size()) {
      const ssize_t put = ::write(out, bytes.data() + done, bytes.size() - done);
      if (put < 0 && errno == EINTR) continue;
      // A write of zero bytes would loop forever, so it also counts as a failure.
      if (put <= 0) {
        const std::string reason = put < 0 ? Reason() : std::string("nothing written");
        ::close(out);
        return Failure(path, "cannot write", reason);
      }
      done += static_cast<std::size_t>(put);
    }
    // Only a longer old file is cut: 500 old bytes and 300 new ones end at 300.
    if (static_cast<std::uint64_t>(info.st_size) > bytes.size() &&
        ::ftruncate(out, static_cast<off_t>(bytes.size())) != 0) {
      const std::string reason = Reason();
      ::close(out);
      return Failure(path, "cannot write", reason);
    }
    if (::close(out) != 0) return Failure(path, "cannot close", Reason());
    return {};
  }

  Status WritePlain(const fs::path& path, std::span<const Byte> bytes) override {
    return WriteWith(path, bytes, std::ios::out | std::ios::binary | std::ios::trunc);
  }

  Status Append(const fs::path& path, std::span<const Byte> bytes) override {
    return WriteWith(path, bytes, std::ios::out | std::ios::binary | std::ios::app);
  }

  // An error opening or advancing the folder ends the listing with the names found so far, so a
  // missing folder gives an empty list.
  std::vector<std::string> List(const fs::path& folder) override {
    std::vector<std::string> names;
    std::error_code error;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
      std::error_code kind;
      if (it->is_regular_file(kind)) names.push_back(it->path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
  }

 private:
  // Flushes before checking so that buffered write errors surface here, then checks close
  // separately. The trunc mode empties an existing file, and the app mode adds to its end.
  static Status WriteWith(const fs::path& path, std::span<const Byte> bytes,
                          std::ios::openmode mode) {
    errno = 0;
    std::ofstream out(path, mode);
    if (!out.is_open()) return Failure(path, "cannot open for writing", Reason());
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    out.flush();
    if (!out) return Failure(path, "cannot write", Reason());
    out.close();
    if (out.fail()) return Failure(path, "cannot close", Reason());
    return {};
  }
};

// The temporary file of a replace: beside the target, so the rename stays
// within one folder (and one volume) and is atomic.
fs::path TemporaryFor(const fs::path& target) {
  fs::path temp = target;
  temp += ".rdtmp";
  return temp;
}

}  // namespace

// Used by implementations that do not override it: it falls back to a truncating plain write,
// without the link and shared-name handling of the real one.
Status FileSystem::WriteDirect(const fs::path& path, std::span<const Byte> bytes) {
  return WritePlain(path, bytes);
}

FileSystem& RealFileSystem() {
  static RealFileSystemImpl files;
  return files;
}

Status CopyReplace(FileSystem& files, const fs::path& from, const fs::path& to) {
  const fs::path temp = TemporaryFor(to);
  // The whole copy lands in the temporary before the rename. A failed step removes the temporary
  // and ignores the removal's own result, so the error returned is the first one.
  if (Status copied = files.CopyPlain(from, temp); !copied) {
    (void)files.Remove(temp);
    return copied;
  }
  if (Status renamed = files.Rename(temp, to); !renamed) {
    (void)files.Remove(temp);
    return renamed;
  }
  return {};
}

Status WriteReplace(FileSystem& files, const fs::path& path, std::span<const Byte> bytes) {
  const fs::path temp = TemporaryFor(path);
  if (Status written = files.WritePlain(temp, bytes); !written) {
    (void)files.Remove(temp);
    return written;
  }
  if (Status renamed = files.Rename(temp, path); !renamed) {
    (void)files.Remove(temp);
    return renamed;
  }
  return {};
}

bool FileExists(FileSystem& files, const fs::path& path) { return files.Exists(path); }

}  // namespace league
