/*
 * Converts the command-line arguments after the program name to Text, from wide characters on
 * Windows and from UTF-8 elsewhere, and returns RunBindGen's result as exit code.
 */
#include <iostream>

#include "Program.h"

#ifdef _WIN32
int wmain(int argc, wchar_t** argv) {
  std::vector<bindgen::Text> arguments;
  for (int i = 1; i < argc; ++i) {
    const std::wstring arg(argv[i]);
    arguments.emplace_back(arg.begin(), arg.end());
  }
  return bindgen::RunBindGen(arguments, std::cout);
}
#else
int main(int argc, char** argv) {
  std::vector<bindgen::Text> arguments;
  for (int i = 1; i < argc; ++i) arguments.push_back(bindgen::FromUtf8(argv[i]));
  return bindgen::RunBindGen(arguments, std::cout);
}
#endif
