/*
 * Runs the users-base services (server profiles, user groups, users, assignments) against one base
 * and reads the base's tables back to see what each call changed. The base is a process-wide
 * pointer that LancerTestsServicesBaseUtilisateurs sets for the run and clears after it; tests
 * reach it through Base(). Service calls are mostly wrapped in Succes where they must pass and in
 * Refus where they must be refused. Helpers create random records and note their numbers in four
 * lists, which TearDown goes through to delete them. Depending on the base's mode, some profile
 * tests return without checking anything.
 */
#include "selftest/utilisateurs/TestServicesBaseUtilisateurs.h"

#include "data/acces/ServicesOV.h"
#include "data/reseau/Interlocuteur.h"
#include "data/reseau/OrdreReseau.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Random.h"
#include "selftest/cadre/Messages.h"
#include "selftest/cadre/RandomMot.h"
#include "selftest/cadre/TestFailure.h"
#include "selftest/cadre/TestSuite.h"
#include "selftest/lanceur/GUITestRunnerSarvex.h"
#include "selftest/utilisateurs/RegistreConnexionsEnTest.h"
#include "users/base/BaseXiUtilisateursOV.h"
#include "users/base/XiAffectationUtilisateur.h"
#include "users/base/XiGroupeUtilisateurs.h"
#include "users/base/XiProfilServeur.h"
#include "users/base/XiUtilisateur.h"
#include "values/numerique/LoginCrypte.h"
#include "values/numerique/MotDePasseCrypte.h"

namespace orv {

namespace {

// Returns a reference to the static pointer, so the same function serves to read it and to set it.
// It is null until a run sets it, and the base is not owned here.
TBaseXiUtilisateursOV*& BaseEnTest()
{
    static TBaseXiUtilisateursOV* base = nullptr;
    return base;
}

using GA = TypeGenreAutorisation;
using GU = TypeGenreUtilisateur;

const QString DoublonNom = QStringLiteral("doublon non autorisé sur le nom");

// The service is looked up in the list of the base given, at each call, so the tests act on that
// base and not on another one open in the process.
template <class I>
IPtr<I> Service(TBaseXiUtilisateursOV& ABase)
{
    return DonnerServiceOV<I>(ABase.ListeProxies());
}

TypeLoginCrypte Login(const QString& ATexte)
{
    TypeLoginCrypte l;
    l.Affecter(ATexte);
    return l;
}

// A text of that many random digits.
QString Chiffres(int ANombre)
{
    QString t;
    // A draw of 7 is added to '0' and gives the character '7'. Leading zeros are kept, since the
    // result is text; a count of 0 gives an empty text.
    for (int i = 0; i < ANombre; ++i)
        t += QChar(u'0' + char16_t(Random(10)));
    return t;
}

// Rethrows the exception to sort it by type. Exception is caught before std::exception so that its
// own Message is used wherever both would match. The pointer must not be null; Succes calls this
// from inside a catch block, where there is a current exception.
QString MessageDe(std::exception_ptr AException)
{
    try {
        std::rethrow_exception(AException);
    } catch (const Exception& e) {
        return e.Message();
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    } catch (...) {
        return QString::fromUtf8(MessagesCadreTests::ExceptionInconnue);
    }
}

// The identifier of this process's own connection, as its party gives it.
int32_t IdentConnexionCourante()
{
    return int32_t(DonnerIdentifiantConnexion(TGestionnaireInterlocuteurs::InterlocuteurCourant()));
}

} // namespace

TBaseXiUtilisateursOV* BaseUtilisateursEnTest()
{
    return BaseEnTest();
}

// The caller keeps ownership and must leave the base alive while it is set here; null withdraws
// it.
void DefinirBaseUtilisateursEnTest(TBaseXiUtilisateursOV* ABase)
{
    BaseEnTest() = ABase;
}

TTestServicesBaseUtilisateurs::TTestServicesBaseUtilisateurs() = default;
TTestServicesBaseUtilisateurs::~TTestServicesBaseUtilisateurs() = default;

Possede<TTestSuite> TTestServicesBaseUtilisateurs::Suite()
{
    return TTestSuite::DeClasse<TTestServicesBaseUtilisateurs>();
}

// Throws when no base is set instead of following a null pointer, so a test started outside a run
// reports a readable message.
TBaseXiUtilisateursOV& TTestServicesBaseUtilisateurs::Base() const
{
    if (!BaseEnTest())
        throw Exception(QStringLiteral("Aucune base utilisateurs en test"));
    return *BaseEnTest();
}

// True when the base works with one built-in server profile. Creating another is then refused, so
// the tests that need a profile of their own return early.
bool TTestServicesBaseUtilisateurs::MonoProfil() const
{
    return Base().FXiProfilServeur->FMonoProfil;
}

bool TTestServicesBaseUtilisateurs::ModeClient() const
{
    return Base().Mode() == TypeModeBaseUtilisateur::modeCli;
}

// TearDown leaves the four lists filled, so they are emptied here; otherwise numbers noted earlier
// on the same object would be deleted a second time.
void TTestServicesBaseUtilisateurs::SetUp()
{
    TTestCase::SetUp();
    FListeProfilServeurASupprimer.clear();
    FListeUtilisateurASupprimer.clear();
    FListeGroupeUtilisateursASupprimer.clear();
    FListeAffectationUtilisateurASupprimer.clear();
}

void TTestServicesBaseUtilisateurs::TearDown()
{
    bool echec = false;
    try {
        // Assignments go first, because deleting a profile, a user or a group also removes the
        // assignments that use it, and their numbers would then name nothing. One try covers the
        // four loops, so the first exception ends the clean-up.
        for (const uint32_t n : FListeAffectationUtilisateurASupprimer)
            Service<IServiceAffectationUtilisateur>(Base())->Supprimer(n);
        for (const uint32_t n : FListeProfilServeurASupprimer)
            Service<IServiceProfilServeur>(Base())->Supprimer(n);
        for (const uint32_t n : FListeUtilisateurASupprimer)
            Service<IServiceUtilisateur>(Base())->Supprimer(n);
        for (const uint32_t n : FListeGroupeUtilisateursASupprimer)
            Service<IServiceGroupeUtilisateurs>(Base())->Supprimer(n);
    } catch (...) {
        // The clean-up's failure is the test's, under its own line in the report.
        echec = true;
    }
    // The base class's TearDown runs before the failure is reported, so it is reached whether or
    // not the deletions worked.
    TTestCase::TearDown();
    if (echec)
        Fail(QStringLiteral("Problème nettoyage au TearDown"));
}

// Runs the body and turns any exception into a test failure carrying the exception's message. A
// failed check inside the body takes the same path. Bodies may nest: a creation helper called
// inside a Succes reports its own failure first, and the outer call then reports that one's
// message.
void TTestServicesBaseUtilisateurs::Succes(const std::function<void()>& ACorps)
{
    QString message;
    bool echec = false;
    try {
        ACorps();
    } catch (...) {
        echec = true;
        message = MessageDe(std::current_exception());
    }
    if (echec)
        Fail(message);
}

// The reverse of Succes: the test fails when the call goes through. AMessage is the text of that
// failure and is not compared with the exception received, so a refusal for another reason passes
// too. Each caller therefore changes one thing at a time.
void TTestServicesBaseUtilisateurs::Refus(const std::function<void()>& AAppel, const QString& AMessage)
{
    try {
        AAppel();
    } catch (const ETestFailure&) {
        // A failed check inside the call is passed on; otherwise the next handler would take it
        // for the expected refusal.
        throw;
    } catch (...) {
        // The refusal the check expects: which one is not what it looks at.
        return;
    }
    // Stands after the try block, so the failure raised here is not caught by the handlers above.
    Fail(AMessage);
}

// ---- creations

uint32_t TTestServicesBaseUtilisateurs::NouveauProfilServeur(bool AASupprimer)
{
    // Creer gives the new number back through n. The port is drawn as a number and passed as text:
    // a draw of 37 gives "49037". AASupprimer is false in tests that delete the profile
    // themselves, so that TearDown does not try again.
    uint32_t n = 0;
    Succes([&] {
        Service<IServiceProfilServeur>(Base())->Creer(TRandomMot::GetMot(10), QString::number(49000 + Random(1000)), n);
        Check(Base().FXiProfilServeur->Existe(n));
    });
    if (AASupprimer)
        FListeProfilServeurASupprimer.push_back(n);
    return n;
}

uint32_t TTestServicesBaseUtilisateurs::NouveauGroupe(bool AASupprimer)
{
    uint32_t n = 0;
    Succes([&] {
        // The group starts with the GA_Modif authorisation and ten rights bytes at 0; the
        // modification tests choose their first value to differ from these.
        Service<IServiceGroupeUtilisateurs>(Base())->Creer(TRandomMot::GetMot(10), GA::GA_Modif,
                                                           std::vector<uint8_t>(10, 0), n);
        Check(Base().FXiGroupeUtilisateurs->Existe(n));
    });
    if (AASupprimer)
        FListeGroupeUtilisateursASupprimer.push_back(n);
    return n;
}

uint32_t TTestServicesBaseUtilisateurs::NouvelUtilisateur(bool AASupprimer)
{
    uint32_t n = 0;
    Succes([&] {
        Service<IServiceUtilisateur>(Base())->Creer(TRandomMot::GetMot(10), Login(TRandomMot::GetMot(5)),
                                                    GU::GU_Standard, n);
        Check(Base().FXiUtilisateur->Existe(n));
    });
    if (AASupprimer)
        FListeUtilisateurASupprimer.push_back(n);
    return n;
}

// A number of 0 asks for a new record. Those created this way are always noted for deletion;
// AASupprimer governs the assignment alone. With (false, p, 0, 0), TearDown still removes the user
// and the group after the test has made the assignment disappear.
uint32_t TTestServicesBaseUtilisateurs::NouvelleAffectation(bool AASupprimer, uint32_t AProfil, uint32_t AGroupe,
                                                            uint32_t AUtilisateur)
{
    if (AProfil == 0)
        AProfil = NouveauProfilServeur(true);
    if (AUtilisateur == 0)
        AUtilisateur = NouvelUtilisateur(true);
    if (AGroupe == 0)
        AGroupe = NouveauGroupe(true);
    uint32_t n = 0;
    Succes([&] {
        // The order differs between the two signatures: this helper takes profile, group, user,
        // while the service takes profile, user, group. All are uint32_t, so a swap would compile
        // without a word.
        Service<IServiceAffectationUtilisateur>(Base())->Creer(AProfil, AUtilisateur, AGroupe, n);
        Check(Base().FXiAffectationUtilisateur->Existe(n));
    });
    if (AASupprimer)
        FListeAffectationUtilisateurASupprimer.push_back(n);
    return n;
}

// A single-profile base refuses a new profile, so its existing one is used and is not noted for
// deletion. Tests that pass 0 as the profile to NouvelleAffectation must first know that the base
// takes several.
uint32_t TTestServicesBaseUtilisateurs::ProfilPourAffectations()
{
    return MonoProfil() ? Base().FXiProfilServeur->NumeroMonoProfil() : NouveauProfilServeur(true);
}

// ---- server profiles

void TTestServicesBaseUtilisateurs::TestCreerProfilServeur()
{
    const auto creer = [this](const QString& ANom, const QString& APort, uint32_t& ANumero) {
        Service<IServiceProfilServeur>(Base())->Creer(ANom, APort, ANumero);
    };
    uint32_t n = 0;
    if (MonoProfil()) {
        // In this mode the refusal is the whole test: n receives no profile and nothing is noted
        // for TearDown.
        Refus([&] { creer(QStringLiteral("PrTest"), QStringLiteral("49999"), n); },
              QStringLiteral("Création de profil serveur en mono profil impossible"));
        return;
    }
    Succes([&] {
        creer(QStringLiteral("PrTest"), QStringLiteral("49999"), n);
        Check(Base().FXiProfilServeur->Existe(n));
    });
    // Noted before the refusal checks, so the profile is still deleted if one of them fails.
    FListeProfilServeurASupprimer.push_back(n);
    uint32_t autre = 0;
    // The first call repeats the name with another port, the second the port with another name, so
    // each one clashes on a single field.
    Refus([&] { creer(QStringLiteral("PrTest"), QStringLiteral("50000"), autre); }, DoublonNom);
    Refus([&] { creer(QStringLiteral("PrTest2"), QStringLiteral("49999"), autre); },
          QStringLiteral("doublon non autorisé sur le port tcp"));
}

void TTestServicesBaseUtilisateurs::TestModificationNomProfilServeur()
{
    if (MonoProfil())
        return;
    const uint32_t p = NouveauProfilServeur(true);
    Succes([&] {
        Service<IServiceProfilServeur>(Base())->ModifierNom(p, QStringLiteral("Test00"));
        CheckEquals(QStringLiteral("Test00"), Base().FXiProfilServeur->Get(p).Nom);
    });
    const uint32_t p2 = NouveauProfilServeur(true);
    // The first profile still bears "Test00", which makes this rename a duplicate.
    Refus([&] { Service<IServiceProfilServeur>(Base())->ModifierNom(p2, QStringLiteral("Test00")); }, DoublonNom);
}

void TTestServicesBaseUtilisateurs::TestModificationPortTcpProfilServeur()
{
    if (MonoProfil())
        return;
    const uint32_t p = NouveauProfilServeur(true);
    Succes([&] {
        Service<IServiceProfilServeur>(Base())->ModifierPortTcp(p, QStringLiteral("49552"));
        CheckEquals(QStringLiteral("49552"), Base().FXiProfilServeur->Get(p).PortTcpEcoute);
    });
    const uint32_t p2 = NouveauProfilServeur(true);
    Refus([&] { Service<IServiceProfilServeur>(Base())->ModifierPortTcp(p2, QStringLiteral("49552")); },
          QStringLiteral("doublon non autorisé sur le port"));
}

void TTestServicesBaseUtilisateurs::TestSupprimerAssociationPosteHote()
{
    // Loading a profile on a host is tried only in client mode with several profiles; elsewhere
    // the test passes without a check.
    if (!ModeClient() || MonoProfil())
        return;
    const uint32_t p = NouveauProfilServeur(true);
    const int32_t connexion = IdentConnexionCourante();
    // Must stay in scope for all the calls below: the service asks the registry for the address of
    // this connection. It is withdrawn when the test returns, before TearDown.
    const TRegistreConnexionsEnTest registre(connexion);
    Succes([&] {
        Service<IServiceProfilServeur>(Base())->ModifierPlanningCharge(p, connexion, true, QStringLiteral("NomPoste"));
        Check(Base().FXiProfilServeur->Get(p).Charge);
        CheckEquals(QStringLiteral("NomPoste"), Base().FXiProfilServeur->Get(p).PosteHote);
        // Unloading leaves the host name in place, so the empty name read at the end can only come
        // from SupprimerAssociationPosteHote.
        Service<IServiceProfilServeur>(Base())->ModifierPlanningCharge(p, connexion, false, QString());
        Service<IServiceProfilServeur>(Base())->SupprimerAssociationPosteHote(p);
        CheckEquals(QString(), Base().FXiProfilServeur->Get(p).PosteHote);
    });
}

void TTestServicesBaseUtilisateurs::TestModifierBaseAssociee()
{
    if (!ModeClient() || MonoProfil())
        return;
    const uint32_t p = NouveauProfilServeur(true);
    const int32_t connexion = IdentConnexionCourante();
    const TRegistreConnexionsEnTest registre(connexion);
    Succes([&] {
        // The profile is loaded first so that this connection is its host when it then names the
        // associated base.
        Service<IServiceProfilServeur>(Base())->ModifierPlanningCharge(p, connexion, true, QStringLiteral("NomPoste"));
        Check(Base().FXiProfilServeur->Get(p).Charge);
        CheckEquals(QStringLiteral("NomPoste"), Base().FXiProfilServeur->Get(p).PosteHote);
        // The path is only stored and compared as text; the test neither creates nor opens such a
        // file.
        Service<IServiceProfilServeur>(Base())->ModifierBaseAssociee(p, connexion, QStringLiteral("c:\\test.base"), false);
        CheckEquals(QStringLiteral("c:\\test.base"), Base().FXiProfilServeur->Get(p).BaseAssociee);
    });
}

void TTestServicesBaseUtilisateurs::TestModificationEtatChargeProfilServeur()
{
    if (!ModeClient() || MonoProfil())
        return;
    const uint32_t p = NouveauProfilServeur(true);
    const int32_t connexion = IdentConnexionCourante();
    const TRegistreConnexionsEnTest registre(connexion);
    Succes([&] {
        Service<IServiceProfilServeur>(Base())->ModifierPlanningCharge(p, connexion, true, QStringLiteral("NomPoste"));
        Check(Base().FXiProfilServeur->Get(p).Charge);
        CheckEquals(QStringLiteral("NomPoste"), Base().FXiProfilServeur->Get(p).PosteHote);
        // Unloading keeps the host: only SupprimerAssociationPosteHote clears it.
        Service<IServiceProfilServeur>(Base())->ModifierPlanningCharge(p, connexion, false, QString());
        CheckFalse(Base().FXiProfilServeur->Get(p).Charge);
        CheckEquals(QStringLiteral("NomPoste"), Base().FXiProfilServeur->Get(p).PosteHote);
    });
}

void TTestServicesBaseUtilisateurs::TestModificationEtatEnServiceProfilServeur()
{
    if (!ModeClient() || MonoProfil())
        return;
    const uint32_t p = NouveauProfilServeur(true);
    const int32_t connexion = IdentConnexionCourante();
    const TRegistreConnexionsEnTest registre(connexion);
    Succes([&] {
        Service<IServiceProfilServeur>(Base())->ModifierPlanningCharge(p, connexion, true, QStringLiteral("NomPoste"));
        // Putting the profile in service first makes the second pass, back to false, a real change
        // of state.
        for (const bool v : {true, false}) {
            Service<IServiceProfilServeur>(Base())->ModifierPlanningEnService(p, connexion, v);
            CheckEquals(v, Base().FXiProfilServeur->Get(p).EnService);
        }
    });
}

void TTestServicesBaseUtilisateurs::TestSupprimerProfilServeur()
{
    if (MonoProfil())
        return;
    Succes([&] {
        uint32_t p = NouveauProfilServeur(false);
        Service<IServiceProfilServeur>(Base())->Supprimer(p);
        CheckFalse(Base().FXiProfilServeur->Existe(p));
        // The second round gives the profile two assignments, each with its own new user and
        // group, and expects both to go with it. They are created with false because the profile's
        // deletion has to remove them, not TearDown.
        p = NouveauProfilServeur(false);
        const uint32_t a1 = NouvelleAffectation(false, p, 0, 0);
        const uint32_t a2 = NouvelleAffectation(false, p, 0, 0);
        Service<IServiceProfilServeur>(Base())->Supprimer(p);
        CheckFalse(Base().FXiProfilServeur->Existe(p));
        CheckFalse(Base().FXiAffectationUtilisateur->Existe(a1));
        CheckFalse(Base().FXiAffectationUtilisateur->Existe(a2));
    });
}

// ---- user groups

void TTestServicesBaseUtilisateurs::TestCreerGroupeUtilisateurs()
{
    const std::vector<uint8_t> droits(10, 0);
    uint32_t g = 0;
    // Called outside Succes, so an exception here leaves the test as it stands instead of being
    // turned into a failure with its message.
    Service<IServiceGroupeUtilisateurs>(Base())->Creer(QStringLiteral("GrTest"), GA::GA_Modif, droits, g);
    Check(Base().FXiGroupeUtilisateurs->Existe(g));
    FListeGroupeUtilisateursASupprimer.push_back(g);
    uint32_t autre = 0;
    Refus([&] { Service<IServiceGroupeUtilisateurs>(Base())->Creer(QStringLiteral("GrTest"), GA::GA_Modif, droits, autre); },
          DoublonNom);
    Refus([&] {
        // The name is new, so the clash expected is on the kind alone. It rests on the base
        // already holding a group of kind GA_Admin.
        Service<IServiceGroupeUtilisateurs>(Base())->Creer(QStringLiteral("Autres administrateurs"), GA::GA_Admin, droits,
                                                           autre);
    },
          QStringLiteral("doublon non autorisé sur le genre Admin"));
}

void TTestServicesBaseUtilisateurs::TestModifierNomGroupeUtilisateurs()
{
    const uint32_t g = NouveauGroupe(true);
    Succes([&] {
        // The last name of the loop, "GrTest01", stays on the group and serves as the duplicate
        // below.
        for (const QString& nom : {QStringLiteral("GrTest00"), QStringLiteral("GrTest01")}) {
            Service<IServiceGroupeUtilisateurs>(Base())->ModifierNom(g, nom);
            CheckEquals(nom, Base().FXiGroupeUtilisateurs->Get(g).Nom);
        }
    });
    const uint32_t g2 = NouveauGroupe(true);
    Refus([&] { Service<IServiceGroupeUtilisateurs>(Base())->ModifierNom(g2, QStringLiteral("GrTest01")); }, DoublonNom);
}

void TTestServicesBaseUtilisateurs::TestModifierDroitsGroupeUtilisateurs()
{
    const uint32_t g = NouveauGroupe(true);
    Succes([&] {
        // A new group has its rights at 0, so writing 1 first makes both passes visible changes.
        for (const uint8_t octet : {uint8_t(1), uint8_t(0)}) {
            Service<IServiceGroupeUtilisateurs>(Base())->ModifierDroits(g, std::vector<uint8_t>(10, octet));
            const std::vector<uint8_t> droits = Base().FXiGroupeUtilisateurs->Get(g).Droits;
            // The stored array may be longer than the ten bytes sent; its size is checked before
            // the first ten are indexed.
            Check(droits.size() >= 10);
            for (size_t i = 0; i < 10; ++i)
                CheckEquals(octet, droits[i]);
        }
    });
}

void TTestServicesBaseUtilisateurs::TestModifierAutorisationsGroupeUtilisateurs()
{
    const uint32_t g = NouveauGroupe(true);
    Succes([&] {
        // GA_Consult comes first because the group was created with GA_Modif; in the other order
        // the first pass would change nothing.
        for (const GA a : {GA::GA_Consult, GA::GA_Modif}) {
            Service<IServiceGroupeUtilisateurs>(Base())->ModifierAutorisations(g, a);
            Check(Base().FXiGroupeUtilisateurs->Get(g).Autorisations == a);
        }
    });
}

void TTestServicesBaseUtilisateurs::TestModifierOptionsDeconnexionAutomatiqueGroupeUtilisateurs()
{
    const uint32_t g = NouveauGroupe(true);
    Succes([&] {
        // Both values change from one pass to the next (false with 12, then true with 20), so a
        // call that stored only one of them would be noticed.
        for (const auto& [auto_, delai] : {std::pair{false, 12u}, std::pair{true, 20u}}) {
            Service<IServiceGroupeUtilisateurs>(Base())->ModifierOptionsDeconnexionAutomatique(g, auto_, delai);
            CheckEquals(auto_, Base().FXiGroupeUtilisateurs->Get(g).DeconnexionAuto);
            CheckEquals(delai, Base().FXiGroupeUtilisateurs->Get(g).DelaiDeconnexion);
        }
    });
}

void TTestServicesBaseUtilisateurs::TestSupprimerGroupeUtilisateurs()
{
    Succes([&] {
        uint32_t g = NouveauGroupe(false);
        Service<IServiceGroupeUtilisateurs>(Base())->Supprimer(g);
        CheckFalse(Base().FXiGroupeUtilisateurs->Existe(g));
        // The second round checks the cascade from the group's side: two assignments with
        // different users but the same profile and group must both go when the group is deleted.
        const uint32_t p = ProfilPourAffectations();
        g = NouveauGroupe(false);
        const uint32_t a1 = NouvelleAffectation(false, p, g, 0);
        const uint32_t a2 = NouvelleAffectation(false, p, g, 0);
        Service<IServiceGroupeUtilisateurs>(Base())->Supprimer(g);
        CheckFalse(Base().FXiGroupeUtilisateurs->Existe(g));
        CheckFalse(Base().FXiAffectationUtilisateur->Existe(a1));
        CheckFalse(Base().FXiAffectationUtilisateur->Existe(a2));
    });
}

// ---- users

void TTestServicesBaseUtilisateurs::TestCreerUtilisateur()
{
    // Kept in a variable because the same login is used again below to provoke the duplicate.
    const TypeLoginCrypte l1 = Login(Chiffres(8));
    uint32_t u = 0;
    Succes([&] {
        Service<IServiceUtilisateur>(Base())->Creer(QStringLiteral("UtTest"), l1, GU::GU_Standard, u);
        const TypeUtilisateur lu = Base().FXiUtilisateur->Get(u);
        CheckEquals(QStringLiteral("UtTest"), lu.NomUtilisateur);
        Check(lu.GenreUtilisateur == GU::GU_Standard);
        Check(TypeLoginCrypte::Egal(lu.LoginUtilisateur, l1));
    });
    FListeUtilisateurASupprimer.push_back(u);
    uint32_t autre = 0;
    // The other logins have 6 digits against the 8 of l1, so they cannot equal it and the clash is
    // on the name, or on the kind in the last call.
    Refus([&] { Service<IServiceUtilisateur>(Base())->Creer(QStringLiteral("UtTest"), Login(Chiffres(6)), GU::GU_Standard, autre); },
          DoublonNom);
    Refus([&] { Service<IServiceUtilisateur>(Base())->Creer(QStringLiteral("UtTest12"), l1, GU::GU_Standard, autre); },
          QStringLiteral("doublon non autorisé sur le login"));
    Refus([&] {
        // Name and login are both new here; the refusal rests on the base already holding a user
        // of kind GU_SuperUtilisateur.
        Service<IServiceUtilisateur>(Base())->Creer(QStringLiteral("UTSPR2"), Login(Chiffres(6)), GU::GU_SuperUtilisateur,
                                                    autre);
    },
          QStringLiteral("doublon non autorisé sur certains genres"));
}

void TTestServicesBaseUtilisateurs::TestModifierNomUtilisateur()
{
    const uint32_t u = NouvelUtilisateur(true);
    Succes([&] {
        Service<IServiceUtilisateur>(Base())->ModifierNom(u, QStringLiteral("toto"));
        CheckEquals(QStringLiteral("toto"), Base().FXiUtilisateur->Get(u).NomUtilisateur);
    });
    const uint32_t u2 = NouvelUtilisateur(true);
    Refus([&] { Service<IServiceUtilisateur>(Base())->ModifierNom(u2, QStringLiteral("toto")); }, DoublonNom);
}

void TTestServicesBaseUtilisateurs::TestModifierLoginUtilisateur()
{
    const uint32_t u = NouvelUtilisateur(true);
    // The euro sign lies outside ASCII and Latin-1, so the login is tried with more than plain
    // letters. The same value is then given to a second user to provoke the duplicate.
    const TypeLoginCrypte l = Login(QStringLiteral("a\u20AC{"));
    Succes([&] {
        Service<IServiceUtilisateur>(Base())->ModifierLogin(u, l);
        Check(TypeLoginCrypte::Egal(Base().FXiUtilisateur->Get(u).LoginUtilisateur, l));
    });
    const uint32_t u2 = NouvelUtilisateur(true);
    Refus([&] { Service<IServiceUtilisateur>(Base())->ModifierLogin(u2, l); },
          QStringLiteral("doublon non autorisé sur le login"));
}

void TTestServicesBaseUtilisateurs::TestModifierMotDePasseUtilisateur()
{
    const uint32_t u = NouvelUtilisateur(true);
    TypeMotDePasseCrypte mdp;
    mdp.Affecter(QStringLiteral("!?\u20ACabcde"));
    Succes([&] {
        Service<IServiceUtilisateur>(Base())->ModifierMotDePasse(u, mdp);
        // Compared through Egal on the encrypted type; the clear text is not read back. Unlike the
        // login, the password is not tried on a second user.
        Check(TypeMotDePasseCrypte::Egal(Base().FXiUtilisateur->Get(u).MotDePasse, mdp));
    });
}

void TTestServicesBaseUtilisateurs::TestModifierAdminPotentielUtilisateur()
{
    const uint32_t u = NouvelUtilisateur(true);
    Succes([&] {
        // Ends on true after false, so at least the second pass changes the stored value, whatever
        // a new user starts with.
        for (const bool v : {false, true}) {
            Service<IServiceUtilisateur>(Base())->ModifierAdminPotentiel(u, v);
            CheckEquals(v, Base().FXiUtilisateur->Get(u).AdminPotentiel);
        }
    });
}

void TTestServicesBaseUtilisateurs::TestModifierMDPModifiableUtilisateur()
{
    const uint32_t u = NouvelUtilisateur(true);
    Succes([&] {
        for (const bool v : {false, true}) {
            Service<IServiceUtilisateur>(Base())->ModifierMDPModifiable(u, v);
            CheckEquals(v, Base().FXiUtilisateur->Get(u).MDPModifiable);
        }
    });
}

void TTestServicesBaseUtilisateurs::TestModifierEmailUtilisateur()
{
    const uint32_t u = NouvelUtilisateur(true);
    const QString adresse = QStringLiteral("test.utilisateur@exemple.fr");
    Succes([&] {
        Service<IServiceUtilisateur>(Base())->ModifierEmail(u, adresse);
        CheckEquals(adresse, Base().FXiUtilisateur->Get(u).Email);
    });
}

void TTestServicesBaseUtilisateurs::TestModifierIdentifiantLDAPUtilisateur()
{
    const uint32_t u = NouvelUtilisateur(true);
    Succes([&] {
        Service<IServiceUtilisateur>(Base())->ModifierIdentifiantLDAP(u, QStringLiteral("ID_LDAP"));
        CheckEquals(QStringLiteral("ID_LDAP"), Base().FXiUtilisateur->Get(u).IdentifiantLDAP);
    });
}

void TTestServicesBaseUtilisateurs::TestSupprimerUtilisateur()
{
    Succes([&] {
        uint32_t u = NouvelUtilisateur(false);
        Service<IServiceUtilisateur>(Base())->Supprimer(u);
        CheckFalse(Base().FXiUtilisateur->Existe(u));
        const uint32_t p = ProfilPourAffectations();
        u = NouvelUtilisateur(false);
        // The user is passed last and the group left at 0, so each assignment gets a group of its
        // own. With several profiles, the second assignment also gets a new profile, since its
        // first argument after the flag is 0.
        const uint32_t a1 = NouvelleAffectation(false, p, 0, u);
        // A single profile takes one assignment of a user: the same one is checked twice.
        const uint32_t a2 = MonoProfil() ? a1 : NouvelleAffectation(false, 0, 0, u);
        Service<IServiceUtilisateur>(Base())->Supprimer(u);
        CheckFalse(Base().FXiUtilisateur->Existe(u));
        CheckFalse(Base().FXiAffectationUtilisateur->Existe(a1));
        CheckFalse(Base().FXiAffectationUtilisateur->Existe(a2));
    });
}

// ---- assignments

void TTestServicesBaseUtilisateurs::TestCreerAffectationUtilisateur()
{
    const uint32_t p = ProfilPourAffectations();
    const uint32_t g = NouveauGroupe(true);
    const uint32_t u = NouvelUtilisateur(true);
    uint32_t a = 0;
    Succes([&] {
        Service<IServiceAffectationUtilisateur>(Base())->Creer(p, u, g, a);
        Check(Base().FXiAffectationUtilisateur->Existe(a));
    });
    // Noted once the creation has been checked; TearDown deletes it before the group and user it
    // links.
    FListeAffectationUtilisateurASupprimer.push_back(a);
}

void TTestServicesBaseUtilisateurs::TestModifierGroupeAffectationUtilisateur()
{
    const uint32_t p = ProfilPourAffectations();
    const uint32_t g1 = NouveauGroupe(true);
    const uint32_t a = NouvelleAffectation(true, p, g1, 0);
    // A second group, distinct from g1, so the number read back shows that the assignment really
    // moved.
    const uint32_t g2 = NouveauGroupe(true);
    Succes([&] {
        Service<IServiceAffectationUtilisateur>(Base())->ModifierGroupe(a, g2);
        CheckEquals(g2, Base().FXiAffectationUtilisateur->Get(a).NumeroGroupeUtilisateurs);
    });
}

void TTestServicesBaseUtilisateurs::TestSupprimerAffectationUtilisateur()
{
    const uint32_t p = ProfilPourAffectations();
    const uint32_t g = NouveauGroupe(true);
    const uint32_t u = NouvelUtilisateur(true);
    // Not noted for deletion, since the test deletes it itself; the group and the user remain for
    // TearDown.
    const uint32_t a = NouvelleAffectation(false, p, g, u);
    Succes([&] {
        Service<IServiceAffectationUtilisateur>(Base())->Supprimer(a);
        CheckFalse(Base().FXiAffectationUtilisateur->Existe(a));
    });
}

// Runs the whole suite on ABase, which must stay alive until this returns. With a null ABase, each
// test that calls Base() throws.
void LancerTestsServicesBaseUtilisateurs(TBaseXiUtilisateursOV* ABase)
{
    // Declared before the base is set and before the suite, so it is destroyed last: the pointer
    // is reset on every way out, an exception included, and only after the suite is gone.
    struct TGarde
    {
        ~TGarde() { DefinirBaseUtilisateursEnTest(nullptr); }
    } garde;
    DefinirBaseUtilisateursEnTest(ABase);
    Possede<TTestSuite> suite = TTestServicesBaseUtilisateurs::Suite();
    RunTestGUI(*suite);
}

} // namespace orv
