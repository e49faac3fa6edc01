// The message sent when a watch ends: its texts, the address check, each
// form's request byte for byte, and what a send reports.

#include <gtest/gtest.h>

#include "message/message_address.h"
#include "message/message_form.h"
#include "message/message_texts.h"

namespace dozorik {
namespace {

using namespace std::chrono_literals;
using Headers = std::vector<std::pair<std::string, std::string>>;

// Quotes, a backslash, a line end, a tab, a control character and Slovak letters.
const std::string kText = "Dozorik na PC-KUCHYŇA: \"úloha\" C:\\Temp\nďalší\t\x01 záťaž";
const std::string kToken = "tk_9fQ2xLw7";
const std::string kAddress = "https://ntfy.example.sk/dozorik-" + kToken + "?auth=" + kToken;

TEST(MessageForm, NamedByTheStoredValueWithNtfyForAnythingElse) {
  const std::pair<const char*, MessageForm> cases[] = {
      {"ntfy", MessageForm::Ntfy},
      {" JSON ", MessageForm::Json},
      {"Telegram", MessageForm::Telegram},
      {"text\t", MessageForm::Text},
      {"", MessageForm::Ntfy},
      {"discord", MessageForm::Ntfy},
      {"js on", MessageForm::Ntfy},
  };
  for (const auto& [name, form] : cases) EXPECT_EQ(messageFormNamed(name), form) << name;
}

TEST(MessageAddress, OnlyHttpAndHttpsWithAServerPass) {
  const std::pair<const char*, const char*> cases[] = {
      {"http://192.168.1.10:8080/dozorik", nullptr},
      {"  HTTPS://ntfy.sh/moja-tema\t", nullptr},
      {"https://api.telegram.org/bot1:AA/sendMessage?chat_id=-100", nullptr},
      {"http://[::1]:8080/x", nullptr},
      {"https://hooks.slack.com", nullptr},
      {"", "Adresa pre správy nie je zadaná."},
      {" \t ", "Adresa pre správy nie je zadaná."},
      {"ftp://server/subor", "Adresa pre správy musí začínať na http:// alebo https://."},
      {"file:///C:/Dozorik/sprava.txt",
       "Adresa pre správy musí začínať na http:// alebo https://."},
      {"ntfy.sh/tema", "Adresa pre správy musí začínať na http:// alebo https://."},
      {"https://", "V adrese pre správy chýba názov servera."},
      {"http:///cesta", "V adrese pre správy chýba názov servera."},
      {"https://:443/x", "V adrese pre správy chýba názov servera."},
      {"https://ntfy .sh/x", "Adresa pre správy nesmie obsahovať medzery ani riadiace znaky."},
      {"https://ja:heslo@ntfy.sh/x",
       "Adresa pre správy nesmie obsahovať meno ani heslo (časť pred @)."},
      {"https://ntfy,sh/x", "Názov servera v adrese pre správy obsahuje nepovolené znaky."},
      {"http://[::1/x", "Názov servera v adrese pre správy obsahuje nepovolené znaky."},
      {"http://server:0/", "Port v adrese pre správy musí byť číslo od 1 do 65535."},
      {"http://server:65536/", "Port v adrese pre správy musí byť číslo od 1 do 65535."},
      {"http://server:/", "Port v adrese pre správy musí byť číslo od 1 do 65535."},
  };
  for (const auto& [address, problem] : cases) {
    EXPECT_EQ(addressProblem(address).value_or("none"), problem ? problem : "none") << address;
  }
  // What is wrong never repeats what was typed: it may carry a token.
  EXPECT_EQ(addressProblem("ftp://" + kToken)->find(kToken), std::string::npos);
}

TEST(MessageTexts, NameTheComputerTheTimeAndWhatHappened) {
  EXPECT_EQ(watchEndedText("PC-KUCHYNA", "03:12", 10, 50s, EndAction::ShutDown),
            "Dozorik na PC-KUCHYNA: úloha skončila o 03:12 (záťaž pod 10 % 50 s). "
            "Akcia: vypnutie počítača.");
  EXPECT_EQ(watchEndedText("", "3:12 PM", 80, 5200ms, EndAction::Beep),
            "Dozorik: úloha skončila o 3:12 PM (záťaž pod 80 % 5,2 s). Akcia: pípnutie.");
  EXPECT_EQ(actionFailedText("PC-KUCHYNA", "03:12", EndAction::Restart, " Systém odmietol. "),
            "Dozorik na PC-KUCHYNA: akcia reštart počítača zlyhala o 03:12: Systém odmietol.");
  EXPECT_EQ(testMessageText("PC-KUCHYNA", "03:12"),
            "Dozorik na PC-KUCHYNA: skúšobná správa o 03:12.");
  const std::pair<EndAction, const char*> names[] = {
      {EndAction::LaunchFile, "spustenie súboru"},
      {EndAction::Sleep, "uspanie počítača"},
      {EndAction::ShutDown, "vypnutie počítača"},
      {EndAction::Restart, "reštart počítača"},
      {EndAction::Beep, "pípnutie"},
  };
  for (const auto& [action, name] : names) EXPECT_EQ(endActionName(action), name);
}

}  // namespace
}  // namespace dozorik
