#pragma once
// The engine's side of JNI: the process's Java VM, the calling thread's environment, static method
// lookup through the host's class loader, pending-exception clean-up and text conversion. Built
// into engine_jni only, so the rest of the engine needs no JDK.
#include <jni.h>

#include <string>
#include <string_view>

namespace engine {

struct JniMethodInfo {
    JNIEnv* env = nullptr;
    jclass classID = nullptr;  // a local reference: the caller deletes it
    jmethodID methodID = nullptr;
};

class JniHelper {
public:
    // The VM the host runs (from JNI_OnLoad, or from the first native call).
    static void setJavaVM(JavaVM* vm);
    static JavaVM* getJavaVM();

    // The calling thread's environment; a thread the VM does not know yet is attached (and
    // detached again when it ends). Null without a VM.
    static JNIEnv* getEnv();

    // Host classes are looked up through this class loader (a global reference is kept), so that
    // threads attached from native code, whose FindClass sees only the system classes, find them
    // too. Null: plain FindClass.
    static void setClassLoader(JNIEnv* env, jobject classLoader);
    // Uses the loader that loaded `hostClass`.
    static void setClassLoaderOf(JNIEnv* env, jclass hostClass);

    // The class at `classPath` ("com/nembrisk/android/Main") as a local reference, or null with
    // no exception left pending.
    static jclass findClass(JNIEnv* env, const char* classPath);

    // Looks up a static method; false (logged, nothing pending) when the class or the method is
    // missing. On success the caller deletes info.classID.
    static bool getStaticMethodInfo(JniMethodInfo& info, const char* classPath, const char* methodName,
                                    const char* signature);

    // If a Java exception is pending: logs "<context>: <the exception's text>", clears it and
    // returns true.
    static bool clearPendingException(JNIEnv* env, const char* context);

    // A new Java string (local reference) holding the UTF-8 `text`; null (nothing pending) when
    // the VM is out of memory.
    static jstring newString(JNIEnv* env, std::string_view text);
    // The string's text as UTF-8; empty for null.
    static std::string toUtf8(JNIEnv* env, jstring text);
};

} // namespace engine
