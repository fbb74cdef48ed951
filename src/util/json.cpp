/*
 * Converts JSON text to a Value and back. The parser calls Reader once per event; tables still
 * being read wait on a stack, and a closed one is added to its parent or, with none left, becomes
 * the result. An event that returns false stops the parse. Writing goes the other way, with write
 * and writeTable calling each other down the tree.
 */
#include <nlohmann/json.hpp>

#include <unordered_map>

#include "util/value.hpp"

namespace {

using Json = nlohmann::json;

// Builds a Value straight from the parser's events.
class Reader {
 public:
  Value result;

  bool null() { return add({}); }
  bool boolean(bool flag) { return add(flag); }
  bool number_integer(int64_t number) { return add(number); }
  bool number_unsigned(uint64_t number) {
    // Numbers above INT64_MAX become doubles and lose their last digits: 18446744073709551615
    // reads as 18446744073709551616.
    return add(number <= INT64_MAX ? Value(number) : Value(static_cast<double>(number)));
  }
  bool number_float(double number, const std::string&) { return add(number); }
  bool string(std::string& text) { return add(shared(text)); }
  bool binary(Json::binary_t&) { return false; }
  bool start_object(size_t) { return open(Value::record()); }
  bool start_array(size_t) { return open(Value::list()); }
  bool end_object() { return close(); }
  bool end_array() { return close(); }
  bool key(std::string& name) {
    // The key waits in its own table's entry, so it is still there when a nested table closes and
    // becomes its value.
    open_.back().key = shared(name);
    return true;
  }
  bool parse_error(size_t, const std::string&, const Json::exception&) { return false; }

 private:
  // Deeper nesting could exhaust the stack when the value is written or freed.
  static constexpr size_t maxDepth = 100;

  struct OpenTable {
    Value table;
    Value key;
  };

  // A layout repeats the same few names and words thousands of times: each is held once.
  const Value& shared(const std::string& text) {
    const auto [entry, isNew] = texts_.try_emplace(text);
    if (isNew) entry->second = Value(text);
    return entry->second;
  }

  bool add(Value value) {
    if (open_.empty()) {
      // With no table open, the value is the whole document: a lone scalar or the outermost table.
      result = std::move(value);
    } else if (auto& [table, key] = open_.back(); table.kind() == Value::Kind::record) {
      table.set(key, std::move(value));
    } else {
      table.push(std::move(value));
    }
    return true;
  }

  bool open(Value table) {
    open_.push_back({std::move(table), {}});
    // The new table is already counted, so 100 nested tables pass and the 101st stops the parse.
    return open_.size() <= maxDepth;
  }

  bool close() {
    // The table must leave the stack before it is added, because add stores into whatever is on
    // top, which is then the parent.
    Value table = std::move(open_.back().table);
    open_.pop_back();
    return add(std::move(table));
  }

  std::vector<OpenTable> open_;
  std::unordered_map<std::string, Value> texts_;
};

std::string quoted(std::string text) {
  // Invalid UTF-8 becomes the replacement character; the default handler would throw.
  return Json(std::move(text)).dump(-1, ' ', false, Json::error_handler_t::replace);
}

void write(const Value& value, std::string& json);

void writeTable(const Value& table, std::string& json) {
  const bool isRecord = table.kind() == Value::Kind::record;
  json += isRecord ? '{' : '[';
  const char* separator = "";
  for (const auto& [key, item] : table.fields()) {
    // Gives nothing before the first item and a comma before each later one.
    json += std::exchange(separator, ",");
    if (isRecord) json += quoted(key.text()) + ':';
    write(item, json);
  }
  json += isRecord ? '}' : ']';
}

void write(const Value& value, std::string& json) {
  switch (value.kind()) {
    case Value::Kind::absent: json += "null"; break;
    // The library writes a fraction without a part, such as 3.0, with its point, so it reads back
    // as a fraction. Infinity and not-a-number become null.
    case Value::Kind::fraction: json += Json(value.number()).dump(); break;
    case Value::Kind::text: json += quoted(value.text()); break;
    case Value::Kind::list:
    case Value::Kind::record: writeTable(value, json); break;
    // The text of the remaining kinds goes out unquoted, so it must be valid JSON as it stands.
    default: json += value.text();
  }
}

}  // namespace

Value Value::fromJson(std::string_view json) {
  Reader reader;
  // Text after the document also fails the parse: "1 x" has already set the result to 1, yet gives
  // a default Value.
  return Json::sax_parse(json, &reader) ? reader.result : Value();
}

std::string Value::toJson() const {
  std::string json;
  write(*this, json);
  return json;
}
