#pragma once
// Random strings for the connection passwords that the services generate (and the names of load
// tests). The characters are drawn from the system's cryptographically secure generator: a
// password must not be predictable from the program's other random numbers.
//
//   QString mdp = TCustomCodage::GetRandomString(8, true, true, true);   // "Kd7xRmPa", say

#include <QString>

#include <cstdint>

namespace orv {

class TCustomCodage
{
public:
    TCustomCodage() = delete;

    // Upper-case letters without G, I, L, O; then, when asked, the digits 2345789 and the
    // lower-case letters without g, i, l, o (look-alikes left out).
    static QString Alphabet(bool AAvecChiffres, bool AMelangerMinEtMaj);
    // ANombreCaracteres characters drawn one at a time, uniformly from the alphabet. With
    // ASansRepetition, and an alphabet longer than the string, no character appears twice.
    static QString GetRandomString(int32_t ANombreCaracteres, bool ASansRepetition, bool AAvecChiffres,
                                   bool AMelangerMinEtMaj);
};

} // namespace orv
