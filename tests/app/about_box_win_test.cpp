// The About box's registry read and program starter against Windows' own
// registry and processes: values the test writes under HKEY_CURRENT_USER are
// read back through the same calls the System Info button makes.

#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "app/about_box.h"

namespace {

using app::RegistryRoot;

// A key of its own for each run, removed with everything under it at the end.
class RealRegistryTest : public testing::Test {
 protected:
  void SetUp() override {
    key_ = L"Software\\Rink Desk Tests\\" + std::to_wstring(::GetCurrentProcessId());
    keyText_ = "Software\\Rink Desk Tests\\" + std::to_string(::GetCurrentProcessId());
  }
  void TearDown() override {
    (void)::RegDeleteTreeW(HKEY_CURRENT_USER, L"Software\\Rink Desk Tests");
  }

  void SetString(const wchar_t* name, const std::wstring& value, DWORD type = REG_SZ) {
    ASSERT_EQ(::RegSetKeyValueW(HKEY_CURRENT_USER, key_.c_str(), name, type, value.c_str(),
                                static_cast<DWORD>((value.size() + 1) * sizeof(wchar_t))),
              ERROR_SUCCESS);
  }

  std::wstring key_;
  std::string keyText_;
};

TEST_F(RealRegistryTest, ReadsBackWhatTheTestWrote) {
  SetString(L"PATH", L"C:\\Program Files\\Tools\\msinfo32.exe");
  SetString(L"Caf\u00e9", L"Montr\u00e9al \u5317");  // names and values in any script
  SetString(L"Expand", L"%SystemRoot%\\x", REG_EXPAND_SZ);
  const DWORD number = 1234567;
  ASSERT_EQ(::RegSetKeyValueW(HKEY_CURRENT_USER, key_.c_str(), L"Number", REG_DWORD, &number,
                              sizeof number),
            ERROR_SUCCESS);

  const auto registry = app::SystemRegistry();
  const struct {
    const char* name;
    bool found;
    std::string value;
  } cases[] = {
      {"PATH", true, "C:\\Program Files\\Tools\\msinfo32.exe"},
      {"Caf\xC3\xA9", true,
       "Montr\xC3\xA9"
       "al \xE5\x8C\x97"},
      {"Expand", true, "%SystemRoot%\\x"},  // as stored, not expanded
      {"Number", true, "1234567"},
      {"Missing", false, ""},
  };
  for (const auto& c : cases) {
    const app::KeyValue got =
        app::GetKeyValue(*registry, RegistryRoot::CurrentUser, keyText_, c.name);
    EXPECT_EQ(got.Found, c.found) << c.name;
    EXPECT_EQ(got.Value, c.value) << c.name;
  }
  EXPECT_FALSE(
      app::GetKeyValue(*registry, RegistryRoot::CurrentUser, keyText_ + "\\Nowhere", "PATH").Found);
}

TEST(SystemTools, TheStarterFindsAndStartsWindowsPrograms) {
  const auto starter = app::SystemProgramStarter();
  const std::string shell = starter->FindProgram("cmd");
  ASSERT_FALSE(shell.empty());
  EXPECT_TRUE(starter->FileExists(shell));
  EXPECT_EQ(starter->FindProgram("no-such-program-anywhere"), "");
  EXPECT_TRUE(starter->Start(starter->FindProgram("hostname")));
  EXPECT_FALSE(starter->Start("C:\\nonexistent\\program.exe"));
}

}  // namespace
