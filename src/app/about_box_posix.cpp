// The Linux side of the About box: no registry, and programs started as
// processes of their own.

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <string_view>

#include "app/about_box.h"

namespace app {

namespace {

class PosixStarter : public ProgramStarter {
 public:
  // Only a regular file counts: a folder, a missing path or one stat() cannot reach gives false,
  // and a symbolic link is judged by what it points to.
  bool FileExists(const std::string& path) override {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
  }

  std::string FindProgram(const std::string& name) override {
    const char* path = std::getenv("PATH");
    // Only a bare name is searched, so a missing PATH, an empty name or a name with a slash gives
    // an empty result.
    if (path == nullptr || name.empty() || name.find('/') != std::string::npos) return "";
    std::string_view rest(path);
    while (true) {
      const auto colon = rest.find(':');
      std::string folder(rest.substr(0, colon));
      // An empty PATH entry, as in "a::b" or a trailing colon, is skipped rather than taken as the
      // current folder.
      if (!folder.empty()) {
        const std::string candidate = folder + "/" + name;
        if (FileExists(candidate) && ::access(candidate.c_str(), X_OK) == 0) return candidate;
      }
      if (colon == std::string_view::npos) return "";
      rest.remove_prefix(colon + 1);
    }
  }

  // A double fork, so the tool outlives us without ever becoming our zombie;
  // a close-on-exec pipe tells whether exec succeeded.
  bool Start(const std::string& program) override {
    int report[2];
    // The write end closes by itself on a successful exec, so the parent's read sees end-of-file
    // for success and an errno for failure.
    if (::pipe2(report, O_CLOEXEC) != 0) return false;
    const pid_t child = ::fork();
    if (child < 0) {
      ::close(report[0]);
      ::close(report[1]);
      return false;
    }
    if (child == 0) {
      ::close(report[0]);
      ::setsid();
      const pid_t grandchild = ::fork();
      if (grandchild == 0) {
        char* const argv[] = {const_cast<char*>(program.c_str()), nullptr};
        ::execv(program.c_str(), argv);
        const int error = errno;
        [[maybe_unused]] auto written = ::write(report[1], &error, sizeof error);
        ::_exit(127);
      }
      if (grandchild < 0) {
        const int error = errno;
        [[maybe_unused]] auto written = ::write(report[1], &error, sizeof error);
      }
      ::_exit(0);
    }
    ::close(report[1]);
    int status = 0;
    // This reaps the middle child, which exits at once. The tool is left parentless, so no zombie
    // of it stays with this process.
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    int error = 0;
    ssize_t got;
    do {
      got = ::read(report[0], &error, sizeof error);
    } while (got < 0 && errno == EINTR);
    ::close(report[0]);
    // Zero bytes means every write end closed without a report, so exec succeeded. Any errno
    // written, or a read error, counts as a failure.
    return got == 0;
  }
};

}  // namespace

// Linux has no registry, so the lookup finds nothing and the tools listed in kSystemInfoTools are
// tried instead.
std::unique_ptr<Registry> SystemRegistry() { return NoRegistry(); }

std::unique_ptr<ProgramStarter> SystemProgramStarter() { return std::make_unique<PosixStarter>(); }

}  // namespace app
