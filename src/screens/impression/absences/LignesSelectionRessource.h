#pragma once
// ILignesSelectionRessource: the rows the selection box of the attendance sheets shows: the
// user's promotion list (a class, then its TD and options) or grouping list (a grouping, then its
// promotions), folded and unfolded as the user prints that list. The program answers it over the
// list's row table; tests hand in a small table.
//
//   for (int32_t r = 0; r < lignes.NombreLignes(); ++r) ... lignes.Numero(r) ...

#include "domain/enums/Enumerations.h"

#include <QString>

#include <cstdint>

namespace orv {

class ILignesSelectionRessource
{
public:
    virtual ~ILignesSelectionRessource() = default;

    // Rows from 0.
    virtual int32_t NombreLignes() const = 0;
    virtual uint32_t Numero(int32_t ARow) const = 0;
    virtual TypeGenreRessource Genre(int32_t ARow) const = 0;
    virtual QString Texte(int32_t ARow) const = 0;
    // The colour of a TD's or option's partition (0 for other rows).
    virtual uint32_t CouleurPartie(int32_t ARow) const = 0;
    // The row's parts are shown.
    virtual bool Deploye(int32_t ARow) const = 0;
    // Folds or unfolds the row's parts.
    virtual void PloyerOuDeployer(int32_t ARow) = 0;
};

} // namespace orv
