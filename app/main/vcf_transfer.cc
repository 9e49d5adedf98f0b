// The current phone book to and from vCard: entries and their notes converted, checked against the fields, added.
#include "main/vcf_transfer.h"

#include <errno.h>
#include <stdlib.h>
#include <string.h>

#include <string>
#include <vector>

#include "common/current_files.h"
#include "interchange/vcard.h"
#include "interchange/whole_file.h"
#include "phone/phone_notes.h"
#include "phone/phone_store.h"
#include "tkstore.h"

namespace {

// Copies the entry's fields into a card, leaving out empty phone fields, so an entry with only its
// second number exports that as its one phone. The note is read from the entry's note file; a note
// that cannot be found or read leaves the card's note empty instead of failing the export.
VCardEntry cardOf(const PHONEBOOK &book, const PHONEENTRY &entry) {
  VCardEntry card;
  card.name = entry.name;
  card.contact = entry.contact;
  card.street = entry.add1;
  card.extended = entry.add2;
  card.city = entry.city;
  card.region = entry.state;
  card.postcode = entry.zip;
  for (const char *phone : {entry.phn1, entry.phn2})
    if (phone[0]) card.phones.push_back(phone);
  CHAR path[PATH_SIZE], *note = nullptr;
  ULONG length = 0;
  if (entry.note[0] && NotePath(book.file, entry.note, path) && ReadNoteFile(path, &note, &length) == 0) {
    card.note.assign(note, length);
    free(note);
  }
  return card;
}

// The card's texts into entry; "" when they fit, else the first field that does not.
std::string entryOf(const VCardEntry &card, PHONEENTRY *entry) {
  // Zeroing first leaves every field that is not copied empty, and the note name blank until
  // writeNote sets it.
  memset(entry, 0, sizeof *entry);
  const struct {
    const std::string &text;
    int field;
    const char *label;
  } fields[] = {{card.name, PBF_NAME, "name"},          {card.contact, PBF_CONTACT, "contact (ORG)"},
                {card.street, PBF_ADD1, "street"},      {card.extended, PBF_ADD2, "second address line"},
                {card.city, PBF_CITY, "city"},          {card.region, PBF_STATE, "state"},
                {card.postcode, PBF_ZIP, "postal code"}};
  for (const auto &f : fields) {
    // A text exactly as long as the field passes. The first one too long ends the copy and names
    // that field, with earlier fields already filled.
    if (f.text.size() > PhoneFieldLength(f.field))
      return std::string("its ") + f.label + " is longer than the entry holds";
    strcpy(PhoneEntryField(entry, f.field), f.text.c_str());
  }
  // Only the first two numbers are kept; ImportVcf reports the rest once the entry is added. Both
  // are checked against the first phone field's length.
  for (size_t i = 0; i < card.phones.size() && i < 2; ++i) {
    if (card.phones[i].size() > PhoneFieldLength(PBF_PHN1)) return "a telephone number is longer than the entry holds";
    strcpy(PhoneEntryField(entry, PBF_PHN1 + (int)i), card.phones[i].c_str());
  }
  // The note is only measured here; writeNote writes it after every field fits, so a card refused
  // for a field leaves no note file behind.
  if (card.note.size() > NOTE_TEXT_MAX) return "its note is longer than a note file holds";
  return "";
}

// Writes the card's note as a new note file of book and names it in entry; "" or why not.
std::string writeNote(const PHONEBOOK &book, const std::string &note, PHONEENTRY *entry) {
  CHAR path[PATH_SIZE];
  if (note.empty()) return "";
  if (!NewNoteName(book.file, entry->note) || !NotePath(book.file, entry->note, path) ||
      WriteNoteFile(path, note.data(), (ULONG)note.size()) != 0) {
    // The name is cleared so the entry never names a note file that was not written.
    entry->note[0] = '\0';
    return "its note could not be written";
  }
  return "";
}

}  // namespace

BOOL32 ExportVcf(PCSZ path, FILE *report) {
  PHONEBOOK book;
  InitPhoneBook(&book, PhoneBookFile, PhoneBookIndex);
  if (OpenPhoneBookFiles(&book, 0, FALSE) != 0) return FALSE;
  std::vector<VCardEntry> cards;
  CHAR key[PHONE_KEY_LENGTH + 1] = {0};
  RPTR record = 0;
  // Walks the index from its first key, so cards come out in key order; a record that cannot be
  // read is left out.
  for (SHORT rc = FIRSTKEY(book.ndx, key, &record); rc == 0; rc = NEXTKEY(book.ndx, key, &record)) {
    PHONEENTRY entry;
    if (ReadPhoneEntry(&book, record, &entry) == 0) cards.push_back(cardOf(book, entry));
  }
  // The phone book is closed before the file is written.
  ClosePhoneBookFiles(&book);
  const int error = WriteWholeFile(path, WriteVCards(cards));
  if (error)
    fprintf(report, "tockley: %s could not be written: %s\n", path, strerror(error));
  else
    fprintf(report, "Exported %zu entries to %s.\n", cards.size(), path);
  return error == 0;
}

BOOL32 ImportVcf(PCSZ path, FILE *report) {
  std::string text;
  std::vector<VCardEntry> cards;
  std::vector<std::pair<int, int>> unread;
  // A file that cannot be read is reported with the same reason as one that is not vCard.
  const int refused = ReadWholeFile(path, &text) ? ReadVCards(text, &cards, &unread) : VCARD_NOT_VCARD;
  if (refused) {
    fprintf(report, "tockley: %s was not imported: %s.\n", path, VCardReasonText(refused));
    return FALSE;
  }
  PHONEBOOK book;
  InitPhoneBook(&book, PhoneBookFile, PhoneBookIndex);
  // The phone book is only opened, and created, once the file is accepted, so a refused file
  // changes nothing.
  if (OpenPhoneBookFiles(&book, 1, TRUE) != 0) return FALSE;
  for (const auto &[position, reason] : unread)
    fprintf(report, "Skipped card %d: %s\n", position, VCardReasonText(reason));
  // Cards the reader could not use count as skipped from the start.
  ULONG added = 0, skipped = (ULONG)unread.size();
  for (const VCardEntry &card : cards) {
    PHONEENTRY entry;
    std::string why = entryOf(card, &entry);
    if (why.empty()) why = writeNote(book, card.note, &entry);
    LONG recnum = 0;
    if (why.empty() && AddPhoneEntry(&book, &entry, &recnum) != 0) {
      why = "the phone book refused it";
      CHAR note[PATH_SIZE];
      // The note file was written before the refused add; removing it keeps the two in step.
      if (entry.note[0] && NotePath(book.file, entry.note, note)) remove(note);  // no note without its entry
    }
    if (!why.empty()) {
      fprintf(report, "Skipped \"%s\": %s\n", card.name.c_str(), why.c_str());
      skipped++;
      continue;
    }
    added++;
    // Numbers past the second are reported only for cards that were added.
    for (size_t i = 2; i < card.phones.size(); ++i)
      fprintf(report, "\"%s\": the number %s was left out (an entry holds two)\n", card.name.c_str(),
              card.phones[i].c_str());
  }
  ClosePhoneBookFiles(&book);
  fprintf(report, "Imported %lu entries from %s; %lu skipped.\n", (unsigned long)added, path, (unsigned long)skipped);
  return TRUE;
}
