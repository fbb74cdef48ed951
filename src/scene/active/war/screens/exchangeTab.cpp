/*
 * Lays the items of the exchange table out as a scrolling grid and lets the player spend points on
 * them. The constructor places the strips and items, and each item binds its own remaining count
 * and price to the model. A tap asks the item for a refusal first, and only without one does the
 * request go out; a change of points then refreshes every item. Counts are read from the model at
 * each update, so only the last shown price is kept here.
 */
#include "scene/active/war/screens/exchangeTab.hpp"

#include <utility>
#include <vector>

#include "cUI/gColor.hpp"
#include "cUI/prefab.hpp"
#include "data/serverData.hpp"
#include "gamelib/awards/awardEffect.hpp"
#include "gamelib/awards/awardIcon.hpp"
#include "gamelib/dialogs/popup.hpp"
#include "gamelib/dialogs/toast.hpp"
#include "gamelib/navigation/bound.hpp"
#include "model/queries.hpp"
#include "platform/scroll/scrollView.hpp"
#include "scene/active/war/rules/exchangeRules.hpp"

namespace war {
namespace {

PrefabModule fabs() { return gFabsMgr("active.warView.exchangeFabs"); }

class ExchangeTab {
 public:
  ExchangeTab(Prefab root, WarViewModel& model) : root_(root), model_(model) {
    const ScrollView scroll = root.scroll("_scroll");
    const std::vector<ExchangeItem>& items = serverData::typed<ExchangeTable>().items;
    const size_t perLine = static_cast<size_t>(fabs().number("perLine"));
    // Rounds up, so that a part-filled last line still gets its strip: 7 items at 3 per line give
    // (7 + 2) / 3 = 3. `perLine` must be at least 1, as it divides here and in addItem.
    const size_t lines = (items.size() + perLine - 1) / perLine;
    const double linePitch = fabs().number("linePitch"), stripX = fabs().number("stripX");
    for (size_t line = 0; line < lines; ++line)
      scroll.add(fabs().create("createStrip")).at(stripX, line * linePitch);
    for (size_t index = 0; index < items.size(); ++index) addItem(scroll, items[index], index, perLine);
    scroll.setScrollHeight(lines * linePitch);
    bindToModel(model_, root_, {{"points", [this] { return model_.data.integral; }}});
    model_.onChange(root_, Topic::points, [this] { showCounts(); });
  }

 private:
  void addItem(ScrollView scroll, const ExchangeItem& item, size_t index, size_t perLine) {
    const Prefab group =
        scroll.add(fabs().create("createExchangeItem", {{"name", userModel::getFormatName(item.award)}}));
    const Point first = fabs().point("firstItemAt");
    group.at(first.x + index % perLine * fabs().number("columnPitch"),
             first.y + index / perLine * fabs().number("linePitch"));
    group["_gIcon"].insert(0, gUI::createIconWithNum(item.award).hideAmount());
    gUI::onClick(group["_btnExchange"], [this, group, item] { exchange(group, item); });
    // One that is spent out shows what one more would cost as it opens, and later keeps its last price.
    const auto price = [this, item, shown = std::optional<int64_t>()]() mutable {
      if (!shown || remaining(item) > 0) shown = item.price(model_.getExchangeNum(item.exchangeID));
      return *shown;
    };
    group.bind({{"left", [this, item] { return remaining(item); }},
                {"isLeft", [this, item] { return remaining(item) > 0; }},
                {"price", price}});
    showCount(group, item);
    shown_.emplace_back(group, item);
  }

  int64_t remaining(const ExchangeItem& item) const {
    return item.remaining(model_.getExchangeNum(item.exchangeID));
  }

  void showCounts() const {
    for (const auto& [group, item] : shown_) showCount(group, item);
  }

  // The grey of the icon is no binding of the group, so it has to be set again next to each
  // update.
  void showCount(Prefab group, const ExchangeItem& item) const {
    group.update();
    gColor::setGray(group["_gIcon"], remaining(item) <= 0);
  }

  void exchange(Prefab group, const ExchangeItem& item) {
    const int64_t made = model_.getExchangeNum(item.exchangeID);
    if (const std::optional<std::string> refusal = item.refusal(made, model_.data.integral)) {
      gUI::toast(*refusal);
      return;
    }
    // The callback holds copies of the group and the item, since the answer comes after this call
    // has returned.
    model_.reqShopOfExchange(item.exchangeID, root_.whileAlive([this, group, item] {
      // Takes the button's place out of the scrolled list into the root's coordinates, so the
      // effect rises over the button however far the list has moved.
      const Node holder = newGroup(root_).at(root_.contentToLocal(group["_btnExchange"].localToContent()));
      holder.add(gUI::createAwardFullEffect({item.award}, [holder] { holder.removeSelf(); }));
    }));
  }

  Prefab root_;
  WarViewModel& model_;
  std::vector<std::pair<Prefab, ExchangeItem>> shown_;
};

}  // namespace

void createExchangeTab(Node content, WarViewModel& model) {
  const Prefab root = content.add(fabs().create("createExchangeTab"));
  root.own<ExchangeTab>(root, model);
}

}  // namespace war
