/*
 * Presents a servant in a full-screen ceremony with name, figure, books and the total of the
 * books. If the options name a book that the servant has, the page also plays its arrival: the
 * total counts up and the book's icon flies into the list. When the ceremony closes, the caller is
 * told first and then newly available features are checked.
 */
#include "cUI/prefab.hpp"
#include "gamelib/ceremonies/ceremony.hpp"
#include "gamelib/ceremonies/servantCeremonies.hpp"
#include "gamelib/dialogs/numberImage.hpp"
#include "gamelib/portraits/bookIcons.hpp"
#include "gamelib/portraits/servantPortraits.hpp"
#include "model/servant.hpp"
#include "tools/animations.hpp"
#include "tools/layout.hpp"

namespace gUI {
namespace {

// The popup's arm delay is this time plus 10 ms, so it ends just after the fade-in.
constexpr Millis fadeTime = 500ms;

Prefab build(const char* builder) { return gFabsMgr("gamelib.servantCeremonyFabs").create(builder); }

void showServant(Prefab page, const Servant& servant) {
  page["_gFigure"].add(servantModel::createFullBody(servant.servantID, servant.skinID));
  const Node name = page.add(servantModel::createImageName(servant.servantID, "name2"));
  // The box fits the name with 50 to spare but never drops below 146: a name 80 high gives 146,
  // one 120 high gives 170.
  const Node box = page["_imgNameBox"].setHeight(std::max(146.0, name.height() + 50));
  name.at(box.x(), box.y() + box.height() / 2);
}

Prefab addBook(Node list, const Book& book, int place) {
  // Two books share a row through the whole-number division: places 2 and 3 both land at y 130,
  // left and right.
  const Prefab row = list.add(build("createBook")).at(place % 2 == 0 ? 20 : _MW, place / 2 * 130);
  row["_gIcon"].add(bookModel::createIconWithBg(book.bookID));
  row.fill("_txtName", book.name, book.bookLV);
  row["_gStars"].add(bookModel::createStar(book.star)).setAnchor(0, 0.5);
  row.fill("_txtEffect", book.getBookEffectInfo());
  row["_imgStudying"].setVisible(book.studyTime > 0);
  return row;
}

// Returns the number so that countUp can put the gain beside it and remove it later.
Node showTotal(Prefab page, double total) {
  const Node caption = page["_imgCaption"];
  const Node number = page.add(createNumImg({.num = total, .imgType = 9, .isNew = true, .xSpan = -35}));
  layout::centerInX(_MW, -10, {caption, number.setY(caption.y())});
  return number;
}

void countUp(Prefab page, double total, int bonus) {
  // The total already contains the new book, so the bonus is taken off first. A total of 30 with a
  // bonus of 5 shows 25, then +5, then 30.
  const Node before = showTotal(page, total - bonus);
  const Node gain = page.add(createNumImg({.num = concat("+", bonus), .imgType = 71, .xSpan = -5}));
  gain.setAnchor(0, 0.5).at(before.x() + before.width(), before.y());
  animations::zoomObject(gain, {.time = 600ms, .onComplete = [=] {
                                  gain.hide();
                                  before.removeSelf();
                                  // The total is built anew instead of changed, because a wider
                                  // number, as from 95 to 100, shifts the caption as well.
                                  showTotal(page, total);
                                }});
}

void flyInto(Prefab page, Node row, Node icon) {
  const ScrollView list = page.scroll("_books");
  list.scrollToPosition({.y = list.endPosition().y, .time = 100ms});
  // The row begins to appear at 1100 ms, shortly before the icon's flight ends at 1200 ms.
  row.setAlpha(0.01).to({.time = 200ms, .delay = 1100ms, .alpha = 1});
  // The start must be worked out before the icon is added to the page, while its position still
  // refers to its old parent.
  const Point start = icon.parent().localToContent(icon.position());
  page.add(icon).at(start).to(
      {.time = 1200ms, .x = row["_gIcon"].localToContent().x, .y = 1100, .scale = 0.1, .onComplete = [icon] {
         icon.removeSelf();
       }});
}

void showBooks(Prefab page, const Servant& servant, const RecruitOptions& options) {
  Prefab gained;
  int bonus = 0, place = 0;
  for (const Book& book : servant.books) {
    const Prefab row = addBook(page["_books"], book, place++);
    if (book.bookID != options.bookID) continue;
    animations::breathingAlpha(row["_imgHighlight"].show(), {.hideAlpha = 0.5});
    gained = row;
    bonus = book.star;
  }
  // A bonus of 0 means that no listed book matched the given id or that it has no stars. The total
  // then appears at once and the caller's icon is left alone.
  if (bonus <= 0) return void(showTotal(page, servant.getBookTotalAttr()));
  countUp(page, servant.getBookTotalAttr(), bonus);
  flyInto(page, gained, options.gIcon);
}

}  // namespace

Popup showRecruitingEffect(const Servant& servant, const RecruitOptions& options) {
  const Popup popup =
      openCeremony({.maskAlpha = 1,
                    .armDelay = fadeTime + 10ms,
                    .takesScreen = true,
                    .hasFanfare = true,
                    .onClose = [onComplete = options.onComplete] {
                      // The caller's handler runs before the features are checked, so the check
                      // sees what it has changed.
                      onComplete();
                      state<CeremonyHooks>().checkFeatures({5, 6, 7, 8, 10, 11, 12, 14, 16, 18});
                    }});
  const Prefab page = popup.add(build("createRecruit"));
  if (options.showTitle) {
    page.image("_imgTitle")
        .setPicture(options.bookID > 0 ? "assets/newImage/common/title/cn_title22.png"
                                       : "assets/image/title/title48.png");
  }
  showServant(page, servant);
  showBooks(page, servant, options);
  popup.from({.time = fadeTime, .alpha = 0.01});
  return popup;
}

}  // namespace gUI
