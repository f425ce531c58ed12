/*
 * Carries out the program's self-test commands, from option dialogs and base comparison to test
 * suites, load tests and the calculation test window. ExtensionOutilsAutotest supplies a factory
 * for the tools object, which keeps the two environments and the suite supplier it is given. The
 * suites run under the configuration shared through TTestService, so whatever sets it must come
 * before the run. Parameter and user-base tests work on copies, and results go to a runner window
 * or an XML report.
 */
#include "selftest/programme/OutilsAutotestProgramme.h"

#include "app/base/EnvironnementBaseClient.h"
#include "app/demarrage/InstanciateurBaseRiredivod.h"
#include "app/fichiers/ComparateurBaseOV.h"
#include "core/objet/DictionnaireExtensions.h"
#include "display/menus/gestion/CommandesVerification.h"
#include "runtime/application/CmdLine.h"
#include "runtime/application/JournauxEvenements.h"
#include "runtime/options/OptionsWrapper.h"
#include "selftest/basexml/GenerateurAbsOV.h"
#include "selftest/charge/EnregistrerTestsDeCharge.h"
#include "selftest/duplicationxml/OptionsDuplicationXML.h"
#include "selftest/duplicationxml/TestUnitaireCalculForm.h"
#include "selftest/duplicationxml/TestUnitairesInfosForm.h"
#include "users/parametres/InfosListes.h"
#include "users/parametres/ParametresUtilisateur.h"
#include "users/parametres/RegistreParametresUtilisateur.h"
#include "display/moteur/RafraichirAffichage.h"
#include "values/temps/Domaine.h"
#include "selftest/charge/FicheTestsCharge.h"
#include "selftest/charge/GestionnaireTestDeChargeOV.h"
#include "selftest/lanceur/GUITestRunnerSarvex.h"
#include "selftest/rapport/NUnitXMLTestRunner.h"
#include "selftest/rapport/IgnorableTestResult.h"
#include "selftest/services/TestService.h"
#include "selftest/services/registres/FournisseurTestsServices.h"
#include "selftest/services/registres/TestsCalcul.h"
#include "selftest/options/SXFicParametrageSarvex.h"
#include "selftest/parametres/CopieBaseEnTest.h"
#include "selftest/parametres/TestAutoParametresBase.h"
#include "selftest/utilisateurs/CopieUtilisateursEnTest.h"
#include "selftest/utilisateurs/TestServicesBaseUtilisateurs.h"
#include "data/utilisateurs/GestionBaseUtilisateurs.h"
#include "users/base/AccesBaseUtilisateurs.h"

#include <QApplication>
#include <QDebug>
#include <QDesktopServices>
#include <QUrl>

namespace orv {

TEnvironnementIdentite EnvironnementIdentiteProgramme()
{
    TEnvironnementIdentite e;
    // The result of openUrl is dropped: a report that no desktop application can open raises
    // nothing here.
    e.OuvrirRapport = [](const QString& AFichier) { (void)QDesktopServices::openUrl(QUrl::fromLocalFile(AFichier)); };
    return e;
}

TEnvironnementComparaisonBases EnvironnementComparaisonProgramme()
{
    TEnvironnementComparaisonBases e;
    e.InstanciateurBases =
        IPtr<IInstanciateurBase>(CreerPartage<TInstanciateurBaseRiredivod>(TEnvironnementBaseClient(), nullptr));
    e.Ouvrir = [](const QString& AChemin) { (void)QDesktopServices::openUrl(QUrl::fromLocalFile(AChemin)); };
    return e;
}

// The supplier is created at the first call and then shared by all callers until the program ends.
IPtr<IFournisseurSuitesTests> FournisseurSuitesTestsProgramme()
{
    // Each run gets the registry of the service tests anew.
    static const IPtr<IFournisseurSuitesTests> fournisseur(CreerPartage<TFournisseurTestsServices>().get());
    return fournisseur;
}

// A null AFournisseur selects the program's shared supplier. The condition is evaluated before the
// move, so the parameter is still intact when tested.
TOutilsAutotestProgramme::TOutilsAutotestProgramme(TEnvironnementIdentite AIdentite,
                                                   TEnvironnementComparaisonBases AComparaison,
                                                   IPtr<IFournisseurSuitesTests> AFournisseur)
    : FIdentite(std::move(AIdentite)), FComparaison(std::move(AComparaison)),
      FFournisseur(AFournisseur ? std::move(AFournisseur) : FournisseurSuitesTestsProgramme())
{
    // The duplication options are loaded as soon as the tools exist, with a flag telling whether
    // the command line holds TestsAutomatiques.
    ChargerOptionsDuplicationXML(TCmdLine::Present(QStringLiteral("TestsAutomatiques")));
}

// The list is taken by value: the caller gives up its wrappers, one more joins them, and the whole
// is moved on to the dialog. The orv:: prefix is required, as the method's own name would
// otherwise hide the free function.
void TOutilsAutotestProgramme::OuvrirOptionsDynamiques(std::vector<Possede<TOptionsWrapper>> AWrappers)
{
    // The floor's own setting beside the program's records.
    AWrappers.push_back(FairePossede<TOptionsWrapperDuplicationXML>());
    (void)orv::OuvrirOptionsDynamiques(std::move(AWrappers), QStringLiteral("Options dynamiques"), true,
                                       QApplication::activeWindow());
}

void TOutilsAutotestProgramme::VerifierIdentiteSerialiserDeserialiser(TNetBase& ANetBase)
{
    TIdentiteSerialiserDeserialiser::Verifier(ANetBase, FIdentite);
}

void TOutilsAutotestProgramme::OuvrirComparaisonBases()
{
    // A local object is enough because the window is modal: the call returns only once it is
    // closed.
    TInstanciateurComparateurBasesOV instanciateur;
    TComparer2BasesForm::AfficherModale(instanciateur, FComparaison);
}

void TOutilsAutotestProgramme::InitialiserTestsLigneDeCommande()
{
    // The flags follow the order used in LancerTestsCalcul: base writing checked, memory bases
    // compared, memory compared with file, then transaction mode and physical file cache, both
    // off.
    TTestService::InitialiserGlobal(true, true, true, false, false);
}

void TOutilsAutotestProgramme::InitialiserTestsSansUtilisateur()
{
    // The exact opposite of the command-line setting: no check or comparison, but transaction mode
    // and the physical file cache on.
    TTestService::InitialiserGlobal(false, false, false, true, true);
}

void TOutilsAutotestProgramme::LancerTestsServicesGraphiques()
{
    // The dialog comes first because it settles the configuration under which the suite is then
    // built and run.
    TTestService::DialogueConfiguration(QApplication::activeWindow());
    Possede<TTestSuite> suite = FFournisseur->SuiteTestsServices();
    RunTestGUI(*suite);
}

void TOutilsAutotestProgramme::LancerTestsCalcul()
{
    // The configuration in force applied again: in transaction mode it makes the empty test base
    // that an earlier run closed.
    const TConfigurationTestService c = TTestService::Configuration();
    // Five booleans in a row: two swapped arguments would still compile and silently change what
    // the run checks.
    TTestService::InitialiserGlobal(c.VerifierEcritureBase, c.ComparerBasesMemoires, c.ComparerBasesMemoireEtFichier,
                                    c.ModeTransaction, c.GererCacheFichierPhysique);
    Possede<TTestSuite> suite = TTestsCalcul::GetTests();
    RunTestGUI(*suite);
}

void TOutilsAutotestProgramme::LancerTestsParametres()
{
    // The dialog once the user's base is closed (it may make its empty test base); unattended,
    // the configuration in force is kept.
    const bool sansUtilisateur = TCmdLine::Present(QStringLiteral("OutputPathTestXML"));
    (void)ExecuterSurCopieBaseCourante([] { TTestAutoParametresBase::Lancer(); }, [sansUtilisateur] {
        // Unattended, a modal dialog would block the run with nobody to close it. Lancer looks for
        // the same argument, so dialog and runner window are skipped together.
        if (!sansUtilisateur)
            TTestService::DialogueConfiguration(QApplication::activeWindow());
    });
}

void TOutilsAutotestProgramme::LancerTestsServicesBaseUtilisateurs()
{
    // Without a live user base there is nothing to copy and the command does nothing. The ::orv::
    // prefix reaches the free function; the bare name would find this method.
    if (const IPtr<IGestionBaseUtilisateurs> live = DonnerGestionBaseUtilisateurs())
        (void)ExecuterSurCopieUtilisateurs(*live, [](TBaseXiUtilisateursOV& ACopie) {
            ::orv::LancerTestsServicesBaseUtilisateurs(&ACopie);
        });
}

TBilanTests TOutilsAutotestProgramme::LancerTestsServicesXML(const QString& AFichier)
{
    Possede<TTestSuite> suite = FFournisseur->SuiteTestsServices();
    const TExecutionXML execution = RunTestXML(suite.get(), AFichier);
    // Counts and report are filled in separately, so a caller must look at both: a run with 3
    // failures whose report could not be written gives Echecs 3 and RapportNonEcrit true. Without
    // a result, the counts keep their initial values.
    TBilanTests bilan;
    if (execution.Resultat) {
        bilan.Erreurs = execution.Resultat->ErrorCount();
        bilan.Echecs = execution.Resultat->FailureCount();
    }
    bilan.RapportNonEcrit = !execution.Rapport;
    return bilan;
}

void TOutilsAutotestProgramme::OuvrirTestsCharge()
{
    // A failure here must not reach the menu's loop: it goes to the journal and the log.
    const auto journaliser = [](const QString& AMessage) {
        // The log gets the message in every case, the event journal only when that extension is
        // registered.
        qWarning().noquote() << "Tests de charge :" << AMessage;
        if (const IPtr<IJournauxEvenements> journaux = DonnerExtension<IJournauxEvenements>())
            journaux->TracerEvenement(QStringLiteral("Tests"), QStringLiteral("Erreur"),
                                      QStringLiteral("Tests de charge"), AMessage, 1);
    };
    try {
        // The manager goes with the window's last reference.
        const IPtr<IGestionnaireTestsCharge> gestionnaire(CreerPartage<TGestionnaireTestDeChargeOV>().get());
        bool cree = false;
        TFicheTestsCharge* fiche = TFicheTestsCharge::GetOrCreateModeless(cree, gestionnaire.get());
        if (!fiche)
            return;
        // Tests are registered only in a window that has just been made. One already open is
        // simply shown and brought forward; registering again would hand it the load tests a
        // second time.
        if (cree)
            EnregistrerTestsDeCharge(fiche, gestionnaire.get());
        fiche->show();
        fiche->raise();
    } catch (const std::exception& e) {
        journaliser(QString::fromUtf8(e.what()));
    } catch (...) {
        // Needed beside the handler above, since C++ lets code throw objects that do not derive
        // from std::exception.
        journaliser(QStringLiteral("exception inconnue"));
    }
}

TExtensionDemarrage ExtensionOutilsAutotest(TEnvironnementIdentite AIdentite, TEnvironnementComparaisonBases AComparaison,
                                            IPtr<IFournisseurSuitesTests> AFournisseur)
{
    // The arguments are moved into the closure once, then copied into each object it creates, so
    // the factory can be called again without finding them emptied. A null supplier is passed on
    // as it is and replaced in the constructor.
    return {{IOutilsTestsProgramme::IID}, [identite = std::move(AIdentite), comparaison = std::move(AComparaison),
                                           fournisseur = std::move(AFournisseur)] {
                return IPtr<IInterface>(CreerPartage<TOutilsAutotestProgramme>(identite, comparaison, fournisseur).get());
            }};
}

// The selection is the course list's when it is the current list; the choice of what a test
// base holds is the dialog "Informations Choisies".
void TOutilsAutotestProgramme::OuvrirTestsCalculateur(bool ABaseOuverte)
{
    TEnvironnementGenerateurAbsOV e;
    // Evaluated when the generator asks, not when the window opens, so a selection changed in
    // between is the one used. With another list current, the result has neither type nor
    // resources.
    e.Selection = [] {
        TSelectionBaseXML s;
        if (GenreListeCourante() == TypeGenreListe::GL_Cours) {
            s.Type = QStringLiteral("Cours");
            for (const uint32_t n : InfosListes()[size_t(TypeGenreListe::GL_Cours)].Selection)
                s.Res.AjouterValeurs({n});
        }
        return s;
    };
    e.ChoisirMasque = [](const QString& ATitre) { return ChoisirInformationsTest(ATitre); };
    // What a written test base holds is shown on every week of the year.
    e.ApresEcriture = [] {
        // The display range is widened only if user parameters exist; the display is refreshed
        // either way.
        if (TParametresUtilisateur* parametres = DonnerParametresUtilisateur())
            parametres->SetDomaineAffichage(DomainePlein);
        RafraichirAffichageCourant(false, true);
    };
    // The environment is moved into the generator, so its functions must all be set before this
    // point. The generator then goes to whichever window fits the state of the base.
    auto generateur = std::make_unique<TGenerateurAbsOV>(std::move(e));
    if (ABaseOuverte)
        AfficherFenetreTestUnitaireCalculBaseOuverte(std::move(generateur));
    else
        AfficherFenetreTestUnitaireCalculBaseFermee(std::move(generateur));
    // The instance is asked for again because neither call above returns the window; null means
    // there is none to bring forward.
    if (TTestUnitaireCalculForm* f = TTestUnitaireCalculForm::Instance())
        f->raise();
}

} // namespace orv
