// Reading vCard text: unfolding, property lines, parameters, quoted-printable and character sets, unescaping.
#include <ctype.h>
#include <strings.h>

#include "interchange/utf8.h"
#include "interchange/vcard.h"

namespace {

// One content line: NAME;PARAM=VALUE;…:value, the group prefix ("item1.") dropped.
struct ContentLine {
  std::string name;                 // upper case
  std::vector<std::string> params;  // upper case, as written ("TYPE=WORK,VOICE", "PREF", "CHARSET=…")
  std::string value;                // raw: still escaped and encoded
};

std::string upper(std::string text) {
  for (char &c : text) c = (char)toupper((unsigned char)c);
  return text;
}

// Matches by prefix, so a bare vCard 2.1 parameter such as QUOTED-PRINTABLE or PREF is found as
// well as longer ones that begin the same way.
bool hasParam(const ContentLine &line, const char *prefix) {
  for (const std::string &p : line.params)
    if (p.rfind(prefix, 0) == 0) return true;
  return false;
}

// Answers the value of the first NAME= parameter, or an empty text when there is none.
std::string paramValue(const ContentLine &line, const char *name) {
  const std::string key = std::string(name) + "=";
  for (const std::string &p : line.params)
    if (p.rfind(key, 0) == 0) return p.substr(key.size());
  return "";
}

// The physical lines joined into logical ones: a line starting with a blank continues the one
// before it (RFC 2426, 2.6), and a quoted-printable value ending in "=" goes on in the next line.
std::vector<std::string> unfold(const std::string &text) {
  std::vector<std::string> lines;
  size_t at = 0;
  bool softBreak = false;
  while (at < text.size()) {
    size_t end = text.find('\n', at);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(at, end - at);
    // Lines may end in CRLF or in LF alone.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    at = end + 1;
    // Folding is checked before the soft break. A folded line loses only its one leading blank,
    // while a quoted-printable continuation is joined whole: NOTE;ENCODING=QUOTED-PRINTABLE:ab=
    // followed by cd becomes …:abcd.
    if (!lines.empty() && !line.empty() && (line[0] == ' ' || line[0] == '\t'))
      lines.back() += line.substr(1);
    else if (softBreak)
      lines.back() += line;
    else
      lines.push_back(line);
    const std::string &last = lines.back();
    // Only a line whose name and parameters mention QUOTED-PRINTABLE has a soft break; its
    // trailing = is dropped so it is not decoded as an escape.
    softBreak = !last.empty() && last.back() == '=' &&
                upper(last.substr(0, last.find(':'))).find("QUOTED-PRINTABLE") != std::string::npos;
    if (softBreak) lines.back().pop_back();
  }
  return lines;
}

bool parseLine(const std::string &text, ContentLine *line) {
  size_t colon = std::string::npos;
  bool quoted = false;
  // The value starts at the first colon outside double quotes, so a quoted parameter may hold a
  // colon; a line without a colon is passed over by ReadVCards.
  for (size_t i = 0; i < text.size() && colon == std::string::npos; ++i) {
    if (text[i] == '"')
      quoted = !quoted;
    else if (text[i] == ':' && !quoted)
      colon = i;
  }
  if (colon == std::string::npos) return false;
  std::string head = text.substr(0, colon);
  line->value = text.substr(colon + 1);
  line->params.clear();
  size_t semi = head.find(';');
  line->name = upper(head.substr(0, semi));
  const size_t dot = line->name.find('.');
  // A group prefix is dropped, so ITEM1.TEL is taken as TEL.
  if (dot != std::string::npos) line->name.erase(0, dot + 1);
  while (semi != std::string::npos) {
    const size_t next = head.find(';', semi + 1);
    // Parameters are split at every semicolon and upper-cased whole, their values included.
    line->params.push_back(
        upper(head.substr(semi + 1, next == std::string::npos ? std::string::npos : next - semi - 1)));
    semi = next;
  }
  return true;
}

std::string fromQuotedPrintable(const std::string &value) {
  std::string out;
  for (size_t i = 0; i < value.size(); ++i) {
    // Only an = followed by two hex digits is decoded, so =C3=A9 gives the bytes C3 A9; any other
    // = stays as written.
    if (value[i] == '=' && i + 2 < value.size() && isxdigit((unsigned char)value[i + 1]) &&
        isxdigit((unsigned char)value[i + 2])) {
      out += (char)std::stoi(value.substr(i + 1, 2), nullptr, 16);
      i += 2;
    } else {
      out += value[i];
    }
  }
  return out;
}

// The value as UTF-8 after its transfer encoding and character set; false when it cannot be.
bool decodeValue(const ContentLine &line, std::string *value) {
  *value = line.value;
  // The transfer encoding is undone first because the decoded bytes are in the named character
  // set. A set other than Latin-1, UTF-8 or US-ASCII is refused, and the result must be UTF-8 in
  // every case.
  if (paramValue(line, "ENCODING") == "QUOTED-PRINTABLE" || hasParam(line, "QUOTED-PRINTABLE"))
    *value = fromQuotedPrintable(*value);
  const std::string charset = paramValue(line, "CHARSET");
  if (charset == "ISO-8859-1" || charset == "LATIN1")
    *value = Latin1ToUtf8(*value);
  else if (!charset.empty() && charset != "UTF-8" && charset != "US-ASCII")
    return false;
  return IsUtf8(*value);
}

// The components of a structured value split at unescaped ";", each unescaped.
std::vector<std::string> components(const std::string &value) {
  // Starting with one part means parts[0] exists even for an empty value. N:Doe;John gives Doe and
  // John, \; keeps a semicolon inside a part, and \n or \N becomes a line break.
  std::vector<std::string> parts(1);
  for (size_t i = 0; i < value.size(); ++i) {
    const char c = value[i];
    if (c == '\\' && i + 1 < value.size()) {
      const char next = value[++i];
      parts.back() += next == 'n' || next == 'N' ? '\n' : next;
    } else if (c == ';') {
      parts.emplace_back();
    } else {
      parts.back() += c;
    }
  }
  return parts;
}

std::string part(const std::vector<std::string> &parts, size_t i) { return i < parts.size() ? parts[i] : ""; }

// Takes one property into the card; false when its value cannot be decoded.
bool takeProperty(const ContentLine &line, VCardEntry *card, bool *named, bool *addressed, bool *preferred) {
  static const char *const kTaken[] = {"FN", "N", "ORG", "ADR", "TEL", "NOTE"};
  bool wanted = false;
  // Properties other than these six are accepted unread, so their encoding never marks a card bad.
  for (const char *name : kTaken) wanted = wanted || line.name == name;
  if (!wanted) return true;
  std::string value;
  if (!decodeValue(line, &value)) return false;
  const std::vector<std::string> parts = components(value);
  // FN wins whatever the order: it overwrites a name taken from N and stops any later N. Without
  // FN, N:Doe;John gives John Doe.
  if (line.name == "FN") {
    card->name = parts[0];
    *named = true;
  } else if (line.name == "N" && !*named) {
    const std::string given = part(parts, 1), family = part(parts, 0);
    card->name = given.empty() ? family : family.empty() ? given : given + " " + family;
  } else if (line.name == "ORG" && card->contact.empty()) {
    card->contact = parts[0];
  } else if (line.name == "ADR" && !*addressed) {
    // Component 0, the post office box, is not kept; only the first ADR is taken, and missing
    // components become empty through part.
    card->extended = part(parts, 1);
    card->street = part(parts, 2);
    card->city = part(parts, 3);
    card->region = part(parts, 4);
    card->postcode = part(parts, 5);
    *addressed = true;
  } else if (line.name == "TEL") {
    // The first preferred number goes to the front and later ones to the end, so TEL:1,
    // TEL;TYPE=PREF:2 and TEL;PREF:3 give 2, 1, 3.
    const bool pref = hasParam(line, "PREF") || paramValue(line, "TYPE").find("PREF") != std::string::npos;
    if (pref && !*preferred)
      card->phones.insert(card->phones.begin(), value);
    else
      card->phones.push_back(value);
    *preferred = *preferred || pref;
  } else if (line.name == "NOTE" && card->note.empty()) {
    // Only the first NOTE is kept; its parts are joined again with semicolons because a note has
    // no structure.
    for (size_t i = 0; i < parts.size(); ++i) card->note += (i ? ";" : "") + parts[i];
  }
  return true;
}

}  // namespace

int ReadVCards(const std::string &text, std::vector<VCardEntry> *entries, std::vector<std::pair<int, int>> *skipped) {
  entries->clear();
  skipped->clear();
  // A file in another character set names it on its lines; without that it must be UTF-8.
  if (!IsUtf8(text) && upper(text).find("CHARSET=") == std::string::npos) return VCARD_BAD_ENCODING;
  std::vector<VCardEntry> cards;
  std::vector<std::pair<int, int>> left;
  VCardEntry card;
  bool inCard = false, bad = false, named = false, addressed = false, preferred = false;
  // position counts every BEGIN:VCARD, skipped cards included, so 1 is the file's first card.
  int position = 0;
  for (const std::string &raw : unfold(text)) {
    ContentLine line;
    // Blank lines and lines without a colon are passed over; BEGIN and END values are matched
    // without regard to case.
    if (raw.empty() || !parseLine(raw, &line)) continue;
    const std::string value = upper(line.value);
    if (line.name == "BEGIN" && value == "VCARD") {
      // A BEGIN inside a card, or an END outside one, refuses the whole file before entries and
      // skipped are filled, so both stay cleared.
      if (inCard) return VCARD_NOT_VCARD;
      card = VCardEntry();
      inCard = true, bad = false, named = false, addressed = false, preferred = false;
      ++position;
    } else if (line.name == "END" && value == "VCARD") {
      if (!inCard) return VCARD_NOT_VCARD;
      inCard = false;
      // A card with a value that cannot be decoded is skipped as VCARD_BAD_ENCODING even when it
      // has a name.
      if (bad)
        left.emplace_back(position, VCARD_BAD_ENCODING);
      else if (card.name.empty())
        left.emplace_back(position, VCARD_NO_NAME);
      else
        cards.push_back(card);
    } else if (inCard && !takeProperty(line, &card, &named, &addressed, &preferred)) {
      bad = true;
    }
  }
  // A file that ends inside a card, or has no card at all, is refused; the results are handed out
  // only after this check.
  if (inCard || position == 0) return VCARD_NOT_VCARD;
  *entries = cards;
  *skipped = left;
  return VCARD_OK;
}

// Any reason without a case, VCARD_OK included, answers an empty text.
const char *VCardReasonText(int reason) {
  switch (reason) {
    case VCARD_NOT_VCARD:
      return "the file is not a complete vCard file";
    case VCARD_BAD_ENCODING:
      return "its text is not in UTF-8 or in the character set it names";
    case VCARD_NO_NAME:
      return "it has no name";
    default:
      return "";
  }
}
