/*
 * Draws the award gallery, a popup with one tab for the levels' awards and one for the skins.
 * showGallery makes a shared Gallery, and each tab empties its content node and fills it anew. On
 * the levels' tab a tap on a card changes the set of expanded levels, and buildLevels then redraws
 * the whole list. Heights are passed upwards: the drawing helpers return how far they reached, and
 * the list is stacked and sized from that. The gallery is marked as seen only after the first tab
 * is drawn, because that drawing asks whether it is new.
 */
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

// The levels' cards and the awards they open to, as the layout measures them.
struct Measures {
  // Members are initialised in the order of their declaration, so the layout must stay above the
  // numbers read from it.
  PrefabModule layout = fabs();
  double width = layout.number("galleryWidth"), height = layout.number("galleryHeight");
  double levelGap = layout.number("levelGap"), arrowY = layout.number("arrowY");
  double top = layout.number("expansionTop"), boxWidth = layout.number("expansionWidth");
  double padding = layout.number("expansionPadding");
  int perBand = static_cast<int>(layout.number("perBand"));
  double band = layout.number("iconBand"), groupBand = layout.number("groupBand");
  double fixedBand = layout.number("fixedBand"), bandWidth = layout.number("bandWidth");
  double iconGap = layout.number("iconGap"), headingX = layout.number("headingX");
  double headingDrop = layout.number("headingDrop"), iconsDrop = layout.number("iconsDrop");
  double fixedIconsDrop = layout.number("fixedIconsDrop"), fixedRoom = layout.number("fixedRoom");
  double groupGap = layout.number("groupGap"), groupTagX = layout.number("groupTagX");
  double groupTagWidth = layout.number("groupTagWidth");

  // Rounds up to whole bands, so perBand must not be 0. With a perBand of 5, no awards take 0
  // bands, 5 take 1 and 6 take 2.
  int bandsOf(size_t count) const { return static_cast<int>((count + perBand - 1) / perBand); }
};

// Shared by the tab and card handlers, so that it lives as long as one of them does. The model is
// held by reference and must outlive the popup. `expanded` holds level numbers, which count from
// 1.
struct Gallery {
  const FindChouheungViewModel& model;
  Node content;
  ScrollView list;
  std::set<int> expanded;
  Measures measures;
};

void heading(Node parent, const Measures& measures, std::string_view builder, double y) {
  parent.add(measures.layout.create(builder)).at(measures.headingX, y);
}

// Gives the height that it took.
double drawIcons(Node parent, const Measures& measures, const Awards& awards, double y, double spacing) {
  // Here y is the top edge, while images are placed by their centre. With a perBand of 5 and a
  // band of 80, 12 awards take 3 bands or 240, so the back goes to y + 120 and the first row of
  // icons to y + 40.
  const double height = measures.bandsOf(awards.size()) * measures.band;
  parent
      .add(cui::newSprite9Image(
          {.path = measures.layout.picture("awardBand"), .width = measures.bandWidth, .height = height}))
      .at(0, y + height / 2);
  parent.add(gUI::createAwardRows(awards, {.step = spacing, .gap = measures.iconGap}))
      .at(0, y + measures.band / 2);
  return height;
}

// Stacks the groups downwards and gives the y below the last one, with its gap included. This is a
// position and not a height, so the caller subtracts its own start.
double drawGroups(Node box, const Measures& measures, const BeautyLevel& level, double y) {
  double groupY = y;
  for (size_t index = 0; index < level.pool.size(); ++index) {
    const double height = drawIcons(box, measures, level.pool[index], groupY, measures.groupBand);
    box.add(cui::newSprite9Image({.path = measures.layout.picture("groupStrip"),
                                  .width = measures.groupTagWidth,
                                  .height = height}))
        .at(measures.groupTagX, groupY + height / 2);
    // The group's number as a Chinese numeral, read top-down.
    box.add(measures.layout.create("createGroupTag",
                                   {{"group", numlib::numberToString(static_cast<int64_t>(index) + 1)}}))
        .at(measures.groupTagX, groupY + height / 2);
    groupY += height + measures.groupGap;
  }
  return groupY;
}

// Draws a level's awards in a box under its card: first the random ones, as singles or groups,
// then the fixed ones. It gives the bottom of the box, measured from the item's origin.
double drawExpansion(Node item, const Measures& measures, const BeautyLevel& level) {
  const Node box = newGroup(item);
  // The back is added first so that it lies behind the rest, and gets its height at the end, once
  // the contents are measured.
  const Image back = box.add(
      cui::newSprite9Image({.path = measures.layout.picture("expansion"), .width = measures.boxWidth}));
  const double y = measures.top + measures.headingDrop;
  double randomHeight = 0;
  if (level.display == AwardDisplay::singles) {
    heading(box, measures, "createSinglesHeading", y);
    randomHeight =
        measures.headingDrop + drawIcons(box, measures, level.singles, y + measures.iconsDrop, measures.band);
  } else if (level.display == AwardDisplay::groups) {
    heading(box, measures, "createGroupsHeading", y);
    randomHeight = drawGroups(box, measures, level, y + measures.iconsDrop) - y;
  }
  // Without random awards nothing is reserved, and the fixed part moves up to the top. With a
  // randomHeight of 200, a padding of 10 and no fixed awards, height is 210 and the back 220. From
  // a top of 60 its centre is then at 170 and the result is 280.
  double height = randomHeight > 0 ? randomHeight + measures.padding : 0;
  if (!level.fixed.empty()) {
    const double sureY = measures.top + measures.padding + height;
    heading(box, measures, "createFixedHeading", sureY + measures.padding);
    drawIcons(box, measures, level.fixed, sureY + measures.fixedIconsDrop, measures.band);
    height += measures.fixedRoom + measures.bandsOf(level.fixed.size()) * measures.fixedBand;
  }
  back.setSize(measures.boxWidth, height + measures.padding);
  back.at(0, measures.top + (height + measures.padding) / 2);
  return measures.top + height + measures.padding;
}

// Clears the list and draws every card again, because opening one moves all those below it.
// `tapped` is the level to toggle, or nothing on the first drawing.
void buildLevels(std::shared_ptr<Gallery> gallery, std::optional<int> tapped) {
  const Measures& measures = gallery->measures;
  // The place is read before the rows are removed and restored after the new height is set, so
  // that a tap doesn't throw the reader back to the top.
  const Point kept = gallery->list.getContentPosition();
  const ScrollView rows = gallery->list;
  rows.removeChildren();
  double y = 0;
  for (size_t index = 0; index < gallery->model.config.levels.size(); ++index) {
    const BeautyLevel& level = gallery->model.config.levels[index];
    const int number = static_cast<int>(index) + 1;
    // erase gives the number removed: 1 means the level was open and is now closed, 0 means it was
    // closed and must be inserted.
    if (tapped == number && !gallery->expanded.erase(number)) gallery->expanded.insert(number);
    const LevelText& text = levelText(number);
    const Prefab item = rows.add(createPiece(
        "createBeautyItem", {{"level", number}, {"name", text.label}, {"description", text.description}}));
    // The item's origin is the centre of its card. A cardHalf of 50 gives a closed height of 100,
    // and an expansion that ends at 280 gives 330, the upper half of the card included.
    const double cardHalf = item["imgBg"].height() / 2;
    const bool isExpanded = level.hasAwards() && gallery->expanded.contains(number);
    const double height = isExpanded ? drawExpansion(item, measures, level) + cardHalf : 2 * cardHalf;
    if (level.hasAwards()) {
      const Node arrow = item.add(newImage(measures.layout.picture("arrow"))).at(0, measures.arrowY);
      arrow.setRotation(isExpanded ? 360 : 180);
      animations::upDownAction(arrow, {.distance = 3});
    }
    gUI::onClick(item["imgBg"], [gallery, number] { buildLevels(gallery, number); });
    item.at(measures.width / 2, y + cardHalf);
    y += height + measures.levelGap;
  }
  gallery->list.setScrollHeight(y);
  gallery->list.jumpTo(kept);
}

void showLevels(std::shared_ptr<Gallery> gallery) {
  gallery->content.removeChildren();
  gallery->list = ScrollView(gallery->content.add(newScrollView({.width = gallery->measures.width,
                                                                 .height = gallery->measures.height,
                                                                 .horizontalScrollDisabled = true})));
  // Coming back from the skins starts collapsed, since the seen mark was written at opening.
  gallery->expanded.clear();
  // On the first opening in a run every level starts expanded, as the seen mark isn't written
  // until showLevels has returned.
  if (gallery->model.isGalleryNew())
    for (size_t level = 1; level <= gallery->model.config.levels.size(); ++level)
      gallery->expanded.insert(static_cast<int>(level));
  buildLevels(gallery, std::nullopt);
}

std::string effectText(const Skin& skin) {
  // A servant's skin is described by the book it unlocks, taken from its first effect. The check
  // for an empty list must come before front().
  if (skin.skinType == SkinType::servant && !skin.effect.empty()) {
    const Book book = Book::of(skin.effect.front().subID);
    return stringUtil::format("使用后可解锁{1}星{2}书籍《{3}》", book.star,
                              bookModel::getSpecialtyName(book.specialtyID), book.name);
  }
  return stringUtil::format("使用后{1}", skinModel::getSkinStrEffect(skin.skinID));
}

// Its full figure is drawn in code, on a servant's scale or a wife's, standing on the layout's line.
void drawSkinFigure(Prefab row, const Value& record) {
  const PrefabModule layout = fabs();
  const double scale = layout.number(record["isServant"].flag() ? "servantScale" : "wifeScale");
  const Node figure = row["_gRole"].add(skinModel::createFullBody(record["skinID"].asInt()));
  figure.setScale(scale).setAnchor(0.5, 1).at(0, layout.number("figureFootY"));
}

void showSkinList(std::shared_ptr<Gallery> gallery) {
  gallery->content.removeChildren();
  const Value skins =
      cui::rowsOf(sortSkin(gallery->model.config.skinAward), [](const Skin& skin, size_t index) {
        // Alternates between two looks: index 0 gives 9, index 1 gives 8, index 2 gives 9 again.
        return Value{{"look", static_cast<int64_t>((index + 1) % 2 + 8)},
                     {"name", skin.skinName},
                     {"effect", effectText(skin)},
                     {"hasEffect", !skin.effect.empty()},
                     {"skinID", skin.skinID},
                     {"isServant", skin.skinType == SkinType::servant}};
      });
  gallery->content.add(createPiece("createSkinList"))
      .bind({{"skins", [skins] { return skins; }}}, {{"skins", drawSkinFigure}});
}

}  // namespace

std::vector<Skin> sortSkin(const Awards& skins) {
  std::vector<Skin> records;
  for (const Award& award : gFunc::conbineFormat(skins)) {
    // An id without a config row is skipped before Skin::of is asked for its record.
    if (serverData::table("skinBaseConfig")[award.id].isAbsent()) continue;
    records.push_back(Skin::of(award.id));
  }
  // Level 3 comes before level 2, and within one level a sort of 1 comes before 2. Skins equal in
  // both have no fixed order.
  std::ranges::sort(
      records, [](const Skin& a, const Skin& b) { return a.lv != b.lv ? a.lv > b.lv : a.sort < b.sort; });
  return records;
}

void showGallery(Node parent, const FindChouheungViewModel& model, Callback onClose) {
  const Popup popup = gUI::openPopup({.parent = parent, .maskAlpha = 0.9, .onClose = onClose});
  const Prefab root = popup.add(createPiece("createGalleryView"));
  popup.closeWith(root["_btnClose"]);
  const auto gallery = std::make_shared<Gallery>(Gallery{model, root["_gContent"], {}, {}, {}});
  root.bind({{"hasSkins", [&model] { return !model.config.skinAward.empty(); }}});
  const auto choose = [root, gallery](int tab) {
    // Sets both buttons each time, so the tab that was left goes back to normal.
    for (const int each : {1, 2})
      root.button(concat("_tab", each))
          .setStatus(each == tab ? cui::Button::Status::over : cui::Button::Status::normal);
    tab == 1 ? showLevels(gallery) : showSkinList(gallery);
  };
  gUI::onClick(root["_tab1"], [choose] { choose(1); });
  gUI::onClick(root["_tab2"], [choose] { choose(2); });
  choose(1);
  // Must follow choose(1): marked any earlier, the levels would never open expanded.
  model.markGallerySeen();
}

}  // namespace findChouheung
