// Writing vCard 3.0: escaping values, folding long lines, one card per entry.
#include "interchange/vcard.h"

namespace {

// A text value with "\", ",", ";" and line breaks escaped (RFC 2426, 4: escaped characters).
std::string escaped(const std::string &value) {
  std::string out;
  for (char c : value) {
    if (c == '\\' || c == ',' || c == ';')
      out += '\\', out += c;
    else if (c == '\n')
      out += "\\n";
    else if (c != '\r')
      out += c;
  }
  return out;
}

// Appends line folded at 75 octets: each continuation starts with a space, and no fold falls
// between the bytes of one UTF-8 character.
void appendFolded(std::string *out, const std::string &line) {
  size_t at = 0, width = 75;
  while (line.size() - at > width) {
    size_t cut = at + width;
    while (cut > at && (static_cast<unsigned char>(line[cut]) & 0xC0) == 0x80) --cut;
    out->append(line, at, cut - at);
    out->append("\r\n ");
    at = cut;
    width = 74;  // the leading space counts
  }
  out->append(line, at, std::string::npos);
  out->append("\r\n");
}

}  // namespace

std::string WriteVCards(const std::vector<VCardEntry> &entries) {
  std::string out;
  for (const VCardEntry &e : entries) {
    appendFolded(&out, "BEGIN:VCARD");
    appendFolded(&out, "VERSION:3.0");
    appendFolded(&out, "FN:" + escaped(e.name));
    appendFolded(&out, "N:" + escaped(e.name) + ";;;;");
    if (!e.contact.empty()) appendFolded(&out, "ORG:" + escaped(e.contact));
    if (!(e.street + e.extended + e.city + e.region + e.postcode).empty())
      appendFolded(&out, "ADR:;" + escaped(e.extended) + ";" + escaped(e.street) + ";" + escaped(e.city) + ";" +
                             escaped(e.region) + ";" + escaped(e.postcode) + ";");
    for (size_t i = 0; i < e.phones.size(); ++i)
      appendFolded(&out, std::string(i == 0 ? "TEL;TYPE=WORK,VOICE,PREF:" : "TEL;TYPE=VOICE:") + escaped(e.phones[i]));
    if (!e.note.empty()) appendFolded(&out, "NOTE:" + escaped(e.note));
    appendFolded(&out, "END:VCARD");
  }
  return out;
}
