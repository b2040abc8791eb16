/*
 * Reads the camera shake's tuning from a data file, checks it and copies it onto a CamShake.
 * Faults in the curves are reported on the node they belong to and reading goes on with the next
 * field, so one pass can gather several; the check at the end comes before any data is returned.
 */
#include "level/CamShakeData.h"

#include "engine/resources/DataReader.h"
#include "level/CamShake.h"

namespace {

// Offsets are in world units; anything past this would throw the view off the fight.
constexpr float kLargestOffset = 5.0f;

void readCurve(const engine::DataNode& root, std::string_view field, ShakeCurve& curve) {
    if (!root.has(field)) {
        root.report(root.errorAt(field, "is missing"));
        return;
    }
    const engine::DataNode list = root.child(field);
    if (!list.isArray() || list.size() == 0) {
        list.report(list.error("expected a list of at least one [time, offset] key, got " +
                               (list.isArray() ? std::string("an empty list") : list.kind())));
        return;
    }
    // Keys gather in a local curve, so a fault halfway through the list leaves the caller's curve
    // untouched.
    ShakeCurve read;
    for (const engine::DataNode& entry : list.items()) {
        glm::vec2 key;
        try {
            key = entry.as<glm::vec2>();
        } catch (const engine::DataError& fault) {
            entry.report(fault);
            return;
        }
        if (key.x < 0.0f || key.x > 1.0f) {
            entry.report(entry.error("time must be between 0 and 1, got " +
                                     engine::detail::formatNumber(key.x)));
            return;
        }
        if (key.y < -kLargestOffset || key.y > kLargestOffset) {
            // The message spells the limits out, so it has to change together with kLargestOffset.
            entry.report(entry.error("offset must be between -5 and 5, got " +
                                     engine::detail::formatNumber(key.y)));
            return;
        }
        // Equal times are refused too: 0.2 after 0.2 is a fault, while 0.3 after 0.2 passes.
        if (!read.keys.empty() && key.x <= read.keys.back().x) {
            entry.report(entry.error("times must rise, got " + engine::detail::formatNumber(key.x) +
                                     " after " + engine::detail::formatNumber(read.keys.back().x)));
            return;
        }
        read.keys.push_back(key);
    }
    curve = std::move(read);
}

}  // namespace

CamShakeData readCamShakeData(const engine::DataFile& file) {
    CamShakeData data;
    const engine::DataNode root = file.root();
    if (!root.isObject()) {
        throw root.error("expected an object, got " + root.kind());
    }
    root.checkKnownFields(
        {"camShakeX", "camShakeY", "camShakeZ", "multiplier", "randomize", "time"});
    readCurve(root, "camShakeX", data.camShakeX);
    readCurve(root, "camShakeY", data.camShakeY);
    readCurve(root, "camShakeZ", data.camShakeZ);
    root.read("multiplier", data.multiplier, 0.0f, 10.0f);
    root.read("randomize", data.randomize);
    // The shake divides the frame time by this value, so it must stay above zero. A shake lasts
    // about its square in game seconds: 0.5 gives 0.25 and 5 gives 25.
    root.read("time", data.time, 0.05f, 5.0f);
    file.check();
    return data;
}

CamShakeData readCamShakeData(std::string_view dataFileName) {
    return readCamShakeData(engine::DataReader::open(dataFileName));
}

void CamShakeData::applyTo(CamShake& shake) const {
    // The cast picks out the tuning base, so the assignment replaces just those fields and leaves
    // the component's own state alone.
    static_cast<CamShakeTuning&>(shake) = *this;
}
