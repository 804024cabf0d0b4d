/*
 * Gives the generator its file access: path helpers, existence tests, a whole-file reader and a
 * line-based text writer, together with the lookup of an exception's printable class name. Reader
 * and writer open their files through OpenFile in binary mode and turn C library failures into the
 * program's own exceptions. A TextOutputFile owns its handle from construction until Close or
 * destruction.
 */
#include "Files.h"

#include <cerrno>
#include <cstring>
#include <cxxabi.h>
#include <memory>
#include <system_error>

#include "Errors.h"

namespace bindgen {

std::string ExceptionClassName(const std::exception& e) {
  if (auto* own = dynamic_cast<const BindGenError*>(&e)) return own->ClassName();
  const char* mangled = typeid(e).name();
  int status = 0;
  // __cxa_demangle returns a buffer from malloc, so the owner releases it with std::free instead
  // of delete.
  std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                   std::free);
  return status == 0 && demangled ? demangled.get() : mangled;
}

// The delimiter is added without looking at the directory's last character, so pass a directory
// that does not already end in one.
Text JoinPath(TextView directory, TextView name) {
  Text out(directory);
  out.push_back(kPathDelimiter);
  out.append(name);
  return out;
}

Text ExtractFileName(TextView path) {
#ifdef _WIN32
  // The colon counts as well, so a drive-relative "C:a.json" gives "a.json". A path that ends in a
  // delimiter gives an empty name.
  const size_t p = path.find_last_of(u"\\/:");
#else
  const size_t p = path.find_last_of(u'/');
#endif
  return Text(p == TextView::npos ? path : path.substr(p + 1));
}

std::filesystem::path ToFsPath(TextView path) { return std::filesystem::path(Text(path)); }

bool FileExists(TextView path) {
  if (path.empty()) return false;
  std::error_code ec;
  const auto status = std::filesystem::status(ToFsPath(path), ec);
  // The error_code overload reports a failed lookup through ec instead of throwing, and such a
  // path counts as absent.
  return !ec && std::filesystem::exists(status) && !std::filesystem::is_directory(status);
}

bool DirectoryExists(TextView path) {
  if (path.empty()) return false;
  std::error_code ec;
  return std::filesystem::is_directory(ToFsPath(path), ec);
}

static std::FILE* OpenFile(TextView path, bool write) {
#ifdef _WIN32
  // Binary mode keeps the C runtime from turning the "\n" of WriteLine's own "\r\n" into a second
  // CR LF.
  return _wfopen(ToFsPath(path).c_str(), write ? L"wb" : L"rb");
#else
  return std::fopen(ToFsPath(path).c_str(), write ? "wb" : "rb");
#endif
}

std::string ReadFileBytes(TextView path) {
  std::FILE* f = OpenFile(path, false);
  if (!f) {
    const int err = errno;
    throw EFOpenError("Cannot open file \"" + ToUtf8(path) + "\". " + std::strerror(err));
  }
  std::string data;
  char buffer[65536];
  for (;;) {
    const size_t n = std::fread(buffer, 1, sizeof buffer, f);
    data.append(buffer, n);
    // A short read means either end of file or an error; ferror below tells them apart.
    if (n < sizeof buffer) break;
  }
  const bool failed = std::ferror(f) != 0;
  // Saved before fclose, which may overwrite errno.
  const int err = errno;
  std::fclose(f);
  if (failed) throw EFOpenError("Cannot read file \"" + ToUtf8(path) + "\". " + std::strerror(err));
  return data;
}

TextOutputFile::TextOutputFile(TextView path) : path_(path) {
  file_ = OpenFile(path, true);
  if (!file_) {
    const int err = errno;
    throw EFCreateError("Cannot create file \"" + ToUtf8(path) + "\". " + std::strerror(err));
  }
}

TextOutputFile::~TextOutputFile() {
  // A destructor has no way to report a failed flush, so a caller that needs to know must call
  // Close first.
  if (file_) std::fclose(file_);
}

void TextOutputFile::WriteLine(TextView line) {
  if (!file_) throw EWriteError("Cannot write file \"" + ToUtf8(path_) + "\". The file is closed");
  std::string bytes = ToUtf8(line);
  bytes += "\r\n";
  if (std::fwrite(bytes.data(), 1, bytes.size(), file_) != bytes.size()) {
    const int err = errno;
    throw EWriteError("Cannot write file \"" + ToUtf8(path_) + "\". " + std::strerror(err));
  }
}

void TextOutputFile::Close() {
  std::FILE* f = file_;
  // Cleared before fclose, so the destructor cannot close the handle again even when this method
  // throws. A second Close does nothing.
  file_ = nullptr;
  if (f && std::fclose(f) != 0) {
    const int err = errno;
    throw EWriteError("Cannot write file \"" + ToUtf8(path_) + "\". " + std::strerror(err));
  }
}

}  // namespace bindgen
