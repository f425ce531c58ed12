// The services' registrations replaced by bound automatic proxies: one description per declared
// operation after the three of IInterface, the implementation and visibility kept, the
// parameters bound to the base's tables as each service states, and a call of the real weighting
// service marshalled through the proxies.

#include "services/liaisons/LiaisonsServices.h"

#include "business/services/ServiceCours.h"
#include "business/services/ServiceModeleCours.h"
#include "business/testing/BaseEssaiRelations.h"
#include "data/acces/ServicesAbsences.h"
#include "data/acces/ServicesOV.h"
#include "data/basexi/BaseXi.h"
#include "data/proxies/OperationsDeclarees.h"
#include "data/proxies/ProxyAutoServiceInvocable.h"
#include "data/proxies/SerialisateurNumeroArticle.h"
#include "data/reseau/ListeProxiesServicesInvocables.h"
#include "data/testing/BaseXiEssai.h"
#include "domain/cours/Appel.h"
#include "domain/cours/Cours.h"
#include "domain/cours/ModeleCours.h"
#include "domain/cours/RelationCours.h"
#include "domain/eleves/Eleve.h"
#include "domain/matieres/JourFerie.h"
#include "domain/matieres/Ponderation.h"
#include "domain/matieres/TypologieCours.h"
#include "domain/messages/SMSType.h"
#include "domain/referentiel/Calendrier.h"
#include "domain/referentiel/CopieGroupeUtilisateur.h"
#include "domain/referentiel/CopieUtilisateur.h"
#include "domain/referentiel/ServiceCalendrier.h"
#include "domain/ressources/Ressource.h"
#include "services/modeles/ImplServicePonderation.h"
#include "timetable/base/BaseXiOV.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

// Carries a request to the serving proxy in the same process.
class TInvocateurLocal : public TObjetInterfacable, public virtual IInvocateurService
{
public:
    // Keeps a plain pointer without ownership, so the serving proxy must outlive this object; in
    // these tests the fixture's list holds it.
    explicit TInvocateurLocal(TProxyGeneriqueServiceInvocable* AServeur) : FServeur(AServeur) {}
    ORV_INTERFACES(TObjetInterfacable, IInvocateurService)
    void Invoquer(const TGUID&, int32_t AIndice, const QByteArray& ARequete, int32_t, QByteArray& AReponse) override
    {
        // The service's GUID is ignored because this object is tied to a single proxy. The index
        // alone selects the operation, which works because both proxies are built from the same
        // description.
        FServeur->InvoquerLocalement(AIndice, nullptr, ARequete, AReponse);
    }

private:
    TProxyGeneriqueServiceInvocable* FServeur;
};

// A holiday service that records the dates it receives and answers the holiday it was told.
class TServiceJourFerieEssai : public TObjetInterfacable, public virtual IServiceJourFerie
{
public:
    ORV_INTERFACES(TObjetInterfacable, IServiceJourFerie)
    void Ajouter(const TDateTime& ADebut, const TDateTime& AFin, uint32_t& ANumeroCree) override
    {
        Debut = ADebut;
        Fin = AFin;
        ANumeroCree = Reponse;
    }
    TDateTime Debut, Fin;
    // Zero until a test sets it, so a test that expects a real number has to fill it before the
    // call.
    uint32_t Reponse = 0;
};

// Prepares an empty base and a list with the eight registrations that LierServicesDonnees looks
// for: the real weighting service, and seven proxies that carry only a GUID and a visibility. The
// tests call LierServicesDonnees themselves, so they can still adjust a registration first.
class LiaisonsServices : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The base receives its transactions before the weighting service is created on it, since
        // the tests create, modify and delete weightings through that service. The service's own
        // pointer is dropped at once because it has registered itself in Liste.
        Transactions = CreerPartage<test::TBaseTransEssai>(F.Base);
        TSetupBaseXi::SetBaseTrans(F.Base, IPtr<IBaseTrans>(Transactions.get()));
        (void)CreerPartage<TServicePonderation>(&Liste, nullptr, F.Base);
        // The other services as local registrations without implementation: only their proxies matter.
        for (const TGUID& g : {IServiceCours::IID, IServiceModeleCours::IID, IServiceTypologieCours::IID,
                               IServiceAbsenceEleve::IID, IServiceAppel::IID, IServiceCalendrier::IID,
                               IServiceJourFerie::IID}) {
            // The pointer p takes its own reference before the temporary returned by CreerPartage
            // disappears at the end of the statement.
            IPtr<IProxyServiceInvocable> p(CreerPartage<TProxyServiceLocal>().get());
            p->SetService(g);
            // The visibility is set here so that the first test can check that it was carried over
            // to the new proxy.
            p->SetVisibilite(VisibiliteServicesDonnees);
            Liste.DefinirProxy(g, p.get());
        }
    }
    // Detaches the transactions while everything still exists; the members are destroyed
    // afterwards in reverse order, Transactions before F.
    void TearDown() override { TSetupBaseXi::SetBaseTrans(F.Base, nullptr); }

    // Meant for use after LierServicesDonnees. The cast tells an automatic proxy from another
    // registration, and throwing gives the test a readable failure instead of a null reference.
    // The returned reference lasts as long as the list keeps that registration.
    TProxyGeneriqueServiceInvocable& Proxy(const TGUID& AService)
    {
        auto* p = dynamic_cast<TProxyGeneriqueServiceInvocable*>(Liste.DonnerProxy(AService).get());
        if (!p)
            throw Exception(QStringLiteral("pas de proxy automatique"));
        return *p;
    }

    test::TBaseEssaiVide F;
    // Refers to the base owned by F, so F has to be declared first.
    TBaseXiOV& B = *F.Base;
    IPtr<test::TBaseTransEssai> Transactions;
    TListeProxiesServicesInvocables Liste;
};

// Checks what the replacement must preserve (implementation, visibility) and what it must add (one
// description per operation).
TEST_F(LiaisonsServices, ChaqueServiceGardeSonImplementationEtDecritSesOperations)
{
    // Taken before the replacement, so that the comparison further down is between the old and the
    // new proxy's implementation.
    IPtr<IInterface> ponderation = Liste.DonnerProxy(IServicePonderation::IID)->GetServiceImpl();
    // One weighting service and seven local registrations make eight replacements.
    ASSERT_EQ(LierServicesDonnees(Liste, B), 8);
    const struct
    {
        TGUID Service;
        int32_t Operations;
    } cas[] = {
        {IServiceCours::IID, 56},        {IServiceModeleCours::IID, 16}, {IServicePonderation::IID, 4},
        {IServiceTypologieCours::IID, 8}, {IServiceAbsenceEleve::IID, 16}, {IServiceAppel::IID, 4},
        {IServiceCalendrier::IID, 8},    {IServiceJourFerie::IID, 4},
    };
    // The count includes the three methods of IInterface: the weighting service declares 4
    // operations and its proxy must show 7, the course service 56 and 59.
    for (const auto& c : cas) {
        TProxyGeneriqueServiceInvocable& p = Proxy(c.Service);
        EXPECT_EQ(p.NombreMethodes(), c.Operations + 3) << qPrintable(p.NomService());
        EXPECT_EQ(p.GetVisibilite(), VisibiliteServicesDonnees);
    }
    // Compares object identity: the new proxy must hold the very same implementation, not another
    // instance.
    EXPECT_EQ(Liste.DonnerProxy(IServicePonderation::IID)->GetServiceImpl(), ponderation);
    // In-process callers still reach the implementation.
    uint32_t n = 0;
    // Starting from n = 0, a non-zero number shows that the real service created a weighting and
    // wrote its number back.
    DonnerServiceOV<IServicePonderation>(&Liste)->Creer(150, n);
    EXPECT_NE(n, 0u);
}

// Checks how the parameter modes, the stack size and the operation indices are derived from the
// C++ signatures. The expected values are fixed numbers, so a change of signature or slot order in
// the course service shows up here.
TEST_F(LiaisonsServices, LesParametresDuServiceDesCoursOntLeursModes)
{
    LierServicesDonnees(Liste, B);
    TProxyGeneriqueServiceInvocable& p = Proxy(IServiceCours::IID);
    const struct
    {
        const char* Operation;
        const char* Parametre;
        uint8_t Modes;
    } cas[] = {
        {"Creer", "AListeRessource", 1},   // open array
        {"Creer", "AListeDomaine", 1},     // open array of week sets
        {"Creer", "ADomaineCours", 5},     // constant 8-byte week set: by address
        {"Creer", "AOptionOrdre", 1},      // a one-byte set
        {"Creer", "ANumeroCree", 6},
        {"DupliquerTableau", "Result", 6}, // an interface result
        {"DupliquerTableau", "ATableauCoursDupliques", 6},
        {"ModifierDomainesTableau", "AParamModif", 5},
        {"AjouterUneDisponibilite", "AResultat", 6},
        {"ModifierPlaceSurDomaine", "AEtatsouLeVerrouillageEstActif", 1},
    };
    for (const auto& c : cas) {
        TInfoMethodeServiceInvocable* m = p.InfoMethodeParNom(QString::fromLatin1(c.Operation));
        // The assertions on pointers stop the test before a null is used; the comparison of modes
        // lets the loop go on, so one run reports each differing row.
        ASSERT_NE(m, nullptr) << c.Operation;
        TInfoParametreServiceInvocable* info = m->InfoParametres()->GetInfoParametreDeNom(QString::fromLatin1(c.Parametre));
        ASSERT_NE(info, nullptr) << c.Operation << " " << c.Parametre;
        EXPECT_EQ(info->FModes.Octet, c.Modes) << c.Operation << " " << c.Parametre;
    }
    // 4 (interface) + 2 × 4 + 2 × 8 (open arrays) + 4 + 2 × 4 (week sets by address) + 4 + 2 × 4
    // + 4 (set) + 4 (out number).
    EXPECT_EQ(p.InfoMethodeParNom(QStringLiteral("Creer"))->TaillePile, 60);
    // The interface result is passed as an extra parameter named Result, listed in the table
    // above, and so is not returned in the register.
    EXPECT_FALSE(p.InfoMethodeParNom(QStringLiteral("DupliquerTableau"))->ResultatDansEax);
    // Index 3 is the first one after the three methods of IInterface. With 56 operations the last
    // index is 3 + 56 - 1 = 58, so these two lines check both ends of the list.
    EXPECT_EQ(p.InfoMethode(3)->Nom, QStringLiteral("Creer"));
    EXPECT_EQ(p.InfoMethode(58)->Nom, QStringLiteral("Permuter"));
}

// Checks a sample of bindings from each service, including inputs, outputs, array elements, and
// one array that must stay unbound.
TEST_F(LiaisonsServices, LesNumerosSontLiesAuxTablesDeLaBase)
{
    LierServicesDonnees(Liste, B);
    const struct
    {
        TGUID Service;
        const char* Operation;
        const char* Parametre;
        // The comparison is by table address, so a number bound to the wrong table fails even if
        // both tables are empty.
        TXiClientServeur_* Table; // none: not bound
    } cas[] = {
        {IServiceCours::IID, "ModifierPonderationTableau", "ATableauCoursDest.Elements", B.XiCours()},
        {IServiceCours::IID, "ModifierPonderationTableau", "ANumeroPonderation", B.XiPonderation()},
        {IServiceCours::IID, "RendrePlacableTableau", "ATableauCoursDest.Elements", nullptr},
        {IServiceCours::IID, "Creer", "AListeRessource.Elements", B.XiRessource()},
        {IServiceCours::IID, "Creer", "ANumeroCree", B.XiCours()},
        {IServiceCours::IID, "CreerRelationCours", "ANumeroCree", B.XiRelationCours()},
        {IServiceCours::IID, "ModifierProtection", "ANumeroCopieUtilisateur", B.XiCopieUtilisateur()},
        {IServiceModeleCours::IID, "ModifierProprietaireTableau", "ANumeroProprietaire", B.XiCopieUtilisateur()},
        {IServiceModeleCours::IID, "SupprimerTableau", "ATableauModelesCours.Elements", B.XiModeleCours()},
        {IServicePonderation::IID, "SupprimerTableau", "ATableauPonderation.Elements", B.XiPonderation()},
        {IServiceTypologieCours::IID, "Creer", "ANumero", B.XiTypologieCours()},
        {IServiceAbsenceEleve::IID, "AjouterPeriode", "ANumeroEleve", B.XiEleve()},
        {IServiceAbsenceEleve::IID, "ModifierSMSTypeEleveTableau", "ANumeroSMSTypeEleve", B.XiSMSType()},
        {IServiceAppel::IID, "Creer", "ANumeroCours", B.XiCours()},
        {IServiceAppel::IID, "SupprimerTableau", "ATableauAppels.Elements", B.XiAppel()},
        {IServiceCalendrier::IID, "Creer", "ANumeroModele", B.XiCalendrier()},
        {IServiceJourFerie::IID, "Ajouter", "ANumeroCree", B.XiJourFerie()},
    };
    for (const auto& c : cas) {
        TInfoMethodeServiceInvocable* m = Proxy(c.Service).InfoMethodeParNom(QString::fromLatin1(c.Operation));
        ASSERT_NE(m, nullptr) << c.Operation;
        TInfoParametreServiceInvocable* p = m->InfoParametres()->GetInfoParametreDeNom(QString::fromLatin1(c.Parametre));
        ASSERT_NE(p, nullptr) << c.Operation << " " << c.Parametre;
        // The cast gives null when the parameter has no serialiser or one of another kind. Both
        // cases then compare as no table, which is what the RendrePlacableTableau row expects.
        auto* s = dynamic_cast<TSerialisateurNumeroArticle*>(p->Serialisateur());
        EXPECT_EQ(s ? s->Table() : nullptr, c.Table) << c.Operation << " " << c.Parametre;
    }
    // ANumeroAdministre can designate a group or a user, so a single table is not enough: its
    // serialiser picks one according to the kind. The course and template services each have one
    // such operation, under different names.
    for (const TGUID& g : {IServiceCours::IID, IServiceModeleCours::IID}) {
        TInfoMethodeServiceInvocable* m =
            Proxy(g).InfoMethodeParNom(g == IServiceCours::IID ? QStringLiteral("CreerProtection")
                                                               : QStringLiteral("AjouterAdministre"));
        auto* s = dynamic_cast<TSerialisateurNumeroEtGenreArticle*>(
            m->InfoParametres()->GetInfoParametreDeNom(QStringLiteral("ANumeroAdministre"))->Serialisateur());
        ASSERT_NE(s, nullptr);
        // The two kinds are checked separately, so swapping the entries of
        // TablesDeTypeGenreAdministre would fail here.
        EXPECT_EQ(s->TableDuGenre(uint8_t(TypeGenreAdministre::Grp)),
                  static_cast<TXiClientServeur_*>(B.XiCopieGroupeUtilisateur()));
        EXPECT_EQ(s->TableDuGenre(uint8_t(TypeGenreAdministre::User)),
                  static_cast<TXiClientServeur_*>(B.XiCopieUtilisateur()));
    }
}

// Follows a call along its whole path: relaying class, calling proxy, TInvocateurLocal, serving
// proxy, then the real weighting service and back.
TEST_F(LiaisonsServices, UnAppelMarshaleAtteintLeServiceDesPonderations)
{
    LierServicesDonnees(Liste, B);
    TProxyGeneriqueServiceInvocable& serveur = Proxy(IServicePonderation::IID);
    // The calling proxy gets the same description and bindings as the serving one but no
    // implementation, so its calls have to go through the invoker.
    IPtr<TProxyAutoServiceInvocable> client = CreerPartage<TProxyAutoServiceInvocable>(OperationsServicePonderation());
    LierServicePonderation(*client, B);
    IPtr<TInvocateurLocal> invocateur = CreerPartage<TInvocateurLocal>(&serveur);
    client->SetInvocateur(invocateur.get());
    // Asks the proxy for the service interface, which the class given to DefinirConcentrateur
    // implements; from here on the test uses it like a local service.
    IPtr<IServicePonderation> distant = Supports<IServicePonderation>(IPtr<IProxyServiceInvocable>(client.get()));
    ASSERT_TRUE(distant);
    uint32_t n = 0;
    distant->Creer(175, n);
    ASSERT_NE(n, 0u);
    // Read directly from the table and not through the proxy, so the check does not depend on the
    // path being tested. Both proxies are bound to this same base, so n designates the same
    // weighting on each side.
    EXPECT_EQ(B.XiPonderation()->Get(n).Valeur, 175u);
    distant->ModifierValeur(n, 180);
    EXPECT_EQ(B.XiPonderation()->Get(n).Valeur, 180u);
    // Passes an array of one number, which exercises the .Elements binding as well as a returned
    // interface.
    IPtr<IResultat> r = distant->SupprimerTableau({n}, TypeOptionOperationTableau{});
    // The weighting is gone, which is why the next modification, with the same number, has to be
    // refused.
    EXPECT_FALSE(B.XiPonderation()->Existe(n));
    // A refusal on the serving side reaches the caller.
    EXPECT_ANY_THROW(distant->ModifierValeur(n, 190));
}

// Uses the recording service in place of a real one, so that the values arriving on the serving
// side can be compared with those sent.
TEST_F(LiaisonsServices, LesDatesVoyagentParAdresseEtLeNumeroRevient)
{
    auto service = CreerPartage<TServiceJourFerieEssai>();
    // Set before LierServicesDonnees, which copies the implementation from the old proxy to the
    // new one; the serving proxy therefore calls this object.
    Liste.DonnerProxy(IServiceJourFerie::IID)->SetServiceImpl(static_cast<IServiceJourFerie*>(service.get()));
    LierServicesDonnees(Liste, B);
    TypeJourFerie ferie;
    B.XiJourFerie()->InitialiserArticle(ferie);
    ferie.DateDebut = TDateTime(46000);
    ferie.DateFin = TDateTime(46001);
    // The holiday is really created in the base, so the number that the recording service answers
    // designates an existing row of the table to which ANumeroCree is bound.
    service->Reponse = B.XiJourFerie()->CreerCS(ferie);

    TProxyGeneriqueServiceInvocable& serveur = Proxy(IServiceJourFerie::IID);
    EXPECT_EQ(serveur.InfoMethodeParNom(QStringLiteral("Ajouter"))
                  ->InfoParametres()->GetInfoParametreDeNom(QStringLiteral("ADebut"))->FModes.Octet, 5);
    IPtr<TProxyAutoServiceInvocable> client = CreerPartage<TProxyAutoServiceInvocable>(OperationsServiceJourFerie());
    LierServiceJourFerie(*client, B);
    IPtr<TInvocateurLocal> invocateur = CreerPartage<TInvocateurLocal>(&serveur);
    client->SetInvocateur(invocateur.get());
    uint32_t cree = 0;
    // 46100.5 has a fractional part, so a transfer that kept only whole days would fail the exact
    // comparison below.
    Supports<IServiceJourFerie>(IPtr<IProxyServiceInvocable>(client.get()))
        ->Ajouter(TDateTime(46100.5), TDateTime(46102), cree);
    EXPECT_EQ(service->Debut.Valeur(), 46100.5);
    EXPECT_EQ(service->Fin.Valeur(), 46102.0);
    // The variable cree started at 0, so equality shows that the output number made the return
    // trip.
    EXPECT_EQ(cree, service->Reponse);
}

} // namespace
} // namespace orv
