#include "data/clientData.hpp"

#include <map>

#include "boot_model/dataModules.hpp"
#include "util/context.hpp"

namespace clientData {
namespace {

struct Tables {
  std::map<std::string, Value> byName;
};

}  // namespace

const Value& table(const std::string& name) {
  Value& table = state<Tables>().byName[name];
  if (table.isAbsent()) table = dataModules::load("assets.data." + name);
  return table;
}

}  // namespace clientData
