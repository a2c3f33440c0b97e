// The Windows side of the About box: the registry read through RegGetValueW,
// and the system-information tool started with CreateProcessW.

#include <windows.h>

#include <string_view>
#include <vector>

#include "app/about_box.h"

namespace app {

namespace {

std::wstring Wide(std::string_view utf8) {
  if (utf8.empty()) return {};
  const int length =
      ::MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
  std::wstring wide(static_cast<std::size_t>(length), L'\0');
  ::MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), wide.data(),
                        length);
  return wide;
}

std::string Utf8(std::wstring_view wide) {
  if (wide.empty()) return {};
  const int length = ::WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()),
                                           nullptr, 0, nullptr, nullptr);
  std::string utf8(static_cast<std::size_t>(length), '\0');
  ::WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), utf8.data(), length,
                        nullptr, nullptr);
  return utf8;
}

HKEY RootKey(RegistryRoot root) {
  switch (root) {
    case RegistryRoot::ClassesRoot:
      return HKEY_CLASSES_ROOT;
    case RegistryRoot::CurrentUser:
      return HKEY_CURRENT_USER;
    case RegistryRoot::Users:
      return HKEY_USERS;
    case RegistryRoot::LocalMachine:
      break;
  }
  return HKEY_LOCAL_MACHINE;
}

class WinRegistry : public Registry {
 public:
  // The lookup asks for more than reading (0x2003F); a user who is not an
  // administrator gets that on HKEY_LOCAL_MACHINE only as a refusal, so a
  // refused key is opened again for reading alone.
  std::optional<Key> OpenKey(RegistryRoot root, const std::string& path,
                             std::uint32_t access) override {
    const std::wstring wide = Wide(path);
    HKEY key = nullptr;
    LSTATUS status = ::RegOpenKeyExW(RootKey(root), wide.c_str(), 0, access, &key);
    if (status == ERROR_ACCESS_DENIED) {
      status = ::RegOpenKeyExW(RootKey(root), wide.c_str(), 0, KEY_READ, &key);
    }
    if (status != ERROR_SUCCESS) return std::nullopt;
    return reinterpret_cast<Key>(key);
  }

  // Strings come back as UTF-8 with their final NUL, numbers as their four
  // bytes, anything else as the bytes the system gave.
  std::optional<RegistryValue> QueryValue(Key key, const std::string& name,
                                          std::size_t capacity) override {
    const std::wstring wide = Wide(name);
    std::vector<wchar_t> buffer(capacity);
    DWORD type = 0;
    DWORD size = static_cast<DWORD>(buffer.size() * sizeof(wchar_t));
    const LSTATUS status = ::RegGetValueW(reinterpret_cast<HKEY>(key), nullptr, wide.c_str(),
                                          RRF_RT_ANY | RRF_NOEXPAND, &type, buffer.data(), &size);
    if (status != ERROR_SUCCESS) return std::nullopt;
    RegistryValue value;
    value.Type = type;
    if (type == REG_SZ || type == REG_EXPAND_SZ || type == REG_MULTI_SZ) {
      value.Data = Utf8(std::wstring_view(buffer.data(), size / sizeof(wchar_t)));
    } else {
      const auto* bytes = reinterpret_cast<const char*>(buffer.data());
      value.Data.assign(bytes, size);
    }
    return value;
  }

  void CloseKey(Key key) override { ::RegCloseKey(reinterpret_cast<HKEY>(key)); }
};

class WinStarter : public ProgramStarter {
 public:
  bool FileExists(const std::string& path) override {
    const DWORD attributes = ::GetFileAttributesW(Wide(path).c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
  }

  std::string FindProgram(const std::string& name) override {
    if (name.empty()) return "";
    std::vector<wchar_t> found(MAX_PATH * 4);
    const DWORD length = ::SearchPathW(nullptr, Wide(name).c_str(), L".exe",
                                       static_cast<DWORD>(found.size()), found.data(), nullptr);
    if (length == 0 || length >= found.size()) return "";
    return Utf8(std::wstring_view(found.data(), length));
  }

  // In a normal window with the focus; the tool runs on without us.
  bool Start(const std::string& program) override {
    std::wstring commandLine = L"\"" + Wide(program) + L"\"";
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESHOWWINDOW;
    startup.wShowWindow = SW_SHOWNORMAL;
    PROCESS_INFORMATION process{};
    if (!::CreateProcessW(Wide(program).c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0,
                          nullptr, nullptr, &startup, &process)) {
      return false;
    }
    ::CloseHandle(process.hThread);
    ::CloseHandle(process.hProcess);
    return true;
  }
};

}  // namespace

std::unique_ptr<Registry> SystemRegistry() { return std::make_unique<WinRegistry>(); }

std::unique_ptr<ProgramStarter> SystemProgramStarter() { return std::make_unique<WinStarter>(); }

}  // namespace app
