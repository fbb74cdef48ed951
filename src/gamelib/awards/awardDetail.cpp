/*
 * Opens a box that explains one award. The texts are looked up first, and a kind without any ends
 * there; otherwise the page gets the award's icon, its name and up to three labelled lines,
 * stacked by their measured heights.
 */
#include "gamelib/awards/awardDetail.hpp"

#include "cUI/gColor.hpp"
#include "cUI/prefab.hpp"
#include "gamelib/awards/awardIcon.hpp"
#include "gamelib/dialogs/boxDialog.hpp"

namespace gUI {
namespace {

// Props start 10 higher and are set tighter than other kinds.
void addLines(Node page, const AwardDetail& detail, bool isProp) {
  double y = isProp ? 270 : 280;
  const auto addLine = [&](const char* label, const std::string& body, Color color) {
    const Node line = page.add(cui::newMultiText({{label, gColor::orange}, {body, color}},
                                                 {.size = 24, .width = 590, .yDis = isProp ? 8.0 : 13.0}));
    y += line.at(-290, y).height() + 30;
  };
  // Added even with an empty text, unlike the two after it.
  addLine("效果：", detail.effect, gColor::white1);
  if (!detail.validity.empty()) addLine("有效期：", detail.validity, gColor::green);
  if (!detail.approach.empty()) addLine("获取途径：", detail.approach, gColor::white1);
}

}  // namespace

Node showAwardDetail(const Award& award) {
  const auto detail = AwardDetail::of(award);
  // Decided before the dialog is opened, so that no empty box appears.
  if (!detail) return {};
  const BoxDialog dialog =
      gNewUI::openBox({.size = 2,
                       .title = "assets/newImage/scene/prop/title6.png",
                       .popup = {.maskAlpha = 0.5, .backIndex = backIndex::detail, .isPlay = true}});
  dialog.box.imgBase().hide();
  const Prefab page = dialog.box.add(gFabsMgr("gamelib.awardFabs").create("createDetail"));
  const bool isActivityProp = award.kind == Award::Kind::armyProp || award.kind == Award::Kind::zombie;
  const Node icon = page.add(createIcon(award)).at(isActivityProp ? Point{-236, 130} : Point{-240, 135});
  // Takes its height from the icon, which must therefore be placed first.
  page["_txtName"].setText(detail->name).at(50, icon.y());
  addLines(page, *detail, award.kind == Award::Kind::prop);
  return dialog.popup;
}

}  // namespace gUI
