#pragma once

#include "cUI/gColor.hpp"
#include "cUI/prefab.hpp"
#include "gamelib/dialogs/popup.hpp"
#include "model/rank.hpp"

// An activity's rank panel: a page of one or two delayed tables of places, with the player's own block.
namespace rankPopup {

struct Row {
  std::string name;
  int64_t userID = 0;
  int64_t score = 0;
  std::optional<int64_t> area;  // the own server by default
};

// One table of the page. A row layout has "_gRank" with the plate "_imgBg" and the number "_txtIndex", and
// the value texts.
struct Table {
  std::string tag = "_tableView";
  std::string emptyTag;  // shown when there is no row
  std::string rowBuilder;
  int count = 0;
  double rowHeight = 67;
  int rowsPerStep = 15;
  double medalScale = 1, numberScale = 1;                                   // of "_gRank"
  std::vector<std::string> valueTags{"_txtName", "_txtArea", "_txtScore"};  // coloured by place
  Color secondColor = gColor::deepYellow;                                   // after red, before green
  std::optional<Color> laterColor = gColor::color1;                         // none keeps the layout's
  Fn<Value(int place)> with;                                                // the row layout's placeholders
  Fn<void(Prefab item, int place)> fill;  // the row's values, after the place is shown
  Fn<void(int place)> onTap;              // none: the rows are not tappable
};

struct Panel {
  Node parent;
  std::string module = "shared.rankPopupFabs";
  std::string builder;
  std::string closeTag = "_commomBox/btnClose";
  std::vector<std::pair<std::string, std::string>> titles;  // column titles, by tag
  Value with;  // the layout's placeholders, such as the own line's
  Fn<void(Prefab root)> fillOwn;
  std::vector<Table> tables;
  Callback onClose;  // once it has closed
  double maskAlpha = 0.5;
  int backIndex = backIndex::next;
};

Popup showRankPanel(const Panel& panel);

// A medal for the first three places, else the number; the value texts take the place's colour.
void showPlace(Prefab item, int place, const Table& table);

// The usual row: name, server and score; a tap opens the player's card.
Table playerTable(std::string rowBuilder, std::vector<Row> rows, Node cardParent = {});

struct Options {
  Node parent;
  std::string scoreName;
  std::vector<Row> rows;  // best first
  Rank ownRank;
  int64_t ownScore = 0;
  bool showsAreas = false;
  // Rows of servers: their names are not shown, and the own line names the own server.
  bool isAreaList = false;
  // An activity's own layouts of the same tags, and what they hold more.
  std::string module = "shared.rankPopupFabs";
  std::string builder, rowBuilder;  // none: by the kind above
  std::string emptyTag = "_txtNoPlayerTip";
  std::string closeTag = "_commomBox/btnClose";
  std::vector<std::pair<std::string, std::string>> titles;
  std::vector<std::string> valueTags;  // coloured by place; none: the usual
  int rowsPerStep = 15;
  double rowHeight = Table{}.rowHeight;
  std::optional<Color> laterColor = Table{}.laterColor;  // of the rows after the third
  Fn<void(Prefab root)> fillOwn;                         // in place of the usual own line
  Fn<void(Prefab item, int place)> fillRow;              // in place of the usual values
  Fn<void(int place)> onTap;                             // in place of the player's card
  int backIndex = backIndex::next;
  Callback onClose;
};

// The list of an activity's players by one score, with the player's own line below it.
Popup showPersonalRank(const Options& options);

}  // namespace rankPopup
