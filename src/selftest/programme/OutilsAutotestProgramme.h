#pragma once
// TOutilsAutotestProgramme: the self-test floor's answer to what the program asks of it
// (IOutilsTestsProgramme, app/gestionmenus): the developer options window "Options dynamiques"
// with its "Exemple" button, the serialisation identity check with its report opened by the
// desktop's viewer, the dialog "Comparaison de 2 bases" over the program's comparator of bases,
// the runs of the service tests over the suites of a provider (the configuration, then the
// runner window or the XML report), the calculation tests in the runner window, the load-test
// window with the edition's tests, and the window "Duplication/XML" over a new generator of the
// edition. The program's main registers it among the start-up's extensions:
//
//   environnement.Extensions.push_back(ExtensionOutilsAutotest());
//
// Threads: the user-interface thread only.
//
// `selftest/programme` is what the program reaches of the floor: `TOutilsAutotestProgramme` answers
// `IOutilsTestsProgramme` (the options window over the wrappers the program's
// `OutilDeveloppeurProgramme` makes: the libraries', the common options, the debug switches and the
// grids' colours; the identity check of the loaded base, its report opened by the desktop's viewer;
// the comparison dialog, which the exchange commands' dispatcher of `app/gestionmenus` opens for
// "Comparer 2 Bases"), and its module initialiser starts the program's libraries, declares the test
// orders by name and loads the seeds file. `apps/orvanel/main.cpp` registers it with
// `ExtensionOutilsAutotest()`; a test of the program registers its own, with the report in its
// folder and an opener that records.

#include "app/demarrage/EnvironnementDemarrage.h"
#include "app/gestionmenus/OutilsTestsProgramme.h"
#include "core/objet/ObjetInterfacable.h"
#include "selftest/comparaison/Comparer2BasesForm.h"
#include "selftest/identite/VerificateurIdentiteSerialiserDeserialiser.h"
#include "selftest/services/FournisseurSuitesTests.h"

namespace orv {

// The report beside the program, opened by the desktop's viewer of text files.
TEnvironnementIdentite EnvironnementIdentiteProgramme();
// The compared bases made as the program makes its bases, without what the program hooks on the
// user's base (the screens, the user's settings, the repairs after reading); the reports in the
// program's folder (or the user's data folder), opened by the desktop.
TEnvironnementComparaisonBases EnvironnementComparaisonProgramme();
// The program's provider of service-test suites: the registry of the service tests.
IPtr<IFournisseurSuitesTests> FournisseurSuitesTestsProgramme();

class TOutilsAutotestProgramme : public TObjetInterfacable, public virtual IOutilsTestsProgramme
{
public:
    explicit TOutilsAutotestProgramme(TEnvironnementIdentite AIdentite = EnvironnementIdentiteProgramme(),
                                      TEnvironnementComparaisonBases AComparaison = EnvironnementComparaisonProgramme(),
                                      IPtr<IFournisseurSuitesTests> AFournisseur = {});
    ORV_INTERFACES(TObjetInterfacable, IOutilsTestsProgramme)

    void OuvrirOptionsDynamiques(std::vector<Possede<TOptionsWrapper>> AWrappers) override;
    void VerifierIdentiteSerialiserDeserialiser(TNetBase& ANetBase) override;
    void OuvrirComparaisonBases() override;
    void InitialiserTestsLigneDeCommande() override;
    void InitialiserTestsSansUtilisateur() override;
    void LancerTestsServicesGraphiques() override;
    void LancerTestsCalcul() override;
    void LancerTestsParametres() override;
    void LancerTestsServicesBaseUtilisateurs() override;
    TBilanTests LancerTestsServicesXML(const QString& AFichier) override;
    void OuvrirTestsCharge() override;
    void OuvrirTestsCalculateur(bool ABaseOuverte) override;

private:
    TEnvironnementIdentite FIdentite;
    TEnvironnementComparaisonBases FComparaison;
    IPtr<IFournisseurSuitesTests> FFournisseur;
};

// The start-up's extension that registers it (AIdentite: where the identity report goes and how
// it is opened; AComparaison: what the comparison of two bases reaches; AFournisseur: the suites
// of the service tests, none: the program's provider).
TExtensionDemarrage ExtensionOutilsAutotest(TEnvironnementIdentite AIdentite = EnvironnementIdentiteProgramme(),
                                            TEnvironnementComparaisonBases AComparaison = EnvironnementComparaisonProgramme(),
                                            IPtr<IFournisseurSuitesTests> AFournisseur = {});

} // namespace orv
