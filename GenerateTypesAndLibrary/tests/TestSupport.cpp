/*
 * Gives the tests temporary directories, byte-exact file access, a text dump of a model and a way
 * to run the generator as a separate process. Running forks a child that redirects its output into
 * files of a private temporary directory, while the parent waits and then reads them back. File
 * problems surface differently: a failed write throws, whereas reading a missing file yields a
 * marker text.
 */
#include "TestSupport.h"

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <fstream>
#include <random>
#include <sstream>
#include <stdexcept>

namespace bindgen::test {

// Process id, counter and random number together keep names apart between parallel test processes
// and within one process.
TempDir::TempDir() {
  static std::atomic<int> counter{0};
  std::random_device rd;
  path_ = std::filesystem::temp_directory_path() /
          ("bindgen-test-" + std::to_string(getpid()) + "-" + std::to_string(counter++) + "-" + std::to_string(rd()));
  std::filesystem::create_directories(path_);
}

TempDir::~TempDir() {
  std::error_code ec;
  // Restores owner rights first, as deletion could fail without them; the error_code overloads
  // keep the destructor from throwing.
  std::filesystem::permissions(path_, std::filesystem::perms::owner_all, std::filesystem::perm_options::add, ec);
  std::filesystem::remove_all(path_, ec);
}

void WriteBytes(const std::filesystem::path& file, const std::string& bytes) {
  std::ofstream out(file, std::ios::binary);
  out << bytes;
  if (!out) throw std::runtime_error("cannot write " + file.string());
}

std::string ReadBytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return "<missing " + file.filename().string() + ">";
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

Text PathText(const std::filesystem::path& p) { return p.u16string(); }

void MakeUnopenableFile(const std::filesystem::path& file) {
  // Bound by its name inside its folder: a socket address holds at most 107 bytes.
  const std::filesystem::path previous = std::filesystem::current_path();
  // Changes the directory of the whole process until it is restored below; file needs a folder
  // part, since an empty path cannot be entered.
  std::filesystem::current_path(file.parent_path());
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  const std::string name = file.filename().string();
  // A longer name is cut here and refused at the end; the zeroed address keeps the terminator.
  name.copy(address.sun_path, sizeof address.sun_path - 1);
  const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
  const bool bound = fd >= 0 && bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
  if (fd >= 0) close(fd);
  std::filesystem::current_path(previous);
  if (!bound || name.size() >= sizeof address.sun_path) throw std::runtime_error("cannot make socket " + file.string());
}

std::vector<std::string> RunResult::Lines() const {
  std::vector<std::string> lines;
  std::istringstream in(output);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

static std::string ReadAll(int fd) {
  std::string data;
  char buffer[4096];
  for (;;) {
    const ssize_t n = read(fd, buffer, sizeof buffer);
    if (n <= 0) break;
    data.append(buffer, static_cast<size_t>(n));
  }
  return data;
}

RunResult RunBindGenExe(const std::filesystem::path& workingDirectory, const std::vector<std::string>& arguments) {
  // Files instead of pipes let the parent simply wait, as the child cannot block on a full pipe.
  const TempDir captures;
  const auto outFile = captures / "stdout.txt";
  const auto errFile = captures / "stderr.txt";
  RunResult result;
  const pid_t pid = fork();
  if (pid == 0) {
    // _exit skips the destructors and exit handlers copied from the parent, so the child cannot
    // delete captures or flush the test's buffers; 127 marks a failed start.
    if (chdir(workingDirectory.c_str()) != 0) _exit(127);
    const int out = open(outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const int err = open(errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (out < 0 || err < 0) _exit(127);
    dup2(out, 1);
    dup2(err, 2);
    std::vector<char*> argv;
    std::string exe = BINDGEN_EXE;
    argv.push_back(exe.data());
    std::vector<std::string> args = arguments;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    execv(exe.c_str(), argv.data());
    _exit(127);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  // A child killed by a signal reports 128 plus its number, for example 134 for SIGABRT (6).
  result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  const int out = open(outFile.c_str(), O_RDONLY);
  const int err = open(errFile.c_str(), O_RDONLY);
  if (out >= 0) result.output = ReadAll(out), close(out);
  if (err >= 0) result.errors = ReadAll(err), close(err);
  return result;
}

std::string DumpModel(const TBlockDataArray& model) {
  std::string s;
  for (const TBlockData& b : model) {
    // The kind appears as its number, and WriteOrder is left out, so a dump does not show ordering
    // changes.
    s += std::to_string(static_cast<int>(b.IdentifierType)) + "|" + ToUtf8(b.Identifier) + "|" +
         std::to_string(b.BaseSource) + "|" + (b.Fixed ? "F" : "-") + "\n";
    for (const TLineData& l : b.LineArray)
      s += "  " + ToUtf8(l.Identifier) + "|" + ToUtf8(l.Value) + "|" + ToUtf8(l.Bitfield) + "|" +
           (l.Fixed ? "F" : "-") + "\n";
  }
  return s;
}

}  // namespace bindgen::test
