/*
 * Splits UTF-8 text with inline style tags into glyphs and tags, and builds styled runs, glyph
 * counts and partial texts from them. Tokens is the single walker behind parsing, counting and
 * revealing, so the three agree on what is a tag and what is visible text. It asks ReadTag at each
 * '<' and tracks the open tags; whatever is refused is delivered as ordinary glyphs. The callers
 * differ only in their two callbacks, which can stop the walk by returning false.
 */
#include "platform/ui/RichText.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace engine {

namespace {

// Judges by the lead byte alone and does not check the bytes that follow. For example 0xE2 >> 4 is
// 0xE, so three bytes. Callers must limit the result to the bytes left.
std::size_t GlyphLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    if ((lead >> 5) == 0x6) return 2;
    if ((lead >> 4) == 0xE) return 3;
    if ((lead >> 3) == 0x1E) return 4;
    return 1;  // a stray byte counts as one glyph
}

// ReadTag fills this with the name in lower case and the value without its quotes.
struct Tag {
    bool closing = false;
    std::string name;
    std::string value;
    std::size_t length = 0;  // bytes of the whole tag
};

bool TakesValue(const std::string& n) {
    return n == "color" || n == "size" || n == "link";
}
bool Known(const std::string& n) {
    return n == "b" || n == "i" || n == "u" || n == "s" || TakesValue(n);
}

// The match is case-sensitive: tag names are lowered by ReadTag but values are not, so "red" is
// found and "Red" is not.
std::optional<Color> NamedColor(std::string_view v) {
    struct Named {
        const char* name;
        const char* hex;
    };
    static const Named names[] = {{"red", "#FF0000"},    {"green", "#008000"},  {"blue", "#0000FF"},
                                  {"white", "#FFFFFF"},  {"black", "#000000"},  {"yellow", "#FFFF00"},
                                  {"orange", "#FFA500"}, {"purple", "#800080"}, {"grey", "#808080"},
                                  {"gray", "#808080"},   {"cyan", "#00FFFF"},   {"magenta", "#FF00FF"}};
    for (const Named& n : names)
        if (v == n.name) return colors::TryFromHex(n.hex);
    return std::nullopt;
}

// Hex colours need the leading '#'; without it the text is looked up as a name.
std::optional<Color> ParseColorValue(std::string_view v) {
    if (!v.empty() && v.front() == '#') return colors::TryFromHex(v);
    return NamedColor(v);
}

std::optional<int> ParseSize(std::string_view v) {
    int n = 0;
    auto [p, ec] = std::from_chars(v.data(), v.data() + v.size(), n);
    // The number must use up the whole value and be positive, so "12px", "0", an empty value and
    // one too large for an int are all refused.
    if (ec != std::errc() || p != v.data() + v.size() || n <= 0) return std::nullopt;
    return n;
}

// A well-formed tag of a known name at `pos` (which holds '<'), or nothing.
std::optional<Tag> ReadTag(std::string_view s, std::size_t pos) {
    Tag tag;
    // `i` is the next unread byte throughout, and ends on the closing '>'.
    std::size_t i = pos + 1;
    if (i < s.size() && s[i] == '/') {
        tag.closing = true;
        ++i;
    }
    // Stops at the first non-letter, so in "<b1>" the name is "b" and the '1' then fails the '>'
    // check below.
    while (i < s.size() && std::isalpha(static_cast<unsigned char>(s[i])))
        tag.name += static_cast<char>(std::tolower(static_cast<unsigned char>(s[i++])));
    if (tag.name.empty() || !Known(tag.name) || i >= s.size()) return std::nullopt;
    bool hasValue = false;
    if (!tag.closing && s[i] == '=') {
        // The value ends at the first '>', even one inside quotes. A closing tag never enters this
        // branch, so "</color=red>" is refused at the '>' check.
        const std::size_t close = s.find('>', i);
        if (close == std::string_view::npos) return std::nullopt;
        std::string_view v = s.substr(i + 1, close - i - 1);
        // Refusing a '<' in the value keeps an unfinished tag from swallowing a proper one after
        // it: in "<color=<b>" the "<b>" is still recognised.
        if (v.find('<') != std::string_view::npos) return std::nullopt;
        // Quotes are removed only as a matching pair; the length check keeps a lone quote from
        // counting as both ends.
        if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
            v = v.substr(1, v.size() - 2);
        tag.value = std::string(v);
        hasValue = true;
        i = close;
    }
    if (s[i] != '>') return std::nullopt;
    if (!tag.closing) {
        // b, i, u, s take no value; color, size and link need one (a link id may be empty).
        if (TakesValue(tag.name) != hasValue) return std::nullopt;
        if (tag.name == "color" && !ParseColorValue(tag.value)) return std::nullopt;
        if (tag.name == "size" && !ParseSize(tag.value)) return std::nullopt;
    }
    // For "<b>" at position 0, `i` is 2 and the length 3.
    tag.length = i - pos + 1;
    return tag;
}

// Walks `s` as glyphs and tags; a closing tag counts only when a tag of its name is open.
template <class OnGlyph, class OnTag>
void Tokens(std::string_view s, bool richText, OnGlyph onGlyph, OnTag onTag) {
    std::vector<std::string> open;
    std::size_t i = 0;
    while (i < s.size()) {
        if (richText && s[i] == '<') {
            if (std::optional<Tag> tag = ReadTag(s, i)) {
                bool accepted = true;
                if (tag->closing) {
                    // Searches from the innermost tag outwards, so tags may close out of order:
                    // after "<b><i></b>" only "i" remains open.
                    auto it = std::find(open.rbegin(), open.rend(), tag->name);
                    if (it == open.rend())
                        accepted = false;
                    else
                        open.erase(std::next(it).base());
                } else {
                    open.push_back(tag->name);
                }
                // A closing tag with no open partner falls through to the glyph code, which emits
                // its '<' as text; the rest of it follows as plain characters.
                if (accepted) {
                    // `open` already reflects this tag when the callback sees it.
                    if (!onTag(*tag, s.substr(i, tag->length), open)) return;
                    i += tag->length;
                    continue;
                }
            }
        }
        // A sequence cut off at the end of the text gives a shorter glyph instead of reading past
        // it: a three-byte lead with two bytes left yields 2.
        const std::size_t n = std::min(GlyphLength(static_cast<unsigned char>(s[i])), s.size() - i);
        if (!onGlyph(s.substr(i, n))) return;
        i += n;
    }
}

// The style in force at a glyph, with the same defaults as RichRun. Equality decides whether a
// glyph joins the current run.
struct Style {
    std::optional<Color> color;
    bool bold = false, italic = false, underline = false, strike = false;
    int size = 0;
    int link = -1;
    bool operator==(const Style&) const = default;
};

}  // namespace

// Uses the same glyph lengths and end limit as Tokens but does not look for tags. The views are
// valid only while the underlying text lives.
std::vector<std::string_view> SplitGlyphs(std::string_view text) {
    std::vector<std::string_view> out;
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t n = std::min(GlyphLength(static_cast<unsigned char>(text[i])), text.size() - i);
        out.push_back(text.substr(i, n));
        i += n;
    }
    return out;
}

// Keeps a stack of open tags and derives the current style from it after each tag. "a<b>b</b>c"
// gives three runs, starting at glyphs 0, 1 and 2, with the middle one bold.
ParsedRichText ParseRichText(std::string_view source, bool richText) {
    ParsedRichText out;
    struct Open {
        Tag tag;
        int link;
    };
    std::vector<Open> stack;
    Style style;
    // Rebuilding from the whole stack, outermost first, lets inner tags override and closing ones
    // restore: in "<color=red><color=blue>x</color>y" the y is red again. Dereferencing ParseSize
    // relies on ReadTag having refused sizes that do not parse.
    auto restyle = [&] {
        style = Style{};
        for (const Open& o : stack) {
            const Tag& t = o.tag;
            if (t.name == "b")
                style.bold = true;
            else if (t.name == "i")
                style.italic = true;
            else if (t.name == "u")
                style.underline = true;
            else if (t.name == "s")
                style.strike = true;
            else if (t.name == "color")
                style.color = ParseColorValue(t.value);
            else if (t.name == "size")
                style.size = *ParseSize(t.value);
            else if (t.name == "link")
                style.link = o.link;
        }
    };
    Tokens(
        source, richText,
        [&](std::string_view glyph) {
            // Runs are split by style, not by tags, so "a<b></b>b" stays one run. The link index
            // is part of the comparison, which keeps two adjacent links apart even when their ids
            // are equal.
            if (out.runs.empty() ||
                !(Style{out.runs.back().color, out.runs.back().bold, out.runs.back().italic, out.runs.back().underline,
                        out.runs.back().strike, out.runs.back().size, out.runs.back().link} == style)) {
                RichRun r;
                r.color = style.color;
                r.bold = style.bold;
                r.italic = style.italic;
                r.underline = style.underline;
                r.strike = style.strike;
                r.size = style.size;
                r.link = style.link;
                r.firstGlyph = out.glyphCount;
                out.runs.push_back(std::move(r));
            }
            out.runs.back().text += glyph;
            out.visible += glyph;
            // With nested links, the glyph is credited to the innermost one only.
            if (style.link >= 0) {
                out.links[static_cast<std::size_t>(style.link)].text += glyph;
                out.links[static_cast<std::size_t>(style.link)].glyphCount++;
            }
            out.glyphCount++;
            return true;
        },
        [&](const Tag& tag, std::string_view, const std::vector<std::string>&) {
            if (tag.closing) {
                // Removes the same entry that Tokens removed from its own list, so both stay in
                // step.
                for (auto it = stack.rbegin(); it != stack.rend(); ++it)
                    if (it->tag.name == tag.name) {
                        stack.erase(std::next(it).base());
                        break;
                    }
            } else {
                int link = -1;
                if (tag.name == "link") {
                    // The entry is made when the link opens, so an empty link is still listed,
                    // with a glyph count of 0.
                    link = static_cast<int>(out.links.size());
                    out.links.push_back({tag.value, "", out.glyphCount, 0});
                }
                stack.push_back({tag, link});
            }
            restyle();
            return true;
        });
    return out;
}

// Accepted tags count nothing, while refused ones count as text. "<b>ab</b>" has 2 glyphs, or 9
// with richText off.
int CountGlyphs(std::string_view source, bool richText) {
    int n = 0;
    Tokens(
        source, richText,
        [&](std::string_view) {
            ++n;
            return true;
        },
        [](const Tag&, std::string_view, const std::vector<std::string>&) { return true; });
    return n;
}

// Copies tokens until the quota is used up, then closes what is open. "<b>ab</b>c" with 2 glyphs
// copies "<b>ab", stops at "</b>" and appends its own "</b>". Zero or a negative number gives an
// empty string if the text has any glyph.
std::string RevealRichText(std::string_view source, int glyphs, bool richText) {
    if (glyphs >= CountGlyphs(source, richText)) return std::string(source);
    std::string out;
    int shown = 0;
    bool cut = false;
    std::vector<std::string> open;
    Tokens(
        source, richText,
        [&](std::string_view glyph) {
            if (shown >= glyphs) {
                cut = true;
                return false;
            }
            out += glyph;
            ++shown;
            return true;
        },
        [&](const Tag&, std::string_view raw, const std::vector<std::string>& nowOpen) {
            // A tag right after the last shown glyph is not copied either, and `open` keeps its
            // earlier state, so a closing tag dropped here is supplied by the loop at the end.
            if (shown >= glyphs) {
                cut = true;
                return false;
            }
            out += raw;
            open = nowOpen;
            return true;
        });
    if (!cut) return std::string(source);
    // Innermost first, so the added tags nest properly. The names are in lower case, so "<B>" is
    // closed by "</b>".
    for (auto it = open.rbegin(); it != open.rend(); ++it) out += "</" + *it + ">";
    return out;
}

}  // namespace engine
