/*
 * Builds one layout builder into a tree of nodes under a root. `build` finds the builder, merges
 * the placeholders and expands each line into elements; a `Tree` makes each element's node, keeps
 * its bindings on the root, places it and joins it to its parent. Lines run in order, since a
 * parent or neighbour is looked up among the tags made so far. A piece comes back into `build`
 * through `make`, and the module's `within` and `depth` end that recursion.
 */
#include <algorithm>
#include <map>

#include "cUI/builder/bound.hpp"
#include "cUI/builder/kinds.hpp"
#include "cUI/button.hpp"
#include "platform/display/object.hpp"
#include "util/logging.hpp"

namespace prefabs {
namespace {

// `Module::resolve` adds one to the depth at each step into a piece, so depth 16 is still built
// and 17 is refused.
constexpr int maxPieceDepth = 16;

// Where an element goes from another's edge, `gap` away.
struct Side {
  const char* key;
  // The direction from the other element, on one axis only; y grows downwards, so `below` is +1.
  int x, y;
};
constexpr Side sides[] = {{"below", 0, 1}, {"above", 0, -1}, {"rightOf", 1, 0}, {"leftOf", -1, 0}};

// Fractions of the parent's width and height from its top left. An unknown name gives nullopt,
// which `place` logs.
std::optional<Point> pointOf(std::string_view name) {
  constexpr std::pair<std::string_view, Point> points[] = {
      {"topLeft", {0, 0}},    {"top", {0.5, 0}},      {"topRight", {1, 0}},
      {"left", {0, 0.5}},     {"center", {0.5, 0.5}}, {"right", {1, 0.5}},
      {"bottomLeft", {0, 1}}, {"bottom", {0.5, 1}},   {"bottomRight", {1, 1}}};
  const auto found = std::ranges::find(points, name, &std::pair<std::string_view, Point>::first);
  return found == std::end(points) ? std::nullopt : std::optional(found->second);
}

// The other's place on the cross axis; on the main one, this node's near edge `gap` from the other's far
// edge.
Point beside(Node other, Node node, const Side& side, double gap) {
  const Bounds theirs = other.boundsInParent(), mine = node.boundsInParent();
  Point at = other.position();
  // `node.y() - mine.yMin` is how far the origin lies under the node's top edge, wherever the node
  // is now. With the other's yMax 100, a gap of 10 and a node at 0 reaching from -20 to 20, y
  // becomes 130 and the top edge 110.
  if (side.y > 0) at.y = theirs.yMax + gap + node.y() - mine.yMin;
  if (side.y < 0) at.y = theirs.yMin - gap - (mine.yMax - node.y());
  if (side.x > 0) at.x = theirs.xMax + gap + node.x() - mine.xMin;
  if (side.x < 0) at.x = theirs.xMin - gap - (mine.xMax - node.x());
  return at;
}

// The root of a button piece answers for its caption and its face.
class ButtonPiece final : public display::Object {
 public:
  void setText(const std::string& text) override { handle().f("tip").setText(text); }
  // `resized` calls this for a piece with `size`, so the size goes to the `btn` node and not to
  // the group.
  void setSize(Size size) override { handle().f("btn").setSize(size.width, size.height); }
};

class Tree {
 public:
  explicit Tree(Node root) : root_(root) {}

  void add(const Element& element) {
    const Node parent = parentOf(element), node = make(element);
    keepTargets(root_, node, element);
    const std::string tag = element["tag"].text();
    place(parent, node, element);  // before it joins, so that a group's bounds are those of what it held
    tag.empty() ? parent.insert(node) : parent.insertWithTag(tag, node);
    if (tag.empty()) return;
    // Such a node can be reached from the root by its tag, however deep its parent lies.
    if (tag.starts_with('_')) root_.setField(tag, node);
    // A tag used again replaces the earlier node: after a line repeated three times, `below` its
    // tag means the third copy.
    latest_[tag] = node;
  }

 private:
  Node parentOf(const Element& element) const {
    const std::string path = element["in"].text();
    if (path.empty()) return root_;
    const Node parent = earlier(path);
    if (!parent) element.complain("no earlier element is its parent");
    return parent ? parent : root_;
  }

  // The latest element with the tag, or a path from it.
  Node earlier(const std::string& path) const {
    // For "panel/list/title", `panel` is looked up here and "list/title" is asked of that node.
    const size_t slash = path.find('/');
    const auto found = latest_.find(path.substr(0, slash));
    if (found == latest_.end()) return {};
    return slash == path.npos ? found->second : found->second[path.substr(slash + 1)];
  }

  // `at` moves on from the point that `on` or one side names; `gap` is a side's.
  void place(Node parent, Node node, const Element& element) const {
    const auto placing =
        std::ranges::count_if(sides, [&](const Side& side) { return element.has(side.key); });
    if (placing > 1) return element.complain("two sides place it");
    if (placing > 0 && element.has("on")) return element.complain("'on' and a side both place it");
    if (element.has("gap") && placing == 0) return element.complain("'gap' needs a side");
    // `make` has already moved the node to `at`; with `on` or a side, the position is set anew and
    // `at` is added to it.
    const Point offset = element.pair("at");
    if (element.has("on")) {
      const std::optional<Point> fraction = pointOf(element["on"].text());
      if (!fraction) return element.complain(concat("'", element["on"], "' is no point of the parent"));
      node.at(parent.localBounds().pointAt(*fraction) + offset);
    }
    for (const Side& side : sides) {
      if (!element.has(side.key)) continue;
      const Node other = earlier(element[side.key].text());
      if (!other) return element.complain(concat("no earlier element is '", element[side.key], "'"));
      node.at(beside(other, node, side, element["gap"].number()) + offset);
    }
  }

  Node root_;
  std::map<std::string, Node> latest_;
};

// Reads the lines before styles and placeholders are filled, so the tag must stand in the line
// itself.
bool isButtonPiece(const Value& lines) {
  return std::any_of(lines.begin(), lines.end(),
                     [](const Value& line) { return line["tag"] == "btn" && !line.has("in"); });
}

}  // namespace

Node build(const Module& outer, std::string builder, const Value& with, const Value& record) {
  if (outer.data.isAbsent()) return {};
  if (builder.empty() && outer.builders().size() == 1) builder = outer.builders().front();
  const Value& lines = outer.data[builder];
  // A piece that holds itself, even many times over, ends at once.
  const std::string self = concat(outer.path, ":", builder);
  const bool holdsItself = std::ranges::count(outer.within, self) > 0 || outer.depth > maxPieceDepth;
  // A copy, so that `self` marks only what is built inside this piece; the same piece may stand
  // twice side by side.
  Module module = outer;
  module.within.push_back(self);
  if (!lines.isTable() || holdsItself) {
    logging::error("Layout '", module.path, "': '", builder,
                   lines.isTable() ? "' holds itself" : "' is no builder");
    return {};
  }
  if (lines.empty()) logging::info(builder.substr(builder.starts_with("create") ? 6 : 0), "里面无内容");
  const Value placeholders = Value(module.data["pictures"]).merge(module.data["vars"]).merge(with);
  if (lines.kind() == Value::Kind::record) {
    // A builder that is one record is one line, whose node is itself the root. No `Tree` tags or
    // places it, and of a repeat only the first copy is made.
    const std::vector<Element> only = expand(module, lines, placeholders, record);
    return only.empty() ? newGroup() : make(only.front());
  }
  const Node root = isButtonPiece(lines) ? display::make<ButtonPiece>() : newGroup();
  Tree tree(root);
  for (const Value& line : lines) {
    for (const Element& element : expand(module, line, placeholders, record)) tree.add(element);
  }
  return root;
}

}  // namespace prefabs
