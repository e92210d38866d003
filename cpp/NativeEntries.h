#pragma once
// The native methods of the host's "com/nembrisk/android/Main" (defined in main.cpp). Declared
// here so that a process that starts its own VM can register them.
#include <jni.h>

extern "C" {

// static native void onReceivedBannerAds(): a banner has arrived. Any thread may call it (the
// host's UI thread does): it hands the work to the engine's thread (engine::EngineThreadQueue),
// which logs the call and posts "has-banner-ads-notification" (no object) at the start of its
// next frame.
JNIEXPORT void JNICALL Java_com_nembrisk_android_Main_onReceivedBannerAds(JNIEnv* env, jclass mainClass);

// static native void nativeInit(int width, int height): the host's rendering surface was
// created, with its size in pixels; called on the engine's thread each time, by a host that
// drives the library without SDL (the tests' Java VM; on a phone SDL's host loop does the same
// from SDL's surface). The first call (no application yet) installs the JNI host services, the
// data folder and the game (startAndroidGame), then every call hands the surface to the engine.
JNIEXPORT void JNICALL Java_com_nembrisk_android_Main_nativeInit(JNIEnv* env, jclass mainClass, jint width, jint height);
}
