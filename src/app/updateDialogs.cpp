/*
 * Builds the update's two dialogs, a question with one or two buttons and a download panel with a
 * bar. Both are popups filled from a prefab. The question is laid out around the height of its
 * text, while the download dialog is redrawn by setProcess, which doAnimal calls at each step of
 * its tween.
 */
#include "app/updateDialogs.hpp"

#include "cUI/attached.hpp"
#include "cUI/gColor.hpp"
#include "cUI/prefab.hpp"

namespace main_proxy {
namespace {

// The amount last drawn, attached to the dialog so that the next slide knows where to begin.
struct Counter {
  double done = 0;
};

PrefabModule fabs() { return gFabsMgr("app.updateFabs"); }

Popup openLayer(PopupOptions::Motion motion) {
  return gUI::openPopup(
      {.maskAlpha = 0.2, .backIndex = backIndex::none, .motion = motion, .closeDelay = 2ms});
}

// Gives their height.
double stackLines(Node group, const Question& question) {
  // Each line adds its height and a gap, and the last gap is taken off again: two lines of 30 give
  // 30 + 15 + 30 = 75.
  constexpr double gap = 15;
  const TextStyle style{.size = question.fontSize, .color = gColor::color3, .limitWidth = 590};
  double top = 0;
  for (const std::string& line : question.texts)
    top += group.add(newText(line, style)).setAnchor(0.5, 0).at(0, top).height() + gap;
  return top - gap;
}

// Both units are whole numbers, rounded down, and 1024 itself still counts as KB: 1024 gives
// "1024KB" and 3000 gives "2MB".
std::string amountText(double kilobytes) {
  const int64_t whole = floorToInteger(kilobytes);
  return whole <= 1024 ? concat(whole, "KB") : concat(whole / 1024, "MB");
}

}  // namespace

Node showTextOption(const Question& question) {
  const Popup popup = openLayer(PopupOptions::Motion::popIn);
  const Prefab panel = popup.add(fabs().create("createQuestion"));
  const double height = stackLines(panel["_gLines"], question);
  // The background and the buttons follow the text: for a height of 75 the background is 295 high
  // and the buttons sit 165 below the top of the lines.
  panel["_imgBg"].setHeight(height + 220);
  panel["_gButtons"].setY(panel["_gLines"].y() + height + 90);
  panel.setY(-panel["_imgBg"].height() / 2);

  const auto ok = panel.button("_btnOk").setText(question.okText);
  const auto cancel = panel.button("_btnCancel").setText(question.cancelText);
  if (question.okBtnSize > 0) ok.reLoad({.width = question.okBtnSize});
  if (question.showType == ShowType::okOnly) {
    ok.setX(0);
    cancel.hide();
  }
  return popup.closeWith(ok, question.okListener).closeWith(cancel, question.cancelListener);
}

void DownloadProcess::setProcess(double done, double total) const {
  const Prefab panel = (*this)["panel"].as<Prefab>();
  panel.fill("_txtAmount", amountText(done), amountText(total));
  // A total of 0, as at the opening, counts as share 0 instead of being divided by; the lower
  // bound then leaves a sliver of 1% to see.
  panel["_fill"].setWidth((panel["_bar"].width() - 6) * cui::within(total > 0 ? done / total : 0, 0.01, 1));
  if (auto* shown = Attached<Counter>::of(*this)) shown->done = done;
}

void DownloadProcess::doAnimal(double done, double total) const {
  const auto* shown = Attached<Counter>::of(*this);
  if (!shown) return;
  // An event can come before the last slide has ended. That slide is stopped, and the new one
  // starts from the amount drawn so far, so the bar does not jump.
  cancelTweens();
  to({.time = 200ms, .onUpdate = [dialog = *this, from = shown->done, done, total](double share) {
        dialog.setProcess(std::lerp(from, done, share), total);
      }});
}

DownloadProcess showDownloadProcess() {
  const Popup popup = openLayer(PopupOptions::Motion::none);
  popup.setField("panel", popup.add(fabs().create("createProgress")));
  const auto dialog = popup.as<DownloadProcess>();
  dialog.setProcess(0, 0);
  return dialog;
}

}  // namespace main_proxy
