// The coalition war's own requests; the duel's are the shared yamen ones.
#include "gamelib/net/gNet.hpp"
#include "model/userModel.hpp"
#include "scene/active/unionClash/model/unionClashViewModel.hpp"
#include "util/tablelib.hpp"
#include "util/text.hpp"

namespace unionClash {
namespace {

using yamen::Code;

// Every refusal of the war rebuilds its screen.
const yamen::Codes codes_{{""},
                          {"100009_GC", true},
                          {"100010_GC", true},
                          {"100011_GC", true},
                          {"100018_GC", true},
                          {"100019_GC", true},
                          {"100007_GC", true},
                          {"100012_GC", true},
                          {"100020_GC", true}};

Value placeFields(CityPlace place) { return {{"UnionID", place.unionID}, {"CityID", place.cityID}}; }

}  // namespace

const yamen::Codes& UnionClashViewModel::codes() const { return codes_; }

RequestScope UnionClashViewModel::scope() const {
  return {.areaID = clash.areaID, .areaType = areaType, .isByUserID = true};
}

// Updates health only, and only in cities the model already holds; a pair for an unknown city is
// passed over. Each pair is the city's ID and its health.
void UnionClashViewModel::reqRefreshCity() {
  send({"100001_GC", true}, {}, [this](const Value& answer) {
    for (const Value& coalition : answer["unionInfo"]) {
      for (const Value& pair : coalition[2]) {
        if (CityRow* city = cityOf({coalition[1].integer(), pair[1].asInt()})) city->hp = pair[2].integer();
      }
    }
  });
}

// Asks the server for the commander until the stored record has one, then answers from the record.
// Both ways end in `take`, so the model is filled and `done` runs alike.
void UnionClashViewModel::reqChiefInfo(Callback done) {
  const auto take = [this, done](const Value& answer, bool isSent) {
    const ChiefInfo chief = ChiefInfo::from(answer["info"]);
    // An empty commander is not stored, so the next call asks the server again. One that came from
    // the record is not written back.
    if (isSent && !chief.isEmpty()) {
      WarRecord record = storedRecord();
      record.chief = chief;
      record.blood = BloodConfig::from(answer["configInfo"]);
      storeRecord(record);
    }
    clash.tChiefInfo = chief;
    handUnionInfo();
    done();
  };
  const WarRecord stored = storedRecord();
  if (stored.chief.isEmpty()) {
    return send({"100002_GC", true}, {}, [take](const Value& answer) { take(answer, true); });
  }
  // The stored commander stands in for the answer; the queue still keeps the turn.
  const Value answer{{"info", stored.chief.toValue()}, {"configInfo", stored.blood.toValue()}};
  gNet::call({.cmd = "100002_GC",
              .ackFunc = keepingAlive([take, answer] { take(answer, false); }),
              .isSend = false});
}

// Places the servers of the named coalition in its cities, and tells `done` whether the player's
// own server is among them.
void UnionClashViewModel::reqSetName(int64_t unionID, Fn<void(bool isOwn)> done) {
  send({"100003_GC", true}, {{"unionID", unionID}}, [this, done](const Value& answer) {
    const Value& info = answer["info"];
    Coalition named{info[1].integer(), {}};
    std::vector<CityRow> cities;
    for (const Value& pair : info[2]) cities.push_back({pair[1].asInt(), 0, pair[2].integer()});
    tablelib::bubbleSort(cities, [](const CityRow& a, const CityRow& b) { return a.cityID < b.cityID; });
    // Health comes from the configured `cityBlood`; a coalition or city missing there gets 0.
    const auto names = clash.handleData.find(named.unionID);
    bool isOwn = false;
    for (CityRow& city : cities) {
      if (names != clash.handleData.end()) {
        const auto title = names->second.cities.find(city.cityID);
        city.hp = title == names->second.cities.end() ? 0 : title->second.cityBlood;
      }
      const CityPlace place{named.unionID, city.cityID};
      clash.areaCityMapping[city.areaType] = place;
      if (city.areaType == areaType) {
        clash.myCity = place;
        isOwn = true;
      }
    }
    // Must come after the loop, which fills in the health, and before rememberPlaces, which walks
    // these cities.
    named.cities = cities;
    rememberPlaces(named);
    // A coalition already held is replaced, so naming it twice leaves one row.
    const auto held = std::ranges::find(clash.cityInfo, named.unionID, &Coalition::unionID);
    if (held != clash.cityInfo.end())
      *held = named;
    else
      clash.cityInfo.push_back(named);
    changed(Topic::naming);
    done(isOwn);
  });
}

// Before the war no mapping is asked for: the stored one is what the next entry finds.
void UnionClashViewModel::rememberPlaces(const Coalition& named) const {
  WarRecord record = storedRecord();
  for (const CityRow& city : named.cities) {
    // Drops the server's former row first, so each server named here has one place: if server 12
    // stood in city 1 and is now in city 3, only the row for city 3 remains.
    std::erase_if(record.mapping, [&city](const MappingRow& row) { return row.areaType == city.areaType; });
    record.mapping.push_back({city.areaType, {named.unionID, city.cityID}, eventEnd()});
  }
  storeRecord(record);
}

// Replaces the stored mapping whole, where rememberPlaces changes single rows, and hands it to
// mappingCity before `done`. The commander in the record stays.
void UnionClashViewModel::reqAreaCityMapping(Callback done) {
  send({"100004_GC", true}, {}, [this, done](const Value& answer) {
    WarRecord record = storedRecord();
    record.mapping = answer["mapping"].rows<MappingRow>();
    record.blood = BloodConfig::from(answer["configInfo"]);
    storeRecord(record);
    mappingCity(record.mapping);
    done();
  });
}

void UnionClashViewModel::reqRankAward(RankType type, Fn<void(const std::string&, const Awards&)> done) {
  send({"100005_GC", true}, {{"rewardType", rewardTypeOf(type)}}, [this, type, done](const Value& answer) {
    Awards awards = Award::listFrom(answer["info"][2]);
    const int64_t aEnd = clash.activeTimeConfig ? clash.activeTimeConfig->aEnd : 0;
    for (Award& award : awards) {
      // Badges must carry their mode and the event's end before the list is handed to userModel;
      // other awards pass unchanged. Without activity times the end is 0.
      if (award.kind != Award::Kind::badge) continue;
      award.badgeMode = 2;
      award.badgeTime = aEnd;
    }
    userModel::award(awards);
    // Set before the topic goes out, so that whoever redraws on it finds the award claimed.
    clash.receiveInfo[static_cast<int>(type)] = true;
    changed(Topic::claims);
    done(answer["info"][1].text(), awards);
  });
}

// Fetching the lists also counts as having seen them: `unread` goes to 0, and both lists are
// replaced rather than extended.
void UnionClashViewModel::reqVisit(Callback done) {
  send({"100008_GC", true}, {{"rankType", 1}}, [this, done](const Value& answer) {
    clash.defendInfo.clear();
    for (const Value& row : answer["defend"]) clash.defendInfo.push_back(yamen::DefendRow::fromCityWar(row));
    clash.enemyInfo.clear();
    for (const Value& row : answer["enemy"]) clash.enemyInfo.push_back(yamen::EnemyRow::fromCityWar(row));
    clash.infoProve.unread = 0;
    changed(Topic::defenceNews);
    done();
  });
}

void UnionClashViewModel::reqEnemy(int64_t goalUserID, int64_t goalAreaType, bool isChase, Callback done) {
  const Value fields{
      {"goalUserID", goalUserID}, {"goalAreaType", goalAreaType}, {"isChase", isChase ? 1 : 0}};
  send({"100013_GC", true}, fields, [this, done](const Value& answer) {
    clash.chaseInfo = ChaseTarget::from(answer["enemy"]);
    done();
  });
}

void UnionClashViewModel::reqRank(Callback done) {
  send({"100014_GC", true}, {{"UnionID", clash.myCity.unionID}}, [this, done](const Value& answer) {
    // Stands if the own coalition is not among the rows kept below.
    clash.myRankInfo[static_cast<int>(RankType::coalition)] = Rank::outside();
    std::vector<CoalitionRank> rows = answer["unionInfo"].rows<CoalitionRank>();
    // Sorted before the loop because a place is the position in the filtered list.
    sortCoalitionRanks(rows, clash.cityInfo);
    clash.cityRankInfo.clear();
    for (const CoalitionRank& row : rows) {
      const CityRow* imperial = cityOf({row.unionID, imperialCity});
      // Coalitions without a server in the imperial city are left out and take up no place: if the
      // second of three is skipped, the third becomes number 2.
      if (!imperial || imperial->areaType == 0) continue;
      clash.cityRankInfo.push_back(row);
      if (row.unionID != clash.myCity.unionID) continue;
      const int place = static_cast<int>(clash.cityRankInfo.size());
      clash.myRankInfo[static_cast<int>(RankType::coalition)] = Rank(place);
      clash.cityRankMyInfo = {concat(place), row.hp};
    }
    const Value& ranks = answer["rankInfo"];
    clash.myRankInfo[static_cast<int>(RankType::personal)] = Rank::from(ranks[1][1]);
    clash.myRankInfo[static_cast<int>(RankType::inCoalition)] = Rank::from(ranks[2][1]);
    clash.mvpInfo = MvpInfo::from(answer["mvpInfo"]);
    done();
  });
}

// The same request as reqRank, with the settlement topic sent out before `done`; a plain reqRank
// announces nothing.
void UnionClashViewModel::reqSettledRanks(Callback done) {
  reqRank([this, done] {
    changed(Topic::settlement);
    done();
  });
}

void UnionClashViewModel::reqRankList(RankType type, Fn<void(const RankList&)> done) {
  int64_t unionID = clash.myCity.unionID;
  // Before the own city is known, the mapping of the player's server gives the coalition; 0 goes
  // out if neither has it.
  if (unionID == 0) {
    const auto place = clash.areaCityMapping.find(areaType);
    unionID = place == clash.areaCityMapping.end() ? 0 : place->second.unionID;
  }
  const Value fields{{"UnionRankType", static_cast<int>(type)}, {"UnionID", unionID}};
  // The captured `unionID` labels the list with the coalition that was asked for, even if `myCity`
  // changes before the answer.
  send({"100015_GC", true}, fields, [this, type, unionID, done](const Value& answer) {
    // The coalition ranking is the model's own, from the ranks request.
    if (type == RankType::coalition) return done({{}, clash.cityRankMyInfo, unionID, clash.cityRankInfo});
    const Value& own = answer["info"];
    done({answer["rank"].rows<RankRow>(), {Rank::from(own[1]).text("10000+"), own[2].integer()}, unionID});
  });
}

void UnionClashViewModel::reqCityDetails(CityPlace place, Callback done) {
  send({"100016_GC", true}, placeFields(place), [this, place, done](const Value& answer) {
    const Value& info = answer["info"];
    clash.cityHP = info[1].integer();
    clash.cityDefenders = info[2].rows<Defender>();
    // A place the model does not hold still fills `cityHP` and `cityDefenders`.
    if (CityRow* city = cityOf(place)) {
      city->hp = clash.cityHP;
      // An empty list leaves the old marks; otherwise they are rebuilt, so players no longer
      // listed drop out.
      if (!clash.cityDefenders.empty()) {
        std::map<int64_t, int>& marks = clash.listPerson[city->areaType];
        marks.clear();
        for (const Defender& row : clash.cityDefenders) marks[row.userID] = row.eliminated;
      }
    }
    done();
  });
}

// Replaces the held ranking, so only the last answer is kept, whichever city it was for.
void UnionClashViewModel::reqHurtRank(CityPlace place, Callback done) {
  send({"100017_GC", true}, placeFields(place), [this, done](const Value& answer) {
    clash.hurtRankData = answer["info"].rows<HurtRow>();
    done();
  });
}

}  // namespace unionClash
