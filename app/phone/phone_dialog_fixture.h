// Test fixture of the phone book dialogs: runs them headless, with a script for each dialog that opens.
#pragma once
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "phone/listing_ids.h"
#include "phone/phone_book_ids.h"
#include "phone/phone_dialogs.h"
#include "phone/phone_list_ids.h"
#include "phone/phone_notes.h"
#include "phone/phone_test_fixture.h"

class PhoneDialogTest : public PhoneBookTest {
 protected:
  // What the person does in each modal dialog when it comes up (by template id). A dialog still
  // open after its script is closed as a person would: the phone book with Close (answering no
  // to saving), the others are ended by the responder hook.
  std::map<ULONG, std::function<void(HWND)>> scripts;
  std::vector<ULONG> opened;  // templates of the dialogs that came up and stayed, in order

  void SetUp() override {
    PhoneBookTest::SetUp();
    PmTestSetDialogResponder([this](HWND dlg, ULONG id) {
      PmTestPumpEvents();         // each dialog does its first work on its own UM_STARTUP
      if (!showing(dlg)) return;  // it ended there
      opened.push_back(id);
      auto script = scripts.find(id);
      if (script != scripts.end()) script->second(dlg);
      if (id == PHONE_BOOK_DIALOG_ID && showing(dlg)) {
        answer = MBID_NO;
        press(dlg, PHONE_CLOSE_ID);
      }
    });
  }

  // Runs the phone book dialog with `script`; answers its result.
  ULONG runBook(const std::function<void(HWND)> &script) {
    scripts[PHONE_BOOK_DIALOG_ID] = script;
    return WinDlgBox(HWND_DESKTOP, client, PhoneBookDlgProc, HmodResources, PHONE_BOOK_DIALOG_ID, nullptr);
  }

  static bool showing(HWND dlg) { return WinIsWindow(Hab, dlg) && WinIsWindowVisible(dlg); }

  static void press(HWND dlg, USHORT id) {
    WinSendMsg(dlg, WM_COMMAND, MPFROMSHORT(id), MPFROM2SHORT(CMDSRC_PUSHBUTTON, TRUE));
    PmTestPumpEvents();
  }
  static void type(HWND dlg, ULONG id, const std::string &text) { WinSetDlgItemText(dlg, id, text.c_str()); }
  static std::string textOf(HWND dlg, ULONG id) {
    std::vector<CHAR> text(70000);
    WinQueryDlgItemText(dlg, id, (LONG)text.size(), text.data());
    return text.data();
  }
  // Fills the entry's name, first phone and note as a person types them.
  static void typeEntry(HWND dlg, const std::string &name, const std::string &phone, const std::string &note = "") {
    type(dlg, PHONE_NAME_ID, name);
    type(dlg, PHONE_PHN1_ID, phone);
    if (!note.empty()) type(dlg, PHONE_NOTE_ID, note);
  }

  // The names of list 1201 in order.
  static std::vector<std::string> listNames(HWND dlg) {
    std::vector<std::string> names;
    SHORT count = SHORT1FROMMP(WinSendDlgItemMsg(dlg, PHONE_LIST_NAMES_ID, LM_QUERYITEMCOUNT, 0, 0));
    for (SHORT i = 0; i < count; ++i) {
      CHAR text[64] = "";
      WinSendDlgItemMsg(dlg, PHONE_LIST_NAMES_ID, LM_QUERYITEMTEXT, MPFROM2SHORT(i, sizeof text), MPFROMP(text));
      names.push_back(text);
    }
    return names;
  }
  // Selects the list item of that name and presses `button` (choose or delete).
  static void pick(HWND dlg, const std::string &name, USHORT button = PHONE_LIST_CHOOSE_ID) {
    std::vector<std::string> names = listNames(dlg);
    for (size_t i = 0; i < names.size(); ++i)
      if (names[i] == name)
        WinSendDlgItemMsg(dlg, PHONE_LIST_NAMES_ID, LM_SELECTITEM, MPFROMSHORT(i), MPFROMSHORT(TRUE));
    press(dlg, button);
  }

  // Note files of the private folder.
  std::vector<std::string> noteFiles() {
    std::vector<std::string> names;
    for (const auto &entry : std::filesystem::directory_iterator(dir.path()))
      if (IsNoteName(entry.path().filename().c_str())) names.push_back(entry.path().filename());
    return names;
  }

  // The message boxes shown, as their string ids where they are strings of the module.
  bool shown(USHORT id) const {
    std::string wanted = text(id);
    for (const std::string &box : boxes)
      if (box == wanted) return true;
    return false;
  }
};
