/*
 * Keeps one Java VM, one class loader and its loadClass method id for the whole process, and lets
 * native threads reach Java through them. The VM must be set before getEnv can succeed, and the
 * loader before host classes resolve on attached threads. A static lookup runs getEnv, findClass
 * and the method query in turn. Lookups and string creation end in clearPendingException, because
 * few JNI calls are allowed while an exception is pending; the caller sees a null or false result
 * and the log gets the text.
 */
#include "engine/platform/JniHelper.h"

#include <atomic>
#include <type_traits>
#include <vector>

#include "engine/base/Log.h"
#include "engine/platform/JniUtf16.h"

namespace engine {

// The UTF-16 helpers hand their units to JNI as they are.
static_assert(std::is_same_v<jchar, std::uint16_t>);

namespace {

// Atomic because any thread may load it in getEnv while another stores it.
std::atomic<JavaVM*> gJavaVM{nullptr};
jobject gClassLoader = nullptr;      // global reference
jmethodID gLoadClass = nullptr;      // ClassLoader.loadClass(String)

// Detaches threads that getEnv attached, when they end.
struct ThreadAttachment {
    // Stays null on threads that were already attached, which leaves their attachment to whoever
    // made it.
    JavaVM* vm = nullptr;
    ~ThreadAttachment()
    {
        if (vm) vm->DetachCurrentThread();
    }
};
thread_local ThreadAttachment threadAttachment;

// The exception's toString(), or its class name when even that fails. Nothing may be pending.
std::string describe(JNIEnv* env, jthrowable exception)
{
    std::string text = "a Java exception";
    jclass exceptionClass = env->GetObjectClass(exception);
    jmethodID toString = env->GetMethodID(exceptionClass, "toString", "()Ljava/lang/String;");
    if (toString) {
        auto description = static_cast<jstring>(env->CallObjectMethod(exception, toString));
        // toString() is Java code and may itself throw; that second exception is dropped and the
        // generic text stays.
        if (env->ExceptionCheck()) {
            env->ExceptionClear();
        } else if (description) {
            text = JniHelper::toUtf8(env, description);
        }
        if (description) env->DeleteLocalRef(description);
    } else {
        // A failed GetMethodID leaves its own exception pending, which would break the calls that
        // follow.
        env->ExceptionClear();
    }
    env->DeleteLocalRef(exceptionClass);
    return text;
}

// "com/nembrisk/android/Main" -> "com.nembrisk.android.Main", the name ClassLoader.loadClass takes.
std::string binaryName(const char* classPath)
{
    std::string name = classPath;
    for (char& c : name) {
        if (c == '/') c = '.';
    }
    return name;
}

} // namespace

void JniHelper::setJavaVM(JavaVM* vm) { gJavaVM.store(vm); }

JavaVM* JniHelper::getJavaVM() { return gJavaVM.load(); }

JNIEnv* JniHelper::getEnv()
{
    JavaVM* vm = gJavaVM.load();
    if (!vm) {
        log("JniHelper: no Java VM");
        return nullptr;
    }
    JNIEnv* env = nullptr;
    const jint state = vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6);
    if (state == JNI_OK) return env;
    // Only a detached thread can be helped by attaching; any other state means this JNI version is
    // unsupported.
    if (state != JNI_EDETACHED) {
        log("JniHelper: the Java VM does not offer JNI 1.6");
        return nullptr;
    }
#ifdef __ANDROID__
    JNIEnv** attached = &env;  // the NDK's jni.h types the out-parameter
#else
    void** attached = reinterpret_cast<void**>(&env);
#endif
    if (vm->AttachCurrentThread(attached, nullptr) != JNI_OK) {
        log("JniHelper: could not attach the thread to the Java VM");
        return nullptr;
    }
    // Arms the thread-local destructor, and only after a successful attach, so the detach at
    // thread end matches an attach made here.
    threadAttachment.vm = vm;
    return env;
}

void JniHelper::setClassLoader(JNIEnv* env, jobject classLoader)
{
    if (gClassLoader) {
        // The old global reference is released first; otherwise each change of loader would keep
        // the previous one alive.
        env->DeleteGlobalRef(gClassLoader);
        gClassLoader = nullptr;
    }
    if (!classLoader) return;
    // The method id belongs to ClassLoader itself, a class that is not unloaded, so it is looked
    // up once and kept across loader changes.
    if (!gLoadClass) {
        jclass loaderClass = env->FindClass("java/lang/ClassLoader");
        if (clearPendingException(env, "JniHelper: java/lang/ClassLoader") || !loaderClass) return;
        gLoadClass = env->GetMethodID(loaderClass, "loadClass", "(Ljava/lang/String;)Ljava/lang/Class;");
        env->DeleteLocalRef(loaderClass);
        if (clearPendingException(env, "JniHelper: ClassLoader.loadClass") || !gLoadClass) return;
    }
    // Set last, after gLoadClass is known: findClass takes a non-null loader to mean that the
    // method id is valid too.
    gClassLoader = env->NewGlobalRef(classLoader);
}

void JniHelper::setClassLoaderOf(JNIEnv* env, jclass hostClass)
{
    // The class of a jclass is java.lang.Class, which is where getClassLoader is declared.
    jclass classClass = env->GetObjectClass(hostClass);
    jmethodID getClassLoader = env->GetMethodID(classClass, "getClassLoader", "()Ljava/lang/ClassLoader;");
    env->DeleteLocalRef(classClass);
    if (clearPendingException(env, "JniHelper: Class.getClassLoader") || !getClassLoader) return;
    jobject loader = env->CallObjectMethod(hostClass, getClassLoader);
    if (clearPendingException(env, "JniHelper: Class.getClassLoader")) return;
    // A class from the bootstrap loader may report null here, which puts findClass back on plain
    // FindClass.
    setClassLoader(env, loader);
    if (loader) env->DeleteLocalRef(loader);
}

jclass JniHelper::findClass(JNIEnv* env, const char* classPath)
{
    if (!gClassLoader) {
        // A missing class raises NoClassDefFoundError: it must not stay pending.
        jclass found = env->FindClass(classPath);
        if (clearPendingException(env, classPath)) return nullptr;
        return found;
    }
    jstring name = newString(env, binaryName(classPath));
    if (!name) return nullptr;
    auto found = static_cast<jclass>(env->CallObjectMethod(gClassLoader, gLoadClass, name));
    // DeleteLocalRef is one of the calls permitted with an exception pending, so the name can be
    // freed before the check.
    env->DeleteLocalRef(name);
    if (clearPendingException(env, classPath)) return nullptr;
    return found;
}

bool JniHelper::getStaticMethodInfo(JniMethodInfo& info, const char* classPath, const char* methodName,
                                    const char* signature)
{
    JNIEnv* env = getEnv();
    if (!env) return false;
    jclass found = findClass(env, classPath);
    if (!found) return false;
    jmethodID method = env->GetStaticMethodID(found, methodName, signature);
    if (clearPendingException(env, methodName) || !method) {
        log("JniHelper: no static method %s%s in %s", methodName, signature, classPath);
        // On this path the class never reaches the caller, so its local reference is freed here.
        // The info argument is written only once everything has succeeded.
        env->DeleteLocalRef(found);
        return false;
    }
    info.env = env;
    info.classID = found;
    info.methodID = method;
    return true;
}

bool JniHelper::clearPendingException(JNIEnv* env, const char* context)
{
    if (!env->ExceptionCheck()) return false;
    jthrowable exception = env->ExceptionOccurred();
    // Nothing else may be called while the exception is pending, describing it included.
    env->ExceptionClear();
    const std::string description = exception ? describe(env, exception) : std::string("a Java exception");
    // Local references pile up on a native thread that never returns to Java, hence the explicit
    // release.
    if (exception) env->DeleteLocalRef(exception);
    log("%s: %s", context, description.c_str());
    return true;
}

jstring JniHelper::newString(JNIEnv* env, std::string_view text)
{
    std::vector<jchar> chars = utf8ToUtf16(text);
    chars.reserve(1);  // a valid pointer for empty text too
    jstring created = env->NewString(chars.data(), static_cast<jsize>(chars.size()));
    if (clearPendingException(env, "JniHelper: new string")) return nullptr;
    return created;
}

std::string JniHelper::toUtf8(JNIEnv* env, jstring text)
{
    if (!text) return {};
    const jsize length = env->GetStringLength(text);
    // The extra unit keeps data() a real pointer for an empty string; it is not converted, as only
    // length units are passed on.
    std::vector<jchar> chars(static_cast<std::size_t>(length) + 1);
    env->GetStringRegion(text, 0, length, chars.data());
    if (clearPendingException(env, "JniHelper: string characters")) return {};
    return utf16ToUtf8(chars.data(), static_cast<std::size_t>(length));
}

} // namespace engine
