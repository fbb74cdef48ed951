#include "cUI/builder/element.hpp"

#include <algorithm>
#include <array>
#include <cctype>
#include <span>

#include "boot_model/dataModules.hpp"
#include "cUI/builder/kinds.hpp"
#include "cUI/gColor.hpp"
#include "tools/markup.hpp"
#include "util/logging.hpp"

namespace prefabs {
namespace {

constexpr size_t maxStyleDepth = 8;
constexpr int maxRepeats = 1000;

// "{1}" is not a placeholder of the layout's, and neither is a name that nothing defines.
Value fillText(const std::string& text, const Value& placeholders) {
  std::string filled;
  size_t done = 0;
  for (size_t open = text.find('{'); open != text.npos; open = text.find('{', open + 1)) {
    const size_t close = text.find('}', open);
    if (close == text.npos) break;
    const Value& value = placeholders[std::string_view(text).substr(open + 1, close - open - 1)];
    if (value.isAbsent()) continue;
    if (open == 0 && close + 1 == text.size()) return value;
    filled += text.substr(done, open - done) + value.text();
    done = close + 1;
    open = close;
  }
  return filled + text.substr(done);
}

// `value` with each text in it, however deep, passed through `change`.
template <class Change>
Value eachText(const Value& value, const Change& change) {
  if (value.isText()) return change(value.text());
  if (!value.isTable()) return value;
  Value result = value;
  for (const auto& [key, item] : value.fields()) {
    if (item.isText() || item.isTable()) result.set(key, eachText(item, change));
  }
  return result;
}

Value filled(const Value& value, const Value& placeholders) {
  if (placeholders.empty()) return value;
  return eachText(value, [&](const std::string& text) { return fillText(text, placeholders); });
}

// `within` names the styles that this line is part of: a style that is like itself, even many times over,
// ends at once.
Value styled(const Module& module, const Value& line, const Value& placeholders,
             std::vector<std::string>& within) {
  const Value like = filled(line["like"], placeholders);
  if (like.isAbsent()) return line;
  Value keys = Value::record();
  for (const Value& reference : like.isTable() ? like : Value::list({like})) {
    const auto [owner, name] = module.resolve(reference.text(), true);
    const Value& style = owner.data["styles"][name];
    const std::string self = concat(owner.path, ":", name);
    if (style.isAbsent() || within.size() > maxStyleDepth || std::ranges::count(within, self) > 0) {
      Element{module, line}.complain(concat("the style '", reference, "' is missing or is like itself"));
    } else {
      within.push_back(self);
      keys.merge(styled(owner, style, placeholders, within));
      within.pop_back();
    }
  }
  return keys.merge(line);
}

Value styled(const Module& module, const Value& line, const Value& placeholders) {
  std::vector<std::string> within;
  return styled(module, line, placeholders, within);
}

constexpr const char* textKeys[] = {"text", "rich", "caption"};

// Code points of the private use area, which no text of the game holds, stand for the guarded braces of what
// code gave, and for its "<", which shows as markup only where the caller gave markup.
constexpr std::string_view openGuard = "\uE000", closeGuard = "\uE001", bracketGuard = "\uE002";

struct Swap {
  std::string_view from, to;
};

std::string swapped(std::string_view text, std::span<const Swap> swaps) {
  std::string out;
  out.reserve(text.size());
  for (size_t at = 0; at < text.size();) {
    const auto swap =
        std::ranges::find_if(swaps, [&](const Swap& each) { return text.substr(at).starts_with(each.from); });
    if (swap == swaps.end()) {
      out += text[at++];
      continue;
    }
    out += swap->to;
    at += swap->from.size();
  }
  return out;
}

bool isGuarded(std::string_view text) {
  return std::ranges::any_of(std::array{openGuard, closeGuard, bracketGuard},
                             [&](std::string_view guard) { return text.find(guard) != text.npos; });
}

Value unguardedAll(const Value& value, bool isRich) {
  return eachText(value, [isRich](const std::string& text) {
    return Value(isGuarded(text) ? unguarded(text, isRich) : text);
  });
}

// The text keys keep what code gave guarded, to bind by, and so do the keys that fill other lines, a piece's
// `with` and a repeat's items; the rest show it as it was given.
Element shown(Element element) {
  for (const char* key : textKeys) {
    const Value& text = element.keys[key];
    if (!element.patterns.has(key) && text.isText() && isGuarded(text.text()))
      element.patterns.set(key, text);
  }
  for (const auto& [key, value] : element.keys.fields()) {
    if (key.text() != "with" && key.text() != "repeat")
      element.keys.set(key, unguardedAll(value, key.text() == "rich"));
  }
  return element;
}

// A row's record is what a player may have written: its text never becomes the layout's own, neither markup
// nor a bound name. It fills a text key (escaped in rich text) so that the line is made and placed with it,
// and the key keeps the record's names as the pattern that binds to it, unless `fill` writes the line. The
// other keys take it guarded, as what code gives, so that a piece's `with` carries it to the texts it fills.
Element filledByRecord(const Module& module, const Value& line, const Value& placeholders,
                       const Value& record) {
  const Value all = Value(placeholders).merge(given(record));
  if (record.kind() != Value::Kind::record) return {module, filled(styled(module, line, all), all)};
  const Value keys = styled(module, line, all);
  Value own = placeholders, escaped = record;
  for (const auto& [name, value] : record.fields()) {
    own.erase(name);
    if (value.isText()) escaped.set(name, markup::escape(value.text()));
  }
  Element element{module, filled(keys, all)};
  for (const char* key : textKeys) {
    if (!keys[key].isText()) continue;
    const Value pattern = fillText(keys[key].text(), own);
    const Value text = fillText(pattern.text(), key == std::string_view("rich") ? escaped : record);
    element.patterns.set(key, hasFillSlot(pattern.text()) ? text : pattern);
    element.keys.set(key, text);
  }
  return element;
}

Element made(const Module& module, const Value& line, const Value& placeholders, const Value& record) {
  if (record.isAbsent()) return shown({module, filled(styled(module, line, placeholders), placeholders)});
  return shown(filledByRecord(module, line, placeholders, record));
}

Element repeated(const Module& module, Value line, Value placeholders, int index, const Value& item,
                 const Value& record) {
  placeholders.set("i", index).set("v", item);
  if (item.kind() == Value::Kind::record) {
    placeholders.merge(item);
    for (const auto& [key, value] : item.fields()) {
      if (isKnownKey(key.text())) line.set(key, value);
    }
  }
  line.set("repeat", 1);
  Element element = made(module, line, placeholders, record);
  if (!element.has("step") || item.has("at")) return element;
  const int before = index - 1, columns = element["columns"].asInt();
  const Point at = element.pair("at"), step = element.pair("step");
  const int across = columns > 0 ? before % columns : before, down = columns > 0 ? before / columns : before;
  element.keys.set("at", Value::list({at.x + step.x * across, at.y + step.y * down}));
  return element;
}

}  // namespace

Module Module::load(const std::string& path, int depth) {
  return {path, dataModules::load("assets.fabs." + path), depth};
}

std::pair<Module, std::string> Module::resolve(const std::string& reference, bool isName) const {
  const size_t colon = reference.find(':');
  const bool isBare = colon == reference.npos;
  const std::string owner = isBare && isName ? "" : reference.substr(0, colon);
  const std::string name = !isBare ? reference.substr(colon + 1) : isName ? reference : "";
  Module found = owner.empty() ? Module{path, data, depth + 1} : load(owner, depth + 1);
  found.within = within;
  return {std::move(found), name};
}

std::vector<std::string> Module::builders() const {
  std::vector<std::string> names;
  for (const auto& [key, lines] : data.fields()) {
    if (key.text().starts_with("create")) names.push_back(key.text());
  }
  return names;
}

std::string Element::art(const char* key) const {
  std::string path = keys[key].text();
  if (path.empty()) return path;
  if (!path.starts_with("assets/") && !path.starts_with("cUI/")) {
    const std::string folder = module.data["dir"].text();
    path = concat(folder, folder.empty() || folder.ends_with('/') ? "" : "/", path);
  }
  return path.find('.', path.rfind('/') + 1) == path.npos ? path + ".png" : path;
}

std::optional<Color> Element::colorOf(const Value& value) const {
  if (value.isAbsent()) return std::nullopt;
  if (value.isTable())
    return Color{value[1].number(1), value[2].number(1), value[3].number(1), value[4].number(1)};
  std::optional<Color> color = gColor::getColor(value.text());
  if (!color) color = markup::parseColor(value.text());
  if (!color) complain(concat("'", value, "' is no colour"));
  return color;
}

Point Element::pair(const char* key, Point fallback) const {
  const Value& value = keys[key];
  if (value.isTable()) return {value[1].number(fallback.x), value[2].number(fallback.y)};
  return {value.number(fallback.x), value.number(fallback.y)};
}

void Element::complain(const std::string& fault) const {
  logging::error("Layout '", module.path, "': ", fault, " in ", keys.toJson());
}

std::vector<Element> expand(const Module& module, const Value& line, const Value& placeholders,
                            const Value& record) {
  Element element = made(module, line, placeholders, record);
  const Value repeat = element["repeat"];
  if (repeat.isAbsent()) return {std::move(element)};
  std::vector<Element> elements;
  const int count = std::min(repeat.isTable() ? repeat.size() : repeat.asInt(), maxRepeats);
  for (int index = 1; index <= count; ++index) {
    elements.push_back(
        repeated(module, line, placeholders, index, repeat.isTable() ? repeat[index] : Value(index), record));
  }
  return elements;
}

Value given(const Value& with, const Value& markup) {
  // Markup keeps its "<", and only its braces are guarded.
  const auto guard = [](bool isMarkup) {
    return [isMarkup](const std::string& text) {
      static constexpr Swap swaps[] = {{"{", openGuard}, {"}", closeGuard}, {"<", bracketGuard}};
      if (text.find_first_of(isMarkup ? "{}" : "{}<") == std::string::npos) return Value(text);
      return Value(swapped(text, std::span(swaps).first(isMarkup ? 2 : 3)));
    };
  };
  return eachText(with, guard(false)).merge(eachText(markup, guard(true)));
}

std::string unguarded(std::string_view text, bool isRich) {
  const std::string bracket = isRich ? markup::escape("<") : "<";
  const Swap swaps[] = {{openGuard, "{"}, {closeGuard, "}"}, {bracketGuard, bracket}};
  return swapped(text, swaps);
}

bool hasFillSlot(std::string_view text) {
  for (size_t open = text.find('{'); open != text.npos; open = text.find('{', open + 1)) {
    if (open + 1 < text.size() && std::isdigit(static_cast<unsigned char>(text[open + 1]))) return true;
  }
  return false;
}

}  // namespace prefabs
