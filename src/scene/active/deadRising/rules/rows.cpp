/*
 * Reads the server's answer rows into typed structs, then filters, orders and groups them for the
 * lists. The from functions pick cells by number, counting from 1, and fill the structs by
 * position. The list functions take those structs and return new vectors, leaving their input as
 * it was. Camps are matched by server alone or by server and alliance, depending on the kind of
 * siege.
 */
#include "scene/active/deadRising/rules/rows.hpp"

#include <algorithm>

#include "util/tablelib.hpp"

namespace deadRising {
namespace {

// The display order differs from the server's codes: killed is code 2 but is listed last, after
// arrived (3) and targetOut (4).
int statusRank(DeployStatus status) {
  switch (status) {
    case DeployStatus::onTheWay: return 0;
    case DeployStatus::arrived: return 1;
    case DeployStatus::targetOut: return 2;
    case DeployStatus::killed: return 3;
  }
  return 4;
}

void byGateHP(std::vector<CampRow>& camps) {
  tablelib::bubbleSort(camps, [](const CampRow& a, const CampRow& b) { return a.gateHP > b.gateHP; });
}

bool isSameCamp(PlayerKey a, PlayerKey b, bool isArea) {
  // Between server camps only the server counts; otherwise userID, which holds the alliance id in
  // a camp's key, must match too.
  return a.area == b.area && (isArea || a.userID == b.userID);
}

}  // namespace

Rank siegeRank(const Value& cell) { return cell.integer() == -1 ? Rank::from("暂无排名") : Rank::from(cell); }

SiegeRankRow SiegeRankRow::playerFrom(const Value& row) {
  return {row[1].text(), {row[2].integer(), row[3].integer()}, row[4].integer(), Rank::from(row[5])};
}

SiegeRankRow SiegeRankRow::campFrom(const Value& row) {
  return {row[1].text(), {row[2].integer(), row[3].integer()}, row[4].integer(), Rank::from(row[5])};
}

CampRow CampRow::from(const Value& row) {
  // The values go into the fields in the order of their declaration, so reordering CampRow's
  // fields would misplace them, often without a compile error. Cell 5 is not read.
  return {row[1].text(),    {row[2].integer(), row[3].integer()},
          row[4].integer(), row[6].integer(),
          row[7].asInt(),   buffTableFrom(row[8])};
}

DeployMsg DeployMsg::from(const Value& row) {
  // The status is held within the four known codes: 0 becomes onTheWay and 9 becomes targetOut.
  // The cells are not in field order: the target's alliance id is cell 12, its server cell 7.
  return {DeployStatus(std::clamp(row[1].asInt(1), 1, 4)),
          row[2].asInt(),
          row[3].text(),
          {row[4].integer(), row[5].integer()},
          row[6].text(),
          {row[12].integer(), row[7].integer()},
          row[8].text(),
          row[9].integer(),
          row[10].integer(),
          row[11].integer(),
          row[13].integer(),
          row[14].integer()};
}

DefenceMsg DefenceMsg::from(const Value& row) {
  // The area in cell 5 stands between the name in 4 and the alliance in 6, though the struct keeps
  // both strings together.
  return {DefenceKind(std::clamp(row[1].asInt(1), 1, 4)),
          row[2].asInt(),
          row[3].integer(),
          row[4].text(),
          row[6].text(),
          row[5].integer(),
          row[7].integer(),
          row[8].integer()};
}

OfflineRow OfflineRow::from(const Value& row) {
  return {row[1].asInt(), row[2].integer(), row[3].text(), row[4].text(), row[5].integer()};
}

std::vector<CampRow> otherCamps(const std::vector<CampRow>& camps, PlayerKey ownCamp, bool isArea,
                                std::optional<int64_t> area) {
  std::vector<CampRow> listed;
  for (const CampRow& camp : camps) {
    if (isSameCamp(camp.camp, ownCamp, isArea)) continue;
    // The server filter applies to alliance camps alone; with no area set, camps of all servers
    // stay.
    if (!isArea && area && camp.camp.area != *area) continue;
    listed.push_back(camp);
  }
  byGateHP(listed);
  return listed;
}

std::vector<CampRow> enemyCamps(const std::vector<CampRow>& camps, const std::vector<PlayerKey>& enemies,
                                bool isArea) {
  std::vector<CampRow> listed;
  for (const PlayerKey& enemy : enemies) {
    const auto found = std::ranges::find_if(
        camps, [&](const CampRow& camp) { return isSameCamp(camp.camp, enemy, isArea); });
    // An enemy that the camp list does not know is left out, so the result can be shorter than the
    // enemy list.
    if (found != camps.end()) listed.push_back(*found);
  }
  byGateHP(listed);
  return listed;
}

std::vector<DeployMsg> deployOrder(const std::vector<DeployMsg>& messages, PlayerKey own) {
  std::vector<DeployMsg> mine, others;
  for (const DeployMsg& message : messages) (message.putBy == own ? mine : others).push_back(message);
  const auto order = [](std::vector<DeployMsg>& part) {
    tablelib::bubbleSort(part, [](const DeployMsg& a, const DeployMsg& b) {
      // Status decides first; only messages of equal status are compared by time, the later putAt
      // ahead.
      if (statusRank(a.status) != statusRank(b.status)) return statusRank(a.status) < statusRank(b.status);
      return a.putAt > b.putAt;
    });
  };
  order(mine);
  order(others);
  mine.insert(mine.end(), others.begin(), others.end());
  return mine;
}

std::vector<OfflineGroup> offlineGroups(const std::vector<OfflineRow>& rows) {
  std::vector<OfflineGroup> groups;
  for (const OfflineRow& row : rows) {
    auto group = std::ranges::find_if(
        groups, [&](const OfflineGroup& seen) { return seen.area == row.area && seen.name == row.name; });
    // A new group takes its alliance from the first row seen for that name and server. The
    // iterator from insert is used because growing the vector may move the groups.
    if (group == groups.end()) group = groups.insert(groups.end(), {row.name, row.alliance, row.area, {}});
    // Rows are not summed: two rows of the same kind stay two entries.
    group->kinds.emplace_back(row.kind, row.count);
  }
  for (OfflineGroup& group : groups) {
    tablelib::bubbleSort(group.kinds, [](const auto& a, const auto& b) { return a.first < b.first; });
  }
  return groups;
}

}  // namespace deadRising
