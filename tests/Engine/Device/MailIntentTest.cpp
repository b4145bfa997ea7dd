/*
 * Checks mail sending on a desktop, where a message is written as a file to an outbox folder and,
 * if the environment names a handler program, that program is started with the file. The tests
 * send mails, parse the files back and compare headers and bodies, then look at the bridge's
 * record of each send. Handlers are small shell scripts written into the data folder; they run as
 * separate processes, so tests must wait for them before reading their results.
 */
#include <stdlib.h>
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "Engine/Device/DeviceBridge.h"
#include "tests/Engine/Device/DeviceFixture.h"
#include "tests/Engine/Device/ParsedMail.h"

namespace {

namespace fs = std::filesystem;
using Engine::DeviceBridge;
using Engine::MailIntent;

constexpr const char* kGmail = "com.google.android.gm";

class MailIntentTest : public Testing::DeviceFixture {
 protected:
  // Sends and reads the outbox file back; fails the test when the send or the file is missing.
  Testing::ParsedMail SendAndParse(const MailIntent& intent) {
    EXPECT_TRUE(DeviceBridge::SendEmail(intent));
    // The path comes from the newest record, so this must directly follow the send.
    const std::string path = DeviceBridge::Calls().mails.back().filePath;
    EXPECT_FALSE(path.empty());
    return Testing::ParseMail(ReadAll(path));
  }

  // A handler that records how many arguments it got, each argument, and the file it was given.
  std::string WriteHandler(const std::string& body = {}) {
    const std::string path = DataFile("handler.sh");
    // The script finds its own folder through $0, so its output lands in the data folder. The body
    // is added at the end, where an exit line sets the script's exit code. The unnamed stream
    // closes with this statement, before the script can be started; Linux refuses to run a file
    // that is still open for writing.
    std::ofstream(path) << "#!/bin/sh\n"
                           "dir=$(dirname \"$0\")\n"
                           "printf '%s\\n' \"$#\" \"$@\" > \"$dir/argv.txt\"\n"
                           "cat \"$1\" > \"$dir/received.eml\"\n"
                        << body;
    // The new file is not executable by default, and the handler must be.
    fs::permissions(path, fs::perms::owner_all);
    return path;
  }
};

// A mail to send, with the transfer encoding expected for its body.
struct FieldCase {
  const char* name;
  std::string address;
  std::string subject;
  std::string body;
  const char* encoding;
};

TEST_F(MailIntentTest, EveryFieldReadsBackAsSent) {
  const std::string longAscii(2000, 'x');
  std::string longUtf8;
  // Each round adds 2 + 3 + 4 = 9 bytes, so a cut at a multiple of 9 falls between characters. The
  // subject case takes 9 * 30 = 270 bytes, which is 90 whole characters.
  for (int i = 0; i < 120; ++i) longUtf8 += "\xC3\xA9\xE6\x97\xA5\xF0\x9F\x98\x80";  // é日😀
  // Short ASCII lines go out as 7bit; non-ASCII text, long lines and control characters need
  // quoted-printable. The encoding describes the body alone, so a non-ASCII subject can come with
  // a 7bit body. A subject that merely looks like an encoded word must itself be encoded, or a
  // reader would decode it into other text.
  const std::vector<FieldCase> cases = {
      {"plain", "support@example.com", "[Pyrel] [1.0.2.0.0] [0A1B2C3D] Terjadi kesalahan",
       "Halo,\n\n\n\nOS Version : Linux\nRAM Size : 2048\nERROR STACKTRACE :\nat Main()", "7bit"},
      {"non-ASCII subject and body", "dukungan@example.co.id", "Laporan kesalahan \xE2\x80\x94 caf\xC3\xA9 \xE6\x97\xA5\xE6\x9C\xAC",
       "Terima kasih \xE2\x80\x94 caf\xC3\xA9\n\xF0\x9F\x98\x80 selesai", "quoted-printable"},
      {"long non-ASCII subject splits into whole characters", "a@example.com", longUtf8.substr(0, 9 * 30), "ok",
       "7bit"},
      {"long ASCII subject folds", "a@example.com",
       "[Pyrel] [1.0.2.0.0] [0A1B2C3D] a rather long subject that goes on well past the width of one "
       "header line and then some more words",
       "ok", "7bit"},
      {"text that looks encoded stays text", "a@example.com", "=?UTF-8?B?SGk=?= and =?", "=?UTF-8?B?SGk=?=",
       "7bit"},
      {"long lines", "a@example.com", "Lines", longAscii + "\n" + longUtf8 + "\nshort", "quoted-printable"},
      {"equals, trailing space and tabs", "a@example.com", "Escapes", "a=b =3D\nend   \nTab\t\n\tlead\n=",
       "quoted-printable"},
      {"mixed line ends", "a@example.com", "Breaks", "one\r\ntwo\rthree\nfour\n", "7bit"},
      {"control characters", "a@example.com", "Controls", std::string("nul\0bell\a", 9), "quoted-printable"},
      {"empty", "a@example.com", "", "", "7bit"},
  };
  for (const FieldCase& c : cases) {
    SCOPED_TRACE(c.name);
    const Testing::ParsedMail mail = SendAndParse({kGmail, c.address, c.subject, c.body});
    // The streamed text is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(mail.problems.empty()) << mail.problems.front();
    // Names are compared in order, so an extra, missing or moved header fails here.
    EXPECT_EQ(mail.Names(), (std::vector<std::string>{"From", "To", "Subject", "Date", "Message-ID", "MIME-Version",
                                                      "Content-Type", "Content-Transfer-Encoding"}));
    EXPECT_EQ(mail.Header("To"), c.address);
    EXPECT_EQ(mail.Subject(), c.subject);
    // Line ends are brought to a line feed before comparing, because a mail does not keep whether
    // a break was CR, LF or both.
    EXPECT_EQ(mail.Body(), Testing::ParsedMail::ToLf(c.body));
    EXPECT_EQ(mail.Header("Content-Transfer-Encoding"), c.encoding);
    EXPECT_EQ(mail.Header("Content-Type"), "text/plain; charset=UTF-8");
    EXPECT_EQ(mail.Header("MIME-Version"), "1.0");
    EXPECT_EQ(mail.Header("Date"), "Thu, 01 Jan 2026 00:00:00 +0000");  // the fixture's clock
    EXPECT_TRUE(std::regex_match(mail.Header("Message-ID"), std::regex("<[^<>@ ]+@[^<>@ ]+>")))
        << mail.Header("Message-ID");
    EXPECT_TRUE(std::regex_match(mail.Header("From"), std::regex("[A-Za-z0-9._-]+@[A-Za-z0-9._-]+")))
        << mail.Header("From");
    // The mail format recommends header lines of at most 78 characters, and quoted-printable
    // limits its lines to 76. Long subjects and bodies must therefore be folded or wrapped.
    EXPECT_LE(mail.longestHeaderLine, 78u);
    EXPECT_LE(mail.longestBodyLine, 76u);
    // Every encoded-word decodes to whole characters on its own.
    const std::string subjectField = mail.Header("Subject");
    // Finds each Base64 encoded word in the raw subject. Readers may decode words one at a time,
    // so a character split over two words could be damaged even when the joined subject compares
    // equal.
    const std::regex encodedWord(R"(=\?UTF-8\?B\?([^?]*)\?=)");
    for (std::sregex_iterator it(subjectField.begin(), subjectField.end(), encodedWord);
         it != std::sregex_iterator(); ++it) {
      const std::string text = Testing::ParsedMail::DecodeBase64((*it)[1]);
      ASSERT_FALSE(text.empty());
      // UTF-8 bytes after the first of a character have the form 10xxxxxx. The second byte of C3
      // A9, for example, gives A9 & C0 = 80 and would fail here.
      EXPECT_NE(static_cast<unsigned char>(text.front()) & 0xC0, 0x80) << "word starts inside a character";
    }
  }
  const Engine::DeviceCallRecord& calls = DeviceBridge::Calls();
  // The bridge is not reset inside the loop, so the record holds one mail per case in table order.
  ASSERT_EQ(calls.mails.size(), cases.size());
  EXPECT_EQ(calls.mails.front().intent.package, kGmail);
  EXPECT_EQ(calls.mails.front().intent.subject, cases.front().subject);
  EXPECT_TRUE(calls.mails.front().sent);
  std::set<std::string> files;
  for (const Engine::MailRecord& mail : calls.mails) {
    EXPECT_EQ(fs::path(mail.filePath).parent_path(), fs::path(DataFile(DeviceBridge::kOutboxFolder)));
    files.insert(mail.filePath);
  }
  // The clock stands still during the test, so file names built from the time alone would collide.
  // The set drops duplicates and would then be smaller than the table.
  EXPECT_EQ(files.size(), cases.size()) << "two mails of the same instant shared a file";
}

TEST_F(MailIntentTest, LineBreaksInAHeaderValueCannotAddAHeader) {
  // CR and LF alone, together and doubled, as well as breaks followed by a tab or space, which the
  // mail format reads as a folded header.
  const std::vector<std::string> breaks = {"\r\n", "\n", "\r", "\r\n\r\n", "\n\t", "\r\n "};
  for (const std::string& lineBreak : breaks) {
    // Prints the break in escaped form, since a raw one would be invisible in the output.
    SCOPED_TRACE(::testing::PrintToString(lineBreak));
    const std::string address = "support@example.com" + lineBreak + "Bcc: thief@example.com";
    const std::string subject = "Help" + lineBreak + "Bcc: thief@example.com" + lineBreak + "X-Evil: 1";
    const Testing::ParsedMail mail = SendAndParse({kGmail, address, subject, "body"});
    EXPECT_TRUE(mail.problems.empty()) << mail.problems.front();
    EXPECT_EQ(mail.Count("Bcc"), 0);
    EXPECT_EQ(mail.Count("X-Evil"), 0);
    // The same eight headers as for any other mail, so nothing was added under another name
    // either.
    EXPECT_EQ(mail.headers.size(), 8u);
    EXPECT_EQ(mail.Body(), "body");
    // The text stays in its own field, with the break made a space.
    EXPECT_EQ(mail.Header("To"), "support@example.com Bcc: thief@example.com");
    // A run of breaks and the blanks after it becomes a single space, so all six variants give the
    // same text.
    EXPECT_EQ(mail.Subject(), "Help Bcc: thief@example.com X-Evil: 1");
  }
}

TEST_F(MailIntentTest, TheHandlerGetsTheFilePathAsItsOnlyArgument) {
  // The marker would appear if the message text were run by a shell, and the other file would
  // vanish. Both are checked at the end.
  const std::string marker = DataFile("pwned");
  const std::string keep = DataFile("keep");
  std::ofstream(keep) << "still here";
  setenv(DeviceBridge::kMailHandlerVariable, WriteHandler().c_str(), 1);

  // Mixes command substitution, separators, pipes, quotes and a trailing backslash, so that a
  // single way of quoting could not hide the use of a shell.
  const std::string hostile = "$(touch " + marker + ") `touch " + marker + "` ; rm -f " + keep + " | touch " +
                              marker + " && touch " + marker + " ' \" \\";
  ASSERT_TRUE(DeviceBridge::SendEmail({kGmail, "a@example.com" + hostile, hostile, hostile + "\n" + hostile}));
  // The script's output files and exit code are complete only once it has ended.
  ASSERT_TRUE(DeviceBridge::WaitForMailHandlers(std::chrono::seconds(10)));

  const Engine::MailRecord& record = DeviceBridge::Calls().mails.back();
  EXPECT_TRUE(record.sent);
  EXPECT_GT(record.handlerProcess, 0);
  EXPECT_EQ(record.handlerExitCode, 0);
  // The script writes its argument count and then each argument, so this means one argument, the
  // path itself.
  EXPECT_EQ(ReadAll(DataFile("argv.txt")), "1\n" + record.filePath + "\n");
  // The script copied the file while running. A match with the final file shows that writing had
  // finished before the handler started.
  EXPECT_EQ(ReadAll(DataFile("received.eml")), ReadAll(record.filePath)) << "the file was not complete at start";
  EXPECT_EQ(Testing::ParseMail(ReadAll(record.filePath)).Subject(), hostile);
  EXPECT_FALSE(fs::exists(marker));
  EXPECT_EQ(ReadAll(keep), "still here");
}

TEST_F(MailIntentTest, AHandlerThatFailsIsLogged) {
  setenv(DeviceBridge::kMailHandlerVariable, WriteHandler("exit 3\n").c_str(), 1);
  // The send succeeds because the handler could be started; its failure shows up later, in the
  // exit code and a warning.
  ASSERT_TRUE(DeviceBridge::SendEmail({kGmail, "a@example.com", "s", "b"}));
  ASSERT_TRUE(DeviceBridge::WaitForMailHandlers(std::chrono::seconds(10)));
  EXPECT_EQ(DeviceBridge::Calls().mails.back().handlerExitCode, 3);
  EXPECT_EQ(log_.OfType(Engine::LogType::Warning).size(), 1u);
}

// A way to make sending fail at once, and whether the message file should still exist afterwards.
struct FailureCase {
  const char* name;
  std::function<void(const std::string& dataFolder)> prepare;  // sets the handler or spoils the outbox
  bool fileWritten;
};

TEST_F(MailIntentTest, FailuresAreReportedAndKeepTheMessage) {
  auto handler = [](const std::string& value) { setenv(DeviceBridge::kMailHandlerVariable, value.c_str(), 1); };
  // The handler must be an absolute path to an executable regular file. The outbox case comes last
  // because it deletes the folder, along with earlier messages, and puts a file in its place, so
  // later cases could not write.
  const std::vector<FailureCase> cases = {
      {"relative handler path", [&](const std::string&) { handler("handler.sh"); }, true},
      {"missing handler", [&](const std::string& data) { handler(data + "/nowhere/handler"); }, true},
      {"handler not executable",
       [&](const std::string& data) {
         std::ofstream(data + "/plain.sh") << "#!/bin/sh\n";
         // Readable and writable but without the execute right, so the file exists and still
         // cannot be started.
         fs::permissions(data + "/plain.sh", fs::perms::owner_read | fs::perms::owner_write);
         handler(data + "/plain.sh");
       },
       true},
      {"handler is a folder", [&](const std::string& data) { handler(data); }, true},
      {"outbox is a file",
       [&](const std::string& data) {
         fs::remove_all(data + "/outbox");
         std::ofstream(data + "/outbox") << "x";
       },
       false},
  };
  for (const FailureCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Removes the previous case's handler, so that the outbox case fails because of the outbox
    // alone.
    unsetenv(DeviceBridge::kMailHandlerVariable);
    c.prepare(Engine::DataFolder::Path());
    log_.Clear();
    EXPECT_FALSE(DeviceBridge::SendEmail({kGmail, "a@example.com", "Subject", "Body"}));
    const Engine::MailRecord& record = DeviceBridge::Calls().mails.back();
    EXPECT_FALSE(record.sent);
    // Zero means that no process was started.
    EXPECT_EQ(record.handlerProcess, 0);
    // The message is written before the handler is tried, so a bad handler leaves the text on disk
    // and only a blocked outbox loses it.
    EXPECT_EQ(!record.filePath.empty() && fs::exists(record.filePath), c.fileWritten);
    EXPECT_EQ(log_.OfType(Engine::LogType::Error).size(), 1u);
  }
  // Failed sends are recorded like successful ones, one entry for each case.
  EXPECT_EQ(DeviceBridge::Calls().mails.size(), cases.size());
}

}  // namespace
