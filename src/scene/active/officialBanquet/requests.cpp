/*
 * Sends the banquet screen's requests and writes each reply into the view model before its pages
 * hear of it, through a topic or a callback. Requests about one banquet go through call(), which
 * picks the code for an own-area or a cross-area banquet and attaches the expulsion dialog. Entry
 * runs in a fixed order: the list, the alliance members, then the banquet itself if one is named.
 * The apply, manage and auto-join requests take their party from userModel::data().partyID, so it
 * has to be set before they are sent.
 */
#include "data/runtimeData.hpp"
#include "data/storageData.hpp"
#include "data/storedSlot.hpp"
#include "gamelib/dialogs/textOption.hpp"
#include "gamelib/requests/lookUps.hpp"
#include "gamelib/texts/areaNames.hpp"
#include "model/applyAward.hpp"
#include "model/userModel.hpp"
#include "scene/active/officialBanquet/officialBanquetViewModel.hpp"
#include "tools/markup.hpp"
#include "tools/timelib.hpp"

namespace officialBanquet {
namespace {

// Keyed by the party ID written as text, so each banquet keeps its own flag. The slot below shares
// the outer key and differs in the inner one.
const storageData::Slot<bool, std::string> expulsionShown{storageData::tUserPerData,
                                                          {"oBanquetStorageInfo", "qvzhuStorage"}};
const storageData::Slot<bool, std::string> openedBoxShown{storageData::tUserPerData,
                                                          {"oBanquetStorageInfo", "redStorage"}};

// Stands in wherever an area is absent, since rows leave it out for players and hosts of the own
// area.
int64_t ownArea() { return runtimeData::data().areaType; }

// call() takes one code of each pair. The list request has a single code for both kinds and is
// therefore not here.
constexpr Codes enterCodes{"290101", "270000_GC"}, applyInfoCodes{"290103", "270002_GC"},
    applyCodes{"290104", "270003_GC"}, manageCodes{"290105", "270004_GC"},
    autoJoinCodes{"290106", "270005_GC"};

// Notice data, when present, overwrites the stored host and party first, so the dialog and its
// flag are about the banquet in the notice. Without it they rest on what the player data already
// holds, such as the values reqVisit stored.
void showExpulsion(const Value& noticeData, bool isAreaFlag, Callback onAnswered) {
  PlayerData& player = userModel::data();
  if (noticeData.isPresent()) {
    player.nameBoss = noticeData[2].text();
    player.areaBoss = static_cast<int>(noticeData[4].integer(ownArea()));
    player.partyID = noticeData[1].integer();
  }
  // The server name is added only under the area flag; otherwise the host's name stands alone.
  const std::string host = isAreaFlag
                               ? concat(player.nameBoss, " (", gFunc::getPlatString(player.areaBoss), ")")
                               : player.nameBoss;
  // The flag is set as the dialog goes up, not in its listener, so it holds even if the player
  // never answers. Without a party it is stored under "0".
  markExpulsionShown(player.partyID.value_or(0));
  // Both texts carry colour markup, which is why rich text has to be on.
  gUI::showTextOption(
      {.texts = {expelledLine(host), "<text color = '6cff00'>（被驱逐后无法再前往本次宴会）</text>"},
       .okListener = onAnswered,
       .showType = ShowType::okOnly,
       .fontSize = 26,
       .isRichText = true});
}

// An expelled player's -7 raises the expulsion dialog in place of the acknowledgement.
RequestOptions expelling(const Value& noticeData, bool isAreaFlag, Callback onAnswered) {
  // The lambda copies its three values because it runs when the refusal comes in, long after this
  // function has returned.
  return {.isReservationRefused = true, .showRefusal = [noticeData, isAreaFlag, onAnswered] {
            showExpulsion(noticeData, isAreaFlag, onAnswered);
          }};
}

}  // namespace

// The host's name is wrapped in markup, so whoever shows this line must render rich text.
std::string expelledLine(const std::string& host) {
  return concat(markup::colored("DF320A", host), "命令护卫将大人驱逐离开");
}

bool isExpulsionShown(int64_t partyID) { return expulsionShown.get(concat(partyID)); }
void markExpulsionShown(int64_t partyID) { expulsionShown.set(concat(partyID), true); }
bool isOpenedBoxShown(int64_t partyID) { return openedBoxShown.get(concat(partyID)); }
void markOpenedBoxShown(int64_t partyID) {
  openedBoxShown.set(concat(partyID), true);
  // The save has to follow the set, or the new flag would not be in what is written.
  storageData::saveUserAreaStroage();
}

// Takes a request that is already built and wraps its acknowledgement. The area flag is false
// here, so the dialog names the host without a server. Only ackFunc has been moved from when the
// notice data is read; the request itself moves on last.
void OfficialBanquetViewModel::callForRoom(gNet::Request request) {
  request.ackFunc = withRefusal(std::move(request.ackFunc),
                                expelling(request.data["noticeData"], false, expelledAnswered()));
  gNet::call(std::move(request));
}

// Runs from the dialog's OK, so the pages react to the expulsion after the player has answered it,
// not when the refusal arrives.
Callback OfficialBanquetViewModel::expelledAnswered() {
  return keepingAlive([this] { changed(Topic::expelled); });
}

// Without asCross the banquet already entered decides the code. Entry passes it, because the kind
// of the banquet asked for is known before its reply has been mapped.
void OfficialBanquetViewModel::call(const Codes& codes, const Value& fields, Reply onReply,
                                    std::optional<bool> asCross) {
  const bool cross = asCross.value_or(isCross);
  RequestOptions options = expelling(fields["noticeData"], isCross, expelledAnswered());
  // Only a cross request gets a scope, made of the model's areaID and the player's own area type;
  // an own-area request keeps the default.
  if (cross) options.scope = RequestScope{.areaID = areaID, .areaType = ownArea(), .isByUserID = true};
  request(cross ? codes.cross : codes.own, fields, std::move(onReply), std::move(options));
}

// The party is held as an optional, so that a missing ID stays distinct from 0 and its field is
// left out of the list request.
void OfficialBanquetViewModel::reqEnter(const SceneParams& params, Reply enter) {
  mappingEnterUrl();
  const std::optional<int64_t> partyID =
      params["partyID"].isPresent() ? std::optional(params["partyID"].integer()) : std::nullopt;
  Value fields = Value::record();
  if (partyID) fields.set("partyID", *partyID);
  request("290100", fields, [this, params, partyID, enter](const Value& list) {
    // The list's order reads the alliance members.
    gReq::reqMember(false, keepingAlive([this, params, partyID, enter, list] {
                      mapList(list);
                      // With no party named the list is all the screen needs; otherwise `enter`
                      // waits until the banquet has been mapped as well.
                      if (!partyID) return enter();
                      reqEnterBanquet(params["isAreaFlag"].flag(), *partyID, params["noticeData"],
                                      [enter] { enter(); });
                    }));
  });
}

// Empty parameters name no party, so this refreshes the list without entering a banquet.
void OfficialBanquetViewModel::reqReload() {
  reqEnter({}, [this] { changed(Topic::entry); });
}

// isCrossKind serves twice: it selects the code in call(), and it is written into the answer for
// mapBanquet.
void OfficialBanquetViewModel::reqEnterBanquet(bool isCrossKind, int64_t partyID, const Value& noticeData,
                                               Callback done) {
  Value fields{{"partyID", partyID}};
  if (noticeData.isPresent()) fields.set("noticeData", noticeData);
  call(
      enterCodes, fields,
      [this, isCrossKind, partyID, done](const Value& reply) {
        // The entry reward is the player's however soon the screen closes.
        if (const Awards reward = Award::listFrom(reply["joinReward"]); !reward.empty())
          userModel::award(reward);
        // The reply is const and gets two fields added that the caller knows, so a second Value is
        // filled. Mapping comes before `done`, which may open a page that reads the banquet.
        Value answer = reply;
        answer.set("isAreaFlag", isCrossKind).set("partyID", partyID);
        mapBanquet(answer);
        done();
      },
      isCrossKind);
}

// The host and party are stored before the request goes out, because an expulsion without notice
// data takes its text from them and later requests read the party.
void OfficialBanquetViewModel::reqVisit(const BanquetRow& row, Callback done) {
  PlayerData& player = userModel::data();
  player.nameBoss = row.hostName;
  player.areaBoss = static_cast<int>(row.hostArea.value_or(ownArea()));
  player.partyID = row.partyID;
  const Kind* kind = kindOf(row.kind);
  // A kind that is not found counts as an own-area banquet.
  reqEnterBanquet(kind && kind->isCross, row.partyID, {}, std::move(done));
}

void OfficialBanquetViewModel::reqApplyBanquet(Callback onApplied, Callback onSeated, Callback onOther) {
  call(applyCodes, {{"partyID", userModel::data().partyID.value_or(0)}},
       [this, onApplied, onSeated, onOther](const Value& reply) {
         // A missing result reads as -1 and falls to the default, where none of the three
         // callbacks runs. A caller must not count on being called back.
         switch (reply["info"][1].asInt(-1)) {
           case 0:
             changed(Topic::chat);
             banquetEnterInfo.isApplied = true;
             return onApplied();
           case 1: return onSeated();
           case 2: changed(Topic::chat); return onOther();
           default: return;
         }
       });
}

void OfficialBanquetViewModel::reqApplyInfo(Reply done) {
  call(applyInfoCodes, {{"partyID", userModel::data().partyID.value_or(0)}},
       [this, done](const Value& reply) {
         // A reply without a switch leaves isRandom as it was; a 0 in [1] turns it off.
         if (reply["switch"].isPresent()) isRandom = reply["switch"][1] != 0;  // a switch without [1] is on
         sortApplyList(reply["info"].rows<Applicant>());
         done(reply);
       });
}

// User ID and area must both match, and a row without an area counts as the own one: user 7 with
// no area is found by (7, ownArea()). At most one row goes, and no match changes nothing.
void OfficialBanquetViewModel::removeApplicant(int64_t userID, int64_t area) {
  const auto found = std::ranges::find_if(tApplyInfo, [&](const Applicant& row) {
    return row.userID == userID && row.area.value_or(ownArea()) == area;
  });
  if (found != tApplyInfo.end()) tApplyInfo.erase(found);
}

// The local lists change only in the reply handler, so nothing moves on screen before the server
// has answered.
void OfficialBanquetViewModel::reqApplyManage(const ManageArgs& args, Reply done) {
  const int64_t area = args.targetAreaType.value_or(ownArea());
  const Value fields{{"partyID", userModel::data().partyID.value_or(0)},
                     {"dealType", static_cast<int>(args.dealType)},
                     {"targetAreaType", area},
                     {"targetUserID", args.targetUserID}};
  call(manageCodes, fields, [this, args, area, done](const Value& reply) {
    const int64_t now = timelib::getCurTime();
    if (args.dealType == Deal::refuse) {
      // A refusal with user 0 is for all applicants and empties the list.
      if (args.targetUserID == 0)
        tApplyInfo.clear();
      else
        removeApplicant(args.targetUserID, area);
    }
    if (args.dealType == Deal::agree && args.index && *args.index < tApplyInfo.size()) {
      // This is a reference into tApplyInfo, so the seat has to be filled from it before
      // removeApplicant erases the row.
      const Applicant& row = tApplyInfo[*args.index];
      joinStr.push_back({row.userID, row.name, now, false, row.look, area});
      removeApplicant(args.targetUserID, area);
    } else if (args.dealType == Deal::agree && args.indexData) {
      // Reached without a usable index, as when a chat application is agreed to; the seat is then
      // made from the guest passed in.
      const Guest& guest = *args.indexData;
      joinStr.push_back({guest.userID, guest.name, now, false, guest.look, area});
    }
    if (args.dealType == Deal::expel) {
      forbbidenStr.push_back({area, args.targetUserID});
      if (args.stat != chat::SeatStat::open) {
        // An expelled guest's seat is flagged and stays in joinStr. The user ID alone identifies
        // it in an own-area banquet, while a cross one compares the area too.
        const auto seat = std::ranges::find_if(joinStr, [&](const Seat& each) {
          return each.userID == args.targetUserID && (!isCross || each.area == area);
        });
        if (seat != joinStr.end()) seat->isExpelled = true;
      }
      removeApplicant(args.targetUserID, area);
    }
    // Set after the lists and before the topic, so listeners find the new count and the new rows
    // together.
    banquetEnterInfo.pending = reply["info"][1].integer();
    changed(Topic::applicants);
    done(reply);
  });
}

// Turns a chat message into a guest and agrees to it without an index. The alliance stays blank
// because the seat takes only the ID, name, look and area.
void OfficialBanquetViewModel::reqApplyManage(const chat::Message& application, Callback done) {
  const Guest guest{application.userID,
                    application.nickName,
                    "",
                    {application.figureID, application.officeLV, application.honorID, application.fashionID},
                    application.areaType};
  reqApplyManage({.dealType = Deal::agree,
                  .targetAreaType = guest.area,
                  .targetUserID = guest.userID,
                  .indexData = guest},
                 [done](const Value&) { done(); });
}

// The switch and both lists follow the reply, not the tap. No topic is announced, so the caller
// has to redraw from `done`.
void OfficialBanquetViewModel::reqAutoJoin(bool isOn, Callback done) {
  const Value fields{{"partyID", userModel::data().partyID.value_or(0)}, {"dealType", isOn ? 1 : 0}};
  call(autoJoinCodes, fields, [this, isOn, done](const Value& reply) {
    joinStr = reply["joinStr"].rows<Seat>();
    sortApplyList(reply["info"].rows<Applicant>());
    isRandom = isOn;
    done();
  });
}

// The guest is stored before the topic goes out, since the topic carries no data of its own.
void OfficialBanquetViewModel::createPlayerInfo(const PlayerProfile& guest, int64_t area) {
  cardGuest = {guest.userID, guest.nickName, guest.allianceName, guest.look, area};
  changed(Topic::guestCard);
}

}  // namespace officialBanquet
