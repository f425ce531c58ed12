/*
 * Holds a presence flag and a whole-domain flag for each of two kinds of record in a grid cell,
 * and gives each matrix class the type of cell it creates. The four accessors go through Genre,
 * which picks the record to read or write.
 */
#include "printing/communs/DisponibilitesImp.h"

#include "platform/rtl/Possede.h"

namespace orv {

// Null is how an unknown number is refused: with 2, the getters read false and the setters write
// nothing.
TDisponibilitesImp::TypeIndispoVoeu* TDisponibilitesImp::Genre(int32_t AGenre)
{
    return AGenre == Indisponibilite ? &FIndisponibilite : AGenre == Voeu ? &FVoeu : nullptr;
}

const TDisponibilitesImp::TypeIndispoVoeu* TDisponibilitesImp::Genre(int32_t AGenre) const
{
    return AGenre == Indisponibilite ? &FIndisponibilite : AGenre == Voeu ? &FVoeu : nullptr;
}

bool TDisponibilitesImp::GetPresence(int32_t AGenre) const
{
    const TypeIndispoVoeu* g = Genre(AGenre);
    return g && g->Presence;
}

void TDisponibilitesImp::SetPresence(int32_t AGenre, bool AValeur)
{
    if (TypeIndispoVoeu* g = Genre(AGenre))
        g->Presence = AValeur;
}

bool TDisponibilitesImp::GetSurDomaineComplet(int32_t AGenre) const
{
    const TypeIndispoVoeu* g = Genre(AGenre);
    return g && g->SurDomaineComplet;
}

void TDisponibilitesImp::SetSurDomaineComplet(int32_t AGenre, bool AValeur)
{
    if (TypeIndispoVoeu* g = Genre(AGenre))
        g->SurDomaineComplet = AValeur;
}

Possede<TDisposCelluleImp> TMatriceDisponibilitesOV::CreerDispos()
{
    return FairePossede<TDisponibilitesImp>();
}

// This cell type derives from the plain one, so code that handles TDisponibilitesImp cells works
// on this matrix too.
Possede<TDisposCelluleImp> TMatriceDisponibilitesOccupationOV::CreerDispos()
{
    return FairePossede<TDisponibilitesOccupationImp>();
}

} // namespace orv
