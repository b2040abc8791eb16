#pragma once
// The camera the win sequence switches on (the fighter's `CamAfterWin`): it takes over from
// where the fight camera stands and swings round, low and close, to the winner's front on the
// street's open side, then keeps drifting slowly round them while they celebrate.
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"

class WinCameraMove : public engine::Component {
    KE_COMPONENT(WinCameraMove, engine::Component)

  public:
    float swingSeconds = 1.6f;
    float distance = 3.6f;         // from the point looked at, along the ground, once swung round
    float height = -0.3f;          // over the point looked at: a little below, looking up
    float lookHeight = 1.1f;       // the point looked at, over the fighter's feet: the chest
    float angleFromFront = 35.0f;  // degrees from the fighter's front towards the open side
    float driftDegreesPerSecond = 7.0f;
    float fieldOfView = 42.0f;

    // The fighter framed, the object tagged "Player" unless set; the swing starts over each
    // time the camera is switched on.
    engine::ObjectRef target;

    void onEnable() override;
    void lateUpdate() override;

    // Seconds since the camera was switched on.
    float elapsed() const { return elapsed_; }

  private:
    struct Around {
        float angle = 0.0f;  // radians round the vertical, atan2(z, x)
        float radius = 0.0f;
        float height = 0.0f;
    };
    glm::vec3 lookPoint() const;
    Around framing() const;
    void place(const Around& at, const glm::vec3& centre, float blend);

    Around from_;
    glm::quat fromRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    float fromFieldOfView_ = 40.0f;
    float elapsed_ = 0.0f;
};
