#include "cUI/builder/bound.hpp"

#include <algorithm>
#include <cctype>
#include <set>

#include "cUI/attached.hpp"
#include "cUI/builder/kinds.hpp"
#include "cUI/prefab.hpp"
#include "tools/markup.hpp"
#include "util/logging.hpp"

namespace prefabs {
namespace {

using Kind = Target::Kind;

// How often an update writes again for what its own writing changed.
constexpr int maxRounds = 8;

// Calls `each` with every "{name}" of a text and where it lies; "{1}" is left for `fill`.
template <class Each>
void forEachName(std::string_view text, Each each) {
  for (size_t open = text.find('{'); open != text.npos; open = text.find('{', open + 1)) {
    const size_t close = text.find('}', open);
    if (close == text.npos) return;
    const std::string_view name = text.substr(open + 1, close - open - 1);
    if (!name.empty() && std::isalpha(static_cast<unsigned char>(name.front()))) each(name, open, close);
  }
}

// A picture may name its art by a pattern, "bg{kind}.jpg", as a text does.
bool isPattern(const Target& target) {
  return target.kind == Kind::text || target.kind == Kind::rich ||
         (target.kind == Kind::picture && target.pattern.find('{') != std::string::npos);
}

std::vector<std::string> namesOf(const Target& target) {
  if (!isPattern(target)) return {target.pattern};
  std::vector<std::string> names;
  forEachName(target.pattern, [&](std::string_view name, size_t, size_t) { names.emplace_back(name); });
  return names;
}

void keep(Node root, Target target) {
  Bound* bound = Attached<Bound>::of(root);
  bound->root = root;
  bound->layout = target.module.path;
  bound->targets.push_back(std::move(target));
}

// A key whose value is one name, on the kind of element that it may stand on.
void keepNamed(Node root, Target target, const Element& element, const char* key, bool fits) {
  const Value& name = element[key];
  if (name.isAbsent()) return;
  if (!name.isText() || !fits) return element.complain(concat("'", key, "' cannot be bound here"));
  target.pattern = name.text();
  keep(root, std::move(target));
}

// Each binding is read once an update, and only if something shows it.
class Read {
 public:
  explicit Read(const Bound& bound) : bound_(bound) {}

  const Value& operator()(const std::string& name) {
    if (const auto found = now_.find(name); found != now_.end()) return found->second;
    const auto binding = bound_.bindings.find(name);
    return now_.emplace(name, binding == bound_.bindings.end() ? Value() : binding->second()).first->second;
  }

 private:
  const Bound& bound_;
  std::map<std::string, Value, std::less<>> now_;
};

std::string filled(const Target& target, Read& read) {
  std::string text;
  size_t done = 0;
  forEachName(target.pattern, [&](std::string_view name, size_t open, size_t close) {
    const std::string shown = Shown(read(std::string(name))).text;
    text += concat(target.pattern.substr(done, open - done),
                   target.kind == Kind::rich ? markup::escape(shown) : shown);
    done = close + 1;
  });
  return unguarded(text + target.pattern.substr(done), target.kind == Kind::rich);
}

// A name from the layout's `pictures`, or art.
std::string pictureOf(const Target& target, const Value& value) {
  const Value& named = target.module.data["pictures"][value.text()];
  return Element{target.module, {{"image", named.isAbsent() ? value : named}}}.art("image");
}

// A colour that the layout names in its `vars`, or a colour's own name or digits.
Value colorName(const Module& module, const Value& value) {
  const Value& named = module.data["vars"][value.text()];
  return named.isAbsent() ? value : named;
}

Value valueOf(const Target& target, Read& read) {
  switch (target.kind) {
    case Kind::text:
    case Kind::rich: return filled(target, read);
    case Kind::markup: return Shown(read(target.pattern)).text;
    case Kind::visible:
    case Kind::enabled:
    case Kind::available: return read(target.pattern).flag();
    case Kind::picture: {
      const Value name = isPattern(target) ? Value(filled(target, read)) : read(target.pattern);
      return name.text().empty() ? Value("") : Value(pictureOf(target, name));
    }
    case Kind::fillColor: return colorName(target.module, read(target.pattern));
    case Kind::rows: return read(target.pattern);
  }
  return {};
}

void buildRow(const Module& layout, const std::string& rowBuilder, Node row, const Value& item,
              const cui::RowHook& hook) {
  const auto [module, builder] = layout.resolve(rowBuilder, true);
  const Node built = build(module, builder, {}, item);
  row.add(built);
  if (Bound* own = Attached<Bound>::find(built)) bindRecord(*own, item);
  hook(built.as<Prefab>(), item);
}

bool hasLostRows(const Target& target) {
  return std::ranges::any_of(target.rows, [](const Target::Row& row) { return !row.node.isExist(); });
}

// Rows equal to one shown before keep their node, in their new place; the rest are built, and those gone
// are removed. A row whose node something else removed is built again. The nodes follow the rows' order, as
// drawing and touches do.
void writeRows(Target& target, const Value& items, const cui::RowHook& hook) {
  const ScrollView view = target.node.as<cui::RowList>().view();
  std::erase_if(target.rows, [](const Target::Row& row) { return !row.node.isExist(); });
  std::vector<Target::Row> rows;
  for (const Value& item : items) {
    const auto kept = std::ranges::find(target.rows, item, &Target::Row::item);
    if (kept != target.rows.end()) {
      rows.push_back(std::move(*kept));
      target.rows.erase(kept);
      continue;
    }
    const Node row = newGroup(view);
    buildRow(target.module, target.rowBuilder, row, item, hook);
    rows.push_back({item, row});
  }
  for (const Target::Row& gone : target.rows) gone.node.removeSelf();
  for (int index = 0; const Target::Row& row : rows) {
    row.node.toFront().setAnchor(0.5, 0).at(view.width() / 2, target.rowTop + index++ * target.rowHeight);
  }
  view.setScrollHeight(rows.empty() ? 0
                                    : target.rowTop + static_cast<double>(rows.size()) * target.rowHeight);
  target.rows = std::move(rows);
}

// A table builds a row only as it comes into sight, so a change builds its rows again as they show.
void writeTableRows(const Target& target, const Value& items, const cui::RowHook& hook) {
  std::vector<Value> records(items.begin(), items.end());
  target.node.as<cui::RowList>().setItems(
      std::move(records), {.rowHeight = target.rowHeight},
      [module = target.module, builder = target.rowBuilder, hook](Node row, const Value& item, int) {
        buildRow(module, builder, row, item, hook);
      });
}

void write(const Bound& bound, Target& target, const Value& value) {
  switch (target.kind) {
    case Kind::text:
    case Kind::rich:
    case Kind::markup: target.node.setText(value.text()); break;
    case Kind::visible: target.node.setVisible(value.flag()); break;
    case Kind::enabled:
      if (cui::isButton(target.node)) {
        target.node.as<cui::Button>().setEnabled(value.flag());
      } else {
        target.node.as<cui::CheckBox>().setEnabled(value.flag());
      }
      break;
    case Kind::available: target.node.as<cui::Button>().setAvailable(value.flag()); break;
    case Kind::picture: target.node.as<Image>().setPicture(value.text()); break;
    case Kind::fillColor:
      if (const auto color = Element{target.module, {}}.colorOf(value)) target.node.setFillColor(*color);
      break;
    case Kind::rows: {
      const auto found = bound.rowHooks.find(target.pattern);
      const cui::RowHook hook = found == bound.rowHooks.end() ? cui::RowHook() : found->second;
      target.isOnSight ? writeTableRows(target, value, hook) : writeRows(target, value, hook);
      break;
    }
  }
}

// What shows an unbound name keeps what the layout gave it.
void dropUnbound(Bound& bound) {
  std::erase_if(bound.targets, [&](const Target& target) {
    return std::ranges::any_of(namesOf(target),
                               [&](const std::string& name) { return !bound.bindings.contains(name); });
  });
  for (Target& target : bound.targets) target.shown.reset();
}

bool isPieceButton(Node node, const Element& element) { return element.has("piece") && cui::isButton(node); }

void keepRows(Node root, Target rows, const Element& element) {
  const bool isList = element.has("list") || element.has("table");
  if (!element.has("rows") || !isList) return keepNamed(root, std::move(rows), element, "rows", isList);
  rows.isOnSight = element.has("table");
  rows.rowBuilder = element["row"].text();
  rows.rowHeight = element["rowHeight"].number();
  rows.rowTop = element["rowTop"].number();
  if (rows.rowBuilder.empty()) return element.complain("'rows' needs a 'row' builder");
  if (rows.rowHeight <= 0) return element.complain("'rows' needs a 'rowHeight' above 0");
  keepNamed(root, std::move(rows), element, "rows", true);
}

// Its targets keep their places while it writes, since a declaration waits; a removed root stops it.
bool writeChanged(Bound& bound) {
  Read read(bound);
  bool wrote = false;
  for (Target& target : bound.targets) {
    if (!bound.root.isExist()) break;
    // A line that its screen removed shows nothing more: a list gone with its parent would lose every row
    // it built, and be built again at each update.
    if (!target.node.isExist()) continue;
    const Value value = valueOf(target, read);
    if (target.shown == value && !(target.kind == Kind::rows && hasLostRows(target))) continue;
    target.shown = value;
    write(bound, target, value);
    wrote = true;
  }
  return wrote;
}

}  // namespace

void keepTargets(Node root, Node node, const Element& element) {
  if (!node) return;
  const Target blank{.node = node, .kind = Kind::text, .module = element.module};
  for (const char* key : {"text", "rich", "caption"}) {
    const std::string text = (element.patterns.has(key) ? element.patterns[key] : element[key]).text();
    bool isBound = false;
    forEachName(text, [&](std::string_view, size_t, size_t) { isBound = true; });
    if (!isBound) continue;
    if (hasFillSlot(text)) {
      element.complain(concat("'", key, "' mixes a '{1}' to fill with bound names"));
      continue;
    }
    Target target = blank;
    target.kind = key == std::string_view("rich") ? Kind::rich : Kind::text;
    target.pattern = text;
    // A piece button shows its caption in its own text.
    if (key == std::string_view("caption") && element.has("piece")) target.node = node.f("tip");
    keep(root, std::move(target));
  }
  const auto with = [&](Kind kind) {
    Target target = blank;
    target.kind = kind;
    return target;
  };
  // Markup that the model's own formatting made, shown as markup.
  keepNamed(root, with(Kind::markup), element, "markup", element.has("rich"));
  keepNamed(root, with(Kind::visible), element, "visible", true);
  keepNamed(root, with(Kind::enabled), element, "enabled",
            element.has("button") || element.has("checkBox") || isPieceButton(node, element));
  // Shut and grey, as a button that waits for a condition shows.
  keepNamed(root, with(Kind::available), element, "available",
            element.has("button") || isPieceButton(node, element));
  keepNamed(root, with(Kind::picture), element, "picture", element.has("image"));
  keepNamed(root, with(Kind::fillColor), element, "fillColor", element.has("text") || element.has("rich"));
  keepRows(root, with(Kind::rows), element);
}

namespace {

// What the layout's `vars` and `pictures` name is filled in when it is built, so a binding of that name
// would show nowhere, or in place of the layout's own value.
bool isNamedByLayout(const Bound& bound, const std::string& name) {
  return std::ranges::any_of(bound.targets, [&](const Target& target) {
    return target.module.data["vars"].has(name) || target.module.data["pictures"].has(name);
  });
}

void declareNow(Bound& bound, cui::Bindings bindings, cui::RowHooks rowHooks) {
  std::set<std::string, std::less<>> used;
  for (const Target& target : bound.targets) {
    for (const std::string& name : namesOf(target)) used.insert(name);
  }
  bound.bindings.clear();
  for (auto& [name, read] : bindings) {
    if (!used.contains(name)) {
      logging::error("Layout '", bound.layout, "': ",
                     isNamedByLayout(bound, name)
                         ? concat("'", name, "' is named by its vars or pictures, which fill it in")
                         : concat("no line shows '", name, "'"));
    }
    bound.bindings.insert_or_assign(name, std::move(read));
  }
  for (const std::string& name : used) {
    if (!bound.bindings.contains(name))
      logging::error("Layout '", bound.layout, "': '", name, "' is not bound");
  }
  bound.rowHooks.clear();
  for (auto& [name, hook] : rowHooks) {
    const bool isRows = std::ranges::any_of(bound.targets, [&](const Target& target) {
      return target.kind == Kind::rows && target.pattern == name;
    });
    if (!isRows) logging::error("Layout '", bound.layout, "': no list's rows are '", name, "'");
    bound.rowHooks.insert_or_assign(name, std::move(hook));
  }
  dropUnbound(bound);
}

}  // namespace

void declare(Bound& bound, cui::Bindings bindings, cui::RowHooks rowHooks) {
  if (!bound.isUpdating) return declareNow(bound, std::move(bindings), std::move(rowHooks));
  bound.declared = Bound::Declared{std::move(bindings), std::move(rowHooks)};
  bound.isAsked = true;
}

void bindRecord(Bound& bound, const Value& record) {
  bound.bindings.clear();
  for (const Target& target : bound.targets) {
    for (const std::string& name : namesOf(target)) {
      if (bound.bindings.contains(name)) continue;
      if (!record.has(name)) {
        logging::error("Layout '", bound.layout, "': a row's record lacks '", name, "'");
        continue;
      }
      bound.bindings.emplace(name, [field = record[name]] { return field; });
    }
  }
  dropUnbound(bound);
  update(bound);
}

bool update(Bound& bound) {
  if (bound.isUpdating) {
    bound.isAsked = true;
    return false;
  }
  bound.isUpdating = true;
  bool wrote = false;
  for (int round = 0; round < maxRounds && bound.root.isExist(); ++round) {
    bound.isAsked = false;
    if (bound.declared) {
      Bound::Declared declared = std::move(*bound.declared);
      bound.declared.reset();
      declareNow(bound, std::move(declared.bindings), std::move(declared.rowHooks));
    }
    wrote |= writeChanged(bound);
    if (!bound.isAsked) break;
    if (round + 1 == maxRounds)
      logging::error("Layout '", bound.layout, "': its model changes at every update");
  }
  bound.isUpdating = false;
  return wrote;
}

}  // namespace prefabs
