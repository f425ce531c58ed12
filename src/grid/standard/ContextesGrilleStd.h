#pragma once
// The questions that menus, legends, blocks and windows following a grid put to a standard grid
// model: which courses it shows and where (IContexteGrilleCoursStd), which weeks each slice
// covers and where public holidays fall (IContexteGrilleDomaineStd), which resource each slice
// stands for (IContexteGrilleRessourceStd), and whether a course concerns it
// (IContexteGrilleBlocStd). A model answers those it can; ask with Supports<I>(model).

#include "controls/grillemodele/PositionGrille.h"

#include "core/objet/Interface.h"
#include "values/conteneurs/AssociationCardinalDomaine.h"
#include "values/conteneurs/RessourceEx.h"
#include "values/temps/Domaine.h"

#include <cstdint>
#include <vector>

namespace orv {

class TInfoCours;

struct IContexteGrilleCoursStd : virtual IInterface
{
    ORV_INTERFACE("{0B9A3C57-61E2-4F0D-8D43-7A2E5C19B864}")
    // The courses shown for those weeks, each with the weeks in which it concerns the grid; the
    // course under diagnosis (or none) is given so that it is included.
    virtual void DeterminerCours(const TypeDomaine& ADomaine, const TInfoCours* AInfoCoursEnDiag,
                                 TypeNumerosEtDomaines& ANumerosEtDomaines) const = 0;
    // Where the course stands for those weeks; false when it does not show.
    virtual bool DeterminerPosition(uint32_t ANumero, const TypeDomaine& ADomaine, TypePosition& APosition) const = 0;
};

struct IContexteGrilleDomaineStd : virtual IInterface
{
    ORV_INTERFACE("{5FEB46EE-A3BF-4B06-8BB3-7E407215E356}")
    virtual TypeDomaine GetDomaineGrille() const = 0;
    virtual TypeDomaine GetDomaineTranche(int32_t ATranche) const = 0;
    // The slices a week set concerns; {-1} for all of them.
    virtual std::vector<int32_t> GetTranchesDomaine(const TypeDomaine& ADomaine) const = 0;
    // The lanes of that day and slice that are public holidays (bit 31 alone for the whole cell).
    virtual TypeCouloirs CouloirsFeries(TypePlage APlage, int32_t ATranche) const = 0;
};

struct IContexteGrilleRessourceStd : virtual IInterface
{
    ORV_INTERFACE("{27039CE4-D8E8-4F47-801E-1EAC3AE3C402}")
    virtual TypeRessourceEx GetRessourceTranche(int32_t ATranche) const = 0;
    virtual std::vector<TypeRessourceEx> GetRessources() const = 0;
    // True and the resource when the grid shows exactly one; else false and the empty resource.
    virtual bool GetRessourceUnique(TypeRessourceEx& ARessource) const = 0;
    virtual void SetRessourceGrille(const std::vector<TypeRessourceEx>& ARessources, const TypeDomaine& ADomaine) = 0;
};

struct IContexteGrilleBlocStd : virtual IInterface
{
    ORV_INTERFACE("{9E4D2A61-3C7B-4B85-A0F2-6D18E3C5B279}")
    virtual bool ConcerneeParCoursNumero(uint32_t ANumeroRef, const TypeDomaine& ADomaine) const = 0;
};

// The empty resource (no kind, number 0).
inline TypeRessourceEx RessourceVide()
{
    return CreerRessourceEx(TypeGenreRessourceEx::InvalideEx, 0);
}

// Week sets united within the weeks of the school year.
inline TypeDomaine UnionDomaines(const TypeDomaine& A, const TypeDomaine& B)
{
    return TypeDomaine((A.FValeur | B.FValeur) & TypeDomaine::Masque);
}

inline bool DomainesSeRencontrent(const TypeDomaine& A, const TypeDomaine& B)
{
    return !TypeDomaine::Intersection(A, B).EstVide();
}

} // namespace orv
