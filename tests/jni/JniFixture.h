#pragma once
// The game fixture with the Android host services installed over the test's Java VM. Every test
// ends with no Java exception pending and nothing reported by the VM's JNI checks.
#include <jni.h>

#include "game/GameFixture.h"

namespace jnitest {

class JniTest : public gametest::GameTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Switches between a host that has its classes and one that has none of them.
    void useHostClasses(bool present);

    JNIEnv* env = nullptr;
};

} // namespace jnitest
