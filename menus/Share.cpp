/*
 * Hands the share texts to the platform's plugin, and does nothing when `onAndroid` is false.
 */
#include "menus/Share.h"

#include "engine/core/Log.h"

#ifdef __ANDROID__
bool Share::onAndroid = true;
#else
bool Share::onAndroid = false;
#endif
SharePlugin* Share::plugin = nullptr;

void Share::bindOperations(engine::Operations<Share>& ops) {
    ops.bind<&Share::share_game>(Op::share_game);
}

void Share::start() {
    if (!onAndroid) return;
    // Copied once here, so the plugin must be installed before start() runs; with none,
    // share_game() only writes its log lines.
    sharePluginClass = plugin;
    engine::Log::info(sharePluginClass ? "sharePluginClass is not null"
                                       : "sharePluginClass is null");
}

void Share::share_game() {
    if (!onAndroid) return;
    engine::Log::info("share call start");
    if (sharePluginClass) sharePluginClass->share(kHeadline, kSubject, kText + rating_link);
    engine::Log::info("share call end");
}
