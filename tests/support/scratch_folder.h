/*
 * Makes a uniquely named folder under the system's temporary directory and removes it with its
 * content in the destructor. Files are written and read in binary mode, so bytes pass unchanged.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>

namespace velorin::test {

// A new, real folder that goes with the object.
class ScratchFolder {
 public:
  ScratchFolder() : path_{std::filesystem::temp_directory_path() / "velorin-test-XXXXXX"} {
    // mkdtemp replaces the six X's in place, so path_ then holds the real name.
    if (mkdtemp(path_.data()) == nullptr) throw std::runtime_error{"cannot create " + path_};
  }
  // A copy would delete the folder while the other object still used it.
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;
  ~ScratchFolder() {
    // With an error code, a failed removal does not throw out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }

  const std::string& Path() const { return path_; }
  std::string operator/(const std::string& name) const { return path_ + "/" + name; }

  // Returns the file's path.
  std::string Write(const std::string& name, std::string_view content) const {
    // The temporary stream closes at the end of this statement, so the content is written out
    // before the path is returned.
    std::ofstream{*this / name, std::ios::binary} << content;
    return *this / name;
  }

  std::string Read(const std::string& name) const {
    std::ostringstream content;
    // A file that is missing or empty gives an empty string.
    content << std::ifstream{*this / name, std::ios::binary}.rdbuf();
    return content.str();
  }

 private:
  std::string path_;
};

}  // namespace velorin::test
