#pragma once
// A fresh empty folder for one test, removed with everything in it afterwards.

#include <filesystem>
#include <string>

namespace test {

class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::filesystem::path& Path() const;

 private:
  std::filesystem::path path_;
};

// A file's whole contents, and a file made to hold exactly `text`.
std::string Contents(const std::filesystem::path& path);
void Put(const std::filesystem::path& path, const std::string& text);

}  // namespace test
