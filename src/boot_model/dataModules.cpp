#include "boot_model/dataModules.hpp"

#include <map>

#include "boot_model/loadTools.hpp"
#include "platform/storage/resources.hpp"
#include "platform/system/settings.hpp"
#include "util/context.hpp"
#include "util/logging.hpp"
#include "util/stringUtil.hpp"

namespace dataModules {
namespace {

struct Modules {
  std::map<std::string, Value> loaded;
  std::map<std::string, std::string> patches;
};

Resource builtIn(const std::string& name) {
  return {stringUtil::replaceAll(name, ".", "/") + ".json", BaseDir::resource};
}

std::optional<Resource> updated(const std::string& name) {
  const std::string file = stringUtil::replaceAll(name, ".", "/") + ".lu";
  if (!storage::isInUpdateTree(file) || !loadTools::isOpenHotUpdate() || device::info().isSimulator)
    return std::nullopt;
  return Resource("source/" + file, BaseDir::documents);
}

std::optional<std::string> replacementText(const std::string& name) {
  const auto& patches = state<Modules>().patches;
  if (const auto patch = patches.find(name); patch != patches.end()) return patch->second;
  const auto file = updated(name);
  return file ? std::optional(loadTools::jiemi(storage::read(*file).value_or(""))) : std::nullopt;
}

Value readUpdated(const std::string& name) {
  const auto text = replacementText(name);
  if (!text) return {};
  const Value module = Value::fromJson(*text);
  if (module.isAbsent()) logging::error("this module is not loader ", name);
  return module;
}

}  // namespace

bool exists(const std::string& name) {
  return state<Modules>().patches.contains(name) || updated(name) || storage::exists(builtIn(name));
}

Value load(const std::string& name) {
  Value& module = state<Modules>().loaded[name];
  if (module.isAbsent()) module = readUpdated(name);
  if (module.isAbsent()) module = Value::fromJson(storage::read(builtIn(name)).value_or(""));
  if (module.isAbsent()) logging::error("Module '", name, "' is missing or is not JSON");
  return module;
}

void patch(const std::string& name, std::string text) { state<Modules>().patches[name] = std::move(text); }

}  // namespace dataModules
