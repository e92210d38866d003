#pragma once
// One call of a static host method, as every host call of the glue makes it: look the method up,
// call it, clear what it threw, release the local references.
#include <jni.h>

#include <string>

#include "engine/platform/JniHelper.h"

// A Java string argument, released when the call is over.
class JniStringArgument {
public:
    JniStringArgument(JNIEnv* env, const char* utf8);
    ~JniStringArgument();
    JniStringArgument(const JniStringArgument&) = delete;
    JniStringArgument& operator=(const JniStringArgument&) = delete;

    // Null when the VM could not make the string (nothing is left pending).
    jstring get() const { return string_; }

private:
    JNIEnv* env_;
    jstring string_;
};

class JniHostCall {
public:
    // Looks the method up; a missing class or method is logged and leaves the call unusable.
    JniHostCall(const char* classPath, const char* methodName, const char* signature);
    ~JniHostCall();
    JniHostCall(const JniHostCall&) = delete;
    JniHostCall& operator=(const JniHostCall&) = delete;

    bool found() const { return found_; }
    JNIEnv* env() const { return info_.env; }

    // Each call returns false (the caller's fallback) when the method was not found or threw.
    template <typename... Args>
    bool callVoid(Args... args)
    {
        if (!found_) return false;
        info_.env->CallStaticVoidMethod(info_.classID, info_.methodID, args...);
        return !threw();
    }
    template <typename... Args>
    bool callBoolean(bool& result, Args... args)
    {
        if (!found_) return false;
        const jboolean answer = info_.env->CallStaticBooleanMethod(info_.classID, info_.methodID, args...);
        if (threw()) return false;
        result = answer == JNI_TRUE;
        return true;
    }
    // A method that returns a Java string: its text as UTF-8.
    bool callString(std::string& result);
    // A method that returns an object: a local reference the caller deletes (null for null).
    bool callObject(jobject& result);

private:
    // The host's exceptions are the host's: log and clear them, and carry on with the fallback.
    bool threw() const;

    engine::JniMethodInfo info_;
    const char* methodName_;
    bool found_;
};

// foundation's string-call backend over JNI: calls the static `methodName(String)` of `className`.
void runJniStringCall(const char* className, const char* methodName, const char* param);
