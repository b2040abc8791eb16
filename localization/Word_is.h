#pragma once
// The interface words every translation table holds, in row order: row i of each table is
// the word of value i. New words go at the end, never in between, or every table shifts.
#include <array>
#include <string_view>

// clang-format off
#define KESTRAVA_WORDS(X) \
    /*  0 */ X(RateUs) X(MoreGames) X(Play) X(Start) X(Settings) \
    /*  5 */ X(Store) X(Sound) X(Music) X(Airstrike) X(Medic) \
    /* 10 */ X(Coins) X(Buy) X(Upgrade) X(Clip) X(zoom) \
    /* 15 */ X(damage) X(weaponselection) X(characterselection) X(loading) X(taptostart) \
    /* 20 */ X(Gamepause) X(next) X(home) X(restart) X(exit) \
    /* 25 */ X(quit) X(LevelFailed) X(LevelCompleted) X(RateUsForFutureUpdates) X(Share) \
    /* 30 */ X(ShareUs) X(Coinsareaddedtoyourtotalcoins) X(YourCoinsAreDoubledNow) X(Victory) X(Succes) \
    /* 35 */ X(OUtOfCoins) X(NotEnoughCoins) X(Retry) X(Continue) X(Pack) \
    /* 40 */ X(back) X(Download) X(Privacy) X(Options) X(RemoveAds) \
    /* 45 */ X(Enable) X(Disable) X(LevelSelection) X(Equip) X(Equiped) \
    /* 50 */ X(Grenade) X(Sensitivity) X(close) X(Ok) X(Resume) \
    /* 55 */ X(EnemiesKilled) X(Headshots) X(CoinsEarned) X(WeaponUpgrade) X(Yes) \
    /* 60 */ X(No) X(Agree) X(Get) X(Rocket) X(open) \
    /* 65 */ X(pack1) X(pack3) X(pack5) X(cluster1) X(cluster3) \
    /* 70 */ X(cluster5) X(Objectives) X(Health) X(Power) X(Deffence) \
    /* 75 */ X(Unlocklevel) X(lockedlevel) X(Level) X(languages) X(DoYouEnjoytheGame) \
    /* 80 */ X(ON) X(OFF) X(CoinsShop) X(ClipSize) X(Stability) \
    /* 85 */ X(Done) X(LikeUsOnFacebook) X(ShareThisGameWithYourFriends) X(Purchase) X(Bundle1) \
    /* 90 */ X(Bundle3) X(Bundle5) X(ItemShop) X(Properties) X(IncreaseYourHealthPower) \
    /* 95 */ X(useRocketToDeferEnemies) X(youLostTryAgain)
// clang-format on

#define KESTRAVA_WORD_VALUE(name) name,
enum class Word_is : int { KESTRAVA_WORDS(KESTRAVA_WORD_VALUE) };
#undef KESTRAVA_WORD_VALUE

#define KESTRAVA_WORD_NAME(name) std::string_view(#name),
// The names of the words in value order, as the word files and the scene data spell them.
inline constexpr std::array kWordNames{KESTRAVA_WORDS(KESTRAVA_WORD_NAME)};
#undef KESTRAVA_WORD_NAME

inline constexpr int kWordCount = static_cast<int>(kWordNames.size());
static_assert(kWordCount == static_cast<int>(Word_is::youLostTryAgain) + 1);

inline constexpr std::string_view wordName(Word_is word) {
    return kWordNames[static_cast<std::size_t>(word)];
}
