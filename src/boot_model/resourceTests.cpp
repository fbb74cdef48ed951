#include "boot_model/resourceTests.hpp"

#include <map>

#include "platform/storage/resources.hpp"
#include "util/context.hpp"
#include "util/filelib.hpp"
#include "util/logging.hpp"

namespace {

struct LookUps {
  std::map<std::string, int> counts;
};

}  // namespace

std::optional<int> IsLocalResExists(const std::string& path) {
  if (!storage::exists({path, BaseDir::resource})) return std::nullopt;
  return ++state<LookUps>().counts.try_emplace(path, 1).first->second;
}

bool IsResExists(const std::string& path) { return IsLocalResExists(path) || storage::isInUpdateTree(path); }

void LogNoUseRes() {
  for (const std::string& root : storage::directories().resources) {
    for (const std::string& name : filelib::listFiles(root + "/assets")) {
      if (!state<LookUps>().counts.contains("assets/" + name)) logging::info("assets/", name);
    }
  }
}
