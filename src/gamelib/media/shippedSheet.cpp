/*
 * Builds each sheet on the first request for its path and hands out the stored one afterwards, so
 * callers share a single copy.
 */
#include "gamelib/media/shippedSheet.hpp"

#include <map>

#include "boot_model/dataModules.hpp"
#include "util/context.hpp"
#include "util/stringUtil.hpp"

namespace {

struct ShippedSheets {
  // Adding to a std::map leaves its other entries in place, so references already handed out stay
  // valid as more paths arrive.
  std::map<std::string, Sheet> byPath;
};

}  // namespace

const Sheet& shippedSheet(const std::string& path) {
  const auto [entry, isNew] = state<ShippedSheets>().byPath.try_emplace(path);
  if (isNew) {
    const Value descriptor = dataModules::load(stringUtil::replaceAll(path, "/", "."));
    // Without a descriptor the entry keeps its default sheet, and later calls return that without
    // another load.
    if (descriptor.isPresent()) entry->second = Sheet::fromDescriptor(path + ".png", descriptor);
  }
  return entry->second;
}
