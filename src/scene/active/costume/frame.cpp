#include "scene/active/costume/frame.hpp"

#include "cUI/gColor.hpp"
#include "cUI/richText.hpp"
#include "cUI/tap.hpp"
#include "data/storageData.hpp"
#include "gamelib/awards/itemFrame.hpp"
#include "gamelib/dialogs/roof.hpp"
#include "gamelib/dialogs/textOption.hpp"
#include "gamelib/dialogs/toast.hpp"
#include "gamelib/navigation/activityTime.hpp"
#include "gamelib/navigation/gotoScene.hpp"
#include "gamelib/navigation/noticeGoto.hpp"
#include "gamelib/navigation/serverTimer.hpp"
#include "model/applyAward.hpp"
#include "model/prop.hpp"
#include "model/queries.hpp"
#include "model/userModel.hpp"
#include "scene/shared/ticker/ticker.hpp"
#include "tools/animations.hpp"
#include "tools/gMusic.hpp"
#include "tools/timelib.hpp"
#include "util/numlib.hpp"

namespace costume {
namespace {

constexpr char lacking[] = "df320a", enough[] = "6cff00";
constexpr double goToRight = 30;

}  // namespace

Frame::Frame(Node view, CostumeViewModel& model, const FrameLook& look, FrameParts parts)
    : view_(view), main_(newGroup(view)), model_(model), look_(look), parts_(std::move(parts)) {
  if (!parts_.guideParent) parts_.guideParent = main_;
  if (const auto run = ActivityTime::last(CostumeViewModel::bigType, model.smallType())) run_ = *run;
}

Prefab Frame::buildBack() {
  const Prefab back = main_.add(gFabsMgr("active.costume.frameFabs").create(look_.back));
  buildHeader(back);
  return back;
}

void Frame::buildHeader(const Prefab& back) {
  back.fill("_txtTime", timelib::formatYMDH(run_.aStart), timelib::formatYMDH(run_.aEnd));
  const Node remain = back["_txtRemain"];
  // Also in the preview, the time left until the end of play.
  static const ActivityTime::CountdownLines lines{.before = "{1}",
                                                  .preview = "{1}",
                                                  .running = "{1}",
                                                  .settling = "活动已结束",
                                                  .claiming = "活动已结束",
                                                  .over = "活动已结束",
                                                  .countsToPlayEnd = true};
  gFunc::everySecond(remain,
                     [remain, run = run_](int64_t now) { remain.setText(run.countdownAt(now, lines)); });
}

void Frame::buildTicker(Node window) {
  const auto add = [this](Node line, double x, int index) {
    const Notice& notice = model_.tNotice[static_cast<size_t>(index)];
    const cui::RichText text = line.add(cui::newRichText("", {.size = 22}));
    text.format(look_.tickerText, notice.name, parts_.lookName(notice.lookID)).setAnchor(0, 0.5).at(x, 0);
    return text.width();
  };
  ticker::runTicker(window, static_cast<int>(model_.tNotice.size()), add, {.gap = look_.tickerGap});
}

Prefab Frame::buildFront(Fn<void(int drawn)> animate) {
  animate_ = std::move(animate);
  front_ = main_.add(gFabsMgr("active.costume.frameFabs").create(look_.front));
  buildTicker(front_["_gWindow"]);
  front_["_gNotice"].setVisible(!model_.tNotice.empty());
  animations::breathingScale(front_["_gDraw/gPulse"]);
  gFunc::setTap(front_["_gDraw"], [this] { onDraw(); }, 0.95, 1);
  const RuleButton rules = main_.add(gUI::createRuleBtn(look_.ruleStyle, parts_.rules));
  rules.at(look_.rulesAt);
  refreshCost();
  return front_;
}

void Frame::firstVisit() {
  const storageData::Slot<VisitRecord>& slot = *look_.record;
  VisitRecord record = slot.get().forEvent(run_.aStart);
  if (!record.isIntroShown) {
    record.isIntroShown = true;
    slot.set(record);
    storageData::saveUserAreaStroage();
    playIntro(view_, parts_.guideParent, parts_.visit);
    return;
  }
  slot.set(record);
  if (look_.showsRoof) gNewUI::showRoof(1);
}

int64_t Frame::held() const {
  const DrawPrice& price = model_.price;
  return price.isGold ? userModel::data().gold : userModel::getCurNumber(Award::prop(price.propID));
}

std::string Frame::costName() const {
  return model_.price.isGold ? "元宝" : propModel::getPropName(model_.price.propID);
}

void Frame::refreshCost() {
  goTo_.removeSelf();
  const cui::RichText line = front_.rich("_rtxtCost");
  if (model_.haveUse < model_.freeDraws) {
    line.format("免费次数：{1}", model_.freeDraws - model_.haveUse);
    return;
  }
  const DrawPrice& price = model_.price;
  const char* color = price.amount > held() ? lacking : enough;
  if (price.isGold) {
    line.format("元宝：<text color = '{3}'>{1}/{2}</text>", numlib::YW(static_cast<double>(held())),
                price.amount, color);
    return;
  }
  line.format("{1}：<text color = '{4}'>{2}/{3}</text>", costName(), held(), price.amount, color);
  if (price.amount <= held() || model_.gotoCode.empty() || model_.gotoItem == 0) return;
  goTo_ = newImage("assets/image/button/btn1.png");
  front_.insertWithTag("_btnGoto", goTo_);
  goTo_.setScale(0.8).at(line.x() + line.width() / 2 + goToRight, line.y());
  gFunc::setTap(goTo_, [code = model_.gotoCode, item = model_.gotoItem] {
    gMusic::playEffect("button");
    gUI::gotoOther(code, item);
  });
}

void Frame::onDraw() {
  gMusic::playEffect("button");
  const DrawCost cost = model_.nextDrawCost();
  const bool isFree = cost.goldCost == 0 && !cost.prop;
  const VisitRecord record = look_.record->get();
  auto go = main_.whileAlive([this, cost] { draw(cost); });
  if (isFree && record.freeDraws == 0) {
    gUI::showTextOption({.texts = {DialogLine(look_.freeQuestion), DialogLine(look_.keepsOn, "red", 24)},
                         .okListener = go,
                         .fontSize = 26});
    return;
  }
  if (!isFree && record.paidDraws == 0) {
    const DrawPrice& price = model_.price;
    gNewUI::createItemFrame({.format = price.isGold ? Award::gold(held()) : Award::prop(price.propID, held()),
                             .fragment = costName(),
                             .num = price.amount,
                             .text1 = "是否花费",
                             .text2 = look_.paidQuestion,
                             .text3 = look_.keepsOn,
                             .text3Color = Color::hex(0xdf320a),
                             .okListener = go});
    return;
  }
  go();
}

void Frame::draw(const DrawCost& cost) {
  if (run_.refusesFrom(ActivityTime::Phase::settling,
                       {.isDialog = true, .onAnswered = [] { gFunc::gotoScene("home.homeView"); }}))
    return;
  const bool isFree = cost.goldCost == 0 && !cost.prop;
  if (!isFree && model_.price.amount > held()) {
    gUI::toast(model_.price.isGold ? "元宝不足" : "道具不足");
    return;
  }
  model_.reqRandomChange(cost, main_.whileAlive([this, isFree](const Value& answer) {
    shield_ = cui::newMaskLayer(view_);
    VisitRecord record = look_.record->get();
    ++(isFree ? record.freeDraws : record.paidDraws);
    look_.record->set(record);
    animate_(answer["info"][1].asInt());
  }));
}

}  // namespace costume
