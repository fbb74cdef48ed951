/*
 * Makes one display node from an element whose styles and placeholders are already filled. `make`
 * logs faulty keys, lets the first entry of `kinds` whose key the element has choose the maker,
 * then has `settle` apply the keys common to all kinds and `keepPattern` save text that still
 * holds a brace. The makers share small readers, such as `textStyle`, `picture` and `hitAreaOf`,
 * that turn keys into options and leave defaults for missing ones. `makePiece` goes back into
 * `build`, so one element may stand for a whole layout.
 */
#include "cUI/builder/kinds.hpp"

#include <algorithm>

#include "cUI/attached.hpp"
#include "cUI/prefab.hpp"
#include "util/stringUtil.hpp"

namespace prefabs {
namespace {

// Takes the word or the fraction, 0.5 or 1; whatever else stands there, or a missing key, means
// left.
Align alignOf(const Element& element) {
  const Value& align = element["align"];
  return align == "center" || align == 0.5 ? Align::center
         : align == "right" || align == 1  ? Align::right
                                           : Align::left;
}

// One number stands for all four edges. A missing key or a plain `true` gives nullopt, so that
// each caller falls back on its own default.
std::optional<Edges> edgesOf(const Element& element) {
  const Value& edges = element["edges"];
  if (edges.isNumber()) return Edges{edges.number(), edges.number(), edges.number(), edges.number()};
  if (edges.isTable())
    return Edges{edges[1].number(), edges[2].number(), edges[3].number(), edges[4].number()};
  return std::nullopt;
}

// `bounds` is [width, height, centre x, centre y], while `Bounds::at` is given the left and top:
// [100, 40, 10, 0] starts at -40, -20.
std::optional<Bounds> hitAreaOf(const Element& element) {
  const Value& bounds = element["bounds"];
  if (bounds.isAbsent()) return std::nullopt;
  const double width = bounds[1].number(), height = bounds[2].number();
  return Bounds::at(bounds[3].number() - width / 2, bounds[4].number() - height / 2, width, height);
}

// A side of zero or less keeps the node's own: [200, 0] makes it 200 wide and leaves the height.
Node resized(Node node, const Element& element) {
  if (!element.has("size")) return node;
  const Point size = element.pair("size");
  return node.setSize(size.x > 0 ? size.x : node.width(), size.y > 0 ? size.y : node.height());
}

Node picture(const Element& element, const std::string& path) {
  const Image image = path.empty() ? newBlankImage() : newImage(path);
  // The default edges are worked out from the image's own size, so this has to come before
  // `resized` changes it. `edges: true` asks for those defaults.
  if (element["edges"].flag() || edgesOf(element)) {
    image.setEdges(edgesOf(element).value_or(cui::defaultEdges({image.width(), image.height()})));
  }
  return resized(image, element);
}

// Keys that the element lacks leave `style` as the caller passed it: a text starts from the plain
// style, a button's caption from the button's default, a piece's tip from the style it already
// has.
TextStyle textStyle(const Element& element, TextStyle style) {
  style.size = element["font"].number(style.size);
  style.color = element.color("color").value_or(style.color);
  style.width = element["width"].number(style.width);
  style.height = element["height"].number(style.height);
  if (element.has("align")) style.align = alignOf(element);
  style.limitWidth = element["limitWidth"].number(style.limitWidth);
  style.limitHeight = element["limitHeight"].number(style.limitHeight);
  style.lineSpacing = element["lineSpacing"].number(style.lineSpacing);
  // Without the `has`, a missing key would put nullopt over the stroke that the given style
  // brings; the same goes for the shadow below.
  if (element.has("stroke")) style.strokeColor = element.color("stroke");
  style.strokeWidth = element["strokeWidth"].number(style.strokeWidth);
  if (element.has("shadow")) style.shadowColor = element.color("shadow");
  style.shadowOffset = element.pair("shadowOffset", style.shadowOffset);
  if (const Value& ends = element["gradient"]; ends.isTable()) {
    style.gradient = {element.colorOf(ends[1]).value_or(Color()), element.colorOf(ends[2]).value_or(Color())};
  }
  return style;
}

Node makeImage(const Element& element) {
  // Missing art leaves a blank, which still has its size and tag and can be given another picture.
  const Node image = picture(element, element.art("image"));
  return (image ? image : picture(element, "")).setFillColor(element.color("color").value_or(Color()));
}

Node makeText(const Element& element) { return newText(element["text"], textStyle(element, {})); }

// Rich text takes its alignment as a fraction. The division holds only while `Align` counts left,
// center and right from 0, so that right, 2, becomes 1.
Node makeRich(const Element& element) {
  return cui::newRichText(element["rich"].text(), {.size = element["font"].number(20),
                                                   .color = element.color("color").value_or(defaultTextColor),
                                                   .width = element["width"].number(),
                                                   .align = static_cast<int>(alignOf(element)) / 2.0,
                                                   .valign = element["valign"].number(1),
                                                   .yDis = element["yDis"].number()});
}

// A text in `over` names its own art; `over: true` derives it from the normal one, "ui/ok.png"
// giving "ui/ok_over.png"; otherwise both faces share the same art. `min` keeps the insertion
// inside the string when the path has no dot and `rfind` gives npos.
std::string overArt(const Element& element, const char* kind) {
  if (element["over"].isText()) return element.art("over");
  std::string art = element.art(kind);
  return element["over"].flag() ? art.insert(std::min(art.rfind('.'), art.size()), "_over") : art;
}

Node makeButton(const Element& element) {
  const Node normal = picture(element, element.art("button"));
  const Node over = normal ? picture(element, overArt(element, "button")) : Node();
  // A button needs both faces: if the second cannot be made, the first is removed and an empty
  // node is returned.
  if (!over) {
    normal.removeSelf();
    return {};
  }
  // Without an `over` key both faces are the same picture, so the over face is darkened to 0.7 to
  // tell them apart; with one, the art keeps its full colour unless `overTint` is given.
  const cui::Button button = cui::newButton(
      {.normal = normal,
       .over = over,
       .overFillColor = element.color("overTint").value_or(Color::grey(element.has("over") ? 1 : 0.7)),
       .overScale = element["overScale"].number(1),
       .bounds = hitAreaOf(element),
       .text = element.has("caption") ? std::optional(element["caption"].text()) : std::nullopt,
       .textStyle = textStyle(element, cui::Button::Options().textStyle),
       .overColor = element.color("overColor"),
       .strokeOverColor = element.color("overStroke")});
  if (element.has("captionAt")) button.caption().at(element.pair("captionAt"));
  return button;
}

// `size` and `edges` apply to the box, the check and the over picture alike, as each goes through
// `picture`. Without an `over` key there is no over picture at all.
Node makeCheckBox(const Element& element) {
  return cui::newCheckBox(
      {.normal = picture(element, element.art("checkBox")),
       .check = picture(element, element.art("check")),
       .over = element.has("over") ? picture(element, overArt(element, "checkBox")) : Node(),
       .bounds = hitAreaOf(element),
       .isChecked = element["checked"].flag()});
}

Node makePiece(const Element& element) {
  // As `isName` is false, a bare "shop" is a module whose only builder is used, "shop:createRow"
  // names both, and ":createRow" stays in this module.
  const auto [module, builder] = element.module.resolve(element["piece"].text(), false);
  const Node piece = resized(build(module, builder, element["with"]), element);
  const Text tip = piece.f("tip").as<Text>();
  // The keys on the piece's line change only what they name in the tip's style; the rest stays as
  // the piece's layout set it.
  if (tip) tip.setStyle(textStyle(element, tip.style()));
  if (element.has("caption")) piece["tip"].setText(element["caption"]);
  return piece;
}

Node makeRect(const Element& element) {
  const Point size = element.pair("rect");
  const Shape rect = element.has("radius") ? newRoundedRect(size.x, size.y, element["radius"].number())
                                           : newRect(size.x, size.y);
  // `strokeWidth` alone draws nothing: the stroke depends on its colour.
  if (const auto stroke = element.color("stroke")) rect.setStroke(element["strokeWidth"].number(1), *stroke);
  return rect.setFillColor(element.color("color").value_or(Color()));
}

Node makeContainer(const Element& element) {
  return newContainer(element.pair("container").x, element.pair("container").y);
}
Node makeDim(const Element& element) { return cui::newMaskLayer(element["dim"].number(0.01)); }

Node makeScroll(const Element& element) {
  const std::string axis = element["axis"].text("y");
  // The order is top, bottom, left, right. A single number counts for top and bottom only, since
  // `pair` spreads it over two.
  const Value& padding = element["padding"];
  return newScrollView({.width = element.pair("scroll").x,
                        .height = element.pair("scroll").y,
                        .topPadding = element.pair("padding").x,
                        .bottomPadding = element.pair("padding").y,
                        .leftPadding = padding[3].number(),
                        .rightPadding = padding[4].number(),
                        .horizontalScrollDisabled = axis != "x" && axis != "both",
                        .verticalScrollDisabled = axis != "y" && axis != "both",
                        .isBounceEnabled = element["bounce"].flag(true)});
}

// `kind` is the key that holds [width, height], which is also the key that chose the maker.
cui::RowList::Options listOptions(const Element& element, const char* kind) {
  return {.width = element.pair(kind).x,
          .height = element.pair(kind).y,
          .topPadding = element.pair("padding").x,
          .bottomPadding = element.pair("padding").y,
          .isBounceEnabled = element["bounce"].flag(true)};
}

Node makeList(const Element& element) { return cui::newDelayScrollView(listOptions(element, "list")); }
Node makeTable(const Element& element) { return cui::newDelayTableView(listOptions(element, "table")); }

// `digits` does two things: its presence makes the field numeric, and its value is passed on as
// the input size.
Node makeInput(const Element& element) {
  return cui::newInputField({.width = element.pair("input").x,
                             .height = element.pair("input").y,
                             .text = element["text"].text(),
                             .textColor = element.color("color").value_or(Color()),
                             .holder = element["holder"].text(),
                             .holderColor = element.color("holderColor").value_or(Color::grey(0.5)),
                             .align = alignOf(element),
                             .size = element["font"].number(22),
                             .hasBackground = element["background"].flag(),
                             .isNumeric = element.has("digits"),
                             .isSecure = element["secure"].flag(),
                             .isMultiText = element["multiLine"].flag(),
                             .iCanInputeSize = element["digits"].asInt(),
                             .isHolderLowered = element["lowHolder"].flag()});
}

// `width` is the bar's, and also the background's unless `backWidth` is given.
Node makeProgress(const Element& element) {
  return cui::newProgress({.sBgPath = element.art("back"),
                           .iBgWidth = element["backWidth"].number(element["width"].number()),
                           .tBgEdge = edgesOf(element).value_or(cui::Progress::Options().tBgEdge),
                           .sProgressPath = element.art("progress"),
                           .iProgressWidth = element["width"].number(),
                           .sDotPath = element.art("dot")})
      .setValue(element["value"].number());
}

struct Kind {
  const char* key;
  Node (*make)(const Element&);
};

// The order matters, as the first key found wins. An input may also have `text`, its starting
// content, so `input` must stand before `text` or the field would become a plain text.
constexpr Kind kinds[] = {{"piece", makePiece}, {"button", makeButton},    {"checkBox", makeCheckBox},
                          {"input", makeInput}, {"image", makeImage},      {"rich", makeRich},
                          {"text", makeText},   {"rect", makeRect},        {"container", makeContainer},
                          {"dim", makeDim},     {"scroll", makeScroll},    {"list", makeList},
                          {"table", makeTable}, {"progress", makeProgress}};

// Each key needs a space on both sides, also where one literal ends and the next begins, because
// `isKnownKey` searches for the key with its spaces; this keeps "at" from matching inside
// "rotation". The keys in `kinds` are not repeated here.
constexpr std::string_view settingKeys =
    " tag in at anchor scale rotation alpha hidden color mask swallow like repeat step columns size edges "
    "font width"
    " height align limitWidth limitHeight lineSpacing stroke strokeWidth shadow shadowOffset gradient valign "
    "yDis over "
    "overTint"
    " overScale bounds caption captionAt overColor overStroke check checked with radius axis padding bounce "
    "holder"
    " holderColor digits secure multiLine background lowHolder back backWidth dot value visible enabled "
    "available "
    "picture "
    "fillColor markup rows row rowHeight rowTop on below above rightOf leftOf gap ";

// Only logs; the node is made all the same. A `size` given as one number still counts, for both
// width and height.
void check(const Element& element) {
  for (const auto& [key, value] : element.keys.fields()) {
    if (!isKnownKey(key.text())) element.complain(concat("unknown key '", key, "'"));
  }
  if (element["size"].isNumber()) element.complain("'size' is [width, height]; the size of a text is 'font'");
}

// Runs after the maker, so these keys come over what it set, and missing ones leave it alone.
// `hidden` and `swallow` act only when true. The position set here is not final for an element
// with `on` or a side, which `Tree::place` moves afterwards.
void settle(Node node, const Element& element) {
  if (element.has("at")) node.at(element.pair("at"));
  if (element.has("anchor")) node.setAnchor(element.pair("anchor").x, element.pair("anchor").y);
  if (element.has("scale")) node.setScale(element.pair("scale").x, element.pair("scale").y);
  if (element.has("rotation")) node.setRotation(element["rotation"].number());
  if (element.has("alpha")) node.setAlpha(element["alpha"].number());
  if (element.has("mask")) node.setMask(element.art("mask"));
  if (element["hidden"].flag()) node.hide();
  if (element["swallow"].flag()) node.swallowTouches();
}

// A brace still here was filled by no placeholder, as in "{1} coins", so the whole text is kept
// for filling later. Should several of the keys hold one, the last in this order stays, as they
// share one `Pattern`.
void keepPattern(Node node, const Element& element) {
  for (const char* key : {"text", "rich", "caption"}) {
    const std::string text = element[key].text();
    if (node && stringUtil::contains(text, "{")) Attached<Pattern>::of(node)->text = text;
  }
}

}  // namespace

// Also decides which fields of a repeat's item replace the line's own keys, so a key added to the
// settings takes effect there too; an item's other fields only fill placeholders.
bool isKnownKey(std::string_view key) {
  return stringUtil::contains(settingKeys, concat(" ", key, " ")) ||
         std::ranges::any_of(kinds, [key](const Kind& kind) { return key == kind.key; });
}

Node make(const Element& element) {
  check(element);
  const Kind* kind = std::ranges::find_if(kinds, [&](const Kind& each) { return element.has(each.key); });
  // An element without a kind's key is a group, which later elements can join with `in`; its
  // `color` tints the group as a whole.
  const Node node = kind != std::end(kinds) ? kind->make(element)
                                            : newGroup().setTint(element.color("color").value_or(Color()));
  settle(node, element);
  keepPattern(node, element);
  return node;
}

}  // namespace prefabs
