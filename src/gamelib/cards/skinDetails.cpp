/*
 * Opens the details of one skin as a popup: scenery, the dressed figure and a panel at the bottom.
 * Whether the skin is a servant's decides the background, scenery, panel height, statistics and
 * gift section. Whether there is a holder decides if statistics and the ranking link appear and
 * how much room the gift section has. Tapping that link requests the ranking rows and opens them
 * in a second popup whose parent is this one.
 */
#include "gamelib/cards/skinDetails.hpp"

#include "cUI/prefab.hpp"
#include "gamelib/cards/skinRanking.hpp"
#include "gamelib/media/effectSprite.hpp"
#include "gamelib/media/skeletalRole.hpp"
#include "gamelib/portraits/bookIcons.hpp"
#include "gamelib/portraits/servantPortraits.hpp"
#include "gamelib/portraits/skinPortraits.hpp"
#include "gamelib/portraits/wifePortraits.hpp"
#include "gamelib/requests/lookUps.hpp"
#include "gamelib/texts/areaNames.hpp"
#include "tools/common.hpp"
#include "tools/layout.hpp"

namespace {

constexpr int detailsIndex = 7;

struct Bell {
  Millis time;
  Point at;
  double scale, rotation, alpha;
};
// The bells below full size are fainter too, with an alpha close to their scale, so they seem
// further away.
constexpr Bell bells[] = {{2000ms, {170, 170}, 1, -8, 1},
                          {2500ms, {600, 190}, 1.1, 6, 1},
                          {1500ms, {270, 130}, 0.6, 10, 0.6},
                          {1500ms, {490, 125}, 0.55, -12, 0.5},
                          {1500ms, {690, 290}, 0.7, 0, 0.7}};

PrefabModule fabs() { return gFabsMgr("gamelib.skinFabs"); }

bool isServants(const Skin& skin) { return skin.skinType == SkinType::servant; }
// Both the panel and the series mark above it are placed from this height, which keeps them
// together when it changes.
double panelHeight(const Skin& skin) { return isServants(skin) ? 570 : 450; }

void addScenery(Node place, const Skin& skin) {
  if (isServants(skin)) {
    place.add(gUI::newSkeletalRole({.sprineName = "lingyange/pifu_1", .x = _MW, .y = 440}));
    place.add(gUI::newSkeletalRole({.sprineName = "lingyange/qizi", .x = 650, .y = 300}));
    return;
  }
  for (const Bell& bell : bells) {
    const Sprite effect =
        place.add(gUI::createEffectSprite({.name = "lingdang", .time = bell.time, .loop = 0}));
    effect.at(bell.at).setScale(bell.scale).setAlpha(bell.alpha).setRotation(bell.rotation);
  }
  place.add(gUI::newSkeletalRole({.sprineName = "lingyange/yanhua", .x = _MW, .y = 330}));
}

void showSkin(Prefab view, const Skin& skin) {
  const PortraitOptions box{.containerH = 620};
  view["_gFigure"].add(isServants(skin)
                           ? servantModel::createFullBody(skin.goalID, skin.skinID, box).setScale(1.2)
                           : wifeModel::createFullBody(skin.goalID, skin.skinID, box).setScale(0.8));
  const Node name = view["_txtName"].setText(common::chineseChangeVertical(skin.skinName));
  if (skin.lv > 0) {
    const Node label = view["_gLevel"].add(skinModel::createLvLabel(skin.lv));
    // The label is moved left by half its own width to sit centred on the group, so its text has
    // to be final before this.
    label.setX(-label.width() / 2);
  } else {
    // Without a level label the name moves up by 70 into the free space.
    name.moveBy(0, -70);
  }
  // A series of 0 means that the skin belongs to none and gets no mark.
  if (skin.seriesID == 0) return;
  // The anchor is the middle of the bottom edge, so the mark ends 16 above the panel: at _H - 586
  // for a servant's skin and at _H - 466 for the others.
  view.add(skinModel::createSeriesID(skin.skinID))
      .setScale(1.3)
      .setAnchor(0.5, 1)
      .at(620, _H - panelHeight(skin) - 16);
}

void addStats(Node place, const SkinDetailsOptions& options) {
  // This branch reads itemData without testing it, so the method may only be called when there is
  // a holder, as addPanel does. The servant branch takes its numbers from infoData instead.
  if (!isServants(options.itemBaseConfig)) {
    const Prefab stats = place.add(fabs().create("createWifeStats"));
    stats.fill("_rtxtFavor", options.itemData->favor);
    stats.fill("_rtxtCharm", options.itemData->charm);
    return;
  }
  const Attributes& attributes = options.infoData.attributes;
  const Prefab stats = place.add(fabs().create("createServantStats"));
  stats.fill("_txtTotal", attributes.sum());
  stats.fill("_rtxtForce", attributes.force);
  stats.fill("_rtxtBrains", attributes.brains);
  stats.fill("_rtxtPolitical", attributes.political);
  stats.fill("_rtxtCharm", attributes.charm);
}

void openRanking(Popup details, const Skin& skin) {
  // The rows arrive later, when the player may have closed the details. The callback is therefore
  // bound to the popup's life and keeps its own copy of the skin.
  gReq::reqSkinRank(static_cast<int>(skin.skinType), skin.skinID,
                    details.whileAlive([details, skin](const Value& rows) {
                      gNewUI::pifuRankView({rows.rows<SkinRankRow>(), skin.skinType, skin.goalID, details});
                    }));
}

Node createBookCell(int bookID, const std::vector<Leveled>& studied) {
  const Book book = Book::of(bookID);
  const auto found = std::ranges::find(studied, bookID, &Leveled::id);
  // A book that is not among the studied ones is shown at level 1.
  const int level = found == studied.end() ? 1 : found->level;
  const Prefab cell = fabs().create("createBook");
  cell["_gIcon"].add(bookModel::createIcon(bookID, 84));
  layout::center(cell["_gStars"].add(bookModel::createStar(book.star)));
  cell.fill("_txtName", book.name, level);
  // The star is widened before the multiplication, so the product is formed in 64 bits. A book of
  // 5 stars at level 120 shows 600.
  layout::rightInX(137, {cell.fill("_txtSpecialty", bookModel::getSpecialtyName(book.specialtyID)),
                         cell["_txtAptitude"].setText(int64_t{book.star} * level)});
  return cell;
}

// Lays the books out in two columns. With three books the first two share the row at y 5 and the
// third starts the next at y 150, with separators at 0, 145 and 290.
void addBooks(Node place, const SkinDetailsOptions& options) {
  constexpr double rowHeight = 140 + 5;
  const Awards& books = options.itemBaseConfig.effect;
  const bool isHeld = options.itemData.has_value();
  place.add(fabs().create("createBooks")).fill("_txtCount", books.size());
  // With a holder the statistics take up room, so the list is 220 high and scrolls from the third
  // book on. Without one it is 350 high and scrolls from the fifth.
  const ScrollView list =
      place.add(newScrollView({.width = _W,
                               .height = isHeld ? 220.0 : 350.0,
                               .topPadding = 10,
                               .horizontalScrollDisabled = true,
                               .verticalScrollDisabled = books.size() <= (isHeld ? 2 : 4)}));
  list.setAnchor(0.5, 0).at(0, 90);

  const auto addSeparator = [list](double y) {
    list.add(newImage("assets/newImage/scene/lingyange/other/line1.png")).at(_MW, y);
  };
  double bottom = 0;
  addSeparator(bottom);
  for (size_t i = 0; i < books.size(); ++i) {
    const bool isLeft = i % 2 == 0;
    // Only a left cell opens a new row. bottom moves on before the cell is placed, and the right
    // cell that follows reuses it, so both get the same y.
    if (isLeft) addSeparator(bottom += rowHeight);
    list.add(createBookCell(books[i].subID, options.infoData.books))
        .at(isLeft ? 8 : 378, bottom - rowHeight + 5);
  }
  // The line between the columns can only be sized after the loop, when bottom is the full height
  // of the rows. Three books give a line of 280 centred at 145.
  list.add(newImageRect("assets/newImage/scene/lingyange/other/line2.png", 3, bottom - 10))
      .at(_MW, bottom / 2);
}

void addGift(Node place, const SkinDetailsOptions& options) {
  const Skin& skin = options.itemBaseConfig;
  if (!isServants(skin)) {
    const Prefab bonus = place.add(fabs().create("createBonus"));
    // The text is set before its height is read, so the box grows with the number of lines and
    // keeps 30 to spare.
    bonus["_imgBox"].setHeight(bonus["_txtBonus"].setText(skinModel::getToSkinIDText(skin.skinID)).height() +
                               30);
  } else if (skin.effect.empty()) {
    place.add(fabs().create("createNoBooks"));
  } else {
    addBooks(place, options);
  }
}

void addPanel(Popup details, Node place, const SkinDetailsOptions& options) {
  const Skin& skin = options.itemBaseConfig;
  const auto& holder = options.itemData;
  const double height = panelHeight(skin);
  // The container's origin is its centre, so moving the panel up by half the height puts the
  // panel's origin on the top edge.
  const Node clip = place.add(newContainer(_W, height)).at(_MW, _H - height / 2);
  const Prefab panel = clip.add(fabs().create("createPanel")).at(0, -height / 2);
  panel["_txtNobody"].setVisible(!holder);
  panel["_gHolder"].setVisible(holder.has_value());
  if (holder) {
    panel.fill("_txtHolder", holder->name, gFunc::getPlatString(holder->area));
    // The handler outlives this call and the options, so it holds the skin by value.
    gUI::onClick(panel["_gRankLink"], [details, skin] { openRanking(details, skin); });
    addStats(panel["_gHolder"], options);
  } else {
    panel["_imgInfo"].setHeight(80);
  }
  // The gift section starts lower when the holder's statistics stand above it.
  addGift(panel["_gGift"].setY(holder ? 240 : 112), options);
}

}  // namespace

Popup gNewUI::dermaDetailsView(const SkinDetailsOptions& options) {
  const Skin& skin = options.itemBaseConfig;
  const Popup popup = gUI::openPopup({.parent = options.parent,
                                      .maskAlpha = 0.01,
                                      .backIndex = detailsIndex,
                                      .motion = PopupOptions::Motion::none,
                                      .isCentred = false});
  const Prefab view =
      popup.add(fabs().create("createDetails", {{"background", isServants(skin) ? "bg2" : "bg3"}}));
  popup.closeWith(view["_gTop/btnClose"]);
  addScenery(view["_gScenery"], skin);
  showSkin(view, skin);
  addPanel(popup, view["_gBottom"], options);
  return popup;
}
