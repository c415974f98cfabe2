// catalogue.json: {"skinItems": [...], "hatItems": [...], "petItems": [...], "emojiItems": [...]}.
// Every item sits at the position of its id, in the list of its category: cards, models and
// the runner's attack table are all indexed by id.
#include "persistence/content/ContentReaders.h"

namespace content {

namespace {

// These words are the kinds GameContent::FindPicture compares with the part of a picture name
// before the slash, so a word changed here has to change there too.
std::string_view PictureKind(E_ITEM_CATEGORY category) {
    switch (category) {
        case E_ITEM_CATEGORY::SKIN: return "skin";
        case E_ITEM_CATEGORY::HAT: return "hat";
        case E_ITEM_CATEGORY::PET: return "pet";
        case E_ITEM_CATEGORY::EMOJI: return "emoji";
    }
    // Reached only for a category without a case above. FindPicture has no branch for this word.
    return "item";
}

// The fields every item has; the kind's own fields are read by the caller.
void ReadItemBase(const Node& node, std::size_t position, E_ITEM_CATEGORY listCategory, std::string_view listName,
                  IItem& item) {
    const Node id = node.Field("id");
    item.id = id.Int(0, 100000);
    // Int has already refused a negative id, so the cast keeps its value. Equality with the
    // position rules out gaps and duplicates in one test: an entry at position 2 with id 3 fails,
    // and so does a second entry with id 1.
    if (static_cast<std::size_t>(item.id) != position) {
        id.Fail("id must equal the item's position " + std::to_string(position) + " in " + std::string(listName) +
                ", is " + std::to_string(item.id));
    }
    item.price = node.Field("price").Int(0, 1000000);
    item.require = node.Field("require").Int(0, 100000);
    // Name returns the position of the matched word, so kItemBuyNames has to list its words in the
    // order of the E_ITEM_BUY values. The same holds for kItemCategoryNames below.
    item.type = static_cast<E_ITEM_BUY>(node.Field("type").Name(kItemBuyNames, "acquisition type"));
    const Node category = node.Field("category");
    item.category = static_cast<E_ITEM_CATEGORY>(category.Name(kItemCategoryNames, "category"));
    // The list already settles the category. The field is still compared with it, so a hat record
    // pasted into skinItems is refused here and does not turn into a skin.
    if (item.category != listCategory) {
        category.Fail("category must be " + std::string(kItemCategoryNames[static_cast<int>(listCategory)]) +
                      " in " + std::string(listName) + ", is " +
                      std::string(kItemCategoryNames[static_cast<int>(item.category)]));
    }
    // Picture, mesh and material share one name made from the checked category and id. The file
    // has no field for it, so a name cannot point at another item's look.
    const std::string picture = ItemSpriteName(PictureKind(listCategory), item.id);
    item.preview = Sprite{picture};
    item.mesh = picture;
    item.material = picture;
}

// Fills one list of the catalogue: readKind reads what only this kind has, ReadItemBase the rest.
// An item joins the list only after both have passed. A fault thrown halfway leaves the earlier
// items in `out`, and LoadContent then drops the whole content.
template <class T, class ReadKind>
void ReadList(const Node& root, std::string_view listName, E_ITEM_CATEGORY category, std::size_t minCount,
              std::size_t maxCount, std::vector<std::unique_ptr<T>>& out, ReadKind readKind) {
    const Node list = root.Field(listName);
    // The size is checked before `out` is cleared, so a list that is too short or too long leaves
    // the old items in place.
    const std::size_t n = list.ExpectArray(minCount, maxCount);
    out.clear();
    for (std::size_t i = 0; i < n; ++i) {
        const Node node = list.At(i);
        auto item = std::make_unique<T>();
        readKind(node, i, *item);  // checks the object's fields first, so a missing one is named
        ReadItemBase(node, i, category, listName, *item);
        out.push_back(std::move(item));
    }
}

}  // namespace

void ReadCatalogue(const Node& root, GameContent& into) {
    root.ExpectObject({"skinItems", "hatItems", "petItems", "emojiItems"});
    auto& cat = into.dataShopSkinScriptable;

    // At least one skin, hat and emoji is required because StoredIndexOrFirst answers 0 for a bad
    // stored id, and entry 0 has to exist for that answer to be usable.
    ReadList(root, "skinItems", E_ITEM_CATEGORY::SKIN, 1, 1000, cat.skinItems, [](const Node& n, std::size_t, SkinItem& s) {
        n.ExpectObject({"id", "price", "require", "type", "category", "typeSkin", "look"});
        s.typeSkin = static_cast<TypeSkin>(n.Field("typeSkin").Name(kTypeSkinNames, "skin class"));
        s.look = ReadSkinLook(n.Field("look"));
    });
    ReadList(root, "hatItems", E_ITEM_CATEGORY::HAT, 1, 1000, cat.hatItems, [](const Node& n, std::size_t, HatItem& h) {
        n.ExpectObject({"id", "price", "require", "type", "category", "look"});
        // ExpectObject looks at one level of keys only, so the nested look needs its own check to
        // have unknown or missing fields reported.
        const Node look = n.Field("look");
        look.ExpectObject({"label", "particles"});
        h.look.label = ReadLabel(look.Field("label"));
        h.look.particles = ReadParticleLook(look.Field("particles"));
    });
    // Pets are the one list that may be empty: the id of the pet in use defaults to -1, which
    // stands for none.
    ReadList(root, "petItems", E_ITEM_CATEGORY::PET, 0, 1000, cat.petItems, [](const Node& n, std::size_t, PetItem& p) {
        n.ExpectObject({"id", "price", "require", "type", "category", "look"});
        p.look = ReadPetLook(n.Field("look"));
    });
    // One finishing move per attack of the runner, in the order of its attack table.
    ReadList(root, "emojiItems", E_ITEM_CATEGORY::EMOJI, 1, kFinishingAttackCount, cat.emojiItems,
             [](const Node& n, std::size_t position, EmojiItem& e) {
                 n.ExpectObject({"id", "price", "require", "type", "category", "look"});
                 const Node look = n.Field("look");
                 look.ExpectObject({"label", "attack", "particles"});
                 e.look.label = ReadLabel(look.Field("label"));
                 const Node attack = look.Field("attack");
                 e.look.attack = attack.String(1, 40);
                 e.look.particles = ReadParticleLook(look.Field("particles"));
                 // The list may hold at most kFinishingAttackCount entries, and ReadList checks
                 // that before it reads an item, so position stays below that count here. The
                 // order of the file is therefore fixed: swapping two moves fails even when both
                 // triggers exist.
                 const std::string_view expected = kFinishingAttacks[position].trigger;
                 if (e.look.attack != expected) {
                     attack.Fail("finishing move " + std::to_string(position) + " performs \"" +
                                 std::string(expected) + "\", is \"" + e.look.attack + "\"");
                 }
             });
}

}  // namespace content
