// The native side of the Android host: the library's load hook and the native methods of
// com.nembrisk.android.Main.
#include <memory>

#include "Classes/app/GameApplication.h"
#include "Classes/host/HostPlatform.h"
#include "cpp/JniHostCall.h"
#include "cpp/NativeEntries.h"
#include "cpp/ProjectUtilsAndroid.h"
#include "engine/events/NotificationCenter.h"
#include "engine/platform/Application.h"
#include "engine/platform/JniHelper.h"
#include "foundation/HostCalls.h"
#include "foundation/Trace.h"

extern "C" {

JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void* /*reserved*/)
{
    engine::JniHelper::setJavaVM(vm);
    return JNI_VERSION_1_6;
}

JNIEXPORT void JNICALL Java_com_nembrisk_android_Main_onReceivedBannerAds(JNIEnv* /*env*/, jclass /*mainClass*/)
{
    NEMBRISK_TRACE("a banner has arrived");
    engine::NotificationCenter::getInstance().postNotification("has-banner-ads-notification");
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
        HostPlatform::setCurrent(std::make_unique<ProjectUtilsAndroid>());
        nembrisk::setHostStringCallBackend(&runJniStringCall);
        GameApplication::install();
    }
    engine::onSurfaceCreated(static_cast<int>(width), static_cast<int>(height));
}

} // extern "C"
