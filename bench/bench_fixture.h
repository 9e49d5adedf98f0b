// The benchmarks' fixtures: large event files made once on tmpfs and kept on disk, and the SQLite peer's table of
// events.
#pragma once
#include <sqlite3.h>
#include <stdio.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <string>

// Where the fixture `name` is made (tmpfs, where every write-through append of the engine costs
// nothing; on a disk each waits for the platter) and where the benchmarks read it (the disk).
inline std::string BenchBuildDir(const std::string &name) {
  return "/dev/shm/tockley-" + name + "-bench-" + std::to_string(getuid());
}
inline std::string BenchFixtureDir(const std::string &name) {
  return "/tmp/tockley-" + name + "-bench-" + std::to_string(getuid());
}

// Makes the files of fixture `name` with make(folder) in an empty build folder and copies them to
// the fixture folder, once for each version (bump it whenever what make writes changes); later
// runs find them there.
template <typename Make>
void EnsureFixture(const std::string &name, int version, Make make) {
  const std::string marker = BenchFixtureDir(name) + "/version-" + std::to_string(version);
  if (access(marker.c_str(), F_OK) == 0) return;
  std::filesystem::remove_all(BenchBuildDir(name));
  std::filesystem::create_directories(BenchBuildDir(name));
  make(BenchBuildDir(name));
  std::filesystem::remove_all(BenchFixtureDir(name));
  std::filesystem::copy(BenchBuildDir(name), BenchFixtureDir(name));
  std::filesystem::remove_all(BenchBuildDir(name));
  FILE *f = fopen(marker.c_str(), "w");
  if (f) fclose(f);
}

// Creates the database at path with a table "events" of the event fields (plus extraColumns, for
// example ", gone INT") and an index on the date, begins a transaction, and prepares the insert
// of one row: hour, minute, date, keep and text1 bound as ?1-?5, then the values extraValues adds
// (", ?" each). The caller commits, finalises the statement and closes *sql. Aborts on failure.
inline sqlite3_stmt *CreateEventTable(const std::string &path, const char *extraColumns, const char *extraValues,
                                      sqlite3 **sql) {
  if (sqlite3_open(path.c_str(), sql) != SQLITE_OK) abort();
  const std::string create = std::string("CREATE TABLE events(hour INT, minute INT, date TEXT, type TEXT, keep TEXT,") +
                             " dow INT, text1 TEXT, text2 TEXT, text3 TEXT, sysname TEXT, custrec TEXT" + extraColumns +
                             "); CREATE INDEX by_date ON events(date); BEGIN;";
  if (sqlite3_exec(*sql, create.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) abort();
  const std::string insert =
      std::string("INSERT INTO events VALUES(?, ?, ?, '0', ?, 0, ?, '', '', 'ALL', '-1'") + extraValues + ")";
  sqlite3_stmt *statement = nullptr;
  if (sqlite3_prepare_v2(*sql, insert.c_str(), -1, &statement, nullptr) != SQLITE_OK) abort();
  return statement;
}
