// Phone book entries as vCard 3.0 (RFC 2426) text: our own reader and writer (folding, escaping, character sets).
#pragma once
#include <string>
#include <vector>

// One card as the phone book holds it; texts are UTF-8, lengths checked by the caller.
struct VCardEntry {
  std::string name;                 // FN (N carries it as the family name)
  std::string contact;              // ORG: the contact at the entry
  std::string street;               // ADR street address
  std::string extended;             // ADR extended address (the second address line)
  std::string city;                 // ADR locality
  std::string region;               // ADR region
  std::string postcode;             // ADR postal code
  std::vector<std::string> phones;  // TEL, the preferred one first
  std::string note;                 // NOTE, lines separated by "\n"
};

// The cards as vCard 3.0 text: CRLF line ends, lines folded at 75 octets (never inside a UTF-8
// character), "\\", ",", ";" and line breaks escaped. The first telephone number is typed
// WORK,VOICE,PREF, the others VOICE.
std::string WriteVCards(const std::vector<VCardEntry> &entries);

// Why a file or a card was not taken.
enum {
  VCARD_OK = 0,
  VCARD_NOT_VCARD,     // no complete BEGIN:VCARD … END:VCARD (cut short, or another kind of file)
  VCARD_BAD_ENCODING,  // text that is neither UTF-8 nor in the character set it names
  VCARD_NO_NAME,       // a card without FN and without N
};

// Reads every card of text (vCard 3.0, and the 2.1 forms other programs still write: CHARSET=
// ISO-8859-1/UTF-8/US-ASCII and ENCODING=QUOTED-PRINTABLE). Lines are unfolded, values
// unescaped; properties of other kinds (PHOTO, EMAIL …) are passed over. A card without FN takes
// its name from N (given and family names). Cards that cannot be read are listed in skipped with
// their reason and position (1 = the first card). Answers VCARD_OK, or VCARD_NOT_VCARD or
// VCARD_BAD_ENCODING for a file refused whole (entries and skipped then empty).
int ReadVCards(const std::string &text, std::vector<VCardEntry> *entries, std::vector<std::pair<int, int>> *skipped);

// A short English text for a VCARD_* reason.
const char *VCardReasonText(int reason);
