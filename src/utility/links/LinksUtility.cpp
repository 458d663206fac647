/*
 * Opens web pages by starting xdg-open as a separate process. Both page openers go through
 * OpenUrl, which checks the address before anything is started and then uses the launcher held in
 * CurrentLauncher, or SpawnDetached when that is empty. Callers get no result; a refusal or failed
 * start is only logged.
 */
#include "utility/links/LinksUtility.hpp"

#include "engine/log/Log.hpp"

#include <spawn.h>
#include <sys/wait.h>
#include <thread>

#ifndef BRINDLEWOOD_PRIVACY_POLICY_URL
#define BRINDLEWOOD_PRIVACY_POLICY_URL "https://brindlewood.example/privacy"
#endif

extern char** environ;

namespace Quelt {
namespace {

// One launcher for the whole process, created empty on first use.
LinksUtility::Launcher& CurrentLauncher() {
    static LinksUtility::Launcher launcher;
    return launcher;
}

bool StartsWith(std::string_view text, std::string_view prefix) {
    return text.substr(0, prefix.size()) == prefix;
}

} // namespace

const std::string& LinksUtility::PrivacyPolicy() {
    static const std::string address = BRINDLEWOOD_PRIVACY_POLICY_URL;
    return address;
}

void LinksUtility::OpenPrivacyPolicy() {
    OpenUrl(PrivacyPolicy());
}

void LinksUtility::OpenTermsOfService() {
    OpenUrl(PrivacyPolicy());
}

bool LinksUtility::IsOpenableAddress(std::string_view url) {
    const bool web = StartsWith(url, "https://") || StartsWith(url, "http://");
    if (!web || url.size() <= std::string_view("https://").size()) {
        return false;
    }
    // The cast keeps bytes from 0x80 up, as in UTF-8 text, from comparing as negative and being
    // refused.
    for (const char c : url) {
        // No spaces or control characters: the address goes to another program as one argument.
        if (static_cast<unsigned char>(c) <= 0x20 || c == 0x7F) {
            return false;
        }
    }
    return true;
}

void LinksUtility::OpenUrl(std::string_view url) {
    if (!IsOpenableAddress(url)) {
        Engine::Log::Error("Refusing to open an address that is not http or https: " + std::string(url));
        return;
    }
    const std::vector<std::string> arguments{"xdg-open", std::string(url)};
    const Launcher& launcher = CurrentLauncher();
    const bool started = launcher ? launcher(arguments) : SpawnDetached(arguments);
    if (!started) {
        Engine::Log::Warning("Could not start xdg-open for " + std::string(url));
    }
}

LinksUtility::Launcher LinksUtility::SetLauncher(Launcher launcher) {
    Launcher previous = std::move(CurrentLauncher());
    CurrentLauncher() = std::move(launcher);
    return previous;
}

bool LinksUtility::SpawnDetached(const std::vector<std::string>& arguments) {
    if (arguments.empty()) {
        return false;
    }
    // These pointers borrow the strings' storage, so arguments must stay unchanged until the spawn
    // call returns.
    std::vector<char*> argv;
    argv.reserve(arguments.size() + 1);
    for (const std::string& argument : arguments) {
        argv.push_back(const_cast<char*>(argument.c_str()));
    }
    // posix_spawnp finds the end of the list by this null pointer.
    argv.push_back(nullptr);
    pid_t child = 0;
    if (posix_spawnp(&child, argv[0], nullptr, nullptr, argv.data(), environ) != 0) {
        return false;
    }
    // Reap the child whenever it ends, so it leaves no zombie behind.
    std::thread([child] {
        // The process id is captured by value because the detached thread can outlive this call.
        int status = 0;
        waitpid(child, &status, 0);
    }).detach();
    return true;
}

} // namespace Quelt
