/*
 * Prepares the process for the game: it registers the JNI-backed host services, asks the Java side
 * for its files folder, points the file layer there and installs the application last. The folder
 * comes from a chain of calls, context to File to path string, where each step runs only if the
 * one before gave an object. Any break in the chain ends in an empty string, which is logged and
 * does not stop the start.
 */
#include "cpp/AndroidStart.h"

#include <jni.h>

#include <memory>

#include "Classes/app/GameApplication.h"
#include "Classes/host/HostPlatform.h"
#include "cpp/JniHostCall.h"
#include "cpp/ProjectUtilsAndroid.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/JniHelper.h"
#include "foundation/HostCalls.h"

namespace {

// A local reference, deleted when it goes.
class LocalRef {
public:
    LocalRef(JNIEnv* env, jobject ref) : env_(env), ref_(ref) {}
    ~LocalRef()
    {
        if (ref_) env_->DeleteLocalRef(ref_);
    }
    LocalRef(const LocalRef&) = delete;
    LocalRef& operator=(const LocalRef&) = delete;
    jobject get() const { return ref_; }

private:
    JNIEnv* env_;
    jobject ref_;
};

// `object`.`method`() for a method without arguments that returns an object; null (with nothing
// pending) when it is missing or throws.
jobject callObjectMethod(JNIEnv* env, jobject object, const char* method, const char* signature)
{
    LocalRef objectClass(env, env->GetObjectClass(object));
    jmethodID id = env->GetMethodID(static_cast<jclass>(objectClass.get()), method, signature);
    // The exception check stands first so that it runs even when id is null: a failed lookup
    // leaves a Java exception pending, and further JNI calls are not allowed until it is cleared.
    if (engine::JniHelper::clearPendingException(env, method) || !id) return nullptr;
    jobject result = env->CallObjectMethod(object, id);
    if (engine::JniHelper::clearPendingException(env, method)) return nullptr;
    return result;
}

} // namespace

std::string hostFilesFolder()
{
    JniHostCall getContext(ProjectUtilsAndroid::kMainClass, "getContext", "()Landroid/content/Context;");
    std::string folder;
    if (getContext.found()) {
        JNIEnv* env = getContext.env();
        jobject context = nullptr;
        if (getContext.callObject(context) && context) {
            // callObject hands over a local reference, so this wrapper takes ownership; the three
            // wrappers release in reverse order, path first and context last.
            LocalRef contextRef(env, context);
            LocalRef filesDir(env, callObjectMethod(env, context, "getFilesDir", "()Ljava/io/File;"));
            if (filesDir.get()) {
                LocalRef path(env, callObjectMethod(env, filesDir.get(), "getAbsolutePath", "()Ljava/lang/String;"));
                folder = engine::JniHelper::toUtf8(env, static_cast<jstring>(path.get()));
            }
        }
    }
    if (folder.empty()) {
        engine::log("android: the host names no files folder (Main.getContext().getFilesDir()); the settings cannot be kept");
    }
    return folder;
}

void startAndroidGame()
{
    HostPlatform::setCurrent(std::make_unique<ProjectUtilsAndroid>());
    nembrisk::setHostStringCallBackend(&runJniStringCall);
    // The app's own folder; a folder set before (a test's) still wins, as --data-dir does.
    const std::string folder = hostFilesFolder();
    // With an empty folder the platform path is left as it was, and the game is still installed.
    if (!folder.empty()) engine::FileUtils::getInstance().setPlatformWritablePath(folder);
    GameApplication::install();
}
