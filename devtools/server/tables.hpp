#pragma once

#include <string>

#include "util/value.hpp"

// Data files anywhere below devtools/server. "tables/NAME.json" is a list of rows, each a record with the
// cell names of the table's schema (or already positional); files of one name in several folders are joined.
// "answers/CODE.json" answers a request that has no handler.
namespace server {

// Registered under a table's name, for rows that are worked out; they follow those of the files.
struct TableMaker {
  Value (*rows)();
};

// Made tables are worked out again when next asked for, and the versions with them.
void forgetMadeTables();
// As written. A table without a schema is the server's own, and is not sent.
const Value& table(const std::string& name);
// The first row whose cell holds that value; absent when there is none.
const Value& findRow(const std::string& tableName, Value::Key cell, const Value& value);
// Absent when there is no such file.
Value fixedAnswer(const std::string& code);
// The total version, as a client that holds every table works it out.
std::string configVersion();

}  // namespace server
