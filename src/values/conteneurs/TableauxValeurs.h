#pragma once
// Builders of dynamic arrays from a few values given at once, for calls that take arrays.

#include <QString>

#include <cstdint>
#include <initializer_list>
#include <vector>

namespace orv {

std::vector<uint32_t> CreerTableauCardinal(std::initializer_list<uint32_t> AValeurs);
std::vector<uint32_t> TableauCardinal(std::initializer_list<uint32_t> AValeurs);
std::vector<int32_t> CreerTableauInteger(std::initializer_list<int32_t> AValeurs);
std::vector<QString> CreerTableauString(std::initializer_list<QString> AValeurs);

// The integers in decimal, joined with ", " (no values give an empty text).
QString EntiersEnChaine(std::initializer_list<int64_t> AValeurs);

} // namespace orv
