/*
 * Gives each TempDir a new empty folder under the system temporary directory. The name is a fixed
 * prefix followed by the process id, a steady-clock stamp and a process-wide counter. The
 * destructor removes the folder with everything in it. Contents and Put read and write whole files
 * in binary mode.
 */
#include "support/temp_dir.h"

#include <unistd.h>

#include <atomic>
#include <chrono>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <system_error>

namespace test {

namespace {
std::atomic<unsigned> counter{0};
}

TempDir::TempDir() {
  const auto base = std::filesystem::temp_directory_path();
  const auto stamp = std::chrono::steady_clock::now().time_since_epoch().count();
  // The process id and a counter keep parallel test programs and fixtures apart.
  for (int attempt = 0; attempt < 100; ++attempt) {
    auto candidate = base / ("rinkdesk-test-" + std::to_string(::getpid()) + "-" +
                             std::to_string(stamp) + "-" + std::to_string(counter++));
    std::error_code error;
    // create_directory gives false both for a name that exists and for an error, and either way
    // the next attempt takes a fresh counter value.
    if (std::filesystem::create_directory(candidate, error)) {
      path_ = std::move(candidate);
      return;
    }
  }
  throw std::runtime_error("cannot create a temporary folder in " + base.string());
}

TempDir::~TempDir() {
  std::error_code error;
  // The error_code overload keeps a failed removal from throwing out of the destructor.
  std::filesystem::remove_all(path_, error);
}

const std::filesystem::path& TempDir::Path() const { return path_; }

std::string Contents(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

void Put(const std::filesystem::path& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

}  // namespace test
