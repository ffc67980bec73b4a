#pragma once

#include "engine/scene/object.h"

namespace vex {

class Quest;

/// Makes up fetch quests, so that the givers never run out: something to bring, from somewhere, and what is said.
class QuestRandomizer : public Component {
public:
    std::vector<std::string> greetings;
    std::vector<std::string> reasons;
    std::vector<std::string> goodBye;
    std::vector<Ref<Object>> objectsToFetch; ///< Whatever may be asked for. Each is put where it is wanted.
    std::vector<Ref<Object>> places;         ///< Named after where they are.

    void OnStart() override;

    /// Gives the quest a new object, place and lines, and puts the object there.
    void Generate(Quest& quest);

private:
    void SpinObjects();
};

} // namespace vex
