// The Windows side of the instance lock: an exclusive LockFileEx on the lock
// file. Windows releases it when the handle closes, and closes every handle of
// a process that ends, however it ends.

#include <windows.h>

#include <utility>

#include "app/instance_lock.h"

namespace app {

namespace {

class LockFileInstanceLock : public InstanceLock {
 public:
  explicit LockFileInstanceLock(std::filesystem::path path) : path_(std::move(path)) {}
  ~LockFileInstanceLock() override {
    if (file_ != INVALID_HANDLE_VALUE) ::CloseHandle(file_);
  }
  LockFileInstanceLock(const LockFileInstanceLock&) = delete;
  LockFileInstanceLock& operator=(const LockFileInstanceLock&) = delete;

  bool Acquire() override {
    if (held_) return true;
    if (file_ == INVALID_HANDLE_VALUE) {
      // Not inheritable, so programs we start (the system-information tool)
      // never hold it for us.
      file_ = ::CreateFileW(path_.c_str(), GENERIC_READ | GENERIC_WRITE,
                            FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                            OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    }
    if (file_ == INVALID_HANDLE_VALUE) return true;
    OVERLAPPED whole{};
    if (::LockFileEx(file_, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &whole)) {
      held_ = true;
      return true;
    }
    return ::GetLastError() != ERROR_LOCK_VIOLATION;
  }

 private:
  std::filesystem::path path_;
  HANDLE file_ = INVALID_HANDLE_VALUE;
  bool held_ = false;
};

}  // namespace

std::unique_ptr<InstanceLock> FileInstanceLock(std::filesystem::path lockFile) {
  return std::make_unique<LockFileInstanceLock>(std::move(lockFile));
}

}  // namespace app
