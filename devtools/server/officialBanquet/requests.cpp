/*
 * Keeps a hall of banquets in each account's memory, builds it when it is empty, and drops the
 * banquets whose time is up whenever the hall is fetched. Requests that name a banquet find it
 * through banquetOf, which first carries out what has fallen due, an expulsion or an admission, so
 * time in the hall moves only when a request arrives. Hosting requests pass through ownBanquet as
 * well. People are known by area and user id together, where area 0 stands for the asker's own
 * server and areaOf must resolve it before areas are compared. The cross-server requests run the
 * same handlers behind a check of the banquet's kind.
 */
#include <set>

#include "server/calendar.hpp"
#include "server/cards/players.hpp"
#include "server/player/role.hpp"
#include "server/server.hpp"
#include "server/tables.hpp"

// The banquet hall: the player's own two banquets, and those of officials of this and other servers.
namespace server::officialBanquet {
namespace {

// The bounds carry meaning: applicantRows takes ids from firstAlly up to but not including
// firstStranger, 20001 to 36000, as allies when they come from the asker's own area.
constexpr int64_t firstAlly = 20001, firstStranger = 36001, firstCrossGuest = 38001;
constexpr int64_t admitAfter = 60;  // a host of the made-up world answers an application after a minute
constexpr int expelledStat = -7;

using Key = std::pair<int64_t, int64_t>;  // area, user id

// An expelled guest keeps his seat with the flag set, so he still counts against the banquet's
// capacity and still shows among the seats.
struct Seat {
  int64_t area = 0, userID = 0, seatedAt = 0;
  bool isExpelled = false;
};

// An expulsion is kept in two places, the flag on the seat and the key in expelled, and both must
// be set together: the seat rows read the flag, while entry is barred by the list.
struct Banquet {
  int64_t partyID = 0, hostID = 0, hostArea = 0;  // an area of 0 is the asker's own
  std::string hostName;
  int kind = 0;
  int64_t start = 0;
  std::vector<Seat> seats;
  std::vector<Key> applicants, expelled;
  bool isRed = false, isAuto = false;
  // The number of applications reported to the host; entering the banquet or opening the applicant
  // list sets it back to 0.
  int64_t pending = 0;
  // The asker's part, at another's banquet.
  int64_t appliedAt = 0, nextApply = 0;
  // Keeps the joining reward to one grant per banquet, however often the guest enters.
  bool isRewarded = false;
  // A time of 0 means that no expulsion is due.
  int64_t expelsAt = 0;  // this host tires of the guest a while after his first visit
  bool expelsGuest = false;
};

struct Hall {
  std::vector<Banquet> banquets;
  int64_t area = 1;  // the asker's, as his cross-server requests tell it
};

// The fallback for an unknown kind is taken from the table too, since the function returns a
// reference and a local empty value would dangle.
const Value& kindRow(int kind) {
  for (const Value& row : table("officalBanquetConfig")[3]) {
    if (row[1] == kind) return row;
  }
  return table("officalBanquetConfig")[99];
}
int seatsOf(int kind) { return kindRow(kind)[5].asInt(); }
bool isCrossKind(int kind) { return kindRow(kind)[6] == 1; }

int64_t ownArea(Call& call);
// Lets a key stored with area 0 equal one that spells out the asker's area: with own area 5, both
// 0 and 5 give 5.
int64_t areaOf(Call& call, int64_t area) { return area == 0 ? ownArea(call) : area; }

Banquet made(int64_t partyID, int64_t host, int kind, int64_t startedAgo, int64_t hostArea = 0) {
  return {.partyID = partyID,
          .hostID = host,
          .hostArea = hostArea,
          .hostName = playerName(host),
          .kind = kind,
          .start = now() - startedAgo};
}

std::vector<Banquet> world(Call& call) {
  const int64_t self = call.account.userID;
  Banquet home = made(9001, self, 2, 600);
  home.hostName = call.account.nickName;
  // The three guests sat down 500, 440 and 380 seconds ago.
  for (int i = 0; i < 3; ++i) home.seats.push_back({0, firstStranger + i, now() - 500 + 60 * i});
  home.seats[2].isExpelled = true;
  home.expelled.push_back({0, firstStranger + 2});
  for (int i = 0; i < 4; ++i) home.applicants.push_back({0, firstAlly + i});
  for (int i = 0; i < 8; ++i) home.applicants.push_back({0, firstStranger + 10 + i});
  home.pending = static_cast<int64_t>(home.applicants.size());

  Banquet crossHome = made(9002, self, 3, 300);
  crossHome.hostName = call.account.nickName;
  crossHome.seats.push_back({2, firstCrossGuest, now() - 200});
  // The areas run 2, 3, 4, 1, 2, so applicants of several servers wait together; the ally added
  // next brings the count to the 6 of pending.
  for (int i = 1; i <= 5; ++i) crossHome.applicants.push_back({1 + i % 4, firstCrossGuest + i});
  crossHome.applicants.push_back({0, firstAlly + 5});
  crossHome.pending = 6;

  Banquet seated = made(9003, firstAlly + 6, 1, 1200);
  seated.seats = {{0, self, now() - 1000}, {0, firstStranger + 30, now() - 900}};
  // The asker already sits here, so his first entry brings the reward and also starts the clock
  // for his expulsion.
  seated.expelsGuest = true;
  Banquet invited = made(9004, firstStranger + 40, 2, 120);
  invited.isRed = true;
  Banquet barred = made(9005, firstStranger + 41, 1, 900);
  // With the asker on the list from the start, banquetOf refuses him, while the hall's list still
  // shows the banquet, marked as barred.
  barred.expelled.push_back({0, self});
  Banquet crossOpen = made(9006, firstCrossGuest + 20, 4, 1800, 5);
  crossOpen.seats = {{5, firstCrossGuest + 21, now() - 1700}, {2, firstCrossGuest + 22, now() - 1500}};
  Banquet full = made(9007, firstCrossGuest + 30, 3, 2400, 7);
  for (int i = 0; i < 6; ++i) full.seats.push_back({1 + i % 7, firstCrossGuest + 31 + i, now() - 2300});
  // Started 59 minutes ago, so a kind that lasts 60 minutes leaves the hall one minute after the
  // world is built.
  Banquet closing = made(9008, firstStranger + 42, 1, 3540);
  Banquet autoHost = made(9009, firstAlly + 7, 2, 60);
  autoHost.isAuto = true;
  return {home, crossHome, seated, invited, barred, crossOpen, full, closing, autoHost};
}

// The fill comes before the pruning. When the last banquet runs out, that request therefore sees
// an empty hall, and the next one builds the world anew with fresh start times.
Hall& hallOf(Call& call) {
  Hall& hall = call.account.of<Hall>();
  // Remembered for later requests that name no area.
  if (call["areaType"].integer() > 0) hall.area = call["areaType"].integer();
  if (hall.banquets.empty()) hall.banquets = world(call);
  std::erase_if(hall.banquets, [](const Banquet& each) {
    // The table gives the duration in minutes: a banquet of 60 minutes is dropped from the second
    // start + 3600 on.
    return now() >= each.start + kindRow(each.kind)[4].integer() * 60;
  });
  return hall;
}

// The area named in the request goes before the one the hall remembers.
int64_t ownArea(Call& call) {
  const int64_t from = call["fromArea"].integer();
  return from > 0 ? from : hallOf(call).area;
}

// The user id alone is not enough, as the same id on another server is someone else.
bool isSelf(Call& call, const Key& key) {
  return key.second == call.account.userID && areaOf(call, key.first) == ownArea(call);
}

// Finds expelled guests as well. The pointer goes into the seats vector, so it must not be used
// after a seat is added.
Seat* seatOf(Call& call, Banquet& banquet, const Key& key) {
  for (Seat& seat : banquet.seats) {
    if (seat.userID == key.second && areaOf(call, seat.area) == areaOf(call, key.first)) return &seat;
  }
  return nullptr;
}

bool isExpelled(Call& call, const Banquet& banquet) {
  return std::ranges::any_of(banquet.expelled, [&](const Key& key) { return isSelf(call, key); });
}

void expelGuest(Call& call, Banquet& banquet) {
  // Cleared first so that the expulsion happens once; otherwise every later lookup would add the
  // key again.
  banquet.expelsAt = 0;
  if (Seat* seat = seatOf(call, banquet, {0, call.account.userID})) seat->isExpelled = true;
  banquet.expelled.push_back({0, call.account.userID});
}

// A made-up host seats whoever applied a minute ago.
void answerApplication(Call& call, Banquet& banquet) {
  // An application made at 1000 is answered by the first lookup at 1060 or later, and the seat
  // bears the time of that lookup.
  if (banquet.appliedAt == 0 || now() < banquet.appliedAt + admitAfter) return;
  // Cleared whether or not a seat is free, so an application to a full banquet lapses and the
  // guest must apply again.
  banquet.appliedAt = 0;
  if (static_cast<int>(banquet.seats.size()) < seatsOf(banquet.kind))
    banquet.seats.push_back({0, call.account.userID, now()});
}

// The order matters: a due expulsion is carried out before the bar is checked, so the very request
// that finds it due is refused, and an application is answered only for a guest who is not barred.
// An unknown or ended banquet falls through to the last refusal.
Banquet& banquetOf(Call& call) {
  for (Banquet& banquet : hallOf(call).banquets) {
    if (banquet.partyID != call["partyID"].integer()) continue;
    if (banquet.expelsAt > 0 && now() >= banquet.expelsAt) expelGuest(call, banquet);
    if (isExpelled(call, banquet)) refuse("大人已被驱逐出该宴会", expelledStat);
    answerApplication(call, banquet);
    return banquet;
  }
  refuse("该宴会已结束");
}

Banquet& ownBanquet(Call& call) {
  Banquet& banquet = banquetOf(call);
  // Compares the stored area with 0 directly, so a host with the asker's user id on another server
  // does not pass for him.
  if (banquet.hostID != call.account.userID || banquet.hostArea != 0) refuse("大人并非开宴方");
  return banquet;
}

Value looks(int64_t userID) {
  const Value card = playerCard(userID);
  return Value::list({card[13], card[3], card[14], card[26]});
}

Value nameOf(Call& call, int64_t userID) {
  return userID == call.account.userID ? Value(call.account.nickName) : playerCard(userID)[2];
}

// Works from the hall without banquetOf, so an expulsion or admission that has fallen due shows
// here only after a request that names the banquet.
Value listRow(Call& call, const Banquet& banquet) {
  const bool isSeated = !isSelf(call, {banquet.hostArea, banquet.hostID}) &&
                        std::ranges::any_of(banquet.seats, [&](const Seat& seat) {
                          return isSelf(call, {seat.area, seat.userID});
                        });
  Value row = Value::list({banquet.partyID, banquet.isRed ? 1 : 0, isSeated ? 1 : 0,
                           isExpelled(call, banquet) ? 1 : 0, banquet.hostID, banquet.hostName, banquet.kind,
                           banquet.start, static_cast<int>(banquet.seats.size())});
  for (const Value& cell : looks(banquet.hostID)) row.push(cell);
  // The row has 13 cells, nine of its own and four of looks; a 14th with the area follows only for
  // a host of another server or a cross-server kind.
  if (banquet.hostArea != 0 || isCrossKind(banquet.kind)) row.push(areaOf(call, banquet.hostArea));
  return row;
}

Value seatRows(Call& call, const Banquet& banquet) {
  Value rows = Value::list();
  for (const Seat& seat : banquet.seats) {
    Value row = Value::list({seat.userID, nameOf(call, seat.userID), seat.seatedAt, seat.isExpelled ? 1 : 0});
    for (const Value& cell : looks(seat.userID)) row.push(cell);
    rows.push(row.push(areaOf(call, seat.area)));
  }
  return rows;
}

// The asker's allies stand in his own alliance.
Value applicantRows(Call& call, const Banquet& banquet) {
  const Value ownAlliance = roleOf(call.account).login["role"]["alliance"]["allianceName"].text();
  Value rows = Value::list();
  for (const auto& [area, userID] : banquet.applicants) {
    const Value card = playerCard(userID);
    // The id range alone would not do: the ally must also come from the asker's area, whether
    // stored as 0 or by number.
    const bool isAlly = userID >= firstAlly && userID < firstStranger && areaOf(call, area) == ownArea(call);
    Value row = Value::list({userID, card[2], isAlly ? ownAlliance : card[17]});
    for (const Value& cell : looks(userID)) row.push(cell);
    rows.push(row.push(areaOf(call, area)));
  }
  return rows;
}

Value expelledRows(Call& call, const Banquet& banquet) {
  Value rows = Value::list();
  for (const auto& [area, userID] : banquet.expelled) rows.push(Value::list({areaOf(call, area), userID}));
  return rows;
}

Value list(Call& call) {
  Value rows = Value::list();
  for (const Banquet& banquet : hallOf(call).banquets) rows.push(listRow(call, banquet));
  return {{"info", rows}};
}

Value enter(Call& call) {
  Banquet& banquet = banquetOf(call);
  const Key self{0, call.account.userID};
  banquet.isRed = false;
  Value reward = Value::list();
  Seat* seat = seatOf(call, banquet, self);
  // Only a seated guest is rewarded, so someone who looks in before being admitted can still get
  // the reward later; the host gets none.
  if (seat && !banquet.isRewarded && banquet.hostID != call.account.userID) {
    banquet.isRewarded = true;
    reward = call.account.grant(kindRow(banquet.kind)[8]);
    // After a first entry at 5000, the first lookup from 5120 on expels the guest.
    if (banquet.expelsGuest) banquet.expelsAt = now() + 2 * admitAfter;
  }
  Value info = Value::list({banquet.hostID, banquet.hostName, banquet.kind, banquet.start});
  for (const Value& cell : looks(banquet.hostID)) info.push(cell);
  // The count is read and zeroed in one step, so entering again reports 0 until something raises
  // it.
  info.push(banquet.partyID % 3).push(banquet.partyID % 2).push(std::exchange(banquet.pending, 0));
  info.push(areaOf(call, banquet.hostArea)).push(banquet.nextApply).push(banquet.appliedAt > 0 ? 1 : 0);
  return {{"info", info},
          {"joinStr", seatRows(call, banquet)},
          {"forbbidenStr", expelledRows(call, banquet)},
          {"joinReward", reward}};
}

// Answers 1 for a guest already seated, 2 for one seated at once by an automatic host, and 0 for
// an application left waiting. The seat is looked up before the capacity, so a seated guest of a
// full banquet gets 1 and no refusal.
Value apply(Call& call) {
  Banquet& banquet = banquetOf(call);
  if (seatOf(call, banquet, {0, call.account.userID})) return {{"info", Value::list({1})}};
  if (static_cast<int>(banquet.seats.size()) >= seatsOf(banquet.kind)) refuse("席位已满，无法申请入席");
  if (now() < banquet.nextApply) refuse("请求频繁，请稍后再试");
  // Set for both outcomes below; enter passes this time on to the client.
  banquet.nextApply = now() + table("officalBanquetConfig")[2].integer();
  if (banquet.isAuto) {
    banquet.seats.push_back({0, call.account.userID, now()});
    return {{"info", Value::list({2})}};
  }
  banquet.appliedAt = now();
  return {{"info", Value::list({0})}};
}

Value applicants(Call& call) {
  Banquet& banquet = ownBanquet(call);
  banquet.pending = 0;
  return {{"info", applicantRows(call, banquet)}, {"switch", Value::list({banquet.isAuto ? 1 : 0})}};
}

// Seating someone who already has a seat adds no second one.
void seat(Call& call, Banquet& banquet, const Key& key) {
  if (static_cast<int>(banquet.seats.size()) >= seatsOf(banquet.kind)) refuse("席位已满");
  if (!seatOf(call, banquet, key)) banquet.seats.push_back({key.first, key.second, now()});
}

Value manage(Call& call) {
  Banquet& banquet = ownBanquet(call);
  const int64_t area = call["targetAreaType"].integer(), userID = call["targetUserID"].integer();
  const auto isTarget = [&](const Key& key) {
    return key.second == userID && areaOf(call, key.first) == area;
  };
  switch (call["dealType"].asInt()) {
    case 1: seat(call, banquet, {area, userID}); break;
    case 2:
      // User id 0 turns down all applicants at once; any other id is left to the removal after the
      // switch.
      if (userID == 0) banquet.applicants.clear();
      break;
    case 3: {
      if (isSelf(call, {area, userID})) refuse("不能驱逐自己");
      banquet.expelled.push_back({area, userID});
      if (Seat* taken = seatOf(call, banquet, {area, userID})) taken->isExpelled = true;
      break;
    }
    default: refuse("未知操作");
  }
  // Shared by all three deals: whoever was seated, turned down or expelled no longer waits as an
  // applicant.
  std::erase_if(banquet.applicants, isTarget);
  return {{"info", Value::list({banquet.pending})}};
}

Value autoJoin(Call& call) {
  Banquet& banquet = ownBanquet(call);
  banquet.isAuto = call["dealType"] == 1;
  if (banquet.isAuto) {
    // Seats applicants in order of arrival until the seats or the applicants run out. With 3 of 10
    // seats taken and 12 waiting, the first 7 are seated and 5 stay on the list. Switching off
    // moves nobody.
    while (!banquet.applicants.empty() && static_cast<int>(banquet.seats.size()) < seatsOf(banquet.kind)) {
      const Key next = banquet.applicants.front();
      banquet.applicants.erase(banquet.applicants.begin());
      banquet.seats.push_back({next.first, next.second, now()});
    }
  }
  return {{"joinStr", seatRows(call, banquet)}, {"info", applicantRows(call, banquet)}};
}

// The cross-server twins answer alike; their kind must be one open to other servers.
template <Value (*answer)(Call&)>
Value crossServer(Call& call) {
  // Refuses only a banquet that is found and of the wrong kind; an unknown id passes on to the
  // handler, where banquetOf refuses it.
  for (const Banquet& banquet : hallOf(call).banquets) {
    if (banquet.partyID == call["partyID"].integer() && !isCrossKind(banquet.kind))
      refuse("该宴会并非跨服宴会");
  }
  return answer(call);
}

const Registered<Handler> handlers[] = {
    {"290100", {list}},
    {"290101", {enter}},
    {"290103", {applicants}},
    {"290104", {apply}},
    {"290105", {manage}},
    {"290106", {autoJoin}},
    {"270000_GC", {crossServer<enter>}},
    {"270002_GC", {crossServer<applicants>}},
    {"270003_GC", {crossServer<apply>}},
    {"270004_GC", {crossServer<manage>}},
    {"270005_GC", {crossServer<autoJoin>}},
};

}  // namespace
}  // namespace server::officialBanquet
