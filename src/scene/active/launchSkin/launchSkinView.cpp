/*
 * Shows one launch as a themed poster with a scrolling list of its skins, in a panel that can be
 * collapsed or expanded. The model has the launch and the sorted skins ready before the view is
 * created, and the view builds one item for each skin. A tap on a portrait opens the skin's
 * details with its present holder, if there is one, and the go button leads to the page that
 * offers the skin.
 */
#include "cUI/prefab.hpp"
#include "cUI/tap.hpp"
#include "data/runtimeData.hpp"
#include "gamelib/fileCache/packImages.hpp"
#include "gamelib/navigation/bound.hpp"
#include "gamelib/navigation/modelScene.hpp"
#include "gamelib/navigation/openingPictures.hpp"
#include "gamelib/portraits/skinPortraits.hpp"
#include "gamelib/requests/lookUps.hpp"
#include "platform/scroll/scrollView.hpp"
#include "scene/active/launchSkin/goTo.hpp"
#include "scene/active/launchSkin/launchSkinViewModel.hpp"
#include "scene/active/launchSkin/skinLines.hpp"
#include "tools/animations.hpp"
#include "tools/gMusic.hpp"
#include "tools/timelib.hpp"

namespace launchSkin {
namespace {

class LaunchSkinView : public ModelScene<LaunchSkinViewModel> {
  void create(const SceneParams&) override {
    root_ = view().add(build("createMainView"));
    animations::breathingAlpha(root_["_gArrow/imgArrow"], {.showAlpha = 1.5});
    const Launch& launch = model_->activeConfig;
    root_["_gTheme"].add(
        gFileCache::creatDefaultImg({.loadType = gFileCache::LoadType::theme,
                                     .zipID = launch.themeID,
                                     .path = fabs().picture("poster", {{"theme", launch.themeID}}),
                                     .imgType = 2})
            .node);
    bindToModel(*model_, root_, bindings());
    leaveWith(root_["_gTop/btnClose"]);
    gFunc::setTap(root_["_gArrow/_rectTap"], [this] { setExpanded(!isExpanded_); }, 1, 1);
    buildList();
    gMusic::rePlayBGM("palace");
  }

  cui::Bindings bindings() const {
    return {{"title", [this] { return model_->activeConfig.title; }},
            {"start", [this] { return timelib::formatDate(model_->activeConfig.time.iStart); }},
            {"end", [this] { return timelib::formatDate(model_->activeConfig.time.iEnd); }}};
  }

  // `y` is the top of the next item and, after the loop, the height of the whole content. With a
  // first item at 10 and two items of 200, they stand at 10 and 210 and the scroll height is 410.
  void buildList() {
    const ScrollView list = root_.scroll("_scroll");
    double y = fabs().number("firstItemY");
    // The callbacks copy the skin, since they run long after the loop variable is gone.
    for (const LaunchSkin& skin : model_->skinConfig) {
      const Prefab item = list.add(createItem(skin, *model_,
                                              {
                                                  .detail = [this, skin] { showDetail(skin); },
                                                  .go = [skin] { goToTarget(skin); },
                                              }));
      item.at(_MW, y);
      // The whole item: its frame stands above its background.
      y += item.height();
    }
    list.setScrollHeight(y);
    // Content dragged this far up means the player looks for later skins.
    const double expandAfter = fabs().number("expandAfter");
    // Dragging up makes the content's y negative: with a limit of 50, y at -50 does nothing and
    // -51 expands. The check of `isExpanded_` keeps further scroll events from placing the arrow
    // again. Scrolling never collapses the panel; only the arrow does that.
    list.onScroll([this, list, expandAfter](ScrollView::Event) {
      if (list.getContentPosition().y < -expandAfter && !isExpanded_) setExpanded(true, "arrowScrolledY");
    });
  }

  // Moves the panel and its arrow together and flips the arrow to point the other way. `arrowAt`
  // names the fabs number for the arrow's place and counts only when expanding, because the
  // collapsed state has one fixed place.
  void setExpanded(bool isExpanded, std::string_view arrowAt = "arrowExpandedY") {
    isExpanded_ = isExpanded;
    const PrefabModule look = fabs();
    root_["_gMove"].setY(look.number(isExpanded ? "expandedY" : "collapsedY"));
    root_["_gArrow"]
        .setY(look.number(isExpanded ? arrowAt : "arrowCollapsedY"))
        .setYScale(isExpanded ? -1 : 1);
  }

  // Without a holder the details open with the skin alone. A skin that is not a servant's needs
  // only the holder already in the model, while a servant's waits for a request about that
  // player's servant.
  void showDetail(const LaunchSkin& entry) {
    const Skin skin = Skin::of(entry.skinID);
    const Holder* holder = model_->holderOf(entry.skinID);
    if (!holder) return openDetail(skin, {}, {});
    if (skin.skinType != SkinType::servant) return openDetail(skin, holder->shown, {});
    gReq::ServantQuery query{
        .userID = holder->userID, .servantID = skin.goalID, .username = holder->shown.name};
    // The own area is asked without naming it.
    if (holder->shown.area != runtimeData::data().areaType) query.qv = holder->shown.area;
    // `shown` is copied because the reply comes later, and `holder` points into the model's map.
    gReq::reqservantDetail(query, whileOpen([this, skin, shown = holder->shown](const Value& info) {
                             openDetail(skin, shown, SkinWearer::from(info));
                           }));
  }

  void openDetail(const Skin& skin, std::optional<SkinHolder> holder, const SkinWearer& wearer) {
    gNewUI::dermaDetailsView(
        {.parent = view(), .itemBaseConfig = skin, .itemData = std::move(holder), .infoData = wearer});
  }

  Prefab root_;
  bool isExpanded_ = false;
};

const RegisteredScreen<LaunchSkinView, LaunchSkinViewModel> registration{"active.launchSkinView"};
const OpeningPictures opening{"active.launchSkinView",
                              {.builders = {"active.launchSkinView.launchSkinViewFabs:createMainView",
                                            "active.launchSkinView.launchSkinViewFabs:createSkinItem"}}};

}  // namespace
}  // namespace launchSkin
