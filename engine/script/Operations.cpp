/*
 * Collects names from the class's own table, then each base's, so a rebound name appears once per
 * table.
 */
#include "engine/script/Operations.h"

namespace engine {

std::vector<Name> OperationTable::names() const {
    std::vector<Name> out;
    for (const OperationTable* t = this; t; t = t->base_) {
        for (const Entry& e : t->entries_) {
            out.push_back(Name::fromId(e.id));
        }
    }
    return out;
}

}  // namespace engine
