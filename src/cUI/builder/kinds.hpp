#pragma once

#include "cUI/builder/element.hpp"

namespace prefabs {

bool isKnownKey(std::string_view key);
// The element's node, with every setting but its tag and parent.
Node make(const Element& element);
// Without a builder's name: the module's only one. `record` is a bound row's (see `expand`).
Node build(const Module& module, std::string builder, const Value& with, const Value& record = {});
// The files that the builder's own lines show, hidden ones included; its pieces have their own.
std::vector<std::string> pictures(const Module& module, const std::string& builder);

// The text that a layout gave a node, when it has gaps to fill.
struct Pattern {
  std::string text;
};

}  // namespace prefabs
