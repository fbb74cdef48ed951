/*
 * Builds a hint box with a text, a centred column of lines and one or two buttons. Both buttons
 * and the back key go through one close step, which removes the box before it calls onClose.
 */
#include "gamelib/widgets/warmHint.hpp"

#include "cUI/prefab.hpp"
#include "gamelib/dialogs/backKey.hpp"
#include "gamelib/dialogs/commonButton.hpp"
#include "gamelib/navigation/gotoScene.hpp"

namespace gUI {
namespace {

constexpr int hintBackIndex = 1016;
constexpr double lineStep = 50, fontSize = 30;

void addLines(Prefab box, const std::vector<std::string>& lines) {
  const Node column = box["_gLines"];
  // Centres the lines around 0: three lines stand at -50, 0 and 50, with dividers halfway between
  // them at -25 and 25.
  double y = (1.0 - std::ssize(lines)) * lineStep / 2;
  for (const std::string& line : lines) {
    if (column.numChildren() > 0)
      box["_gDividers"].add(newImage("assets/image/other/line9.png")).setY(y - lineStep / 2);
    column.add(newText(line, {.size = fontSize})).setAnchor(0, 0.5).setY(y);
    y += lineStep;
  }
  // The lines start at a common left edge, so the column is shifted by half its width, which is
  // known only once they are all added.
  column.setX(-column.width() / 2);
}

}  // namespace

Node createWarmHint(const WarmHintOptions& options, Callback onClose) {
  // Three lines give 175 + 135 = 310.
  const double height = options.lines.empty() ? 300 : 175 + 45.0 * std::ssize(options.lines);
  const Prefab box = gFabsMgr("gamelib.warmHintFabs").create("createWarmHint", {{"height", height}});
  box["_txtAlone"].setText(options.text);
  addLines(box, options.lines);

  const auto close = [box, onClose] {
    box.removeSelf();
    onClose();
  };
  const auto go = [close, scene = options.txtBtn1Url] {
    // onClose has run before the scene changes.
    close();
    gFunc::gotoScene(scene);
  };
  const double buttonY = height / 2 - 55;
  // A single button stands in the middle; with a second one they stand at -150 and 150.
  createCommonButton({.text = options.txtBtn1, .onRelease = go, .parent = box, .btnNewType = 2})
      .at(options.txtBtn2 ? -150 : 0, buttonY);
  if (options.txtBtn2) {
    createCommonButton({.text = *options.txtBtn2, .onRelease = close, .parent = box, .btnNewType = 3})
        .at(150, buttonY);
  }
  sceneJump(box, hintBackIndex, close);
  return box;
}

}  // namespace gUI
