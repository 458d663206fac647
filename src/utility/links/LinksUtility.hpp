#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Quelt {

// Opens the maker's privacy-policy page in the system browser.
class LinksUtility {
public:
    // Starts a program with an argument vector (no shell); true when the process started.
    using Launcher = std::function<bool(const std::vector<std::string>& arguments)>;

    // The address is fixed when the game is built.
    static const std::string& PrivacyPolicy();
    static void OpenPrivacyPolicy();
    // There is no separate terms page: this opens the privacy-policy address too.
    static void OpenTermsOfService();

    // Hands an http or https address to `xdg-open`; anything else is logged and not opened.
    static void OpenUrl(std::string_view url);
    static bool IsOpenableAddress(std::string_view url);

    // Tests replace the launcher to see what would be started; an empty one restores the real one.
    static Launcher SetLauncher(Launcher launcher);
    // Starts the program found on PATH and reaps it in the background.
    static bool SpawnDetached(const std::vector<std::string>& arguments);
};

} // namespace Quelt
