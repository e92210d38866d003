#pragma once
// The one Java VM of a test process, started on first use with the stand-in host classes
// (tests/jni/java) on its class path and JNI checking on. A VM can be started only once per
// process, so "a host without these classes" is a second class loader that cannot see them.
#include <jni.h>

#include <string>
#include <vector>

namespace jnitest {

// The test thread's environment (the thread that started the VM).
JNIEnv* javaEnv();

// Loads the host classes from the class path; the other one sees only the platform's classes.
jobject hostClassLoader();
jobject emptyClassLoader();

// What the VM itself has printed since the last take (JNI check warnings among it).
std::vector<std::string> takeVmMessages();

// The stand-in host's record (com.nembrisk.android.HostRecord).
std::vector<std::string> takeHostCalls();
void resetHost();
void setHostFlag(const char* field, bool value);   // "throwing", "bannerShown", "appInstalled"
void setMoreGamesLink(const std::string& utf8);
// The files folder the stand-in activity's context names (SDL's getContext().getFilesDir());
// null: the host has no context.
void setFilesFolder(const char* folder);

// Calls a static method of a host class: `()V`, or `(II)V` with two ints.
void callJavaStatic(const char* classPath, const char* methodName);
void callJavaStatic(const char* classPath, const char* methodName, int first, int second);

} // namespace jnitest
