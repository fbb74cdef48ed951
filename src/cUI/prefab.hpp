#pragma once

#include "cUI/bindings.hpp"
#include "cUI/button.hpp"
#include "cUI/inputField.hpp"
#include "cUI/progress.hpp"
#include "cUI/richText.hpp"
#include "cUI/rowList.hpp"
#include "util/value.hpp"

// The root of a built layout (docs/layouts.md). Each accessor takes what `root[...]` takes; an element that
// is missing or of another kind is logged as an error.
class Prefab : public Handle<Prefab> {
 public:
  cui::Button button(std::string_view path) const;
  cui::CheckBox checkBox(std::string_view path) const;
  cui::InputField input(std::string_view path) const;
  cui::Progress progress(std::string_view path) const;
  cui::RichText rich(std::string_view path) const;
  cui::RowList list(std::string_view path) const;
  ScrollView scroll(std::string_view path) const;
  Image image(std::string_view path) const;
  Text label(std::string_view path) const;
  // A nested piece, or any group, to go on from.
  Prefab piece(std::string_view path) const { return (*this)[path].as<Prefab>(); }

  // Declares what the names that the layout's own lines bind stand for, and writes them all. A name that a
  // line binds and `bindings` lacks, or one of `bindings` that no line uses, is logged as an error. Each of
  // `rowHooks` runs on every row that the list whose `rows` it names builds.
  void bind(cui::Bindings bindings, cui::RowHooks rowHooks = {}) const;
  // Writes each bound property whose value changed since it was last written, and tells whether it wrote any.
  bool update() const;

  // Shows the layout's own text with "{1}", "{2}" ... filled. Values are never read as markup.
  template <class... Values>
  Node fill(std::string_view path, const Values&... values) const {
    return fillAll(path, {Shown(values)...});
  }

 private:
  Node fillAll(std::string_view path, std::initializer_list<Shown> values) const;
};

class PrefabModule {
 public:
  explicit PrefabModule(std::string path) : path_(std::move(path)) {}

  // A new tree on the stage. An unknown module or builder is logged and gives a dead handle. What `with`
  // gives is text wherever it shows, rich text included. `markup` gives markup of the caller's own making,
  // which a rich text reads as markup: whatever a player wrote in it is escaped already (`markup::format`).
  Prefab create(std::string_view builder, const Value& with = {}, const Value& markup = {}) const;
  std::vector<std::string> builders() const;
  // The files of pictures that the builder's own lines show, so that they may be decoded ahead.
  std::vector<std::string> pictures(const std::string& builder) const;

  // What `vars` names, for the places that code computes from them; a missing name is logged and gives 0.
  double number(std::string_view name) const;
  Point point(std::string_view name) const;
  // A colour that `vars` names, written as a line's `color` is; a missing or unreadable one is logged and
  // gives white.
  Color color(std::string_view name) const;
  // A list of pairs, such as the places of a group's members in order; anything else is logged and gives
  // none.
  std::vector<Point> points(std::string_view name) const;
  // A list of numbers, such as the heights of a card's ruled lines; anything else is logged and gives none.
  std::vector<double> numbers(std::string_view name) const;
  // The file of a picture that `pictures` names, its placeholders filled from `with` and `vars`, as for a
  // line: a pattern such as "boss{id}" names a family of art. A missing name is logged and gives "".
  std::string picture(std::string_view name, const Value& with = {}) const;

 private:
  Value named(const char* list, std::string_view name) const;

  std::string path_;
};

// "common.btn_red" is assets/fabs/common/btn_red.json.
inline PrefabModule gFabsMgr(std::string path) { return PrefabModule(std::move(path)); }
