/*
 * Lists the picture paths that one builder's lines name, expanding each line into elements and
 * asking them for the art behind each picture key.
 */
#include "cUI/builder/kinds.hpp"

namespace prefabs {

std::vector<std::string> pictures(const Module& module, const std::string& builder) {
  std::vector<std::string> paths;
  const Value& lines = module.data[builder];
  if (!lines.isTable() || lines.kind() == Value::Kind::record) return paths;
  const Value placeholders = Value(module.data["pictures"]).merge(module.data["vars"]);
  for (const Value& line : lines) {
    for (const Element& element : expand(module, line, placeholders)) {
      for (const char* key : {"image", "button", "checkBox", "check", "back", "progress", "dot", "mask"}) {
        // A picture left empty is given in code.
        if (!element[key].isText()) continue;
        // Paths stay in line order, and a file shown twice is listed twice.
        if (std::string path = element.art(key); !path.empty()) paths.push_back(std::move(path));
      }
    }
  }
  return paths;
}

}  // namespace prefabs
