/*
 * Answers the game's host-service calls on a desktop. Calls come in two ways, through the
 * HostPlatform overrides and through the string-call backend, and both go through a Channel that
 * logs and records them before anything else happens. Scores, achievements and the leaderboard
 * then go to the local game services, while links, social pages and mail become a URL for the
 * opener. The backend holds its own copy of the Channel, but the services object is shared, so a
 * score submitted one way is there for a leaderboard opened the other way.
 */
#include "desktop/DesktopHostPlatform.h"

#include <cerrno>
#include <memory>
#include <sys/wait.h>
#include <unistd.h>

#include "Classes/core/GameConfig.h"
#include "Classes/host/ProjectUtils.h"
#include "Classes/state/PlayState.h"
#include "desktop/services/LocalGameServices.h"
#include "engine/base/Log.h"

namespace desktop {

namespace {

// Building a std::string from a null pointer is undefined, so a null argument becomes empty text
// here.
std::string text(const char* value) { return value ? value : ""; }
std::string flag(bool value) { return value ? "true" : "false"; }

// With a start position of 0, rfind can only match at the very beginning and does not scan the
// rest of the text.
bool startsWith(const std::string& text, const char* prefix) { return text.rfind(prefix, 0) == 0; }

// Everything but the unreserved characters of RFC 3986 is %-escaped.
std::string percentEncoded(const std::string& text)
{
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    // The byte must be unsigned: as a negative char, a byte above 0x7F would make c >> 4 a
    // negative index into kHex.
    for (unsigned char c : text) {
        const bool unreserved = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
                                c == '.' || c == '_' || c == '~';
        if (unreserved) {
            out += static_cast<char>(c);
        } else {
            out += '%';
            // High half first, then low: a space (0x20) gives "%20", and the two UTF-8 bytes C3 A9
            // give "%C3%A9".
            out += kHex[c >> 4];
            out += kHex[c & 0x0F];
        }
    }
    return out;
}

std::string joined(const std::vector<std::string>& args)
{
    std::string out;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (i > 0) out += ", ";
        out += args[i];
    }
    return out;
}

} // namespace

void openWithSystemHandler(const std::string& url)
{
    // Built before the fork: the child only execs.
    std::string program = "xdg-open";
    // execvp takes pointers to non-const char, so argv points into local copies rather than into
    // `url`.
    std::string argument = url;
    char* argv[] = {program.data(), argument.data(), nullptr};
    const pid_t child = fork();
    if (child < 0) {
        engine::log("host: could not start xdg-open for %s", url.c_str());
        return;
    }
    if (child == 0) {
        // The grandchild runs the handler; the child ends at once, so nothing is left to reap.
        const pid_t handler = fork();
        if (handler == 0) {
            execvp(argv[0], argv);
            // Reached only when execvp fails. _exit skips the exit handlers and stream buffers
            // copied from the game by the fork.
            _exit(127);
        }
        _exit(handler < 0 ? 1 : 0);
    }
    int status = 0;
    // A signal can interrupt the wait, which is then repeated. It is short, since the child exits
    // right after its own fork.
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
}

std::string urlForHostCall(const std::string& method, const std::string& param)
{
    // A link is passed on unchanged because it is already a whole address. The other calls put
    // `param` inside one, so it is escaped: the subject "Gold & ore" becomes "Gold%20%26%20ore".
    if (method == "openURL") return param;
    if (method == "openFacebookPage") return "https://www.facebook.com/" + percentEncoded(param);
    if (method == "openTwitterPage") return "https://twitter.com/intent/user?user_id=" + percentEncoded(param);
    if (method == "sendFeedbackByMail") {
        return std::string("mailto:") + config::kFeedbackAddress + "?subject=" + percentEncoded(param);
    }
    return {};
}

bool isOpenableUrl(const std::string& url)
{
    const bool web = startsWith(url, "https://") || startsWith(url, "http://");
    const bool mail = startsWith(url, "mailto:");
    return (web && url.size() > 8) || (mail && url.size() > 7);
}

void DesktopHostPlatform::Channel::report(const std::string& method, const std::vector<std::string>& args) const
{
    engine::log("host: %s(%s)", method.c_str(), joined(args).c_str());
    // Calling an empty std::function throws, so a run without a recorder only logs.
    if (recorder) recorder(method, args);
}

void DesktopHostPlatform::Channel::handleStringCall(const std::string& method, const std::string& param) const
{
    report(method, {param});
    // Handled before the `windowed` test, so the leaderboard request reaches the services in
    // headless runs too.
    if (method == "showLeaderBoard") {
        services->showLeaderboard(param);
        return;
    }
    const std::string url = urlForHostCall(method, param);
    if (url.empty() || !windowed) return;
    if (!isOpenableUrl(url)) {
        engine::log("host: %s is not a web or mail link; not opened", url.c_str());
        return;
    }
    if (opener) opener(url);
}

DesktopHostPlatform::DesktopHostPlatform(HostCallRecorder recorder, bool windowed, UrlOpener opener)
    : channel_{std::move(recorder), windowed, std::move(opener), std::make_shared<LocalGameServices>()}
{
}

DesktopHostPlatform& DesktopHostPlatform::install(HostCallRecorder recorder, bool windowed, UrlOpener opener)
{
    auto platform = std::make_unique<DesktopHostPlatform>(std::move(recorder), windowed, std::move(opener));
    DesktopHostPlatform& installed = *platform;
    // The reference and the backend are both taken before the move below, which leaves `platform`
    // null.
    nembrisk::setHostStringCallBackend(platform->stringCallBackend());
    HostPlatform::setCurrent(std::move(platform));
    // The library was loaded on the real clock; a headless run's manual clock starts elsewhere.
    ProjectUtils::restartInterstitialInterval();
    restartLevelClockOrigin();
    return installed;
}

nembrisk::HostStringCall DesktopHostPlatform::stringCallBackend() const
{
    // Captures a copy of the channel, not `this`, so the callback does not depend on this object's
    // lifetime. Calls are told apart by method name alone.
    return [channel = channel_](const char* /*className*/, const char* methodName, const char* param) {
        channel.handleStringCall(text(methodName), text(param));
    };
}

void DesktopHostPlatform::locateBannerAds(int placement, bool show)
{
    channel_.report("locateBannerAds", {std::to_string(placement), flag(show)});
}

bool DesktopHostPlatform::hasBannerAds()
{
    channel_.report("hasBannerAds", {});
    return false;
}

void DesktopHostPlatform::showInterstitial() { channel_.report("showInterstitial", {}); }

bool DesktopHostPlatform::isAppInstalled()
{
    channel_.report("isAppInstalled", {});
    return true;
}

void DesktopHostPlatform::submitHighScore(const char* leaderboardId, int score)
{
    channel_.report("submitHighScore", {text(leaderboardId), std::to_string(score)});
    channel_.services->submitScore(text(leaderboardId), score);
}

void DesktopHostPlatform::testInternetConnection() { channel_.report("testInternetConnection", {}); }

void DesktopHostPlatform::showRateAppPrompt() { channel_.report("showRateAppPrompt", {}); }

void DesktopHostPlatform::finishActivity() { channel_.report("finishActivity", {}); }

std::string DesktopHostPlatform::getMoreGamesLink()
{
    channel_.report("getMoreGamesLink", {});
    return config::kMoreGamesLink;
}

void DesktopHostPlatform::performFullScreen() { channel_.report("performFullScreen", {}); }

void DesktopHostPlatform::showAchievements()
{
    channel_.report("showAchievements", {});
    channel_.services->showAchievements();
}

void DesktopHostPlatform::unlockAchievement(const char* achievementId, int value)
{
    channel_.report("unlockAchievement", {text(achievementId), std::to_string(value)});
    // The game always asks for the whole achievement (100 %); there are no partial ones here.
    channel_.services->unlockAchievement(text(achievementId));
}

} // namespace desktop
