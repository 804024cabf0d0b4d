#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "Model.h"

namespace bindgen::test {

// A fresh directory under the system's temporary folder, removed at the end.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

 private:
  std::filesystem::path path_;
};

void WriteBytes(const std::filesystem::path& file, const std::string& bytes);
std::string ReadBytes(const std::filesystem::path& file);
Text PathText(const std::filesystem::path& p);
// Puts a Unix socket at `file`: it exists and is no directory, but opening it fails for
// every user, root included (ENXIO).
void MakeUnopenableFile(const std::filesystem::path& file);

struct RunResult {
  int exitCode = -1;
  std::string output;  // standard output
  std::string errors;  // standard error
  std::vector<std::string> Lines() const;
};
// Runs BindGen in the given working directory.
RunResult RunBindGenExe(const std::filesystem::path& workingDirectory, const std::vector<std::string>& arguments);

// One line per block and line, for compact expectations:
// "kind|Identifier|src|fixed" and "  Identifier|Value|Bitfield|fixed".
std::string DumpModel(const TBlockDataArray& model);

}  // namespace bindgen::test
