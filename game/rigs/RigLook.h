#pragma once
// What tells one fighter or enemy type apart at a glance: colours and build.
#include <string>

#include <glm/glm.hpp>

struct RigLook {
    glm::vec4 skin{0.86f, 0.67f, 0.53f, 1.0f};
    glm::vec4 hair{0.12f, 0.09f, 0.07f, 1.0f};
    glm::vec4 top{0.85f, 0.12f, 0.10f, 1.0f};     // shirt or vest
    glm::vec4 bottom{0.10f, 0.12f, 0.20f, 1.0f};  // trousers or shorts
    glm::vec4 shoes{0.08f, 0.08f, 0.08f, 1.0f};
    glm::vec4 gloves{0.75f, 0.05f, 0.05f, 1.0f};
    glm::vec4 belt{0.95f, 0.80f, 0.15f, 1.0f};
    float height = 1.0f;  // 1 is 1.8 m
    float bulk = 1.0f;    // width of torso and limbs
    bool boxingGloves = true;
    bool shortsOnly = false;  // bare legs below the knee
    bool bareTorso = false;
    bool longHair = false;
};
