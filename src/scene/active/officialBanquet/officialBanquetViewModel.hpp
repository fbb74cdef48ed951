#pragma once

#include <map>

#include "gamelib/dialogs/rules.hpp"
#include "gamelib/navigation/activityTime.hpp"
#include "gamelib/navigation/viewModel.hpp"
#include "gamelib/net/gNet.hpp"
#include "scene/active/officialBanquet/rows.hpp"
#include "scene/shared/chat/host.hpp"

namespace officialBanquet {

// The expulsion dialog's first line; `host` is plain text.
std::string expelledLine(const std::string& host);
// Whether the player has been shown the expulsion from that banquet.
bool isExpulsionShown(int64_t partyID);
void markExpulsionShown(int64_t partyID);
bool isOpenedBoxShown(int64_t partyID);
void markOpenedBoxShown(int64_t partyID);

// The codes of one request, by the kind of banquet it is for.
struct Codes {
  const char *own, *cross;
};

// A host's decision on one player.
enum class Deal { agree = 1, refuse = 2, expel = 3 };

struct ManageArgs {
  Deal dealType = Deal::agree;
  std::optional<int64_t> targetAreaType;  // the own area by default
  int64_t targetUserID = 0;               // refusing 0 refuses everyone
  std::optional<size_t> index;            // from 0, in the whole applicant list
  std::optional<Guest> indexData;         // a player taken from elsewhere
  chat::SeatStat stat = chat::SeatStat::open;
};

class OfficialBanquetViewModel : public ViewModel, public chat::Host {
 public:
  // The parts of the screens that redraw alone.
  enum class Topic {
    desks,       // the seats of the banquet entered, once a decision is to be seen there
    applicants,  // the host's count of applicants not yet seen
    chat,        // the room chat, after an application or the chat screen's closing
    guestCard,   // a guest's card asked for, `cardGuest`
    list,        // the banquets listed, the ended dropped
    expelled,    // the expulsion dialog answered: the screen asks for the list anew
    entry,       // the list asked anew and mapped
  };

  bool getIsOpen(int = 0) const override;
  bool isPop(const SceneParams& params) const override { return params["isPop"].flag(); }

  void setConfigData();
  std::optional<std::string> mappingEnterUrl();
  // What an opening brings in place of the entry: [1] the list answer, [2] the banquet's when it names one.
  void mapEntered(const Value& enterData) override;
  void mapList(const Value& reply);
  // The answer of entering one banquet; nothing for an absent answer.
  void mapBanquet(const Value& reply);
  void sortEnterList(const Value& rows);
  void sortApplyList(std::vector<Applicant> rows);
  // The players looked up for this kind of banquet, newest first.
  std::vector<Searched> selectStorage() const;
  void setselectStorage(const Searched& player);
  const Kind* kindOf(int kindID) const;
  const Kind* enteredKind() const { return kindOf(banquetEnterInfo.kind); }
  int enteredSeats() const;
  const ListEntry* entryOf(int64_t partyID) const;
  // A banquet's clock: open from its start until its kind's minutes have passed, the last second not.
  ActivityTime clockOf(int kindID, int64_t start) const;
  bool hasEnded(const BanquetRow& row, int64_t now) const;
  // Marks the banquets listed that have ended by `now`; true when one was not marked yet.
  bool markEnded(int64_t now);
  // The first end still to come of a banquet not marked ended.
  std::optional<int64_t> nextEnd() const;
  // Drops the banquets that have ended from the list and announces it.
  void dropEnded();
  std::string nameWithArea(const std::string& name, std::optional<int64_t> area) const;

  void reqEnter(const SceneParams& params, Reply enter) override;
  // The list alone, announced once it is mapped.
  void reqReload();
  // Maps the banquet's answer before `done`.
  void reqEnterBanquet(bool isCross, int64_t partyID, const Value& noticeData, Callback done);
  // Goes to a listed banquet: the player record names it and its host first, as an expulsion met on the
  // way tells them.
  void reqVisit(const BanquetRow& row, Callback done);
  // Applied: the banquet entered marks the application before `onApplied`.
  void reqApplyBanquet(Callback onApplied, Callback onSeated, Callback onOther);
  void reqApplyInfo(Reply done);
  void reqApplyManage(const ManageArgs& args, Reply done);
  // The switch is the answer's once it is in.
  void reqAutoJoin(bool isOn, Callback done);
  // A request of the room chat, which goes by the chat's channel: an expelled player's -7 raises the
  // expulsion dialog in place of its acknowledgement, naming the host without his server.
  void callForRoom(gNet::Request request);

  // The host closed the applicant list: its rows count as not yet seen again.
  void keepApplicantsPending();
  // The count of applicants not yet seen, spent as the host is shown it.
  int64_t takePending();
  // What a list row shows of the banquet entered from it: the seats taken, and for a guest his seat and
  // the red dot gone once he is inside.
  void countSeats(int64_t partyID);
  void markSeated(int64_t partyID);
  void markInside(int64_t partyID);

  // The chat's side.
  bool isGuoLvBanquest() const override { return true; }
  bool isAreaFlag() const override { return isCross; }
  bool isRoomBoss() const override { return isHost; }
  chat::SeatStat setSeatStat(int64_t userID, int64_t areaType) const override;
  void reqApplyManage(const chat::Message& application, Callback done) override;
  void refreshDesks() override { changed(Topic::desks); }
  void createPlayerInfo(const PlayerProfile& guest, int64_t area) override;
  void refreshChat() override { changed(Topic::chat); }

  int64_t areaID = 0;
  std::vector<int64_t> tJoinArea;
  int officeNeeded = 0;
  double applyInterval = 0;  // seconds, maybe a fraction
  std::map<int, Kind> oBanquetConfig;
  RuleTexts tCurRule;
  std::vector<ListEntry> banquetList;
  EnterInfo banquetEnterInfo;
  Awards joinReward;
  std::vector<Seat> joinStr;
  bool isInRoom = false, isHost = false, isCross = false;
  std::vector<Applicant> tApplyInfo;
  std::vector<Expelled> forbbidenStr;
  bool isRandom = false, isOpenYouhua = false;
  Guest cardGuest;

 private:
  // The cross-server code and fields when the banquet entered, or `asCross`, is one.
  void call(const Codes& codes, const Value& fields, Reply onReply,
            std::optional<bool> asCross = std::nullopt);
  bool isOwnArea(std::optional<int64_t> area) const;
  void removeApplicant(int64_t userID, int64_t area);
  ListEntry* editedEntry(int64_t partyID);
  Callback expelledAnswered();
  int64_t endOf(int kindID, int64_t start) const;
};

}  // namespace officialBanquet
