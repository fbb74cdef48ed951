/*
 * Builds the confirm dialogs: styled lines of text, a node of the caller's, or lines with their
 * own gaps and colours. Each entry point prepares a body first and passes it to openAround, which
 * measures it, sizes the frame, and adds the body and the buttons. The body must therefore be
 * complete before that call. A text dialog also keeps its LineGroup in the "lines" field, through
 * which refreshText redraws it later.
 */
#include "gamelib/dialogs/textOption.hpp"

#include "cUI/gColor.hpp"
#include "cUI/prefab.hpp"
#include "cUI/tap.hpp"
#include "gamelib/dialogs/commonButton.hpp"
#include "platform/display/object.hpp"
#include "sdks/nativeBridge.hpp"
#include "sdks/sdk.hpp"
#include "tools/layout.hpp"

namespace {

constexpr double widestLine = 640;

// The lines of a text dialog. It remembers the size in force from one drawing to the next.
class LineGroup : public display::Object {
 public:
  explicit LineGroup(const TextOption& option)
      : size_(option.fontSize), isOneRow_(option.isChangeLine), isRich_(option.isRichText) {}

  void show(const std::vector<DialogLine>& lines) {
    const Node group = handle();
    group.removeChildren();
    layout::Nodes row;
    double middle = 0;
    for (const DialogLine& line : lines) {
      // Measured before the line is added, as its own height would otherwise count towards its
      // top.
      const double top = group.height() + 15;
      const Node text = group.add(newLine(line));
      // With isChangeLine the row is never cleared, so all lines share the middle set by the
      // first. The row is centred again after each line because every addition widens it.
      if (!isOneRow_ && !line.isSameLine) row.clear();
      if (row.empty()) middle = top + text.height() / 2;
      row.push_back(text.setY(middle));
      layout::centerInX(0, row);
    }
  }

 private:
  Node newLine(const DialogLine& line) {
    // A line given with a colour but no size carries 30, not the dialog's fontSize. With a
    // fontSize of 24, a plain line is 24, a coloured one after it is 30, and plain lines from
    // there on stay at 30.
    size_ = line.size.value_or(size_);
    // A colour name that is not found falls back to the default text colour.
    const Color color = gColor::getColor(line.color).value_or(defaultTextColor);
    if (isRich_) return cui::newRichText(line.text, {.size = size_, .color = color});
    return newText(line.text, {.size = size_, .color = color, .limitWidth = widestLine});
  }

  double size_;
  bool isOneRow_, isRich_;
};

// What tells the three dialogs apart, beside their content.
struct Manner {
  int backIndex;
  Callback onBack;
};

// OK stands in the middle when alone; with Cancel, the two are at -150 and 150. Each button closes
// the dialog and has its own listener.
void addButtons(Popup popup, const TextOption& option, double y) {
  const bool hasCancel = option.showType == ShowType::okAndCancel;
  const auto ok =
      gUI::createCommonButton({.text = option.okText, .width = option.okBtnSize, .btnNewType = 2});
  popup.closeWith(popup.add(ok).at(hasCancel ? -150 : 0, y).btn(), option.okListener);
  popup.setField("ok", ok);
  if (!hasCancel) return;
  const auto cancel = gUI::createCommonButton({.text = option.cancelText, .btnNewType = 3});
  popup.closeWith(popup.add(cancel).at(150, y).btn(), option.cancelListener);
}

// The frame is sized to `body` once.
Popup openAround(Node body, const TextOption& option, const Manner& manner) {
  const Popup popup = gUI::openPopup({.parent = option.parent,
                                      .maskAlpha = 0.2,
                                      .backIndex = manner.backIndex,
                                      .motion = PopupOptions::Motion::popIn,
                                      .closeDelay = 2ms,
                                      .onBack = manner.onBack});
  const Prefab frame = gFabsMgr("gamelib.gUIFabs").create("createOptionFrame");
  // A body 100 high makes a frame of 350 and a panel of 200 whose top is at -145. The body is
  // centred in the panel at -45, and the buttons go to y 115.
  const double height = body.height() + 250;
  frame["imgBg"].setHeight(height);
  const Node panel = frame["imgBase"].setHeight(body.height() + 100).setY(30 - height / 2);
  popup.add(frame);
  popup.add(body.setAnchor(0.5, 0.5).at(0, panel.y() + panel.height() / 2));
  addButtons(popup, option, height / 2 - 60);
  return popup;
}

// With only OK on show, the back key has to run the OK listener, or leaving that way would skip
// the caller's one handler.
Callback cancelOrOnlyChoice(const TextOption& option) {
  return option.showType == ShowType::okOnly ? option.okListener : option.cancelListener;
}

void addNetDetectionLink(Popup popup) {
  const Prefab link = gFabsMgr("gamelib.gUIFabs").create("createNetDetectionLink");
  link["line"].setWidth(link["txt"].width());
  gFunc::setTap(popup.add(link).at(285, 115), [] { nativeBridge::netDetection(); });
}

}  // namespace

// Does nothing if the dialog has no line group. Lines without a size start from the last size
// drawn, not from fontSize.
void TextDialog::refreshText(const std::vector<DialogLine>& texts) const {
  if (auto* lines = display::objectOf<LineGroup>((*this)["lines"])) lines->show(texts);
}

TextDialog gUI::showTextOption(const TextOption& option) {
  const Node lines = display::make<LineGroup>(option);
  display::objectOf<LineGroup>(lines)->show(option.texts);
  const Popup popup = openAround(lines, option, {backIndex::textOption, cancelOrOnlyChoice(option)});
  popup.setField("lines", lines);
  if (option.isNetError && sdk::isCanNetDetection()) addNetDetectionLink(popup);
  return popup.as<TextDialog>();
}

Popup gUI::showCusOption(const CusOption& option) {
  // Carries only the listeners and the choice of buttons, so the captions, the button width and
  // the parent stay at their defaults.
  const TextOption buttons{
      .okListener = option.okListener, .cancelListener = option.cancelListener, .showType = option.showType};
  return openAround(option.obj, buttons, {backIndex::customOption, cancelOrOnlyChoice(buttons)});
}

Popup gUI::showMultiTextOption(const MultiTextOption& option) {
  const Node lines = newGroup();
  for (const MultiTextOption::Line& line : option.texts) {
    // The line's own colour comes first, then the dialog's defaultColor, then lightWhite.
    const Color color = line.color.value_or(option.defaultColor.value_or(gColor::lightWhite));
    // The gap goes above a line, the first one included, so it also adds space at the top of the
    // body.
    const double top = lines.height() + line.gap.value_or(option.height);
    const TextStyle style{
        .size = line.size.value_or(option.fontSize), .color = color, .limitWidth = widestLine};
    lines.add(newText(line.text, style)).setAnchor(0.5, 0).at(0, top);
  }
  const TextOption buttons{
      .okListener = option.okListener, .cancelListener = option.cancelListener, .showType = option.showType};
  // Unlike the other two dialogs, this passes the cancel listener even for okOnly, so the back key
  // does not run okListener there.
  return openAround(lines, buttons, {backIndex::next, option.cancelListener});
}
