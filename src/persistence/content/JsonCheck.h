#pragma once
// Reading content files with messages a designer can act on. `ParseJsonText` turns a file's
// text into a JSON tree (syntax faults name the byte offset, nesting is capped at 64 levels);
// `Node` walks the tree while remembering where it is, so every rule that fails names the
// file, the JSON pointer of the value and the rule: "levels.json: /levelsData/3/items: ...".
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

#include "persistence/content/ContentTypes.h"

namespace content {

// Objects keep the order of the file, so the first fault reported is the first in the file.
using Json = nlohmann::ordered_json;

inline constexpr int kMaxJsonDepth = 64;

// A content fault, already worded "<file>: <place>: <rule>". Thrown inside the loader only;
// the loader's entry points turn it into an error result.
class ContentFault : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Parses `text`; throws ContentFault "<file>: offset N: not JSON (<reason>)" on a syntax
// fault and "<file>: <pointer>: nests deeper than 64 levels" on a too deep tree.
Json ParseJsonText(std::string_view text, std::string_view file);

// The JSON pointer of the first container nested deeper than `maxDepth` (root = depth 1),
// or nothing when the tree stays within it. Walks no deeper than maxDepth + 1.
std::optional<std::string> FindTooDeep(const Json& root, int maxDepth);

// RFC 6901 escaping of one pointer segment ("~" -> "~0", "/" -> "~1").
std::string EscapePointerToken(std::string_view token);

// A closed set of names read from the file, e.g. {"CURRENCY", "VIDEO"}.
using NameSet = std::span<const std::string_view>;

// A value of the tree with its place. Light to copy; it points into the tree it walks.
class Node {
public:
    Node(const Json& value, std::string_view file, std::string pointer)
        : value_(&value), file_(file), pointer_(std::move(pointer)) {}

    const Json& json() const { return *value_; }
    const std::string& pointer() const { return pointer_; }
    std::string_view file() const { return file_; }
    // "/" for the root, else the pointer.
    std::string place() const { return pointer_.empty() ? std::string("/") : pointer_; }

    [[noreturn]] void Fail(std::string_view rule) const;

    // An object holding every `required` field and no field outside `required` + `optional`.
    void ExpectObject(std::initializer_list<std::string_view> required,
                      std::initializer_list<std::string_view> optional = {}) const;
    Node Field(std::string_view key) const;  // a field known to be present (after ExpectObject)
    std::optional<Node> OptionalField(std::string_view key) const;
    bool Has(std::string_view key) const;

    // An array of minCount..maxCount entries; returns its size.
    std::size_t ExpectArray(std::size_t minCount = 0, std::size_t maxCount = SIZE_MAX) const;
    Node At(std::size_t index) const;

    int Int(int minValue, int maxValue) const;
    float Float(float minValue, float maxValue) const;
    bool Bool() const;
    std::string String(std::size_t minLength, std::size_t maxLength) const;
    // The position of the value in `names` (a string of the set).
    int Name(NameSet names, std::string_view what) const;
    // "#RRGGBB" (alpha 1).
    Color HexColor() const;
    // [r, g, b, a] floats in 0..1.
    Color FloatColor() const;
    // [r, g, b, a] integers in 0..255.
    Color32 ByteColor() const;

private:
    const Json* value_;
    std::string_view file_;
    std::string pointer_;
};

// Root node of a parsed file.
inline Node RootNode(const Json& root, std::string_view file) { return Node(root, file, std::string()); }

}  // namespace content
