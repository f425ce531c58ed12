#pragma once
// The routines a table of display rows is sorted and filtered by: a comparison of two rows
// (negative, zero or positive), a filter telling whether a row belongs to an index (an empty
// filter accepts every row), and for a comparison that compares nothing but one integer of the
// rows, that integer (the index then keeps it beside each row's number).

#include <cstdint>
#include <functional>

namespace orv {

template <class T>
using TMethodeComparaison = std::function<int32_t(const T& AValeur1, const T& AValeur2)>;

template <class T>
using TMethodeFiltre = std::function<bool(const T& AValeur)>;

template <class T>
using TMethodeCleEntiere = std::function<int64_t(const T& AValeur)>;

} // namespace orv
