#pragma once
// For the tests and benches of the unavailability displays: a world over a test base and settings
// it owns, a spy session (TMondeGrilleIndispoEssai), frame defaults, the list kind, selection and
// courses the test sets, and counters of the refreshes' waiting boxes.
//
// Threads: one thread, the test's.

#include "screens/planning/grille/testing/JeuCouleursGrilleEssai.h"
#include "screens/planning/indispoecrans/MondeAffichageIndispo.h"

#include "screens/planning/cadres/MondeCadresGrille.h"
#include "screens/planning/indispo/MondeGrilleIndispoEssai.h"

#include "platform/rtl/Possede.h"
#include "screens/testing/HoteEcranEssai.h"
#include "users/parametres/ParametresUtilisateur.h"

#include <memory>
#include <vector>

namespace orv::test {

// A light skin, as the program's, so that pictures show the grid.
class TMondeCadresIndispoEssai : public IMondeCadresGrille
{
public:
    TJeuxCouleurs JeuCouleurs() override { return test::JeuCouleursGrilleEssai(); }
};

class TMondeAffichageIndispoEssai : public THoteEcranEssai<IMondeAffichageIndispo>
{
public:
    explicit TMondeAffichageIndispoEssai(TBaseXiOV& ABase)
        : FBase(ABase), FParametres(FairePossede<TParametresUtilisateur>(ABase))
    {
    }

    TBaseXiOV& Base() override { return FBase; }
    TParametresUtilisateur& Parametres() override { return *FParametres; }
    IMondeCadresGrille& Cadres() override { return CadresEssai; }
    IMondeGrilleIndispo& GrilleIndispo() override { return Session; }
    TypeGenreElementGrille GenreElementGrille() override { return Genre; }
    std::vector<uint32_t> SelectionListe() override { return Selection; }
    std::vector<uint32_t> CoursSelectionnes() override { return Cours; }
    void CommencerAttente(const QString&) override { ++Attentes; }
    void FinirAttente() override { ++FinsAttente; }

    TMondeCadresIndispoEssai CadresEssai;
    TMondeGrilleIndispoEssai Session;
    TypeGenreElementGrille Genre = TypeGenreElementGrille::geg_Professeur;
    std::vector<uint32_t> Selection;
    std::vector<uint32_t> Cours;
    int Attentes = 0, FinsAttente = 0;

private:
    TBaseXiOV& FBase;
    Possede<TParametresUtilisateur> FParametres;
};

} // namespace orv::test
