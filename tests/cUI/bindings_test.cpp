#include "cUI/gColor.hpp"
#include "cUI/rowList.hpp"
#include "cUI/sampleLayout.hpp"
#include "platform/display/object.hpp"
#include "platform/scroll/tableView.hpp"
#include "support/gameTest.hpp"
#include "tools/markup.hpp"

namespace {

class Bindings : public GameTest {
 protected:
  cui::Bindings bindings(int most = 10) {
    return {{"stamina", [this] { return stamina; }},
            {"most", [most] { return most; }},
            {"name", [this] { return name; }},
            {"canGo", [this] { return canGo; }},
            {"hasStamina", [this] { return stamina > 0; }},
            {"face", [this] { return face; }},
            {"tone", [this] { return tone; }},
            {"gain", [this] { return gain; }},
            {"rows", [this] { return rows; }}};
  }

  Prefab bound() {
    const Prefab root = sampleLayout().create("createBound");
    root.bind(bindings());
    return root;
  }

  // Each shown row of the list, by the number in its text.
  std::map<int, Node> rowsOf(Prefab root) const {
    std::map<int, Node> shown;
    for (const Node row : root.list("_list").view().children()) {
      const std::string text = row.children().front()["_txtName"].text();
      shown[std::stoi(text.substr(text.find("第") + 3))] = row;
    }
    return shown;
  }

  static Value numbered(std::initializer_list<int> numbers) {
    Value list = Value::list();
    for (const int number : numbers) list.push({{"n", number}});
    return list;
  }

  int stamina = 0;
  std::string name = "<张三>";
  bool canGo = true;
  std::string face = "dot";
  std::string tone = "warning";
  std::string gain = "<text color = '6CFF00'>+5</text>";
  Value rows = Value::list();
};

TEST_F(Bindings, AreWrittenAtOnceAndAgainOnlyWhenTheyChange) {
  const Prefab root = bound();
  EXPECT_EQ(root["_txtStamina"].text(), "体力：0/10");
  EXPECT_EQ(root["_rtxtName"].text(), "<张三>");  // shown as it stands, not read as markup
  EXPECT_EQ(root["_btnNamed/tip"].text(), "<张三>");
  EXPECT_EQ(root["_rtxtGain"].text(), "+5");  // read as markup
  EXPECT_TRUE(root["_btnGo"].isVisible());
  EXPECT_FALSE(root.button("_btnGo").isEnabled());
  EXPECT_EQ(root["_img"].width(), newImage("samples/dot.png").width());
  EXPECT_FALSE(root.button("_btnPiece/btn").isEnabled());

  // What nothing changed is left as another hand wrote it.
  root["_txtStamina"].setText("手写");
  root["_btnGo"].hide();
  EXPECT_FALSE(root.update());
  EXPECT_EQ(root["_txtStamina"].text(), "手写");
  EXPECT_FALSE(root["_btnGo"].isVisible());

  stamina = 5;
  canGo = false;
  face = "hall.jpg";
  EXPECT_TRUE(root.update());
  name = "李四";
  root.update();
  EXPECT_EQ(root["_btnNamed/tip"].text(), "李四");
  gain = "<text color = 'DF320A'>-3</text>";
  root.update();
  EXPECT_EQ(root["_rtxtGain"].text(), "-3");
  EXPECT_EQ(root["_txtStamina"].text(), "体力：5/10");
  EXPECT_TRUE(root.button("_btnGo").isEnabled());
  EXPECT_TRUE(root.button("_btnPiece/btn").isEnabled());
  EXPECT_FALSE(root["_btnGo"].isVisible());
  EXPECT_EQ(root["_img"].width(), newImage("samples/hall.jpg").width());
  face = "plate";  // a name from the layout's pictures
  root.update();
  EXPECT_EQ(root.image("_img").filePath(), "samples/plate.png");

  canGo = true;
  root.update();
  EXPECT_TRUE(root["_btnGo"].isVisible());
}

// `enabled` leaves the look alone; `available` greys what it shuts, and gives the colour back.
TEST_F(Bindings, AnUnavailableButtonIsShutAndGrey) {
  const Prefab root = bound();
  const cui::Button offer = root.button("_btnOffer");
  const auto grey = [offer] { return offer.object()->grey; };
  EXPECT_FALSE(offer.isEnabled());
  EXPECT_EQ(grey(), 1);
  EXPECT_EQ(root["_btnPiece"].object()->grey, 0);
  stamina = 5;
  root.update();
  EXPECT_TRUE(offer.isEnabled());
  EXPECT_EQ(grey(), 0);
}

// A bound colour or picture is one that the layout names, or else its own name.
TEST_F(Bindings, ColoursAndPicturesAreNamedByTheLayoutOrByThemselves) {
  face = "hall";
  const Prefab root = bound();
  EXPECT_EQ(root["_img"].width(), newImage("samples/hall.jpg").width());
  EXPECT_EQ(root["_txtTone"].fillColor(), Color::hex(0xE90203));
  for (const auto& [name, color] : {std::pair{"green", gColor::green}, {"2dbf00", Color::hex(0x2DBF00)}}) {
    tone = name;
    root.update();
    EXPECT_EQ(root["_txtTone"].fillColor(), color) << name;
  }
}

TEST_F(Bindings, APictureMayNameItsArtByAPattern) {
  std::string shape = "dot";
  const Prefab root = sampleLayout().create("createPatterned");
  root.bind({{"shape", [&shape] { return shape; }}});
  EXPECT_EQ(root["_img"].width(), newImage("samples/dot.png").width());
  shape = "ring";
  root.update();
  EXPECT_EQ(root["_img"].width(), newImage("samples/ring.png").width());
}

TEST_F(Bindings, ListRowsAreAddedMovedAndRemoved) {
  rows = numbered({1, 2, 3});
  const Prefab root = bound();
  const std::map<int, Node> before = rowsOf(root);
  ASSERT_EQ(before.size(), 3u);
  EXPECT_EQ(before.at(2).position().y, 96);

  rows = numbered({3, 1, 4});
  root.update();
  const std::map<int, Node> after = rowsOf(root);
  ASSERT_EQ(after.size(), 3u);
  EXPECT_EQ(after.at(3), before.at(3));
  EXPECT_EQ(after.at(1), before.at(1));
  EXPECT_EQ(after.at(3).position().y, 0);
  EXPECT_EQ(after.at(1).position().y, 96);
  EXPECT_EQ(after.at(4).position().y, 192);
  EXPECT_FALSE(before.at(2));
  const std::vector<Node> order = root.list("_list").view().children();
  EXPECT_EQ(order, (std::vector<Node>{after.at(3), after.at(1), after.at(4)}))
      << "a kept row moves to its place";

  rows = Value::list();
  root.update();
  EXPECT_TRUE(rowsOf(root).empty());
}

// The rows start `rowTop` down, and the list scrolls over that margin only while it has rows.
TEST_F(Bindings, ListRowsStartBelowTheirTop) {
  rows = numbered({1, 2, 3, 4});
  const Prefab root = sampleLayout().create("createRowsBelowTop");
  root.bind({{"rows", [this] { return rows; }}});
  const ScrollView view = root.list("_list").view();
  EXPECT_EQ(rowsOf(root).at(1).position().y, 20);
  EXPECT_EQ(rowsOf(root).at(4).position().y, 308);
  EXPECT_EQ(view.contentSize().height, 404);
  rows = Value::list();
  root.update();
  EXPECT_EQ(view.contentSize().height, 300);
}

// A table builds only the rows in sight, and a change builds them again from the new records.
TEST_F(Bindings, TableRowsAreBuiltAsTheyComeIntoSight) {
  rows = numbered({1, 2, 3, 4, 5, 6, 7, 8});
  int hooked = 0;
  const Prefab root = sampleLayout().create("createTableRows");
  root.bind({{"rows", [this] { return rows; }}}, {{"rows", [&hooked](Prefab, const Value&) { ++hooked; }}});
  drive::runFrames(1);
  const TableView table = root["_table"].as<cui::RowList>().view().as<TableView>();
  EXPECT_EQ(table.getNumRows(), 8);
  EXPECT_EQ(hooked, 4);  // 300 high at 96 a row

  rows = numbered({9});
  root.update();
  drive::runFrames(1);
  EXPECT_EQ(table.getNumRows(), 1);
  EXPECT_EQ(hooked, 5);
  EXPECT_FALSE(root.update());
}

// No name shows no picture, and says nothing of it.
TEST_F(Bindings, AnEmptyPictureShowsNothing) {
  face = "";
  const Prefab root = bound();
  EXPECT_EQ(root["_img"].width(), 0);
  face = "dot";
  root.update();
  EXPECT_EQ(root["_img"].width(), newImage("samples/dot.png").width());
}

// Equal rows are rows apart: each keeps its own node, and one going leaves the other.
TEST_F(Bindings, EqualRowsAreEachTheirOwn) {
  rows = numbered({1, 1, 2});
  const Prefab root = bound();
  const ScrollView view = root.list("_list").view();
  using Placed = std::vector<std::pair<double, std::string>>;  // each row's top and text
  const auto placed = [&] {
    Placed texts;
    for (const Node row : view.children())
      texts.emplace_back(row.position().y, row.children().front()["_txtName"].text());
    std::ranges::sort(texts);
    return texts;
  };
  EXPECT_EQ(placed(), (Placed{{0, "第1行"}, {96, "第1行"}, {192, "第2行"}}));
  const std::vector<Node> before = view.children();

  rows = numbered({2, 1});
  root.update();
  EXPECT_EQ(placed(), (Placed{{0, "第2行"}, {96, "第1行"}}));
  EXPECT_EQ(std::ranges::count_if(before, [](Node row) { return row.isExist(); }), 2);

  rows = numbered({1, 1, 1});
  root.update();
  EXPECT_EQ(placed(), (Placed{{0, "第1行"}, {96, "第1行"}, {192, "第1行"}}));
}

// A removed row's node is built again.
TEST_F(Bindings, LostRowsAreBuiltAgain) {
  rows = numbered({1, 2});
  const Prefab root = bound();
  rowsOf(root).at(1).removeSelf();
  EXPECT_TRUE(root.update());
  const std::map<int, Node> now = rowsOf(root);
  ASSERT_EQ(now.size(), 2u);
  EXPECT_EQ(now.at(1).position().y, 0);
  EXPECT_FALSE(root.update());
}

// A panel may drop a bound list for good, as a search drops its suggestions for its result: later updates
// of the same layout build no rows for it.
TEST_F(Bindings, ARemovedListBuildsNoRows) {
  int built = 0;
  const Prefab root = sampleLayout().create("createRecordRows");
  const Value records = Value::list({Value{{"n", 1}, {"badge", "dot"}, {"canGo", true}, {"marked", false}}});
  root.bind({{"rows", [records] { return records; }}},
            {{"rows", [&built](Prefab, const Value&) { ++built; }}});
  ASSERT_EQ(built, 1);
  root["_list"].removeSelf();
  EXPECT_FALSE(root.update());
  EXPECT_EQ(built, 1);
}

struct Offer {
  int n;
  bool canGo, marked;
};

// A row's own lines show its record's fields, and its hook runs once for each row built.
TEST_F(Bindings, RowsShowTheirRecordsAndRunTheirHook) {
  std::vector<Offer> offers{{1, true, false}, {2, false, true}};
  const auto records = [&offers] {
    return cui::rowsOf(offers, [](const Offer& offer) -> Value {
      return {{"n", offer.n}, {"badge", "dot"}, {"canGo", offer.canGo}, {"marked", offer.marked}};
    });
  };
  std::vector<int> hooked;
  const Prefab root = sampleLayout().create("createRecordRows");
  root.bind({{"rows", records}}, {{"rows", [&hooked](Prefab row, const Value& record) {
                                     hooked.push_back(record["n"].asInt());
                                     row["_txtName"].setText(concat("钩", record["n"].asInt()));
                                   }}});
  const auto shown = [&] {
    std::map<std::string, std::pair<bool, bool>> rows;  // each row's text, whether it goes and is marked
    for (const Node slot : root.list("_list").view().children()) {
      const Prefab row = slot.children().front().as<Prefab>();
      EXPECT_EQ(row["_imgBadge"].width(), newImage("samples/dot.png").width());
      rows[row["_txtName"].text()] = {row.button("_btnGo/btn").isEnabled(), row["_gMark"].isVisible()};
    }
    return rows;
  };
  using Shown = std::map<std::string, std::pair<bool, bool>>;
  EXPECT_EQ(shown(), (Shown{{"钩1", {true, false}}, {"钩2", {false, true}}}));
  EXPECT_EQ(hooked, (std::vector<int>{1, 2}));

  const auto indexed = cui::rowsOf(std::vector{5, 7},
                                   [](int n, size_t index) -> Value { return {{"n", n}, {"index", index}}; });
  EXPECT_EQ(indexed, Value::list({Value{{"n", 5}, {"index", 0}}, Value{{"n", 7}, {"index", 1}}}));

  offers[1].canGo = true;
  root.update();
  EXPECT_EQ(shown(), (Shown{{"钩1", {true, false}}, {"钩2", {true, true}}}));
  EXPECT_EQ(hooked, (std::vector<int>{1, 2, 2}));
}

// What a player wrote shows as it stands in a row, in plain and rich text alike: neither markup nor a name
// that binds, even one that the record has.
TEST_F(Bindings, ARowShowsItsRecordsTextAsItStands) {
  const std::string hostile = "<text color = 'DF320A'>{power}</text>{place}";
  const Prefab root = sampleLayout().create("createPlayerRows");
  root.bind({{"rows", [&] { return Value::list({{{"place", 1}, {"name", hostile}, {"power", 99}}}); }}});
  const Prefab row = root.list("_list").view().children().front().children().front().as<Prefab>();
  EXPECT_EQ(row["_txtName"].text(), "1." + hostile);
  EXPECT_EQ(row["_rtxtName"].text(), hostile + "：99");
  const std::vector<markup::Piece> pieces = markup::parse(row.rich("_rtxtName").source());
  ASSERT_EQ(pieces.size(), 2u);
  EXPECT_EQ(pieces[0].text, hostile);
  EXPECT_EQ(pieces[0].color, Color::hex(0x6CFF00));
  EXPECT_EQ(pieces[1].text, "：99");
}

// So does what a row's pieces take from its record by their `with`, however deep they nest.
TEST_F(Bindings, ARowsPiecesShowItsRecordsTextAsItStands) {
  const std::string hostile = "<text size = 99 color = 'DF320A'>{power}</text>{place}";
  const Prefab root = sampleLayout().create("createCardRows");
  root.bind({{"rows", [&] { return Value::list({{{"place", 1}, {"name", hostile}, {"power", 99}}}); }}});
  const Prefab row = root.list("_list").view().children().front().children().front().as<Prefab>();
  const auto expectShownAsText = [&](const char* path, const std::string& after) {
    const std::vector<markup::Piece> pieces = markup::parse(row.rich(path).source());
    ASSERT_EQ(pieces.size(), after.empty() ? 1u : 2u) << path;
    EXPECT_EQ(pieces[0].text, hostile) << path;
    EXPECT_EQ(pieces[0].color, Color::hex(0x6CFF00)) << path;
    EXPECT_FALSE(pieces[0].size) << path;
    if (!after.empty()) EXPECT_EQ(pieces[1].text, after) << path;
  };
  expectShownAsText("_card/_rtxtWho", "");
  expectShownAsText("_card/_row/_rtxtName", "：99");
  EXPECT_EQ(row["_card/_row/_txtName"].text(), "1." + hostile);
}

// What code gives a layout as it is built is text, braces and all, and so is what a piece's `with` fills
// from it; the layout's own names bind, in a repeat's items and a piece's `with` too.
TEST_F(Bindings, WhatCodeGivesIsTextAndTheLayoutsOwnNamesBind) {
  const std::string given = "a{power}b{ghost}";
  const Prefab row = sampleLayout().create("createPlayerRow", {{"place", 1}, {"name", given}});
  row.bind({{"power", [] { return 99; }}});
  EXPECT_EQ(row["_txtName"].text(), "1." + given);
  EXPECT_EQ(row["_rtxtName"].text(), given + "：99");

  const Prefab root = sampleLayout().create("createGiven", {{"who", given}});
  root.bind({{"x", [] { return "甲"; }}});
  EXPECT_EQ(root["_tab1"].text(), "甲");
  EXPECT_EQ(root["_tab2"].text(), given);
  const Prefab piece = root["_row"].as<Prefab>();
  piece.bind({{"x", [] { return 2; }}, {"power", [] { return 7; }}});
  EXPECT_EQ(piece["_txtName"].text(), "2." + given);
  EXPECT_EQ(piece["_rtxtName"].text(), given + "：7");
}

// A player's name given as a layout is built shows as he wrote it in rich text too, and so does what a
// piece's `with` fills from it: it can neither colour nor size the line. Only what the caller gives as markup
// is read as markup.
TEST_F(Bindings, WhatCodeGivesIsNeverMarkupUnlessGivenAsMarkup) {
  const std::string hostile = "<text size = 99 color = 'DF320A'>{power}</text>";
  const auto piecesOf = [](Prefab root) { return markup::parse(root.rich("_rtxtName").source()); };
  const auto expectShownAsText = [&](Prefab root, const char* power) {
    const std::vector<markup::Piece> pieces = piecesOf(root);
    ASSERT_EQ(pieces.size(), 2u);
    EXPECT_EQ(pieces[0].text, hostile);
    EXPECT_EQ(pieces[0].color, Color::hex(0x6CFF00));
    EXPECT_FALSE(pieces[0].size);
    EXPECT_EQ(pieces[1].text, concat("：", power));
  };
  const Prefab row = sampleLayout().create("createPlayerRow", {{"place", 1}, {"name", hostile}});
  row.bind({{"power", [] { return 99; }}});
  EXPECT_EQ(row["_txtName"].text(), "1." + hostile);
  expectShownAsText(row, "99");

  const Prefab root = sampleLayout().create("createGiven", {{"who", hostile}});
  root.bind({{"x", [] { return "甲"; }}});
  EXPECT_EQ(root["_tab2"].text(), hostile);
  const Prefab piece = root["_row"].as<Prefab>();
  piece.bind({{"x", [] { return 2; }}, {"power", [] { return 7; }}});
  expectShownAsText(piece, "7");

  const Prefab marked = sampleLayout().create("createPlayerRow", {{"place", 1}, {"name", hostile}},
                                              {{"power", markup::styled("loss", "<{7}>")}});
  const std::vector<markup::Piece> pieces = piecesOf(marked);
  ASSERT_EQ(pieces.size(), 3u);
  EXPECT_EQ(pieces[0].text, hostile);
  EXPECT_EQ(pieces[2].text, "<{7}>");
  EXPECT_EQ(pieces[2].style, "loss");
}

// A row hook runs inside an update: what it changes is written once that update ends.
TEST_F(Bindings, AnUpdateThatAHookChangesRunsOnceMore) {
  rows = numbered({1, 2});
  std::vector<int> hooked;
  const Prefab root = sampleLayout().create("createBound");
  root.bind(bindings(), {{"rows", [&](Prefab, const Value& record) {
                            hooked.push_back(record["n"].asInt());
                            stamina = 5;
                            EXPECT_FALSE(root.update());
                          }}});
  EXPECT_EQ(root["_txtStamina"].text(), "体力：5/10");
  EXPECT_EQ(hooked, (std::vector<int>{1, 2}));
}

// Binding anew drops what no longer binds; from a hook, only once the update that runs it has written.
TEST_F(Bindings, ABindingThatAHookDeclaresTakesItsPlaceOnceTheUpdateEnds) {
  const Prefab root = sampleLayout().create("createListFirst");
  const auto rowsOnly = [] { return numbered({1}); };
  root.bind({{"rows", rowsOnly}, {"stamina", [] { return 20; }}},
            {{"rows", [&](Prefab, const Value&) { root.bind({{"rows", rowsOnly}}); }}});
  EXPECT_TRUE(drive::takeError("'stamina' is not bound"));
  EXPECT_EQ(root["_txtStamina"].text(), "体力：20");  // the first declaration's writing, which it keeps
  EXPECT_EQ(rowsOf(root).size(), 1u);
}

// Once the root goes, no binding of its screen is read.
TEST_F(Bindings, ARootThatAHookRemovesStopsTheUpdate) {
  const Prefab root = sampleLayout().create("createListFirst");
  int reads = 0;
  root.bind({{"rows", [] { return numbered({1, 2}); }}, {"stamina", [&reads] { return ++reads; }}},
            {{"rows", [root](Prefab, const Value&) { root.removeSelf(); }}});
  EXPECT_EQ(reads, 0);
}

TEST_F(Bindings, NamesThatDoNotMeetAreErrors) {
  const Prefab root = sampleLayout().create("createBound");
  root.bind({{"stamina", [] { return 1; }}, {"ghost", [] { return 1; }}});
  EXPECT_TRUE(drive::takeError("no line shows 'ghost'"));
  for (const char* name : {"most", "name", "canGo", "hasStamina", "face", "tone", "gain", "rows"}) {
    EXPECT_TRUE(drive::takeError(concat("'", name, "' is not bound"))) << name;
  }

  sampleLayout().create("createMisbound");
  EXPECT_TRUE(drive::takeError("'picture' cannot be bound here"));
  EXPECT_TRUE(drive::takeError("'fillColor' cannot be bound here"));
  EXPECT_TRUE(drive::takeError("'rows' cannot be bound here"));
  EXPECT_TRUE(drive::takeError("'rows' needs a 'row' builder"));
  EXPECT_TRUE(drive::takeError("'rows' needs a 'rowHeight' above 0"));
  EXPECT_TRUE(drive::takeError("'text' mixes a '{1}' to fill with bound names"));
  EXPECT_TRUE(drive::takeError("'markup' cannot be bound here"));
  EXPECT_TRUE(drive::takeError("'available' cannot be bound here"));
  sampleLayout().create("createTwins").bind({{"who", [] { return 1; }}});
  EXPECT_TRUE(drive::takeError("binds 'who'"));
  const cui::Bindings clashing{{"shape", [] { return "dot"; }}, {"plate", [] { return 1; }}};
  sampleLayout().create("createPatterned").bind(clashing);
  EXPECT_TRUE(drive::takeError("'plate' is named by its vars or pictures"));

  const Prefab list = sampleLayout().create("createRecordRows");
  list.bind({{"rows", [] { return Value::list({{{"n", 1}, {"badge", "dot"}, {"canGo", true}}}); }}},
            {{"ghost", [](Prefab, const Value&) {}}});
  EXPECT_TRUE(drive::takeError("no list's rows are 'ghost'"));
  EXPECT_TRUE(drive::takeError("a row's record lacks 'marked'"));
}

TEST_F(Bindings, AGoneLayoutBindsNothingAndIsNoError) {
  // As a screen opened on a scene that has just been left: its calls, binding too, do nothing.
  const Prefab gone;
  gone.bind({{"who", [] { return 1; }}});
  EXPECT_FALSE(gone.update());
  EXPECT_FALSE(drive::takeError("binds 'who'"));
}

}  // namespace
