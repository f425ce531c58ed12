#pragma once
// TTypeCoursImp: a course type as the printed subjects show it: its number, the name heading its
// column and the colour of the square beside that name.
//
//   source.Types = {{1, "TD", couleur}, {2, "TP", couleur}};
//
// Threads: any; plain data.

#include "printing/plateforme/CouleursImpression.h"

#include <QString>

#include <cstdint>

namespace orv {

struct TTypeCoursImp
{
    uint32_t Numero = 0;
    QString Nom;
    TColor Couleur = clWhite;
};

} // namespace orv
