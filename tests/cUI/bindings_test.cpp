#include "cUI/gColor.hpp"
#include "cUI/sampleLayout.hpp"
#include "support/gameTest.hpp"

namespace {

class Bindings : public GameTest {
 protected:
  Prefab bound() {
    const Prefab root = sampleLayout().create("createBound");
    root.bind({{"stamina", [this] { return stamina; }},
               {"most", [] { return 10; }},
               {"name", [this] { return name; }},
               {"canGo", [this] { return canGo; }},
               {"hasStamina", [this] { return stamina > 0; }},
               {"face", [this] { return face; }},
               {"tone", [this] { return tone; }},
               {"rows", [this] { return rows; }}});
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
  Value rows = Value::list();
};

TEST_F(Bindings, AreWrittenAtOnceAndAgainOnlyWhenTheyChange) {
  const Prefab root = bound();
  EXPECT_EQ(root["_txtStamina"].text(), "体力：0/10");
  EXPECT_EQ(root["_rtxtName"].text(), "<张三>");  // shown as it stands, not read as markup
  EXPECT_TRUE(root["_btnGo"].isVisible());
  EXPECT_FALSE(root.button("_btnGo").isEnabled());
  EXPECT_EQ(root["_img"].width(), newImage("samples/dot.png").width());

  // What nothing changed is left as another hand wrote it.
  root["_txtStamina"].setText("手写");
  root["_btnGo"].hide();
  root.update();
  EXPECT_EQ(root["_txtStamina"].text(), "手写");
  EXPECT_FALSE(root["_btnGo"].isVisible());

  stamina = 5;
  canGo = false;
  face = "hall.jpg";
  root.update();
  EXPECT_EQ(root["_txtStamina"].text(), "体力：5/10");
  EXPECT_TRUE(root.button("_btnGo").isEnabled());
  EXPECT_FALSE(root["_btnGo"].isVisible());
  EXPECT_EQ(root["_img"].width(), newImage("samples/hall.jpg").width());
  face = "plate";  // a name from the layout's pictures
  root.update();
  EXPECT_EQ(root.image("_img").filePath(), "samples/plate.png");

  canGo = true;
  root.update();
  EXPECT_TRUE(root["_btnGo"].isVisible());
}

// A bound colour is one that the layout names, or a colour's own name or digits.
TEST_F(Bindings, ColoursAreNamedByTheLayoutOrByThemselves) {
  const Prefab root = bound();
  EXPECT_EQ(root["_txtTone"].fillColor(), Color::hex(0xE90203));
  for (const auto& [name, color] : {std::pair{"green", gColor::green}, {"2dbf00", Color::hex(0x2DBF00)}}) {
    tone = name;
    root.update();
    EXPECT_EQ(root["_txtTone"].fillColor(), color) << name;
  }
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

  rows = Value::list();
  root.update();
  EXPECT_TRUE(rowsOf(root).empty());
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

TEST_F(Bindings, NamesThatDoNotMeetAreErrors) {
  const Prefab root = sampleLayout().create("createBound");
  root.bind({{"stamina", [] { return 1; }}, {"ghost", [] { return 1; }}});
  EXPECT_TRUE(drive::takeError("no line shows 'ghost'"));
  for (const char* name : {"most", "name", "canGo", "hasStamina", "face", "tone", "rows"}) {
    EXPECT_TRUE(drive::takeError(concat("'", name, "' is not bound"))) << name;
  }

  sampleLayout().create("createMisbound");
  EXPECT_TRUE(drive::takeError("'picture' cannot be bound here"));
  EXPECT_TRUE(drive::takeError("'fillColor' cannot be bound here"));
  EXPECT_TRUE(drive::takeError("'rows' cannot be bound here"));
  sampleLayout().create("createTwins").bind({{"who", [] { return 1; }}});
  EXPECT_TRUE(drive::takeError("binds 'who'"));
}

}  // namespace
