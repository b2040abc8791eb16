#pragma once
// Reads a look (colours as 0..1 RGB, build within sensible bounds) from a data file; faults
// are reported on the node, naming the file and the field.
#include "game/rigs/RigLook.h"

namespace engine {
class DataNode;
}

RigLook readRigLook(const engine::DataNode& n);
