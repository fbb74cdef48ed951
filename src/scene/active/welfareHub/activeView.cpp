// The welfare hub: one page at a time above a strip of tabs.
#include "data/serverData.hpp"
#include "gamelib/dialogs/popup.hpp"
#include "gamelib/dialogs/toast.hpp"
#include "gamelib/fileCache/packs.hpp"
#include "gamelib/navigation/bound.hpp"
#include "gamelib/navigation/modelScene.hpp"
#include "gamelib/navigation/openingPictures.hpp"
#include "scene/active/welfareHub/page.hpp"
#include "sdks/sdk.hpp"
#include "tools/animations.hpp"

namespace welfareHub {
namespace {

using gFileCache::LoadType;
using gFileCache::Phase;

constexpr int openedEvent = 73;

// A download runs on after the hub has closed.
struct PacksUnderWay {
  // Tab IDs, not pack IDs. `fetchPack` adds one when a load starts, and its listener takes it out
  // on `complete` or `failed`.
  std::set<int> ids;
};

// The switch has no default, so a compiler that warns about unhandled enumerators can point out a
// new kind of tab here.
void build(const Page& page) {
  using enum Tab::Kind;
  switch (page.tab.kind) {
    case sign: return createSign(page);
    case firstCharge: return createFirstCharge(page);
    case monthCard:
    case yearCard: return newMonthCard(page);
    case vip: return VIPWelfare(page);
    case group: return groupWelfare(page);
    case account: return VxWelfare(page);
    case miracle: return createMiracle(page);
    case unlock: return createUnlock(page);
    case service: return VIPCusService(page);
    case servant: return servantWelfare(page);
  }
}

Resource iconOf(const Tab& tab) {
  if (tab.kind != Tab::Kind::servant) return tab.icon;
  const Resource own{tab.icon, BaseDir::documents};
  // Until the picture exists in the documents directory a bundled one stands in; `onPackEvent`
  // asks again once a pack is complete.
  return hasPicture(own) ? own : "assets/image/tip/tip_new.png";
}

class ActiveView : public ModelScene<ActiveViewModel> {
  struct Slot {
    Tab tab;
    Prefab node;
  };

  void create(const SceneParams& params) override {
    sdk::submitExtraData(openedEvent);
    // `getActiveOrder` counts from 1 and the slots from 0. It returns 1 for an unknown type, so
    // the subtraction gives 0, the first tab, and cannot wrap around.
    createMainView(model_->getActiveOrder(params["activeType"].asInt()) - 1);
  }

  void createMainView(size_t opening) {
    root_ = view().add(createPiece("createMainView"));
    leaveWith(root_["_top/btnClose"]);
    for (const char* arrow : {"_imgLeft", "_imgRight"}) animations::breathingScale(root_[arrow]);
    const ScrollView strip = root_.scroll("_strip");
    const double tabStep = hubFabs().number("tabStep");
    for (const Tab& tab : model_->getButtonPath()) {
      const size_t index = slots_.size();
      // Places each tab at the middle of its cell: with a step of 100, the third tab (index 2)
      // sits at 250.
      const Prefab node = strip.add(createPiece("createTab")).at(tabStep * (index + 0.5), strip.height() / 2);
      // Captures the index and not the slot's address, because `slots_` may reallocate while tabs
      // are still being added.
      gUI::onClick(node["_btn"], [this, index] { select(index); });
      bindToModel(*model_, node, {{"hasAward", [this, tab] { return model_->getIsCanGetAward(tab); }}});
      slots_.push_back({tab, node});
      showIcon(slots_.back());
    }
    strip.setScrollWidth(tabStep * slots_.size());
    fadeEnds(strip);
    // With no tabs there is nothing to select, and `select` would index an empty vector.
    if (slots_.empty()) return;
    select(opening);
    // Scrolling left is negative, and the larger value wins, so the strip stops at its end. With a
    // step of 100 and an end at -400, tab 7 asks for -700 and gets -400, while tab 2 gets its
    // -200.
    strip.scrollToPosition({.x = std::max(-tabStep * opening, strip.endPosition().x), .time = 100ms});
  }

  // A servant welfare's own icon comes with its pack.
  static void showIcon(const Slot& slot) { slot.node.image("_imgIcon").setPicture(iconOf(slot.tab)); }

  // Clears the page and the title before it builds, so it also serves to rebuild the current tab.
  // The chosen button is disabled and the others enabled again. If a servant's pack is not at
  // hand, the page stays empty until `onPackEvent` selects the tab once more.
  void select(size_t index) {
    selected_ = index;
    root_["_gPage"].removeChildren();
    root_["_gTitle"].removeChildren();
    for (const Slot& slot : slots_) {
      const bool isSelected = &slot == &slots_[index];
      slot.node.button("_btn")
          .setStatus(isSelected ? cui::Button::Status::over : cui::Button::Status::normal)
          .setEnabled(!isSelected);
    }
    const Tab& tab = slots_[index].tab;
    if (tab.kind == Tab::Kind::servant && !fetchPack(tab.id)) return;
    build({model_, tab, root_["_gPage"], root_["_gTitle"], view()});
  }

  // True when the pack is at hand already.
  bool fetchPack(int id) {
    if (state<PacksUnderWay>().ids.contains(id)) {
      gUI::toast(" 正在加载资源！");
      return false;
    }
    const Value& row = serverData::table("welfareConfig")[id];
    const int64_t packID = row["welfareID"].integer(), version = row["welfareVer"].integer();
    if (gFileCache::isArtReady(LoadType::welfare, packID, version)) return true;
    // Entered before the load starts, so an event delivered during that call finds the ID there to
    // erase.
    state<PacksUnderWay>().ids.insert(id);
    const auto report = whileOpen([this, id](Phase phase) { onPackEvent(id, phase); });
    const auto listener = [id, report = Fn<void(Phase)>(report)](const gFileCache::Event& event) {
      // The ID must go before the report: on `complete` the report may call `select`, which
      // returns to `fetchPack` and would otherwise be told that the pack is still loading. The
      // listener itself does not touch the view, so the ID is cleared even after the hub has
      // closed.
      if (event.phase == Phase::complete || event.phase == Phase::failed)
        state<PacksUnderWay>().ids.erase(id);
      report(event.phase);
    };
    if (gFileCache::loadArtZip(LoadType::welfare, row["welfareUrl"].text(), packID, version, listener)) {
      gUI::toast(" 准备下载！");
      animations::circle(root_["_gDownload"].add(newImage("assets/image/other/loading.png")), 2s);
    }
    return false;
  }

  void onPackEvent(int id, Phase phase) {
    if (phase == Phase::began) gUI::toast(" 开始下载！");
    if (phase == Phase::ended) gUI::toast(" 下载完成！");
    if (phase == Phase::complete || phase == Phase::failed) root_["_gDownload"].removeChildren();
    if (phase != Phase::complete) return;
    gUI::toast(" 加载完成！");
    for (const Slot& slot : slots_) showIcon(slot);
    // The player may have moved to another tab meanwhile; the page is rebuilt only if the finished
    // pack belongs to the tab still selected.
    if (slots_[selected_].tab.id == id) select(selected_);
  }

  Prefab root_;
  std::vector<Slot> slots_;
  size_t selected_ = 0;
};

const RegisteredScreen<ActiveView, ActiveViewModel> registration{"active.activeView"};
// It opens on the sign-in page, whose awards glow.
const OpeningPictures opening{"active.activeView",
                              {.builders = {"active.activeView.activeViewFabs:createMainView",
                                            "active.activeView.activeViewFabs:createSign",
                                            "active.activeView.activeViewFabs:createSignDay"},
                               .files = {"assets/sheet/effect/box_light.png"}}};

}  // namespace
}  // namespace welfareHub
