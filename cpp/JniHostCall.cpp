/*
 * Wraps a static Java method call so that the lookup, the exception check and the release of local
 * references happen in one place. A call object is built, tested with found, then used; the
 * string-call function at the end follows that path and gives up silently if a step fails.
 */
#include "cpp/JniHostCall.h"

JniStringArgument::JniStringArgument(JNIEnv* env, const char* utf8)
    : env_(env), string_(engine::JniHelper::newString(env, utf8 ? utf8 : ""))
{
}

JniStringArgument::~JniStringArgument()
{
    if (string_) env_->DeleteLocalRef(string_);
}

JniHostCall::JniHostCall(const char* classPath, const char* methodName, const char* signature)
    : methodName_(methodName), found_(engine::JniHelper::getStaticMethodInfo(info_, classPath, methodName, signature))
{
}

JniHostCall::~JniHostCall()
{
    // The class reference is ours to delete only when the lookup succeeded.
    if (found_) info_.env->DeleteLocalRef(info_.classID);
}

bool JniHostCall::callString(std::string& result)
{
    jobject text = nullptr;
    if (!callObject(text)) return false;
    result = engine::JniHelper::toUtf8(info_.env, static_cast<jstring>(text));
    if (text) info_.env->DeleteLocalRef(text);
    return true;
}

bool JniHostCall::callObject(jobject& result)
{
    if (!found_) return false;
    jobject answer = info_.env->CallStaticObjectMethod(info_.classID, info_.methodID);
    // The exception is checked before the answer is used, so on failure result keeps the caller's
    // value.
    if (threw()) return false;
    result = answer;
    return true;
}

bool JniHostCall::threw() const
{
    return engine::JniHelper::clearPendingException(info_.env, methodName_);
}

void runJniStringCall(const char* className, const char* methodName, const char* param)
{
    JniHostCall call(className, methodName, "(Ljava/lang/String;)V");
    if (!call.found()) return;
    JniStringArgument text(call.env(), param);
    if (!text.get()) return;
    call.callVoid(text.get());
}
