/*
 * Checks the arguments, asks the native library for its version and runs the types pipeline and
 * then the library pipeline with the same header text. Failures end as console text rather than as
 * an exit code: bad arguments print the usage, and an exception from either pipeline is reported
 * in RunBindGen.
 */
#include "Program.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <dlfcn.h>
#endif

#include "Console.h"
#include "Errors.h"
#include "Files.h"
#include "LibraryPipeline.h"
#include "Sources.h"
#include "TypesPipeline.h"

namespace bindgen {

namespace {

using GetVersionFunction = const char* (*)();

// The library stays loaded.
GetVersionFunction FindGetVersion(TextView libraryFileName) {
#ifdef _WIN32
  const std::wstring name(libraryFileName.begin(), libraryFileName.end());
  HMODULE module = LoadLibraryW(name.c_str());
  if (!module) return nullptr;
  // GetProcAddress gives null when the name is not exported, which LoadVersionText treats like a
  // library that did not load.
  return reinterpret_cast<GetVersionFunction>(reinterpret_cast<void*>(GetProcAddress(module, "igGetVersion")));
#else
  void* module = dlopen(ToUtf8(libraryFileName).c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!module) return nullptr;
  return reinterpret_cast<GetVersionFunction>(dlsym(module, "igGetVersion"));
#endif
}

// 8-bit text through the system code page.
Text FromSystemCodePage(const char* s) {
#ifdef _WIN32
  // The count includes the terminating null, so 0 is a failure and 1 an empty text. For "1.9" it
  // is 4, and the resize below drops the null again.
  const int n = MultiByteToWideChar(CP_ACP, 0, s, -1, nullptr, 0);
  if (n <= 1) return Text();
  std::wstring wide(static_cast<size_t>(n), L'\0');
  MultiByteToWideChar(CP_ACP, 0, s, -1, wide.data(), n);
  wide.resize(static_cast<size_t>(n - 1));
  return Text(wide.begin(), wide.end());
#else
  return FromUtf8(s);
#endif
}

void WriteUsage(std::ostream& console, TextView firstLine) {
  WriteConsoleLine(console, firstLine);
  WriteConsoleLine(console, u"  JSON source file directory/directories");
  WriteConsoleLine(console, u"  Output directory");
}

bool DirectoriesExist(TextView sources, TextView outputDirectory) {
  if (!DirectoryExists(outputDirectory)) return false;
  for (const Text& item : Split(sources, u',')) {
    // Only the first colon separates the prefix, so "ImGui:C:\json" is checked as "C:\json".
    const size_t colon = item.find(u':');
    if (!DirectoryExists(colon == Text::npos ? TextView(item) : TextView(item).substr(colon + 1))) return false;
  }
  return true;
}

}  // namespace

Text LoadVersionText(TextView libraryFileName) {
  Text version = u"?";
  const GetVersionFunction getVersion = FindGetVersion(libraryFileName);
  if (!getVersion) return version;
  try {
    const char* text = getVersion();
    // A null result gives an empty version; "?" remains only when the function is not found or an
    // exception is caught here.
    version = text ? FromSystemCodePage(text) : Text();
  } catch (...) {
  }
  return version;
}

int RunBindGen(const std::vector<Text>& arguments, std::ostream& console, TextView libraryFileName) {
  if (arguments.size() < 2) {
    WriteUsage(console, u"Please provide parameters:");
    return 0;
  }
  const Text& sources = arguments[0];
  const Text& outputDirectory = arguments[1];
  if (!DirectoriesExist(sources, outputDirectory)) {
    WriteUsage(console, u"Please provide VALID parameters:");
    return 0;
  }
  const Text headerText = u"// Auto generated file based on ImGui V" + LoadVersionText(libraryFileName);
  try {
    // An exception here also skips the library units, since both calls share one try block; units
    // already written stay on disk.
    GenerateTypesUnits(headerText, u"", sources, outputDirectory, console);
    GenerateLibraryUnits(headerText, u"", sources, outputDirectory, console);
  } catch (const std::exception& e) {
    console << ExceptionClassName(e) << ": " << e.what() << '\n';
  } catch (...) {
    console << "Exception: unknown exception\n";
  }
  console.flush();
  return 0;
}

}  // namespace bindgen
