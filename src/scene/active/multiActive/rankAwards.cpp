#include "scene/active/multiActive/rankAwards.hpp"

#include "cUI/cui.hpp"
#include "data/runtimeData.hpp"
#include "gamelib/awards/awardIcon.hpp"
#include "gamelib/awards/rewardView.hpp"
#include "gamelib/dialogs/commonButton.hpp"
#include "gamelib/dialogs/frames.hpp"
#include "gamelib/dialogs/heldFlag.hpp"
#include "gamelib/dialogs/popup.hpp"
#include "gamelib/texts/areaNames.hpp"
#include "model/userModel.hpp"
#include "platform/scroll/scrollView.hpp"
#include "tools/gMusic.hpp"
#include "tools/timelib.hpp"
#include "util/numlib.hpp"

namespace multiActive {
namespace {

constexpr int pageIndex = 8, listIndex = 9, popupIndex = 10;
constexpr double listWidth = 690, listHeight = 900, perRow = 4;
const Point stampPlace{565, 1260};

std::string bandText(const Tier& tier) {
  if (tier.min == tier.max) return concat("第", numlib::numberToString(tier.min), "名");
  return concat("第", tier.min, "~", tier.max, "名");
}

double rowsOf(const Awards& awards) {
  return std::max(1.0, std::ceil(static_cast<double>(awards.size()) / perRow));
}

// Four to a row, the last row filled up with empty boxes.
void addIcons(Node card, const Awards& awards, double top) {
  const size_t slots = static_cast<size_t>(rowsOf(awards) * perRow);
  for (size_t k = 0; k < slots; ++k) {
    const Point at{110 + 155 * static_cast<double>(k % 4),
                   top + 140 * std::floor(static_cast<double>(k) / perRow)};
    if (k < awards.size())
      card.add(gUI::createIconWithNum(awards[k])).at(at);
    else
      card.add(newImage("assets/image/box/box7.png")).at(at);
  }
}

class RankAwards {
 public:
  RankAwards(Node screen, Popup page, std::shared_ptr<MultiActiveViewModel> model)
      : screen_(screen), page_(page), model_(std::move(model)) {
    const Node content = page_.content();
    content.add(newImageRect("assets/newImage/common/bg/1.jpg", 750, 1334)).at(0, 0);
    tabs_ = newGroup(content).at(0, -560);
    tiers_ = newGroup(content).at(-listWidth / 2, -520);
    strip_ = newGroup(content).at(-375, -667);
    content.add(newImage("assets/newImage/scene/newMultiActive/title/cn_title4.png")).at(0, -620);
    const Node close = content.add(newImage("assets/image/button/btn67.png")).at(320, -620);
    page_.closeWith(close);
    select(AwardType::personal);
  }

 private:
  void select(AwardType type) {
    type_ = type;
    tabs_.removeChildren();
    const auto tab = [this](const char* title, AwardType kind, double x) {
      const bool isOn = kind == type_;
      const Node button =
          tabs_.add(gUI::createCommonButton({.text = title,
                                             .size = 24,
                                             .onRelease =
                                                 [this, kind] {
                                                   gMusic::playEffect("button");
                                                   select(kind);
                                                 },
                                             .path = isOn ? "assets/newImage/common/button/btn6_over.png"
                                                          : "assets/newImage/common/button/btn6.png",
                                             .pathOver = "assets/newImage/common/button/btn6_over.png",
                                             .color = isOn ? Color::hex(0xfff2c2) : Color::hex(0xb9a48a)}));
      button.at(x, 0);
      const Node red = tabs_.add(newImage("assets/image/other/red.png")).at(x + 70, -20);
      red.setVisible(isRed(kind));
    };
    tab("个人排名", AwardType::personal, -80);
    tab("联盟排名", AwardType::alliance, 80);
    buildTiers();
    model_->resetStripFlags();
    buildStrip();
  }

  bool isRed(AwardType kind) const {
    const ActivityTime& time = model_->timeConfig;
    return timelib::getCurTime() >= time.aEnd + time.computeTime &&
           model_->checkInRankByRankType(model_->activeID, static_cast<int>(kind)) == 1;
  }

  void buildTiers() {
    tiers_.removeChildren();
    const ScrollView list = tiers_
                                .add(newScrollView({.width = listWidth,
                                                    .height = listHeight,
                                                    .topPadding = 20,
                                                    .horizontalScrollDisabled = true}))
                                .at(listWidth / 2, listHeight / 2);
    const bool isPersonal = type_ == AwardType::personal;
    const auto& tiers = isPersonal ? model_->perAwardConfig : model_->aliAwardConfig;
    double y = 0;
    for (size_t k = 0; k < tiers.size(); ++k) y += addCard(list, tiers[k], static_cast<int>(k) + 1, y) + 20;
    list.setScrollHeight(y + 20);
  }

  double addCard(ScrollView list, const Tier& tier, int position, double top) const {
    const bool isPersonal = type_ == AwardType::personal;
    const double rows1 = isPersonal ? rowsOf(tier.personal) : rowsOf(tier.slots[0]);
    const double height =
        isPersonal ? 265 + 142 * (rows1 - 1) : 380 + 145 * (rows1 + rowsOf(tier.slots[1]) - 1);
    const Node card = newGroup(list).at(4, top);
    card.add(cui::newSprite9Image({.path = "assets/newImage/scene/newMultiActive/image/image2.png",
                                   .width = 683,
                                   .height = height}))
        .setAnchor(0, 0);
    const int medal = tier.max <= 3 ? position : 4;
    card.add(newImage(concat("assets/newImage/scene/newMultiActive/image/", medal, ".png"))).at(70, 50);
    card
        .add(cui::newStrokeText(
            bandText(tier), {.size = 26, .color = Color::hex(0xffdaab), .edgeColor = Color::hex(0x101010)}))
        .setAnchor(0, 0.5)
        .at(130, 50);
    if (isPersonal) return addIcons(card, tier.personal, 160), height;
    for (int i = 0; i < 2; ++i) {
      const double sectionTop = 110 + (i == 0 ? 0 : 145 * rows1 + 50);
      card.add(newImage("assets/newImage/scene/newMultiActive/image/topLine.png")).at(340, sectionTop);
      card.add(newImage(concat("assets/newImage/scene/newMultiActive/tip/tip", i + 1, ".png")))
          .at(340, sectionTop);
      addIcons(card, tier.slots[static_cast<size_t>(i)], sectionTop + 90);
    }
    return height;
  }

  const Standing& own() const { return model_->myInfo[type_ == AwardType::personal ? 0 : 1]; }

  void buildStrip() {
    strip_.removeChildren();
    const Node holder = newGroup(strip_);
    const bool isPersonal = type_ == AwardType::personal;
    const bool qualifies = !model_->rankLimit || model_->rankLimit->second;
    multiTimeUI::StripOptions options{
        .activeType = model_->activeID,
        .awardType = static_cast<int>(type_),
        .timeConfig = model_->timeConfig,
        .strRank = isPersonal ? "个人排名：" : "联盟排名：",
        .btnStr = isPersonal ? "个人榜单" : "联盟榜单",
        .iRank = own().rank ? Rank(static_cast<int>(*own().rank)) : Rank::from(own().rankText),
        .noJoin = isPersonal && !qualifies,
        .corlorHexRank = Color::hex(0xfee959),
        .fontSize = 28,
        .btnNewType = 2,
        .gParent = holder,
        .imgHaveGetXY = stampPlace,
        .rankFunc = [this] { openList(); },
        .awardFunc = [this] { claim(); },
        .settleFunc = [this] { refresh(); }};
    if (isPersonal && model_->rankLimit) options.rankLimit = qualifies ? 1 : 0;
    holder.add(multiTimeUI::createDtime(options)).setY(stampPlace.y);
  }

  void refresh() {
    model_->reqMyInfo(strip_.whileAlive([this] {
      buildStrip();
      select(type_);
    }));
  }

  void claim() {
    gMusic::playEffect("button");
    const Node busy = newGroup(strip_);
    holdFlag(busy, PlayerFlag::isPlay, false);
    const AwardType type = type_;
    model_->reqRankAward(type, strip_.whileAlive([this, busy] {
      select(type_);
      const std::string rank = own().rank ? concat(*own().rank) : own().rankText;
      gUI::showRewardView(model_->tReward, {.sCongra = concat("恭喜大人夺得排行第", rank, "名"),
                                            .maskAlpha = 0.7,
                                            .parent = page_.content(),
                                            .backIndex = popupIndex,
                                            .onClose = [busy] { busy.removeSelf(); }});
    }),
                         [busy] { busy.removeSelf(); });
  }

  void openList() {
    gMusic::playEffect("button");
    const AwardType type = type_;
    // A cross-server standing answer already holds both lists.
    if (model_->isAreaFlag) return showList(type);
    model_->reqlookRankListDetails(type, strip_.whileAlive([this, type] { showList(type); }));
  }

  void showList(AwardType type) {
    const bool isPersonal = type == AwardType::personal;
    const Popup popup = gUI::openPopup({.parent = page_.content(),
                                        .backIndex = listIndex,
                                        .onClose = strip_.whileAlive([this] { buildStrip(); })});
    const CommonBox box = gNewUI::createCommonBox(5, popup.content());
    box.gTop().add(newImage(isPersonal ? "assets/newImage/common/title/cn_title27.png"
                                       : "assets/newImage/common/title/cn_title28.png"));
    const Node body = newGroup(popup.content()).at(-315, -420);
    const TextStyle head{.size = 26, .color = Color::hex(0xfffcb2)};
    const bool isCross = model_->isAreaFlag;
    const double nameX = isCross ? 220 : 280, areaX = 390;
    body.add(newText("排名", head)).at(60, 0);
    body.add(newText(isPersonal ? "玩家昵称" : "联盟昵称", head)).at(nameX, 0);
    if (isCross) body.add(newText("区服", head)).at(areaX, 0);
    body.add(newText("活动分数", head)).at(540, 0);
    const auto& rows = model_->isAreaFlag ? model_->areaRankList[isPersonal ? 0 : 1] : model_->rankList;
    const ScrollView list =
        body.add(newScrollView({.width = 630, .height = 700, .horizontalScrollDisabled = true})).at(315, 400);
    for (size_t k = 0; k < rows.size(); ++k) {
      const double y = 35 + 70 * static_cast<double>(k);
      list.add(newText(concat(k + 1), {.size = 28})).at(60, y);
      list.add(newText(rows[k].name, {.size = 24})).at(nameX, y);
      if (isCross) list.add(newText(gFunc::getPlatString(rows[k].areaType), {.size = 24})).at(areaX, y);
      list.add(newText(concat(rows[k].score), {.size = 24})).at(540, y);
    }
    list.setScrollHeight(70 * static_cast<double>(rows.size()) + 20);
    const Standing& mine = isCross ? model_->myInfo[isPersonal ? 0 : 1] : model_->myRankInfo;
    const bool qualifies = !model_->rankLimit || model_->rankLimit->second;
    const std::string rank =
        isPersonal && !qualifies ? "暂无排名" : (mine.rank ? concat(*mine.rank) : mine.rankText);
    const TextStyle foot{.size = 26, .color = Color::hex(0xfff9d7)};
    body.add(newText(concat("昵称：", mine.name.empty() ? "无" : mine.name), foot))
        .setAnchor(0, 0.5)
        .at(10, 790);
    if (isCross)
      body.add(newText(concat("区服：", gFunc::getPlatString(runtimeData::data().areaType)), foot))
          .setAnchor(0, 0.5)
          .at(330, 790);
    body.add(newText(concat("排名：", rank), foot)).setAnchor(0, 0.5).at(10, 830);
    body.add(newText(concat("活动分数：", mine.score), foot)).setAnchor(0, 0.5).at(330, 830);
    popup.closeWith(box.btnClose());
  }

  Node screen_;
  Popup page_;
  std::shared_ptr<MultiActiveViewModel> model_;
  AwardType type_ = AwardType::personal;
  Node tabs_, tiers_, strip_;
};

}  // namespace

void showRankAwards(Node screen, const std::shared_ptr<MultiActiveViewModel>& model, Callback onClose) {
  const Popup page = gUI::openPopup({.parent = screen,
                                     .maskAlpha = 1,
                                     .backIndex = pageIndex,
                                     .motion = PopupOptions::Motion::none,
                                     .onClose = std::move(onClose)});
  page.content().own<RankAwards>(screen, page, model);
}

}  // namespace multiActive
