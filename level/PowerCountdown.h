#pragma once
// The countdown label beside a power button while the power recharges: whole seconds left,
// rounded to the nearest (halves to even), and an empty label once the time is up. Both
// powers' labels work alike and differ in their lengths.
#include "engine/core/Component.h"
#include "engine/ui/Label.h"

class PowerCountdown : public engine::Component {
    KE_COMPONENT(PowerCountdown, engine::Component)

  public:
    struct Op {
        KE_NAME(Start_Work);
    };
    static void bindOperations(engine::Operations<PowerCountdown>& ops);

    void start() override;
    void onEnable() override;
    void update() override;
    void Start_Work();

    bool counting() const { return do_it; }

    float total_time = 10.0f;
    engine::Ref<engine::Label> Hurricane_Time;

  protected:
    // The length a new start counts down from.
    float runLength = 7.0f;

  private:
    float now() const;
    void writeLabel(const std::string& text);

    float init_time = 0.0f;
    float end_time = 0.0f;
    float time_change_at = 0.0f;
    float temp_time = 0.0f;
    bool do_it = false;
    bool started_ = false;
};

// The sword power's countdown: twelve seconds.
class TimeControllerSwordAttack : public PowerCountdown {
    KE_COMPONENT(TimeControllerSwordAttack, PowerCountdown)
  public:
    TimeControllerSwordAttack() {
        total_time = 12.0f;
        runLength = 12.0f;
    }
};

// The other power's countdown: seven seconds.
class time_controller_for_freez : public PowerCountdown {
    KE_COMPONENT(time_controller_for_freez, PowerCountdown)
  public:
    time_controller_for_freez() {
        total_time = 10.0f;
        runLength = 7.0f;
    }
};
