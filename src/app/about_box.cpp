/*
 * Fills the about dialog's labels from constants and wires its controls: OK closes the form, the
 * icon label shows a thank-you message, and the system information button tries to start a system
 * information tool. The tool is looked up in the registry through GetKeyValue, which turns a
 * stored value into text. Only when the registry gives no folder for it does the code search
 * kSystemInfoTools through the ProgramStarter. NoRegistry gives a registry with no keys, so every
 * lookup comes back not found and only that search is left. The constructor sets the handlers, and
 * Load sets the captions.
 */
#include "app/about_box.h"

#include <exception>

#include "app/about_box_controls.h"
#include "app/session.h"

namespace app {

namespace ctl = about_box_controls;

namespace {

// Every key open fails, so GetKeyValue returns Found false and an empty value without querying or
// closing a key.
class EmptyRegistry : public Registry {
 public:
  std::optional<Key> OpenKey(RegistryRoot, const std::string&, std::uint32_t) override {
    return std::nullopt;
  }
  std::optional<RegistryValue> QueryValue(Key, const std::string&, std::size_t) override {
    return std::nullopt;
  }
  void CloseKey(Key) override {}
};

}  // namespace

std::unique_ptr<Registry> NoRegistry() { return std::make_unique<EmptyRegistry>(); }

KeyValue GetKeyValue(Registry& registry, RegistryRoot root, const std::string& keyPath,
                     const std::string& valueName) {
  // A key that does not open yields the default KeyValue; a key that opens is closed whether or
  // not the value is found.
  const auto key = registry.OpenKey(root, keyPath, kKeyAccess);
  if (!key) return {};
  KeyValue result;
  if (auto value = registry.QueryValue(*key, valueName, kValueCapacity)) {
    result.Found = true;
    const std::string& data = value->Data;
    // A number is read from up to four little-endian bytes, with missing high bytes left zero:
    // 0x10 0x27 gives 16 + 39 * 256 = 10000, written as "10000".
    if (value->Type == kRegistryNumber) {
      std::uint32_t number = 0;
      for (std::size_t i = 0; i < data.size() && i < 4; ++i)
        number |= static_cast<std::uint32_t>(static_cast<unsigned char>(data[i])) << (8 * i);
      result.Value = std::to_string(number);
    } else {
      // Only one trailing zero byte is dropped: "abc\0" becomes "abc", and empty data stays empty.
      const bool terminated = !data.empty() && data.back() == '\0';
      result.Value.assign(data, 0, data.size() - (terminated ? 1 : 0));
    }
  }
  registry.CloseKey(*key);
  return result;
}

AboutORB::AboutORB(ui::Form& form, ui::Toolkit& toolkit, Registry& registry,
                   ProgramStarter& starter)
    : form_(form), toolkit_(toolkit), registry_(registry), starter_(starter) {
  // The handlers capture this, so the object must outlive any click on its form.
  form.GetButton(ctl::kOk).OnClick = [this] { form_.Close(); };
  form.GetButton(ctl::kSysInfo).OnClick = [this] { StartSysInfo(); };
  form.GetLabel(ctl::kIcon).OnClick = [this] { ThankYou(); };
}

void AboutORB::Load() {
  form_.SetCaption(std::string("About ") + kAppTitle);
  form_.GetLabel(ctl::kTitle).SetCaption(kAppTitle);
  form_.GetLabel(ctl::kVersion).SetCaption(VersionText());
  form_.GetLabel(ctl::kBeta).SetCaption(kBetaLabel);
  form_.GetLabel(ctl::kCredit).SetCaption(CreditText());
  form_.GetLabel(ctl::kCopyright).SetCaption(CopyrightText());
  form_.GetLabel(ctl::kDisclaimer).SetCaption(DisclaimerText());
}

// Joins the three version numbers with dots: 1, 2 and 3 give "Version 1.2.3".
std::string AboutORB::VersionText() {
  return "Version " + std::to_string(kVersionMajor) + "." + std::to_string(kVersionMinor) + "." +
         std::to_string(kVersionRevision);
}

const char* AboutORB::CreditText() {
  return "Made for the league's general managers by the Rink Desk developers";
}

const char* AboutORB::CopyrightText() { return "Copyright (c) 2002 the Rink Desk developers"; }

const char* AboutORB::DisclaimerText() {
  return "Warning: this program comes with no promise that it is good for anything at all, "
         "least of all for winning the cup. Should it cost you a season, a trade or your "
         "temper, the loss is yours; its makers owe you nothing beyond what the law insists "
         "on. You may install your copy on as many of your own machines as you like for your "
         "own use, but you may not share it, take it apart to see how it works, or put it to "
         "any unlawful use.";
}

const char* AboutORB::ThankYouText() {
  return "Thank you to our families, who put up with the late nights.\n"
         "Thank you to every general manager who tried the early builds\n"
         "and told us what broke.\n"
         "And thank you to the commissioners who keep the leagues running.";
}

void AboutORB::ThankYou() {
  toolkit_.MsgBox(ThankYouText(), "Thank You", ui::Icon::None, ui::Buttons::Ok);
}

bool AboutORB::StartTool(const std::string& program) {
  // An empty path never reaches the starter; otherwise the starter's own result decides.
  return !program.empty() && starter_.Start(program);
}

void AboutORB::StartSysInfo() {
  bool started = false;
  try {
    // First choice: the PATH value of the first key, started as it is.
    const KeyValue tool = GetKeyValue(registry_, RegistryRoot::LocalMachine,
                                      "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO", "PATH");
    if (tool.Found) {
      started = StartTool(tool.Value);
    } else {
      const KeyValue folder = GetKeyValue(registry_, RegistryRoot::LocalMachine,
                                          "SOFTWARE\\Microsoft\\Shared Tools Location", "MSINFO");
      // The program name is appended to the folder value even when the key was not found; it is
      // used only when the key was found.
      const std::string program = folder.Value + "\\MSINFO32.EXE";
      // When the folder key is found but the file is missing, nothing is started and the message
      // below is shown; the tool search runs only when that key is absent.
      if (folder.Found && starter_.FileExists(program)) {
        started = StartTool(program);
      } else if (!folder.Found) {
        // No Windows tool: a comparable one of this desktop, when one is installed.
        for (const auto& name : kSystemInfoTools) {
          // The first tool in kSystemInfoTools that the starter finds is the one tried; the search
          // stops there even if that tool fails to start.
          const std::string found = starter_.FindProgram(name);
          if (!found.empty()) {
            started = StartTool(found);
            break;
          }
        }
      }
    }
  } catch (const std::exception&) {
    // Any standard exception from the lookups or the starter counts as nothing started.
    started = false;
  }
  // Every path that starts nothing ends in this one message.
  if (!started) toolkit_.MsgBox(kSysInfoUnavailable, kAppTitle, ui::Icon::None, ui::Buttons::Ok);
}

}  // namespace app
