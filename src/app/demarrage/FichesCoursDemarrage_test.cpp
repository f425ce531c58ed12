/*
 * Builds TFichesCoursDemarrage over a test environment and checks what it changes while it lives
 * and what it gives back when it goes. The tests fire the environment's hooks by hand, in the
 * order settings read, then closing, and look at the processing weeks, the solver's environment,
 * the registered factory and the selection state. Each test puts the object in an inner block, so
 * its destructor runs before the last checks. Counters in hooks installed beforehand show that the
 * earlier hooks are still called, both through the chain and after it is undone.
 */
#include "app/demarrage/FichesCoursDemarrage.h"

#include "app/base/EnvironnementBaseClient.h"
#include "business/testing/BaseEssaiRelations.h"
#include "core/objet/DictionnaireExtensions.h"
#include "data/base/NetBase.h"
#include "data/utilisateurs/ServicesClient.h"
#include "rules/traitement/ParametresTraitement.h"
#include "operations/fiche/FicheCours.h"
#include "operations/fiche/FichesBaseChargee.h"
#include "rules/selection/EtatSelection.h"
#include "solver/placement/EnvironnementSolveur.h"
#include "users/parametres/ParametresUtilisateur.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

using test::TBaseEssaiVide;

TEST(FichesCoursDemarrage, ProcessingWeeksLiveFromTheUsersSettingsToTheClosing)
{
    test::TBaseEssaiRelations f;
    TEnvironnementBaseClient environnement;
    TEtatSelection etat;
    int apres = 0, avant = 0;
    environnement.ApresParametresUtilisateur = [&apres](TParametresUtilisateur&) { ++apres; };
    environnement.AvantFermeture = [&avant] { ++avant; };
    // Kept by address, because the later checks compare identity: the very object installed before
    // must come back, not an equal one.
    IEnvironnementSolveur* installe = &DonnerEnvironnementSolveur();
    {
        TFichesCoursDemarrage fiches(environnement, etat);
        EXPECT_EQ(fiches.ParametresTraitement(), nullptr);
        // With no base open there is nothing to restrict the weeks, so the answer is the full
        // domain rather than an empty one.
        EXPECT_EQ(fiches.DomaineTraitement(), DomainePlein);

        TParametresUtilisateur parametres(*f.Base);
        parametres.SetDomaineAffichage(TBaseEssaiVide::Semaines(1, 10));
        environnement.ApresParametresUtilisateur(parametres);
        EXPECT_EQ(apres, 1) << "the hook already there still runs";
        TParametresTraitement* traitement = fiches.ParametresTraitement();
        ASSERT_NE(traitement, nullptr);
        EXPECT_EQ(traitement->GetDomaine(TypeSelectionDomaineTraitement::dt_PeriodeActive),
                  TBaseEssaiVide::Semaines(1, 10));
        // The solver works on the same weeks meanwhile.
        EXPECT_EQ(DonnerEnvironnementSolveur().DomaineTraitement(), TBaseEssaiVide::Semaines(1, 10));

        // Reading the settings again (a second base) keeps one processing-weeks object.
        environnement.ApresParametresUtilisateur(parametres);
        EXPECT_NE(fiches.ParametresTraitement(), nullptr);

        environnement.AvantFermeture();
        EXPECT_EQ(avant, 1);
        EXPECT_EQ(fiches.ParametresTraitement(), nullptr);
        // The closing hook alone restores the solver's environment; the object is still alive
        // here.
        EXPECT_EQ(&DonnerEnvironnementSolveur(), installe) << "the environment of before is back";
    }
    // The destructor runs with the weeks already closed, and must leave the restored environment
    // in place.
    EXPECT_EQ(&DonnerEnvironnementSolveur(), installe);
    // The hooks are back as they were: ours no longer run.
    TParametresUtilisateur parametres(*f.Base);
    environnement.ApresParametresUtilisateur(parametres);
    environnement.AvantFermeture();
    // Two calls went through the chain and one came after it was removed, so the count is 3.
    // Closing was called once each way, which gives 2.
    EXPECT_EQ(apres, 3);
    EXPECT_EQ(avant, 2);
}

TEST(FichesCoursDemarrage, TheRegisteredFactoryGivesEmptySheetsForEachBaseRead)
{
    test::TBaseEssaiRelations f;
    TEnvironnementBaseClient environnement;
    TEtatSelection etat;
    {
        TFichesCoursDemarrage fiches(environnement, etat);
        // Declared after fiches, so this reference is released before the destructor that
        // unregisters the factory.
        IPtr<IFabriqueGestionObjetGraphiqueBaseCharge> fabrique =
            DonnerExtension<IFabriqueGestionObjetGraphiqueBaseCharge>();
        ASSERT_TRUE(fabrique);
        IPtr<IInterface> g = fabrique->CreerGestionObjetGraphiqueBaseCharge();
        auto* gestion = dynamic_cast<TGestionObjetGraphiqueBaseCharge*>(g.get());
        ASSERT_NE(gestion, nullptr);

        // The end-of-read event is sent by hand, and the sheets are asked for after it.
        gestion->SurEvenementNetBase(nullptr, TypeEvenementNetBase::evt_FinLectureBase);
        TypeFicheCours* fiche = gestion->Fiche(TypeFicheBaseChargee::Cours);
        ASSERT_NE(fiche, nullptr);
        fiche->AjouterLesCours({f.MathsA});
        // The sheet must hold a course first, or the emptiness checked after the second read would
        // prove nothing.
        ASSERT_TRUE(fiche->ContientAuMoinsUnCours());

        // A second base opened: every sheet starts empty.
        gestion->SurEvenementNetBase(nullptr, TypeEvenementNetBase::evt_FinLectureBase);
        for (TypeFicheBaseChargee k : {TypeFicheBaseChargee::Cours, TypeFicheBaseChargee::Creation,
                                       TypeFicheBaseChargee::Extraction, TypeFicheBaseChargee::Autre}) {
            ASSERT_NE(gestion->Fiche(k), nullptr);
            EXPECT_FALSE(gestion->Fiche(k)->ContientAuMoinsUnCours());
        }
    }
    EXPECT_FALSE(DonnerExtension<IFabriqueGestionObjetGraphiqueBaseCharge>()) << "unregistered at the end";
}

TEST(FichesCoursDemarrage, TheSelectionChoicesGoBackToTheirDefaultsBeforeABaseLoads)
{
    TEnvironnementBaseClient environnement;
    TEtatSelection etat;
    int precedent = 0;
    environnement.ReinitialiserChoixSelection = [&precedent] { ++precedent; };
    TypeSelectionDuGenre& salles = etat.OptionsSelectionParGenre[size_t(TypeGenreSelection::SelectionSalles)];
    {
        TFichesCoursDemarrage fiches(environnement, etat);
        // Both values differ from the defaults (true and 0), so the reset shows.
        salles.UniquementLibres = false;
        salles.RangDuTri2 = 2;
        environnement.ReinitialiserChoixSelection();
        EXPECT_TRUE(salles.UniquementLibres);
        EXPECT_EQ(salles.RangDuTri2, 0u);
        EXPECT_EQ(precedent, 1);
    }
    // Only the earlier hook is left, so the count goes from 1 to 2.
    environnement.ReinitialiserChoixSelection();
    EXPECT_EQ(precedent, 2);
}

} // namespace
} // namespace orv
