#include "boot_model/dataModules.hpp"

#include <map>

#include "platform/storage/resources.hpp"
#include "util/context.hpp"
#include "util/logging.hpp"
#include "util/stringUtil.hpp"

namespace dataModules {
namespace {

struct Modules {
  std::map<std::string, Value> loaded;
};

Resource builtIn(const std::string& name) {
  return {stringUtil::replaceAll(name, ".", "/") + ".json", BaseDir::resource};
}

}  // namespace

bool exists(const std::string& name) { return storage::exists(builtIn(name)); }

Value load(const std::string& name) {
  Value& module = state<Modules>().loaded[name];
  if (module.isAbsent()) module = Value::fromJson(storage::read(builtIn(name)).value_or(""));
  if (module.isAbsent()) logging::error("Module '", name, "' is missing or is not JSON");
  return module;
}

}  // namespace dataModules
