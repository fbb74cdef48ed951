/*
 * Lists a button for each open layered draw and, on a tap, either enters the draw's scene or first
 * fetches its art. A tap goes from the entry through the bar to `open`, which tests in turn that
 * the draw is still open, that it is not already loading and that its art is ready. `load` starts
 * the fetch, and its events come back to `onEvent`, which moves the shared progress bar and
 * restores the entry's icon. A refresh replaces the entries, so the state of a load is kept in
 * `DrawPacks` and entries are looked up by id.
 */
#include "scene/home/entryBar/drawPacks.hpp"

#include <algorithm>

#include "gamelib/dialogs/toast.hpp"
#include "gamelib/fileCache/packs.hpp"
#include "gamelib/navigation/gotoScene.hpp"
#include "model/userModel.hpp"
#include "scene/home/entryBar/bar.hpp"
#include "tools/animations.hpp"
#include "util/tablelib.hpp"

namespace entryBar {
namespace {

using gFileCache::LoadType;

constexpr const char* drawScene = "active.multiDrawAwardView";
constexpr const char* placeholderTitle = "福利活动";
constexpr int redDraws = 33;
constexpr double perPack = 100;

std::string titleOf(const ActivityTime& run) { return run.name.empty() ? placeholderTitle : run.name; }

// The first open run whose small type equals the id gives the title. When none matches, or its
// name is empty, the placeholder stands in.
std::string titleOf(const LayeredDraws& draws, int activityID) {
  for (const ActivityTime& run : draws.getAllOpenActive()) {
    if (run.smallType == activityID) return titleOf(run);
  }
  return placeholderTitle;
}

}  // namespace

class DrawEntry : public Entry {
 public:
  using Entry::Entry;

  // Hides `Entry::listed`: one table row becomes a copy for each open run. With runs of small
  // types 4 and 7 open, two entries are listed, and `which` tells them apart.
  static std::vector<EntryRow> listed(const EntryRow& row) {
    const auto draws = gFunc::getModel<LayeredDraws>(row.scene);
    if (!draws) return {};
    std::vector<EntryRow> rows;
    for (const ActivityTime& run : draws->getAllOpenActive()) {
      rows.push_back(row);
      rows.back().which = run.smallType;
      rows.back().label = titleOf(run);
    }
    return rows;
  }

  void showLoading() {
    view().image("_imgIcon").setPicture(row_.icon);
    showLabel(placeholderTitle);
    loading_ = view().add(gFabsMgr("home.entryBarFabs").create("createLoading"));
    animations::circle(loading_["_imgSpinner"], 2s);
  }

  void showIconAndTitle() {
    loading_.removeSelf();
    view().image("_imgIcon").setPicture(icon());
    showLabel(row_.label);
  }

 private:
  // Prefers the picture from the draw's own pack and falls back on the row's icon.
  // `showIconAndTitle` asks again after a load, which is how a newly unpacked picture reaches the
  // button.
  Resource icon() const override {
    const Resource own(gFileCache::packFolder(LoadType::draw, row_.which) + "/btn3.png", BaseDir::documents);
    return hasPicture(own) ? own : row_.icon;
  }

  bool isRed() override {
    return tablelib::contains(userModel::sceneData().isAddRed[redDraws], Value(row_.which));
  }

  // Replaces the whole tap of the base class, so the row's report, lock and table steps do not run
  // for a draw.
  void tap() override { bar_.funcTap(row_.which); }

  Node loading_;
};

const RegisteredKind<DrawEntry> layeredDraw{kind::layeredDraw};

DrawPacks::DrawPacks(EntryBar view, const Bar& bar)
    : view_(view), bar_(bar), progress_(userModel::createDownloadProgress()) {
  view.insertWithTag("downloadProgress",
                     progress_.view().at(_MW, gFabsMgr("home.entryBarFabs").number("downloadBarY")).hide());
  // Starts at 0 because each pack that begins to download adds its own 100.
  progress_.setMaxProgress(0);
}

// The cast relies on `find` matching the kind's name, under which only `DrawEntry` is registered
// here.
DrawEntry* DrawPacks::entryOf(int activityID) const {
  return static_cast<DrawEntry*>(bar_.find(kind::layeredDraw, activityID));
}

void DrawPacks::open(int activityID) {
  const std::shared_ptr<ViewModel> model = gFunc::getModel(drawScene);
  auto* draws = dynamic_cast<LayeredDraws*>(model.get());
  // The button may have outlasted its draw, so this is asked anew at the tap, and the refresh then
  // drops the stale button.
  if (!draws || !model->getIsOpen(activityID)) {
    toastNotOpen();
    return view_.refresh();
  }
  const Draw draw{activityID, titleOf(*draws, activityID)};
  const Value pack = draws->getMultiActiveConfig(activityID);
  // Tested ahead of the art, so that a second tap during a load gets a message and not a second
  // download.
  if (loading_.contains(activityID)) {
    gUI::toast(draw.name + " 正在加载资源！");
  } else if (gFileCache::isArtReady(LoadType::draw, pack["activeID"].integer(),
                                    pack["activityVer"].integer())) {
    draws->reqDrawEnter(activityID, view_.whileAlive([activityID](const Value& answer) {
      gFunc::gotoScene(drawScene, {.values = {{"activeID", activityID}}, .enterData = answer});
    }));
  } else {
    load(draw, pack);
  }
}

void DrawPacks::load(const Draw& draw, const Value& pack) {
  // Marked before the call: were an event to end the load inside it, a later insert would leave
  // the id in the set and block further taps.
  loading_.insert(draw.id);
  const bool isDownloading = gFileCache::loadArtZip(
      LoadType::draw, pack["activityUrl"].text(), pack["activeID"].integer(), pack["activityVer"].integer(),
      view_.whileAlive([this, draw](const downloadMod::Event& event) { onEvent(draw, event); }));
  // Without a download the pack takes no share of the progress bar.
  if (!isDownloading) return;
  gUI::toast(draw.name + " 准备下载！");
  transferring_.insert(draw.id);
  progress_.addMaxProgress(perPack);
  progress_.view().show();
  if (DrawEntry* entry = entryOf(draw.id)) entry->showLoading();
}

void DrawPacks::onEvent(const Draw& draw, const downloadMod::Event& event) {
  using enum downloadMod::Phase;
  if (event.phase == complete || event.phase == failed) {
    gUI::toast(draw.name + (event.phase == complete ? " 加载完成！" : " 加载失败！"));
    return endLoading(draw.id);
  }
  const double estimated = static_cast<double>(event.bytesEstimated);
  // An estimate of 0 counts as no progress, which avoids a division by zero.
  const double share = estimated > 0 ? static_cast<double>(event.bytesTransferred) / estimated : 0;
  // Finished transfers count 100 each. With one of two packs done and the other at 30 of 120
  // bytes, this sets 0.25 * 100 + 100 = 125, out of 200.
  progress_.setCurProgress(share * perPack + sumCurProgress_);
  if (event.phase == began) gUI::toast(draw.name + " 开始下载！");
  if (event.phase == ended) {
    gUI::toast(draw.name + " 下载完成！");
    endTransfer(draw.id);
  }
}

void DrawPacks::endTransfer(int activityID) {
  // `endLoading` calls this again for a pack whose transfer has already ended. The erase then
  // removes nothing, and the pack is not counted twice.
  if (transferring_.erase(activityID) == 0) return;
  sumCurProgress_ += perPack;
  if (!transferring_.empty()) return;
  // The scale is reset only when the last transfer ends, so packs that overlap keep one common
  // scale.
  sumCurProgress_ = 0;
  progress_.view().hide();
  progress_.setMaxProgress(0);
  progress_.setCurProgress(0);
}

// Also after a failure, so that the next tap tries again.
void DrawPacks::endLoading(int activityID) {
  // A load that fails midway has not passed through `ended`, so its transfer is closed here.
  endTransfer(activityID);
  loading_.erase(activityID);
  if (DrawEntry* entry = entryOf(activityID)) entry->showIconAndTitle();
}

}  // namespace entryBar
