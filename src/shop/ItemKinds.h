#pragma once
// The four item kinds, with the look each one is drawn from.
#include <string_view>

#include "persistence/content/Looks.h"
#include "shop/IItem.h"

class SkinItem : public IItem {
public:
    TypeSkin typeSkin = TypeSkin::BASIC;
    content::SkinLook look;  // the character model and its preview
    std::string_view kindName() const override { return "SkinItem"; }
};

class HatItem : public IItem {
public:
    content::EffectLook look;  // the outfit-change effect
    std::string_view kindName() const override { return "HatItem"; }
};

class PetItem : public IItem {
public:
    content::PetLook look;
    std::string_view kindName() const override { return "PetItem"; }
};

class EmojiItem : public IItem {
public:
    content::EffectLook look;  // the finishing move: attack and hit effect
    std::string_view kindName() const override { return "EmojiItem"; }
};
