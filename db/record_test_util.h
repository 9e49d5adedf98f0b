// Test helpers for the record-file tests: schemas, a private directory, raw file bytes.
#pragma once

#include <stdint.h>
#include <string.h>

#include <string>
#include <vector>

#include "test_child.h"
#include "test_temp_dir.h"
#include "tkstore.h"

inline FLDDATA Field(const char *name, char type, uint16_t length, uint16_t decimal = 0) {
  FLDDATA field = {};
  strncpy(field.name, name, sizeof field.name);
  field.type = (uint8_t)type;
  field.length = length;
  field.decimal = decimal;
  return field;
}

// The event file schema of the main program (11 fields, record length 830).
inline std::vector<FLDDATA> EventSchema() {
  return {Field("HOUR", 'N', 2),    Field("MINUTE", 'N', 2),   Field("DATE", 'C', 8),    Field("TYPE", 'C', 1),
          Field("KEEP", 'C', 1),    Field("DOW", 'N', 3),      Field("TEXT1", 'C', 256), Field("TEXT2", 'C', 256),
          Field("TEXT3", 'C', 256), Field("SYSNAME", 'C', 12), Field("CUSTREC", 'C', 32)};
}

// The phone book schema (10 fields, record length 204).
inline std::vector<FLDDATA> PhoneSchema() {
  return {Field("NAME", 'C', 30), Field("CONTACT", 'C', 30), Field("ADD1", 'C', 30), Field("ADD2", 'C', 30),
          Field("CITY", 'C', 30), Field("STATE", 'C', 2),    Field("ZIP", 'C', 9),   Field("PHN1", 'C', 15),
          Field("PHN2", 'C', 15), Field("NOTE", 'C', 12)};
}

// A small mixed schema used by the record and field tests: record length 1+30+2+8+8+1+8 = 58.
inline std::vector<FLDDATA> MixedSchema() {
  return {Field("NAME", 'C', 30), Field("COUNT", 'N', 2), Field("PRICE", 'N', 8, 2),
          Field("WHEN", 'D', 8),  Field("FLAG", 'L', 1),  Field("MEMO", 'M', 8)};
}
constexpr int kMixedRecordLength = 58;
constexpr int kMaxRecordLengthForTests = 4000;

// A temporary directory with a record file of the given schema already created.
class DbDir : public TempDir {
 public:
  // Creates `name` in the directory (DBCREATE may change `schema`); returns the path as given.
  std::string create(const std::string &name, std::vector<FLDDATA> &schema) {
    std::string path = file(name);
    lastCreate = DBCREATE(path.c_str(), (int16_t)schema.size(), schema.data());
    return path;
  }
  std::string create(const std::string &name, std::vector<FLDDATA> &&schema) { return create(name, schema); }
  std::vector<uint8_t> bytes(const std::string &path) const {
    std::string text = read(path.substr(this->path().size() + 1));
    return std::vector<uint8_t>(text.begin(), text.end());
  }
  int16_t lastCreate = 0;
};
