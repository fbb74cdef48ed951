/*
 * Handles the block list and the reporting of messages for both catalogues. The requests
 * themselves are left to the catalogue's own `ask` methods; what is kept here is their outcome,
 * namely the list, its limit, the result of the last change and the reports already made. Each of
 * these changes when an answer arrives, and `done` runs after it, so callers can read the new
 * state there.
 */
#include "data/runtimeData.hpp"
#include "gamelib/dialogs/toast.hpp"
#include "gamelib/requests/chat/catalogue.hpp"
#include "model/userModel.hpp"
#include "platform/time/appClock.hpp"

namespace chat {
namespace {

constexpr Millis coolReportTime = 1min;

// `isReported` and `reqReport` must build the same key, or a reported message would not be
// recognised.
std::string reportKey(const Message& message) { return concat(message.userID, message.sendTime); }

}  // namespace

bool isReported(const Message& message) {
  return userModel::sceneData().tReport.contains(reportKey(message));
}

void Catalogue::reqGetBlackList(Callback done) {
  askBlackList(Errand::getBlackList, {}, [this, done](const Value& answer) {
    const Value& limit = answer["config"];
    chatBlackList = answer["info"].rows<BlackEntry>();
    // The limit comes bare or as the first cell of a table; the present value is passed as the
    // fallback.
    maxBlackNum = (limit.isTable() ? limit[1] : limit).asInt(maxBlackNum);
    done();
  });
}

// `done` also runs when the server declines, so check `isBanState`: 1 means the list is full. The
// new entry does not join `chatBlackList` here; fetch the list again for that.
void Catalogue::reqAddBlackList(const BlackEntry& target, Callback done) {
  askBlackList(Errand::addBlack, target, [this, done](const Value& answer) {
    const Value& result = answer["info"];
    isBanState = static_cast<BanState>((result.isTable() ? result[1] : result).asInt());
    done();
  });
}

void Catalogue::reqDeleteBlackList(const BlackEntry& target, Callback done) {
  askBlackList(Errand::removeBlack, target, [this, userID = target.userID, done] {
    // The local list is trimmed without fetching it again; id 0 empties it.
    std::erase_if(chatBlackList,
                  [userID](const BlackEntry& entry) { return userID == 0 || entry.userID == userID; });
    isBanState = BanState::added;
    done();
  });
}

// The wait starts when a report is accepted, so a failed one can be repeated at once. A report
// made too early shows the toast and never calls `done`.
void Catalogue::reqReport(const Report& report, Callback done) {
  if (lastReportTime_ && appClock::now() - *lastReportTime_ < coolReportTime) {
    gUI::toast(concat("每", coolReportTime / 1min, "分钟可举报一次！"));
    return;
  }
  const int64_t platformID = report.platformID.value_or(runtimeData::data().lineType);
  askReport(report.message, platformID, [this, key = reportKey(report.message), done] {
    lastReportTime_ = appClock::now();
    userModel::sceneData().tReport.insert(key);
    done();
  });
}

}  // namespace chat
