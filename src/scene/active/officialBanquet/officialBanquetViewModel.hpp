#pragma once

#include <map>

#include "gamelib/dialogs/rules.hpp"
#include "gamelib/navigation/viewModel.hpp"
#include "gamelib/net/gNet.hpp"
#include "scene/active/officialBanquet/rows.hpp"
#include "scene/shared/chat/host.hpp"

namespace officialBanquet {

// What the banquet screen installs for the model and the chat to call back. Each is bound to the screen
// that set it, so that one met after the screen has gone does nothing.
struct Hooks {
  Callback rebuild;  // re-enters and builds the list anew
};
Hooks& hooks();

// Sends a banquet request; an expelled player's -7 raises the expulsion dialog in place of the
// acknowledgement. `isAreaFlag` names the host with his server.
void baseCall(gNet::Request request, bool isAreaFlag);
// The dialog's first line; `host` is plain text.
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
  multiChatUI::SeatStat stat = multiChatUI::SeatStat::open;
};

class OfficialBanquetViewModel : public ViewModel, public multiChatUI::Host {
 public:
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
  int64_t endOf(int kindID, int64_t start) const;
  std::string nameWithArea(const std::string& name, std::optional<int64_t> area) const;

  void reqEnter(const SceneParams& params, Reply enter) override;
  // Maps the banquet's answer before `done`.
  void reqEnterBanquet(bool isCross, int64_t partyID, const Value& noticeData, Callback done);
  void reqApplyBanquet(Reply onApplied, Callback onSeated, Callback onOther);
  void reqApplyInfo(Reply done);
  void reqApplyManage(const ManageArgs& args, Reply done);
  void reqAutoJoin(bool isOn, Callback done);

  // The chat's side.
  bool isGuoLvBanquest() const override { return true; }
  bool isAreaFlag() const override { return isCross; }
  bool isRoomBoss() const override { return isHost; }
  multiChatUI::SeatStat setSeatStat(int64_t userID, int64_t areaType) const override;
  void reqApplyManage(const chat::Message& application, Callback done) override;
  void refreshDesks() override { onDesks(); }
  void createPlayerInfo(const PlayerProfile& guest, int64_t area) override;
  void refreshChat() override { onChat(); }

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

  // Installed by the screen, each tied to the page that set it.
  Callback onDesks, onApply, onChat;
  Fn<void(const Guest&, std::optional<size_t> index, Callback onComplete)> onGuestCard;

 private:
  // The cross-server code and fields when the banquet entered, or `asCross`, is one.
  void call(const Codes& codes, const Value& fields, Reply onReply,
            std::optional<bool> asCross = std::nullopt);
  bool isOwnArea(std::optional<int64_t> area) const;
  void removeApplicant(int64_t userID, int64_t area);
};

}  // namespace officialBanquet
