// Speed of the phone book against SQLite side by side in one run: the durable save of an entry,
// the phone book list filled with 10,000 names, the listing of 10,000 entries, and the pack of
// 10,000 entries (a tenth of them deleted) against DELETE and VACUUM.
//
//   phone_bench [--data=DIR] [benchmark options]    (DIR defaults to bench-data of the build tree;
//                                                    the book and the SQLite files live there, on disk)
// The pack writes its temporary pair to $XDG_RUNTIME_DIR as in a desktop session; without one
// the bench makes a folder in /dev/shm for it.
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "common/current_files.h"
#include "common/main_state.h"
#include "dos_module.h"
#include "phone/listing_ids.h"
#include "phone/phone_dialogs.h"
#include "phone/phone_list_fill.h"
#include "phone/phone_list_ids.h"
#include "phone/phone_listing.h"
#include "phone/phone_pack.h"
#include "phone/phone_store.h"
#include "pm_test_hooks.h"
#include "pm_win.h"
#include "tkstore.h"

namespace {

constexpr int kEntries = 10000;  // entries of the listed and packed books
constexpr int kSaves = 200;      // durable saves timed
constexpr uint32_t kSeed = 20261213;
std::string dataDir;
std::string scratchDir;  // where the base book is made: memory when there is a runtime folder

using Clock = std::chrono::steady_clock;
double micros(Clock::duration d) { return std::chrono::duration<double, std::micro>(d).count(); }

[[noreturn]] void fail(const std::string &what) {
  fprintf(stderr, "phone_bench: %s\n", what.c_str());
  exit(1);
}

std::string dataPath(const std::string &name) { return (std::filesystem::path(dataDir) / name).string(); }

// Entries as a full phone book holds them: surnames in no order, every field filled.
const std::vector<PHONEENTRY> &entries() {
  static std::vector<PHONEENTRY> all = [] {
    static const char *kSurnames[] = {"Smith", "Jones", "Miller", "Brown", "Young", "Adams", "Clark", "Evans"};
    std::mt19937 random(kSeed);
    std::vector<PHONEENTRY> made(kEntries);
    for (int i = 0; i < kEntries; ++i) {
      PHONEENTRY &e = made[i];
      snprintf(e.name, sizeof e.name, "%s %05u", kSurnames[random() % 8], (unsigned)(random() % 100000));
      snprintf(e.contact, sizeof e.contact, "Contact %d", i);
      snprintf(e.add1, sizeof e.add1, "%u Main Street", (unsigned)(random() % 999));
      snprintf(e.city, sizeof e.city, "Springfield");
      snprintf(e.state, sizeof e.state, "IL");
      snprintf(e.zip, sizeof e.zip, "%05u", (unsigned)(random() % 99999));
      snprintf(e.phn1, sizeof e.phn1, "555-%04u", (unsigned)(random() % 10000));
    }
    return made;
  }();
  return all;
}

// ---- SQLite, durable: synchronous=FULL, an index on the name ----

struct Sqlite {
  sqlite3 *db = nullptr;
  explicit Sqlite(const std::string &file) {
    if (sqlite3_open(file.c_str(), &db) != SQLITE_OK) fail("cannot open " + file);
    exec("PRAGMA synchronous=FULL");
  }
  ~Sqlite() { sqlite3_close(db); }
  void exec(const char *sql) {
    if (sqlite3_exec(db, sql, nullptr, nullptr, nullptr) != SQLITE_OK) fail(sqlite3_errmsg(db));
  }
  // Runs sql for each row: the statement's columns are the row.
  template <typename Row>
  void each(const char *sql, Row row) {
    sqlite3_stmt *statement;
    if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) != SQLITE_OK) fail(sqlite3_errmsg(db));
    while (sqlite3_step(statement) == SQLITE_ROW) row(statement);
    sqlite3_finalize(statement);
  }
  void insert(const PHONEENTRY &e) {
    sqlite3_stmt *statement;
    sqlite3_prepare_v2(db, "INSERT INTO book VALUES(?,?,?,?,?,?,?,?,?,?)", -1, &statement, nullptr);
    PHONEENTRY copy = e;
    for (int f = 0; f < PHONE_FIELDS; ++f)
      sqlite3_bind_text(statement, f + 1, PhoneEntryField(&copy, f), -1, SQLITE_TRANSIENT);
    if (sqlite3_step(statement) != SQLITE_DONE) fail(sqlite3_errmsg(db));
    sqlite3_finalize(statement);
  }
};

const char *kSqliteSchema =
    "CREATE TABLE book(name TEXT, contact TEXT, add1 TEXT, add2 TEXT, city TEXT, state TEXT, zip TEXT,"
    " phn1 TEXT, phn2 TEXT, note TEXT); CREATE INDEX book_name ON book(name);";

void removeFiles(const std::string &stem) {
  std::error_code ignored;
  for (const char *ext : {".PBD", ".PBT", ".sqlite", ".sqlite-journal"})
    std::filesystem::remove(dataPath(stem + ext), ignored);
}

PHONEBOOK openBook(const std::string &stem, SHORT readWrite) {
  PHONEBOOK book;
  InitPhoneBook(&book, dataPath(stem + ".PBD").c_str(), dataPath(stem + ".PBT").c_str());
  if (OpenPhoneBookFiles(&book, readWrite, TRUE) != 0) fail("cannot open " + stem);
  return book;
}

std::string basePath(const char *ext) { return (std::filesystem::path(scratchDir) / "BASE").string() + ext; }

// The 10,000-entry book ("BASE", every tenth entry deleted) and its SQLite twin ("BASE.sqlite",
// all rows), made once where writing is cheap; the benchmarks copy them to the data folder.
void makeBase() {
  PHONEBOOK book;
  InitPhoneBook(&book, basePath(".PBD").c_str(), basePath(".PBT").c_str());
  if (OpenPhoneBookFiles(&book, 1, TRUE) != 0) fail("cannot make the base book");
  Sqlite sqlite(basePath(".sqlite"));
  sqlite.exec(kSqliteSchema);
  sqlite.exec("BEGIN");
  for (const PHONEENTRY &e : entries()) {
    LONG recnum;
    if (AddPhoneEntry(&book, &e, &recnum) != 0) fail("AddPhoneEntry failed");
    sqlite.insert(e);
  }
  sqlite.exec("COMMIT");
  PHONEENTRY removed;
  for (LONG i = 0; i < kEntries; i += 10) DeletePhoneRecord(&book, i, &removed);
  ClosePhoneBookFiles(&book);
}

void copyBase(const std::string &stem) {
  removeFiles(stem);
  for (const char *ext : {".PBD", ".PBT", ".sqlite"}) std::filesystem::copy_file(basePath(ext), dataPath(stem + ext));
}

// Times tk and sqlite once each, the one that goes first alternating.
template <typename Tk, typename Peer>
void timeBoth(bool tkFirst, Tk tk, Peer sqlite, Clock::duration *tkTime, Clock::duration *sqliteTime) {
  for (int turn = 0; turn < 2; ++turn) {
    auto start = Clock::now();
    if ((turn == 0) == tkFirst) {
      tk();
      *tkTime += Clock::now() - start;
    } else {
      sqlite();
      *sqliteTime += Clock::now() - start;
    }
  }
}

void report(benchmark::State &state, Clock::duration tk, Clock::duration sqlite) {
  state.counters["tk_ms"] = micros(tk) / 1000 / (double)state.iterations();
  state.counters["sqlite_ms"] = micros(sqlite) / 1000 / (double)state.iterations();
}

// ---- the comparisons ----

// A new entry saved as the phone book dialog saves it (one append, one key), against an INSERT
// in a transaction of its own.
void BM_SaveNewEntry(benchmark::State &state) {
  removeFiles("SAVE");
  PHONEBOOK book = openBook("SAVE", 1);
  Sqlite sqlite(dataPath("SAVE.sqlite"));
  sqlite.exec(kSqliteSchema);
  Clock::duration tkTime{}, sqliteTime{};
  size_t next = 0;
  for (auto _ : state) {
    const PHONEENTRY &e = entries()[next];
    LONG recnum;
    timeBoth(
        next % 2 == 0, [&] { AddPhoneEntry(&book, &e, &recnum); }, [&] { sqlite.insert(e); }, &tkTime, &sqliteTime);
    ++next;
  }
  ClosePhoneBookFiles(&book);
  report(state, tkTime, sqliteTime);
}

// A dialog of template id with the default procedure, standing in for the real one's window.
HWND plainDialog(ULONG id) {
  HWND dlg = WinLoadDlg(HWND_DESKTOP, 0, WinDefDlgProc, HmodResources, id, nullptr);
  if (!dlg) fail("no dialog template " + std::to_string(id));
  return dlg;
}

// The phone book list filled with every name, against the same list box filled from a SELECT.
void BM_ListFill(benchmark::State &state) {
  copyBase("LIST");
  PHONEBOOK book = openBook("LIST", 0);
  Sqlite sqlite(dataPath("LIST.sqlite"));
  HWND dlg = plainDialog(PHONE_LIST_DIALOG_ID);
  PHONELIST list = {};
  WinSetWindowPtr(dlg, QWL_USER, &list);
  auto clear = [&] {
    WinSendDlgItemMsg(dlg, PHONE_LIST_NAMES_ID, LM_DELETEALL, 0, 0);
    free(list.records);
    list = {};
  };
  Clock::duration tkTime{}, sqliteTime{};
  size_t next = 0;
  for (auto _ : state) {
    auto tk = [&] { FillPhoneList(dlg, book.ndx, book.index); };
    auto peer = [&] {
      sqlite.each("SELECT name, rowid FROM book ORDER BY name", [&](sqlite3_stmt *row) {
        WinSendDlgItemMsg(dlg, PHONE_LIST_NAMES_ID, LM_INSERTITEM, MPFROMSHORT(LIT_END),
                          MPFROMP(sqlite3_column_text(row, 0)));
      });
    };
    timeBoth(
        next++ % 2 == 0,
        [&] {
          tk();
          clear();
        },
        [&] {
          peer();
          clear();
        },
        &tkTime, &sqliteTime);
  }
  WinSetWindowPtr(dlg, QWL_USER, 0);
  WinDestroyWindow(dlg);
  ClosePhoneBookFiles(&book);
  report(state, tkTime, sqliteTime);
}

// The listing dialog from its start until its text is complete, against a SELECT formatted the
// same way into the same kind of text control.
void BM_Listing(benchmark::State &state) {
  copyBase("LISTING");
  snprintf(PhoneBookFile, sizeof PhoneBookFile, "%s", dataPath("LISTING.PBD").c_str());
  snprintf(PhoneBookIndex, sizeof PhoneBookIndex, "%s", dataPath("LISTING.PBT").c_str());
  Sqlite sqlite(dataPath("LISTING.sqlite"));
  Clock::duration tkTime{}, sqliteTime{};
  size_t next = 0;
  for (auto _ : state) {
    auto tk = [&] {
      HWND dlg = WinLoadDlg(HWND_DESKTOP, 0, ListingDlgProc, HmodResources, LISTING_DIALOG_ID, nullptr);
      HWND text = WinWindowFromID(dlg, LISTING_TEXT_ID), close = WinWindowFromID(dlg, LISTING_CLOSE_ID);
      if (!PmTestPumpUntil([&] { return WinQueryWindowTextLength(text) > 0 && WinIsWindowEnabled(close); }, 600000))
        fail("the listing did not end");
      WinDestroyWindow(dlg);
    };
    auto peer = [&] {
      HWND dlg = plainDialog(LISTING_DIALOG_ID);
      std::string piece;
      auto flush = [&] {
        IPT end = 0x7FFFFFFF;
        WinSendDlgItemMsg(dlg, LISTING_TEXT_ID, MLM_SETIMPORTEXPORT, MPFROMP(piece.data()), MPFROMLONG(piece.size()));
        WinSendDlgItemMsg(dlg, LISTING_TEXT_ID, MLM_IMPORT, MPFROMP(&end), MPFROMLONG(piece.size()));
        piece.clear();
      };
      sqlite.each("SELECT * FROM book ORDER BY name", [&](sqlite3_stmt *row) {
        PHONEENTRY e = {};
        for (int f = 0; f < PHONE_FIELDS; ++f)
          snprintf(PhoneEntryField(&e, f), PhoneFieldLength(f) + 1, "%s", (const char *)sqlite3_column_text(row, f));
        CHAR text[LISTING_ENTRY_SIZE];
        piece += std::string(text, FormatListingEntry(&e, text, sizeof text));
        if (piece.size() >= 32768) flush();
      });
      flush();
      WinDestroyWindow(dlg);
    };
    timeBoth(next++ % 2 == 0, tk, peer, &tkTime, &sqliteTime);
  }
  report(state, tkTime, sqliteTime);
}

// The pack of a book whose every tenth entry was deleted, against DELETE of those rows and VACUUM.
void BM_Pack(benchmark::State &state) {
  Clock::duration tkTime{}, sqliteTime{};
  size_t next = 0;
  for (auto _ : state) {
    copyBase("PACK");
    auto tk = [&] {
      if (!PackPhoneBookFiles(dataPath("PACK.PBD").c_str(), dataPath("PACK.PBT").c_str())) fail("pack failed");
    };
    auto peer = [&] {
      Sqlite sqlite(dataPath("PACK.sqlite"));
      sqlite.exec("DELETE FROM book WHERE (rowid - 1) % 10 = 0");
      sqlite.exec("VACUUM");
    };
    timeBoth(next++ % 2 == 0, tk, peer, &tkTime, &sqliteTime);
  }
  report(state, tkTime, sqliteTime);
}

BENCHMARK(BM_SaveNewEntry)->Iterations(kSaves)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ListFill)->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Listing)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Pack)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char **argv) {
  std::error_code ignored;
  dataDir =
      (std::filesystem::read_symlink("/proc/self/exe", ignored).parent_path().parent_path() / "bench-data").string();
  std::vector<char *> rest = {argv[0]};
  for (int i = 1; i < argc; ++i) {
    if (strncmp(argv[i], "--data=", 7) == 0)
      dataDir = argv[i] + 7;
    else
      rest.push_back(argv[i]);
  }
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  std::string runtime = "/dev/shm/phone-bench-" + std::to_string(getpid());
  if (!getenv("XDG_RUNTIME_DIR") && std::filesystem::create_directories(runtime))
    setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
  Hab = WinInitialize(0);
  Hmq = WinCreateMsgQueue(Hab, 0);
  CHAR failed[40] = "";
  if (DosLoadModule(failed, sizeof failed, "TOCKLEY", &HmodResources) != NO_ERROR) fail("no resource module TOCKLEY");
  std::filesystem::create_directories(dataDir);
  scratchDir = getenv("XDG_RUNTIME_DIR") ? getenv("XDG_RUNTIME_DIR") : dataDir;
  makeBase();
  int restCount = (int)rest.size();
  benchmark::Initialize(&restCount, rest.data());
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  for (const char *ext : {".PBD", ".PBT", ".sqlite"}) std::filesystem::remove(basePath(ext), ignored);
  std::filesystem::remove_all(runtime, ignored);
  return 0;
}
