/*
 * Checks which addresses may be opened and how a program is started for them. Opening goes through
 * a replaceable launcher held by LinksUtility, so the tests install a recorder and inspect the
 * argument lists without starting a browser. The spawn test bypasses the recorder and starts a
 * real process.
 */
#include "utility/links/LinksUtility.hpp"

#include "engine/log/LogCapture.hpp"
#include "utility/debugging/DebugSettings.hpp"

#include <gtest/gtest.h>

namespace {

using Quelt::LinksUtility;

// Installs itself as the launcher for its lifetime and puts the former one back on destruction.
// The installed lambda holds this object's address, so the recorder must stay where it was built;
// nested recorders must end in reverse order.
class RecordingLauncher {
public:
    RecordingLauncher() {
        previous = LinksUtility::SetLauncher([this](const std::vector<std::string>& arguments) {
            calls.push_back(arguments);
            return true;
        });
    }
    ~RecordingLauncher() { LinksUtility::SetLauncher(previous); }
    std::vector<std::vector<std::string>> calls;

private:
    LinksUtility::Launcher previous;
};

TEST(LinksUtility, PrivacyAndTermsOpenTheSameAddressThroughXdgOpen) {
    RecordingLauncher launcher;
    LinksUtility::OpenPrivacyPolicy();
    LinksUtility::OpenTermsOfService();
    ASSERT_EQ(launcher.calls.size(), 2u);
    EXPECT_EQ(launcher.calls[0], (std::vector<std::string>{"xdg-open", LinksUtility::PrivacyPolicy()}));
    EXPECT_EQ(launcher.calls[0], launcher.calls[1]);
    EXPECT_TRUE(LinksUtility::IsOpenableAddress(LinksUtility::PrivacyPolicy()));
}

TEST(LinksUtility, OnlyWebAddressesAreOpened) {
    // The scheme must be lower-case http or https, something must follow it, and spaces or line
    // breaks rule the address out.
    const std::pair<const char*, bool> cases[] = {
        {"https://example.org/privacy", true},
        {"http://example.org", true},
        {"file:///etc/passwd", false},
        {"-h", false},
        {"https://", false},
        {"javascript:alert(1)", false},
        {"https://a b", false},
        {"https://a\nrm", false},
        {"HTTPS://example.org", false},
    };
    for (const auto& [url, openable] : cases) {
        EXPECT_EQ(LinksUtility::IsOpenableAddress(url), openable) << url;
    }
    RecordingLauncher launcher;
    // The capture has to exist before OpenUrl runs, because the refusal is visible only as a log
    // entry and an absent launcher call.
    Engine::LogCapture log;
    LinksUtility::OpenUrl("file:///etc/passwd");
    EXPECT_TRUE(launcher.calls.empty());
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "file:///etc/passwd"));
}

TEST(LinksUtility, SpawnStartsAProgramWithoutAShell) {
    EXPECT_TRUE(LinksUtility::SpawnDetached({"true"}));
    // A name that cannot be started must come back as false, so a failed start has to be reported
    // to the caller even though the process is detached.
    EXPECT_FALSE(LinksUtility::SpawnDetached({"brindlewood-no-such-program"}));
    EXPECT_FALSE(LinksUtility::SpawnDetached({}));
}

TEST(DebugSettings, DebugIsOff) {
    EXPECT_FALSE(Quelt::Debugging::DebugSettings::DebugEnabled());
}

} // namespace
