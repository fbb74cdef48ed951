#include "boot_model/fileTools.hpp"

#include "util/filelib.hpp"
#include "util/logging.hpp"

namespace fileTools {

bool doesFileExist(const Resource& file) {
  const auto path = storage::locate(file);
  logging::info(path.value_or(file.name), " ", path ? "有文件" : "没有文件");
  return path.has_value();
}

bool copyFile(const Resource& source, const std::string& target, bool overwrite) {
  if (!doesFileExist(source) || !filelib::isSafeName(target)) return false;
  if (!overwrite && doesFileExist({target, BaseDir::documents})) return true;
  const auto content = storage::read(source);
  if (content && filelib::write(storage::documentsPath(target), *content)) return true;
  logging::error("File error: ", content ? "Write error! " + target : "Read error! " + source.name);
  return false;
}

void rmdirOrFile(const std::string& name) {
  if (filelib::isSafeName(name)) filelib::remove(storage::documentsPath(name));
}

}  // namespace fileTools
