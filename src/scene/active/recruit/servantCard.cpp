/*
 * Opens the card of one servant in the currency recruit and carries a recruit through from it.
 * `showServantCard` gathers the figures into a `Card`, adds the nodes, binds the texts and then
 * arms the button and the ways to close. The button leads through the item dialog to `confirm`,
 * the model's request and `recruited`. The back key, a tap on the dark layer and a finished
 * recruit all end in `closeCard`, which reports to the caller through `onDone`.
 */
#include "cUI/cui.hpp"
#include "cUI/tap.hpp"
#include "gamelib/awards/itemFrame.hpp"
#include "gamelib/ceremonies/servantCeremonies.hpp"
#include "gamelib/dialogs/backKey.hpp"
#include "gamelib/dialogs/heldFlag.hpp"
#include "gamelib/dialogs/textOption.hpp"
#include "gamelib/dialogs/toast.hpp"
#include "gamelib/navigation/gotoScene.hpp"
#include "gamelib/portraits/bookIcons.hpp"
#include "gamelib/portraits/servantPortraits.hpp"
#include "model/servantTexts.hpp"
#include "scene/active/recruit/currencyPanels.hpp"
#include "tools/animations.hpp"
#include "tools/gMusic.hpp"

namespace recruit {
namespace {

// The callbacks hold this by copy, so the counts and the run in them stay as they were when the
// card opened, whatever the player gains or spends meanwhile.
struct Card {
  Node holder;
  Prefab view;
  ScrollView books;
  int servantID = 0, group = 0;
  ActivityTime run;  // none has ended already
  int64_t have = 0, need = 0;
  int tokenID = 0;
  Callback onDone;
};

// The last record of the group counts.
ActivityTime runOf(const CurrencyRecruitViewModel& model, int group) {
  ActivityTime run;
  for (const ActivityTime& time : model.tActiveConfig) {
    if (time.smallType == group) run = time;
  }
  return run;
}

ScrollView buildBooks(const Prefab& view, const Servant& servant) {
  // The books scroll inside the card's background, short of its edges and below its title.
  const Image background = view.image("_imgCardBg");
  const Point inset = currencyLayout().point("booksInset");
  const ScrollView books = view["_gBooks"].add(newScrollView({.width = background.width() - inset.x,
                                                              .height = background.height() - inset.y,
                                                              .horizontalScrollDisabled = true}));
  books.at(background.x(), background.y() + currencyLayout().number("booksDrop"));
  // Two cells a line, from the first cell's centre.
  const Point step = currencyLayout().point("bookCellStep"), first = currencyLayout().point("bookCellAt");
  for (size_t index = 0; index < servant.books.size(); ++index) {
    const Book& book = servant.books[index];
    const Prefab cell = books.add(currencyFabs("createBookCell"))
                            .at(static_cast<double>(index % 2) * step.x + first.x,
                                static_cast<double>(index / 2) * step.y + first.y);
    cell["_gIcon"].add(bookModel::createIcon(book.bookID));
    cell["_gStars"].add(bookModel::createStarT(book.star));
    // Each getter owns its value, because `servant` lives in the caller's frame, which ends once
    // the card is built.
    cell.bind({{"name", [name = book.name] { return name; }},
               {"level", [level = book.bookLV] { return level; }},
               {"kind", [kind = bookModel::getSpecialtyName(book.specialtyID)] { return kind; }},
               {"stars", [stars = book.star] { return stars; }}});
    const Node kind = cell["_txtKind"];
    // The star text begins where the kind ends, so the width is read after the binding has been
    // given the kind.
    cell["_txtStar"].setX(kind.x() + kind.width());
  }
  return books;
}

void closeCard(const Card& card) {
  // The card is removed before `onDone` runs, so the caller can refresh what lay beneath it.
  card.holder.removeSelf();
  card.onDone();
}

void recruited(const Card& card, Node root) {
  // Hangs on the root and not on the card's holder: `closeCard` removes the holder below, while
  // the flag has to stay held until the ceremony calls back.
  const Node busy = newGroup(root);
  holdFlag(busy, PlayerFlag::isPlay, false);
  card.view["_imgStamp"].show();
  card.view["_gRecruit"].hide();
  closeCard(card);
  gUI::showUnLockServant(true, [busy] { busy.removeSelf(); }, true);
}

void confirm(const Card& card, const CurrencyModel& model) {
  // Tested at confirmation, since the card and the item dialog can stay open past the end of play.
  if (card.run.phase() > ActivityTime::Phase::running) {
    gUI::showTextOption({.texts = {"未开启该门客招募！"},
                         .okListener = [] { gFunc::gotoScene("home.homeView"); },
                         .showType = ShowType::okOnly});
    return;
  }
  if (card.have < card.need) {
    gUI::toast("招募道具不足");
    return;
  }
  // Fetched while the holder is still in place, and handed on for the steps that follow its
  // removal.
  const Node root = card.holder.parent();
  card.books.setIsLocked(true);
  // Scrolls to where the books already stand. The completion, 10 ms later, unlocks them for
  // vertical scrolling and only then sends the request.
  card.books.scrollToPosition({.y = card.books.getContentPosition().y,
                               .time = 10ms,
                               .onComplete = card.holder.whileAlive([card, model, root] {
                                 card.books.setIsLocked(false, ScrollView::Axis::vertical);
                                 model->reqMultiRecruit(
                                     card.group, card.servantID,
                                     card.holder.whileAlive([card, root] { recruited(card, root); }));
                               })});
}

// What the card shows of the servant and the token, as they stood when it opened.
cui::Bindings cardBindings(const Card& card, const Servant& servant) {
  // Whatever is not locked counts as recruited, a servant absent from the player record included.
  const bool isRecruited = !isLocked(card.servantID);
  // The colour turns at equality, as the test in `confirm` does: 30 held of 30 is green, 29 of 30
  // is red.
  return {{"name", [name = servant.name] { return name; }},
          {"attribute", [total = floorToInteger(servant.getBookTotalAttr())] { return total; }},
          {"specialty", [name = servantModel::getSpecialtyName(servant.specialtyID)] { return name; }},
          {"isRecruited", [isRecruited] { return isRecruited; }},
          {"canRecruit", [isRecruited] { return !isRecruited; }},
          {"have", [have = card.have] { return have; }},
          {"need", [need = card.need] { return need; }},
          {"costColor", [isEnough = card.have >= card.need] { return isEnough ? "green" : "red"; }}};
}

void buildRecruit(const Card& card, const CurrencyModel& model) {
  // An unlocked servant gets no button, so nothing on its card leads to `confirm`.
  if (!isLocked(card.servantID)) return;
  const std::string art = concat("assets/image/scene2/newRecruit/", card.group, "/");
  const cui::Button button =
      card.view["_gButton"].add(cui::newButton({.normal = art + "btn_over.png", .over = art + "btn.png"}));
  animations::breathingScale(card.view["_gRecruit"]);
  button.onRelease([card, model] {
    gMusic::playEffect("button");
    gNewUI::createItemFrame({.prop = card.tokenID,
                             .num = card.need,
                             .text1 = "是否使用",
                             .text2 = "招募门客",
                             .okListener = card.holder.whileAlive([card, model] { confirm(card, model); })});
  });
}

// The dark layer fades in; only then do the back key and a tap on it close the card.
void open(const Card& card, Node dim) {
  const Node opening = newGroup(card.holder);
  holdFlag(opening, PlayerFlag::isPlay, false);
  dim.from({.time = 200ms, .alpha = 0, .onComplete = [card, dim, opening] {
              opening.removeSelf();
              gUI::sceneJump(card.holder, cardIndex, [card] {
                gMusic::playEffect("button");
                closeCard(card);
              });
              // For these 10 ms after the fade the back key alone closes the card; the timer
              // belongs to the holder.
              card.holder.after(10ms, [card, dim] {
                gFunc::touchRelease(dim, [card] {
                  gMusic::playEffect("button");
                  closeCard(card);
                });
              });
            }});
}

}  // namespace

void showServantCard(Node root, const CurrencyModel& model, int servantID, int group, Callback onDone) {
  const Servant servant = Servant::of(servantID);
  const std::optional<Award> token = tokenOf(servantID);
  Card card{.holder = newGroup(root),
            .servantID = servantID,
            .group = group,
            .run = runOf(*model, group),
            .have = token ? heldOf(*token) : 0,
            .need = token ? token->amount : 0,
            .tokenID = token ? token->id : 0,
            .onDone = std::move(onDone)};
  // Added before the card's view, so that the card lies above the dark layer.
  const Node dim = cui::newMaskLayer(card.holder, 0.8);
  card.view = card.holder.add(currencyFabs("createServantCard"));
  card.view["_gFigure"].add(servantModel::createFullBody(servant));
  card.view["_gVerse"].add(
      newImage(concat("assets/image/scene2/newRecruit/", group, "/shi/", servantID, ".png")));
  card.books = buildBooks(card.view, servant);
  card.view.bind(cardBindings(card, servant));
  // Copies `card` into the button's callback, so `view` and `books` must be filled in by now; a
  // later change would not reach the copy.
  buildRecruit(card, model);
  open(card, dim);
}

}  // namespace recruit
