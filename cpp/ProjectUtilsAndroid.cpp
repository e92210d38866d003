/*
 * Turns game requests into static Java calls. Each method passes a message to NEMBRISK_TRACE, then
 * makes a short-lived JniHostCall, directly or through the helpers below. The signature strings
 * must match the Java declarations exactly, since JNI finds a method by name and signature
 * together. Void operations drop the call's result, so their callers don't learn of a failure.
 */
#include "cpp/ProjectUtilsAndroid.h"

#include <cstdio>

#include "cpp/JniHostCall.h"
#include "foundation/Trace.h"

namespace {

// A host method without arguments or result.
void callVoid(const char* classPath, const char* methodName)
{
    JniHostCall call(classPath, methodName, "()V");
    call.callVoid();
}

// A host method taking one text and one integer.
void callWithTextAndInt(const char* classPath, const char* methodName, const char* text, int number)
{
    JniHostCall call(classPath, methodName, "(Ljava/lang/String;I)V");
    if (!call.found()) return;
    JniStringArgument argument(call.env(), text);
    // Without a string the host method is not called at all. A null text is no such case: it
    // arrives as an empty string.
    if (!argument.get()) return;
    call.callVoid(argument.get(), static_cast<jint>(number));
}

// The caller picks the answer for a failed call: with no such host method, hasBannerAds gives
// false but isAppInstalled gives true.
bool callBoolean(const char* classPath, const char* methodName, bool fallback)
{
    JniHostCall call(classPath, methodName, "()Z");
    bool answer = fallback;
    if (!call.callBoolean(answer)) return fallback;
    return answer;
}

} // namespace

void ProjectUtilsAndroid::locateBannerAds(int placement, bool show)
{
    char message[48];
    // The longest text, "placement -2147483648 show 1", has 28 characters and fits with its
    // terminator.
    std::snprintf(message, sizeof message, "placement %d show %d", placement, show ? 1 : 0);
    NEMBRISK_TRACE(message);
    JniHostCall call(kMainClass, "locateBannerAds", "(IZ)V");
    // The arguments pass through C varargs unchecked, so their types must follow "(IZ)V" in order.
    call.callVoid(static_cast<jint>(placement), static_cast<jboolean>(show ? JNI_TRUE : JNI_FALSE));
}

bool ProjectUtilsAndroid::hasBannerAds()
{
    NEMBRISK_TRACE("");
    return callBoolean(kMainClass, "hasBannerAds", false);
}

void ProjectUtilsAndroid::showInterstitial()
{
    NEMBRISK_TRACE("");
    callVoid(kMainClass, "showInterstitial");
}

bool ProjectUtilsAndroid::isAppInstalled()
{
    NEMBRISK_TRACE("");
    return callBoolean(kMainClass, "isAppInstalled", true);
}

void ProjectUtilsAndroid::submitHighScore(const char* leaderboardId, int score)
{
    char message[128];
    // A long id is cut to fit the buffer in the trace only; the host gets it whole.
    std::snprintf(message, sizeof message, "%s %d", leaderboardId ? leaderboardId : "", score);
    NEMBRISK_TRACE(message);
    callWithTextAndInt(kMainClass, "submitHighScore", leaderboardId, score);
}

void ProjectUtilsAndroid::testInternetConnection()
{
    NEMBRISK_TRACE("");
    callVoid(kMainClass, "testInternetConnection");
}

void ProjectUtilsAndroid::showRateAppPrompt()
{
    NEMBRISK_TRACE("");
    callVoid(kMainClass, "showRateAppPrompt");
}

void ProjectUtilsAndroid::finishActivity()
{
    NEMBRISK_TRACE("");
    callVoid(kMainClass, "finishActivity");
}

std::string ProjectUtilsAndroid::getMoreGamesLink()
{
    NEMBRISK_TRACE("");
    JniHostCall call(kMainUtilsClass, "getMoreGamesLink", "()Ljava/lang/String;");
    std::string link;
    // An empty link therefore also stands for a failed call.
    if (!call.callString(link)) return {};
    return link;
}

void ProjectUtilsAndroid::performFullScreen()
{
    NEMBRISK_TRACE("");
    callVoid(kMainUtilsClass, "performFullScreen");
}

void ProjectUtilsAndroid::showAchievements()
{
    NEMBRISK_TRACE("");
    callVoid(kPlayGameUtilsClass, "showAchievements");
}

void ProjectUtilsAndroid::unlockAchievement(const char* achievementId, int value)
{
    char message[128];
    std::snprintf(message, sizeof message, "%s %d", achievementId ? achievementId : "", value);
    NEMBRISK_TRACE(message);
    callWithTextAndInt(kPlayGameUtilsClass, "unlockAchievement", achievementId, value);
}
