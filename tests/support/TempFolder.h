#pragma once
// TempFolder: a fresh folder under the system's temporary folder, removed with everything in it
// when the object goes. Tests use it as a data folder.
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <system_error>

namespace velorim::test {

class TempFolder {
 public:
  TempFolder() {
    std::string t = (std::filesystem::temp_directory_path() / "velorim-test-XXXXXX").string();
    if (mkdtemp(t.data()) != nullptr) path_ = t;
  }
  ~TempFolder() {
    std::error_code ec;
    if (!path_.empty()) std::filesystem::remove_all(path_, ec);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

}  // namespace velorim::test
