#pragma once
// TVoeuxEtIndispo: the wishes and unavailabilities of one or several resources, or of one or
// several courses, condensed into four flags per place of the week over a set of weeks. The
// unavailability grids read the flags to colour each cell (fully or partly unavailable, fully
// or partly wished) and write the user's clicks back with SetVoeuxIndispo.
//
//   TVoeuxEtIndispo v(base);
//   v.RemplirVoeuxIndispoRessources({CreerRessourceEx(TypeGenreRessourceEx::ProfesseurEx, prof)}, 0, semaines);
//   if (v.VoeuxIndispoJourPlace(lundi, 2).IndispSurToutLeDomaine) ...
//
// Combining several resources: a place is partly unavailable (wished) when one of them is, and
// wholly so only when every one of them is on every week. A group takes the union of its
// members' weeks before that test. A course's records cover every week, and a table of courses
// always reports the whole year as its weeks.
//
// Holds references to tables and queries of the open base, which it does not own. Installed
// behind IVoeuxEtIndispo (timetable/requetes) by the module initialiser.
// Threads: the user-interface thread only.
//
// Display pieces and settings lists:
// `business/voeux`, `presentation/affichage` and `business/civilites` give the screens what they
// draw and the settings lists' client side. Decisions:
//
// - **Wishes and unavailabilities are installed, not linked**: `InitialiserModule_business_voeux`
//   installs the factory behind `IVoeuxEtIndispo` (`timetable/requetes/VoeuxEtIndispoRequetes.h`),
//   so the program's start-up must call it; tests that replace the factory put it back with
//   `InstallerFabriqueVoeuxEtIndispo`.
//
// - **A place is wholly unavailable (wished) only when some weeks say so and they cover the weeks
//   asked**: the records of one resource at a place are united before that test (two records sharing
//   the year cover it), as a group unites its members'; with no week asked, nothing is set.
//
// - **Drawing is layout, then paint**: each routine computes its rectangles from the font metrics
//   (`Disposition...`), which the tests check, then paints on a `QPainter` and puts its brush and
//   pen back. Rectangles are built from their edges, right and bottom excluded.
//
// - **Marks are outlined in the contrasting colour** of the controls (`CouleurTexteSurFond`,
//   `controls/socle/Couleurs.h`), after a system colour (an absent site's `clBtnFace`) is resolved
//   through the desktop scheme (`ContrasteDeCouleur`, `EnQColor` in
//   `presentation/affichage/CouleursAffichage.h`).
//
// - **Civility names stay within their 5 characters**: a longer text reaching the in-place edit is
//   refused with the alert of a refused name, never cut into another name. The list layer implements
//   `IListeCivilites` (its in-place editor); the message boxes are those of
//   `DonnerDialoguesApplication`.

#include "core/objet/ObjetInterfacable.h"
#include "domain/ressources/GenreDisponibilite.h"
#include "timetable/requetes/VoeuxEtIndispoRequetes.h"
#include "values/conteneurs/RessourceEx.h"
#include "values/temps/Domaine.h"

#include <cstdint>
#include <vector>

namespace orv {

class TBaseXiOV;

struct TypeVoeuxEtIndispo
{
    bool EstIndisponible = false;        // some week of the domain is unavailable here
    bool IndispSurToutLeDomaine = false; // every week of the domain is
    bool AvecVoeux = false;              // some week carries a wish
    bool VoeuxSurToutLeDomaine = false;  // every week does

    bool operator==(const TypeVoeuxEtIndispo&) const = default;
};

using TypeVoeuxEtIndispoDynArray = std::vector<TypeVoeuxEtIndispo>;

class TVoeuxEtIndispo : public TObjetInterfacable, public virtual IVoeuxEtIndispo
{
public:
    ORV_INTERFACES(TObjetInterfacable, IVoeuxEtIndispo)

    // The tables and queries of the base; one entry per place of the week, all false, no weeks.
    explicit TVoeuxEtIndispo(const TBaseXiOV& ABaseXiOV);
    TVoeuxEtIndispo(TParametresTemps* AParametresTemps, TXiDisponibiliteRessource* AXiDisponibiliteRessource,
                    TXiDisponibiliteCours* AXiDisponibiliteCours, TRequetesRessources* ARequetesRessources,
                    TRequetesCours* ARequetesCours);

    // The references, a copy of the table and the weeks.
    void Assign(const TVoeuxEtIndispo& AVoeuxEtIndispo);

    // The resources at positions 0 to APositionMax (number 0 skipped), over ADomaine.
    void RemplirVoeuxIndispoRessources(const std::vector<TypeRessourceEx>& ARessources, int32_t APositionMax,
                                       const TypeDomaine& ADomaine);
    // The courses at positions 0 to APositionMax (0 skipped); the weeks become the whole year.
    void RemplirVoeuxIndispoCours(const std::vector<uint32_t>& ACours, int32_t APositionMax,
                                  const TypeDomaine& ADomaine) override;

    // The user's click at a place: AValeur for the kind AGenre, on the weeks ADomaine. On part
    // of the weeks only the partial flag changes; on the table's weeks an unavailability also
    // clears the wishes, and a wish is refused where the place is unavailable.
    void SetVoeuxIndispo(uint32_t APlace, const TypeDomaine& ADomaine, bool AValeur, TypeGenreDisponibilite AGenre);

    // Same weeks and the same four flags at every place; false for another implementation.
    bool IdentiqueA(IVoeuxEtIndispo* AVoeuxEtIndispo) override;
    bool IdentiqueA(const TVoeuxEtIndispo& AVoeuxEtIndispo) const;

    // The entry of a place (day × places per day + place of the day); all false outside the week.
    TypeVoeuxEtIndispo VoeuxIndispoJourPlace(uint32_t AJour, uint32_t APlace) const;
    TypeVoeuxEtIndispo VoeuxIndispoPlace(uint32_t APlace) const;

    const TypeVoeuxEtIndispoDynArray& Tableau() const { return FTableauVoeuxIndispo; }
    const TypeDomaine& Domaine() const { return FDomaine; }

private:
    uint32_t PlacesParSemaine() const;
    // The table of one resource over ADomaine.
    TypeVoeuxEtIndispoDynArray TableauRessource(const TypeRessourceEx& ARessource, const TypeDomaine& ADomaine) const;
    TypeVoeuxEtIndispoDynArray TableauCours(uint32_t ACours) const;
    // The first table taken as it is, each later one combined place by place.
    static void Combiner(TypeVoeuxEtIndispoDynArray& ACumul, const TypeVoeuxEtIndispoDynArray& ATableau, bool APremier);

    TParametresTemps* FParametresTemps = nullptr;
    TRequetesCours* FRequetesCours = nullptr;
    TRequetesRessources* FRequetesRessources = nullptr;
    TXiDisponibiliteCours* FXiDisponibiliteCours = nullptr;
    TXiDisponibiliteRessource* FXiDisponibiliteRessource = nullptr;
    TypeVoeuxEtIndispoDynArray FTableauVoeuxIndispo;
    TypeDomaine FDomaine;
};

} // namespace orv
