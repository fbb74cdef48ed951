/*
 * Implements a dynamic value that is absent, a boolean, a number, a text, a list or a record.
 * Texts and tables live in a counted Body that copies share; a writer calls ownTable() first,
 * which copies a shared body, so a change never shows in other holders. Reads go through indexOf()
 * and yield absent for what isn't there. Writes go through slot(), which turns a list into a
 * record once a key no longer fits a list.
 */
#include "util/value.hpp"

#include <algorithm>
#include <atomic>
#include <charconv>
#include <cmath>
#include <limits>
#include <utility>

#include "util/text.hpp"

struct Value::Body {
  std::atomic<int> holders = 1;
  std::string text;
  // Parallel to `values`, index for index; empty for a list, whose positions are implied.
  std::vector<Value> keys;  // of a record, sorted
  std::vector<Value> values;
};

namespace {

// operator[] returns a reference to this for a missing key, so lookups can be chained. constinit
// makes it ready before constructors of globals run.
constinit const Value absent;

std::optional<int64_t> parseInteger(std::string_view text) {
  int64_t number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  return error == std::errc() && end == text.data() + text.size() ? std::optional(number) : std::nullopt;
}

}  // namespace

int64_t floorToInteger(double number) {
  if (std::isnan(number)) return 0;
  // Casting a double outside the int64_t range is undefined, so the ends are handled first.
  // Fractions round down: -2.5 gives -3.
  if (number >= 0x1p63) return std::numeric_limits<int64_t>::max();
  if (number <= -0x1p63) return std::numeric_limits<int64_t>::min();
  return static_cast<int64_t>(std::floor(number));
}

Value::Key::Key(std::string_view name) : name_(name) {
  // "007" stays a name: it would not survive the way back to text.
  const bool isPadded = (name.starts_with('0') && name.size() > 1) || name.starts_with("-0");
  // A name that spells an integer becomes a position, so "7" and 7 reach the same entry.
  if (const auto position = isPadded ? std::nullopt : parseInteger(name)) *this = Key(*position);
}

Value::Key::Key(const Value& value) {
  if (value.isText()) *this = Key(value.body_->text);
  if (value.isNumber()) *this = Key(value.integer());
  // Lets slot() store this Value as the key and share its text instead of copying it. The Value
  // must outlive the key.
  if (value.isText() && !isPosition_) text_ = &value;
}

Value::Value(double number) {
  // Up to 2^53 doubles hold whole numbers exactly, so 3.0 becomes the integer 3. Infinities and
  // NaN match neither branch and leave the value absent.
  if (number == std::floor(number) && std::abs(number) <= 0x1p53) {
    kind_ = Kind::integer;
    integer_ = static_cast<int64_t>(number);
  } else if (std::isfinite(number)) {
    kind_ = Kind::fraction;
    fraction_ = number;
  }
}

Value::Value(std::string text) : kind_(Kind::text), body_(new Body{.text = std::move(text)}) {}

Value::Value(std::initializer_list<Field> fields) : Value(record()) {
  for (const Field& field : fields) set(field.key, field.value);
}

Value Value::list(std::initializer_list<Value> items) {
  Value made;
  made.ownTable().values = items;
  return made;
}

Value Value::record() {
  Value made;
  made.becomeRecord();
  return made;
}

// Copying integer_ is meant to carry the fraction or body pointer too: this code relies on the
// three sharing storage.
Value::Value(const Value& other) : kind_(other.kind_), integer_(other.integer_) {
  if (hasBody()) ++body_->holders;
}

Value::Value(Value&& other) noexcept
    : kind_(std::exchange(other.kind_, Kind::absent)), integer_(other.integer_) {}

// The argument is already a copy, so `v = v[1]` works: the item is held before the old table is
// released with `other`.
Value& Value::operator=(Value other) noexcept {
  std::swap(kind_, other.kind_);
  std::swap(integer_, other.integer_);
  return *this;
}

Value::~Value() {
  if (hasBody() && --body_->holders == 0) delete body_;
}

std::optional<double> Value::optionalNumber() const {
  if (kind_ == Kind::integer) return static_cast<double>(integer_);
  if (kind_ == Kind::fraction) return fraction_;
  return isText() ? parseNumber(body_->text) : std::nullopt;
}

std::optional<int64_t> Value::optionalInteger() const {
  if (kind_ == Kind::integer) return integer_;
  // Exact parsing comes first because a double would lose digits of a long integer:
  // "9007199254740993" would end in 2. Text such as "2.9" falls through and gives 2.
  if (const auto exact = isText() ? parseInteger(body_->text) : std::nullopt) return exact;
  const auto number = optionalNumber();
  return number ? std::optional(floorToInteger(*number)) : std::nullopt;
}

int64_t Value::integer(int64_t fallback) const { return optionalInteger().value_or(fallback); }
double Value::number(double fallback) const { return optionalNumber().value_or(fallback); }

int Value::asInt(int fallback) const {
  using Limits = std::numeric_limits<int>;
  return static_cast<int>(std::clamp<int64_t>(integer(fallback), Limits::min(), Limits::max()));
}

bool Value::flag(bool fallback) const {
  // A text counts by its number, so "0" is false; one that spells no number gives the fallback.
  return kind_ == Kind::boolean ? integer_ != 0 : number(fallback) != 0;
}

std::string Value::text(std::string_view fallback) const {
  switch (kind_) {
    case Kind::boolean: return integer_ ? "true" : "false";
    case Kind::integer: return std::to_string(integer_);
    case Kind::fraction: return numberText(fraction_);
    case Kind::text: return body_->text;
    default: return std::string(fallback);
  }
}

size_t Value::lowerBound(Key key) const {
  const auto isBefore = [&key](const Value& held) {
    // Record keys are ordered with positions first, ascending, then names by their bytes. With
    // keys 1, 5 and "a", position 7 belongs at index 2.
    if (!held.isText()) return !key.isPosition_ || held.integer_ < key.position_;
    return !key.isPosition_ && held.body_->text < key.name_;
  };
  return std::partition_point(body_->keys.begin(), body_->keys.end(), isBefore) - body_->keys.begin();
}

std::optional<size_t> Value::indexOf(Key key) const {
  if (kind_ == Kind::list && key.isPosition_ && key.position_ >= 1 && key.position_ <= size()) {
    return key.position_ - 1;
  }
  if (kind_ != Kind::record) return std::nullopt;
  const size_t index = lowerBound(key);
  if (index == body_->keys.size()) return std::nullopt;
  const Value& held = body_->keys[index];
  const bool isSame = held.isText() ? !key.isPosition_ && held.body_->text == key.name_
                                    : key.isPosition_ && held.integer_ == key.position_;
  return isSame ? std::optional(index) : std::nullopt;
}

const Value& Value::operator[](Key key) const {
  const auto index = indexOf(key);
  return index ? body_->values[*index] : absent;
}

int Value::size() const { return isTable() ? static_cast<int>(body_->values.size()) : 0; }
// Null for a plain value, so looping over one does nothing.
const Value* Value::begin() const { return isTable() ? body_->values.data() : nullptr; }
const Value* Value::end() const { return begin() + size(); }

// Returns copies, so a caller may change the table while walking its fields.
std::vector<Value::Field> Value::fields() const {
  std::vector<Field> all;
  all.reserve(size());
  for (int at = 0; at < size(); ++at) {
    all.push_back({kind_ == Kind::record ? body_->keys[at] : Value(at + 1), body_->values[at]});
  }
  return all;
}

std::vector<int64_t> Value::integers() const {
  std::vector<int64_t> all;
  for (const Value& item : *this) all.push_back(item.integer());
  return all;
}

std::vector<std::string> Value::texts() const {
  std::vector<std::string> all;
  for (const Value& item : *this) all.push_back(item.text());
  return all;
}

Value::Body& Value::ownTable() {
  if (isTable() && body_->holders == 1) return *body_;
  Value own;
  // The copy is shallow: nested tables stay shared until they are written to themselves. The kind
  // is set after the allocation, so if that throws, `own` is still absent and frees nothing. A
  // plain value ends up as an empty list.
  own.body_ = isTable() ? new Body{.keys = body_->keys, .values = body_->values} : new Body;
  own.kind_ = isTable() ? kind_ : Kind::list;
  *this = std::move(own);
  return *body_;
}

void Value::becomeRecord() {
  Body& table = ownTable();
  if (std::exchange(kind_, Kind::record) == Kind::record) return;
  // The new keys run upward from 1, so they are already in the order lowerBound() needs.
  for (size_t position = 1; position <= table.values.size(); ++position) table.keys.emplace_back(position);
}

Value& Value::slot(Key key) {
  Body& table = ownTable();
  if (const auto index = indexOf(key)) return table.values[*index];
  // Writing just past the end keeps a list; a gap or a name makes it a record, so position 5 on a
  // list of two gives keys 1, 2 and 5.
  if (kind_ == Kind::list && key.isPosition_ && key.position_ == size() + 1)
    return table.values.emplace_back();
  becomeRecord();
  const size_t index = lowerBound(key);
  const Value name = key.isPosition_ ? Value(key.position_) : key.text_ ? *key.text_ : Value(key.name_);
  table.keys.insert(table.keys.begin() + index, name);
  // The new entry is absent until the caller assigns it. The reference holds only until entries
  // are next added or removed.
  return *table.values.emplace(table.values.begin() + index);
}

Value& Value::set(Key key, Value value) {
  // Setting absent removes an entry, except at a list position, where it is stored so that later
  // items keep their places.
  if (value.isAbsent() && (kind_ != Kind::list || !key.isPosition_)) {
    erase(key);
  } else {
    slot(key) = std::move(value);
  }
  return *this;
}

Value& Value::push(Value value) {
  // In a record the next number may be taken: with keys 2 and 3 the size suggests 3, and the item
  // goes to 4.
  int64_t position = size() + 1;
  while (indexOf(position)) ++position;
  slot(position) = std::move(value);
  return *this;
}

void Value::erase(Key key) {
  const auto index = indexOf(key);
  // Leaves before ownTable(), so a missing key neither copies a shared body nor turns a plain
  // value into a list.
  if (!index) return;
  Body& table = ownTable();
  // In a list the later items move down one position; in a record the others keep their keys.
  table.values.erase(table.values.begin() + *index);
  if (kind_ == Kind::record) table.keys.erase(table.keys.begin() + *index);
}

Value& Value::merge(const Value& other) {
  // Matching keys are overwritten, lists by position: merging a list of one into a list of two
  // replaces the first item.
  for (const auto& [key, value] : other.fields()) set(key, value);
  return *this;
}

bool Value::operator==(const Value& other) const {
  if (isTable() && other.isTable()) {
    // Looks up by key, so a list equals a record that holds the same values under 1, 2 and so on.
    const auto isShared = [&other](const Field& field) { return other[field.key] == field.value; };
    return size() == other.size() && std::ranges::all_of(fields(), isShared);
  }
  if (isNumber() || other.isNumber()) {
    // Both checks are needed: 2.5 and 2.7 share the integer 2, while 2^53 and 2^53 + 1 share a
    // double. A text that spells the number is equal to it.
    return optionalNumber() == other.optionalNumber() && optionalInteger() == other.optionalInteger();
  }
  return kind_ == other.kind_ && text() == other.text();
}
