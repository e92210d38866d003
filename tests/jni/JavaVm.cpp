/*
 * Runs one real Java VM inside the test process and gives C++ tests a way to call Java and look at
 * what the host side recorded. Each helper gets its JNIEnv from javaEnv(), whose first use starts
 * the VM, passes it to the engine's JniHelper, binds the native methods and makes two class
 * loaders; later uses share that VM. Since a JNIEnv belongs to one thread, the helpers must be
 * called on the thread that made the first call. What the VM prints is gathered in a list under a
 * mutex. A Java exception found by a helper ends the process.
 */
#include "jni/JavaVm.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <stdexcept>

#include "cpp/NativeEntries.h"
#include "engine/platform/JniHelper.h"

namespace jnitest {

namespace {

// The VM can print from threads of its own, so the list is touched only with this lock held.
std::mutex vmMessagesMutex;
std::vector<std::string> vmMessages;

// Stands in for the VM's vfprintf. Each call becomes one entry, so a line printed in several
// pieces is spread over several entries, and text beyond 2047 bytes is cut.
jint JNICALL captureVmOutput(FILE* /*stream*/, const char* format, va_list args)
{
    char buffer[2048];
    const int written = std::vsnprintf(buffer, sizeof buffer, format, args);
    std::lock_guard<std::mutex> lock(vmMessagesMutex);
    vmMessages.emplace_back(buffer);
    return written;
}

[[noreturn]] void fail(const char* what)
{
    std::fprintf(stderr, "test Java VM: %s\n", what);
    std::abort();
}

// Called after JNI calls that can throw, because most JNI functions must not be used while an
// exception is pending. The description goes out before the abort, so the Java stack trace is not
// lost.
void check(JNIEnv* env, const char* what)
{
    if (env->ExceptionCheck()) {
        env->ExceptionDescribe();
        fail(what);
    }
}

// Takes the name with slashes, as FindClass wants it. The result is a local reference that the
// caller has to delete.
jclass requireClass(JNIEnv* env, const char* classPath)
{
    jclass found = env->FindClass(classPath);
    check(env, classPath);
    return found;
}

// The loaders are global references and are never released, since the VM lives as long as the
// process. The env is valid only on the thread that created the VM.
struct Vm {
    JavaVM* vm = nullptr;
    JNIEnv* env = nullptr;
    jobject hostLoader = nullptr;
    jobject emptyLoader = nullptr;
};

// The VM looks for native methods by name only in libraries that Java has loaded. These functions
// are linked into the test program itself, so they are bound by hand. The count passed below must
// match the array.
void registerNatives(JNIEnv* env)
{
    jclass mainClass = requireClass(env, "com/nembrisk/android/Main");
    const JNINativeMethod natives[] = {
        {const_cast<char*>("onReceivedBannerAds"), const_cast<char*>("()V"),
         reinterpret_cast<void*>(&Java_com_nembrisk_android_Main_onReceivedBannerAds)},
        {const_cast<char*>("nativeInit"), const_cast<char*>("(II)V"),
         reinterpret_cast<void*>(&Java_com_nembrisk_android_Main_nativeInit)},
    };
    if (env->RegisterNatives(mainClass, natives, 2) != JNI_OK) fail("RegisterNatives");
    env->DeleteLocalRef(mainClass);
}

// Makes the two loaders the tests choose between. The system loader sees the class path given at
// start; the other has no URLs and the platform loader as parent, so it finds the JDK's classes
// but not ours.
void makeLoaders(JNIEnv* env, Vm& vm)
{
    jclass loaderClass = requireClass(env, "java/lang/ClassLoader");
    jmethodID systemLoader = env->GetStaticMethodID(loaderClass, "getSystemClassLoader", "()Ljava/lang/ClassLoader;");
    jmethodID platformLoader = env->GetStaticMethodID(loaderClass, "getPlatformClassLoader", "()Ljava/lang/ClassLoader;");
    check(env, "class loader methods");
    jobject system = env->CallStaticObjectMethod(loaderClass, systemLoader);
    jobject platform = env->CallStaticObjectMethod(loaderClass, platformLoader);
    check(env, "class loaders");

    // new URLClassLoader(new URL[0], platform): a loader without our class path.
    jclass urlClass = requireClass(env, "java/net/URL");
    jclass urlLoaderClass = requireClass(env, "java/net/URLClassLoader");
    jobjectArray noUrls = env->NewObjectArray(0, urlClass, nullptr);
    jmethodID makeLoader = env->GetMethodID(urlLoaderClass, "<init>", "([Ljava/net/URL;Ljava/lang/ClassLoader;)V");
    check(env, "URLClassLoader constructor");
    jobject empty = env->NewObject(urlLoaderClass, makeLoader, noUrls, platform);
    check(env, "URLClassLoader");

    // Global references are taken before the local ones are deleted, as a local reference would
    // not serve later callers.
    vm.hostLoader = env->NewGlobalRef(system);
    vm.emptyLoader = env->NewGlobalRef(empty);
    // No Java method called this code, so there is no return to Java that would free local
    // references. They would pile up for the life of the thread, and the JNI checks report such
    // leaks.
    for (jobject ref : {static_cast<jobject>(loaderClass), system, platform, static_cast<jobject>(urlClass),
                        static_cast<jobject>(urlLoaderClass), static_cast<jobject>(noUrls), empty}) {
        env->DeleteLocalRef(ref);
    }
}

// The static is initialised once, on first use, which also keeps the process to a single VM; a
// second one cannot be created beside it.
Vm& theVm()
{
    static Vm vm = [] {
        Vm started;
        // The option below points into this string, so it must stay alive and unchanged until the
        // VM has been created.
        std::string classPath = std::string("-Djava.class.path=") + QZ_JNI_CLASSES_DIR;
        JavaVMOption options[] = {
            {const_cast<char*>(classPath.c_str()), nullptr},
            // Misuse of JNI (a call with an exception pending, leaked local references) is
            // reported through the output hook, where the tests look for it.
            {const_cast<char*>("-Xcheck:jni"), nullptr},
            {const_cast<char*>("vfprintf"), reinterpret_cast<void*>(&captureVmOutput)},
            // Leave the process's signals to the test runner; keep the VM small.
            {const_cast<char*>("-Xrs"), nullptr},
            {const_cast<char*>("-Xmx64m"), nullptr},
            {const_cast<char*>("-XX:+UseSerialGC"), nullptr},
            {const_cast<char*>("-XX:-UsePerfData"), nullptr},
        };
        JavaVMInitArgs args{};
        args.version = JNI_VERSION_1_6;
        args.nOptions = static_cast<jint>(sizeof options / sizeof options[0]);
        args.options = options;
        // An option the VM does not know makes the start fail, so a misspelt flag is noticed and
        // not silently dropped.
        args.ignoreUnrecognized = JNI_FALSE;
        void* env = nullptr;
        if (JNI_CreateJavaVM(&started.vm, &env, &args) != JNI_OK) fail("JNI_CreateJavaVM");
        started.env = static_cast<JNIEnv*>(env);
        engine::JniHelper::setJavaVM(started.vm);
        // These two take the env as an argument. Going through javaEnv() here would enter theVm()
        // again while its static is still being initialised.
        registerNatives(started.env);
        makeLoaders(started.env, started);
        return started;
    }();
    return vm;
}

jclass hostRecordClass(JNIEnv* env) { return requireClass(env, "com/nembrisk/android/HostRecord"); }

} // namespace

JNIEnv* javaEnv() { return theVm().env; }

// Both loaders are handed out as borrowed global references; a caller must not delete them.
jobject hostClassLoader() { return theVm().hostLoader; }

jobject emptyClassLoader() { return theVm().emptyLoader; }

// Swapping under the lock hands over the whole list and leaves it empty, so a second call returns
// only what was printed since the first.
std::vector<std::string> takeVmMessages()
{
    std::lock_guard<std::mutex> lock(vmMessagesMutex);
    std::vector<std::string> taken;
    taken.swap(vmMessages);
    return taken;
}

std::vector<std::string> takeHostCalls()
{
    JNIEnv* env = javaEnv();
    jclass record = hostRecordClass(env);
    jmethodID take = env->GetStaticMethodID(record, "takeCalls", "()[Ljava/lang/String;");
    check(env, "HostRecord.takeCalls");
    auto calls = static_cast<jobjectArray>(env->CallStaticObjectMethod(record, take));
    check(env, "HostRecord.takeCalls()");
    std::vector<std::string> result;
    for (jsize i = 0; i < env->GetArrayLength(calls); ++i) {
        auto call = static_cast<jstring>(env->GetObjectArrayElement(calls, i));
        result.push_back(engine::JniHelper::toUtf8(env, call));
        // Each string is released within the loop, so a long list of calls does not fill the table
        // of local references.
        env->DeleteLocalRef(call);
    }
    env->DeleteLocalRef(calls);
    env->DeleteLocalRef(record);
    return result;
}

void resetHost()
{
    JNIEnv* env = javaEnv();
    jclass record = hostRecordClass(env);
    jmethodID reset = env->GetStaticMethodID(record, "reset", "()V");
    check(env, "HostRecord.reset");
    env->CallStaticVoidMethod(record, reset);
    check(env, "HostRecord.reset()");
    env->DeleteLocalRef(record);
}

// Works for static boolean fields only. A wrong name or a field of another type raises an
// exception on lookup, and the check ends the run with the field's name.
void setHostFlag(const char* field, bool value)
{
    JNIEnv* env = javaEnv();
    jclass record = hostRecordClass(env);
    jfieldID id = env->GetStaticFieldID(record, field, "Z");
    check(env, field);
    env->SetStaticBooleanField(record, id, value ? JNI_TRUE : JNI_FALSE);
    env->DeleteLocalRef(record);
}

void setMoreGamesLink(const std::string& utf8)
{
    JNIEnv* env = javaEnv();
    jclass record = hostRecordClass(env);
    jfieldID id = env->GetStaticFieldID(record, "moreGamesLink", "Ljava/lang/String;");
    check(env, "moreGamesLink");
    jstring link = engine::JniHelper::newString(env, utf8);
    env->SetStaticObjectField(record, id, link);
    // The static field holds a reference of its own, so the local one can go at once.
    env->DeleteLocalRef(link);
    env->DeleteLocalRef(record);
}

void setFilesFolder(const char* folder)
{
    JNIEnv* env = javaEnv();
    jclass record = hostRecordClass(env);
    jmethodID set = env->GetStaticMethodID(record, "setFilesFolder", "(Ljava/lang/String;)V");
    check(env, "HostRecord.setFilesFolder");
    // A null folder reaches Java as null, which is not the same as an empty path.
    jstring path = folder ? engine::JniHelper::newString(env, folder) : nullptr;
    env->CallStaticVoidMethod(record, set, path);
    check(env, "HostRecord.setFilesFolder()");
    if (path) env->DeleteLocalRef(path);
    env->DeleteLocalRef(record);
}

// For static methods without arguments or result. An exception thrown inside the Java method ends
// the process, so a test cannot use this to observe one.
void callJavaStatic(const char* classPath, const char* methodName)
{
    JNIEnv* env = javaEnv();
    jclass target = requireClass(env, classPath);
    jmethodID method = env->GetStaticMethodID(target, methodName, "()V");
    check(env, methodName);
    env->CallStaticVoidMethod(target, method);
    check(env, methodName);
    env->DeleteLocalRef(target);
}

// The same for methods taking two ints; the signature must match exactly, or the lookup fails.
void callJavaStatic(const char* classPath, const char* methodName, int first, int second)
{
    JNIEnv* env = javaEnv();
    jclass target = requireClass(env, classPath);
    jmethodID method = env->GetStaticMethodID(target, methodName, "(II)V");
    check(env, methodName);
    env->CallStaticVoidMethod(target, method, static_cast<jint>(first), static_cast<jint>(second));
    check(env, methodName);
    env->DeleteLocalRef(target);
}

} // namespace jnitest
