#pragma once

#include <optional>

#include "cUI/prefab.hpp"
#include "scene/shared/yamen/records.hpp"
#include "scene/shared/yamen/visits/pickerNotes.hpp"
#include "util/fn.hpp"

// What the visits dialog and the number search ask of an activity, beside the yamen model in its court.
namespace yamen {

enum class SearchMode { chase = 1, protect = 2 };

// What an activity words and places otherwise than the yamen; a field left empty keeps the yamen's own.
struct VisitLook {
  std::vector<std::string> tabs;  // a third tab opens the search
  // Tabs so far apart, each as wide, with captions of that size, in place of the yamen's.
  struct TabRow {
    double step, font;
  };
  std::optional<TabRow> tabRow;
  PickerNotes pickerTextType = PickerNotes::yamen;
  std::string footLine;  // under the defence list and a chase search
  Fn<double(const DefendRow&)> defendHeight;
  Fn<Prefab(const DefendRow&)> defendRow;  // the row's own texts, under the dialog's badge
  double enemyHeight = 0;
  Fn<Prefab(const EnemyRow&, Callback revenge)> enemyRow;
  Fn<bool(const EnemyRow&)> mayRevenge;  // asked before the picker; it toasts why not
  // The search: the modes offered, the first one open; the servers of a mode, the first one chosen unless
  // the mode searches the own server first.
  std::vector<SearchMode> modes;
  Fn<std::vector<int64_t>(SearchMode)> servers;
  std::string chaseRule;
  std::optional<std::string> searchFootLine;  // under a chase search; the foot line when absent
  Fn<bool(int64_t goalUserID)> maySearch;     // asked before a search is sent; it toasts why not
  Fn<Prefab(const SearchTarget&)> card;
  Fn<bool(const SearchTarget* found)> mayAct;  // asked before the picker; it toasts why not
  Fn<bool()> isFoundOut;                       // greys the action once such a player is found
  bool isBareSearch = false;  // one mode, no boxes to pick it, and the rule a line of its own
  // A battlefield box of this size, the dialog sitting lower within it, in place of the yamen's.
  std::optional<Size> box;
  bool isBattlefieldFrame = false;  // the yamen's box and places in the battlefield frame
  // The panel behind the lists and behind the search, and the lists' height.
  std::optional<double> listPanel, searchPanel, listHeight;
  // A taller panel rises to this top, so the foot line stays within the box; the lists stand in its middle.
  std::optional<double> panelTop;
  // Under a taller search panel: how far its rows rise with it, and where its button and foot line stand.
  struct SearchPlaces {
    double lift = 0, actionY = 0, footY = 0;
  };
  std::optional<SearchPlaces> searchPlaces;
  Fn<double(size_t entries)> savedHeight;  // the drop-down of the searches made before
};

class VisitBook {
 public:
  virtual ~VisitBook() = default;

  // Latest first.
  virtual const std::vector<DefendRow>& getDefendListTimes() = 0;
  virtual const std::vector<EnemyRow>& getEnemyListTimes() = 0;
  virtual std::string getVisitTime(int64_t time) const = 0;
  // Alliance lines in the rows and on the card.
  virtual bool isAllianceYamen() const = 0;

  // The servers that a chase may search, ascending; the first is the one searched by default.
  virtual std::vector<int64_t> areaList() const = 0;
  virtual bool showsServerPicker() const = 0;
  virtual void reqEnemy(int64_t goalUserID, int64_t goalAreaType, SearchMode mode, Callback done) = 0;
  // The player that the last search found.
  virtual std::optional<SearchTarget> chaseInfo() const = 0;
  // Newest first.
  virtual std::vector<RecentTarget> getStorageDataNumber(SearchMode mode) = 0;
  virtual void saveStorageDataNumber(const RecentTarget& target, SearchMode mode) = 0;
  virtual VisitLook look() const { return {}; }
};

}  // namespace yamen
