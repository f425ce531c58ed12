#pragma once
// For tests: the records of a row table's visible rows in their order, rank 1 first (what the
// table answers for a heading row, 0 in the grouped tables), to compare a list's order at once.
//
//   EXPECT_EQ(test::NumerosVisiblesEssai(table), (std::vector<uint32_t>{maths, physique}));
//
// Threads: one thread, the test's.

#include <cstdint>
#include <vector>

namespace orv::test {

template <class TTable>
std::vector<uint32_t> NumerosVisiblesEssai(TTable& ATable)
{
    std::vector<uint32_t> r;
    for (uint32_t rang = 1; rang <= ATable.NombreArticlesVisibles(); ++rang)
        r.push_back(ATable.NumeroDuRang(rang));
    return r;
}

} // namespace orv::test
