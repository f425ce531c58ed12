#pragma once
// For tests and benches: the shared object of a resource's timetable by days (one slice per
// working day, the rows of the day), standing in for the screens' own, and preferences given in
// code.
//
//   test::TBaseEssaiRelations f;
//   test::TInfoCommuneGrilleCoursJourEssai commune(f.Base);
//   auto g = test::CreerEmploiEssai(commune, {Prof(f.Durand)}, DomainePlein);

#include "grid/cours/InfoCommuneGrilleCours.h"
#include "grid/cours/InfoGrilleCoursEmploi.h"
#include "grid/cours/PreferencesGrilleCours.h"

#include "core/objet/ObjetInterfacable.h"
#include "platform/rtl/Possede.h"

#include <memory>
#include <numeric>
#include <vector>

namespace orv::test {

class TPreferencesGrilleCoursEssai : public TObjetInterfacable, public virtual IPreferencesGrilleCours
{
public:
    ORV_INTERFACES(TObjetInterfacable, IPreferencesGrilleCours)
    TypePreferencesGrilleCours PreferencesGrilleCours() const override { return Valeurs; }
    TypePreferencesGrilleCours Valeurs;
};

class TInfoCommuneGrilleCoursJourEssai : public TInfoCommuneGrilleCours
{
public:
    explicit TInfoCommuneGrilleCoursJourEssai(TBaseXiOV* AXiB, IPreferencesGrilleCours* APreferences = nullptr)
        : TInfoCommuneGrilleCours(AXiB, {}, APreferences)
    {
    }
    bool SetPlaceEtDomaineDansPosition(uint32_t APlace, const TypeDomaine&, TypePosition& APosition) const override
    {
        int32_t jour = 0, horaire = 0;
        if (!PlaceEnJourHoraire(int32_t(APlace), jour, horaire))
            return false;
        APosition.Plage = 0;
        APosition.Tranches.Vider();
        APosition.Tranches.Ajouter(jour);
        APosition.HoraireDebut = horaire;
        return true;
    }
    TypeJourOV GetJourOV(TypePlage, int32_t ATranche) const override { return JourGrilleEnJourOV(ATranche); }
};

// A resource's timetable over every working day and every row, with its resources and weeks set.
inline Possede<TInfoGrilleCoursEmploi> CreerEmploiEssai(TInfoCommuneGrilleCours& ACommune,
                                                        const std::vector<TypeRessourceEx>& ARessources,
                                                        const TypeDomaine& ASemaines)
{
    auto g = FairePossede<TInfoGrilleCoursEmploi>(&ACommune);
    std::vector<int32_t> jours(size_t(ACommune.FNbJoursMaster));
    std::iota(jours.begin(), jours.end(), 0);
    g->Dimensionner({0}, {0}, jours, ACommune.FNbHorairesMaster, 0);
    g->SetRessourceGrille(ARessources, ASemaines);
    g->RecalculerBlocs(false, false);
    return g;
}

} // namespace orv::test
