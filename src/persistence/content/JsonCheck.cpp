/*
 * Parses content text and checks it value by value, throwing ContentFault with the file, the place
 * and the broken rule at the first fault. ParseJsonText delivers a tree that is valid JSON and
 * nests no deeper than kMaxJsonDepth. Readers then walk it through Node, a view of one value that
 * carries its file name and JSON pointer. Field and At step down and extend the pointer, the typed
 * getters check a value before converting it, and Fail builds the message. The tree has to outlive
 * its Nodes.
 */
#include "persistence/content/JsonCheck.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace content {

namespace {

// Bytes of a message that would garble a terminal (control bytes, and broken UTF-8 from a
// damaged file unless `utf8` says the text is known to be valid) are written as \xNN.
std::string Printable(std::string_view text, bool utf8 = false) {
    std::string out;
    out.reserve(text.size());
    static constexpr char kHex[] = "0123456789abcdef";
    for (char ch : text) {
        auto c = static_cast<unsigned char>(ch);
        // The cast to unsigned above matters where char is signed: a byte such as 0xC3 would be
        // negative there and spoil both this comparison and the kHex index. The escape byte 0x1b
        // comes out as \x1b, and 0x7f is escaped too.
        if ((c >= 0x20 && c < 0x7f) || (utf8 && c >= 0x80)) {
            out += ch;
        } else {
            out += "\\x";
            out += kHex[c >> 4];
            out += kHex[c & 0xf];
        }
    }
    return out;
}

// "[json.exception.parse_error.101] parse error at line 1, column 4: syntax error ..." ->
// "line 1, column 4: syntax error ...".
std::string Reason(const nlohmann::json::parse_error& e) {
    // A view into the exception's own text, which stays valid because Printable copies it before
    // returning. Both prefixes are cut only when found, so a message worded differently passes
    // through whole.
    std::string_view what = e.what();
    if (auto close = what.find("] "); close != std::string_view::npos) what.remove_prefix(close + 2);
    constexpr std::string_view kPrefix = "parse error at ";
    if (what.substr(0, kPrefix.size()) == kPrefix) what.remove_prefix(kPrefix.size());
    // Called without the utf8 flag because the parser's message can quote bytes of a damaged file.
    return Printable(what);
}

// The phrases carry their article because they finish messages such as "must be an object, is an
// array".
const char* KindOf(const Json& v) {
    switch (v.type()) {
        case Json::value_t::null: return "null";
        case Json::value_t::boolean: return "a truth value";
        case Json::value_t::string: return "a string";
        case Json::value_t::array: return "an array";
        case Json::value_t::object: return "an object";
        case Json::value_t::number_integer:
        case Json::value_t::number_unsigned: return "an integer";
        case Json::value_t::number_float: return "a number with a fraction";
        default: return "binary data";
    }
}

// A value of the file (valid UTF-8, the parser checked it) quoted in a message; a long one
// is cut short.
std::string Quote(std::string_view s) {
    constexpr std::size_t kMax = 60;
    if (s.size() <= kMax) return "\"" + Printable(s, true) + "\"";
    // The text is longer than kMax here, so s[60] exists. When a two-byte character occupies bytes
    // 59 and 60, s[60] is a continuation byte, the cut moves back to 59 and the character is left
    // out whole.
    std::size_t cut = kMax;
    while (cut > 0 && (static_cast<unsigned char>(s[cut]) & 0xC0) == 0x80) --cut;  // not inside a character
    return "\"" + Printable(s.substr(0, cut), true) + "...\"";
}

// Counts nested arrays and objects, with the root at depth 1; plain values add nothing. `pointer`
// grows on the way down and is cut back after a branch that passes, so on success it holds the
// path of the offender. With maxDepth 2, {"a":[[1]]} gives "/a/0".
bool FindTooDeepFrom(const Json& v, int depth, int maxDepth, std::string& pointer) {
    if (!v.is_structured()) return false;
    // Tested before the children are visited, so the recursion stops one level below maxDepth
    // however deep the input nests.
    if (depth > maxDepth) return true;
    if (v.is_array()) {
        for (std::size_t i = 0; i < v.size(); ++i) {
            const std::size_t keep = pointer.size();
            pointer += "/" + std::to_string(i);
            if (FindTooDeepFrom(v[i], depth + 1, maxDepth, pointer)) return true;
            pointer.resize(keep);
        }
    } else {
        for (const auto& [key, child] : v.items()) {
            const std::size_t keep = pointer.size();
            pointer += "/" + EscapePointerToken(key);
            if (FindTooDeepFrom(child, depth + 1, maxDepth, pointer)) return true;
            pointer.resize(keep);
        }
    }
    return false;
}

}  // namespace

// Follows the JSON pointer rules, where a slash separates tokens: "a/b~c" becomes "a~1b~0c". Going
// through the characters once keeps the tildes it inserts from being escaped again.
std::string EscapePointerToken(std::string_view token) {
    std::string out;
    for (char c : token) {
        if (c == '~') {
            out += "~0";
        } else if (c == '/') {
            out += "~1";
        } else {
            out += c;
        }
    }
    return out;
}

// An empty string means the root itself is too deep, which differs from nullopt, where the whole
// tree passes.
std::optional<std::string> FindTooDeep(const Json& root, int maxDepth) {
    std::string pointer;
    if (FindTooDeepFrom(root, 1, maxDepth, pointer)) return pointer;
    return std::nullopt;
}

// Syntax is checked first, then NUL bytes, then depth, and each of these faults leaves as a
// ContentFault. Empty text is a syntax fault.
Json ParseJsonText(std::string_view text, std::string_view file) {
    Json root;
    try {
        // nlohmann's parser and its destructor keep their own stacks, so a hostile depth
        // cannot overflow ours; the depth rule is applied to the finished tree.
        root = Json::parse(text.begin(), text.end());
    } catch (const nlohmann::json::parse_error& e) {
        // The parser counts bytes from 1 and the message counts from 0. The test for 0 keeps the
        // unsigned subtraction from wrapping.
        const std::size_t offset = e.byte > 0 ? e.byte - 1 : 0;
        throw ContentFault(std::string(file) + ": offset " + std::to_string(offset) + ": not JSON (" + Reason(e) +
                           ")");
    } catch (const nlohmann::json::exception& e) {
        // A number too large for a double: well formed, but nothing we can hold. The message
        // quotes the literal, which finds its place in the text.
        std::string_view what = e.what();
        // Stays 0 when the message quotes nothing that occurs in the text. For {"a":1e999} the
        // quoted literal is 1e999, first found at offset 5. If the same characters occur earlier
        // in the file, that earlier place is reported.
        std::size_t offset = 0;
        if (auto open = what.find('\''); open != std::string_view::npos) {
            auto close = what.find('\'', open + 1);
            if (close != std::string_view::npos) {
                auto at = text.find(what.substr(open + 1, close - open - 1));
                if (at != std::string_view::npos) offset = at;
            }
        }
        if (auto close = what.find("] "); close != std::string_view::npos) what.remove_prefix(close + 2);
        throw ContentFault(std::string(file) + ": offset " + std::to_string(offset) + ": not JSON (" +
                           Printable(what) + ")");
    }
    // nlohmann stops at a NUL byte as if the text ended there; JSON allows none anywhere.
    if (const auto nul = text.find('\0'); nul != std::string_view::npos) {
        throw ContentFault(std::string(file) + ": offset " + std::to_string(nul) +
                           ": not JSON (a NUL byte where the text should have ended)");
    }
    if (auto deep = FindTooDeep(root, kMaxJsonDepth)) {
        throw ContentFault(std::string(file) + ": " + (deep->empty() ? std::string("/") : *deep) +
                           ": nests deeper than " + std::to_string(kMaxJsonDepth) + " levels");
    }
    return root;
}

// Throws in every case, so code after a failed check can count on the check having held. The place
// is made printable here because it contains keys from the file. The rule is passed on as given,
// so callers put text from the file through Quote first.
void Node::Fail(std::string_view rule) const {
    throw ContentFault(std::string(file_) + ": " + Printable(place(), true) + ": " + std::string(rule));
}

// Missing fields are reported before unknown ones: {"ids": 0} with "id" required says that "id" is
// missing. Unknown fields are refused so that a misspelled optional field is not silently ignored.
void Node::ExpectObject(std::initializer_list<std::string_view> required,
                        std::initializer_list<std::string_view> optional) const {
    if (!value_->is_object()) Fail(std::string("must be an object, is ") + KindOf(*value_));
    for (std::string_view key : required)
        if (!Has(key)) Fail("missing field " + Quote(key));
    for (const auto& [key, child] : value_->items()) {
        const bool known = std::find(required.begin(), required.end(), key) != required.end() ||
                           std::find(optional.begin(), optional.end(), key) != optional.end();
        // A Node is made for the child so that the message points at the unknown field and not at
        // the object around it.
        if (!known) Node(child, file_, pointer_ + "/" + EscapePointerToken(key)).Fail("unknown field " + Quote(key));
    }
}

// False for anything but an object. A field holding null counts as present.
bool Node::Has(std::string_view key) const {
    return value_->is_object() && value_->find(std::string(key)) != value_->end();
}

// Checks the type again because a reader may call it without ExpectObject. From /skinItems/2,
// Field("look") gives a Node at /skinItems/2/look.
Node Node::Field(std::string_view key) const {
    if (!value_->is_object()) Fail(std::string("must be an object, is ") + KindOf(*value_));
    auto it = value_->find(std::string(key));
    if (it == value_->end()) Fail("missing field " + Quote(key));
    return Node(*it, file_, pointer_ + "/" + EscapePointerToken(key));
}

// Only an absent field gives nullopt. One written as null comes back as a Node, and a typed getter
// then refuses it.
std::optional<Node> Node::OptionalField(std::string_view key) const {
    if (!Has(key)) return std::nullopt;
    return Field(key);
}

// Both bounds are inclusive. The returned count is the limit for the caller's loop over At.
std::size_t Node::ExpectArray(std::size_t minCount, std::size_t maxCount) const {
    if (!value_->is_array()) Fail(std::string("must be an array, is ") + KindOf(*value_));
    const std::size_t n = value_->size();
    if (n < minCount) {
        Fail(minCount == 1 ? std::string("must not be empty")
                           : "must hold at least " + std::to_string(minCount) + " entries, holds " + std::to_string(n));
    }
    if (n > maxCount) Fail("must hold at most " + std::to_string(maxCount) + " entries, holds " + std::to_string(n));
    return n;
}

// Checks neither the type nor the index, so ExpectArray or an equal test has to come first.
Node Node::At(std::size_t index) const {
    return Node((*value_)[index], file_, pointer_ + "/" + std::to_string(index));
}

// A number written with a fraction is refused even when it is whole: 3.0 is stored as a floating
// value and fails the first test.
int Node::Int(int minValue, int maxValue) const {
    const std::string range = std::to_string(minValue) + ".." + std::to_string(maxValue);
    if (value_->is_number_float()) Fail("must be a whole number in " + range + ", is " + value_->dump());
    if (!value_->is_number_integer()) Fail("must be an integer in " + range + ", is " + KindOf(*value_));
    bool inRange;
    // The parser stores integers without a minus sign as unsigned. Comparing them as unsigned
    // matters for 18446744073709551615, which would read as -1 when taken as signed and pass a
    // range that allows -1. The test minValue <= 0 comes first because a negative minimum cast to
    // unsigned would become huge.
    if (value_->is_number_unsigned()) {
        const auto u = value_->get<std::uint64_t>();
        inRange = maxValue >= 0 && u <= static_cast<std::uint64_t>(maxValue) &&
                  (minValue <= 0 || u >= static_cast<std::uint64_t>(minValue));
    } else {
        const auto s = value_->get<std::int64_t>();
        inRange = s >= minValue && s <= maxValue;
    }
    if (!inRange) Fail("must be in " + range + ", is " + value_->dump());
    // Narrowing loses nothing here, since the value already lies between two ints.
    return static_cast<int>(value_->get<std::int64_t>());
}

float Node::Float(float minValue, float maxValue) const {
    auto fmt = [](float f) {
        // to_string writes six decimals: 0.5 gives "0.500000", trimmed to "0.5". For 100 the trim
        // stops at the point, leaving "100.", and the next line drops the point without touching
        // the zeros before it.
        std::string s = std::to_string(f);
        s.erase(s.find_last_not_of('0') + 1);
        if (!s.empty() && s.back() == '.') s.pop_back();
        return s;
    };
    const std::string range = fmt(minValue) + ".." + fmt(maxValue);
    if (!value_->is_number()) Fail("must be a number in " + range + ", is " + KindOf(*value_));
    // Integers are welcome here, unlike fractions in Int. The range is tested in double before
    // narrowing, so 1.00000000001 fails a maximum of 1 although it would round to 1 as a float.
    const double d = value_->get<double>();
    if (!std::isfinite(d) || d < minValue || d > maxValue) Fail("must be in " + range + ", is " + value_->dump());
    return static_cast<float>(d);
}

bool Node::Bool() const {
    if (!value_->is_boolean()) Fail(std::string("must be true or false, is ") + KindOf(*value_));
    return value_->get<bool>();
}

// Lengths are counted in bytes of UTF-8, so 20 two-byte letters fill a maximum of 40.
std::string Node::String(std::size_t minLength, std::size_t maxLength) const {
    if (!value_->is_string()) Fail(std::string("must be a string, is ") + KindOf(*value_));
    const auto& s = value_->get_ref<const std::string&>();
    if (s.size() < minLength) Fail(minLength == 1 ? std::string("must not be empty")
                                                  : "must hold at least " + std::to_string(minLength) + " characters");
    if (s.size() > maxLength) Fail("must hold at most " + std::to_string(maxLength) + " characters");
    return s;
}

// Returns the position of the exact, case-sensitive match. Callers cast it to an enum, so a name
// table and its enum have to keep the same order. The list of names is built only for a failure
// message, and the last Fail throws, so no return follows it.
int Node::Name(NameSet names, std::string_view what) const {
    auto list = [&] {
        std::string l;
        for (std::size_t i = 0; i < names.size(); ++i) l += (i ? ", " : "") + std::string(names[i]);
        return l;
    };
    if (!value_->is_string()) Fail("must be " + std::string(what) + " (one of " + list() + "), is " + KindOf(*value_));
    const auto& s = value_->get_ref<const std::string&>();
    for (std::size_t i = 0; i < names.size(); ++i)
        if (names[i] == s) return static_cast<int>(i);
    Fail("unknown " + std::string(what) + " " + Quote(s) + " (one of " + list() + ")");
}

// Two hex digits make one channel: "#FF8000" gives 255, 128 and 0, so about 1.0, 0.502 and 0.0.
// Alpha is fixed at 1.
Color Node::HexColor() const {
    if (!value_->is_string()) Fail(std::string("must be a colour \"#RRGGBB\", is ") + KindOf(*value_));
    const auto& s = value_->get_ref<const std::string&>();
    auto digit = [](char c) {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    };
    // The size test guards the reads of s[0] and s[1] to s[6]. The loop ends at the first
    // character that is no hex digit, with ok false.
    bool ok = s.size() == 7 && s[0] == '#';
    int v[6] = {};
    for (std::size_t i = 0; ok && i < 6; ++i) ok = (v[i] = digit(s[i + 1])) >= 0;
    if (!ok) Fail("must be a colour \"#RRGGBB\", is " + Quote(s));
    auto ch = [&](int i) { return static_cast<float>(v[i] * 16 + v[i + 1]) / 255.0f; };
    return Color(ch(0), ch(2), ch(4), 1.0f);
}

// Each channel is read through At and Float, so a bad one is reported at its own place, such as
// /enviromentElements/0/colorFog/2.
Color Node::FloatColor() const {
    if (!value_->is_array() || value_->size() != 4)
        Fail("must be a colour [r, g, b, a] of four numbers in 0..1");
    Color c;
    for (int i = 0; i < 4; ++i) c[i] = At(static_cast<std::size_t>(i)).Float(0.0f, 1.0f);
    return c;
}

// Int limits each channel to 0..255 first, so the cast to a byte cannot wrap: 256 is a fault, not
// 0.
Color32 Node::ByteColor() const {
    if (!value_->is_array() || value_->size() != 4)
        Fail("must be a colour [r, g, b, a] of four integers in 0..255");
    Color32 c;
    for (int i = 0; i < 4; ++i) c[i] = static_cast<std::uint8_t>(At(static_cast<std::size_t>(i)).Int(0, 255));
    return c;
}

}  // namespace content
