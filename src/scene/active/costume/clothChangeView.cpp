/*
 * Puts the disguise screen together from a shared frame and the fashion strip. The constants and
 * helpers give the frame its texts, layout names and first-visit scene. On creation the screen
 * joins the two parts: the strip receives the frame's hooks, and a draw made in the frame starts
 * the strip's animation. The registrations tie the screen class and its opening pictures to the
 * same screen name.
 */
#include "cUI/tap.hpp"
#include "data/storageData.hpp"
#include "gamelib/dialogs/roof.hpp"
#include "gamelib/navigation/modelScene.hpp"
#include "gamelib/navigation/openingPictures.hpp"
#include "gamelib/portraits/servantPortraits.hpp"
#include "model/prop.hpp"
#include "model/userModel.hpp"
#include "scene/active/costume/fashionStrip.hpp"
#include "scene/active/costume/frame.hpp"
#include "scene/active/costume/roll.hpp"
#include "tools/common.hpp"
#include "tools/gMusic.hpp"

namespace costume {
namespace {

// `look` keeps the address of this slot, so the slot stays at namespace scope, where it lives as
// long as `look` does.
const storageData::Slot<VisitRecord> record{storageData::tUserPerData, {"clothChangeTime"}};

const FrameLook look{
    .back = "createClothBack",
    .front = "createClothFront",
    .record = &record,
    .tickerText = "<text style = 'gain'>{1}</text>随机乔装成<text style = 'gain'>{2}</text>",
    .freeQuestion = "本次乔装免费，大人是否随机乔装？",
    .paidQuestion = "随机乔装？",
    .keepsOn = "（活动期间，活动时装无法卸下！）",
    .ruleStyle = 21,
    .tickerGap = "clothTickerGap",
    .rulesAt = "clothRulesAt",
    .showsRoof = true,
};

const std::vector<std::string> storyLines{
    "圣上忧心民间疾苦，密召大人入宫。",
    "命大人换下官服，微服出巡，体察百姓冷暖。",
    "一路所见所闻，务必如实回禀，不得声张。",
};

RuleTexts rulesOf(const ClothChangeViewModel& model) {
  // The days come from the props whose ids `mapConfig` has put into the model, so the rules can be
  // written only after the entry answer is mapped.
  const auto days = [](int id) { return validDays(Prop::of(id).expiredSeconds); };
  return {
      {"", "1.限定时装与普通时装均为活动时装；"},
      {"", concat("2.限定时装有效期", days(model.spcialID), "天，普通时装有效期", days(model.normalID),
                  "天，限定时装不会重复抽中。")},
      {"", "3.活动期间，随机乔装到的活动时装，将强制穿戴直到活动结束，但不影响原来时装加成效果；"},
      // clang-format off
      {"", "4.活动期间，随机乔装到的限定时装，将获得对应时装道具并存入衣柜，活动结束时自动穿戴，有效期从抽中的第二天开始计算；"},
      {"", "5.活动结束时，若大人穿戴普通时装，将获得对应时装道具、存入衣柜并自动穿戴，有效期从活动结束那一刻开始计算；"},
      // clang-format on
  };
}

FirstVisit visitOf(const ClothChangeViewModel& model) {
  // Being `constexpr`, the id can be used in the speaker lambda without a capture.
  constexpr int servantID = 1;
  const std::string name = userModel::data().servants[servantID].name;
  return {
      .lines = model.introText.empty() ? storyLines : common::split(model.introText, "##"),
      .isFitted = true,
      .speaker = [] { return Node(servantModel::createFullBody(servantID)); },
      .speakerAt = "servantAt",
      .standsOnFeet = true,
      .label = name,
      .text = model.guideText.empty()
                  ? "大人，微服私访须得改头换面。小人备下几身行头，不如随手挑一件换上，保管无人认得！"
                  : model.guideText,
      .onGuide = [] { gNewUI::showRoof(1); },
  };
}

class ClothChangeView : public ModelScene<ClothChangeViewModel> {
  void create(const SceneParams&) override {
    gMusic::rePlayBGM("find");
    Frame& frame = view().own<Frame>(view(), *model_, look,
                                     FrameParts{.lookName = [](int id) { return propModel::getPropName(id); },
                                                .rules = rulesOf(*model_),
                                                .visit = visitOf(*model_),
                                                .guideParent = view()});
    frame.buildBack();
    FashionStrip& strip = view().own<FashionStrip>(view(), frame.main(), *model_, frame.hooks());
    // The strip has to exist before this call, since the draw callback holds a reference to it.
    // The view owns the strip, so it does not end with this function.
    const Prefab front = frame.buildFront([&strip](int drawn) { strip.animateDraw(drawn); });
    frame.firstVisit();
    gFunc::setTap(front["_gTop/btnClose"], [] {
      gMusic::playEffect("button");
      gUI::homeORmap();
    });
  }
  // A limited fashion is owed from the draw's answer until the travel caption settles it. If the
  // screen is left in between, the prop is still in `owed` and is dealt with here.
  void destroy() override { model_->owed.release(); }
};

const RegisteredScreen<ClothChangeView, ClothChangeViewModel> registration{"active.clothChangeView"};
const OpeningPictures opening{
    "active.clothChangeView",
    {.builders = {"active.costume.frameFabs:createClothBack", "active.costume.frameFabs:createClothFront",
                  "active.costume.visitFabs:createIntro"},
     .files = {"assets/sheet/effect/clothChange/clothDrawEffect2.png",
               "assets/sheet/effect/clothChange/clothSelectEffect.png"}}};

}  // namespace
}  // namespace costume
