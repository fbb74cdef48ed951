// The ceremonial boxes: enlisted, worshipped, the free entry, and the result notices of a contestant's run.
#include "cUI/gColor.hpp"
#include "cUI/prefab.hpp"
#include "gamelib/dialogs/popup.hpp"
#include "gamelib/dialogs/successBox.hpp"
#include "gamelib/texts/areaNames.hpp"
#include "platform/display/image.hpp"
#include "platform/display/text.hpp"
#include "scene/active/heroPK/rules/panelRules.hpp"
#include "scene/active/heroPK/screens/panelSlots.hpp"
#include "tools/gMusic.hpp"
#include "tools/layout.hpp"
#include "util/stringUtil.hpp"

namespace heroPK {
namespace {

// Opens four panels: two boxes that confirm a player's action, a popup listing the free entrants,
// and a box telling how a run went. The three boxes go through openBox for sound, background and
// title and then through lines for their text, while the popup lays out its own rows from the
// model. What a box does on closing is a callback handed to openBox: it either requests the entry
// again or tells the model that the notice was closed. The Registered objects at the end make the
// panels reachable through openPanel.
const PrefabModule fabs() { return gFabsMgr("active.heroPK.heroPKWorshipFabs"); }

// The refund stands on the third line of the enlisted box, a gap under the layout's two.
double refundY() { return fabs().number("noticeTop") + 2 * fabs().number("noticeGap"); }

// isWin settles background, particles and title lighting together, so they cannot disagree; the
// sound is the same either way. title is a picture key of the layout module, not text to show.
SuccessBox openBox(const PanelArgs& args, const std::string& title, bool isWin, Callback onClose) {
  gMusic::playEffect("miracle");
  return gNewUI::createSuccessBoxView({.parent = args.parent,
                                       .imgBgType = isWin ? 1 : 2,
                                       .imgTitlePath = fabs().picture(title),
                                       .baseTitleY = fabs().number("noticeTitleY"),
                                       .isParticle = isWin,
                                       .isLightTitle = isWin,
                                       .onComplete = std::move(onClose)});
}

Prefab lines(const SuccessBox& box, std::string_view builder) {
  return box.add(fabs().create(builder)).as<Prefab>();
}

// The entry road again once the box is closed, whose answer the main screen redraws on.
Callback reenter(const PanelArgs& args) {
  // Captures the shared model and not args, which is a reference and may be gone by the time the
  // box closes.
  return [model = args.model] { model->reqReentry(); };
}

void showEnlisted(const PanelArgs& args) {
  const SuccessBox box = openBox(args, "enlistedTitle", true, reenter(args));
  lines(box, "createEnlistedLines");
  // Kind 2 is the variant with the refund line; with another kind the box is complete here.
  if (args.kind != 2) return;
  const PrefabModule look = fabs();
  const Node refund = box.add(newGroup());
  const int64_t fee = args.model->config.base.worshipPrice();
  const TextStyle style{.size = look.number("noticeFont"), .color = gColor::green};
  // Two texts stand around the gold picture, the bracket opening in the first and closing in the
  // last, so a fee of 100 ends the row with "100)".
  layout::Nodes pieces{refund.add(newText("(膜拜已取消，成功返还", style)),
                       refund.add(newImage(look.picture("gold"))).setScale(look.number("refundScale")),
                       refund.add(newText(stringUtil::format("{1})", fee), style))};
  // Has to follow the creation of the pieces, since the width of the row depends on the digits of
  // the fee. The pieces are centred within their group, which is then moved as a whole.
  layout::centerInX(0, look.number("refundGap"), pieces);
  refund.at(0, refundY());
}

void showWorshipped(const PanelArgs& args) {
  const SuccessBox box = openBox(args, "worshippedTitle", true, reenter(args));
  lines(box, "createWorshippedLines");
}

void showAutoEnlist(const PanelArgs& args) {
  gMusic::playEffect("miracle");
  const Popup popup = gUI::openPopup({.parent = args.parent, .closesOnMaskTap = true});
  const PrefabModule look = fabs();
  const Prefab root = popup.add(look.create("createPopAutoEnlist"));
  root.bind({{"freeRank", [model = args.model] { return model->config.base.freeRank(); }}});
  const ScrollView list = root.scroll("_cusScrollView_1");
  const auto& entrants = args.model->freeStr;
  // Two names a line.
  const Point origin = look.point("entrantAt");
  const double step = look.number("entrantStep"), lineHeight = look.number("entrantLine");
  for (size_t i = 0; i < entrants.size(); ++i) {
    const FreeEntrant& entrant = entrants[i];
    const Prefab item = list.add(look.create("createFreeEntrant"));
    // i % 2 is the column and i / 2 the line: i = 3, the fourth entrant, stands at origin.x + step
    // and origin.y + lineHeight.
    item.at(origin.x + static_cast<double>(i % 2) * step, origin.y + static_cast<double>(i / 2) * lineHeight);
    const bool isOwn = args.model->isOwn({entrant.areaType, entrant.userID});
    // The closures hold copies and not the entrant reference, so they stay valid if the model's
    // list changes while the popup is open.
    item.bind({{"index", [i] { return static_cast<int64_t>(i + 1); }},
               {"name", [name = entrant.name] { return name; }},
               {"area", [area = gFunc::getPlatString(entrant.areaType)] { return area; }},
               {"nameColor", [isOwn] { return isOwn ? "green" : "yellow"; }}});
  }
  // Rounds up so that a lone last name keeps its line: 5 entrants give (5 + 1) / 2 = 3 lines, and
  // an empty list leaves the padding alone.
  list.setScrollHeight(look.number("entrantPadding") +
                       static_cast<double>((entrants.size() + 1) / 2) * lineHeight);
}

void showNotice(const PanelArgs& args) {
  const NoticeChoice choice = args.model->takeNotice(args.kind);
  // Nothing to announce, so no box opens and the model is not told of a closing.
  if (choice.notice == Notice::none) return;
  const Callback clear = [model = args.model] { model->noteNoticeClosed(); };
  if (choice.notice == Notice::champion) {
    lines(openBox(args, "championTitle", true, clear), "createChampionLines");
    return;
  }
  // Whatever is neither none nor champion lands here, and what is not promoted shows as
  // eliminated. The one flag picks title, look and lines.
  const bool isPromoted = choice.notice == Notice::promoted;
  const SuccessBox box = openBox(args, isPromoted ? "promotedTitle" : "eliminatedTitle", isPromoted, clear);
  lines(box, isPromoted ? "createPromotedLines" : "createEliminatedLines")
      .bind({{"raceName", [name = choice.raceName] { return name; }}});
}

const Registered<Panel> enlisted{"enlisted", {showEnlisted}};
const Registered<Panel> worshipped{"worshipped", {showWorshipped}};
const Registered<Panel> autoEnlist{"autoEnlist", {showAutoEnlist}};
const Registered<Panel> notice{"notice", {showNotice}};

}  // namespace
}  // namespace heroPK
