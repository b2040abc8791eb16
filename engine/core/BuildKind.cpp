/*
 * Holds one process-wide flag, initially false under NDEBUG, which can be changed at run time.
 */
#include "engine/core/BuildKind.h"

namespace engine {
namespace {
#ifdef NDEBUG
bool developmentBuild = false;
#else
bool developmentBuild = true;
#endif
}  // namespace

bool isDevelopmentBuild() {
    return developmentBuild;
}

void setDevelopmentBuild(bool on) {
    developmentBuild = on;
}

}  // namespace engine
