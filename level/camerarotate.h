#pragma once
// Vertical look: the "Mouse Y" axis tilts the camera up and down within limits, slower while
// "Aim" is held; weapon recoil kicks the angle up.
#include "engine/core/Component.h"

class camerarotate : public engine::Component {
    KE_COMPONENT(camerarotate, engine::Component)

  public:
    // Operations reached by name (messages, delayed calls, clip events, buttons).
    struct Op {
        KE_NAME(dorecoil);
    };
    static void bindOperations(engine::Operations<camerarotate>& ops);

    static constexpr const char* kAimButton = "Aim";
    static constexpr const char* kLookAxis = "Mouse Y";

    float sensitivityY = 6.0f;
    float minimumY = -70.0f;
    float maximumY = 70.0f;
    float aimSens = 2.0f;
    float normalSens = 6.0f;
    float speed = 1.0f;
    float smooth = 0.5f;

    void update() override;
    void dorecoil(float recoil);

    float lookAngle() const { return rotationY; }

  private:
    float rotationY = 0.0f;
};
