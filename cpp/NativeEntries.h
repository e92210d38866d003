#pragma once
// The native methods of the host's "com/nembrisk/android/Main" (defined in main.cpp). Declared
// here so that a process that starts its own VM can register them.
#include <jni.h>

extern "C" {

// static native void onReceivedBannerAds(): a banner has arrived. Posts
// "has-banner-ads-notification" (no object) on the engine's notification centre, so the host
// must call it on the engine's rendering thread.
JNIEXPORT void JNICALL Java_com_nembrisk_android_Main_onReceivedBannerAds(JNIEnv* env, jclass mainClass);

// static native void nativeInit(int width, int height): the host's rendering surface was
// created, with its size in pixels; called on the rendering thread each time. The first call
// (no application yet) installs the JNI host services and the game, then every call hands the
// surface to the engine.
JNIEXPORT void JNICALL Java_com_nembrisk_android_Main_nativeInit(JNIEnv* env, jclass mainClass, jint width, jint height);
}
