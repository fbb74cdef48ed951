#pragma once

#include <array>
#include <cmath>
#include <limits>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "gamelib/navigation/viewModel.hpp"
#include "scene/active/country/rules/officials.hpp"
#include "scene/active/country/rules/rules.hpp"
#include "util/mathlib.hpp"

namespace country {

// What the screen opens on, by the numbers of the opening's `openType`.
enum class OpenType { none = 0, fiefList = 1, fiefListAfterLoss = 2, ownFief = 3, memberEdicts = 4 };
// How the monarch settles an edict that every member paid.
inline constexpr int edictAcknowledged = 4;

// The fief shown as the player's own.
struct OwnFief {
  int64_t id = 0;  // 0: the default fief
  std::string name = defaultFiefName, leaderName = defaultFiefCaption, declaration;
  int64_t wealth = 0, pNum = 0, maxpNum = 0, myQufu = 0;
  std::vector<Welfare> activeInfo;
  std::map<int, int> activeInfoKV;  // a kind missing is level 0
  std::optional<int> myRank;        // none reads "10000+"
  Value YF = Value::list({10888, 1, 888});

  static OwnFief defaultFief();
  int levelOf(int kind) const;
};

struct EdictCounter {
  int64_t left = 0, regainAt = 0, max = 0;
  double hoursPerIssue = 0;

  // Held at the end of time: the hours come from the configuration.
  int64_t regainAfter(int64_t from) const {
    const double seconds = std::round(hoursPerIssue * 3600);
    if (seconds >= 0x1p63) return std::numeric_limits<int64_t>::max();
    return mathlib::added(from, mathlib::wholeOf(seconds));
  }
};

// One list of answers paged as it scrolls.
struct AnswerPages {
  int page = 1, nextPage = 1;
  int64_t count = 0;
  std::vector<AnswerRow> rows;
  std::set<std::vector<std::string>> keys;

  bool hasMore() const { return nextPage != page; }
  // Rows whose key is new, their keys then recorded. Mode 1 keys by [1] and [3], any other by [1], [3], [4].
  std::vector<AnswerRow> noRepeat(const std::vector<AnswerRow>& fresh, int mode);
};

struct EdictEnd {
  int64_t paid = 0, refused = 0, wealth = 0;
};

struct MemberEdicts {
  int state = 1;  // 1 or 2 edicts to answer, 3 expelled, 4 dissolved
  std::vector<MemberEdict> rows;
};

// What the model announces, for the parts of the screens that redraw alone.
enum class Topic {
  renamed,        // the fief's name
  edictSettled,   // an ended edict judged or acknowledged, its tribute counted in
  memberEdicts,   // a member's edicts, one answered or run out
  edictAnswered,  // a member answered an edict
  notMember,      // a looked-up player proved to be no member, and left the cached members
  members,        // a page of the fief's members
  welfareRaised,  // a welfare level bought
  postRenamed,    // a post given a name of the fief's own
};

class CountryViewModel : public ViewModel {
 public:
  using Status = Fn<void(int stat, const std::string& msg)>;

  bool getIsOpen(int which = 0) const override;
  bool isPop(const SceneParams&) const override { return isPop_; }
  void reqEnter(const SceneParams& params, Reply enter) override;
  // An opening without the request names its screen, else its data do: {[2] the screen's answer, [3] the
  // open type}; the list by default.
  void takeOpening(const SceneParams& params);
  void mapEntered(const Value& enterData) override;
  // The open type the home entry chooses from the player's standing.
  static OpenType homeOpenType();

  // The entry's mapping: the tables, the cross-server address and area, then the answer of the screen that
  // `activeType` opens.
  void mapConfig();
  void mapCrossServer();
  void mapFiefList(const Value& answer);
  void mapOwnFief(const Value& answer);
  void mapMemberEdicts();

  // --- Requests; a refusal of the input check sends nothing.
  void reqEnter2(Reply done, std::optional<OpenType> openType = {});
  void reqChangeSata(const std::string& mark, const std::string& password, const std::string& manifesto,
                     Reply done);
  void reqChangeKing(int64_t fightID, Reply done);
  void reqFestoMd5(Reply done);
  void reqCountryInfo(Callback done);
  void reqChangeName(const std::string& name, Callback done);
  void reqChangeInfo(const std::string& declaration, Callback done);
  void reqActiveInfo(Callback done);
  void reqActiveUp(int kind, Reply done);
  void reqClose(const std::string& password, Reply done);
  void reqEventSingle(int kind, int page, Callback onPage, Callback onEnded);
  void reqAffairEndSelect(int kind, int handleType, Callback done);
  void reqIssueAffair(int kind, int64_t amount, const std::string& text, Callback done);
  // A -7 tells that the edict can no longer be answered; `onRefused` follows its message.
  void reqAcceptReject(int kind, int handleType, Callback done, Callback onRefused);
  void reqEvenLeave(int page, Callback done);
  void reqCountryMember(Callback done);
  void reqMember(int pageIndex, Callback done);
  void reqNotice(Callback done);
  void reqEnterOfficial(Callback done);
  void reqRename(int post, const std::string& name, Reply done);
  void reqOfficiallEntrance(Reply done);
  void reqUserInfo(const Value& userID, int64_t server, Status done);
  void reqOfficiallChange(const LookedUpPlayer& member, int newPost, Status done);
  void reqOut(PlayerKey member, Status done);
  void reqLookAffair(Callback done);

  // --- Queries.
  std::pair<EdictPhase, std::optional<EdictState>> getEventStatus(int kind) const;
  std::vector<EdictState> edictStates() const;
  std::vector<std::string> getSortSection() const { return country::getSortSection(countryDatanum); }
  struct RankText {
    std::string name, leader;
    int64_t members = 0;
  };
  RankText textRank() const;
  void myKingstr(std::optional<int64_t> countryID = {});
  void updataTCor(int64_t left, int64_t leftCount, int64_t joined, int64_t joinedCount);
  void removeTExistAffair(int kind);
  // A member's edict that has run out.
  void expireEdict(int kind);
  // Gives back an issue whose hours have passed: the text the issue count shows, empty when it keeps its own.
  std::string regainIssue();
  // The own fief's declaration as the declarations store keeps it.
  void readOwnDeclaration();
  // The answers paged in a panel, dropped as it closes.
  void dropAnswerPages() { eventSinglePage = {}; }
  void markAppointmentSeen() { tIsExistInfo.isUnseen = false; }
  void noteOwnRank(int rank) { countryInfo.myRank = rank; }
  bool closeIsNoAffair() const;
  void isShowCountryEunuch() const;
  // The home entry opens the fief list again, not the member's edicts.
  void dropEdictMark() const;
  // After an appointment (`mbID` the post) or a refusal that shows the player is no member (`isRefused`).
  void setCacheData(PlayerKey player, int post, bool isRefused = false);
  void officeJumpJL(int post);
  std::string declarationOf(int64_t countryID) const;
  int64_t memberCap() const;

  OpenType activeType = OpenType::none;
  int64_t areaID = 0;
  std::vector<int64_t> areaIDList;
  Config config;
  OwnFief countryInfo;
  std::string declarationsVersion;
  std::vector<FiefRow> fiefs;
  OwnStatus MyranSata;
  std::map<int64_t, int64_t> tLastCountry;
  std::optional<JoinResult> addIntegral;
  std::pair<int64_t, int64_t> tChangeCountryID{0, 0};
  OwnPost tIsExistInfo;
  EdictCounter cdTime;
  std::vector<NoticeRow> noticeInfo;
  std::set<int> lockText;
  std::vector<AnswerRow> newInfo;
  std::map<int, EdictState> eventInfo;
  std::array<int64_t, edictKinds> perWealth{};
  AnswerPages eventSinglePage;
  EdictEnd tAffairEndInfo;
  MemberEdicts tCivilian;
  int isFirstLook = 1;
  std::vector<MemberRow> memberFuncData;
  int memberPage = 1;  // the page that `memberFuncData` holds
  int64_t countryDatanum = 0;
  std::pair<int64_t, int64_t> memberPlayerInfo{0, 0};  // own contribution, its rank
  Officials officials;
  std::optional<LookedUpPlayer> tSelectUserInfo;
  double strPosition = 0;
  bool wasJudged = false;  // the edict last settled had refusals to judge
  std::vector<MemberRow> tMemberInfo;

 protected:
  RequestScope scope() const override;

 private:
  void requestGC(const std::string& code, Value fields, Reply onReply, Callback onRefused = {});
  // A -7 skips `onReply` and hands its status and message to `done`, which tells it its own way.
  // `onRefused` runs first.
  void requestWithStatus(const std::string& code, Value fields, Reply onReply, Status done,
                         Callback onRefused = {});
  // A player that the server does not know as a member.
  void dropNonMember(PlayerKey player);
  void foundFief(const Value& info, const std::string& name);
  void changeFief(int64_t fightID, const Value& answer);
  void closeFief();
  void setWelfare(int kind, int level);
  void mapLookedAffair(const Value& info);

  bool isPop_ = false;
};

// How long the appointment search trusts the cached members.
inline constexpr int64_t rosterFreshSeconds = 60;

// The main store's cached member rows of the appointment search, and when they were fetched.
std::vector<MemberRow> cachedMembers();
void cacheMembers(const std::vector<MemberRow>& rows, std::optional<int64_t> fetchedAt = {});
int64_t membersFetchedAt();

}  // namespace country
