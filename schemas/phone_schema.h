// The phone book file: its record schema, field numbers and the key of its index.
#pragma once
#include "tkstore.h"

// Field numbers of the phone book schema, in record order (all 'C'); the index is keyed on PBF_NAME.
enum {
  PBF_NAME = 0,     // C 30: name; the index key, blank-padded and case-sensitive
  PBF_CONTACT = 1,  // C 30: contact person
  PBF_ADD1 = 2,     // C 30: address line 1
  PBF_ADD2 = 3,     // C 30: address line 2
  PBF_CITY = 4,     // C 30: city
  PBF_STATE = 5,    // C 2: state
  PBF_ZIP = 6,      // C 9: postal code
  PBF_PHN1 = 7,     // C 15: first telephone number
  PBF_PHN2 = 8,     // C 15: second telephone number
  PBF_NOTE = 9,     // C 12: name of the entry's note file beside the record file, or blank
  PHONE_FIELDS = 10
};

// Key length of the phone book index (the NAME field), and the record length: status byte + fields.
#define PHONE_KEY_LENGTH 30
#define PHONE_RECORD_LENGTH 204

// The schema in field order (DBCREATE changes the array it is given, so callers copy it).
inline constexpr FLDDATA kPhoneSchema[PHONE_FIELDS] = {
    {"NAME", 'C', 0, 30, 0}, {"CONTACT", 'C', 0, 30, 0}, {"ADD1", 'C', 0, 30, 0}, {"ADD2", 'C', 0, 30, 0},
    {"CITY", 'C', 0, 30, 0}, {"STATE", 'C', 0, 2, 0},    {"ZIP", 'C', 0, 9, 0},   {"PHN1", 'C', 0, 15, 0},
    {"PHN2", 'C', 0, 15, 0}, {"NOTE", 'C', 0, 12, 0},
};
