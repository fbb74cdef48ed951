#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "util/registry.hpp"
#include "util/value.hpp"

namespace serverData {

// One cell of a row. With `fields` of its own the cell holds rows: `{"levels", {"lv", "exp"}}`.
struct Field {
  Field(const char* name);
  Field(const char* name, std::initializer_list<Field> fields, int indexBy = 0);

  std::string name;
  std::vector<Field> fields;
  int indexBy = 0;
};

// How the rows of a configuration table become records. Any source file adds one under the table's name:
//   const Registered<serverData::Schema> wife{"wife", {.id = "9014", .fields = {"wifeID", "name"}, .indexBy =
//   1}};
struct Schema {
  std::string id;             // four digits, unique
  std::vector<Field> fields;  // none: the rows stay positional
  int indexBy = 0;            // the cell, counted from 1, that keys the table; 0 makes a list
};

// Empty when no schema has that id.
std::string nameOfTable(std::string_view id);
// Only these are decoded on entering a server in the new configuration mode; the rest wait until a screen
// needs them.
bool isNewModeId(std::string_view id);

Value mapKeyValue(const Schema& schema, const Value& rows);
// The reverse: positional rows from a list or map of records. A row that is already a list stays as it is.
Value rowsOf(const Schema& schema, const Value& records);

}  // namespace serverData
