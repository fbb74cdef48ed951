// The ceremonial boxes: enlisted, worshipped, the free entry, and the result notices of a contestant's run.
#include "cUI/gColor.hpp"
#include "cUI/prefab.hpp"
#include "cUI/richText.hpp"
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

constexpr double titleY = -130, lineSize = 26, lineGap = 80, firstLineY = -30, entrantStep = 365,
                 entrantLine = 47;
const std::string tips = "assets/newImage/scene/heroPK/tip/";

bool isNoticeOpen = false;  // lives with the scene module: one result notice at a time

SuccessBox openBox(const PanelArgs& args, const std::string& title, bool isWin, Callback onClose) {
  gMusic::playEffect("miracle");
  return gNewUI::createSuccessBoxView({.gParent = args.parent,
                                       .imgBgType = isWin ? 1 : 2,
                                       .imgTitlePath = tips + title,
                                       .baseTitleY = titleY,
                                       .isParticle = isWin,
                                       .isLightTitle = isWin,
                                       .onComplete = std::move(onClose)});
}

cui::RichText line(const SuccessBox& box, const std::string& markup, double y) {
  return box.add(cui::newRichText(markup, {.size = lineSize})).at(0, y);
}

// The entry road again once the box is closed, whose answer the main screen redraws on.
Callback reenter(const PanelArgs& args) {
  return [model = args.model] { model->reqReentry(); };
}

void showEnlisted(const PanelArgs& args) {
  const SuccessBox box = openBox(args, "tip3.png", true, reenter(args));
  line(box, "恭喜大人成功报名", firstLineY);
  line(box, "活动结束时，可根据累积胜场次数领取活动奖励", firstLineY + lineGap);
  if (args.kind != 2) return;
  const Node refund = box.add(newGroup());
  const int64_t fee = args.model->config.base.worshipPrice();
  layout::Nodes pieces{
      refund.add(newText("(膜拜已取消，成功返还", {.size = lineSize, .color = gColor::green})),
      refund.add(newImage("assets/image/res/4.png")).setScale(0.6),
      refund.add(newText(stringUtil::format("{1})", fee), {.size = lineSize, .color = gColor::green}))};
  layout::centerInX(0, 4, pieces);
  refund.at(0, firstLineY + 2 * lineGap);
}

void showWorshipped(const PanelArgs& args) {
  const SuccessBox box = openBox(args, "tip2.png", true, reenter(args));
  line(box, "恭喜大人已膜拜成功", firstLineY);
  line(box, "根据膜拜玩家所胜场数领取活动积分", firstLineY + lineGap);
}

void showAutoEnlist(const PanelArgs& args) {
  gMusic::playEffect("miracle");
  const Popup popup = gUI::openPopup({.parent = args.parent, .closesOnMaskTap = true});
  const Prefab root = popup.add(gFabsMgr("active.heroPK.heroPKWorshipFabs").create("createPopAutoEnlist"));
  root.rich("_gText/richText_2")
      .format("因大人本区势力排名前{1}，已受邀免费自动报名参赛。", args.model->config.base.freeRank());
  const ScrollView list = root.scroll("_cusScrollView_1");
  const auto& entrants = args.model->freeStr;
  for (size_t i = 0; i < entrants.size(); ++i) {
    const FreeEntrant& entrant = entrants[i];
    const Prefab item = list.add(gFabsMgr("active.heroPK.heroPKWorshipFabs").create("createFreeEntrant"));
    item.at(60 + static_cast<double>(i % 2) * entrantStep, 20 + static_cast<double>(i / 2) * entrantLine);
    item["_txtIndex"].setText(std::to_string(i + 1));
    const bool isOwn = args.model->isOwn({entrant.areaType, entrant.userID});
    item["_txtName"]
        .setText(stringUtil::format("{1}（{2}）", entrant.name, gFunc::getPlatString(entrant.areaType)))
        .setFillColor(isOwn ? gColor::green : gColor::yellow);
  }
  list.setScrollHeight(40 + static_cast<double>((entrants.size() + 1) / 2) * entrantLine);
}

void showNotice(const PanelArgs& args) {
  if (isNoticeOpen) return;
  const NoticeChoice choice = args.model->takeNotice(args.kind);
  if (choice.notice == Notice::none) return;
  isNoticeOpen = true;
  const Callback clear = [] { isNoticeOpen = false; };
  if (choice.notice == Notice::champion) {
    line(openBox(args, "tip6.png", true, clear), "恭喜大人成为本次活动冠军", firstLineY + lineGap / 2);
    return;
  }
  const bool isPromoted = choice.notice == Notice::promoted;
  const SuccessBox box = openBox(args, isPromoted ? "tip4.png" : "tip5.png", isPromoted, clear);
  const std::string first = isPromoted ? "恭喜大人在<text color = '6cff00'>{1}</text>中获胜，"
                                       : "大人在<text color = '6cff00'>{1}</text>中落败，";
  line(box, stringUtil::format(first, choice.raceName), firstLineY);
  line(box, isPromoted ? "成功晋级，望大人及时做好参赛准备。" : "望在下次比赛中再接再励。",
       firstLineY + lineGap);
}

const Registered<Panel> enlisted{"enlisted", {showEnlisted}};
const Registered<Panel> worshipped{"worshipped", {showWorshipped}};
const Registered<Panel> autoEnlist{"autoEnlist", {showAutoEnlist}};
const Registered<Panel> notice{"notice", {showNotice}};

}  // namespace
}  // namespace heroPK
