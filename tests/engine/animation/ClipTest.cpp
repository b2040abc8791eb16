// Clip data and how the animator poses a rig from it.
#include <gtest/gtest.h>

#include <memory>

#include "tests/engine/animation/AnimationTestRig.h"

using namespace engine;
using animtest::Rig;
using animtest::yawDegrees;

namespace {

// Callers pass a ClipBuilder, which converts to ClipPtr on the way in. With one state and no
// transitions, the animator can only play this clip, so the pose after a step depends on nothing
// but the clip and the time stepped.
std::shared_ptr<AnimatorController> single(ClipPtr clip) {
    auto c = std::make_shared<AnimatorController>("test");
    c->state("Only", std::move(clip));
    return c;
}

// Expected pose at `at` seconds. The yaw is in degrees, and hipsY already includes the joint's
// rest height of 1.0. The Smooth rows use 3t² - 2t³: at t = 0.25 that is 0.1875 - 0.03125 =
// 0.15625, so the yaw is about 14.06 degrees and the hips are at 1.03125. At t = 0.5 both easings
// give one half, so those rows agree.
struct MidKeyCase {
    Ease ease;
    float at;
    float yaw;
    float hipsY;
};

TEST(AnimationClipPose, JointBetweenKeysFollowsTheKeysEasing) {
    // Keys 0 s: 0 deg, 1 s: 90 deg; the hips rise 0.2 over the same second.
    const MidKeyCase cases[] = {
        {Ease::Linear, 0.25f, 22.5f, 1.05f},
        {Ease::Linear, 0.5f, 45.0f, 1.1f},
        {Ease::Smooth, 0.25f, 90.0f * 0.15625f, 1.0f + 0.2f * 0.15625f},
        {Ease::Smooth, 0.5f, 45.0f, 1.1f},
    };
    for (const MidKeyCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "smooth " << (c.ease == Ease::Smooth) << " at " << c.at);
        Rig rig;
        // Only the later key of each pair gets c.ease, because a stretch between two keys is eased
        // by the key it ends on. Setting it on the first key would not shape this second.
        rig.animator->setController(single(ClipBuilder("raise", 1.0f)
                                               .key("UpperArm.R", 0.0f, euler(0, 0, 0))
                                               .key("UpperArm.R", 1.0f, euler(0, 90, 0), c.ease)
                                               .offset("Hips", 0.0f, {0, 0, 0})
                                               .offset("Hips", 1.0f, {0, 0.2f, 0}, c.ease)));
        // Quarter-second frames: a frame never counts for more than a third of a second.
        for (float t = 0.0f; t < c.at - 1e-4f; t += 0.25f)
            rig.world.step(0.25f);
        EXPECT_NEAR(yawDegrees(rig.arm->transform().localRotation()), c.yaw, 0.01f);
        // Offsets ride on the rest position the rig gave the joint.
        EXPECT_NEAR(rig.hips->transform().localPosition().y, c.hipsY, 1e-4f);
        // The clip turns the arm but has no offset for it, so its rest position must come through
        // unchanged.
        EXPECT_NEAR(rig.arm->transform().localPosition().x, -0.2f, 1e-6f);
    }
}

// Two quarter steps reach the middle of the clip, where the keys blend to (1.25, 1, 0.75).
// Multiplied by the rest scale of 2, that gives (2.5, 2, 1.5).
TEST(AnimationClipPose, ScaleKeysMultiplyTheRestScale) {
    Rig rig;
    // Set before the controller is handed over, so that 2 is the rest scale the keys multiply.
    rig.arm->transform().setLocalScale({2.0f, 2.0f, 2.0f});
    rig.animator->setController(single(ClipBuilder("pulse", 1.0f)
                                           .scale("UpperArm.R", 0.0f, {1, 1, 1})
                                           .scale("UpperArm.R", 1.0f, {1.5f, 1, 0.5f})));
    rig.world.step(0.25f);
    rig.world.step(0.25f);
    const glm::vec3 s = rig.arm->transform().localScale();
    EXPECT_NEAR(s.x, 2.5f, 1e-4f);
    EXPECT_NEAR(s.y, 2.0f, 1e-4f);
    EXPECT_NEAR(s.z, 1.5f, 1e-4f);
    // The hips have no scale keys and keep their own scale.
    EXPECT_EQ(rig.hips->transform().localScale(), glm::vec3(1.0f));
}

// -170 degrees is the same heading as 190, so the keys are 20 degrees apart one way and 340 the
// other.
TEST(AnimationClipPose, RotationTakesTheShortWayRound) {
    Rig rig;
    rig.animator->setController(single(ClipBuilder("turn", 1.0f)
                                           .key("Head", 0.0f, euler(0, 170, 0))
                                           .key("Head", 1.0f, euler(0, -170, 0))));
    rig.world.step(0.25f);
    // 170 -> 190 through 180, never back through 0.
    const float yaw = yawDegrees(rig.world.find("Head")->transform().localRotation());
    // A quarter of the short 20 degrees is 5, which gives 175. Going the long way would show 170 -
    // 85 = 85 degrees here.
    EXPECT_NEAR(std::abs(yaw), 175.0f, 0.01f);
}

// The keys cover only 0.5 s to 0.8 s of a 1 s clip, which leaves time before the first and after
// the last where there is nothing to blend between.
TEST(AnimationClipPose, HoldsFirstAndLastKeyAndRestsUnkeyedJoints) {
    Rig rig;
    rig.animator->setController(single(ClipBuilder("late", 1.0f)
                                           .key("Head", 0.5f, euler(0, 30, 0))
                                           .key("Head", 0.8f, euler(0, 60, 0))));
    SceneObject* head = rig.world.find("Head");
    rig.world.step(0.2f);
    EXPECT_NEAR(yawDegrees(head->transform().localRotation()), 30.0f, 0.01f);
    // The steps add up to 0.2 + 0.3 + 0.3 + 0.15 = 0.95 s, past the last key but still inside the
    // clip. They are split up because one long step would be cut short by the frame limit.
    rig.world.step(0.3f);
    rig.world.step(0.3f);
    rig.world.step(0.15f);
    EXPECT_NEAR(yawDegrees(head->transform().localRotation()), 60.0f, 0.01f);
    EXPECT_NEAR(rig.arm->transform().localPosition().y, 0.3f, 1e-6f);
}

// Each joint has a single key, which holds for the whole clip, so any small step shows its full
// angle.
TEST(AnimationClipPose, BareJointNamesAndPathsBothFindJoints) {
    Rig rig;
    rig.animator->setController(single(ClipBuilder("paths", 1.0f)
                                           .key("Hips/Spine/Head", 0.0f, euler(0, 10, 0))
                                           .key("UpperArm.R", 0.0f, euler(0, 20, 0))
                                           .key("Tail", 0.0f, euler(0, 30, 0))
                                           .key("", 0.0f, euler(0, 40, 0))));
    rig.world.step(0.1f);
    // An empty path is the model itself (a camera animating its own object).
    EXPECT_NEAR(yawDegrees(rig.model->transform().localRotation()), 40.0f, 0.01f);
    EXPECT_NEAR(yawDegrees(rig.world.find("Head")->transform().localRotation()), 10.0f, 0.01f);
    EXPECT_NEAR(yawDegrees(rig.arm->transform().localRotation()), 20.0f, 0.01f);
    // A track whose joint can't be found is reported with the clip's name and its path, and it
    // doesn't keep the other three from posing their joints.
    EXPECT_TRUE(Log::containsSubstring("clip 'paths' animates 'Tail', which the model lacks"));
}

TEST(AnimationClipPose, JointRemovedFromTheRigIsSkipped) {
    Rig rig;
    rig.animator->setController(single(ClipBuilder("sway", 1.0f)
                                           .loop()
                                           .key("UpperArm.R", 0.0f, euler(0, 0, 0))
                                           .key("UpperArm.R", 1.0f, euler(0, 90, 0))
                                           .key("Head", 0.0f, euler(0, 0, 0))
                                           .key("Head", 1.0f, euler(0, 90, 0))));
    // One frame runs first, so the arm has already been animated by the time it is destroyed.
    rig.world.step(0.1f);
    rig.world.destroy(rig.arm);
    rig.world.step(0.15f);
    // The head's track comes after the missing arm's and must still be applied: 0.1 + 0.15 = 0.25
    // s of a 90 degree turn is 22.5.
    EXPECT_NEAR(yawDegrees(rig.world.find("Head")->transform().localRotation()), 22.5f, 0.01f);
}

// Tracks are listed in the order their joints are first named. The later single key for the head
// joins the track that keys() began, so there are two tracks and not three.
TEST(ClipBuilderChecks, KeysOfSeveralJointsAtOnceMatchSingleKeys) {
    ClipPtr clip =
        ClipBuilder("guard", 0.3f)
            .keys(0.1f, {{"UpperArm.R", euler(0, 40, 0)}, {"Head", euler(0, 5, 0)}}, Ease::Smooth)
            .key("Head", 0.2f, euler(0, 10, 0))
            .build();
    ASSERT_EQ(clip->tracks().size(), 2u);
    EXPECT_EQ(clip->tracks()[0].path, "UpperArm.R");
    EXPECT_EQ(clip->tracks()[0].rotations[0].ease, Ease::Smooth);
    EXPECT_EQ(clip->tracks()[1].path, "Head");
    EXPECT_EQ(clip->tracks()[1].rotations.size(), 2u);
}

// Events and keys are given latest first. Code that walks a clip in time order can rely on build()
// having sorted both lists.
TEST(ClipBuilderChecks, UnsortedKeysAndEventsAreOrdered) {
    ClipPtr clip = ClipBuilder("punch1", 0.5f)
                       .event(0.45f, engine::Name("Ready"))
                       .event(0.2f, engine::Name("Check4Hit"))
                       .key("UpperArm.R", 0.4f, euler(0, 90, 0))
                       .key("UpperArm.R", 0.0f, euler(0, 0, 0))
                       .build();
    ASSERT_EQ(clip->events().size(), 2u);
    EXPECT_EQ(clip->events()[0].operation.str(), "Check4Hit");
    EXPECT_EQ(clip->events()[1].operation.str(), "Ready");
    ASSERT_EQ(clip->tracks().size(), 1u);
    EXPECT_FLOAT_EQ(clip->tracks()[0].rotations.front().time, 0.0f);
    EXPECT_FLOAT_EQ(clip->tracks()[0].rotations.back().time, 0.4f);
}

TEST(ClipBuilderChecks, BadValuesAreReportedAndMadeSound) {
    Log::setEcho(false);
    // Emptying the log makes sure that the messages found below were caused by this clip.
    Log::clear();
    // Each call breaks one rule: a negative length, an event past the end, an event without a
    // name, an event at no real time, a rotation of zero length and an offset that is not a
    // number. The build still has to return a usable clip.
    ClipPtr clip = ClipBuilder("broken", -1.0f)
                       .event(2.0f, engine::Name("Ready"))
                       .event(0.0f, engine::Name(""))
                       .event(std::nanf(""), engine::Name("Check4Hit"))
                       .key("Head", 0.0f, glm::quat(0, 0, 0, 0))
                       .offset("Head", 0.0f, {std::nanf(""), 0, 0})
                       .build();
    // Which length replaces the bad one is left open. It only has to be positive, and the late
    // event's time is compared with length() rather than with a fixed number.
    EXPECT_GT(clip->length(), 0.0f);
    EXPECT_TRUE(
        Log::containsSubstring("Animation clip 'broken': length -1 s is not a playable length"));
    // The late event is kept, at the clip's end; the nameless and timeless ones are dropped.
    ASSERT_EQ(clip->events().size(), 1u);
    EXPECT_EQ(clip->events()[0].operation.str(), "Ready");
    EXPECT_FLOAT_EQ(clip->events()[0].time, clip->length());
    EXPECT_TRUE(Log::containsSubstring("event 'Ready' at 2 s lies outside the clip"));
    EXPECT_TRUE(Log::containsSubstring("names no operation"));
    EXPECT_TRUE(Log::containsSubstring("event 'Check4Hit' has no valid time"));
    const JointTrack& head = clip->tracks()[0];
    // glm::quat takes w first, so this is the identity rotation. An all-zero quaternion has no
    // direction to normalize, so the joint gets no turn instead, just as the bad offset becomes no
    // offset.
    EXPECT_EQ(head.rotations[0].value, glm::quat(1, 0, 0, 0));
    EXPECT_EQ(head.offsets[0].value, glm::vec3(0.0f));
}

}  // namespace
