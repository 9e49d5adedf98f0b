// Tests of the vCard reader and writer: the RFC's own cards, cards of older programs, round trips and bad files.
#include "interchange/vcard.h"

#include <gtest/gtest.h>

namespace {

// RFC 2426, 8: the authors' cards, folded as printed there.
const char kRfcAuthors[] =
    "BEGIN:vCard\r\nVERSION:3.0\r\nFN:Frank Dawson\r\nORG:Lotus Development Corporation\r\n"
    "ADR;TYPE=WORK,POSTAL,PARCEL:;;6544 Battleford Drive\r\n ;Raleigh;NC;27613-3502;U.S.A.\r\n"
    "TEL;TYPE=VOICE,MSG,WORK:+1-919-676-9515\r\nTEL;TYPE=FAX,WORK:+1-919-676-9564\r\n"
    "EMAIL;TYPE=INTERNET,PREF:Frank_Dawson@Lotus.com\r\nEMAIL;TYPE=INTERNET:fdawson@earthlink.net\r\n"
    "URL:http://home.earthlink.net/~fdawson\r\nEND:vCard\r\n\r\n"
    "BEGIN:vCard\r\nVERSION:3.0\r\nFN:Tim Howes\r\nORG:Netscape Communications Corp.\r\n"
    "ADR;TYPE=WORK:;;501 E. Middlefield Rd.;Mountain View;\r\n CA; 94043;U.S.A.\r\n"
    "TEL;TYPE=VOICE,MSG,WORK:+1-415-937-3419\r\nTEL;TYPE=FAX,WORK:+1-415-528-4164\r\n"
    "EMAIL;TYPE=INTERNET:howes@netscape.com\r\nEND:vCard\r\n";

// The second card's address is folded inside its value, so it must be unfolded before its ';'
// fields are split into street, city, region and postcode.
TEST(VCard, TheRfcsOwnCardsAreRead) {
  std::vector<VCardEntry> cards;
  std::vector<std::pair<int, int>> skipped;
  // The cards come back through the out-vectors, and the return value only reports whether the
  // file as a whole was read.
  ASSERT_EQ(ReadVCards(kRfcAuthors, &cards, &skipped), VCARD_OK);
  EXPECT_TRUE(skipped.empty());
  ASSERT_EQ(cards.size(), 2u);
  EXPECT_EQ(cards[0].name, "Frank Dawson");
  // ORG is read into contact.
  EXPECT_EQ(cards[0].contact, "Lotus Development Corporation");
  EXPECT_EQ(cards[0].street, "6544 Battleford Drive");
  EXPECT_EQ(cards[0].city, "Raleigh");
  EXPECT_EQ(cards[0].region, "NC");
  EXPECT_EQ(cards[0].postcode, "27613-3502");
  // Both TEL lines are kept in file order whatever their TYPE, since neither one carries PREF.
  EXPECT_EQ(cards[0].phones, (std::vector<std::string>{"+1-919-676-9515", "+1-919-676-9564"}));
  EXPECT_EQ(cards[1].name, "Tim Howes");
  EXPECT_EQ(cards[1].city, "Mountain View");
  EXPECT_EQ(cards[1].region, "CA");
  // The fold comes right after "Mountain View;", so unfolding drops only the continuation's one
  // leading space, and the space written before 94043 stays in the postcode because values are not
  // trimmed.
  EXPECT_EQ(cards[1].postcode, " 94043");
}

// RFC 2426's escaped and structured values, and the 2.1 forms older programs write.
TEST(VCard, EscapesNamesFromNCharsetsAndQuotedPrintableAreRead) {
  // Four cards: a 3.0 card with a structured N and a NOTE folded after an escape; a 2.1 card with
  // CHARSET and quoted-printable text that has a soft line break; a card with no name; and a card
  // whose declared charset is refused.
  const std::string text =
      "BEGIN:VCARD\r\nVERSION:3.0\r\nN:Public;John;Quinlan;Mr.;Esq.\r\nNOTE:This fax number is operational 0800 to "
      "1715\\n\r\n"
      " EST\\, Mon-Fri.\r\nTEL;TYPE=HOME:+1-555-0100\r\nitem1.TEL;TYPE=CELL,PREF:+1-555-0199\r\nEND:VCARD\r\n"
      "BEGIN:VCARD\r\nVERSION:2.1\r\nN;CHARSET=ISO-8859-1:M\xfcller;J\xfcrgen\r\n"
      "NOTE;ENCODING=QUOTED-PRINTABLE;CHARSET=UTF-8:Zeile eins=0AStra=C3=9Fe zwei =\r\nund mehr\r\nEND:VCARD\r\n"
      "BEGIN:VCARD\r\nVERSION:3.0\r\nEMAIL:nobody@example.com\r\nEND:VCARD\r\n"
      "BEGIN:VCARD\r\nVERSION:2.1\r\nFN;CHARSET=KOI8-R:\xf0\xd2\xc9\r\nEND:VCARD\r\n";
  std::vector<VCardEntry> cards;
  std::vector<std::pair<int, int>> skipped;
  // Unusable cards are skipped one by one, and the read still answers VCARD_OK.
  ASSERT_EQ(ReadVCards(text, &cards, &skipped), VCARD_OK);
  ASSERT_EQ(cards.size(), 2u);
  // Of N's family;given;additional;prefix;suffix, only given and family make the name:
  // "Public;John;Quinlan;Mr.;Esq." gives "John Public".
  EXPECT_EQ(cards[0].name, "John Public");
  // The escaped \n becomes a newline, the continuation's leading space is dropped, and "\,"
  // becomes a comma.
  EXPECT_EQ(cards[0].note, "This fax number is operational 0800 to 1715\nEST, Mon-Fri.");
  // The "item1." group prefix is ignored, and the PREF number moves ahead of the one written
  // before it.
  EXPECT_EQ(cards[0].phones, (std::vector<std::string>{"+1-555-0199", "+1-555-0100"})) << "the preferred first";
  EXPECT_EQ(cards[1].name, "Jürgen Müller");
  // =0A is a newline and =C3=9F are the UTF-8 bytes of ß, and the '=' at the line end is a soft
  // break that joins "zwei " to "und mehr".
  EXPECT_EQ(cards[1].note, "Zeile eins\nStraße zwei und mehr");
  // Each pair is the card's position in the file counting from 1, then the reason: the card with
  // only EMAIL has no name.
  EXPECT_EQ(skipped, (std::vector<std::pair<int, int>>{{3, VCARD_NO_NAME}, {4, VCARD_BAD_ENCODING}}));
}

TEST(VCard, WrittenCardsReadBackAsTheyWereWithFoldedLines) {
  VCardEntry full;
  // The name holds all three characters that must be escaped: comma, semicolon and backslash.
  full.name = "Smith, Jones; and \\ Partners";
  full.contact = "Ann Smith";
  full.street = "1 High Street";
  full.extended = "Flat 2";
  full.city = "Bath";
  full.region = "SO";
  full.postcode = "BA1 1AA";
  full.phones = {"+44 1225 000000", "+44 7700 900000"};
  // The note is long enough to fold more than once and has multibyte characters that no fold may
  // split.
  full.note =
      "First line\nsecond line with äöü and 日本語, long enough to be folded more than once: " + std::string(200, 'z');
  // A card with only a name, so that empty optional fields also round-trip.
  VCardEntry bare;
  bare.name = "Nobody else";
  const std::string text = WriteVCards({full, bare});
  // Every physical line, measured between CRLFs without the CRLF itself, must fit in 75 octets.
  for (size_t at = 0, end; (end = text.find("\r\n", at)) != std::string::npos; at = end + 2)
    ASSERT_LE(end - at, 75u) << text.substr(at, end - at);
  EXPECT_NE(text.find("FN:Smith\\, Jones\\; and \\\\ Partners\r\n"), std::string::npos) << text;
  EXPECT_NE(text.find("TEL;TYPE=WORK,VOICE,PREF:+44 1225 000000\r\n"), std::string::npos);
  std::vector<VCardEntry> cards;
  std::vector<std::pair<int, int>> skipped;
  ASSERT_EQ(ReadVCards(text, &cards, &skipped), VCARD_OK);
  ASSERT_EQ(cards.size(), 2u);
  for (const auto &[read, written] : {std::pair{cards[0], full}, std::pair{cards[1], bare}}) {
    EXPECT_EQ(read.name, written.name);
    EXPECT_EQ(read.contact, written.contact);
    // All the address fields are compared in one vector, so a value that lands in the wrong ADR
    // slot shows up in one failure.
    EXPECT_EQ(
        std::vector<std::string>({read.street, read.extended, read.city, read.region, read.postcode}),
        std::vector<std::string>({written.street, written.extended, written.city, written.region, written.postcode}));
    EXPECT_EQ(read.phones, written.phones);
    EXPECT_EQ(read.note, written.note);
  }
}

TEST(VCard, ABadFileIsRefusedWhole) {
  const std::string good = kRfcAuthors;
  // Each case gives the text and the status expected; CutShort loses its last 12 bytes (the LF and
  // "END:vCard\r\n"), so even the whole first card is refused.
  const struct {
    const char *name;
    std::string text;
    int reason;
  } files[] = {
      {"Empty", "", VCARD_NOT_VCARD},
      {"CutShort", good.substr(0, good.size() - 12), VCARD_NOT_VCARD},
      {"ACalendar", "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nEND:VCALENDAR\r\n", VCARD_NOT_VCARD},
      {"Latin1WithoutCharset", "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:M\xfcller\r\nEND:VCARD\r\n", VCARD_BAD_ENCODING},
      {"Utf16",
       std::string("\xff\xfe"
                   "B\0E\0G\0",
                   8),
       VCARD_BAD_ENCODING},
  };
  for (const auto &f : files) {
    // Each vector starts with one element, so the check below proves that a refused file clears
    // them.
    std::vector<VCardEntry> cards(1);
    std::vector<std::pair<int, int>> skipped(1);
    EXPECT_EQ(ReadVCards(f.text, &cards, &skipped), f.reason) << f.name;
    EXPECT_TRUE(cards.empty() && skipped.empty()) << f.name;
  }
  // Every reason code from VCARD_NOT_VCARD to VCARD_NO_NAME needs text, which takes the codes to
  // be consecutive.
  for (int reason = VCARD_NOT_VCARD; reason <= VCARD_NO_NAME; ++reason) EXPECT_STRNE(VCardReasonText(reason), "");
}

}  // namespace
