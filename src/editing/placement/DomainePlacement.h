#pragma once
// TDomainePlacement: when a course is dropped on a place of a grid, on which weeks it would go
// there, whether blocking courses must be unplaced first, and why it may not go at all. One
// object per drop. The weeks the user works on (the weeks of the dragged block) are the origin
// weeks; the course's own weeks outside them are never proposed again, and a mobile course
// never gets more weeks than its number of sessions leaves.
//
//   TDomainePlacement domaine(base, source);
//   TypeInfosDeRecherche place{p, 0, {}};
//   bool deposer = false;
//   TypeCodeDomainePlacement code = domaine.GetDomainePlacementCoursNumero(c, origine, false, deposer,
//                                                                          place, recherche);
//   if (code == TypeCodeDomainePlacement::Autorise) ... place.DomaineDeRecherche
//
// Reads the course and its brothers by number; moves no table's current article.
// Threads: the user-interface thread only.
//
// `editing/placement`, listed after the course sheet, says where a dropped course would go
// (`TDomainePlacement`), reading the sheet's evaluation cache and diagnostics through
// `ISourceDomainePlacement` so that tests hand in a table of weeks, and which precisions a course
// block shows (`TPrecisionsDuCours`). It also answers which courses can trade places on a grid
// (`TPermutationGrille`): every trial runs in simulation transactions of the open base rolled back
// on every path, under the compacting lock, and one evaluation of the initial course screens all
// the candidates; and it makes the local courses the course grids draw, which live in memory only
// under negative idents, and keeps the course list's column catalogue in step with the list shown
// (through `ICatalogueColonnesCours` and `IListeColonnesCours`, which the screens answer).

#include "editing/placement/InfosDeRecherche.h"
#include "values/temps/Domaine.h"

#include <cstdint>

namespace orv {

class TBaseXiOV;
class ISourceDomainePlacement;

// The answers of a drop; the grid screens turn each into its message.
enum class TypeCodeDomainePlacement : uint8_t
{
    Autorise = 0,
    CoursVerrouillesOuProteges = 1, // locked or protected courses take the place on every week
    GroupeSature = 2,               // a group's rooms are all taken at the place
    HorsSemainesTravaillees = 3,    // the course has no week among the origin weeks
    SemainesVerrouillees = 4,       // every week of the course is locked
    SemainesFixeesEnConflit = 5,    // the fixed weeks meet the course's or its brothers' weeks
    SemainesFixeesCumulable = 6,    // the same for a cumulable course
};

class TDomainePlacement
{
public:
    // Both outlive this object.
    TDomainePlacement(TBaseXiOV& AXiB, ISourceDomainePlacement& ASource) : FXiB(AXiB), FSource(ASource) {}

    // ADomaineRecherche without the course's own weeks outside the origin weeks.
    TypeDomaine GetDomainePossiblePlacementCoursNumero(uint32_t ANumeroCours, const TypeDomaine& ADomaineOrigine,
                                                       const TypeDomaine& ADomaineRecherche);
    // A normal move: the fixed weeks of APlaceChoisie when it has some, otherwise the best weeks
    // at the place without the blocked, holiday (unless APlacementSurJourFerie) and tolerated
    // ones. The weeks to use are written back into APlaceChoisie.DomaineDeRecherche.
    TypeCodeDomainePlacement GetDomainePlacementCoursNumero(uint32_t ANumeroCours, const TypeDomaine& ADomaineOrigine,
                                                            bool APlacementSurJourFerie,
                                                            bool& ADepositionnementNecessaire,
                                                            TypeInfosDeRecherche& APlaceChoisie,
                                                            const TypeDomaine& ADomaineRecherche);
    // An imposed placement: every searched week but those locked, protected or where a group is
    // saturated (softly locked courses do not count).
    TypeCodeDomainePlacement GetDomainePlacementImposeCoursNumero(uint32_t ANumeroCours,
                                                                  const TypeDomaine& ADomaineOrigine,
                                                                  bool& ADepositionnementNecessaire,
                                                                  TypeInfosDeRecherche& APlaceChoisie,
                                                                  const TypeDomaine& ADomaineRecherche);

    // The last GetDomainePlacementCoursNumero ran with fixed weeks.
    bool DomainePlacementEstFixe() const { return FDomainePlacementEstFixe; }

private:
    TypeCodeDomainePlacement DomaineLibre(uint32_t ANumeroCours, const TypeDomaine& ADomaineOrigine,
                                          bool APlacementSurJourFerie, bool& ADepositionnementNecessaire,
                                          TypeInfosDeRecherche& APlaceChoisie, const TypeDomaine& ADomaineRecherche);
    TypeCodeDomainePlacement DomaineFixe(uint32_t ANumeroCours, const TypeDomaine& ADomaineOrigine,
                                         bool& ADepositionnementNecessaire, TypeInfosDeRecherche& APlaceChoisie,
                                         const TypeDomaine& ADomaineRecherche);

    TBaseXiOV& FXiB;
    ISourceDomainePlacement& FSource;
    bool FDomainePlacementEstFixe = false;
};

} // namespace orv
