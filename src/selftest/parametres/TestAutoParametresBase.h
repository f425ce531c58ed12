#pragma once
// TTestAutoParametresBase: the built-in tests of the parameter blocks of the open base (the base
// of rank 0, DonnerBaseXiOVCourante). Each test changes one parameter through the service that
// changes it (taken from the base's service list right before each call), or for the automatic
// save through the block itself, then reads the block straight back; most send two values in
// turn so that a block already holding the first cannot pass by chance. Nothing is put back:
// the base keeps the last value each test sent, which is why the program runs them on a copy
// of the user's base (CopieBaseEnTest.h).
//
//   TTestAutoParametresBase::Lancer();   // XML report with "-OutputPathTestXML", else the runner
//
// Threads: the user-interface thread only.

#include "domain/enums/Enumerations.h"
#include "platform/rtl/Possede.h"
#include "selftest/cadre/TestCaseSarvex.h"

#include <cstdint>
#include <functional>

namespace orv {

class TBaseXiOV;
class TTestSuite;

class TTestAutoParametresBase : public TTestCaseSarvex
{
    ORV_TESTS_PUBLIES(TTestAutoParametresBase, TestDemiPensionDebut, TestDemiPensionFin, TestDemiPensionDuree,
                      TestDemiPensionGenreRessource, TestDemiPensionRegroupement,
                      TestDemiPensionEspacementMinimumClasse, TestDemiPensionEspacementMinimumProfesseur,
                      TestDemiPensionPlaceDemiJournee, TestLibelleHeureModifierHoraire,
                      TestLibelleHeureModifierVisibleEcran, TestLibelleHeureModifierVisibleImpression, TestExportAutoSQL,
                      TestExportationAutoLumerel, TestExportationAutoASCII, TestSauvegardeServeur, TestArchivageServeur,
                      TestSauvegardeAutomatique, TestStatutProfesseurNbMoisParDefaut,
                      TestStatutProfesseurT3MinParDefaut, TestStatutProfesseurCycleT1, TestStatutProfesseurSeuilHSS,
                      TestStatutProfesseurMaxHSS, TestStatutProfesseurSeuilHSA, TestStatutProfesseurMaxHSA,
                      TestSiteGenreActivation, TestSitePauseActivation, TestSitePausePosition, TestSiteMaxChangement,
                      TestConfigurationLiensSelonAutresClasses, TestConfigurationActivationModuleEtCursus,
                      TestConfigurationSuiviModificationPageHTML, TestConfigurationActivationCFA,
                      TestConfigurationConserverTrace, TestConfigurationJoursConservationJournal,
                      TestConfigurationFichierRacineHTML, TestConfigurationGestionEleves,
                      TestConfigurationGestionElevesEffectif, TestConfigurationIndicatifSMSDefaut,
                      TestTempsPremiereDate, TestTempsDomaineVerrouillage, TestTempsClotureAutomatique,
                      TestTransactionParametresBase, TestEnteteAffichageDuLogo, TestEnteteTailleVerticale,
                      TestEnteteTailleHorizontale, TestEnteteAfficherLeTexte, TestEnteteProportions,
                      TestEnteteAffichageADroite, TestEnteteAffichageCadre, TestEnteteTexte,
                      TestEnteteAutorisationTexte, TestEntetePolice, TestEnteteHeight, TestEnteteStyle,
                      TestEnteteCouleur, TestEnteteAlignementTexte, TestEnteteBitmapLogo)

    TTestAutoParametresBase();
    ~TTestAutoParametresBase() override;

    // The suite of the class, as both runs build it.
    static Possede<TTestSuite> Suite();
    // With the command line's "OutputPathTestXML": the suite into that XML report, its errors
    // and failures added to the program's exit code; otherwise the suite in the runner, modally.
    static void Lancer();

    void TestDemiPensionDebut();
    void TestDemiPensionFin();
    void TestDemiPensionDuree();
    void TestDemiPensionGenreRessource();
    void TestDemiPensionRegroupement();
    void TestDemiPensionEspacementMinimumClasse();
    void TestDemiPensionEspacementMinimumProfesseur();
    void TestDemiPensionPlaceDemiJournee();
    void TestLibelleHeureModifierHoraire();
    void TestLibelleHeureModifierVisibleEcran();
    void TestLibelleHeureModifierVisibleImpression();
    void TestExportAutoSQL();
    void TestExportationAutoLumerel();
    void TestExportationAutoASCII();
    void TestSauvegardeServeur();
    void TestArchivageServeur();
    void TestSauvegardeAutomatique();
    void TestStatutProfesseurNbMoisParDefaut();
    void TestStatutProfesseurT3MinParDefaut();
    void TestStatutProfesseurCycleT1();
    void TestStatutProfesseurSeuilHSS();
    void TestStatutProfesseurMaxHSS();
    void TestStatutProfesseurSeuilHSA();
    void TestStatutProfesseurMaxHSA();
    void TestSiteGenreActivation();
    void TestSitePauseActivation();
    void TestSitePausePosition();
    void TestSiteMaxChangement();
    void TestConfigurationLiensSelonAutresClasses();
    void TestConfigurationActivationModuleEtCursus();
    void TestConfigurationSuiviModificationPageHTML();
    void TestConfigurationActivationCFA();
    void TestConfigurationConserverTrace();
    void TestConfigurationJoursConservationJournal();
    void TestConfigurationFichierRacineHTML();
    void TestConfigurationGestionEleves();
    void TestConfigurationGestionElevesEffectif();
    void TestConfigurationIndicatifSMSDefaut();
    void TestTempsPremiereDate();
    void TestTempsDomaineVerrouillage();
    void TestTempsClotureAutomatique();
    void TestTransactionParametresBase();
    void TestEnteteAffichageDuLogo();
    void TestEnteteTailleVerticale();
    void TestEnteteTailleHorizontale();
    void TestEnteteAfficherLeTexte();
    void TestEnteteProportions();
    void TestEnteteAffichageADroite();
    void TestEnteteAffichageCadre();
    void TestEnteteTexte();
    void TestEnteteAutorisationTexte();
    void TestEntetePolice();
    void TestEnteteHeight();
    void TestEnteteStyle();
    void TestEnteteCouleur();
    void TestEnteteAlignementTexte();
    void TestEnteteBitmapLogo();

protected:
    void SetUp() override;
    void TearDown() override;

    // The open base (the set-up fails without one).
    TBaseXiOV& Base() const;

    // The lunch break as the set-up found it.
    uint32_t FDebutDemiPension = 0;
    uint32_t FFinDemiPension = 0;
    uint32_t FDureeDemiPension = 0;
    TypeGenresRessourcesEx FGenresRessources;
    bool FRegroupement = false;

private:
    // The call made without raising (any exception: the call did not happen).
    static bool Appel(const std::function<void()>& AAppel);
    // The body run; any exception, a failed check included, becomes one failed check.
    void Garde(const std::function<void()>& ACorps);
};

} // namespace orv
