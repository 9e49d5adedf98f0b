// Tests of the Events menu's iCalendar export and import: the file dialog answered, the file, the events and the report
// box.
#include "main/interchange_commands.h"

#include <gtest/gtest.h>

#include "common/main_state.h"
#include "dos_module.h"
#include "events/event_files_fixture.h"
#include "phone/phone_store.h"

namespace {

// Event-file tests that also drive the interchange menu commands through answered dialogs and
// message boxes.
class InterchangeCommandsTest : public EventFilesTest {
 protected:
  void SetUp() override {
    EventFilesTest::SetUp();
    // The resource module is loaded once, because a refused import loads its messages from
    // HmodResources.
    if (!HmodResources) {
      CHAR failed[40];
      ASSERT_EQ(DosLoadModule(failed, sizeof failed, "TOCKLEY", &HmodResources), NO_ERROR) << failed;
    }
    // A fixed now, 2026-12-10 09:30, so that past-event and next-occurrence checks give the same
    // result on every run.
    SetTestNow(2026, 12, 10, 9, 30);
  }
  void TearDown() override {
    // Removes the responders so that later tests get the default dialog and box behaviour.
    PmTestSetFileDialogResponder(nullptr);
    PmTestSetMessageBoxResponder(nullptr);
    EventFilesTest::TearDown();
  }

  // Runs command with the file dialog answering `file`; answers the report box's text and style.
  std::pair<std::string, ULONG> run(void (*command)(HWND), const std::string &file) {
    // Answers the dialog with DID_OK and the test's path, so the command goes on to the transfer
    // with that file.
    PmTestSetFileDialogResponder([&](PFILEDLG dialog) {
      snprintf(dialog->szFullFile, sizeof dialog->szFullFile, "%s", file.c_str());
      return (LONG)DID_OK;
    });
    std::pair<std::string, ULONG> box;
    // Records the text and style of the report box. The style shows whether MB_ICONHAND marked a
    // failure.
    PmTestSetMessageBoxResponder([&](const PmMessageBox &shown) {
      box = {shown.text, shown.style};
      return (ULONG)MBID_OK;
    });
    command(client);
    return box;
  }
};

TEST_F(InterchangeCommandsTest, ExportedEventsImportIntoAnotherFileAndABadFileIsRefused) {
  // A single event today at 17:00, after the fixed 09:30, and one in 2027, so both pass the import
  // checks in the other file.
  ASSERT_EQ(add(MakeEvent(2026, 12, 10, 17, 0, 0, 0, 0, "Call home")), 0);
  ASSERT_EQ(add(MakeEvent(2027, 3, 1, 8, 0, 1, 0, 0, "Birthday")), 1);
  const std::string ics = path("events.ics");
  auto exported = run(ExportIcsCommand, ics);
  // The report's trailing newline is stripped before it is shown, so the expected text has none.
  EXPECT_EQ(exported.first, "Exported 2 events to " + ics + ".");
  EXPECT_EQ(exported.second & MB_ICONHAND, 0u);

  // A new empty event file in the same directory receives the import, so the records read back
  // come only from the exported file.
  useEventFile(dir.path(), "OTHER");
  ASSERT_EQ(CreateEventFiles(EventFile, EventIndex), 0);
  auto imported = run(ImportIcsCommand, ics);
  EXPECT_EQ(imported.first, "Imported 2 events from " + ics + "; 0 skipped.");
  EXPECT_EQ(readBack(EventFile, 0).hour, 17);
  EXPECT_STREQ(readBack(EventFile, 1).text1, "Birthday");
  EXPECT_EQ(readBack(EventFile, 1).keep, 1);

  // A copy cut to its first 100 bytes. The test expects it to be refused as a whole, shown with
  // MB_ICONHAND, with the new file still holding only its 2 events.
  dir.write("cut.ics", dir.read("events.ics").substr(0, 100));
  auto refused = run(ImportIcsCommand, path("cut.ics"));
  EXPECT_NE(refused.first.find("was not imported"), std::string::npos) << refused.first;
  EXPECT_NE(refused.second & MB_ICONHAND, 0u);
  EXPECT_EQ(keys(EventIndex).size(), 2u) << "a refused file added events";
}

TEST_F(InterchangeCommandsTest, APhoneBookExportedToVCardImportsIntoAnotherBook) {
  // The phone book's files are pointed into the test directory, and one entry is added and closed
  // before the export.
  snprintf(PhoneBookFile, sizeof PhoneBookFile, "%s", path("BOOK.PBD").c_str());
  snprintf(PhoneBookIndex, sizeof PhoneBookIndex, "%s", path("BOOK.PBT").c_str());
  PHONEBOOK book;
  InitPhoneBook(&book, PhoneBookFile, PhoneBookIndex);
  ASSERT_EQ(OpenPhoneBookFiles(&book, 1, TRUE), 0);
  const PHONEENTRY entry = {"Dentist", "Dr Lee", "", "", "Leeds", "", "", "0113 000", "", ""};
  LONG recnum = 0;
  ASSERT_EQ(AddPhoneEntry(&book, &entry, &recnum), 0);
  ClosePhoneBookFiles(&book);
  const std::string vcf = path("book.vcf");
  EXPECT_EQ(run(ExportVcfCommand, vcf).first, "Exported 1 entries to " + vcf + ".");

  // The import goes to a second book in the same directory. The entry is then read back from
  // record 0 and compared field by field.
  snprintf(PhoneBookFile, sizeof PhoneBookFile, "%s", path("OTHER.PBD").c_str());
  snprintf(PhoneBookIndex, sizeof PhoneBookIndex, "%s", path("OTHER.PBT").c_str());
  EXPECT_EQ(run(ImportVcfCommand, vcf).first, "Imported 1 entries from " + vcf + "; 0 skipped.");
  InitPhoneBook(&book, PhoneBookFile, PhoneBookIndex);
  ASSERT_EQ(OpenPhoneBookFiles(&book, 0, FALSE), 0);
  PHONEENTRY read;
  ASSERT_EQ(ReadPhoneEntry(&book, 0, &read), 0);
  ClosePhoneBookFiles(&book);
  EXPECT_STREQ(read.name, "Dentist");
  EXPECT_STREQ(read.contact, "Dr Lee");
  EXPECT_STREQ(read.city, "Leeds");
  EXPECT_STREQ(read.phn1, "0113 000");
}

}  // namespace
