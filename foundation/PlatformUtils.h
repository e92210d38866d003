#pragma once
// The host's browser, mail and social-page services. Each is one host call through
// runJniMethodHasStringParamReturnVoid; a host without the service ignores it.
namespace nembrisk {

class PlatformUtils {
public:
    // Host class of every call here.
    static constexpr const char* kActivityUtilsClass = "com/nembrisk/android/utils/ActivityUtils";

    // Opens an absolute link.
    static void openURL(const char* url);
    // Starts a feedback mail; the game passes its product name.
    static void sendFeedback(const char* subject);
    // The maker's page (decimal page id) and account (decimal account id).
    static void openFacebookPage(const char* pageId);
    static void openTwitterPage(const char* accountId);
};

} // namespace nembrisk
