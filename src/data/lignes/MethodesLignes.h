#pragma once
// The two routines a table of display rows is sorted and filtered by: a comparison of two rows
// (negative, zero or positive) and a filter telling whether a row belongs to an index (an
// empty filter accepts every row).

#include <cstdint>
#include <functional>

namespace orv {

template <class T>
using TMethodeComparaison = std::function<int32_t(const T& AValeur1, const T& AValeur2)>;

template <class T>
using TMethodeFiltre = std::function<bool(const T& AValeur)>;

} // namespace orv
