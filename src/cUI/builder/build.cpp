#include <map>

#include "cUI/builder/bound.hpp"
#include "cUI/builder/kinds.hpp"
#include "cUI/button.hpp"
#include "platform/display/object.hpp"
#include "util/logging.hpp"

namespace prefabs {
namespace {

constexpr int maxPieceDepth = 16;

// The root of a button piece answers for its caption and its face.
class ButtonPiece final : public display::Object {
 public:
  void setText(const std::string& text) override { handle().f("tip").setText(text); }
  void setSize(Size size) override { handle().f("btn").setSize(size.width, size.height); }
};

class Tree {
 public:
  explicit Tree(Node root) : root_(root) {}

  void add(const Element& element) {
    const Node parent = parentOf(element), node = make(element);
    keepTargets(root_, node, element);
    const std::string tag = element["tag"].text();
    if (tag.empty()) return parent.insert(node);
    parent.insertWithTag(tag, node);
    if (tag.starts_with('_')) root_.setField(tag, node);
    latest_[tag] = node;
  }

 private:
  Node parentOf(const Element& element) const {
    const std::string path = element["in"].text();
    if (path.empty()) return root_;
    const size_t slash = path.find('/');
    const auto found = latest_.find(path.substr(0, slash));
    if (found != latest_.end())
      return slash == path.npos ? found->second : found->second[path.substr(slash + 1)];
    element.complain("no earlier element is its parent");
    return root_;
  }

  Node root_;
  std::map<std::string, Node> latest_;
};

bool isButtonPiece(const Value& lines) {
  return std::any_of(lines.begin(), lines.end(),
                     [](const Value& line) { return line["tag"] == "btn" && !line.has("in"); });
}

}  // namespace

Node build(const Module& outer, std::string builder, const Value& with) {
  if (outer.data.isAbsent()) return {};
  if (builder.empty() && outer.builders().size() == 1) builder = outer.builders().front();
  const Value& lines = outer.data[builder];
  // A piece that holds itself, even many times over, ends at once.
  const std::string self = concat(outer.path, ":", builder);
  const bool holdsItself = std::ranges::count(outer.within, self) > 0 || outer.depth > maxPieceDepth;
  Module module = outer;
  module.within.push_back(self);
  if (!lines.isTable() || holdsItself) {
    logging::error("Layout '", module.path, "': '", builder,
                   lines.isTable() ? "' holds itself" : "' is no builder");
    return {};
  }
  if (lines.empty()) logging::info(builder.substr(builder.starts_with("create") ? 6 : 0), "里面无内容");
  const Value placeholders = Value(module.data["vars"]).merge(with);
  if (lines.kind() == Value::Kind::record) {
    const std::vector<Element> only = expand(module, lines, placeholders);
    return only.empty() ? newGroup() : make(only.front());
  }
  const Node root = isButtonPiece(lines) ? display::make<ButtonPiece>() : newGroup();
  Tree tree(root);
  for (const Value& line : lines) {
    for (const Element& element : expand(module, line, placeholders)) tree.add(element);
  }
  return root;
}

}  // namespace prefabs
