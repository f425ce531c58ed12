// The sender of a server-profile call: identified by the connections registry, it loads, unloads,
// changes the associated base and puts in service only as the profile's host (same port and
// address, or a loopback address standing for this machine's address); each refusal changes
// nothing, each change is written, noticed and told to the registry as it should be.

#include "core/objet/DictionnaireExtensions.h"
#include "core/objet/ObjetInterfacable.h"
#include "data/reseau/ListeProxiesServicesInvocables.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Possede.h"
#include "users/base/BaseXiUtilisateursOV.h"
#include "users/base/XiProfilServeur.h"
#include "users/services/ChangementsBaseUtilisateurs.h"
#include "users/services/Messages.h"
#include "users/services/RegistreConnexions.h"
#include "users/services/ServiceProfilServeur.h"
#include "users/testing/UtilisateursEssai.h"

#include <QHostAddress>
#include <QMap>
#include <QStringList>

#include <gtest/gtest.h>

#include <functional>
#include <optional>

using namespace orv;

namespace {

namespace msg = servicesutilisateurs;
using P = IServiceProfilServeur;

// An IPv4 socket address: family 2, the port and the address in network order.
std::vector<uint8_t> Adresse(const char* AIPv4, uint16_t APort)
{
    // Bytes 8 to 15 stay zero. The port goes high byte first: 50000 is 0xC350, so bytes 2 and 3
    // hold 195 and 80.
    std::vector<uint8_t> a(16, 0);
    a[0] = 2;
    a[2] = uint8_t(APort >> 8);
    a[3] = uint8_t(APort & 0xFF);
    const uint32_t ip = QHostAddress(QString::fromLatin1(AIPv4)).toIPv4Address();
    for (int i = 0; i < 4; ++i)
        a[std::size_t(4 + i)] = uint8_t(ip >> (24 - 8 * i));
    return a;
}

// A host address of full length that names no host. The cases also start from an empty vector, the
// state of a profile that was never loaded, and expect both to let a sender load.
const std::vector<uint8_t> Zero(16, 0);

// Every byte is followed by a dot, so the length shows as well as the content: {2, 0, 195, 80}
// gives "2.0.195.80." and an empty vector gives an empty text, which keeps it distinct from
// sixteen zeros.
QString EnTexte(const std::vector<uint8_t>& AAdresse)
{
    QString t;
    for (const uint8_t o : AAdresse)
        t += QString::number(o) + QLatin1Char('.');
    return t;
}

// The connections of a serving process: those it knows with their addresses; what it is told.
class TRegistreConnexionsEssai : public TObjetInterfacable, public virtual IRegistreConnexions
{
public:
    ORV_INTERFACES(TObjetInterfacable, IRegistreConnexions)
    bool AdresseConnexion(int32_t AIdentConnexion, std::vector<uint8_t>& AAdresse) override
    {
        // An unknown connection answers false and leaves AAdresse as it was. A known one answers
        // true whatever the length of its address, so it is for the service to turn down the
        // answer of four bytes.
        if (!Connexions.contains(AIdentConnexion))
            return false;
        AAdresse = Connexions.value(AIdentConnexion);
        return true;
    }
    void ProfilCharge(int32_t AIdentConnexion, uint32_t AIdentProfil) override
    {
        // The connection comes first, then the profile's ident, the order that the expected texts
        // such as "chargé 1 %1" follow.
        Appels << QStringLiteral("chargé %1 %2").arg(AIdentConnexion).arg(AIdentProfil);
    }
    void EtatServiceProfilModifie(uint32_t AIdentProfil) override
    {
        Appels << QStringLiteral("service %1").arg(AIdentProfil);
    }

    // Open to the cases, so that one of them can add a connection after SetUp has filled the map.
    QMap<int32_t, std::vector<uint8_t>> Connexions;
    // One journal for the calls made to the registry and for the "avis" marks of the change
    // handler: their relative order is what the cases check.
    QStringList Appels;
};

// The connections of the cases, this machine being 192.168.1.10 (then 10.1.1.1).
constexpr int32_t Hote = 1;             // 10.0.0.5:50000, the host of the cases that have one
constexpr int32_t Autre = 2;            // 10.0.0.6:50000
// The host's address with another port. It may load and so become the host, but it is refused for
// unloading, for changing the base and for putting in service.
constexpr int32_t AutrePort = 3;        // 10.0.0.5:50001
// Its port is that of AdresseMachine, so once the loopback address is replaced by the machine's,
// both port and address match.
constexpr int32_t Bouclage = 4;         // 127.0.0.1:50000, a client on this machine
constexpr int32_t AdresseTronquee = 5;  // an answer of four bytes
constexpr int32_t Inconnue = 9;         // not in the registry
// Absent from the registry that SetUp builds. The expected text "chargé 2147483647 %1" shows its
// value, the largest int32_t.
constexpr int32_t Local = P::IdentConnexionLocale;

const std::vector<uint8_t> AdresseHote = Adresse("10.0.0.5", 50000);
const std::vector<uint8_t> AdresseMachine = Adresse("192.168.1.10", 50000);
// The second address given for this machine. A loopback sender may unload a profile hosted there,
// but may not load it, since loading takes only the first address.
const std::vector<uint8_t> AdresseSecondeMachine = Adresse("10.1.1.1", 50000);

// Holds one complete world: a base, its proxy list, the service, a registry and the record of
// notices. The table of cases calls SetUp and TearDown itself for each case, on top of the calls
// made by the test framework, so both must bear being repeated.
class EmetteurProfilServeur : public ::testing::Test
{
public: // the table of cases reaches the world through the fixture
    void SetUp() override
    {
        // The table calls SetUp while the world built by the framework is still there, so that one
        // is taken down first. On the very first call there is nothing to free and the resets do
        // nothing.
        TearDown();
        FEssai = std::make_unique<test::TBaseUtilisateursEssai>();
        B = FEssai->Base.get();
        B->FXiProfilServeur->FMonoProfil = false;
        FListe = FairePossede<TListeProxiesServicesInvocables>();
        B->DefinirListeProxies(FListe.get());
        // This member outlives the cases. Without the clearing, the handler added below would pile
        // up and a single change would be noted several times.
        FChangements.Vider();
        FService = CreerPartage<TServiceProfilServeur>(FListe.get(), B, &FChangements);
        // Fixed addresses stand in for the lookup of the host name, so the results do not depend
        // on the machine that runs the test. Their order counts: the first is the one a loopback
        // sender takes when it loads.
        FService->DefinirAdressesPosteLocal([] {
            return std::vector<uint32_t>{QHostAddress(QStringLiteral("192.168.1.10")).toIPv4Address(),
                                         QHostAddress(QStringLiteral("10.1.1.1")).toIPv4Address()};
        });
        // A new registry per case starts with an empty journal and drops any connection that a
        // case has added.
        FRegistre = CreerPartage<TRegistreConnexionsEssai>();
        FRegistre->Connexions = {{Hote, AdresseHote},
                                 {Autre, Adresse("10.0.0.6", 50000)},
                                 {AutrePort, Adresse("10.0.0.5", 50001)},
                                 {Bouclage, Adresse("127.0.0.1", 50000)},
                                 {AdresseTronquee, {2, 0, 195, 80}}};
        // The service finds the registry through this dictionary, which does not belong to the
        // fixture: the entry stays until TearDown takes it out.
        TSingletonDictionnaireExtensions::AjouterExtension(IRegistreConnexions::IID,
                                                           IPtr<IInterface>(static_cast<IRegistreConnexions*>(FRegistre.get())));
        // Notes belongs to the fixture, so unlike the registry's journal it has to be emptied by
        // hand.
        Notes.clear();
        // The handler notes the kind and the ident it is given: a modification of ident 7 gives
        // "profil 1 7". It is added after the service was created, which works because the service
        // was handed the address of these lists.
        FChangements.ProfilsServeurs.Ajouter([this](TypeChangementArticle K, uint32_t I, TXiProfilServeur*) {
            Notes << QStringLiteral("profil %1 %2").arg(int(K)).arg(I);
            // The registry hears of the change after the notice or before, as each operation
            // says: the notice marks the place.
            FRegistre->Appels << QStringLiteral("avis");
        });
    }
    void TearDown() override
    {
        // Left in place, the entry would still offer this registry to whatever test runs next.
        TSingletonDictionnaireExtensions::SupprimerExtension(IRegistreConnexions::IID);
        // The service goes first, because it was built with plain pointers to the list and to the
        // base, which are freed after it.
        FService.reset();
        FListe.reset();
        B = nullptr;
        FEssai.reset();
    }

    // The profile as the case starts: loaded or not, in service or not, with that host.
    void Profil(bool ACharge, bool AEnService, const std::vector<uint8_t>& AHote)
    {
        // The state is written straight into the table, not through the service, so preparing a
        // case leaves no notice. The cases where nothing changes count on it, as they expect Notes
        // to be empty.
        TypeProfilServeur p = B->FXiProfilServeur->Get(FEssai->Profil);
        p.Charge = ACharge;
        p.EnService = AEnService;
        p.AdresseHote = AHote;
        // The workstation name goes with the host: for an empty or all-zero address it is empty,
        // otherwise "salle-prof", which differs from the "poste-b" that loading gives.
        p.PosteHote = AHote.empty() || AHote == Zero ? QString() : QStringLiteral("salle-prof");
        p.BaseAssociee = QStringLiteral("/planning.orv");
        // A fixed time far before the present, so that a case can tell an activation time that was
        // renewed from one that was left alone.
        p.DateReservee = TDateTime(1000.0);
        B->FXiProfilServeur->ModifierCS(FEssai->Profil, p);
    }
    // Reads the table again at each call, so the checks see what was stored and not a copy kept
    // from before the operation.
    TypeProfilServeur Lire() const { return B->FXiProfilServeur->Get(FEssai->Profil); }
    uint32_t Numero() const { return FEssai->Profil; }
    // Not the same as Numero: the number finds the row in the table and is passed to the service,
    // while the ident is what the notices and the registry receive.
    uint32_t Ident() const { return Lire().Ident; }
    // The service is looked up in the proxy list, as a caller holding only the list would do; the
    // cases do not call FService directly.
    IPtr<IServiceProfilServeur> Profils() { return DonnerServiceProfilServeur(FListe.get()); }

    std::unique_ptr<test::TBaseUtilisateursEssai> FEssai;
    // Points into FEssai, which owns the base, and is set to null before FEssai frees it.
    TBaseXiUtilisateursOV* B = nullptr;
    Possede<TListeProxiesServicesInvocables> FListe;
    // The service keeps working with these lists for the length of a case, so they must not be
    // replaced while it lives; SetUp only empties them.
    TChangementsBaseUtilisateurs FChangements;
    IPtr<TServiceProfilServeur> FService;
    IPtr<TRegistreConnexionsEssai> FRegistre;
    QStringList Notes;
};

// One text for the five compared fields, so a failed check shows the whole state at once. The last
// three go in through a single arg call, so a percent sign in one value is not taken for a marker.
// DateReservee is left out because the cases check it apart.
QString Etat(const TypeProfilServeur& P)
{
    return QStringLiteral("chargé=%1 service=%2 hôte=%3 poste=%4 base=%5")
        .arg(P.Charge)
        .arg(P.EnService)
        .arg(EnTexte(P.AdresseHote), P.PosteHote, P.BaseAssociee);
}

} // namespace

// Runs each case of the table in its own world, then compares four things with what the case
// expects: the message, the profile's state with its notices, the registry's journal and the
// activation time.
TEST_F(EmetteurProfilServeur, CasDesEmetteurs)
{
    using Op = std::function<void(EmetteurProfilServeur&)>;
    // Returns the operation without running it, since the case's world does not exist yet when the
    // table is built. The world comes in later as T.
    const auto charger = [](int32_t AConnexion, const char* APoste = "poste-b") -> Op {
        return [=](EmetteurProfilServeur& T) {
            T.Profils()->ModifierPlanningCharge(T.Numero(), AConnexion, true, QString::fromUtf8(APoste));
        };
    };
    // The workstation name is passed empty, and the cases expect the profile to keep "salle-prof"
    // after unloading.
    const auto decharger = [](int32_t AConnexion) -> Op {
        return [=](EmetteurProfilServeur& T) { T.Profils()->ModifierPlanningCharge(T.Numero(), AConnexion, false, QString()); };
    };
    const auto base = [](int32_t AConnexion, bool APourCopie = false, const char* ANom = "/autre.orv") -> Op {
        return [=](EmetteurProfilServeur& T) {
            T.Profils()->ModifierBaseAssociee(T.Numero(), AConnexion, QString::fromUtf8(ANom), APourCopie);
        };
    };
    const auto service = [](int32_t AConnexion, bool AEnService) -> Op {
        return [=](EmetteurProfilServeur& T) { T.Profils()->ModifierPlanningEnService(T.Numero(), AConnexion, AEnService); };
    };
    // What a change leaves: the profile's state and the registry's record ("%1" for the
    // profile's ident, "avis" where the change notice came).
    struct TApres
    {
        bool Charge, EnService;
        std::vector<uint8_t> Hote;
        const char* Poste;
        const char* Base;
        // In the order expected. Loading puts "chargé" before "avis", while putting in service
        // puts "service" after it, so a swap of the two steps in the service fails the case.
        std::vector<const char*> Registre;
        bool Activation; // the activation time is now
    };
    struct TCas
    {
        const char* Cas;
        bool Charge, EnService;
        std::vector<uint8_t> Hote;
        Op Operation;
        QString Refus;               // the message of a refusal
        std::optional<TApres> Apres; // none: nothing changes
    };
    // The message is left empty, so a change that raises an exception fails the case even if the
    // state came out right.
    const auto change = [](const char* ACas, bool ACharge, bool AEnService, std::vector<uint8_t> AHote, Op AOperation,
                           TApres AApres) { return TCas{ACas, ACharge, AEnService, std::move(AHote), std::move(AOperation), {}, std::move(AApres)}; };
    // Without a TApres, the loop expects the same state, no notice, no call to the registry and
    // the same activation time.
    const auto refus = [](const char* ACas, bool ACharge, bool AEnService, std::vector<uint8_t> AHote, Op AOperation,
                          QString AMessage) {
        return TCas{ACas, ACharge, AEnService, std::move(AHote), std::move(AOperation), std::move(AMessage), std::nullopt};
    };
    // Differs from a refusal only by its empty message: the call must return quietly. Several of
    // these cases use a sender that would be refused, which shows that an unchanged value ends the
    // call before the sender is checked.
    const auto rien = [](const char* ACas, bool ACharge, bool AEnService, std::vector<uint8_t> AHote, Op AOperation) {
        return TCas{ACas, ACharge, AEnService, std::move(AHote), std::move(AOperation), {}, std::nullopt};
    };
    const TCas cas[] = {
        // Loading: the registry hears of it before the notice.
        change("chargement sans hôte", false, false, Zero, charger(Hote),
               {true, false, AdresseHote, "poste-b", "/planning.orv", {"chargé 1 %1", "avis"}, false}),
        change("chargement d'un profil jamais chargé", false, false, {}, charger(Autre),
               {true, false, Adresse("10.0.0.6", 50000), "poste-b", "/planning.orv", {"chargé 2 %1", "avis"}, false}),
        change("chargement par l'hôte", false, false, AdresseHote, charger(Hote),
               {true, false, AdresseHote, "poste-b", "/planning.orv", {"chargé 1 %1", "avis"}, false}),
        change("chargement de l'hôte sur un autre port: il y prend place", false, false, AdresseHote, charger(AutrePort),
               {true, false, Adresse("10.0.0.5", 50001), "poste-b", "/planning.orv", {"chargé 3 %1", "avis"}, false}),
        change("chargement sans nom de poste", false, false, AdresseHote, charger(Hote, ""),
               {true, false, AdresseHote, "salle-prof", "/planning.orv", {"chargé 1 %1", "avis"}, false}),
        refus("chargement d'un autre poste", false, false, AdresseHote, charger(Autre), msg::MsgChargerDepuisCePoste()),
        change("chargement en bouclage, l'hôte étant cette machine", false, false, AdresseMachine, charger(Bouclage),
               {true, false, AdresseMachine, "poste-b", "/planning.orv", {"chargé 4 %1", "avis"}, false}),
        change("chargement en bouclage sans hôte: la première adresse de la machine", false, false, Zero, charger(Bouclage),
               {true, false, AdresseMachine, "poste-b", "/planning.orv", {"chargé 4 %1", "avis"}, false}),
        refus("chargement en bouclage, l'hôte à la seconde adresse de la machine", false, false, AdresseSecondeMachine,
              charger(Bouclage), msg::MsgChargerDepuisCePoste()),
        refus("chargement en bouclage d'un hôte ailleurs", false, false, AdresseHote, charger(Bouclage),
              msg::MsgChargerDepuisCePoste()),
        refus("chargement d'une connexion inconnue", false, false, Zero, charger(Inconnue), msg::MsgEmetteurInconnu()),
        refus("chargement d'une adresse tronquée", false, false, Zero, charger(AdresseTronquee), msg::MsgEmetteurInconnu()),
        change("chargement local sans hôte", false, false, Zero, charger(Local),
               {true, false, Zero, "poste-b", "/planning.orv", {"chargé 2147483647 %1", "avis"}, false}),
        refus("chargement local d'un profil qui a un hôte", false, false, AdresseHote, charger(Local),
              msg::MsgChargerDepuisCePoste()),
        rien("déjà chargé: rien, même d'une connexion inconnue", true, false, AdresseHote, charger(Inconnue)),

        // Unloading, the profile in service: it goes out of service, keeps its host.
        change("déchargement par l'hôte", true, true, AdresseHote, decharger(Hote),
               {false, false, AdresseHote, "salle-prof", "/planning.orv", {"avis"}, false}),
        change("déchargement local", true, true, AdresseHote, decharger(Local),
               {false, false, AdresseHote, "salle-prof", "/planning.orv", {"avis"}, false}),
        change("déchargement en bouclage, l'hôte étant cette machine", true, true, AdresseMachine, decharger(Bouclage),
               {false, false, AdresseMachine, "salle-prof", "/planning.orv", {"avis"}, false}),
        change("déchargement en bouclage, l'hôte à la seconde adresse de la machine", true, true, AdresseSecondeMachine,
               decharger(Bouclage), {false, false, AdresseSecondeMachine, "salle-prof", "/planning.orv", {"avis"}, false}),
        refus("déchargement de l'hôte sur un autre port", true, true, AdresseHote, decharger(AutrePort),
              msg::MsgDechargerDepuisCePoste()),
        refus("déchargement d'un autre poste", true, true, AdresseHote, decharger(Autre), msg::MsgDechargerDepuisCePoste()),
        refus("déchargement d'une connexion inconnue", true, true, AdresseHote, decharger(Inconnue), msg::MsgEmetteurInconnu()),

        // The associated base.
        change("base changée par l'hôte", true, false, AdresseHote, base(Hote),
               {true, false, AdresseHote, "salle-prof", "/autre.orv", {"avis"}, false}),
        change("base changée en bouclage, l'hôte étant cette machine", true, false, AdresseMachine, base(Bouclage),
               {true, false, AdresseMachine, "salle-prof", "/autre.orv", {"avis"}, false}),
        refus("base changée d'un autre poste", true, false, AdresseHote, base(Autre), msg::MsgBaseAssocieeDepuisCePoste()),
        refus("base changée de l'hôte sur un autre port", true, false, AdresseHote, base(AutrePort),
              msg::MsgBaseAssocieeDepuisCePoste()),
        refus("base changée d'une connexion inconnue", true, false, AdresseHote, base(Inconnue),
              msg::MsgBaseAssocieeDepuisCePoste()),
        refus("base changée localement: l'appelant local n'est pas connu du registre", true, false, AdresseHote, base(Local),
              msg::MsgBaseAssocieeDepuisCePoste()),
        refus("base changée sans planning chargé", false, false, AdresseHote, base(Hote),
              msg::MsgBaseAssocieeSansPlanningCharge()),
        change("base d'une copie du planning, d'où que ce soit", false, false, AdresseHote, base(Inconnue, true),
               {false, false, AdresseHote, "salle-prof", "/autre.orv", {"avis"}, false}),
        rien("même base à la casse près: rien", true, false, AdresseHote, base(Autre, false, "/PLANNING.ORV")),

        // Putting in service: the registry hears of it after the notice.
        change("mise en service par l'hôte", true, false, AdresseHote, service(Hote, true),
               {true, true, AdresseHote, "salle-prof", "/planning.orv", {"avis", "service %1"}, true}),
        change("mise en service en bouclage, l'hôte étant cette machine", true, false, AdresseMachine, service(Bouclage, true),
               {true, true, AdresseMachine, "salle-prof", "/planning.orv", {"avis", "service %1"}, true}),
        change("mise hors service par l'hôte: l'heure d'activation reste", true, true, AdresseHote, service(Hote, false),
               {true, false, AdresseHote, "salle-prof", "/planning.orv", {"avis", "service %1"}, false}),
        change("mise en service d'un planning non chargé, d'un autre poste", false, false, AdresseHote, service(Autre, true),
               {false, true, AdresseHote, "salle-prof", "/planning.orv", {"avis", "service %1"}, true}),
        change("mise en service locale, le registre la nommant hôte", true, false, AdresseHote,
               [service](EmetteurProfilServeur& T) {
                   // Gives the local caller the host's own address in this case's registry. It is
                   // then accepted, whereas the later case without this entry is refused with
                   // MsgEmetteurInconnu.
                   T.FRegistre->Connexions.insert(Local, AdresseHote);
                   service(Local, true)(T);
               },
               {true, true, AdresseHote, "salle-prof", "/planning.orv", {"avis", "service %1"}, true}),
        refus("mise en service d'un autre poste", true, false, AdresseHote, service(Autre, true),
              msg::MsgMiseEnServiceDepuisCePoste()),
        refus("mise en service de l'hôte sur un autre port", true, false, AdresseHote, service(AutrePort, true),
              msg::MsgMiseEnServiceDepuisCePoste()),
        refus("mise en service d'une connexion inconnue", true, false, AdresseHote, service(Inconnue, true),
              msg::MsgEmetteurInconnu()),
        refus("mise en service locale: l'appelant local n'est pas connu du registre", true, false, AdresseHote,
              service(Local, true), msg::MsgEmetteurInconnu()),
        rien("déjà en service: rien", true, true, AdresseHote, service(Inconnue, true)),
    };
    for (const auto& c : cas) {
        SetUp();
        Profil(c.Charge, c.EnService, c.Hote);
        // Read after Profil, so it is the state that the refusals must leave untouched.
        const TypeProfilServeur avant = Lire();
        // This time and the one taken after the operation frame the call; a renewed activation
        // time must fall between them, bounds included.
        const TDateTime debut = Now();
        QString message;
        try {
            c.Operation(*this);
        } catch (const Exception& e) {
            // Stays empty when nothing is raised, so the comparison below catches a missing
            // refusal as well as an unexpected one. An exception of a type outside Exception is
            // not caught here and ends the whole test.
            message = e.Message();
        }
        const TDateTime fin = Now();
        const TypeProfilServeur apres = Lire();
        EXPECT_EQ(message, c.Refus) << c.Cas;
        if (c.Apres) {
            // Starts from the state before and replaces the five fields that Etat writes out.
            TypeProfilServeur attendu = avant;
            attendu.Charge = c.Apres->Charge;
            attendu.EnService = c.Apres->EnService;
            attendu.AdresseHote = c.Apres->Hote;
            attendu.PosteHote = QString::fromUtf8(c.Apres->Poste);
            attendu.BaseAssociee = QString::fromUtf8(c.Apres->Base);
            EXPECT_EQ(Etat(apres), Etat(attendu)) << c.Cas;
            // Exactly one notice is allowed, of kind 1, Modification, and it carries the ident
            // rather than the number.
            EXPECT_EQ(Notes, QStringList{QStringLiteral("profil 1 %1").arg(Ident())}) << c.Cas;
        } else {
            EXPECT_EQ(Etat(apres), Etat(avant)) << c.Cas;
            EXPECT_TRUE(Notes.isEmpty()) << c.Cas;
        }
        QStringList registre;
        // With no expected change the loop runs over an empty list, so the journal must be empty
        // too.
        for (const char* r : c.Apres ? c.Apres->Registre : std::vector<const char*>{}) {
            const QString t = QString::fromUtf8(r);
            // Only the texts with a marker go through arg, as "avis" has none to fill. With an
            // ident of 7, "chargé 1 %1" becomes "chargé 1 7".
            registre << (t.contains(QLatin1String("%1")) ? t.arg(Ident()) : t);
        }
        EXPECT_EQ(FRegistre->Appels, registre) << c.Cas;
        if (c.Apres && c.Apres->Activation) {
            EXPECT_GE(apres.DateReservee.Valeur(), debut.Valeur()) << c.Cas;
            EXPECT_LE(apres.DateReservee.Valeur(), fin.Valeur()) << c.Cas;
        } else {
            // The exact value set by Profil is expected, also for a change such as putting out of
            // service, which is noticed but does not renew the time.
            EXPECT_EQ(apres.DateReservee.Valeur(), avant.DateReservee.Valeur()) << c.Cas;
        }
        TearDown();
    }
}

// Without a registry, as in this program: only the local caller loads and unloads; nobody
// changes the associated base or puts the profile in service.
TEST_F(EmetteurProfilServeur, SansRegistreSeulLAppelantLocalChargeEtDecharge)
{
    // Takes away the registry that SetUp registered. FRegistre still holds the object, so the
    // handler can go on writing its marks there.
    TSingletonDictionnaireExtensions::SupprimerExtension(IRegistreConnexions::IID);
    Profil(false, false, Zero);
    // With no registry to give its address, a connection other than the local one cannot be
    // identified, even though the profile has no host.
    EXPECT_THROW(Profils()->ModifierPlanningCharge(Numero(), Hote, true, QString()), Exception);
    // The local caller needs no registry to load, as long as the profile has no host, which the
    // Zero above provides.
    Profils()->ModifierPlanningCharge(Numero(), Local, true, QStringLiteral("ici"));
    EXPECT_TRUE(Lire().Charge);
    // Being local is not enough here: both operations take the sender's address from the registry,
    // for the local caller as well. The profile is loaded at this point, so it is the sender that
    // is refused.
    for (const int32_t connexion : {Local, Hote}) {
        EXPECT_THROW(Profils()->ModifierBaseAssociee(Numero(), connexion, QStringLiteral("/autre.orv"), false), Exception);
        EXPECT_THROW(Profils()->ModifierPlanningEnService(Numero(), connexion, true), Exception);
    }
    Profils()->ModifierPlanningCharge(Numero(), Local, false, QString());
    EXPECT_FALSE(Lire().Charge);
    // Still the base written by Profil: neither refused call of the loop has left a trace.
    EXPECT_EQ(Lire().BaseAssociee, QStringLiteral("/planning.orv"));
    EXPECT_FALSE(Lire().EnService);
    // One mark for loading and one for unloading. No "chargé" entry comes between them, since the
    // service no longer finds the registry, and the four refused calls add no mark.
    EXPECT_TRUE(FRegistre->Appels == QStringList({QStringLiteral("avis"), QStringLiteral("avis")}))
        << FRegistre->Appels.join(QLatin1Char('|')).toStdString();
}
