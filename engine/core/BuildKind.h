#pragma once
// Whether this is a development build, which shows a few diagnostics a player never sees
// ("Undefined" for a text with no translation, say). Builds with assertions on are
// development builds; tests set it either way.
namespace engine {

bool isDevelopmentBuild();
void setDevelopmentBuild(bool on);

}  // namespace engine
