/*
 * Converts tables between positional rows and named records. mapKeyValue decodes and rowsOf
 * encodes, both guided by the schema's tree of fields; at each level a function for rows and one
 * for a single row call each other, so nesting may go to any depth. The registry of schemas also
 * serves to find a table's name by its id.
 */
#include "data/schema.hpp"

#include <algorithm>

namespace serverData {
namespace {

// Both ends are included, so a single id is written twice, as in {9027, 9027}.
struct IdRange {
  int first, last;
};

constexpr IdRange newModeIds[] = {
    {9001, 9025}, {9027, 9027}, {9032, 9051}, {9055, 9059}, {9061, 9061}, {9065, 9067}, {9071, 9071},
    {9074, 9075}, {9077, 9077}, {9085, 9086}, {9089, 9090}, {9110, 9111}, {9125, 9130}, {9134, 9134},
    {9136, 9136}, {9140, 9151}, {9154, 9154}, {9158, 9160}, {9162, 9167}, {9170, 9170}, {9186, 9187},
    {9192, 9193}, {9195, 9196}, {9201, 9206}, {9208, 9209}, {9212, 9214}, {9300, 9300}, {9520, 9524}};

Value decodeRows(const std::vector<Field>& fields, int indexBy, const Value& rows);
Value encodeRows(const std::vector<Field>& fields, const Value& records);

Value decodeRow(const std::vector<Field>& fields, const Value& row) {
  if (fields.empty()) return row;
  Value record = Value::record();
  int position = 0;
  for (const Field& field : fields) {
    // Cells count from 1, hence the increment before the read: the first field takes cell 1.
    const Value& cell = row[++position];
    // An absent nested cell stays absent instead of turning into an empty table.
    const bool isNested = !field.fields.empty() && cell.isPresent();
    record.set(field.name, isNested ? decodeRows(field.fields, field.indexBy, cell) : cell);
  }
  return record;
}

// With fields "lv" and "exp" and indexBy 1, the row [3, 500] is stored under key 3 as lv 3, exp
// 500. A row without its key cell is left out; with indexBy 0 rows keep their order in a list.
Value decodeRows(const std::vector<Field>& fields, int indexBy, const Value& rows) {
  if (fields.empty() && indexBy == 0) return rows;
  Value table = indexBy > 0 ? Value::record() : Value::list();
  for (const Value& row : rows) {
    if (indexBy == 0) {
      table.push(decodeRow(fields, row));
    } else if (row.has(indexBy)) {
      table.set(row[indexBy], decodeRow(fields, row));
    }
  }
  return table;
}

Value encodeRow(const std::vector<Field>& fields, const Value& record) {
  if (record.kind() != Value::Kind::record) return record;
  Value row = Value::list();
  for (const Field& field : fields) {
    const Value& cell = record[field.name];
    row.push(field.fields.empty() ? cell : encodeRows(field.fields, cell));
  }
  return row;
}

// The keys of an indexed table are not written separately; they survive because the key is also a
// cell of the row.
Value encodeRows(const std::vector<Field>& fields, const Value& records) {
  Value rows = Value::list();
  for (const Value& record : records) rows.push(fields.empty() ? record : encodeRow(fields, record));
  return rows;
}

}  // namespace

// Not explicit, so that a plain string inside a schema's braces converts to a field.
Field::Field(const char* name) : name(name) {}

Field::Field(const char* name, std::initializer_list<Field> fields, int indexBy)
    : name(name), fields(fields), indexBy(indexBy) {}

std::string nameOfTable(std::string_view id) {
  for (const auto& [name, schema] : Registered<Schema>::all()) {
    if (schema.id == id) return name;
  }
  return "";
}

bool isNewModeId(std::string_view id) {
  const int number = Value(id).asInt();
  return std::ranges::any_of(newModeIds,
                             [=](IdRange ids) { return number >= ids.first && number <= ids.last; });
}

Value mapKeyValue(const Schema& schema, const Value& rows) {
  return decodeRows(schema.fields, schema.indexBy, rows);
}

// Mirrors the shortcut in decodeRows: a table with neither fields nor index was never changed, so
// it goes back whole.
Value rowsOf(const Schema& schema, const Value& records) {
  return schema.fields.empty() && schema.indexBy == 0 ? records : encodeRows(schema.fields, records);
}

}  // namespace serverData
