#include "jni/JniFixture.h"

#include <memory>
#include <string>

#include "Classes/host/HostPlatform.h"
#include "Classes/host/ProjectUtils.h"
#include "cpp/JniHostCall.h"
#include "cpp/ProjectUtilsAndroid.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/JniHelper.h"
#include "foundation/HostCalls.h"
#include "jni/JavaVm.h"

namespace jnitest {

void JniTest::SetUp()
{
    GameTest::SetUp();
    env = javaEnv();
    takeVmMessages();  // whatever the VM said while starting
    useHostClasses(true);
    resetHost();
    HostPlatform::setCurrent(std::make_unique<ProjectUtilsAndroid>());
    nembrisk::setHostStringCallBackend(&runJniStringCall);
    // As if the library had just been loaded, on this test's clock.
    ProjectUtils::restartInterstitialInterval();
}

void JniTest::TearDown()
{
    EXPECT_FALSE(env->ExceptionCheck()) << "a Java exception was left pending";
    env->ExceptionClear();
    std::string vmOutput;
    for (const std::string& piece : takeVmMessages()) vmOutput += piece;
    EXPECT_EQ(vmOutput, "") << "the Java VM's JNI check reported misuse";
    nembrisk::setHostStringCallBackend({});
    useHostClasses(true);
    resetHost();
    engine::FileUtils::getInstance().setPlatformWritablePath("");  // a phone's files folder, when a test started one
    GameTest::TearDown();
}

void JniTest::useHostClasses(bool present)
{
    engine::JniHelper::setClassLoader(env, present ? hostClassLoader() : emptyClassLoader());
}

} // namespace jnitest
