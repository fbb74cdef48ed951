#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "model/award.hpp"

namespace show {

// Players of different servers are told apart by both.
struct PlayerKey {
  int server = 0;
  int64_t userID = 0;
  bool operator==(const PlayerKey&) const = default;
};

// One entrant of a place; the own row of the support search also carries the player's looks.
struct EntrantRow {
  int64_t userID = 0;
  int server = 0;
  std::string nickname, childName;
  int64_t attribute = 0, support = 0;
  int figureID = 0, officeLV = 0, honorID = 0, fashionID = 0;

  static EntrantRow from(const Value& row);
  PlayerKey key() const { return {server, userID}; }
};

// A support received: by whom, when and how much.
struct ReceivedSupport {
  int64_t userID = 0;
  int server = 0;
  std::string nickname;
  int64_t time = 0, score = 0;

  static ReceivedSupport from(const Value& row);
  PlayerKey key() const { return {server, userID}; }
};

// A support prop: its score, the award groups a support draws from, where to get more, and its stock limit.
struct SupportProp {
  int propID = 0;
  int64_t score = 0;
  std::vector<Awards> groups;
  std::string goToCode;  // none: the store offers no way to get it
  int64_t goToIndex = 0;
  int64_t stockLimit = -1;  // -1: none

  static SupportProp from(const Value& row);
};

// A place's award row: how many it chooses, and the sure, drawn and not-chosen awards.
struct PlaceAward {
  int placeID = 0;
  int chosen = 0;
  Awards sure, drawn, notChosen;

  static PlaceAward from(const Value& row);
};

struct OpenPlaces {
  std::vector<PlaceAward> open;  // last configured first
  std::map<int, int> chooseNum;  // by place id
  int singleID = 0;              // the only open place, else 0
};

struct SearchedPlayer {
  int server = 0;
  int64_t userID = 0;
  std::string nickname;
  bool operator==(const SearchedPlayer&) const = default;
};

// The own entry, as the server keeps it, and the outcome kind that the award list tells.
struct OwnEntry {
  int placeID = 0, outcome = 0;  // outcome: 0 unsettled, the title's place id, or 6 not chosen
  int childID = 0;
  int64_t attribute = 0, totalAttribute = 0, support = 0, totalSupport = 0;
  int outcomeKind = 0;  // 1 sure slot, 2 drawn, 3 not chosen

  static OwnEntry from(const Value& row);
};

// A place seen from the player: its size, the own rank and entrant, and its totals.
struct PlaceSummary {
  int entrants = 0, ownRank = 0;
  int64_t attribute = 0, totalAttribute = 0, support = 0, totalSupport = 0;

  static PlaceSummary from(const Value& row);
};

// The entrant the support card works on.
struct SupportTarget {
  EntrantRow entrant;
  int64_t totalAttribute = 0, totalSupport = 0;
  int placeID = 0;

  static SupportTarget from(const Value& row);
};

struct SupportNotice {
  int64_t userID = 0;
  std::string nickname;
  int server = 0;
  std::string supportedName;
  int64_t score = 0;
  int propID = 0;

  static SupportNotice from(const Value& row);
};

struct ResultRow {
  int placeID = 0;
  int64_t totalAttribute = 0, totalSupport = 0;
  std::vector<EntrantRow> chosen;

  static ResultRow from(const Value& row);
  Value toValue() const;
};

struct ChanceRankRow {
  PlayerKey key;
  std::string nickname;
  double chance = 0;

  static ChanceRankRow from(const Value& row);
};

// The per-user store of one kind; a new event starts it afresh.
struct ShowStore {
  int64_t iStart = 0;
  bool firstAward = false;
  std::vector<SearchedPlayer> selectSupport;
  std::vector<ResultRow> resultList;

  static ShowStore from(const Value& stored);
  Value toValue() const;
};

}  // namespace show
