#pragma once

#include <memory>
#include <optional>

#include "gamelib/navigation/activityTime.hpp"
#include "model/rank.hpp"

// The strip under every timed activity: a rank part on the left, the award button and its count-down on the
// right. It sends no request of its own.
namespace phaseStrip {

// What the strip asks of a view model.
class AwardState {
 public:
  virtual ~AwardState() = default;
  // 0 once the award has been claimed.
  virtual int rankState(int activeType, int awardType, const Rank& rank) const = 0;
  // 1 while it may be claimed.
  virtual int checkInRankByRankType(int activeType, int awardType, const Rank& rank) const = 0;
};

// What the strips of one container remember across its rebuilds: the container makes them anew, or empties
// them when it shows another award.
struct StripMarks {
  bool stampsClaimed = true;   // a claimed award was claimed before this container, and so gets a still stamp
  bool sawSettlement = false;  // a strip has lived through the settlement
};

// Kinds with a rank button are marked *.
enum class RankKind {
  personal = 1,    // *
  areaResult = 2,  // `iRank` 1 is the winning area
  areaRank = 3,
  areaRankAndName = 4,
  team = 5,          // * by `iTeamRank`
  teamResult = 6,    // `iRank` 1 won, 2 lost, 0 took no part
  whileRunning = 7,  // * the button waits for the start
  teamName = 8,      // *
  hiddenIfOut = 9,   // * no rank shows to one who has not joined
  campResult = 10,   // `iRank` 1 is the winning camp
};

// What the strip says in place of the award button to one who has not joined; the number is the option's.
enum class NoJoinText {
  noCertificate = 1,         // may not take part
  notJoined = 2,             // took no part, so claims nothing
  noCertificateToClaim = 3,  // has no certificate to claim with
};

struct StripOptions {
  struct Buttons {
    double width = 0, height = 0;
    std::optional<double> fontSize;
    std::optional<double> baseX2;
    std::optional<int> btnType2;
  };

  std::shared_ptr<const AwardState> model;
  std::shared_ptr<StripMarks> marks;  // the container's; a strip without them keeps its own

  int activeType = 0;
  int awardType = 2;
  ActivityTime timeConfig;

  RankKind rankBtnType = RankKind::personal;
  std::string strRank, btnStr;
  Rank iRank;
  std::optional<int> iTeamRank;  // 3 settling, 1 won, 0 no rank, anything else lost
  std::string notInRange;
  std::string myTeamName, myTeamColor;
  Rank myRank;
  std::optional<int64_t> myScore;

  bool noJoin = false;
  NoJoinText noJoinText = NoJoinText::noCertificate;
  std::optional<int> rankLimit;  // 0: the entry condition is not met
  bool isFinal = true;           // false while the result is still being worked out
  std::optional<int> isMvpGet;
  std::optional<std::string> mvpName;
  bool homeEnd = true;

  Color rankColor = Color::hex(0xFFF1DF);
  double fontSize = 24;
  int btnType = 6, btnNewType = 0;
  Buttons btnParam;
  Node parent;                        // takes the stamp
  std::optional<Point> imgHaveGetXY;  // the layout's `stampAt` when left out

  Callback onRank, onClaim, onVote;
  Callback onTick;    // every second
  Callback onSettle;  // once, when the strip has lived through the settlement
};

// The caller places it, and builds a new one after a claim, a vote or `onSettle`.
Node createDtime(const StripOptions& options);
// The "claimed" stamp alone, for the caller's own animation.
Node createStamp();
// A claim's stamp comes down at `at` in `parent`, and `landed` runs once it stands; also when the stamp goes
// first, as a rebuilt strip takes it, so that nothing waiting for it is lost.
void sealStamp(Node parent, Point at, Callback landed);

struct PreviewOptions {
  Node parent;
  ActivityTime timeConfig;
  bool homeEnd = true;
  Callback onTick;
};
// For a screen without a strip: ticks its count-downs, and leaves when the claiming is over.
void createPreviewDtime(const PreviewOptions& options);

struct RankLimitOptions {
  enum class Form { rankRace, multiActivity, crossServerMultiActivity };

  int rankLimit = 0;
  Form isMultiAc = Form::rankRace;
  int aType = 1;
};
// The entry condition; it shows nothing where there is none.
Node createRankLimit(const RankLimitOptions& options);

}  // namespace phaseStrip
