#include "scene/active/multiActive/rankAwards.hpp"

#include "cUI/cui.hpp"
#include "cUI/gColor.hpp"
#include "cUI/tap.hpp"
#include "data/runtimeData.hpp"
#include "gamelib/awards/awardIcon.hpp"
#include "gamelib/awards/rewardView.hpp"
#include "gamelib/cards/playerCard.hpp"
#include "gamelib/dialogs/commonButton.hpp"
#include "gamelib/dialogs/frames.hpp"
#include "gamelib/dialogs/heldFlag.hpp"
#include "gamelib/dialogs/popup.hpp"
#include "gamelib/dialogs/rowView.hpp"
#include "gamelib/texts/areaNames.hpp"
#include "model/userModel.hpp"
#include "platform/scroll/scrollView.hpp"
#include "tools/gMusic.hpp"
#include "tools/layout.hpp"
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
    *marks_ = {};
    buildStrip();
  }

  bool isRed(AwardType kind) const {
    return isSettled(model_->timeConfig, timelib::getCurTime()) &&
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
    phaseStrip::StripOptions options{
        .model = model_,
        .marks = marks_,
        .activeType = model_->activeID,
        .awardType = static_cast<int>(type_),
        .timeConfig = model_->timeConfig,
        .strRank = isPersonal ? "个人排名：" : "联盟排名：",
        .btnStr = isPersonal ? "个人榜单" : "联盟榜单",
        .iRank = own().rank ? Rank(static_cast<int>(*own().rank)) : Rank::from(own().rankText),
        .noJoin = isPersonal && !qualifies,
        .rankColor = Color::hex(0xfee959),
        .fontSize = 28,
        .btnNewType = 2,
        .gParent = holder,
        .imgHaveGetXY = stampPlace,
        .onRank = [this] { openList(); },
        .onClaim = [this] { claim(); },
        .onSettle = [this] { refresh(); }};
    if (isPersonal && model_->rankLimit) options.rankLimit = qualifies ? 1 : 0;
    holder.add(phaseStrip::createDtime(options)).setY(stampPlace.y);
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
                                            .congraColor = gColor::yellow,
                                            .congraSize = 26,
                                            .title = "assets/image/title/title50.png",
                                            .banner = "assets/image/box/box18.png",
                                            .rise = 150,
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
    const bool isPersonal = type == AwardType::personal, isCross = model_->isCrossServer();
    const Popup popup = gUI::openPopup({.parent = page_.content(),
                                        .backIndex = listIndex,
                                        .onClose = strip_.whileAlive([this] { buildStrip(); })});
    const CommonBox box = gNewUI::createCommonBox(5, popup.content());
    box.gTop().add(newImage(isPersonal ? "assets/newImage/common/title/cn_title27.png"
                                       : "assets/newImage/common/title/cn_title28.png"));
    const Node body = newGroup(popup.content()).at(-315, -420);
    body.add(cui::newSprite9Image(
                 {.path = "assets/newImage/common/image9/img2.png", .width = 630, .height = 50}))
        .setAlpha(0.7)
        .at(315, 0);
    const TextStyle head{.size = 26, .color = Color::hex(0xfffcb2)};
    const std::vector<double> columns =
        isCross ? std::vector<double>{60, 220, 390, 545} : std::vector<double>{60, 280, 545};
    body.add(newText("排名", head)).at(columns[0], 0);
    body.add(newText(isPersonal ? "玩家昵称" : "联盟昵称", head)).at(columns[1], 0);
    if (isCross) body.add(newText("区服", head)).at(columns[2], 0);
    body.add(newText("活动分数", head)).at(columns.back(), 0);
    const auto& rows = model_->isAreaFlag ? model_->areaRankList[isPersonal ? 0 : 1] : model_->rankList;
    const Node parent = popup.content();
    body.add(gUI::createRowView(
        gUI::rowsOf(rows, {.width = 630, .height = 775, .rowHeight = 70, .x = 315, .y = 437.5},
                    [isPersonal, isCross, columns, parent](Node row, const RankLine& line, int place) {
                      fillListRow(row, line, place, isCross, columns);
                      if (isPersonal)
                        gFunc::setTap(row, [line, isCross, parent] {
                          gUI::playerInfo({.userID = line.userID,
                                           .area = isCross ? std::optional(line.areaType) : std::nullopt,
                                           .parent = parent});
                        });
                    })));
    addListFooter(body, isPersonal, isCross);
    popup.closeWith(box.btnClose());
  }

  static void fillListRow(Node row, const RankLine& line, int place, bool isCross,
                          const std::vector<double>& columns) {
    const auto x = [&columns](size_t column) { return columns[column] - 315; };
    row.add(newRect(630, 70)).setAlpha(0.01);
    row.add(newImage(concat(place <= 3 ? "assets/image/other/rank" : "assets/newImage/common/other/rank",
                            std::min(place, 4), ".png")))
        .at(x(0), 0);
    if (place > 3)
      row
          .add(newText(
              concat(place),
              {.size = 32, .color = Color::hex(0xfffcb2), .strokeColor = Color::black(), .strokeWidth = 2}))
          .at(x(0), 0);
    row.add(newText(line.name, {.size = 24})).at(x(1), 0);
    if (isCross) row.add(newText(gFunc::getPlatString(line.areaType), {.size = 24})).at(x(2), 0);
    row.add(newText(concat(line.score), {.size = 24})).at(x(columns.size() - 1), 0);
    const Node divider = row.add(newImage("assets/newImage/common/line/line1.png")).at(0, 34);
    divider.setWidth(divider.width() * 0.9);
  }

  void addListFooter(Node body, bool isPersonal, bool isCross) const {
    body.add(cui::newSprite9Image(
                 {.path = "assets/newImage/common/image9/img2.png", .width = 630, .height = 110}))
        .at(315, 880);
    const Standing& mine = isCross ? model_->myInfo[isPersonal ? 0 : 1] : model_->myRankInfo;
    const bool qualifies = !model_->rankLimit || model_->rankLimit->second;
    const std::string rank =
        isPersonal && !qualifies ? "暂无排名" : (mine.rank ? concat(*mine.rank) : mine.rankText);
    const auto line = [body](const char* label, const std::string& value, Color color, Point at) {
      const TextStyle style{.size = 26, .color = Color::hex(0xfff9d7)};
      const Node title = body.add(newText(label, style));
      const Node shown = body.add(newText(value, {.size = 26, .color = color}));
      layout::rightInX(at.x, {title, shown});
      layout::setY(at.y, {title, shown});
    };
    line("昵称：", mine.name.empty() ? "无" : mine.name, Color::hex(0xfffcb2), {20, 860});
    if (isCross)
      line("区服：", gFunc::getPlatString(runtimeData::data().areaType), Color::hex(0xfffcb2), {330, 860});
    line("排名：", rank, Color::hex(0x00ff00), {20, 900});
    line("活动分数：", concat(mine.score), Color::hex(0x00ff00), {330, 900});
  }

  Node screen_;
  Popup page_;
  std::shared_ptr<MultiActiveViewModel> model_;
  const std::shared_ptr<phaseStrip::StripMarks> marks_ = std::make_shared<phaseStrip::StripMarks>();
  AwardType type_ = AwardType::personal;
  Node tabs_, tiers_, strip_;
};

}  // namespace

void showRankAwards(Node screen, const std::shared_ptr<MultiActiveViewModel>& model) {
  const Popup page = gUI::openPopup({.parent = screen,
                                     .maskAlpha = 1,
                                     .backIndex = pageIndex,
                                     .motion = PopupOptions::Motion::none,
                                     .onClose = screen.whileAlive([model] { model->reqOwnStanding(); })});
  page.content().own<RankAwards>(screen, page, model);
}

}  // namespace multiActive
