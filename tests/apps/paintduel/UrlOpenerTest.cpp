#include <gtest/gtest.h>

#include "apps/paintduel/UrlOpener.h"
#include "engine/app/Log.h"

namespace pd {
namespace {

TEST(UrlOpenerTest, OnlyPlainHttpsAddressesReachTheBrowser) {
    CaptureLogSink log;
    ScopedLogSink scope(log);
    // Each of these is refused before any program starts.
    const char* refused[] = {
        "http://example.com/privacy",  // not https
        "file:///etc/passwd",          // not a web page
        "https://",                    // no host
        "https://a.com/x y",           // a blank would split the argument
        "https://a.com/\nrm -rf /",    // control characters
        "--help",                      // an option for xdg-open
        "javascript:alert(1)",
    };
    for (const char* url : refused) {
        SCOPED_TRACE(url);
        EXPECT_FALSE(OpenInBrowser(url));
    }
    EXPECT_EQ(log.Count(LogLevel::Error), static_cast<int>(std::size(refused)));
}

}  // namespace
}  // namespace pd
