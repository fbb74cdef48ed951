/*
 * Translates between `Value` records and protobuf bytes without generated classes. `load` fills a
 * pool with message descriptions, and has to succeed before `encode` or `decode` can find a name.
 * Each call then makes an empty message from its description and goes through its fields by
 * reflection: `fill` and `put` write a record into it, `fieldsOf` and `get` read one out. Both
 * pairs call each other to follow nested messages.
 */
#include "platform/codec/messageSet.hpp"

#include <google/protobuf/descriptor.pb.h>
#include <google/protobuf/dynamic_message.h>

namespace pb = google::protobuf;

namespace {

using Field = pb::FieldDescriptor;

void fill(pb::Message& message, const Value& fields);

// Writes one value: a repeated field gets it appended, a single one is overwritten. For a list,
// `fill` therefore calls this once for each item.
void put(pb::Message& message, const Field* field, const Value& value) {
  using R = pb::Reflection;
  const R* reflection = message.GetReflection();
  // Takes the adding and the setting member function of one type and picks by the field, so that
  // each case below names its type just once. The item converts to the field's own type in the
  // call.
  const auto store = [&](auto add, auto set, auto item) {
    (reflection->*(field->is_repeated() ? add : set))(&message, field, item);
  };
  switch (field->cpp_type()) {
    case Field::CPPTYPE_INT32: return store(&R::AddInt32, &R::SetInt32, value.asInt());
    case Field::CPPTYPE_INT64: return store(&R::AddInt64, &R::SetInt64, value.integer());
    case Field::CPPTYPE_UINT32: return store(&R::AddUInt32, &R::SetUInt32, value.integer());
    case Field::CPPTYPE_UINT64: return store(&R::AddUInt64, &R::SetUInt64, value.integer());
    case Field::CPPTYPE_DOUBLE: return store(&R::AddDouble, &R::SetDouble, value.number());
    case Field::CPPTYPE_FLOAT: return store(&R::AddFloat, &R::SetFloat, value.number());
    case Field::CPPTYPE_BOOL: return store(&R::AddBool, &R::SetBool, value.flag());
    // Enums travel as their numbers, not their names, in both directions.
    case Field::CPPTYPE_ENUM: return store(&R::AddEnumValue, &R::SetEnumValue, value.asInt());
    case Field::CPPTYPE_STRING: return store(&R::AddString, &R::SetString, value.text());
    case Field::CPPTYPE_MESSAGE:
      // The nested message belongs to its parent and is filled in place. Asking for it already
      // marks the field as present, even if the record is empty.
      return fill(field->is_repeated() ? *reflection->AddMessage(&message, field)
                                       : *reflection->MutableMessage(&message, field),
                  value);
  }
}

void fill(pb::Message& message, const Value& fields) {
  for (const auto& [name, value] : fields.fields()) {
    const Field* field = message.GetDescriptor()->FindFieldByName(name.text());
    // A name without a field is skipped, so a record may carry more than the message knows.
    if (!field) continue;
    if (!field->is_repeated()) {
      put(message, field, value);
      continue;
    }
    // An empty list adds nothing and so leaves no trace in the bytes; it decodes as an empty list
    // again.
    for (const Value& item : value) put(message, field, item);
  }
}

Value fieldsOf(const pb::Message& message);

// `index` matters for repeated fields alone; for a single field the caller passes 0.
Value get(const pb::Message& message, const Field* field, int index) {
  using R = pb::Reflection;
  const R* reflection = message.GetReflection();
  const auto fetch = [&](auto item, auto single) -> Value {
    return field->is_repeated() ? (reflection->*item)(message, field, index)
                                : (reflection->*single)(message, field);
  };
  switch (field->cpp_type()) {
    case Field::CPPTYPE_INT32: return fetch(&R::GetRepeatedInt32, &R::GetInt32);
    case Field::CPPTYPE_INT64: return fetch(&R::GetRepeatedInt64, &R::GetInt64);
    case Field::CPPTYPE_UINT32: return fetch(&R::GetRepeatedUInt32, &R::GetUInt32);
    case Field::CPPTYPE_UINT64: return fetch(&R::GetRepeatedUInt64, &R::GetUInt64);
    case Field::CPPTYPE_DOUBLE: return fetch(&R::GetRepeatedDouble, &R::GetDouble);
    case Field::CPPTYPE_FLOAT: return fetch(&R::GetRepeatedFloat, &R::GetFloat);
    case Field::CPPTYPE_BOOL: return fetch(&R::GetRepeatedBool, &R::GetBool);
    case Field::CPPTYPE_ENUM: return fetch(&R::GetRepeatedEnumValue, &R::GetEnumValue);
    case Field::CPPTYPE_STRING: return fetch(&R::GetRepeatedString, &R::GetString);
    case Field::CPPTYPE_MESSAGE:
      if (field->is_repeated()) return fieldsOf(reflection->GetRepeatedMessage(message, field, index));
      // An unset message falls through to the absent value below instead of being read as its
      // defaults. That also ends the recursion for a type that contains itself, whose default
      // would otherwise nest without end.
      if (reflection->HasField(message, field)) return fieldsOf(reflection->GetMessage(message, field));
  }
  return {};
}

// Goes by the fields that the description declares, not by those in the bytes, so an unset plain
// number still appears as its default. The oneof test below applies to the members of an ordinary
// oneof too: just the one that was set appears.
Value fieldsOf(const pb::Message& message) {
  Value fields = Value::record();
  for (int at = 0; at < message.GetDescriptor()->field_count(); ++at) {
    const Field* field = message.GetDescriptor()->field(at);
    // An `optional` field that was left out has no default.
    if (field->containing_oneof() && !message.GetReflection()->HasField(message, field)) continue;
    if (!field->is_repeated()) {
      fields.set(field->name(), get(message, field, 0));
      continue;
    }
    Value items = Value::list();
    const int count = message.GetReflection()->FieldSize(message, field);
    for (int index = 0; index < count; ++index) items.push(get(message, field, index));
    fields.set(field->name(), items);
  }
  return fields;
}

}  // namespace

struct MessageSet::Pool {
  pb::DescriptorPool descriptors;
  // Declared after `descriptors` so that it is destroyed first, as its prototypes refer to them.
  pb::DynamicMessageFactory factory;

  // Null for an unknown name. The message depends on the factory and must not outlive this pool;
  // `encode` and `decode` drop it before they return.
  std::unique_ptr<pb::Message> make(const std::string& name) {
    const pb::Descriptor* descriptor = descriptors.FindMessageTypeByName(name);
    return std::unique_ptr<pb::Message>(descriptor ? factory.GetPrototype(descriptor)->New() : nullptr);
  }
};

MessageSet::MessageSet() : pool_(std::make_unique<Pool>()) {}
// Defined here, where `Pool` is complete, because the header just declares it and `unique_ptr`
// needs the whole type to delete it.
MessageSet::~MessageSet() = default;

bool MessageSet::load(std::string_view descriptorSet) {
  pb::FileDescriptorSet files;
  if (!files.ParseFromString(std::string(descriptorSet)) || files.file().empty()) return false;
  // Files are built in the order given, and each needs its imports in the pool already, so the set
  // must list imports first. The first failure stops the loading, but files built before it stay
  // in the pool.
  return std::all_of(files.file().begin(), files.file().end(),
                     [this](const auto& file) { return pool_->descriptors.BuildFile(file) != nullptr; });
}

std::optional<std::string> MessageSet::encode(const std::string& name, const Value& fields) const {
  const auto message = pool_->make(name);
  if (!message) return std::nullopt;
  fill(*message, fields);
  // The partial forms, here and in `decode`, accept a message whose required fields are missing.
  return message->SerializePartialAsString();
}

Value MessageSet::decode(const std::string& name, std::string_view bytes) const {
  const auto message = pool_->make(name);
  // An unknown name and damaged bytes both give the absent value. Empty bytes are valid and decode
  // to a record of defaults.
  return message && message->ParsePartialFromString(std::string(bytes)) ? fieldsOf(*message) : Value();
}
