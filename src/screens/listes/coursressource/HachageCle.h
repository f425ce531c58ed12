#pragma once
// The hash of a key of a few integer fields, for the hash tables in which the construction of
// the courses-of-resource table finds the lines it made by their key. A key type gives its
// fields to HacherChamps in its Hachage(); THachageCle hashes any such key.
//   struct TCle { uint32_t A = 0, B = 0; bool operator==(const TCle&) const = default;
//                 size_t Hachage() const { return HacherChamps({A, B}); } };
//   std::unordered_map<TCle, uint32_t, THachageCle> lignes;
// Threads: any.

#include <cstddef>
#include <cstdint>
#include <initializer_list>

namespace orv {

inline size_t HacherChamps(std::initializer_list<uint64_t> AChamps)
{
    uint64_t h = 0;
    for (const uint64_t v : AChamps)
        h = (h ^ v) * 0x9E3779B97F4A7C15ull;
    return size_t(h ^ (h >> 29));
}

struct THachageCle
{
    template <class TCle>
    size_t operator()(const TCle& ACle) const
    {
        return ACle.Hachage();
    }
};

} // namespace orv
