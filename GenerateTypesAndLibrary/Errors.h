// Exceptions that end a pipeline; the program prints "ClassName: message".
#pragma once

#include <stdexcept>
#include <string>

namespace bindgen {

class BindGenError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
  virtual const char* ClassName() const noexcept = 0;
};

#define BINDGEN_ERROR_CLASS(Name)                                      \
  class Name : public BindGenError {                                   \
   public:                                                             \
    using BindGenError::BindGenError;                                  \
    const char* ClassName() const noexcept override { return #Name; }  \
  };

BINDGEN_ERROR_CLASS(EJsonReaderError)  // JSON that the reader rejects
BINDGEN_ERROR_CLASS(EFOpenError)       // a file that exists but cannot be opened or read
BINDGEN_ERROR_CLASS(EFCreateError)     // an output file that cannot be created
BINDGEN_ERROR_CLASS(EWriteError)       // a write to an output file that fails

#undef BINDGEN_ERROR_CLASS

// The class name of any exception: ours, else the demangled type name.
std::string ExceptionClassName(const std::exception& e);

}  // namespace bindgen
