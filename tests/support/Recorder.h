/*
 * Each hook or bound operation appends one line, the label and the event, to a Journal that
 * several recorders can share, so events from different objects fall into one sequence. Taking the
 * lines also empties the journal, which lets a test check one phase at a time.
 */
#pragma once
// A component that writes every hook it receives into a shared journal, so a test can
// compare the order of events against what it expects.
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

struct Journal {
    std::vector<std::string> lines;
    void add(const std::string& s) { lines.push_back(s); }
    std::vector<std::string> take() {
        auto out = lines;
        lines.clear();
        return out;
    }
};

class Recorder : public engine::Component {
    KE_COMPONENT(Recorder, engine::Component)
  public:
    Recorder(Journal& j, std::string label) : journal(j), label(std::move(label)) {}
    void awake() override { journal.add(label + ".awake"); }
    void onEnable() override { journal.add(label + ".enable"); }
    void start() override { journal.add(label + ".start"); }
    void update() override {
        if (logUpdates) journal.add(label + ".update");
    }
    void fixedUpdate() override {
        if (logUpdates) journal.add(label + ".fixed");
    }
    void lateUpdate() override {
        if (logUpdates) journal.add(label + ".late");
    }
    void onDisable() override { journal.add(label + ".disable"); }
    void onDestroy() override { journal.add(label + ".destroy"); }

    void Ping() { journal.add(label + ".Ping"); }
    void Take(int v) { journal.add(label + ".Take(" + std::to_string(v) + ")"); }
    void Say(std::string s) { journal.add(label + ".Say(" + s + ")"); }
    void Scale(float f) {
        // Written as whole tenths, cut toward zero, to keep float formatting out of the
        // comparison: 1.5 gives "Scale(15)".
        journal.add(label + ".Scale(" + std::to_string(static_cast<int>(f * 10)) + ")");
    }
    static void bindOperations(engine::Operations<Recorder>& ops) {
        ops.bind<&Recorder::Ping>(engine::Name("Ping"));
        ops.bind<&Recorder::Take>(engine::Name("Take"));
        ops.bind<&Recorder::Say>(engine::Name("Say"));
        ops.bind<&Recorder::Scale>(engine::Name("Scale"));
    }

    // Held by reference, so the journal must outlive the recorder, whose disable and destroy hooks
    // still write to it.
    Journal& journal;
    std::string label;
    // Gates only the three per-frame hooks; the rest are always written.
    bool logUpdates = false;
};
