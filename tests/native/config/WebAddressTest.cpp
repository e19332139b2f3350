/*
 * Checks the text built for web and mail links: percent encoding, query fields, complete support
 * and maker addresses, the browser's command line and the message for when it does not start.
 * Values are encoded before they join an address, and the separator depends on what the address
 * already holds. The two results with a capacity behave differently: a command line that is too
 * long is refused, a message is cut.
 */
#include "config/WebAddress.h"

#include <gtest/gtest.h>

#include "BuildConfig.h"

TEST(WebAddress, PercentEncodeKeepsOnlyAsciiLettersAndDigits) {
  // The string with a zero byte needs its explicit length of 2; built from the literal alone it
  // would end before the zero.
  const struct {
    std::string value, encoded;
  } cases[] = {
      {" ", "%20"},
      {"-", "%2D"},
      {"\xE9", "%E9"},
      {"AZaz09", "AZaz09"},
      {"", ""},
      {std::string("\0\xFF", 2), "%00%FF"},
      {"a.b_c~\r\n", "a%2Eb%5Fc%7E%0D%0A"},
  };
  for (const auto& c : cases) EXPECT_EQ(percentEncode(c.value), c.encoded) << c.value;
  // Each encoded byte takes three characters, so 100 question marks become 300.
  EXPECT_EQ(percentEncode(std::string(100, '?')).size(), 300u);
}

TEST(WebAddress, QueryFieldsStartWithQuestionMarkThenAmpersand) {
  std::string address = "mailto:a@b.example";
  // An empty value still writes the field's name and equals sign.
  appendQueryField(address, "cc", "");
  EXPECT_EQ(address, "mailto:a@b.example?cc=");
  appendQueryField(address, "subject", "Glyph Rain");
  EXPECT_EQ(address, "mailto:a@b.example?cc=&subject=Glyph%20Rain");
  std::string withQuery = "http://x.example/p?a=1";
  appendQueryField(withQuery, "b", "2");
  EXPECT_EQ(withQuery, "http://x.example/p?a=1&b=2");
}

// The dot in 2.0 is encoded as %2E here, while the maker page's query below keeps it.
TEST(WebAddress, SupportMailCarriesProductVersionAndSummary) {
  EXPECT_EQ(supportMailAddress("Version 2.0", "Memory:      512 MB\r\n"),
            "mailto:" GLYPHRAIN_SUPPORT_ADDRESS
            "?cc=&bcc=&subject=Glyph%20Rain&x-glyphrain-version=Version%202%2E0"
            "&body=Memory%3A%20%20%20%20%20%20512%20MB%0D%0A");
}

TEST(WebAddress, MakerPageQueryNamesProductVersionAndTag) {
  EXPECT_EQ(makerPageAddress("http://w.example/dl.html", "Version 2.0", ""),
            "http://w.example/dl.html?product=Glyph%20Rain&version=Version%202.0");
  // The from field appears only with a tag; the empty tag above leaves it out entirely.
  EXPECT_EQ(makerPageAddress("http://w.example/dl.html", "Version 2.0", "notice"),
            "http://w.example/dl.html?product=Glyph%20Rain&version=Version%202.0&from=notice");
}

// Everything from -nohome on is dropped, but the space before it stays, hence two spaces before
// the address.
TEST(WebAddress, BrowserCommandIsCutAtNoHomeAndRefusedWhenTooLong) {
  EXPECT_EQ(browserCommandLine("\"C:\\Web\\browser.exe\" -nohome", "http://x.example/"),
            "\"C:\\Web\\browser.exe\"  http://x.example/");
  EXPECT_EQ(browserCommandLine("\"C:\\Web\\browser.exe\" -nohome -other", "http://x.example/"),
            "\"C:\\Web\\browser.exe\"  http://x.example/");
  EXPECT_EQ(browserCommandLine("browser.exe", "http://x.example/"), "browser.exe http://x.example/");
  const std::string command = "b.exe";
  // Command, one space and address add up to the capacity exactly; one more character gives no
  // command at all.
  const std::string fits(kBrowserCommandCapacity - command.size() - 1, 'a');
  EXPECT_EQ(browserCommandLine(command, fits)->size(), kBrowserCommandCapacity);
  EXPECT_FALSE(browserCommandLine(command, fits + "a").has_value());
}

TEST(WebAddress, FailureMessageEndsWithTheAddressOrIsCutToItsBuffer) {
  EXPECT_EQ(browserFailureMessage("http://x.example/"),
            "The web browser could not be started, please visit the http://x.example/");
  const std::string longAddress(5000, 'x');
  const std::string message = browserFailureMessage(longAddress);
  EXPECT_EQ(message.size(), kBrowserMessageCapacity);
  // rfind from position 0 can match only at the start, which makes this a prefix test.
  EXPECT_EQ(message.rfind("The web browser could not be started, please visit the xxx", 0), 0u);
}

TEST(WebAddress, OnlyWebAndMailAddressesGoToTheShell) {
  for (const char* address : {"http://x.example/", "HTTPS://x.example/", "mailto:a@b.example?body=x"})
    EXPECT_TRUE(isWebOrMailAddress(address)) << address;
  // A single slash, as in http:/x, is not enough, and a drive letter does not count as a scheme.
  for (const char* address : {"", "C:\\Windows\\notepad.exe", "file:///C:/x", "calc", "http:/x", "javascript:x"})
    EXPECT_FALSE(isWebOrMailAddress(address)) << address;
}
