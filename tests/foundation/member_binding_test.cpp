// Binding a scene file's members by name: the one field of that name takes the node, of its kind
// only, and a name no field has is left to the caller.
#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"
#include "foundation/MemberBinding.h"
#include "support/EngineFixture.h"

namespace {

using nembrisk::NamedMember;

// The tests offer nodes by name to two fields that start empty, one for sprites and one for nodes
// of whatever kind, then read the fields back. The result of bind says whether a field claimed the
// name, not whether the node was stored, so the tests check both.
class MemberBindingTest : public enginetest::StageTest {
protected:
    engine::RefPtr<engine::Sprite> sprite_;
    engine::RefPtr<engine::Node> node_;

    void TearDown() override
    {
        // The fields outlive TearDown, so without these resets their references would last beyond
        // the base class's teardown.
        sprite_ = nullptr;
        node_ = nullptr;
        StageTest::TearDown();
    }

    bool bind(const char* name, engine::Node* node)
    {
        return nembrisk::bindNamedMember(name, node, NamedMember{"sprite", sprite_}, NamedMember{"node", node_});
    }
};

TEST_F(MemberBindingTest, OnlyTheFieldOfTheNameTakesTheNode)
{
    engine::Sprite* sprite = engine::Sprite::create();
    // The sprite field is listed first and could hold this node too, so only the name can decide.
    EXPECT_TRUE(bind("node", sprite)) << "a sprite is a node";
    EXPECT_EQ(node_.get(), sprite);
    EXPECT_EQ(sprite_.get(), nullptr) << "the other field stays empty";

    EXPECT_TRUE(bind("sprite", sprite));
    EXPECT_EQ(sprite_.get(), sprite);
}

TEST_F(MemberBindingTest, ANameNoFieldHasIsNotClaimed)
{
    EXPECT_FALSE(bind("label", engine::Node::create()));
    EXPECT_FALSE(bind("", engine::Node::create()));
    EXPECT_EQ(sprite_.get(), nullptr);
    EXPECT_EQ(node_.get(), nullptr);
}

TEST_F(MemberBindingTest, ANodeOfTheWrongKindIsLoggedAndLeavesTheFieldAsItWas)
{
    engine::Sprite* first = engine::Sprite::create();
    // Filling the field first lets the test tell a field left alone from one that was cleared.
    ASSERT_TRUE(bind("sprite", first));
    EXPECT_TRUE(bind("sprite", engine::Node::create())) << "the name is claimed, bound or not";
    EXPECT_EQ(sprite_.get(), first);
    EXPECT_TRUE(logged("member sprite is not of the kind its owner needs"));
}

} // namespace
