#pragma once

#include "gamelib/dialogs/rules.hpp"
#include "gamelib/navigation/activeState.hpp"
#include "gamelib/navigation/viewModel.hpp"
#include "scene/active/findChouheung/board.hpp"
#include "scene/active/findChouheung/config.hpp"

namespace findChouheung {

// The ids by which the server knows this event.
constexpr int searchBigID = 25, searchSmallID = 2;

// A find of the target beauty.
struct Notice {
  std::string name;
  int round = 0;
  Awards awards;
  std::string time;
  int64_t userID = 0;

  static Notice from(const Value& row);
};

// Who may take part.
struct Participation {
  int rankLimit = 0;  // 0: none shown
  bool mayJoin = true;
  int vipLevel = 0;

  static Participation from(const Value& row) {
    return {row[1].asInt(), row[2].isAbsent() || row[2].flag(), row[3].asInt()};
  }
};

// The server names the state by code: 0 preview, 1 before today's hours, 2 after, 3 running, 4 and 5 ended.
int stateCode(ActiveState state);
std::string stateText(ActiveState state);

class FindChouheungViewModel : public ViewModel {
 public:
  bool getIsOpen(int which = 0) const override;
  NoticeGoto getIsNoticeGoto(int tab) const override;
  void reqEnter(const SceneParams& params, Reply enter) override;
  // The entry's answer, then the event's record.
  void mapAnswers(const Value& reply, const Value& record);
  // Both, as an opening without the request brings them.
  void mapEntered(const Value& answers) override { mapAnswers(answers[1], answers[2]); }

  ActiveState getActiveState() const { return ::getActiveState(time); }
  bool isRunning() const { return getActiveState() == ActiveState::running; }
  RuleTexts ruleExtract() const;
  std::string propName() const;

  void reqMainView(Callback done);
  // The target, if any, comes first among the ten.
  void reqGet(int slot, Callback done, Callback reread, Callback lift);
  void reqTen(Fn<void(const Awards&)> done, Callback reread, Callback lift);
  void reqGetNotice(Callback done);
  void reqMission(Callback done);
  // Gives the levels' counts that the claim paid, and the props actually gained.
  void reqMissionAward(int taskID, Fn<void(int64_t paid, int64_t gain)> done);

  bool isGalleryNew() const;
  void markGallerySeen() const;
  bool hasMissionNews() const;
  // Gives the first skin among the awards, or 0.
  static int firstSkin(const Awards& awards);
  // Runs the skin ceremony of each skin among them.
  static void showSkins(const Awards& awards);

  ActivityTime time;
  Config config;
  Board board;
  int64_t curEnergy = 0;
  Awards oneGet;
  std::vector<TenRow> tenAward;
  std::vector<Notice> tNotice;
  Value noticeRows = Value::list();  // the same, as the record panel reads them
  Participation trumpetLimit;
  missions::Book missions;
  bool missionRed = false;

 private:
  void setEnergy(int64_t count);
  void setNotices(const Value& rows);
};

}  // namespace findChouheung
