#pragma once
// For the tests of the timetable displays: a world over a test base and settings the test owns,
// a frame context that records the unplaced-courses requests, a course sheet the test fills,
// the student list of the selection the test sets, and counters of what the display asked.
//
// Threads: one thread, the test's.

#include "screens/planning/emploidutemps/MondeEmploiDuTemps.h"

#include "screens/planning/cadres/MondeCadresGrille.h"

#include "operations/fiche/ContexteFicheCoursEssai.h"
#include "operations/fiche/FicheCours.h"
#include "platform/rtl/Possede.h"
#include "screens/planning/grille/testing/JeuCouleursGrilleEssai.h"
#include "screens/testing/HoteEcranEssai.h"
#include "users/parametres/ParametresUtilisateur.h"

#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

namespace orv::test {

class TMondeCadresEmploiDuTempsEssai : public IMondeCadresGrille
{
public:
    // A light skin, as the program's, so that pictures show the grid.
    TJeuxCouleurs JeuCouleurs() override { return test::JeuCouleursGrilleEssai(); }
    void AfficherCoursPlacablesALaPlace(const std::vector<uint32_t>& ARessources, uint32_t APlace,
                                        const TypeDomaine&) override
    {
        RessourcesALaPlace = ARessources;
        PlaceDemandee = APlace;
    }
    std::vector<uint32_t> RessourcesALaPlace;
    uint32_t PlaceDemandee = 0;
};

class TMondeEmploiDuTempsEssai : public THoteEcranEssai<IMondeEmploiDuTemps>
{
public:
    explicit TMondeEmploiDuTempsEssai(TBaseXiOV& ABase)
        : FBase(ABase), FParametres(FairePossede<TParametresUtilisateur>(ABase)),
          Fiche(FairePossede<TypeFicheCours>(ABase, ContexteFiche))
    {
    }

    TBaseXiOV& Base() override { return FBase; }
    TParametresUtilisateur& Parametres() override { return *FParametres; }
    IMondeCadresGrille& Cadres() override { return CadresEssai; }
    TypeFicheCours* FicheCours() override { return Fiche.get(); }
    void AfficherFicheCours() override { ++AffichagesFiche; }
    void MasquerFicheCours() override { ++MasquagesFiche; }
    void SetEnsembleFrame(IEnsembleGrilleMenus* AEnsemble) override { EnsembleMenus = AEnsemble; }
    void RetirerEnsembleFrame(IEnsembleGrilleMenus* AEnsemble) override
    {
        if (EnsembleMenus == AEnsemble)
            EnsembleMenus = nullptr;
    }
    bool SelectionEtudiantsActive(std::vector<uint32_t>& ASelection) override
    {
        ASelection = SelectionEtudiants;
        return EtudiantsActifs;
    }
    uint32_t NumeroPremierEleveSelectionne() override { return PremierEleve; }
    void SynchroniserRessourcesCourantesAvecFiche(bool, bool, bool) override
    {
        if (EchecSynchronisation)
            throw std::runtime_error("synchronisation refusée");
    }

    TMondeCadresEmploiDuTempsEssai CadresEssai;
    TContexteFicheCoursEssai ContexteFiche;
    int AffichagesFiche = 0, MasquagesFiche = 0;
    IEnsembleGrilleMenus* EnsembleMenus = nullptr;
    bool EtudiantsActifs = false;
    std::vector<uint32_t> SelectionEtudiants;
    uint32_t PremierEleve = 0;
    bool EchecSynchronisation = false;

private:
    TBaseXiOV& FBase;
    Possede<TParametresUtilisateur> FParametres;

public:
    // After the settings: the sheet reads the base only.
    Possede<TypeFicheCours> Fiche;
};

} // namespace orv::test
