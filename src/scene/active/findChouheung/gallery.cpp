#include "scene/active/findChouheung/gallery.hpp"

#include <algorithm>
#include <memory>
#include <set>

#include "data/serverData.hpp"
#include "gamelib/awards/awardGrid.hpp"
#include "gamelib/dialogs/popup.hpp"
#include "gamelib/portraits/skinPortraits.hpp"
#include "gamelib/texts/awardTexts.hpp"
#include "model/book.hpp"
#include "model/skin.hpp"
#include "platform/display/image.hpp"
#include "platform/scroll/scrollView.hpp"
#include "scene/active/findChouheung/pieces.hpp"
#include "tools/animations.hpp"
#include "util/numlib.hpp"
#include "util/stringUtil.hpp"

namespace findChouheung {
namespace {

constexpr double listWidth = 661, listHeight = 950, itemGap = 10, band = 115, expansionTop = 134;
constexpr double skinRowHeight = 450;
constexpr int perBand = 5;

int bandsOf(size_t count) { return static_cast<int>((count + perBand - 1) / perBand); }

struct Gallery {
  const FindChouheungViewModel& model;
  Node content;
  ScrollView list;
  std::set<int> expanded;
};

Node heading(Node parent, const char* text, double y) {
  return parent.add(cui::newStrokeText(text, {.size = 26, .color = Color::hex(0xf2b660)}))
      .setAnchor(0, 0.5)
      .at(-280, y);
}

// Gives the height that it took.
double drawIcons(Node parent, const Awards& awards, double y, double spacing) {
  const double height = bandsOf(awards.size()) * band;
  parent.add(cui::newSprite9Image({.path = art("img7.png"), .width = 580, .height = height}))
      .at(0, y + height / 2);
  parent.add(gUI::createAwardRows(awards, {.step = spacing, .gap = 10})).at(0, y + band / 2);
  return height;
}

double drawExpansion(Node item, const BeautyLevel& level) {
  const Node box = newGroup(item);
  const Image back = box.add(cui::newSprite9Image({.path = art("img5.png"), .width = 599, .height = 100}));
  double y = expansionTop + 40, randomHeight = 0;
  if (level.display == AwardDisplay::singles) {
    heading(box, "随机获得以下一种奖励：", y);
    randomHeight = 40 + drawIcons(box, level.singles, y + 30, band);
  } else if (level.display == AwardDisplay::groups) {
    heading(box, "随机获得以下一组奖励：", y);
    double groupY = y + 30;
    for (size_t index = 0; index < level.pool.size(); ++index) {
      const double height = drawIcons(box, level.pool[index], groupY, 105);
      box.add(cui::newSprite9Image({.path = art("img6.png"), .width = 40, .height = height}))
          .at(-270, groupY + height / 2);
      box.add(cui::newStrokeText(
                  concat("第\n", numlib::numberToString(static_cast<int64_t>(index) + 1), "\n组"),
                  {.size = 20, .width = 24}))
          .at(-270, groupY + height / 2);
      groupY += height + 5;
    }
    randomHeight = groupY - y;
  }
  double height = randomHeight > 0 ? randomHeight + 20 : 0;
  if (!level.fixed.empty()) {
    const double sureY = expansionTop + 20 + height;
    heading(box, "必得奖励：", sureY + 20);
    drawIcons(box, level.fixed, sureY + 45, band);
    height += 50 + bandsOf(level.fixed.size()) * 125;
  }
  back.setSize(599, height + 20);
  back.at(0, expansionTop + (height + 20) / 2);
  return expansionTop + height + 20;
}

void buildLevels(std::shared_ptr<Gallery> gallery, std::optional<int> tapped) {
  const Point kept = gallery->list.getContentPosition();
  const ScrollView rows = gallery->list;
  rows.removeChildren();
  double y = 0;
  for (size_t index = 0; index < gallery->model.config.levels.size(); ++index) {
    const BeautyLevel& level = gallery->model.config.levels[index];
    const int number = static_cast<int>(index) + 1;
    if (tapped == number && !gallery->expanded.erase(number)) gallery->expanded.insert(number);
    const LevelText& text = levelText(number);
    const Prefab item = rows.add(createPiece(
        "createBeautyItem", {{"level", number}, {"name", text.label}, {"description", text.description}}));
    const double cardHalf = item["imgBg"].height() / 2;
    const bool isExpanded = level.hasAwards() && gallery->expanded.contains(number);
    const double height = isExpanded ? drawExpansion(item, level) + cardHalf : 2 * cardHalf;
    if (level.hasAwards()) {
      const Node arrow = item.add(newImage("assets/image/scene2/unionclash/other/arrow.png")).at(0, 120);
      arrow.setRotation(isExpanded ? 360 : 180);
      animations::upDownAction(arrow, {.distance = 3});
    }
    gUI::onClick(item["imgBg"], [gallery, number] { buildLevels(gallery, number); });
    item.at(listWidth / 2, y + cardHalf);
    y += height + itemGap;
  }
  gallery->list.setScrollHeight(y);
  gallery->list.jumpTo(kept);
}

void showLevels(std::shared_ptr<Gallery> gallery) {
  gallery->content.removeChildren();
  gallery->list = ScrollView(gallery->content.add(
      newScrollView({.width = listWidth, .height = listHeight, .horizontalScrollDisabled = true})));
  // Coming back from the skins starts collapsed, since the seen mark was written at opening.
  gallery->expanded.clear();
  if (gallery->model.isGalleryNew())
    for (size_t level = 1; level <= gallery->model.config.levels.size(); ++level)
      gallery->expanded.insert(static_cast<int>(level));
  buildLevels(gallery, std::nullopt);
}

void fillSkinRow(Node row, const Skin& skin, int index) {
  const Prefab item = row.add(createPiece("createSkinItem", {{"look", index % 2 + 8}}));
  item["_txtSkinName"].setText(skin.skinName);
  const bool isServant = skin.skinType == SkinType::servant;
  item["_txtEffect"].setVisible(!skin.effect.empty());
  if (isServant && !skin.effect.empty()) {
    const Book book = Book::of(skin.effect.front().subID);
    item["_txtEffect"].setText(stringUtil::format("使用后可解锁{1}星{2}书籍《{3}》", book.star,
                                                  bookModel::getSpecialtyName(book.specialtyID), book.name));
  } else {
    item["_txtEffect"].setText(stringUtil::format("使用后{1}", skinModel::getSkinStrEffect(skin.skinID)));
  }
  const Node figure = item["_gRole"].add(skinModel::createFullBody(skin.skinID));
  figure.setScale(isServant ? 0.9 : 0.46).setAnchor(0.5, 1).at(0, 100);
}

void showSkinList(std::shared_ptr<Gallery> gallery) {
  gallery->content.removeChildren();
  const cui::RowList table =
      gallery->content.add(cui::newDelayTableView({.width = listWidth, .height = listHeight}));
  table.at(0, 30);
  table.setItems(sortSkin(gallery->model.config.skinAward), {.rowHeight = skinRowHeight, .delayRow = 8},
                 fillSkinRow);
}

}  // namespace

std::vector<Skin> sortSkin(const Awards& skins) {
  std::vector<Skin> records;
  for (const Award& award : gFunc::conbineFormat(skins)) {
    if (serverData::table("skinBaseConfig")[award.id].isAbsent()) continue;
    records.push_back(Skin::of(award.id));
  }
  std::ranges::sort(
      records, [](const Skin& a, const Skin& b) { return a.lv != b.lv ? a.lv > b.lv : a.sort < b.sort; });
  return records;
}

void showGallery(Node parent, const FindChouheungViewModel& model, Callback onClose) {
  const Popup popup = gUI::openPopup({.parent = parent, .maskAlpha = 0.9, .onClose = onClose});
  const Prefab root = popup.add(createPiece("createGalleryView"));
  popup.closeWith(root["_btnClose"]);
  const auto gallery = std::make_shared<Gallery>(Gallery{model, root["_gContent"], {}, {}});
  const bool hasSkins = !model.config.skinAward.empty();
  root["_tab2"].setVisible(hasSkins);
  const auto choose = [root, gallery](int tab) {
    for (const int each : {1, 2})
      root.button(concat("_tab", each))
          .setStatus(each == tab ? cui::Button::Status::over : cui::Button::Status::normal);
    tab == 1 ? showLevels(gallery) : showSkinList(gallery);
  };
  gUI::onClick(root["_tab1"], [choose] { choose(1); });
  gUI::onClick(root["_tab2"], [choose] { choose(2); });
  choose(1);
  model.markGallerySeen();
}

}  // namespace findChouheung
