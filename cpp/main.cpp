// The native side of the Android host: the library's load hook and the native methods of
// com.nembrisk.android.Main.
#include "cpp/AndroidStart.h"
#include "cpp/NativeEntries.h"
#include "cpp/ProjectUtilsAndroid.h"
#include "engine/core/EngineThreadQueue.h"
#include "engine/core/SurfaceEntry.h"
#include "engine/events/NotificationCenter.h"
#include "engine/platform/Application.h"
#include "engine/platform/JniHelper.h"
#include "foundation/Trace.h"

namespace {

constexpr const char* kBannerEntry = "Java_com_nembrisk_android_Main_onReceivedBannerAds";

// The banner entry's work, on the engine's thread: its notification centre takes no lock.
void announceBanner()
{
    NEMBRISK_TRACE_FOR(kBannerEntry, "a banner has arrived");
    engine::NotificationCenter::getInstance().postNotification("has-banner-ads-notification");
}

} // namespace

extern "C" {

JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void* /*reserved*/)
{
    engine::JniHelper::setJavaVM(vm);
    // The thread loading the library sees the app's classes; the engine's thread (SDL's, attached
    // from native code) would see only the system's: keep the host's class loader now.
    JNIEnv* env = nullptr;
    if (vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6) == JNI_OK && env) {
        jclass mainClass = engine::JniHelper::findClass(env, ProjectUtilsAndroid::kMainClass);
        if (mainClass) {
            engine::JniHelper::setClassLoaderOf(env, mainClass);
            env->DeleteLocalRef(mainClass);
        }
    }
    return JNI_VERSION_1_6;
}

JNIEXPORT void JNICALL Java_com_nembrisk_android_Main_onReceivedBannerAds(JNIEnv* /*env*/, jclass /*mainClass*/)
{
    // The host may call this from its UI thread: the notification is posted on the engine's thread,
    // at the start of its next frame.
    engine::EngineThreadQueue::shared().post(&announceBanner);
}

JNIEXPORT void JNICALL Java_com_nembrisk_android_Main_nativeInit(JNIEnv* env, jclass mainClass, jint width, jint height)
{
    if (!engine::Application::getInstance()) {
        if (!engine::JniHelper::getJavaVM()) {
            JavaVM* vm = nullptr;
            if (env->GetJavaVM(&vm) == JNI_OK) engine::JniHelper::setJavaVM(vm);
        }
        // Host classes are found through the loader of the host's own activity class, on any thread.
        engine::JniHelper::setClassLoaderOf(env, mainClass);
        startAndroidGame();
    }
    engine::onSurfaceCreated(static_cast<int>(width), static_cast<int>(height));
}

} // extern "C"
