#pragma once

#include <array>
#include <memory>
#include <optional>

#include "gamelib/awards/awardGrid.hpp"
#include "gamelib/dialogs/popup.hpp"
#include "platform/scroll/scrollView.hpp"
#include "scene/shared/boss/rankModel.hpp"
#include "scene/shared/phaseStrip/phaseStrip.hpp"

namespace boss {

// A ranking of other rows than servers and players: three titles after "排名", what a row shows under them,
// and the own line's values under the same titles.
struct RankColumns {
  std::array<std::string, 3> titles;
  Fn<std::array<std::string, 3>(const RankRow& row)> cells;
  Fn<std::string(int place)> ink;  // the colour of a row's texts
  std::array<std::string, 3> own;
};

// An event's own page for the rewards, drawn from its layouts, which keep the shared tags.
struct RankPage {
  std::string module;  // holds "createRewards", "createTab", "createRankTab" and "createExtraTab"
  // Each tab's picture unchosen and chosen, as the tab's "face" and "faceOver", in place of its name.
  std::vector<std::array<std::string, 2>> tabFaces;
  double tabStep = 160;
  Point dotAt{182, 120};                      // the first tab's dot
  double rankFrame = 990, extraFrame = 1150;  // the frame's height on a ranking's tab and on another
  double stripY = 1265;
  // The lists' heights, centred in their frames; by default as the layouts place them.
  std::optional<double> rankList, extraList;
};

// The whole ranking's box where an event has its own.
struct RankListLook {
  double maskAlpha = 0.7;
  std::optional<Size> frame;  // in place of the common box's
  double listHeight = 760;
  std::string nameTitle = "玩家昵称";  // over the personal list's names
  bool namesOwnServer = false;         // the own box of the personal list has a "区服：" line too
  Fn<bool()> isSpectator;              // whose own rank reads "未参与", without a score
};

// What the rank screens show of an event besides the model.
struct RankLook {
  std::string title = "assets/newImage/scene/newMultiActive/title/cn_title4.png";
  std::string serverListTitle = "assets/newImage/common/title/cn_title50.png";
  std::string personalListTitle = "assets/newImage/common/title/cn_title17.png";
  std::string serverScore = "累计获得活动分数", personalScore = "累计获得分数";  // of the mini strip
  std::string stripMark = ".";           // there, between a place and its name
  std::string stripBarred = "暂无排名";  // there, a spectator's own place
  bool stripMarksByPlace = false;        // there, the row at the own place is the own, not the own server's
  std::string serverStripTab = "assets/image/scene2/summit/title/cn_title5.png";
  std::string personalStripTab = "assets/image/scene/battleRank/title/cn_title5.png";
  std::string personalTiersName = "个人排名", serverTiersName = "区服排名";  // the rewards' tabs
  // Written on the mini strip's tabs in place of their pictures, when given.
  std::string serverStripName, personalStripName;
  // The back-key indices of the rewards and of the rank list over them.
  int rewardsIndex = 5, listIndex = 6;
  std::optional<RankColumns> columns;  // in place of the kind's own, in the whole list
  Fn<std::string(int place)> ink;  // the rows' colour by place; by default a row of the own server stands out
  bool namesServers = true;        // a ranking inside one server leaves the server column out
  std::string noName;              // the own line's nickname when the player has none
  std::string congratulation = "恭喜大人夺得排行第{1}名";  // after a claim, with the rank claimed
  // An event's own popup after a claim, in place of the congratulation.
  Fn<Popup(Node screen, const Awards& awards, const Rank& rank)> congratulate;
  std::optional<RankPage> page;  // none: the shared page
  RankListLook list;
};

// One list of awards on a card, with the art of its label; no label when empty.
struct CardAwards {
  std::string label;
  Awards awards;
  std::string note;  // a red line above the label, such as who took the award
};

// A card of other art and measures; its layout's "createTierCard" keeps the shared card's tags.
struct TierCardLook {
  std::string module = "shared.boss.rankPanelsFabs";
  double headHeight = 90, labelHeight = 44, lineHeight = 120;
  gUI::AwardRowsOptions icons{.gap = std::nullopt, .fillsLastRow = true};
  std::optional<double> iconsDrop;  // from a label to the middle of its first line; by default below it
};

// The cards of the dig and the race, of one or two lists: a label 50 high with its icons 100 below it, 125
// apart, glowing and in lines 140 apart, each line taking 145 of the card, which is 380 high with one line.
TierCardLook listedCardLook();
double listedCardHeight(const std::vector<CardAwards>& lists);

struct TierCardOptions {
  // A tier's card: medal `place` for a tier within the first three places, else the fourth, and "第{1}名".
  int place = 0, min = 0, max = 0;
  bool isMedalByFirst = false;    // a tier that starts within the first three takes a medal, whatever its end
  std::string titleArt;           // in place of the medal and the title, on a plate
  Fn<Node()> title;               // in place of the medal and the title, as it stands
  std::vector<CardAwards> lists;  // one or two, five to a line
  TierCardLook look;
  std::optional<double> height;  // in place of the one its lists measure
};

struct TierCard {
  Node node;  // hangs from the middle of its top edge
  double height = 0;
};

TierCard createTierCard(const TierCardOptions& options);

// A tab of the rewards that the event fills, such as what each enemy pays; it has no strip.
struct RewardsTab {
  std::string name;
  Fn<void(ScrollView list)> build;  // 690 wide; children go from its top-left corner
};

// The cards of a ranking's tab.
struct TierCards {
  std::vector<TierCardOptions> cards;
  double top = 0, gap = 10;  // free space above the first card; between two cards
};

struct RankRewardsOptions {
  Node parent;
  std::shared_ptr<RankModel> model;
  RankLook look;
  std::vector<RankKind> rankings = {RankKind::personal, RankKind::server};  // their tabs, in this order
  std::vector<RewardsTab> extraTabs;                                        // after the rankings' tabs
  Callback onComplete;                                                      // after they have closed
  // Each unset one leaves the boss's way: a card for each of the model's tiers, the strip as the boss
  // dresses it, and the model's rank list. `view` is the rewards' root.
  Fn<TierCards(RankKind kind)> tierCards;
  Fn<void(RankKind kind, Node view, phaseStrip::StripOptions& strip)> dressStrip;
  Fn<void(RankKind kind, Node view, Callback closed)> openList;
  // Handed a rebuild of the open tab and its dots, which does nothing once they have closed: for when the
  // dates move on.
  Fn<void(Callback refresh)> onRefresh;
};

// The tiers of each ranking with its phase strip, and the event's own tabs. A dot marks each ranking whose
// award may be claimed.
Node showRankRewards(const RankRewardsOptions& options);

struct ClaimOptions {
  Node screen;  // takes the congratulation
  std::shared_ptr<RankModel> model;
  RankKind kind = RankKind::personal;
  Node stampHolder;  // takes the stamp, at `stampAt`
  Point stampAt{565, 1260};
  Callback rebuildStrip;  // the strip finds the award claimed
  Callback afterClaim;    // such as the tab dots
  std::string congratulation = RankLook{}.congratulation;
  Fn<Popup(Node screen, const Awards& awards, const Rank& rank)> congratulate;  // none: the congratulation
};

// Claims, rebuilds the strip, brings the stamp down, then congratulates on the rank claimed.
void claimAndStamp(const ClaimOptions& options);
// The awards with the congratulation on the rank; no ceremony plays until it closes.
Popup showCongratulation(Node screen, const Awards& awards, const Rank& rank,
                         const std::string& pattern = RankLook{}.congratulation);

// The popup after a claim of the dig and the race: the place on a banner under the framed title, and the
// awards four to a line, each opening its details.
Popup showFramedCongratulation(Node screen, const Awards& awards, const Rank& rank);

// The whole ranking of a kind, with the own line.
Popup showRankList(Node screen, RankKind kind, const RankList& list, const RankLook& look = {},
                   Callback onClose = {});

// The explore screen's short ranking: a server and a personal tab, each with the own line. It rebuilds
// `parent` and starts on the tab of `start`.
Node createRankStrip(Node parent, std::shared_ptr<RankModel> model, const RankLook& look = {},
                     RankKind start = RankKind::server);

}  // namespace boss
