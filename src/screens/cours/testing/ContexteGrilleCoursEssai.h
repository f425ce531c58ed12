#pragma once
// For tests: a course grid's context whose every position gives the place and weeks the test
// sets (Place, Semaines), with the selected weeks (Selection), the base (Base, null when the
// code under test needs none) and the resources concerned (Ressources) the test sets; a context
// of one display of the whole year, with no day-off lanes.
//
//   test::TContexteGrilleCoursEssai contexte;
//   contexte.Place = 25;
//   contexte.Semaines = semaines;
//   abonne->ApresDiagnostic(commune, TypeEnDiagnostic::cEnDiagModifie, &contexte);
//
// Threads: one thread, the test's.

#include "core/objet/ObjetInterfacable.h"
#include "grid/cours/ContexteGrilleCours.h"
#include "grid/standard/ContextesGrilleStd.h"
#include "values/temps/Domaine.h"

#include <cstdint>
#include <vector>

namespace orv::test {

class TContexteGrilleCoursEssai : public TObjetInterfacable,
                                  public virtual IContexteGrille,
                                  public virtual IContexteGrilleCours,
                                  public virtual IContexteGrilleDomaineStd
{
public:
    ORV_INTERFACES(TObjetInterfacable, IContexteGrille, IContexteGrilleCours, IContexteGrilleDomaineStd)

    TypePreferencesGrilleCours ParametresUtilisateur() const override { return {}; }
    TBaseXiOV* XiB() const override { return Base; }
    TypeDomaine GetDomaineSelection() const override { return Selection; }
    bool SetPlaceEtDomaineDansPosition(uint32_t, const TypeDomaine&, TypePosition&) const override { return false; }
    void PositionEnPlaceEtDomaine(const TypePosition&, uint32_t& APlace, TypeDomaine& ADomaine) const override
    {
        APlace = Place;
        ADomaine = Semaines;
    }
    bool EstMonoSemaine(const TypePosition&) const override { return Semaines.NombreSemaines() == 1; }
    TypeJourOV GetJourOV(TypePlage, int32_t) const override { return 0; }
    bool EstAffichageAbsences() const override { return false; }
    std::vector<TypeRessourceEx> GetRessourcesConcernees() const override { return Ressources; }

    TypeDomaine GetDomaineGrille() const override { return DomainePlein; }
    TypeDomaine GetDomaineTranche(int32_t) const override { return DomainePlein; }
    std::vector<int32_t> GetTranchesDomaine(const TypeDomaine&) const override { return {-1}; }
    TypeCouloirs CouloirsFeries(TypePlage, int32_t) const override { return 0; }

    TBaseXiOV* Base = nullptr;
    uint32_t Place = 0;
    TypeDomaine Semaines;
    TypeDomaine Selection;
    std::vector<TypeRessourceEx> Ressources;
};

} // namespace orv::test
