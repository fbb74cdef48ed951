/*
 * Gives typed access to built layouts: elements found by path, texts filled from their patterns,
 * and values read from a layout module. A tree starts in `create`; `bind` then declares what its
 * bound names stand for and writes them, and `update` writes later changes. Patterns and bound
 * state are attached to nodes rather than held in the handle, so another handle to the same node
 * finds them too. The module methods hold just a path and load the module by it in each call.
 */
#include "cUI/prefab.hpp"

#include <optional>

#include "cUI/attached.hpp"
#include "cUI/builder/bound.hpp"
#include "cUI/builder/kinds.hpp"
#include "cUI/gColor.hpp"
#include "platform/display/imageObject.hpp"
#include "platform/scroll/scrollObject.hpp"
#include "util/logging.hpp"
#include "util/stringUtil.hpp"

namespace {

// An element of the wrong kind is logged but still returned, so a caller can't take a live handle
// as proof of its kind. The kind test is skipped when nothing was found.
template <class Kind>
Kind find(Node root, std::string_view path, const char* kind, bool (*isOfKind)(Kind)) {
  const Kind found = root[path].as<Kind>();
  if (found && !isOfKind(found)) logging::error("The element '", path, "' is no ", kind);
  return found;
}

// A rich text has at least one line even when its markup is empty, since clearing it starts a new
// line; `lines` is empty for a node of another kind.
bool isRich(cui::RichText node) { return !node.lines().empty(); }

}  // namespace

using namespace cui;

Button Prefab::button(std::string_view path) const {
  return find<Button>(*this, path, "button", [](Button node) { return isButton(node); });
}

CheckBox Prefab::checkBox(std::string_view path) const {
  return find<CheckBox>(*this, path, "check box", [](CheckBox node) { return !node.getBounds().isEmpty(); });
}

InputField Prefab::input(std::string_view path) const {
  return find<InputField>(*this, path, "input field", [](InputField node) { return isInputField(node); });
}

Progress Prefab::progress(std::string_view path) const {
  // `bar` gives an empty handle for a node that is no progress control, which is what tells the
  // kinds apart.
  return find<Progress>(*this, path, "progress bar", [](Progress node) { return node.bar().isExist(); });
}

RichText Prefab::rich(std::string_view path) const {
  return find<RichText>(*this, path, "rich text", isRich);
}

RowList Prefab::list(std::string_view path) const {
  return find<RowList>(*this, path, "list", [](RowList node) { return node.view().isExist(); });
}

ScrollView Prefab::scroll(std::string_view path) const {
  return find<ScrollView>(*this, path, "scroll view", [](ScrollView node) {
    return display::objectOf<scroll::ScrollObject>(node) != nullptr;
  });
}

Image Prefab::image(std::string_view path) const {
  return find<Image>(*this, path, "image",
                     [](Image node) { return display::objectOf<display::ImageObject>(node) != nullptr; });
}

Text Prefab::label(std::string_view path) const {
  return find<Text>(*this, path, "plain text", [](Text node) { return node.lineCount() > 0; });
}

// Fills from the attached pattern, not from the text on show, so it can be called again: "Level
// {1}" filled with 3 and later with 4 shows "Level 4". A node without a pattern is returned
// unchanged.
Node Prefab::fillAll(std::string_view path, std::initializer_list<Shown> values) const {
  const Node node = (*this)[path];
  const prefabs::Pattern* pattern = Attached<prefabs::Pattern>::find(node);
  if (node && !pattern) logging::error("The element '", path, "' has nothing to fill");
  if (!pattern) return node;
  // Rich text needs the filler that knows markup, or a value could be read as tags.
  return node.setText(isRich(node.as<RichText>()) ? markup::fill(pattern->text, values)
                                                  : stringUtil::fill(pattern->text, values));
}

void Prefab::bind(cui::Bindings bindings, cui::RowHooks rowHooks) const {
  prefabs::Bound* bound = Attached<prefabs::Bound>::find(*this);
  // A layout built on a tree that has gone is dead itself, and binds nothing, as any handle's calls do
  // nothing.
  if (!bound && !bindings.empty() && *this) {
    // One message naming the first binding stands for them all.
    logging::error("No line of this layout binds '", bindings.front().first, "'");
    return;
  }
  if (!bound) return;
  // The names must be declared before the first update, which reads them to write the properties.
  prefabs::declare(*bound, std::move(bindings), std::move(rowHooks));
  prefabs::update(*bound);
}

bool Prefab::update() const {
  prefabs::Bound* bound = Attached<prefabs::Bound>::find(*this);
  // Gives false for a layout that binds nothing.
  return bound && prefabs::update(*bound);
}

Prefab PrefabModule::create(std::string_view builder, const Value& with, const Value& markup) const {
  return prefabs::build(prefabs::Module::load(path_), std::string(builder), prefabs::given(with, markup))
      .as<Prefab>();
}

std::vector<std::string> PrefabModule::builders() const { return prefabs::Module::load(path_).builders(); }

std::vector<std::string> PrefabModule::pictures(const std::string& builder) const {
  return prefabs::pictures(prefabs::Module::load(path_), builder);
}

// The list is a section of the module, such as "vars" or "pictures". A missing name is logged here
// and the absent value still returned, so callers choose their own fallback and needn't log it
// again.
Value PrefabModule::named(const char* list, std::string_view name) const {
  Value value = prefabs::Module::load(path_).data[list][name];
  if (value.isAbsent()) logging::error("Layout '", path_, "' has no '", name, "' in its ", list);
  return value;
}

double PrefabModule::number(std::string_view name) const { return named("vars", name).number(); }

namespace {

// List items count from 1, so [120, 40] has 120 at index 1 and 40 at index 2.
bool isPair(const Value& value) {
  return value.kind() == Value::Kind::list && value.size() == 2 && value[1].isNumber() && value[2].isNumber();
}

// Each item of a list as `read` gives it, or none (logged) where the value is no list or an item is not of
// its kind.
template <class Item, class Read>
std::vector<Item> listOf(const Value& value, std::string_view path, std::string_view name, const char* what,
                         Read read) {
  // Already logged by `named`, so no second message.
  if (value.isAbsent()) return {};
  std::vector<Item> items;
  if (value.kind() == Value::Kind::list) {
    for (const Value& each : value) {
      const std::optional<Item> item = read(each);
      // Stopping early leaves fewer items than the value has, which the size check below reports.
      // [1, "a", 3] stops with one item of three, so it is logged once and gives none.
      if (!item) break;
      items.push_back(*item);
    }
  }
  // An empty list passes this test and gives no items without a message.
  if (value.kind() != Value::Kind::list || items.size() != static_cast<size_t>(value.size())) {
    logging::error("Layout '", path, "': '", name, "' is no list of ", what);
    return {};
  }
  return items;
}

}  // namespace

Point PrefabModule::point(std::string_view name) const {
  const Value value = named("vars", name);
  // An absent value is excluded because `named` has logged it; it still ends as the zero point
  // below.
  if (value.isPresent() && !isPair(value))
    logging::error("Layout '", path_, "': '", name, "' is no pair of numbers");
  return isPair(value) ? Point{value[1].number(), value[2].number()} : Point{};
}

std::vector<Point> PrefabModule::points(std::string_view name) const {
  return listOf<Point>(named("vars", name), path_, name, "pairs of numbers",
                       [](const Value& pair) -> std::optional<Point> {
                         if (!isPair(pair)) return std::nullopt;
                         return Point{pair[1].number(), pair[2].number()};
                       });
}

std::vector<double> PrefabModule::numbers(std::string_view name) const {
  return listOf<double>(named("vars", name), path_, name, "numbers", [](const Value& number) {
    return number.isNumber() ? std::optional(number.number()) : std::nullopt;
  });
}

Color PrefabModule::color(std::string_view name) const {
  const Value value = named("vars", name);
  // Wrapped as a line with a single property, so that the value is read by the same rules as a
  // colour in a layout line.
  const prefabs::Element line{prefabs::Module::load(path_), {{std::string(name), value}}};
  return line.colorOf(value).value_or(Color::white());
}

std::string PrefabModule::picture(std::string_view name, const Value& with) const {
  const prefabs::Module module = prefabs::Module::load(path_);
  const Value pattern = named("pictures", name);
  // Must come before the expansion, which would otherwise run on an absent pattern.
  if (pattern.isAbsent()) return "";
  const Value placeholders = Value(module.data["vars"]).merge(prefabs::given(with));
  // The pattern is expanded as a one-line layout: "boss{id}" with an id of 7 asks for the art
  // "boss7".
  return prefabs::expand(module, {{"image", pattern}}, placeholders).front().art("image");
}
