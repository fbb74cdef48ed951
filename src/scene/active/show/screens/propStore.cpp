// The support props to pick from, and a preview of what supports can bring.
#include "scene/active/show/screens/propStore.hpp"

#include "cUI/prefab.hpp"
#include "gamelib/awards/awardIcon.hpp"
#include "gamelib/dialogs/boxDialog.hpp"
#include "gamelib/dialogs/commonButton.hpp"
#include "gamelib/dialogs/controls.hpp"
#include "gamelib/navigation/noticeGoto.hpp"
#include "model/prop.hpp"
#include "model/userModel.hpp"
#include "scene/active/show/model/rules.hpp"
#include "scene/active/show/model/showViewModel.hpp"
#include "tools/common.hpp"
#include "tools/gMusic.hpp"
#include "util/stringUtil.hpp"

namespace show {
namespace {

constexpr int storeBox = 5, previewBox = 4;
constexpr double cardStep = 210, effectWidth = 480, previewStep = 130 - 6, previewTop = 10;
constexpr double previewCut = 900, previewFont = 26;

Prefab createPiece(std::string_view builder) {
  return gFabsMgr("active.showView.showSupportFabs").create(builder);
}

int64_t held(int propID) {
  const Prop* prop = userModel::prop(propID);
  return prop == nullptr ? 0 : prop->number;
}

// Where nothing is held and there is a way to get more, the button leads there; otherwise it picks.
void addCardButton(Prefab card, const SupportProp& prop, Callback pick) {
  const StoreAction kind = storeAction(held(prop.propID), prop.goToCode);
  const char* text = kind == StoreAction::pick ? "选择" : kind == StoreAction::buy ? "前往购买" : "前往获得";
  const auto goTo = [code = prop.goToCode, index = prop.goToIndex] { gUI::gotoOther(Shown(code), index); };
  const Callback action = kind == StoreAction::pick ? std::move(pick) : Callback(goTo);
  card["_gButton"]
      .add(gUI::createCommonButton({.text = text, .width = 150, .height = 62, .size = 24}))
      .onRelease([action] {
        gMusic::playEffect("button");
        action();
      });
}

void addCard(ScrollView list, const SupportProp& prop, double y, Callback pick) {
  const Prefab card = list.add(createPiece("createPropCard")).at(list.width() / 2, y);
  const int64_t number = held(prop.propID);
  card["_gIcon"].add(gUI::createIconWithNum(Award::prop(prop.propID, number)));
  const std::string name = propModel::getPropName(prop.propID);
  card["_txtName"].setText(
      prop.stockLimit >= 0 ? name + stringUtil::format("（库存上限：{1}）", prop.stockLimit) : name);
  card.fill("_txtScore", prop.score);
  const Node label = card["_txtEffectLabel"];
  card["_txtEffect"].setWidth(effectWidth - label.width());
  card["_txtEffect"].setText(propModel::getPropEffect(prop.propID));
  addCardButton(card, prop, std::move(pick));
}

}  // namespace

Popup showPropStore(Node parent, ShowViewModel& model) {
  const BoxDialog dialog = gNewUI::openBox({.size = storeBox,
                                            .title = "assets/image/scene2/show/title/propStore.png",
                                            .popup = {.parent = parent}});
  const Prefab root = dialog.box.add(createPiece("createPropStore"));
  const ScrollView list = root.scroll("_scrollList");
  const Popup popup = dialog.popup;
  const auto fill = [list, popup, &model] {
    list.removeChildren();
    double y = 0;
    for (const SupportProp& prop : model.config.props) {
      addCard(list, prop, y,
              [popup, &model, id = prop.propID] { popup.close([&model, id] { model.pickProp(id); }); });
      y += cardStep;
    }
    list.setScrollHeight(y);
  };
  const Tab tab = gUI::pakTab(root["_gTab"],
                              {.listener = fill, .defaultColor = "newTabDefault", .overColor = "newTabOver"});
  tab.check();
  root.button("_btnPreview").onRelease([parent, &model] {
    gMusic::playEffect("button");
    showPropPreview(parent, model);
  });
  return popup;
}

Popup showPropPreview(Node parent, const ShowViewModel& model) {
  const BoxDialog dialog = gNewUI::openBox({.size = previewBox,
                                            .title = "assets/image/scene2/show/title/propPreview.png",
                                            .popup = {.parent = parent}});
  const ScrollView list = dialog.box.add(createPiece("createPropPreview")).scroll("_scrollList");
  double y = previewTop;
  for (const Award& award : getRewardFormat(model.config.props)) {
    const Prefab row = list.add(createPiece("createPreviewRow")).at(list.width() / 2, y);
    row["_gIcon"].add(gUI::createIconWithNum(award)).setScale(0.9);
    row["_txtName"].setText(propModel::getPropName(award.id));
    const std::vector<std::string> lines =
        common::uWidth(propModel::getPropEffect(award.id), previewCut, previewFont);
    row.fill("_txtEffect", lines.empty() ? "" : lines.front());
    y += previewStep;
  }
  list.setScrollHeight(y);
  return dialog.popup;
}

}  // namespace show
