#pragma once
// The desktop's host services. There is no ad network, online game service or activity here:
// every call is logged ("host: <method>(<args>)") and handed to the recorder (the run's trace); in
// a windowed run the link and social-page calls open the system's URL handler (headless runs never
// start another program); the achievements and the leaderboard go to the local game services
// (services/LocalGameServices.h): kept in the data folder, with a notice for each new achievement
// and the lists in the game's own look.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Classes/host/HostPlatform.h"
#include "foundation/HostCalls.h"

namespace desktop {

class LocalGameServices;

using HostCallRecorder = std::function<void(const std::string& method, const std::vector<std::string>& args)>;
using UrlOpener = std::function<void(const std::string& url)>;

// Starts xdg-open with `url` as its one argument (fork and exec: no shell sees the text).
void openWithSystemHandler(const std::string& url);

// The address a host-service call asks to open, or empty: "openURL" opens its link, the social
// page calls the maker's page, "sendFeedbackByMail" a mail to the maker.
std::string urlForHostCall(const std::string& method, const std::string& param);
// Only web and mail links may reach the URL handler.
bool isOpenableUrl(const std::string& url);

class DesktopHostPlatform : public HostPlatform {
public:
    // `windowed` allows opening links; `opener` replaces xdg-open (tests).
    DesktopHostPlatform(HostCallRecorder recorder, bool windowed, UrlOpener opener = openWithSystemHandler);

    // Installs a DesktopHostPlatform as the current platform and its string-call backend for the
    // maker's library. The host's clock must be in place: the first full-screen ad's five minutes
    // start here, as they start at library load on a device.
    // Returns it (the host draws its unlock notices over the game).
    static DesktopHostPlatform& install(HostCallRecorder recorder, bool windowed, UrlOpener opener = openWithSystemHandler);

    // foundation's host calls (links, mail, social pages, leaderboard), handled like the rest.
    nembrisk::HostStringCall stringCallBackend() const;

    // attachAdsView keeps the base's "nothing": there is no banner view to attach.
    void locateBannerAds(int placement, bool show) override;
    bool hasBannerAds() override;
    void showInterstitial() override;
    bool isAppInstalled() override;
    void submitHighScore(const char* leaderboardId, int score) override;
    void testInternetConnection() override;
    void showRateAppPrompt() override;
    void finishActivity() override;
    std::string getMoreGamesLink() override;
    void performFullScreen() override;
    void showAchievements() override;
    void unlockAchievement(const char* achievementId, int value) override;

    LocalGameServices& services() const { return *channel_.services; }

private:
    struct Channel {
        HostCallRecorder recorder;
        bool windowed;
        UrlOpener opener;
        // Shared with the string-call backend, which the leaderboard's call takes.
        std::shared_ptr<LocalGameServices> services;
        void report(const std::string& method, const std::vector<std::string>& args) const;
        void handleStringCall(const std::string& method, const std::string& param) const;
    };
    Channel channel_;
};

} // namespace desktop
