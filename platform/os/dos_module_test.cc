// Tests of module loading: names to files, the search order, handles and symbols.
#include "dos_module.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>

#include "test_temp_dir.h"

namespace {

// The signature TkTestModuleAnswer is called through: no arguments, an int result.
typedef int (*AnswerFn)(void);

TEST(DosModule, LoadsByNameBesideTheExecutable) {
  HMODULE first = 0, second = 0, queried = 0;
  ASSERT_EQ(DosLoadModule(nullptr, 0, "TKOSTESTMOD", &first), NO_ERROR);
  EXPECT_NE(first, 0u);
  ASSERT_EQ(DosLoadModule(nullptr, 0, "tkostestmod.DLL", &second), NO_ERROR);
  EXPECT_EQ(second, first);
  ASSERT_EQ(DosQueryModuleHandle("TkOsTestMod", &queried), NO_ERROR);
  EXPECT_EQ(queried, first);
  PFN function = nullptr, data = nullptr;
  ASSERT_EQ(DosQueryProcAddr(first, 0, "TkTestModuleAnswer", &function), NO_ERROR);
  EXPECT_EQ(reinterpret_cast<AnswerFn>(function)(), 42);
  ASSERT_EQ(DosQueryProcAddr(first, 0, "TkTestModuleText", &data), NO_ERROR);
  EXPECT_STREQ(reinterpret_cast<const char *>(data), "module data");
  EXPECT_EQ(DosQueryProcAddr(first, 0, "NoSuchSymbol", &function), ERROR_PROC_NOT_FOUND);
  // Ordinal 1 with no name is not resolved here; only lookups by name succeed.
  EXPECT_EQ(DosQueryProcAddr(first, 1, nullptr, &function), ERROR_PROC_NOT_FOUND);
  EXPECT_EQ(DosFreeModule(first), NO_ERROR);
  EXPECT_EQ(DosFreeModule(first), NO_ERROR);  // two loads, two frees
  // Both loads are freed, so the handle is gone and a third free is refused.
  EXPECT_EQ(DosFreeModule(first), ERROR_INVALID_HANDLE);
  EXPECT_EQ(DosQueryProcAddr(first, 0, "TkTestModuleAnswer", &function), ERROR_INVALID_HANDLE);
}

TEST(DosModule, LinkedLibraryIsFoundWithoutLoading) {
  HMODULE hmod = 0;
  ASSERT_EQ(DosQueryModuleHandle("TKOS", &hmod), NO_ERROR);  // linked into this program
  PFN function = nullptr;
  // The Itanium C++ ABI name of DosFreeModule taking an unsigned int, as the linked library
  // exports it.
  ASSERT_EQ(DosQueryProcAddr(hmod, 0, "_Z13DosFreeModulej", &function), NO_ERROR);
  EXPECT_EQ(reinterpret_cast<void *>(function), reinterpret_cast<void *>(&DosFreeModule));
  EXPECT_EQ(DosFreeModule(hmod), NO_ERROR);  // only queried: nothing to undo
}

TEST(DosModule, ModuleDirectoryAndFailures) {
  TempDir dir;
  // The folder of the running test binary, where libtkostestmod.so is built.
  std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe").parent_path();
  std::filesystem::copy_file(self / "libtkostestmod.so", dir.file("libtkoscopy.so"));
  dir.write("libtkosbad.so", "not a library");
  // With TK_MODULE_DIR set, TKOSCOPY is found as libtkoscopy.so in the temporary folder.
  setenv("TK_MODULE_DIR", dir.path().c_str(), 1);
  HMODULE hmod = 0;
  EXPECT_EQ(DosLoadModule(nullptr, 0, "TKOSCOPY", &hmod), NO_ERROR);
  EXPECT_EQ(DosFreeModule(hmod), NO_ERROR);
  struct Case {
    const char *name;
    APIRET rc;
  } cases[] = {
      {"TKOSBAD", ERROR_BAD_EXE_FORMAT},
      {"TKOSMISSING", ERROR_MOD_NOT_FOUND},
      {"/nowhere/libx.so", ERROR_MOD_NOT_FOUND},
  };
  for (const Case &c : cases) {
    // Eight bytes hold seven characters and the terminator: "TKOSMISSING" comes back as "TKOSMIS"
    // and "/nowhere/libx.so" as "/nowher".
    char failName[8] = "x";
    EXPECT_EQ(DosLoadModule(failName, sizeof failName, c.name, &hmod), c.rc) << c.name;
    EXPECT_EQ(std::string(failName), std::string(c.name).substr(0, 7));  // cut to the buffer
  }
  // The single load was freed, so the copy is no longer known by name.
  EXPECT_EQ(DosQueryModuleHandle("TKOSCOPY", &hmod), ERROR_MOD_NOT_FOUND);  // freed, so unloaded
  // Later tests should not search the temporary folder.
  unsetenv("TK_MODULE_DIR");
}

}  // namespace
