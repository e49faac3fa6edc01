// The message sent when a watch ends: its texts, the address check, each
// form's request byte for byte, and what a send reports.

#include <gtest/gtest.h>

#include "fakes/fake_http_client.h"
#include "message/message_address.h"
#include "message/message_sender.h"
#include "message/message_texts.h"

namespace dozorik {
namespace {

using namespace std::chrono_literals;
using Headers = std::vector<std::pair<std::string, std::string>>;

// Quotes, a backslash, a line end, a tab, control characters, an ampersand and Slovak letters.
const std::string kText = "Dozorik na PC-KUCHYŇA: \"úloha\" C:\\Temp\nďalší\t\x01\x1f & záťaž";
const std::string kToken = "tk_9fQ2xLw7";
const std::string kAddress = "https://ntfy.example.sk/dozorik-" + kToken + "?auth=" + kToken;

TEST(MessageRequest, EachFormArrivesByteForByte) {
  const std::string plain = "text/plain; charset=utf-8";
  const std::string json =
      R"("Dozorik na PC-KUCHYŇA: \"úloha\" C:\\Temp\nďalší\t\u0001\u001F & záťaž")";
  const struct {
    const char* form;
    Headers headers;
    std::string body;
  } cases[] = {
      {"ntfy", {{"Content-Type", plain}, {"Title", "Dozorik"}}, kText},
      {"json",
       {{"Content-Type", "application/json"}},
       "{\"content\":" + json + ",\"text\":" + json + "}"},
      {"telegram",
       {{"Content-Type", "application/x-www-form-urlencoded"}},
       "text=Dozorik%20na%20PC-KUCHY%C5%87A%3A%20%22%C3%BAloha%22%20C%3A%5CTemp%0A%C4%8Fal%C5%A1"
       "%C3%AD%09%01%1F%20%26%20z%C3%A1%C5%A5a%C5%BE"},
      {"text", {{"Content-Type", plain}}, kText},
  };
  for (const auto& c : cases) {
    fakes::FakeHttpClient server;
    const SendOutcome outcome =
        sendMessage(server, {" \t" + kAddress + "\r\n", messageFormNamed(c.form)}, kText, nullptr);
    EXPECT_TRUE(outcome.delivered) << c.form;
    ASSERT_EQ(server.posts.size(), 1u) << c.form;
    const HttpRequest& sent = server.posts[0].request;
    EXPECT_EQ(sent.url, kAddress) << c.form;  // without the blanks pasted around it
    EXPECT_EQ(sent.headers, c.headers) << c.form;
    EXPECT_EQ(sent.body, c.body) << c.form;
  }
}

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
      {"https://ntfy.sh?topic=x", nullptr},
      {"https://ntfy.sh/moja@tema", nullptr},
      {"", "Adresa pre správy nie je zadaná."},
      {"ftp://server/subor", "Adresa pre správy musí začínať na http:// alebo https://."},
      {"file:///C:/Dozorik/sprava.txt",
       "Adresa pre správy musí začínať na http:// alebo https://."},
      {"https://", "V adrese pre správy chýba názov servera."},
      {"https://:443/x", "V adrese pre správy chýba názov servera."},
      {"https://ntfy .sh/x", "Adresa pre správy nesmie obsahovať medzery ani riadiace znaky."},
      {"https://ja:heslo@ntfy.sh/x",
       "Adresa pre správy nesmie obsahovať meno ani heslo (časť pred @)."},
      {"https://ntfy,sh/x", "Názov servera v adrese pre správy obsahuje nepovolené znaky."},
      {"http://[::1/x", "Názov servera v adrese pre správy obsahuje nepovolené znaky."},
      {"http://server:0/", "Port v adrese pre správy musí byť číslo od 1 do 65535."},
      {"http://server:65536/", "Port v adrese pre správy musí byť číslo od 1 do 65535."},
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
}

TEST(MessageSending, AServerThatNeverAnswersCostsTheLimitAndNoReasonNamesTheAddress) {
  fakes::FakeHttpClient server;
  server.neverAnswers = true;
  int pumped = 0;
  const SendOutcome outcome =
      sendMessage(server, {kAddress, MessageForm::Json}, kText, [&] { ++pumped; });
  EXPECT_FALSE(outcome.delivered);
  EXPECT_EQ(outcome.reason, "server neodpovedal do 10 s");
  EXPECT_EQ(outcomeText(outcome), "Správa neodoslaná: server neodpovedal do 10 s.");
  ASSERT_EQ(server.posts.size(), 1u);
  EXPECT_EQ(server.posts[0].limit, 10s);  // the default bound
  EXPECT_EQ(server.waited, 10s);
  EXPECT_EQ(pumped, 200);  // the window's messages ran every 50 ms

  for (int kind = 0; kind <= static_cast<int>(HttpFailure::Other); ++kind) {
    const std::string reason =
        failureReason({std::nullopt, static_cast<HttpFailure>(kind), 12175}, 2s);
    EXPECT_FALSE(reason.empty()) << kind;
    for (const std::string& secret : {kAddress, kToken, std::string("ntfy.example.sk")}) {
      EXPECT_EQ(reason.find(secret), std::string::npos) << kind;
    }
  }
}

TEST(MessageSending, OnlyASuccessfulStatusIsADelivery) {
  const std::pair<int, const char*> cases[] = {
      {200, "Správa odoslaná (HTTP 200)."},  {204, "Správa odoslaná (HTTP 204)."},
      {199, "Správa neodoslaná: HTTP 199."}, {302, "Správa neodoslaná: HTTP 302."},
      {403, "Správa neodoslaná: HTTP 403."}, {500, "Správa neodoslaná: HTTP 500."},
  };
  for (const auto& [status, text] : cases) {
    fakes::FakeHttpClient server;
    server.answer = {status};
    EXPECT_EQ(outcomeText(sendMessage(server, {kAddress}, kText, nullptr)), text);
  }
  fakes::FakeHttpClient server;
  server.answer = {std::nullopt, HttpFailure::Refused};
  EXPECT_EQ(sendMessage(server, {kAddress}, kText, nullptr, 2s).reason, "spojenie odmietnuté");
}

TEST(MessageSending, AnUnusableAddressIsNeverTriedAndASecondSendWaitsForNone) {
  fakes::FakeHttpClient server;
  EXPECT_EQ(sendMessage(server, {"ftp://ntfy.sh/x"}, kText, nullptr).reason, "neplatná adresa");
  EXPECT_EQ(sendMessage(server, {""}, kText, nullptr).reason, "neplatná adresa");
  EXPECT_TRUE(server.posts.empty());

  // A click that the window's pump delivers while a message waits sends none.
  SendOutcome inner;
  sendMessage(server, {kAddress}, kText,
              [&] { inner = sendMessage(server, {kAddress}, kText, nullptr); });
  EXPECT_EQ(inner.reason, "iná správa sa ešte odosiela");
}

}  // namespace
// Each failure has its own reason, in the language asked for.
TEST(MessageSending, EveryReasonIsSaidInTheLanguageOfTheTexts) {
  const Texts english(Language::English);
  const std::pair<HttpFailure, const char*> reasons[] = {
      {HttpFailure::Busy, "another message is still being sent"},
      {HttpFailure::BadAddress, "invalid address"},
      {HttpFailure::TimedOut, "the server did not answer within 2 s"},
      {HttpFailure::NameNotFound, "server not found"},
      {HttpFailure::Refused, "connection refused"},
      {HttpFailure::ConnectionLost, "connection lost"},
      {HttpFailure::SecureChannel, "the secure connection (TLS) failed"},
      {HttpFailure::CertificateUntrusted, "the server's certificate is not trusted"},
      {HttpFailure::CertificateExpired, "the server's certificate is out of its validity"},
      {HttpFailure::CertificateWrongName, "the certificate belongs to another server"},
      {HttpFailure::CertificateRevoked, "the server's certificate was revoked"},
      {HttpFailure::CertificateInvalid, "the server's certificate is invalid"},
      {HttpFailure::RedirectRefused, "redirect refused"},
      {HttpFailure::Other, "connection error (code 12175)"},
  };
  for (const auto& [failure, reason] : reasons) {
    EXPECT_EQ(failureReason({std::nullopt, failure, 12175}, 2s, english), reason);
  }
  fakes::FakeHttpClient server;
  EXPECT_EQ(sendMessage(server, {"ntfy.sh/x"}, kText, nullptr, 2s, english).reason,
            "invalid address");
  server.neverAnswers = true;
  const SendOutcome late = sendMessage(server, {kAddress}, kText, nullptr, 10s, english);
  EXPECT_EQ(outcomeText(late, english), "Message not sent: the server did not answer within 10 s.");
}

}  // namespace dozorik
