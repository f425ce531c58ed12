#pragma once
// For the tests of the unplaced-courses window: its world over the course list's test world
// (the small test base, recording course operations), the sort keys in plain members, the
// courses a place search answers, the extractions and processing weeks noted, and a showing of
// the window that runs the test's script on it instead of a modal loop.
//
//   test::TMondeCoursNonPlacesEssai m;
//   m.PendantFiche = [](TFicheCoursNonPlaces& F) { ...; test::CliquerBouton(*F.BoutonOk()); };
//   AfficherFicheCoursNonPlaces(m, durand, {cours});
//
// Threads: one thread, the test's.

#include "screens/cours/liste/EcrCoursNonPlaces.h"
#include "screens/cours/liste/MondeCoursNonPlaces.h"
#include "screens/cours/testing/MondeListeCoursEssai.h"

#include <QStringList>

#include <functional>
#include <vector>

namespace orv::test {

class TMondeCoursNonPlacesEssai : public IMondeCoursNonPlaces
{
public:
    IMondeListeCours& Liste() override { return L; }
    TypeColonneCours ColonneTri(int32_t ANumero) override { return ANumero == 1 ? Tri1 : Tri2; }
    void DefinirColonneTri(int32_t ANumero, TypeColonneCours AColonne) override
    {
        (ANumero == 1 ? Tri1 : Tri2) = AColonne;
    }
    std::vector<uint32_t> CoursPlacablesALaPlace(const std::vector<uint32_t>& ARessources, uint32_t APlace,
                                                 const TypeEnsembleEtatCours& AEtats, const TypeDomaine&) override
    {
        L.Journal << QStringLiteral("Permutations:%1:%2").arg(ARessources.size()).arg(APlace);
        EtatsCherches = AEtats;
        return Placables;
    }
    void ExtraireFamilleCours(uint32_t ACours) override { L.Journal << QStringLiteral("Extraire:%1").arg(ACours); }
    void DefinirSemainesTraitement(const TypeDomaine& ASemaines) override
    {
        L.Journal << QStringLiteral("SemainesTraitement:%1").arg(ASemaines.EstVide() ? "vide" : "non vide");
    }
    void ChoisirFamilleDansPopUp(const QPoint&) override { L.Journal << QStringLiteral("MenuFamille"); }
    int32_t LargeurClientFenetrePrincipale() override { return LargeurPrincipale; }
    // Shows the window (not modal) and runs the script; the answer is the window's.
    bool Executer(TFicheCoursNonPlaces& AFiche) override
    {
        ++Montrees;
        AFiche.show();
        if (PendantFiche)
            PendantFiche(AFiche);
        return AFiche.Valide();
    }

    TMondeListeCoursEssai L;
    TypeColonneCours Tri1 = TypeColonneCours::ColCoursJourHeure, Tri2 = TypeColonneCours::ColCoursProf;
    std::vector<uint32_t> Placables;
    TypeEnsembleEtatCours EtatsCherches;
    int32_t LargeurPrincipale = 0;
    int32_t Montrees = 0;
    std::function<void(TFicheCoursNonPlaces&)> PendantFiche;
};

} // namespace orv::test
