#pragma once

#include <map>
#include <vector>

#include "util/value.hpp"

namespace server::findChouheung {

// The server's one board. Rivals reveal as time passes; a find of the target starts the next round.
class Search {
 public:
  struct Reveal {
    int level = 0;
    int64_t revealer = 0;
  };

  // Lets time pass: rivals reveal, and a round that has run out gives way.
  void catchUp();
  bool isRevealed(int slot) const { return revealed_.contains(slot); }
  int levelAt(int slot) const;
  // Gives the level. A find of the target records the notice and starts the next round.
  int reveal(int slot, int64_t userID, const std::string& name, const Value& awards);
  // The first unrevealed slots from a place that moves with the round.
  std::vector<int> nextHidden(int count) const;

  Value info() const { return Value::list({round_, roundStart_}); }
  Value rows() const;
  const Value& notices() const { return notices_; }
  int round() const { return round_; }

 private:
  void startRound(int64_t at);

  int round_ = 0;
  int64_t roundStart_ = 0, lastRival_ = 0;
  std::map<int, Reveal> revealed_;
  Value notices_ = Value::list();
};

Search& search();
Value configuration();

}  // namespace server::findChouheung
