#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Files by full path. Nothing here throws; whatever writes makes the folders it needs.
namespace filelib {

bool isFileExist(const std::string& path);
bool isDirExist(const std::string& path);
std::optional<std::string> read(const std::string& path);
// Atomic and flushed: a kill or a power cut leaves the old content or the new.
bool write(const std::string& path, std::string_view content);
// Neither atomic nor flushed: for the many files of a draft folder, each flushed with `flush` once all are
// written, before the folder is used. A flush apiece as they come costs far more.
bool writeDraft(const std::string& path, std::string_view content);
bool flush(const std::string& path);
bool append(const std::string& path, std::string_view content);
bool move(const std::string& from, const std::string& to);
bool makeDir(const std::string& path);
// A file, or a folder with all it holds.
bool remove(const std::string& path);
// Empties a folder and keeps it.
void cleanDir(const std::string& path);
// Sorted names of what lies directly in a folder.
std::vector<std::string> listDir(const std::string& path);
// Sorted relative paths of every file below a folder.
std::vector<std::string> listFiles(const std::string& path);
std::string folderOf(const std::string& path);
// False for a name that is empty or absolute, or could climb out of its folder.
bool isSafeName(std::string_view name);

}  // namespace filelib
