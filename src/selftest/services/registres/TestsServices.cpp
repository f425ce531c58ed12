/*
 * Turns a fixed table of rows into the suite of service tests. Each row pairs a test class with
 * the description of the service it covers, given either by a function or by an interface name.
 * GetTests walks the rows in order; each adds its tests to the shared suite and its uncovered
 * operations to a shared list. That list is shown on request and ends up in the suite's remarks.
 * Inscriptions supplies the rows unless the caller passes others.
 */
#include "selftest/services/registres/TestsServices.h"

#include "data/stockagexi/TransactionBase.h"
#include "selftest/cadre/TestSuite.h"
#include "selftest/cours/DescripteursServicesCours.h"
#include "selftest/cours/TestServiceOV_AbsenceEleve.h"
#include "selftest/cours/TestServiceOv_Cours.h"
#include "selftest/referentiel/DescripteursServicesReferentiel.h"
#include "selftest/referentiel/TestServiceOV_Calendrier.h"
#include "selftest/referentiel/TestServiceOV_Civilite.h"
#include "selftest/referentiel/TestServiceOV_Cursus.h"
#include "selftest/referentiel/TestServiceOV_DocumentJoint.h"
#include "selftest/referentiel/TestServiceOV_Eleve.h"
#include "selftest/referentiel/TestServiceOV_Etablissement.h"
#include "selftest/referentiel/TestServiceOV_Famille.h"
#include "selftest/referentiel/TestServiceOV_GenreEtablissement.h"
#include "selftest/referentiel/TestServiceOV_LettreEnvoyee.h"
#include "selftest/referentiel/TestServiceOV_LettreType.h"
#include "selftest/referentiel/TestServiceOV_Lieu.h"
#include "selftest/referentiel/TestServiceOV_MailType.h"
#include "selftest/referentiel/TestServiceOV_MatiereCursus.h"
#include "selftest/referentiel/TestServiceOV_Module.h"
#include "selftest/referentiel/TestServiceOV_Pays.h"
#include "selftest/referentiel/TestServiceOV_Ponderation.h"
#include "selftest/referentiel/TestServiceOV_Programme.h"
#include "selftest/referentiel/TestServiceOV_ProgrammeContenu.h"
#include "selftest/referentiel/TestServiceOV_Province.h"
#include "selftest/referentiel/TestServiceOV_Ressource.h"
#include "selftest/referentiel/TestServiceOV_RessourceCursus.h"
#include "selftest/referentiel/TestServiceOV_SMSEnvoye.h"
#include "selftest/referentiel/TestServiceOV_SMSType.h"
#include "selftest/referentiel/TestServiceOV_SousFamille.h"
#include "selftest/referentiel/TestServiceOV_TypologieCours.h"
#include "selftest/services/TestService.h"

namespace orv {

namespace {

// A row whose description comes from a function. The second argument picks the overload:
// &DescripteurServiceCours selects this one, a text such as "IServiceCursus" the one below. Only
// the function's address is kept, so it is called when the row is added and not while the table is
// being built.
template <class T>
TInscriptionTestsService Ligne(const char* AClasse, const TDescripteurServiceTeste& (*AService)())
{
    return {QString::fromLatin1(AClasse),
            [AService](TTestSuite& ASuite, QStringList& AManquants) { TTestService::AjouterSuite<T>(ASuite, AService(), AManquants); }};
}

// A class of the reference data: its service's description found by the interface's name when
// the row is added.
template <class T>
TInscriptionTestsService Ligne(const char* AClasse, const char* AService)
{
    // The lambda captures AService as a bare pointer and reads the characters only when the row is
    // added, so the text must live as long as the row; the string literals of the table do.
    // AClasse is turned into a QString at once and has no such need.
    return {QString::fromLatin1(AClasse), [AService](TTestSuite& ASuite, QStringList& AManquants) {
                TTestService::AjouterSuite<T>(ASuite, DescripteurServiceReferentiel(QString::fromLatin1(AService)),
                                              AManquants);
            }};
}

} // namespace

// The table is built at the first call and lives until the program ends, so the reference stays
// valid and can serve as the default argument of GetTests.
const std::vector<TInscriptionTestsService>& TTestsServices::Inscriptions()
{
    // The interface name is written out in each row because it does not always follow from the
    // class: TTestServiceLettreType goes with "IServiceLettreTypeOV", TTestServiceLieu with plain
    // "IServiceLieu".
    static const std::vector<TInscriptionTestsService> lignes{
        Ligne<TTestServiceAbsenceEleve>("TTestServiceAbsenceEleve", &DescripteurServiceAbsenceEleve),
        Ligne<TTestServiceCalendrier>("TTestServiceCalendrier", "IServiceCalendrier"),
        Ligne<TTestServiceCivilite>("TTestServiceCivilite", "IServiceCivilite"),
        Ligne<TTestServiceCours>("TTestServiceCours", &DescripteurServiceCours),
        Ligne<TTestServiceCursus>("TTestServiceCursus", "IServiceCursus"),
        Ligne<TTestServiceDocumentJoint>("TTestServiceDocumentJoint", "IServiceDocumentJoint"),
        Ligne<TTestServiceEleve>("TTestServiceEleve", "IServiceEleve"),
        Ligne<TTestServiceEtablissement>("TTestServiceEtablissement", "IServiceEtablissement"),
        Ligne<TTestServiceGenreEtablissement>("TTestServiceGenreEtablissement", "IServiceGenreEtablissement"),
        Ligne<TTestServiceFamille>("TTestServiceFamille", "IServiceFamille"),
        Ligne<TTestServiceLettreEnvoyee>("TTestServiceLettreEnvoyee", "IServiceLettreEnvoyeeOV"),
        Ligne<TTestServiceLettreType>("TTestServiceLettreType", "IServiceLettreTypeOV"),
        Ligne<TTestServiceLieu>("TTestServiceLieu", "IServiceLieu"),
        Ligne<TTestServiceMailType>("TTestServiceMailType", "IServiceMailTypeOV"),
        Ligne<TTestServiceMatiereCursus>("TTestServiceMatiereCursus", "IServiceMatiereCursus"),
        Ligne<TTestServiceModule>("TTestServiceModule", "IServiceModule"),
        Ligne<TTestServicePays>("TTestServicePays", "IServicePays"),
        Ligne<TTestServicePonderation>("TTestServicePonderation", "IServicePonderation"),
        Ligne<TTestServiceProgramme>("TTestServiceProgramme", "IServiceProgramme"),
        Ligne<TTestServiceProgrammeContenu>("TTestServiceProgrammeContenu", "IServiceProgrammeContenu"),
        Ligne<TTestServiceProvince>("TTestServiceProvince", "IServiceProvince"),
        Ligne<TTestServiceRessource>("TTestServiceRessource", "IServiceRessource"),
        Ligne<TTestServiceRessourceCursus>("TTestServiceRessourceCursus", "IServiceRessourceCursus"),
        Ligne<TTestServiceSMSEnvoye>("TTestServiceSMSEnvoye", "IServiceSMSEnvoyeOV"),
        Ligne<TTestServiceSMSType>("TTestServiceSMSType", "IServiceSMSTypeOV"),
        Ligne<TTestServiceSousFamille>("TTestServiceSousFamille", "IServiceSousFamille"),
        Ligne<TTestServiceTypologieCours>("TTestServiceTypologieCours", "IServiceTypologieCours"),
    };
    return lignes;
}

// A row that throws ends the loop: the rows after it are not added and the caller receives the
// exception instead of a suite.
Possede<TTestSuite> TTestsServices::GetTests(bool AAfficherManquant, const std::function<void(const QString&)>& AOuvrir,
                                             const std::vector<TInscriptionTestsService>& ALignes)
{
    Possede<TTestSuite> suite = FairePossede<TTestSuite>(QStringLiteral("TTestsServices"));
    // Declared before the lambda that captures it by reference, so the list shown holds what the
    // rows have added up to the moment of the call.
    QStringList manquants;
    // The missing tests gathered so far are shown even when a row fails.
    const auto afficher = [&] {
        if (AAfficherManquant)
            (void)TTestService::AfficherListeManquants(manquants, AOuvrir);
    };
    try {
        for (const TInscriptionTestsService& ligne : ALignes)
            ligne.Ajouter(*suite, manquants);
    } catch (...) {
        // Clean-up only: the same exception goes on to the caller.
        afficher();
        throw;
    }
    // The normal path shows the list once, after the last row; the failing path has already left
    // through the rethrow above, so the list is not shown twice.
    afficher();
    // The run's report tells them too, shown or not.
    suite->AjouterRemarques(manquants);
    return suite;
}

} // namespace orv
