#pragma once
// The in-use item keys (the same strings as in StringUtility): the id of the skin, hat,
// emoji (default 0) and pet (default -1, none) in use.
class USER_DATA {
public:
    USER_DATA() = delete;

    static constexpr const char* UsedSkin = "User_Data_UsedSkin";
    static constexpr const char* UsedHat = "User_Data_UsedHat";
    static constexpr const char* UsedPet = "User_Data_UsedPet";
    static constexpr const char* UsedEmoji = "User_Data_UsedEmoji";
};
