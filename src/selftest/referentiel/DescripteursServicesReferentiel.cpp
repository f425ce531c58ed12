/*
 * Joins two parallel tables, the descriptions of the service interfaces and the test classes that
 * cover them, to list the operations that have no test. Row i of one must speak of the same
 * service as row i of the other, since TestsManquantsReferentiel pairs them by index alone. Both
 * tables are local statics built on first use and never changed after. The search by interface
 * name reads the first table, while the report made at the program's start uses neither and builds
 * its own description.
 */
#include "selftest/referentiel/DescripteursServicesReferentiel.h"

#include "business/documents/ServicesDocuments.h"
#include "data/acces/ServicesCursus.h"
#include "data/acces/ServicesEleves.h"
#include "domain/matieres/ServiceFamille.h"
#include "domain/referentiel/ServiceCalendrier.h"
#include "domain/referentiel/ServiceCivilite.h"
#include "selftest/referentiel/TestServiceOV_Calendrier.h"
#include "selftest/referentiel/TestServiceOV_Civilite.h"
#include "selftest/referentiel/TestServiceOV_Cursus.h"
#include "selftest/referentiel/TestServiceOV_DocumentJoint.h"
#include "selftest/referentiel/TestServiceOV_Eleve.h"
#include "selftest/referentiel/TestServiceOV_Etablissement.h"
#include "selftest/referentiel/TestServiceOV_GenreEtablissement.h"
#include "selftest/referentiel/TestServiceOV_Famille.h"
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
#include "platform/rtl/Exception.h"
#include "selftest/services/TestService.h"
#include "services/ressources/ServicesVoisins.h"
#include "storage/messages/ServicesMessages.h"
#include "storage/referentiel/ServicesReferentiel.h"
#include "business/programmes/ServicesProgrammes.h"
#include "data/acces/ServiceRessource.h"
#include "data/acces/ServicesOV.h"
#include "data/acces/ServicesReferentiels.h"
#include "services/messages/ServiceMailTypeOV.h"

#include <array>

namespace orv {

namespace {

template <class I, size_t N>
TDescripteurServiceTeste Descripteur(const char* ANom, const std::array<const char*, N>& AOperations)
{
    TDescripteurServiceTeste d{I::IID, QString::fromLatin1(ANom), {}};
    for (const char* operation : AOperations)
        d.Operations << QString::fromLatin1(operation);
    return d;
}

// One class: the methods it publishes.
struct TInscription
{
    // A pointer to the function, not its result: ClasseTests is called when the report is asked
    // for, not when the table is built.
    const TClasseTests& (*Classe)();
};

template <class T>
TInscription Inscription()
{
    // Compiles only if T has a static ClasseTests returning a const reference; a member function
    // of an object would not convert to this pointer type.
    return {&T::ClasseTests};
}

// In the order of DescripteursServicesReferentiel.
const std::array<TInscription, 25>& Inscriptions()
{
    // The size is written out: a 26th row does not compile until it is raised, but a row taken
    // away without lowering it would leave a null Classe at the end, which
    // TestsManquantsReferentiel would call.
    static const std::array<TInscription, 25> inscriptions{
        Inscription<TTestServiceCalendrier>(),
        Inscription<TTestServiceCivilite>(),
        Inscription<TTestServiceCursus>(),
        Inscription<TTestServiceDocumentJoint>(),
        Inscription<TTestServiceEleve>(),
        Inscription<TTestServiceEtablissement>(),
        Inscription<TTestServiceGenreEtablissement>(),
        Inscription<TTestServiceFamille>(),
        Inscription<TTestServiceLettreEnvoyee>(),
        Inscription<TTestServiceLettreType>(),
        Inscription<TTestServiceLieu>(),
        Inscription<TTestServiceMailType>(),
        Inscription<TTestServiceMatiereCursus>(),
        Inscription<TTestServiceModule>(),
        Inscription<TTestServicePays>(),
        Inscription<TTestServicePonderation>(),
        Inscription<TTestServiceProgramme>(),
        Inscription<TTestServiceProgrammeContenu>(),
        Inscription<TTestServiceProvince>(),
        Inscription<TTestServiceRessource>(),
        Inscription<TTestServiceRessourceCursus>(),
        Inscription<TTestServiceSMSEnvoye>(),
        Inscription<TTestServiceSMSType>(),
        Inscription<TTestServiceSousFamille>(),
        Inscription<TTestServiceTypologieCours>(),
    };
    return inscriptions;
}

// A set, so two published methods of the same name count once.
std::set<QString> Methodes(const TClasseTests& AClasse)
{
    std::set<QString> noms;
    for (const TMethodePubliee& m : AClasse.Methodes())
        noms.insert(QString::fromLatin1(m.Nom));
    return noms;
}

} // namespace

// The reference stays valid until the program ends, and so do those DescripteurServiceReferentiel
// takes from this table.
const std::vector<TDescripteurServiceTeste>& DescripteursServicesReferentiel()
{
    // A new service goes at the same place here and in Inscriptions: IServiceFamille, for
    // instance, is at index 7 in both, after the kinds of establishment.
    static const std::vector<TDescripteurServiceTeste> descripteurs{
        Descripteur<IServiceCalendrier>("IServiceCalendrier", OperationsIServiceCalendrier),
        Descripteur<IServiceCivilite>("IServiceCivilite", OperationsIServiceCivilite),
        Descripteur<IServiceCursus>("IServiceCursus", OperationsIServiceCursus),
        Descripteur<IServiceDocumentJoint>("IServiceDocumentJoint", OperationsIServiceDocumentJoint),
        Descripteur<IServiceEleve>("IServiceEleve", OperationsIServiceEleve),
        Descripteur<IServiceEtablissement>("IServiceEtablissement", OperationsIServiceEtablissement),
        Descripteur<IServiceGenreEtablissement>("IServiceGenreEtablissement", OperationsIServiceGenreEtablissement),
        Descripteur<IServiceFamille>("IServiceFamille", OperationsIServiceFamille),
        Descripteur<IServiceLettreEnvoyeeOV>("IServiceLettreEnvoyeeOV", OperationsIServiceLettreEnvoyeeOV),
        Descripteur<IServiceLettreTypeOV>("IServiceLettreTypeOV", OperationsIServiceLettreTypeOV),
        Descripteur<IServiceLieu>("IServiceLieu", OperationsIServiceLieu),
        Descripteur<IServiceMailTypeOV>("IServiceMailTypeOV", OperationsIServiceMailTypeOV),
        Descripteur<IServiceMatiereCursus>("IServiceMatiereCursus", OperationsIServiceMatiereCursus),
        Descripteur<IServiceModule>("IServiceModule", OperationsIServiceModule),
        Descripteur<IServicePays>("IServicePays", OperationsIServicePays),
        Descripteur<IServicePonderation>("IServicePonderation", OperationsIServicePonderation),
        Descripteur<IServiceProgramme>("IServiceProgramme", OperationsIServiceProgramme),
        Descripteur<IServiceProgrammeContenu>("IServiceProgrammeContenu", OperationsIServiceProgrammeContenu),
        Descripteur<IServiceProvince>("IServiceProvince", OperationsIServiceProvince),
        Descripteur<IServiceRessource>("IServiceRessource", OperationsIServiceRessource),
        Descripteur<IServiceRessourceCursus>("IServiceRessourceCursus", OperationsIServiceRessourceCursus),
        Descripteur<IServiceSMSEnvoyeOV>("IServiceSMSEnvoyeOV", OperationsIServiceSMSEnvoyeOV),
        Descripteur<IServiceSMSTypeOV>("IServiceSMSTypeOV", OperationsIServiceSMSTypeOV),
        Descripteur<IServiceSousFamille>("IServiceSousFamille", OperationsIServiceSousFamille),
        Descripteur<IServiceTypologieCours>("IServiceTypologieCours", OperationsIServiceTypologieCours),
    };
    return descripteurs;
}

const TDescripteurServiceTeste& DescripteurServiceReferentiel(const QString& ANom)
{
    // An exact, case-sensitive comparison with the interface name, so "IServiceLettreType" does
    // not find "IServiceLettreTypeOV".
    for (const TDescripteurServiceTeste& d : DescripteursServicesReferentiel())
        if (d.Nom == ANom)
            return d;
    throw EInvalidOperation(QStringLiteral("Service sans description : ") + ANom);
}

QStringList TestsManquantsReferentiel()
{
    QStringList lignes;
    // The bound comes from the test classes, and the vector is indexed without a check, so it
    // needs at least as many rows. The lines come out in row order.
    for (size_t i = 0; i < Inscriptions().size(); ++i)
        lignes << TestsManquants(DescripteursServicesReferentiel()[i], Methodes(Inscriptions()[i].Classe()));
    return lignes;
}

void SignalerTestsManquantsDemarrage()
{
    // The description is made on the spot, so this call does not build the table of all the
    // services.
    TTestService::SignalerTestsManquants<TTestServiceMailType>(
        Descripteur<IServiceMailTypeOV>("IServiceMailTypeOV", OperationsIServiceMailTypeOV));
}

} // namespace orv
