#pragma once
// Stored values are outside input: a damaged or edited store may hold any number. Every
// reader that indexes a list with a stored id or level goes through StoredIndexOrFirst.
#include <cstddef>
#include <cstdint>
#include <string_view>

// `stored` when it lies in 0..count-1, otherwise 0 (the first entry, always owned or always
// playable), with one warning per key and value for the life of the running engine (not one
// per frame). `count` must be at least 1; 0 also answers 0.
int StoredIndexOrFirst(std::string_view key, std::int32_t stored, std::size_t count);
