/*
 * Opens the screen of one contest and keeps it in step with the clock. The upper part shows either
 * the board of two servers or ranking panels, with the top rows and the own line below, all drawn
 * from the model's shared data. On the first entry the details open first, and closing them starts
 * the board's animation. A tick each second updates the bindings; once play has ended it rebuilds
 * the panels whenever isStale_ is set, which happens again when fresh ranks arrive after
 * settlement. When the claiming time is over, a prompt leads back to the home scene.
 */
#include "scene/shared/contest/mainScreen.hpp"

#include <algorithm>

#include "cUI/gColor.hpp"
#include "data/runtimeData.hpp"
#include "gamelib/cards/playerCard.hpp"
#include "gamelib/dialogs/heldFlag.hpp"
#include "gamelib/dialogs/textOption.hpp"
#include "gamelib/navigation/gotoScene.hpp"
#include "gamelib/navigation/serverTimer.hpp"
#include "gamelib/texts/areaNames.hpp"
#include "model/userModel.hpp"
#include "scene/shared/chat/embed.hpp"
#include "scene/shared/contest/details.hpp"
#include "scene/shared/contest/listLines.hpp"
#include "scene/shared/contest/rankPanels.hpp"
#include "scene/shared/contest/spectatorHint.hpp"
#include "tools/timelib.hpp"
#include "util/logging.hpp"
#include "util/numlib.hpp"

namespace contest {
namespace {

using rankStrip::fillList;
using rankStrip::Line;
using rankStrip::LineStyle;
using rankStrip::pinOwnLine;
using rankStrip::writeLine;

constexpr int screenIndex = 5;
// A cap for contests between players; alliance contests show up to showRankMax rows.
constexpr int topPlayerRows = 3;
constexpr LineStyle topRow{"createTopRow", 40};
constexpr Color ownAreaColor = gColor::exact(0x78C4FF), otherAreaColor = gColor::exact(0xFE3101);

struct Look {
  int smallType, background;
  const char* title;
};

// A type without a row here, such as 203, gets no screen: createChongBangView logs an error and
// returns an empty node.
constexpr Look looks[] = {
    {1, 7, "title2"},      {2, 8, "title3"},      {11, 13, "cn_title11"},  {201, 7, "title201"},
    {202, 8, "title202"},  {204, 13, "title204"}, {211, 7, "title201"},    {212, 8, "title202"},
    {214, 13, "title204"}, {221, 7, "title221"},  {222, 8, "title222"},    {224, 13, "title224"},
    {231, 7, "title2"},    {232, 8, "title3"},    {234, 13, "cn_title11"}, {440, 15, "title440"},
    {441, 16, "title441"}, {442, 17, "title442"},
};

PrefabModule fabs() { return gFabsMgr("shared.contest.mainFabs"); }

class MainScreen {
 public:
  MainScreen(Popup screen, std::shared_ptr<ContestModel> model, Node parent, const Look& look)
      : screen_(screen), type_(look.smallType), model_(std::move(model)) {
    root_ = screen.add(fabs().create("createMainView", {{"bg", look.background},
                                                        {"title", look.title},
                                                        {"who", isAlliance_ ? "联盟" : "玩家昵称"},
                                                        {"score", scoreKindName(type_)}}));
    // The rows are hidden during settlement, both ends included: with aEnd at 1000 and settledAt()
    // at 1300 they vanish at 1000 and return at 1301.
    root_.bind({{"hasLower", [this] { return !isSummit_ && !isBare(); }},
                {"showsRows", [this] { return now_ < time_.aEnd || now_ > time_.settledAt(); }}});
    screen.closeWith(root_["_btnClose"]);
    gUI::onClick(root_["_btnDetails"], [this] { openDetails({}); });
    arrangeBottom(parent);
    if (userModel::data().isPlayer != participant) showHint();
    // Runs before the details open, while isFirstEnterKuaFu may still be set; showPanels then
    // leaves the board's place empty for the animation.
    showPanels();
    watchClock();
    // The exchange clears the flag, so the details open by themselves once, until closing the
    // screen sets it again.
    if (std::exchange(data_.isShowDetails, false))
      openDetails(screen.whileAlive([this] { afterFirstDetails(); }));
  }

 private:
  // An alliance contest without position awards shows only its chat below.
  bool isBare() const { return isAlliance_ && !hasPositionAwards(type_); }

  // Summit contests all pass summitSmallID to the chat instead of their own type. The summit case
  // is also tested first for the chat's height, ahead of the bare alliance layout.
  void arrangeBottom(Node parent) {
    if (isSummit_) root_["_gChat"].add(fabs().create("createSummitBottom"));
    const Node chat = chat::chat({.g = parent,
                                  .cType = 1,
                                  .activityType = crossServerType,
                                  .activeType = isSummit_ ? summitSmallID : type_});
    root_["_gChat"].add(chat).setY(fabs().number(isSummit_  ? "summitChatY"
                                                 : isBare() ? "bareChatY"
                                                            : "chatY"));
  }

  // outNumber is not given, so it stays noOutNumber, and createActiveDetails writes that into the
  // model's data as well.
  void openDetails(Callback onClose) const {
    screen_.add(createActiveDetails({.model = model_,
                                     .smallType = type_,
                                     .isPlayer = userModel::data().isPlayer,
                                     .areaRank = model_->getAreaRank(),
                                     .onClose = onClose}));
  }

  // Contests with ranking panels have nothing to animate and just set the isPlay flag. For the
  // others the exchange lets the animation run once, and later calls of showPanels draw the board
  // at rest.
  void afterFirstDetails() {
    if (!showsResult()) {
      setFlag(PlayerFlag::isPlay, true);
    } else if (std::exchange(data_.isFirstEnterKuaFu, false)) {
      showResult(true);
    }
  }

  // Decides between the board and the ranking panels. An alliance contest needs position awards
  // and at most two servers in the score list; otherwise types up to 200 and 231 to 234 have the
  // board, so 201 does not.
  bool showsResult() const {
    if (isAlliance_) return hasPositionAwards(type_) && data_.score.size() <= 2;
    return type_ <= 200 || (type_ >= 231 && type_ <= 234);
  }

  void showResult(bool isPlay) const {
    root_["_gUpper"].removeChildren();
    // The values follow the field order of ResultOptions. isEnded_ and isPlay are both bool, so
    // swapping them would still compile.
    root_["_gUpper"].add(createResultAnimation({model_, type_, data_.score, isEnded_, isPlay, time_}));
  }

  // The constructor calls this for players who are not participants, but tick() calls it for
  // everyone once play has ended, hence the check for summit participants here.
  void showHint() const {
    if (isSummit_ && userModel::data().isPlayer == participant) return;
    root_["_gHint"].removeChildren();
    root_["_gHint"].add(createSpectatorHint(*model_, type_));
  }

  void showPanels() const {
    root_["_gUpper"].removeChildren();
    if (!showsResult()) {
      const RankPanelOptions options{.model = model_, .activeType = type_, .g = screen_};
      root_["_gUpper"].add(isAlliance_ ? multiTopRank(options) : multiPersonalRank(options));
    } else if (!data_.isFirstEnterKuaFu) {
      showResult(false);
    }
    showRows();
  }

  // A player is matched by id alone, an alliance by id and server together.
  bool isOwn(const RankRow& row) const {
    if (!isAlliance_) return row.id == userModel::data().userID;
    return row.id == data_.myAllianceInfo.id && row.area == runtimeData::data().areaType;
  }

  // The own row is tested first, because it would otherwise get the colour of its server. Only
  // rows of players open a card when tapped.
  Line topLine(const RankRow& row, int place) const {
    Line line{{concat(place, "."), row.name, gFunc::getPlatString(row.area),
               isAlliance_ ? fullScore(row.score) : numlib::Y(row.score)},
              isOwn(row)                     ? gColor::green
              : row.area == model_->areaType ? ownAreaColor
                                             : otherAreaColor};
    if (!isAlliance_) {
      // Row and screen are copied, since the tap comes long after the loop and rankList may have
      // been replaced by then.
      line.onTap = [row, screen = screen_] {
        gUI::playerInfo({.userID = row.id, .area = row.area, .parent = screen});
      };
    }
    return line;
  }

  void showRows() const {
    root_["_gRows"].removeChildren();
    const Prefab rows = root_["_gRows"].add(fabs().create("createRows"));
    // With showRankMax at 10, an alliance contest lists up to 10 rows and a player contest 3; with
    // 2, both stop at 2.
    const int most = isAlliance_ ? data_.showRankMax : std::min(data_.showRankMax, topPlayerRows);
    std::vector<Line> lines;
    // Stays 0 when the own alliance is not among the rows shown, and in every player contest.
    int alliancePlace = 0;
    for (const RankRow& row : data_.rankList) {
      const int place = static_cast<int>(lines.size()) + 1;
      if (place > most) break;
      lines.push_back(topLine(row, place));
      if (isAlliance_ && isOwn(row)) alliancePlace = place;
    }
    fillList(rows.list("_list"), std::move(lines), topRow);

    const PlayerData& player = userModel::data();
    // A spectator has no alliance in the contest, so the own line is removed and nothing is left
    // to write or pin.
    if (isAlliance_ && player.isPlayer == spectator) return rows["_gOwn"].removeSelf();
    writeLine(rows.piece("_own"),
              {{data_.myScore.rank.text() + ".", isAlliance_ ? data_.myAllianceInfo.name : player.nickName,
                gFunc::getPlatString(runtimeData::data().areaType), numlib::Y(data_.myScore.score)},
               gColor::green});
    pinOwnLine(rows["_gOwn"], rows.list("_list").view(), alliancePlace, {.rowHeight = topRow.height});
  }

  void watchClock() {
    gFunc::everySecond(screen_, [this](int64_t now) { tick(now); });
    // One second past settlement is also the first at which showsRows lets the rows return. The
    // answer merely sets isStale_, and the next tick does the rebuild.
    gFunc::atSecond(screen_, time_.settledAt() + 1, [this] {
      if (!isOver_) model_->reqEnterMultiRank(type_, screen_.whileAlive([this] { isStale_ = true; }));
    });
  }

  void tick(int64_t now) {
    // Stored before update(), because the showsRows binding reads it.
    now_ = now;
    root_.update();
    if (now > time_.iEnd) return announceEnd();
    if (now <= time_.aEnd) return;
    // Has to be set before showPanels(), which passes it on to the board.
    isEnded_ = true;
    // Since isStale_ starts as true, the first tick after aEnd rebuilds once. Later ticks stop
    // here until the answer requested after settlement sets it again.
    if (!std::exchange(isStale_, false)) return;
    showHint();
    showPanels();
  }

  void announceEnd() {
    // tick() comes here every second after iEnd; the flag keeps it to one prompt and also stops
    // the request for new ranks.
    if (std::exchange(isOver_, true)) return;
    gUI::showTextOption({.texts = {"领奖时间已结束"},
                         .okListener = [] { gFunc::gotoScene(sceneName::home); },
                         .showType = ShowType::okOnly});
  }

  const Popup screen_;
  // type_ and model_ must stay above data_, time_ and the two contest flags, whose initialisers
  // read them.
  const int type_;
  const std::shared_ptr<ContestModel> model_;
  // A reference to the model's data, not a copy, so the answers to requests show up here and
  // cleared flags outlast the screen.
  ContestData& data_ = model_->data;
  const ActivityTime time_ = model_->getRankActiveConfig(type_);
  const bool isAlliance_ = model_->isAlliActive(type_), isSummit_ = model_->isNewSummit(type_);
  Prefab root_;
  int64_t now_ = timelib::getCurTime();
  bool isEnded_ = false, isOver_ = false;
  bool isStale_ = true;  // the hint and the panels await a rebuild once play has ended
};

}  // namespace

Node createChongBangView(const ContestScreenOptions& options) {
  const auto& [model, smallType, parent, onSummitClosed] = options;
  const Look* look = std::ranges::find(looks, smallType, &Look::smallType);
  if (!model || look == std::end(looks)) {
    logging::error("no contest screen for type ", smallType);
    return {};
  }
  // Setting both flags again makes the next screen on this model open with the details and, where
  // there is a board, its animation.
  const auto onClose = [model, smallType, onSummitClosed] {
    model->data.isFirstEnterKuaFu = model->data.isShowDetails = true;
    if (model->isNewSummit(smallType) && onSummitClosed) onSummitClosed();
  };
  const Popup screen = gUI::openPopup({.parent = parent,
                                       .backIndex = screenIndex,
                                       .motion = PopupOptions::Motion::none,
                                       .isCentred = false,
                                       .onClose = onClose});
  screen.own<MainScreen>(screen, model, parent, *look);
  return screen;
}

}  // namespace contest
