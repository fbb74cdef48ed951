/*
 * Fills the two drops of a search, the list of servers and the list of saved searches, into a
 * holder the caller provides. Both empty the holder first, so they can be called again with new
 * entries. A tap sounds, hides the holder and only then reports the choice; opening the holder is
 * left to the caller.
 */
#include "scene/shared/yamen/visits/searchDrops.hpp"

#include "cUI/prefab.hpp"
#include "gamelib/texts/areaNames.hpp"
#include "tools/gMusic.hpp"
#include "util/stringUtil.hpp"

namespace searchDrops {
namespace {

PrefabModule fabs() { return gFabsMgr("shared.yamen.visits.searchFabs"); }

}  // namespace

void buildServers(Node holder, const std::vector<int64_t>& areas, const ServerList& look,
                  Fn<void(int64_t)> onPick) {
  holder.removeChildren();
  // With rows of 40 and 5 shown, 3 servers make a list 120 high, while 6 take fullHeight.
  const double height =
      areas.size() > look.shownRows ? look.fullHeight : look.rowHeight * static_cast<double>(areas.size());
  const Prefab list =
      holder.add(fabs().create("createServerList", {{"height", height}, {"mid", height / 2}})).as<Prefab>();
  list.list("_list").setItems(
      areas, {.rowHeight = look.rowHeight}, [holder, onPick](Node slot, int64_t area, int) {
        const Prefab row = slot.add(fabs().create("createServerRow", {{"name", gFunc::getPlatString(area)}}));
        row.button("_btnArea").onRelease([holder, onPick, area] {
          gMusic::playEffect("button");
          holder.hide();
          onPick(area);
        });
      });
}

void buildSaved(Node holder, const std::vector<SavedSearch>& saved, const SavedList& look,
                Fn<void(const SavedSearch&)> onPick) {
  holder.removeChildren();
  // With nothing saved the holder stays empty and look.height is not asked.
  if (saved.empty()) return;
  const double width = look.width, height = look.height(saved.size());
  const Prefab drop =
      holder.add(fabs().create("createHistory", {{"width", width}, {"height", height}})).as<Prefab>();
  const ScrollView scroll = drop.scroll("_scroll");
  for (size_t i = 0; i < saved.size(); ++i) {
    // Copied because the tap handler outlives the caller's list.
    const SavedSearch entry = saved[i];
    const Prefab row = scroll.add(
        fabs().create(look.rowBuilder, {{"width", width - 8},
                                        {"rowHeight", look.rowHeight - 4},
                                        {"name", entry.name},
                                        {"number", stringUtil::format(look.numberText, entry.userID)}}));
    // Rows are placed by their middle: at a height of 50 the first sits at 25 and the second at
    // 75. Each is built 4 lower than its step, which leaves a gap.
    row.at(width / 2, look.rowHeight * (static_cast<double>(i) + 0.5));
    row.button("_btnEntry").onRelease([holder, onPick, entry] {
      gMusic::playEffect("button");
      holder.hide();
      onPick(entry);
    });
  }
  // Covers all the rows whatever the drop's own height, so that the last one can be scrolled to.
  scroll.setScrollHeight(look.rowHeight * static_cast<double>(saved.size()));
}

}  // namespace searchDrops
