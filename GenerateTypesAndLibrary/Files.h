// File-system helpers and the UTF-8, CR LF text file that every writer uses.
#pragma once

#include <cstdio>
#include <filesystem>

#include "TextUtil.h"

namespace bindgen {

#ifdef _WIN32
inline constexpr char16_t kPathDelimiter = u'\\';
#else
inline constexpr char16_t kPathDelimiter = u'/';
#endif

Text JoinPath(TextView directory, TextView name);  // directory + delimiter + name
Text ExtractFileName(TextView path);
std::filesystem::path ToFsPath(TextView path);
bool FileExists(TextView path);       // exists and is no directory
bool DirectoryExists(TextView path);  // an empty path is none

// Reads a whole file; throws EFOpenError when it cannot be opened or read.
std::string ReadFileBytes(TextView path);

// A text file created anew: UTF-8 without byte-order mark, every line ending
// with CR LF. Creation and write failures throw; the file is closed with what
// it held.
class TextOutputFile {
 public:
  explicit TextOutputFile(TextView path);
  ~TextOutputFile();
  TextOutputFile(const TextOutputFile&) = delete;
  TextOutputFile& operator=(const TextOutputFile&) = delete;

  void WriteLine(TextView line);
  void Close();  // throws when the last writes fail

 private:
  Text path_;
  std::FILE* file_ = nullptr;
};

}  // namespace bindgen
