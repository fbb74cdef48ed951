/*
 * Builds boxed dialogs and the views that list many server areas. A box is a popup joined to a
 * frame whose close button closes it. The area view picks one of three frames from the look it is
 * given, then fills a scrolling list in it by the same routine. That routine wraps the texts at
 * the separators between servers, draws a rule under a line and stacks the whole column from a
 * given top.
 */
#include "gamelib/dialogs/boxDialog.hpp"

#include <iterator>
#include <string_view>
#include <utility>

#include "cUI/prefab.hpp"
#include "platform/scroll/scrollView.hpp"
#include "tools/common.hpp"
#include "tools/layout.hpp"

// Options left unset are taken from the box's background. A base 600 wide and 500 high with its
// upper edge at -250 gives a list 600 wide, 480 high and starting at -240.
RowView BoxDialog::addList(RowViewOptions options) const {
  constexpr double margin = 10;
  const Bounds base = box.imgBase().boundsInParent();
  if (options.width == 0) options.width = base.width();
  if (options.height == 0) options.height = base.height() - 2 * margin;
  if (!options.top) options.top = base.yMin + margin;
  return box.add(gUI::createRowView(options));
}

BoxDialog gNewUI::openBox(const BoxDialog::Options& options) {
  const Popup popup = gUI::openPopup(options.popup);
  const CommonBox box = createCommonBox(options.size, popup);
  if (!options.title.empty()) box.add(newImage(options.title));
  popup.closeWith(box.btnClose());
  return {popup, box};
}

namespace {

// The lines break after a "、" where one fits, so no server's number is split across two lines; a label
// wider than a line alone is cut where it must be.
std::vector<std::string> serverLines(std::string_view text, double width, double size) {
  constexpr std::string_view separator = "、";
  std::vector<std::string> lines;
  std::string line;
  const auto fits = [&](std::string_view candidate) {
    // `uWidth` returns the text cut into lines, so at most one line means that it fits.
    return common::uWidth(candidate, width, size).size() <= 1;
  };
  while (!text.empty()) {
    const size_t at = text.find(separator);
    // The separator stays with the label before it and is measured in bytes, as `find` counts. If
    // room is left for two labels, "S1、S2、S3" becomes "S1、S2、" and "S3".
    const size_t end = at == std::string_view::npos ? text.size() : at + separator.size();
    const std::string_view piece = text.substr(0, end);
    text.remove_prefix(end);
    if (fits(line + std::string(piece))) {
      line += piece;
      continue;
    }
    // The exchange hands the full line over and leaves `line` empty for the piece that did not
    // fit.
    if (!line.empty()) lines.push_back(std::exchange(line, {}));
    std::vector<std::string> cut = common::uWidth(piece, width, size);
    if (cut.empty()) continue;
    // The last part of an overlong label stays open, so the next label may still join it; the
    // parts before it are finished lines.
    line = std::move(cut.back());
    cut.pop_back();
    lines.insert(lines.end(), std::make_move_iterator(cut.begin()), std::make_move_iterator(cut.end()));
  }
  if (!line.empty()) lines.push_back(std::move(line));
  return lines;
}

// A text starts on a new line even if the one before it left room. Lines and rules alternate in
// `column`, which `bottomInY` then places.
void fillServers(Node list, const std::vector<std::string>& texts, double top) {
  constexpr double width = 600, size = 22, middle = 315;
  layout::Nodes column;
  for (const std::string& text : texts) {
    for (const std::string& line : serverLines(text, width, size)) {
      column.push_back(list.add(newText(line, {.size = size, .width = width})).setX(middle));
      column.push_back(list.add(newImage("assets/image/scene/jueDiYaMen/box/linne1.png")).setX(middle));
    }
  }
  layout::bottomInY(top, 20, column);
}

ScrollView newServerList(double height) {
  return newScrollView(
      {.width = 640, .height = height, .bottomPadding = 30, .horizontalScrollDisabled = true});
}

// `look.oldFrame` must be set, as it is read without a test; the caller checks it.
Popup openOldFrame(Node parent, const std::vector<std::string>& texts, const MoreAreasLook& look) {
  const Popup popup = gUI::openPopup({.parent = parent});
  const Size size = *look.oldFrame;
  const OldBox box = gUI::createBattlefieldBox(size.width, size.height, popup);
  if (!look.title.empty()) box.add(newImage(look.title));
  // The frame's origin is the middle of its title; the list fills the body below it.
  const Point middle{0, size.height / 2 + 30};
  // Added before the list, so the plate lies behind it.
  if (!look.plate.empty())
    box.add(newImage(look.plate)).setEdges({10, 10, 10, 10}).setSize(660, 500).at(middle);
  const ScrollView list = newServerList(look.listHeight);
  box.insertWithTag("list", list.at(middle));
  fillServers(list, texts, look.top);
  return popup.closeWith(box.btnClose());
}

}  // namespace

Popup gNewUI::createMoreAreaView(Node parent, const std::string& servers, const MoreAreasLook& look) {
  // Naming the vector type selects the other overload, where the single string becomes a list of
  // one.
  return createMoreAreaView(parent, std::vector<std::string>{servers}, look);
}

Popup gNewUI::createMoreAreaView(Node parent, const std::vector<std::string>& texts,
                                 const MoreAreasLook& look) {
  const double listHeight = look.listHeight;
  // A positive `frame` wins over `oldFrame`; with neither, the common area prefab is used.
  if (look.frame > 0) {
    const BoxDialog dialog = openBox({.size = look.frame, .title = look.title, .popup = {.parent = parent}});
    const Bounds base = dialog.box.imgBase().boundsInParent();
    const ScrollView list = dialog.box.add(newServerList(listHeight));
    // The list is placed by its centre, so half its height is added to keep its upper edge 10
    // below that of the base: -300 and a height of 475 give -52.5.
    list.at(0, base.yMin + listHeight / 2 + 10);
    fillServers(list, texts, look.top);
    return dialog.popup;
  }
  if (look.oldFrame) return openOldFrame(parent, texts, look);
  const Popup popup = gUI::openPopup({.parent = parent});
  const Prefab box = popup.add(gFabsMgr("gamelib.gNewUIFabs").create("createCommonAreaBox"));
  gUI::centreOnCanvas(box);
  if (!look.title.empty()) box.image("gTop/img_25").setPicture(look.title);
  // The prefab brings its own scroll view, so `listHeight` has no effect on this path.
  fillServers(box["_scrollView"], texts, look.top);
  return popup.closeWith(box["btnClose"]);
}

MoreAreasLook gNewUI::battlefieldAreas(std::string title, double top, std::string plate) {
  return {.title = std::move(title),
          .top = top,
          .listHeight = 475,
          .oldFrame = Size{709, 593},
          .plate = std::move(plate)};
}
