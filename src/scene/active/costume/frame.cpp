/*
 * Builds the frame around a look panel and takes a draw from the tap to the answer. A tap fixes
 * the cost, asks for confirmation while no draw of that kind is on record, then checks the period
 * and what the player holds before sending the request. The answer raises a touch shield, counts
 * the draw in the visit record and hands the drawn id to the panel's animation, which lowers the
 * shield through the hooks. buildFront must run before a draw or showCost, since it stores both
 * the animation and the front layout.
 */
#include "scene/active/costume/frame.hpp"

#include "cUI/richText.hpp"
#include "cUI/tap.hpp"
#include "data/storageData.hpp"
#include "gamelib/awards/itemFrame.hpp"
#include "gamelib/dialogs/roof.hpp"
#include "gamelib/dialogs/textOption.hpp"
#include "gamelib/dialogs/toast.hpp"
#include "gamelib/navigation/activityTime.hpp"
#include "gamelib/navigation/bound.hpp"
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
#include "tools/markup.hpp"
#include "tools/timelib.hpp"
#include "util/mathlib.hpp"
#include "util/numlib.hpp"

namespace costume {
namespace {

// Also in the preview, the time left until the end of play.
const ActivityTime::CountdownLines countdown{.before = "{1}",
                                             .preview = "{1}",
                                             .running = "{1}",
                                             .settling = "活动已结束",
                                             .claiming = "活动已结束",
                                             .over = "活动已结束",
                                             .countsToPlayEnd = true};

const PrefabModule& fabs() {
  static const PrefabModule module = gFabsMgr("active.costume.frameFabs");
  return module;
}

}  // namespace

// The look is kept by reference and must outlive the frame. A screen that names no guide parent
// gets its guide in main_, and without a last run run_ keeps its default value.
Frame::Frame(Node view, CostumeViewModel& model, const FrameLook& look, FrameParts parts)
    : view_(view), main_(newGroup(view)), model_(model), look_(look), parts_(std::move(parts)) {
  if (!parts_.guideParent) parts_.guideParent = main_;
  if (const auto run = ActivityTime::last(CostumeViewModel::bigID, model.smallType())) run_ = *run;
}

Prefab Frame::buildBack() {
  const Prefab back = main_.add(fabs().create(
      look_.back, {{"start", timelib::formatYMDH(run_.aStart)}, {"end", timelib::formatYMDH(run_.aEnd)}}));
  // The remaining time is worked out from the current time at each update, not counted down, so a
  // late tick can't make it drift.
  back.bind({{"remain", [run = run_] { return run.countdownAt(timelib::getCurTime(), countdown); }}});
  back.every(1s, [back] { back.update(); });
  return back;
}

void Frame::buildTicker(Node window) {
  // Makes the line for one notice, sets it at x and returns its width, which is read only after
  // the text is formatted. The index must stay below the size of tNotice, the count given to the
  // ticker.
  const auto add = [this](Node line, double x, int index) {
    const Notice& notice = model_.tNotice[static_cast<size_t>(index)];
    const auto text = line.add(fabs().create("createTickerLine")).as<cui::RichText>();
    text.format(look_.tickerText, notice.name, parts_.lookName(notice.lookID)).setX(x);
    return text.width();
  };
  ticker::runTicker(window, static_cast<int>(model_.tNotice.size()), add,
                    {.gap = fabs().number(look_.tickerGap)});
}

Prefab Frame::buildFront(Fn<void(int drawn)> animate) {
  animate_ = std::move(animate);
  front_ = main_.add(fabs().create(look_.front));
  buildTicker(front_["_gWindow"]);
  animations::breathingScale(front_["_gDraw/gPulse"]);
  gFunc::setTap(front_["_gDraw"], [this] { onDraw(); }, 0.95, 1);
  gFunc::setTap(front_["_btnGoto"], [code = model_.gotoCode, item = model_.gotoItem] {
    gMusic::playEffect("button");
    gUI::gotoOther(code, item);
  });
  const RuleButton rules = main_.add(gUI::createRuleBtn(look_.ruleStyle, parts_.rules));
  rules.at(fabs().point(look_.rulesAt));
  // front_ must be set by now, as placeGoTo looks up its nodes there. The button is placed again
  // after a write because a new cost text can change the line's width.
  bindToModel(model_, front_, bindings(), {.onWritten = [this] { placeGoTo(); }});
  return front_;
}

void Frame::firstVisit() {
  const storageData::Slot<VisitRecord>& slot = *look_.record;
  VisitRecord record = slot.get().forEvent(run_.aStart);
  if (!record.isIntroShown) {
    // Marked and saved before the intro plays, so the mark doesn't depend on the player closing
    // it.
    record.isIntroShown = true;
    slot.set(record);
    storageData::saveUserAreaStroage();
    playIntro(view_, parts_.guideParent, parts_.visit);
    return;
  }
  // Written back even when nothing was marked, because onDraw and draw read the slot directly,
  // without forEvent. This method therefore has to run before the first draw.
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

cui::Bindings Frame::bindings() {
  return {{"hasNotices", [this] { return !model_.tNotice.empty(); }},
          {"cost", [this] { return costLine(); }},
          {"canGoTo", [this] {
             // Offered only if the price is a prop, too few are held and the model names both a
             // place and an item.
             return isPaying() && !model_.price.isGold && model_.price.amount > held() &&
                    !model_.gotoCode.empty() && model_.gotoItem != 0;
           }}};
}

// With 3 free draws, a haveUse of 2 still leaves one free, and at 3 the next draw is paid.
bool Frame::isPaying() const { return model_.haveUse >= model_.freeDraws; }

std::string Frame::costLine() const {
  if (!isPaying()) return concat("免费次数：", mathlib::subtracted(model_.freeDraws, model_.haveUse));
  const DrawPrice& price = model_.price;
  // Three props held against a price of 5 read as 3/5 in the loss style, while exactly 5 is enough
  // and takes the gain style. The prop's name is escaped below because it goes into markup.
  const std::string count = concat(
      price.isGold ? numlib::YW(static_cast<double>(held())) : std::to_string(held()), "/", price.amount);
  return concat(price.isGold ? "元宝" : markup::escape(costName()), "：<text style = '",
                price.amount > held() ? "loss" : "gain", "'>", count, "</text>");
}

void Frame::showCost() const {
  if (front_.update()) placeGoTo();
}

// The way to the prop stands just right of the count.
void Frame::placeGoTo() const {
  const Node line = front_["_rtxtCost"];
  // The line's x counts as its centre: at x 200, with a width of 120 and a gap of 10, the button
  // stands at 270.
  front_["_btnGoto"].at(line.x() + line.width() / 2 + fabs().number("goToGap"), line.y());
}

void Frame::onDraw() {
  gMusic::playEffect("button");
  const DrawCost cost = model_.nextDrawCost();
  const bool isFree = cost.goldCost == 0 && !cost.prop;
  const VisitRecord record = look_.record->get();
  // The cost is captured at the tap, so a later yes to the dialog sends that same cost. whileAlive
  // ties the callback to main_, as the dialog may be answered long after this method returns.
  auto go = main_.whileAlive([this, cost] { draw(cost); });
  // The count rises only with the answer to a request, so after a declined question or a refused
  // draw the same question comes again. Paid draws have a count of their own.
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
                             .text3Color = fabs().color("keepsOnColor"),
                             .okListener = go});
    return;
  }
  go();
}

void Frame::draw(const DrawCost& cost) {
  // The period and the amount held are checked here, after any question, because both can change
  // while a dialog is open.
  if (run_.refusesFrom(ActivityTime::Phase::settling,
                       {.isDialog = true, .onAnswered = [] { gFunc::gotoScene("home.homeView"); }}))
    return;
  const bool isFree = cost.goldCost == 0 && !cost.prop;
  if (!isFree && model_.price.amount > held()) {
    gUI::toast(model_.price.isGold ? "元宝不足" : "道具不足");
    return;
  }
  model_.reqRandomChange(cost, main_.whileAlive([this, isFree](const Value& answer) {
    // The shield goes up once the answer is in and stays until lift, so the animation has to reach
    // that hook on every path.
    shield_ = cui::newMaskLayer(view_);
    VisitRecord record = look_.record->get();
    // The conditional yields the field itself, not a copy, so the increment lands in the record
    // that is stored next.
    ++(isFree ? record.freeDraws : record.paidDraws);
    look_.record->set(record);
    animate_(answer["info"][1].asInt());
  }));
}

}  // namespace costume
