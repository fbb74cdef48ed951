#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The one dynamic type: answers, configuration cells and stores. Positions count from 1, keys 12 and "12" are
// one key, and reading what is not there gives an absent value. Copies are cheap and independent.
class Value {
 public:
  enum class Kind : uint8_t { absent, boolean, integer, fraction, text, list, record };
  struct Field;

  // A position or a name. It only views its text, so it lives no longer than a call.
  class Key {
   public:
    template <std::integral Integer>
    Key(Integer position) : position_(static_cast<int64_t>(position)), isPosition_(true) {}
    Key(std::string_view name);
    Key(const std::string& name) : Key(std::string_view(name)) {}
    Key(const char* name) : Key(std::string_view(name)) {}
    Key(const Value& value);

   private:
    friend Value;
    std::string_view name_;
    int64_t position_ = 0;
    bool isPosition_ = false;
    const Value* text_ = nullptr;  // the name's own text, which a new field then shares
  };

  constexpr Value() {}
  template <std::same_as<bool> Boolean>
  Value(Boolean flag) : kind_(Kind::boolean), integer_(flag) {}
  template <class Integer>
    requires((std::integral<Integer> && !std::same_as<Integer, bool>) || std::is_enum_v<Integer>)
  Value(Integer number) : kind_(Kind::integer), integer_(static_cast<int64_t>(number)) {}
  Value(double number);
  Value(std::string text);
  Value(std::string_view text) : Value(std::string(text)) {}
  Value(const char* text) : Value(std::string(text)) {}
  // A record: {{"guid", 7}, {"cost", Value::list({1, 2})}}.
  Value(std::initializer_list<Field> fields);
  static Value list(std::initializer_list<Value> items = {});
  static Value record();
  template <class Items>
  static Value listOf(const Items& items) {
    Value made = list();
    for (const auto& item : items) made.push(item);
    return made;
  }

  Value(const Value& other);
  Value(Value&& other) noexcept;
  Value& operator=(Value other) noexcept;
  ~Value();

  Kind kind() const { return kind_; }
  bool isAbsent() const { return kind_ == Kind::absent; }
  bool isPresent() const { return kind_ != Kind::absent; }
  bool isText() const { return kind_ == Kind::text; }
  bool isNumber() const { return kind_ == Kind::integer || kind_ == Kind::fraction; }
  bool isTable() const { return kind_ == Kind::list || kind_ == Kind::record; }

  // Numbers read from numeric text and the reverse; anything else gives the fallback. Whole numbers round
  // down and stop at the ends of their range.
  int64_t integer(int64_t fallback = 0) const;
  int asInt(int fallback = 0) const;
  double number(double fallback = 0) const;
  std::string text(std::string_view fallback = "") const;
  // True for `true` and for a number other than 0.
  bool flag(bool fallback = false) const;
  std::optional<int64_t> optionalInteger() const;
  std::optional<double> optionalNumber() const;

  const Value& operator[](Key key) const;
  bool has(Key key) const { return (*this)[key].isPresent(); }
  int size() const;
  bool empty() const { return size() == 0; }
  // The values of a list or record; a record's are in key order, numbers first.
  const Value* begin() const;
  const Value* end() const;
  std::vector<Field> fields() const;

  std::vector<int64_t> integers() const;
  std::vector<std::string> texts() const;
  // Each value read by `Row::from(const Value&)`.
  template <class Row>
  std::vector<Row> rows() const {
    std::vector<Row> read;
    for (const Value& row : *this) read.push_back(Row::from(row));
    return read;
  }

  // Writing turns anything but a table into one. The reference of `slot` lasts until this table next changes
  // or is copied.
  Value& slot(Key key);
  Value& set(Key key, Value value);
  Value& push(Value value);
  // Later items of a list move up.
  void erase(Key key);
  // Sets every field of `other`.
  Value& merge(const Value& other);

  // A number equals its text, and [] equals {}. Absent equals only absent: neither 0 nor 1.
  bool operator==(const Value& other) const;

  // Absent when the text is not JSON.
  static Value fromJson(std::string_view json);
  std::string toJson() const;

 private:
  struct Body;
  bool hasBody() const { return kind_ >= Kind::text; }
  Body& ownTable();
  void becomeRecord();
  size_t lowerBound(Key key) const;
  std::optional<size_t> indexOf(Key key) const;

  Kind kind_ = Kind::absent;
  union {
    int64_t integer_ = 0;
    double fraction_;
    Body* body_;
  };
};

struct Value::Field {
  Value key;
  Value value;
};

// Rounds down; stops at the ends of the range, and gives 0 for what is not a number.
int64_t floorToInteger(double number);
