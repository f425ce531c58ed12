#pragma once
// What a cell of a printed grid's availability matrix holds: whether an unavailability and a
// wish of the printed resources cover the place in some week of the grid's weeks, and whether
// over all of them; an occupation grid adds how many courses occupy the place and whether the
// room stands for several rooms. The matrices make these cells (the first time each cell is
// asked for) and own them.
//
//   TMatriceDisponibilitesOV matrice(nbTranches, nbHoraires);
//   auto* cellule = static_cast<TDisponibilitesImp*>(matrice.GetDispos(0, 3));
//   cellule->GetPresence(TDisponibilitesImp::Indisponibilite);
//
// Threads: one thread at a time.

#include "printing/grille/MatriceDisponibilites.h"

#include <cstdint>

namespace orv {

class TDisponibilitesImp : public TDisposCelluleImp
{
public:
    // The kinds of record of a cell; any other number reads false and writes nothing.
    static constexpr int32_t Indisponibilite = 0;
    static constexpr int32_t Voeu = 1;

    struct TypeIndispoVoeu
    {
        // A record of the kind covers the place in some week of the grid.
        bool Presence = false;
        // That record covers every week of the grid.
        bool SurDomaineComplet = false;
    };

    bool GetPresence(int32_t AGenre) const;
    void SetPresence(int32_t AGenre, bool AValeur);
    bool GetSurDomaineComplet(int32_t AGenre) const;
    void SetSurDomaineComplet(int32_t AGenre, bool AValeur);

private:
    TypeIndispoVoeu* Genre(int32_t AGenre);
    const TypeIndispoVoeu* Genre(int32_t AGenre) const;

    TypeIndispoVoeu FIndisponibilite;
    TypeIndispoVoeu FVoeu;
};

class TDisponibilitesOccupationImp : public TDisponibilitesImp
{
public:
    // The courses occupying the place.
    int32_t FOccupation = 0;
    // The resource is a room that stands for several rooms.
    bool FOccupationComplexe = false;
};

class TMatriceDisponibilitesOV : public TMatriceDisponibilites
{
public:
    using TMatriceDisponibilites::TMatriceDisponibilites;

protected:
    Possede<TDisposCelluleImp> CreerDispos() override;
};

class TMatriceDisponibilitesOccupationOV : public TMatriceDisponibilitesOV
{
public:
    using TMatriceDisponibilitesOV::TMatriceDisponibilitesOV;

protected:
    Possede<TDisposCelluleImp> CreerDispos() override;
};

} // namespace orv
