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

PrefabModule supportFabs() { return gFabsMgr("active.showView.showSupportFabs"); }

// A prop the user has no record of counts as 0, so the callers need no null test.
int64_t held(int propID) {
  const Prop* prop = userModel::prop(propID);
  return prop == nullptr ? 0 : prop->number;
}

// Where nothing is held and there is a way to get more, the button leads there; otherwise it picks.
void addCardButton(Prefab card, const SupportProp& prop, Callback pick) {
  // One kind settles both the caption and the action, so the text cannot promise one thing and the
  // tap do another. The count is taken as the card is built, not at the tap.
  const StoreAction kind = storeAction(held(prop.propID), prop.goToCode);
  const char* text = kind == StoreAction::pick ? "选择" : kind == StoreAction::buy ? "前往购买" : "前往获得";
  // The code and index are copied because the button outlives this call and should not lean on the
  // prop it was built from.
  const auto goTo = [code = prop.goToCode, index = prop.goToIndex] { gUI::gotoOther(Shown(code), index); };
  const Callback action = kind == StoreAction::pick ? std::move(pick) : Callback(goTo);
  card["_gButton"]
      .add(gUI::createCommonButton({.text = text, .width = 150, .height = 62, .size = 24}))
      .onRelease([action] {
        gMusic::playEffect("button");
        action();
      });
}

// A limit of 0 or more is written after the name, so 0 still reads "（库存上限：0）"; a negative one
// means no limit and leaves the name bare. The card is centred across the list at `y`, and the
// caller does the stepping.
void addCard(ScrollView list, const SupportProp& prop, double y, Callback pick) {
  const std::string name = propModel::getPropName(prop.propID);
  const Prefab card =
      list
          .add(supportFabs().create(
              "createPropCard",
              {{"name", prop.stockLimit >= 0 ? name + stringUtil::format("（库存上限：{1}）", prop.stockLimit)
                                             : name},
               {"score", prop.score},
               {"effect", propModel::getPropEffect(prop.propID)}}))
          .at(list.width() / 2, y);
  // The icon shows the same held count that decides the button below, so a card drawn in one
  // filling agrees with itself.
  card["_gIcon"].add(gUI::createIconWithNum(Award::prop(prop.propID, held(prop.propID))));
  // The effect wraps in what its label leaves of the line.
  card["_txtEffect"].setWidth(supportFabs().number("effectWidth") - card["_txtEffectLabel"].width());
  addCardButton(card, prop, std::move(pick));
}

}  // namespace

// The box opens first, then the list is filled through the tab's listener. The pop-up's callbacks
// keep a reference to the model, so the model must outlive it. The preview opens on the same
// parent and leaves this box open.
Popup showPropStore(Node parent, ShowViewModel& model) {
  const PrefabModule fabs = supportFabs();
  const BoxDialog dialog = gNewUI::openBox({.size = static_cast<int>(fabs.number("storeBox")),
                                            .title = fabs.picture("storeTitle"),
                                            .popup = {.parent = parent}});
  const Prefab root = dialog.box.add(fabs.create("createPropStore"));
  const ScrollView list = root.scroll("_scrollList");
  const Popup popup = dialog.popup;
  // The list is emptied first because the tab may call this again, and the cards would otherwise
  // double.
  const auto fill = [list, popup, &model, cardStep = fabs.number("cardStep")] {
    list.removeChildren();
    double y = 0;
    for (const SupportProp& prop : model.config.props) {
      // The id is copied, and the model hears of the pick only from the close callback, so
      // whatever the pick opens does not meet this pop-up.
      addCard(list, prop, y,
              [popup, &model, id = prop.propID] { popup.close([&model, id] { model.pickProp(id); }); });
      y += cardStep;
    }
    // After the loop `y` is one step past the last card: three props stand at 0, 1 and 2 steps and
    // give a height of 3 steps.
    list.setScrollHeight(y);
  };
  const Tab tab = gUI::pakTab(root["_gTab"],
                              {.listener = fill, .defaultColor = "newTabDefault", .overColor = "newTabOver"});
  // Nothing else here calls `fill`, so the first filling hangs on this check.
  tab.check();
  root.button("_btnPreview").onRelease([parent, &model] {
    gMusic::playEffect("button");
    showPropPreview(parent, model);
  });
  return popup;
}

// The rows are built once from the configured props and bind nothing to the model, so the list
// stays as it was when opened.
Popup showPropPreview(Node parent, const ShowViewModel& model) {
  const PrefabModule fabs = supportFabs();
  const BoxDialog dialog = gNewUI::openBox({.size = static_cast<int>(fabs.number("previewBox")),
                                            .title = fabs.picture("previewTitle"),
                                            .popup = {.parent = parent}});
  const ScrollView list = dialog.box.add(fabs.create("createPropPreview")).scroll("_scrollList");
  double y = fabs.number("previewTop");
  for (const Award& award : getRewardFormat(model.config.props)) {
    // Only the effect's first line, as it fits the row.
    const std::vector<std::string> lines = common::uWidth(
        propModel::getPropEffect(award.id), fabs.number("previewCut"), fabs.number("previewFont"));
    // An empty effect may yield no lines at all, so the front is read only after the test.
    const Prefab row =
        list.add(fabs.create("createPreviewRow", {{"name", propModel::getPropName(award.id)},
                                                  {"effect", lines.empty() ? "" : lines.front()}}))
            .at(list.width() / 2, y);
    row["_gIcon"].add(gUI::createIconWithNum(award)).setScale(fabs.number("previewIconScale"));
    y += fabs.number("previewStep");
  }
  // The height includes the top offset, since `y` began there: two awards give `previewTop` plus
  // two steps.
  list.setScrollHeight(y);
  return dialog.popup;
}

}  // namespace show
