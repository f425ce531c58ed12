#pragma once
// The ranks the printed grids name resources by: a resource's line of the resource lists is a
// row of the resource-relation table (a resource's own row pairs it with itself), and its rank
// is its position from 1 in the order the lists show those rows: first genre, sort values,
// first name, second genre, second name (the table's index by genre, sorts and names). Read by
// number and index only: no cursor of the table moves.
//
//   const uint32_t rang = RangDeRelation(base, relations->NumeroArticleDeRessource1EtRessource2(d, d));
//   RelationDuRang(base, rang);   // the same row back
//
// Threads: the user-interface thread only.

#include <cstdint>

namespace orv {

class TBaseXiOV;

// 0 when the row does not exist.
uint32_t RangDeRelation(TBaseXiOV& ABase, uint32_t ANumeroRelation);
// 0 outside 1..number of rows.
uint32_t RelationDuRang(TBaseXiOV& ABase, uint32_t ARang);
// The resource at the second end of the row of that rank; 0 when none.
uint32_t RessourceDuRang(TBaseXiOV& ABase, uint32_t ARang);

} // namespace orv
