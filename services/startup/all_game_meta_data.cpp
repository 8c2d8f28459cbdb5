/*
 * Converts between JSON text and the typed meta-data record, driven by the Fields list of each
 * struct. ReadRecord and WriteRecord walk that list, and the type of each field picks the
 * conversion, with sections handled by recursion. Wrong types surface as MetaDataError naming the
 * key.
 */
#include "services/startup/all_game_meta_data.h"

#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <type_traits>

namespace game {
namespace {

using Json = nlohmann::json;

// Tells sections from plain values: a field held in std::optional is a nested record.
template <class T>
struct IsSection : std::false_type {};
template <class T>
struct IsSection<std::optional<T>> : std::true_type {};

[[noreturn]] void WrongType(std::string_view key, std::string_view expected) {
  throw MetaDataError("\"" + std::string(key) + "\" is not " + std::string(expected));
}

// Declared ahead because reading an optional section and reading a record call each other.
template <class T>
void ReadRecord(const Json& object, T& record);

void ReadValue(const Json& value, std::string_view key, bool& out) {
  if (!value.is_boolean()) WrongType(key, "a boolean");
  out = value.get<bool>();
}

void ReadValue(const Json& value, std::string_view key, int& out) {
  constexpr int64_t kMin = std::numeric_limits<int>::min();
  constexpr int64_t kMax = std::numeric_limits<int>::max();
  // Unsigned values are compared before any cast to int64_t: 18446744073709551615 would become -1
  // there and pass the range test. A fractional literal such as 3.0 is not an integer and is
  // refused.
  if (value.is_number_unsigned()) {
    if (value.get<uint64_t>() > static_cast<uint64_t>(kMax)) WrongType(key, "an int");
  } else if (!value.is_number_integer() || value.get<int64_t>() < kMin ||
             value.get<int64_t>() > kMax) {
    WrongType(key, "an int");
  }
  out = static_cast<int>(value.get<int64_t>());
}

void ReadValue(const Json& value, std::string_view key, float& out) {
  if (!value.is_number()) WrongType(key, "a number");
  out = value.get<float>();
}

void ReadValue(const Json& value, std::string_view key, std::string& out) {
  if (value.is_null()) {
    out.clear();
  } else if (value.is_string()) {
    out = value.get<std::string>();
  } else {
    WrongType(key, "a text");
  }
}

template <class T>
void ReadValue(const Json& value, std::string_view key, std::optional<T>& out) {
  if (value.is_null()) {
    out.reset();
    return;
  }
  if (!value.is_object()) WrongType(key, "an object");
  // Filled apart from the target, so keys the section lacks get defaults and a throw part-way
  // leaves out unchanged.
  T record;
  ReadRecord(value, record);
  out = std::move(record);
}

template <class T>
void ReadRecord(const Json& object, T& record) {
  T::Fields(record, [&](const char* key, auto& field) {
    auto it = object.find(key);
    if (it != object.end()) ReadValue(*it, key, field);
  });
}

template <class T>
Json WriteRecord(const T& record);

template <class T>
Json WriteValue(const T& value) {
  if constexpr (IsSection<T>::value) {
    return value ? WriteRecord(*value) : Json(nullptr);
  } else {
    return Json(value);
  }
}

template <class T>
Json WriteRecord(const T& record) {
  Json object = Json::object();
  T::Fields(record, [&](const char* key, const auto& field) { object[key] = WriteValue(field); });
  return object;
}

}  // namespace

AllGameMetaData AllGameMetaData::Read(std::string_view text) {
  // The false argument turns parse exceptions off; bad text gives a discarded value instead.
  const Json document = Json::parse(text, nullptr, false);
  if (document.is_discarded()) throw MetaDataError("the document is not JSON");
  if (!document.is_object()) throw MetaDataError("the document is not an object");
  AllGameMetaData record;
  ReadRecord(document, record);
  return record;
}

std::string_view AllGameMetaData::MissingSection() const {
  std::string_view missing;
  Fields(*this, [&](std::string_view key, const auto& field) {
    if constexpr (IsSection<std::decay_t<decltype(field)>>::value) {
      // The special section is needed only while its flag is true. The flag defaults to true, so a
      // document with neither key is reported as lacking "specialGameMetaData".
      const bool needed = key != "specialGameMetaData" || gameHasSpecialRemoteMetaData;
      if (missing.empty() && needed && !field) missing = key;
    }
  });
  return missing;
}

std::string AllGameMetaData::Write() const {
  return WriteRecord(*this).dump(4);
}

}  // namespace game
