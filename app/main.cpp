#include "engine/core/Log.h"
int main() { engine::Log::info("kestrava"); return 0; }
