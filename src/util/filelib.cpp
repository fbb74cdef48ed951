/*
 * Wraps system and filesystem calls so that failure shows as false, no value or a shorter list.
 * The writers share store, which makes the folder, opens the file and writes all the bytes. For a
 * single file, write adds a flush and a rename; for many, writeDraft leaves the flush to a later
 * call.
 */
#include "util/filelib.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "util/stringUtil.hpp"

namespace filelib {
namespace {

namespace fs = std::filesystem;

bool writeAll(int file, std::string_view content) {
  while (!content.empty()) {
    // A call may take only part of the content, or be interrupted by a signal before taking any;
    // the loop then goes on with what remains.
    const ssize_t written = ::write(file, content.data(), content.size());
    if (written < 0 && errno != EINTR) return false;
    if (written > 0) content.remove_prefix(written);
  }
  return true;
}

// `mode` chooses between replacing (O_TRUNC) and adding at the end (O_APPEND). A folder that could
// not be made shows as a failed open.
bool store(const std::string& path, std::string_view content, int mode, bool isSynced) {
  makeDir(folderOf(path));
  const int file = ::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | mode, 0644);
  if (file < 0) return false;
  const bool isWritten = writeAll(file, content) && (!isSynced || ::fdatasync(file) == 0);
  // Closing comes first in the condition, so the descriptor is released even after a failed write.
  return ::close(file) == 0 && isWritten;
}

}  // namespace

bool isFileExist(const std::string& path) {
  std::error_code error;
  return fs::is_regular_file(path, error);
}

bool isDirExist(const std::string& path) {
  std::error_code error;
  return fs::is_directory(path, error);
}

std::optional<std::string> read(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  // Opening a folder as a stream can succeed, hence the second check.
  if (!file || !isFileExist(path)) return std::nullopt;
  std::ostringstream content;
  // An empty file sets the fail bit on `content`, but its text is still returned as an empty
  // string, not as a missing file.
  content << file.rdbuf();
  return std::move(content).str();
}

// A rename alone survives a kill; without the flush before it, a power cut could leave the new name on an
// empty file.
bool write(const std::string& path, std::string_view content) {
  // The draft lies beside the target, so the rename stays within one file system, as an atomic one
  // must.
  const std::string draft = path + ".saving";
  if (store(draft, content, O_TRUNC, true) && move(draft, path)) return true;
  remove(draft);
  return false;
}

bool writeDraft(const std::string& path, std::string_view content) {
  return store(path, content, O_TRUNC, false);
}

bool flush(const std::string& path) {
  const int file = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (file < 0) return false;
  const bool isFlushed = ::fdatasync(file) == 0;
  return ::close(file) == 0 && isFlushed;
}

bool append(const std::string& path, std::string_view content) {
  return store(path, content, O_APPEND, false);
}

bool move(const std::string& from, const std::string& to) {
  makeDir(folderOf(to));
  std::error_code error;
  fs::rename(from, to, error);
  return !error;
}

bool makeDir(const std::string& path) {
  std::error_code error;
  // The call returns false for a folder that already exists, so success is read from the error
  // code.
  fs::create_directories(path, error);
  return !error;
}

bool remove(const std::string& path) {
  std::error_code error;
  // Removing what does not exist is no error and gives true.
  fs::remove_all(path, error);
  return !error;
}

void cleanDir(const std::string& path) {
  // The names are collected before the first removal, so no iterator walks a folder while it
  // changes.
  for (const std::string& name : listDir(path)) remove(path + "/" + name);
}

std::vector<std::string> listDir(const std::string& path) {
  std::vector<std::string> names;
  std::error_code error;
  // An error turns the iterator into the end: a missing folder gives an empty list, and a failure
  // midway a shorter one.
  for (fs::directory_iterator at(path, error), end; at != end; at.increment(error)) {
    names.push_back(at->path().filename());
  }
  std::ranges::sort(names);
  return names;
}

std::vector<std::string> listFiles(const std::string& path) {
  std::vector<std::string> names;
  std::error_code error;
  for (fs::recursive_directory_iterator at(path, error), end; at != end; at.increment(error)) {
    if (at->is_regular_file(error)) names.push_back(at->path().lexically_relative(path));
  }
  std::ranges::sort(names);
  return names;
}

std::string folderOf(const std::string& path) { return fs::path(path).parent_path(); }

bool isSafeName(std::string_view name) {
  // The added slashes let one search find ".." at the start, middle or end, while "a..b" still
  // passes. An empty name becomes "//" and "/a" becomes "//a/", so one prefix test refuses both.
  const std::string slashed = "/" + stringUtil::replaceAll(name, "\\", "/") + "/";
  const bool hasDrive = name.size() > 1 && name[1] == ':';
  // C calls such as open stop at a null character, so they would see a shorter name than the one
  // checked.
  return !slashed.starts_with("//") && !hasDrive && !stringUtil::contains(slashed, "/../") &&
         name.find('\0') == name.npos;
}

}  // namespace filelib
