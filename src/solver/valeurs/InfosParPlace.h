#pragma once
// References with weeks kept per place of a solver grid: the constraints and the context
// remember there which courses (or which cousinages and unavailabilities, as integers) concern
// a place. Records come from a block allocator of 20 per block owned by the table; each place
// keeps the head of its list and its count.
//
// TDomaineParIdParPlace keeps, per place, one record per course number, the list sorted by
// increasing number, the weeks of a number merged when it comes again.

#include "data/stockagexi/AllocateurParBloc.h"
#include "solver/grille/Grille.h"
#include "values/conteneurs/AssociationCardinalDomaine.h"
#include "values/conteneurs/EnsembleCardinal.h"
#include "values/temps/Domaine.h"

#include <cstdint>
#include <vector>

namespace orv {

struct TInfoPlace
{
    TInfoPlace* FInfoSuivante;
    int64_t Reference;
    TypeDomaine Domaine;

    bool Concerne(const TypeDomaine& ADomaine) const { return !(Domaine & ADomaine).EstVide(); }
};

class TInfosParPlace
{
public:
    explicit TInfosParPlace(const TypeGrille& AGrille);
    virtual ~TInfosParPlace();
    TInfosParPlace(const TInfosParPlace&) = delete;
    TInfosParPlace& operator=(const TInfosParPlace&) = delete;

    const TypeGrille& Grille() const { return FGrille; }
    // A new record at the head of the place's list; nothing outside the grid.
    void AjouterReferenceSurDomaine(const TypeCoordGrille& ACoord, int64_t AReference, const TypeDomaine& ADomaine);
    // The head of the place's list; none when empty or outside the grid.
    TInfoPlace* GetInfo(const TypeCoordGrille& ACoord) const;
    // The number of records of the place (0 outside the grid).
    int32_t NombreInfos(const TypeCoordGrille& ACoord) const;

protected:
    struct TypeTeteListe
    {
        TInfoPlace* Tete = nullptr;
        int32_t Nombre = 0;
    };
    TypeTeteListe* Tete(const TypeCoordGrille& ACoord);
    TInfoPlace* NouvelleInfo(int64_t AReference, const TypeDomaine& ADomaine);

private:
    TypeGrille FGrille;
    TAllocateurRawObjects FAllocateur;
    std::vector<TypeTeteListe> FInfosLookup;
};

class TDomaineParIdParPlace : public TInfosParPlace
{
public:
    using TInfosParPlace::TInfosParPlace;

    // The number's weeks at the place become their union with ADomaine (a new record at its
    // sorted position when absent); answers the weeks now stored, ADomaine outside the grid.
    TypeDomaine AjouterDomaine(const TypeCoordGrille& ACoord, uint32_t AId, const TypeDomaine& ADomaine);
    TypeDomaine GetDomaine(const TypeCoordGrille& ACoord, uint32_t AId) const;
    // Every (number, weeks) of the place in increasing number order, NbOccurrences 1.
    TypeNumerosEtDomaines GetNumerosEtDomaines(const TypeCoordGrille& ACoord) const;
    // The numbers whose weeks meet ADomaine.
    EnsembleCardinal GetNumerosSurDomaine(const TypeCoordGrille& ACoord, const TypeDomaine& ADomaine) const;
};

} // namespace orv
