#pragma once
// Fixed words of the game: preference keys that ConstrainsProperty and the settings panel
// share, and the in-use item keys.
class StringUtility {
public:
    StringUtility() = delete;

    static constexpr const char* KeyName = "Name";
    static constexpr const char* KeyRated = "KeyRated";
    static constexpr const char* KeyShowGDPR = "KeyShowGDPR";
    static constexpr const char* KeyGDPR = "KeyGDPR";

    // "Music" holds the sound-effects switch and "Sound" the music switch (0 or absent: on).
    static constexpr const char* PlayerPerfabsKeyMusic = "Music";
    static constexpr const char* PlayerPerfabsKeySound = "Sound";
    static constexpr const char* PlayerPerfabsKeyVibrate = "Vibrate";
    // The settings panel writes the switches under these (the same strings).
    static constexpr const char* KeyMusic = "Music";
    static constexpr const char* KeySound = "Sound";
    static constexpr const char* KeyVibrate = "Vibrate";

    static constexpr const char* total_interstitial_ads = "total_interstitial_ads";
    static constexpr const char* total_rewarded_ads = "total_rewarded_ads";

    // Id of the item in use of each category.
    static constexpr const char* UsedSkin = "User_Data_UsedSkin";
    static constexpr const char* UsedHat = "User_Data_UsedHat";
    static constexpr const char* UsedPet = "User_Data_UsedPet";
    static constexpr const char* UsedEmoji = "User_Data_UsedEmoji";
};
