/*
 * Puts together the face-change screen from a frame with the draw button and a grid of heads. A
 * draw goes from the frame's button to the grid's animateDraw, and the grid answers through the
 * frame's hooks, which show the cost and lift the shield. The view owns both objects, and they
 * refer to each other, so they belong to the same screen. The first visit starts only when
 * everything else stands.
 */
#include "cUI/prefab.hpp"
#include "cUI/tap.hpp"
#include "data/storageData.hpp"
#include "gamelib/dialogs/backKey.hpp"
#include "gamelib/dialogs/roof.hpp"
#include "gamelib/media/effectSprite.hpp"
#include "gamelib/navigation/modelScene.hpp"
#include "gamelib/navigation/openingPictures.hpp"
#include "model/prop.hpp"
#include "scene/active/costume/frame.hpp"
#include "scene/active/costume/headGrid.hpp"
#include "tools/gMusic.hpp"

namespace costume {
namespace {

const storageData::Slot<VisitRecord> record{storageData::tUserPerData, {"headChangeTime"}};

// Frame keeps only a reference to this look, which in turn points to the record slot above, so
// both have to last as long as the screen.
const FrameLook look{
    .back = "createHeadBack",
    .front = "createHeadFront",
    .record = &record,
    .tickerText = "<text style = 'gain'>{1}</text>在易容坊随机易容成<text style = 'gain'>{2}</text>",
    .freeQuestion = "本次随机易容免费，大人是否确定随机易容？",
    .paidQuestion = "随机易容？",
    .keepsOn = "（活动期间，活动头像无法卸下！）",
    .ruleStyle = 19,
    .tickerGap = "headTickerGap",
    .rulesAt = "headRulesAt",
};

// clang-format off
const RuleTexts rules{
    {"", "1.限定头像与普通头像均为活动头像；"},
    {"", "2.活动期间，随机易容到的活动头像，将强制显示直到活动结束；"},
    {"", "3.活动期间，随机易容到的限定头像，将获得对应头像道具并存入衣柜，活动结束时自动穿戴，有效期从抽中的第二天开始计算；"},
    {"", "4.活动结束时，若大人穿戴普通头像，将获得对应头像道具、存入衣柜并自动穿戴，有效期从活动结束那一刻开始计算；"},
    {"", "5.限定头像不会重复抽中；"},
    {"", "6.随机易容成活动头像时，依然可正常使用头像道具或形象卡；"},
    {"", "7.穿戴【锦绣霓裳】【龙章凤姿】【青鸾羽衣】【玄甲战袍】【墨韵长衫】【金缕华服】【云纹锦袍】任意一款时装时，不优先显示活动头像。"},
};
// clang-format on

FirstVisit visit() {
  // isFitted stays false, so the backing keeps the height its layout gives it. The healer's
  // picture is made only when the guide opens and calls speaker.
  return {
      .lines = {"京城新开了一间易容坊，", "坊主是位云游四方的神医，", "据说他妙手改容，千人千面，",
                "连至亲之人也难以认出。"},
      .speaker = [] { return Node(newImage(gFabsMgr("active.costume.visitFabs").picture("healer"))); },
      .speakerAt = "healerAt",
      .label = "云游神医",
      .text = "老夫行走江湖数十载，最擅改头换面之术。大人若想换一副面孔，只需坐下，老夫随手一试便知！",
  };
}

class HeadChangeView : public ModelScene<HeadChangeViewModel> {
  void create(const SceneParams&) override {
    gMusic::rePlayBGM("find");
    // A head that tHeadInfo doesn't hold gets an empty name, so its ticker line still appears,
    // just without the look.
    const auto lookName = [model = model_](int id) {
      const auto found = model->tHeadInfo.find(id);
      return found == model->tHeadInfo.end() ? std::string() : propModel::getPropName(found->second.propID);
    };
    Frame& frame = view().own<Frame>(view(), *model_, look,
                                     FrameParts{.lookName = lookName, .rules = rules, .visit = visit()});
    frame.buildBack();
    // The grid needs the frame's main() and hooks(), and must exist before buildFront, whose
    // callback holds a reference to it.
    HeadGrid& grid = view().own<HeadGrid>(view(), frame.main(), *model_, frame.hooks());
    const Prefab front = frame.buildFront([&grid](int drawn) { grid.animateDraw(drawn); });
    front["_gShine"].add(
        gUI::createEffectSprite({.name = "mirrorLight", .time = 2000ms, .loop = 0}).setAdditive());
    grid.showStamps();
    const auto close = [] {
      gMusic::playEffect("button");
      gUI::homeORmap();
    };
    gUI::sceneJump(view(), 4, close);
    gFunc::setTap(front["_btnClose"], close);
    frame.firstVisit();
  }
};

const RegisteredScreen<HeadChangeView, HeadChangeViewModel> registration{"active.headChangeView"};
// Builders and files are named by plain strings here, so one that is renamed in the layouts or
// assets must be renamed in this list too.
const OpeningPictures opening{
    "active.headChangeView",
    {.builders = {"active.costume.frameFabs:createHeadBack", "active.costume.frameFabs:createHeadFront",
                  "active.costume.headFabs:createHeadStage", "active.costume.headFabs:createLimitedHeader",
                  "active.costume.visitFabs:createIntro"},
     .files = {"assets/sheet/effect/mirrorLight.png", "assets/sheet/effect/clan/clansmoke.png",
               "assets/image/scene2/headChange/btnHead.png"}}};

}  // namespace
}  // namespace costume
