// The room service over the relations test base (a room group "Labo" of three rooms, rooms 101
// and 102, courses on them) with journalled transactions: the number of rooms and its refusals,
// the members of a group, the site of a room and of a group, labels, e-mail and booking.

#include "services/ressources/ServiceSalle.h"

#include "business/testing/BaseEssaiRelations.h"
#include "core/objet/MetaInfo.h"
#include "data/reseau/ListeProxiesServicesInvocables.h"
#include "data/testing/BaseXiEssai.h"
#include "domain/etablissements/LibelleSalle.h"
#include "domain/referentiel/Site.h"
#include "domain/ressources/Ressource.h"
#include "platform/rtl/Exception.h"
#include "services/ressources/ServicesRessourcesOV.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/requetes/RequetesSalles.h"
#include "users/base/DroitsFonctionnels.h"

#include <gtest/gtest.h>

#include <set>

namespace orv {
namespace {

// Stands for the connected user and starts with the full mask of rights. Droits is public so that
// a test can withdraw a single right and see the operation refused.
class TDroitsSallesEssai : public TObjetInterfacable, public virtual ISourceDroitsUtilisateur
{
public:
    ORV_INTERFACES(TObjetInterfacable, ISourceDroitsUtilisateur)
    TypeDroitsFonctionnels DroitsUtilisateurConnecte() override { return Droits; }
    TypeDroitsFonctionnels Droits = ConvertirEnsembleDroitsEnDroitsFonctionnels(MasqueComplet());
};

// Runs the call and gives the message of its refusal, or an empty string when it was accepted.
// Only Exception is caught: another type goes through and fails the test.
template <class F>
QString RefusSalle(F&& AAppel)
{
    try {
        AAppel();
    } catch (const Exception& e) {
        return e.Message();
    }
    return {};
}

// Each test gets a new base, service and list of refreshes, so no test depends on what another one
// wrote.
class ServiceSalle : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The journalled transactions are attached to the base before the services are created.
        // They let the tests check that a refused operation is really rolled back.
        Transactions = CreerPartage<test::TBaseTransEssai>(F.Base);
        TSetupBaseXi::SetBaseTrans(F.Base, IPtr<IBaseTrans>(Transactions.get()));
        CreerServicesRessources(&Liste, nullptr, F.Base, IPtr<ISourceDroitsUtilisateur>(Droits));
        // The cast from the interface reaches the concrete class, where
        // DefinirRafraichissementCours is declared.
        Service = IPtr<TServiceSalle>(dynamic_cast<TServiceSalle*>(DonnerServiceSalle(&Liste).get()));
        // Each call adds one batch, so the size of Rafraichis counts the calls and each entry
        // holds the courses of one call.
        Service->DefinirRafraichissementCours([this](const std::vector<uint32_t>& c) { Rafraichis.push_back(c); });
    }
    // The reverse of SetUp: the test's own reference to the service goes first, then the list of
    // services is emptied, and the transactions are detached from the base last.
    void TearDown() override
    {
        Service = {};
        Liste.Vider();
        TSetupBaseXi::SetBaseTrans(F.Base, nullptr);
    }

    TypeRessource R(uint32_t n) const { return B.XiRessource()->Get(n); }
    uint32_t GroupeDe(uint32_t ASalle) const { return B.RequetesSalles()->NumeroGroupeDeSalles(ASalle); }
    // Returned as a set, so that the comparisons do not depend on the order of the relations.
    std::set<uint32_t> Membres(uint32_t AGroupe) const
    {
        std::set<uint32_t> s;
        const EnsembleCardinal m = B.RequetesSalles()->ListeSallesDuGroupeDeSalles(AGroupe);
        for (int32_t i = 0; i < m.Count(); ++i)
            s.insert(m[i]);
        return s;
    }
    uint32_t Site(const QString& ANom)
    {
        TypeSite s;
        B.XiSite()->InitialiserArticle(s);
        s.Nom = ANom;
        return B.XiSite()->CreerCS(s);
    }
    // Writes the article directly, past the service: no right is checked, no course is refreshed
    // and the members of a group keep their site. Tests use it to prepare a state that
    // ModifierSite would not leave.
    void PoserSite(uint32_t ASalle, uint32_t ASite)
    {
        TypeRessource r = R(ASalle);
        r.NumeroSite = ASite;
        B.XiRessource()->ModifierCS(ASalle, r);
    }

    test::TBaseEssaiRelations F;
    // Refers to the base owned by F. Members are initialised in the order of their declaration, so
    // this one must stay after F.
    TBaseXiOV& B = *F.Base;
    IPtr<test::TBaseTransEssai> Transactions;
    TListeProxiesServicesInvocables Liste;
    // The service is given this same object, so a right changed here during a test counts for the
    // next call.
    IPtr<TDroitsSallesEssai> Droits = CreerPartage<TDroitsSallesEssai>();
    IPtr<TServiceSalle> Service;
    std::vector<std::vector<uint32_t>> Rafraichis;
};

// The rooms are prepared first, one for each reason to refuse, then a table runs them all through
// ModifierNombreSalles.
TEST_F(ServiceSalle, NombreDeSallesAccepteOuRefuseSelonLaVerification)
{
    const auto semaines = test::TBaseEssaiVide::Semaines(1, 10);
    // Code 7: a group of 4 whose course holds it three times at once, lowered to 2.
    const uint32_t quatre = F.Salle("Quatre", 4);
    const uint32_t c7 = F.Cours(TypeParenteCours::CoursSimple, TypeEtatCours::Pose, 2, 2, semaines);
    // Three relations between the same course and the same group mean three rooms of the group in
    // use at once, hence more than the 2 asked for below.
    for (int i = 0; i < 3; ++i)
        F.RelationCours(c7, quatre, semaines);
    // Code 8: a group of 2 whose course holds it twice, made single.
    const uint32_t double8 = F.Salle("Double", 2);
    const uint32_t c8 = F.Cours(TypeParenteCours::CoursSimple, TypeEtatCours::Pose, 22, 2, semaines);
    F.RelationCours(c8, double8, semaines);
    F.RelationCours(c8, double8, semaines);
    // Code 9: a group of 2 with two courses at the same time, made single.
    const uint32_t simult = F.Salle("Simult", 2);
    // Two different courses with one relation each, unlike the case before, where a single course
    // holds the group twice. The two cases have different messages.
    for (int i = 0; i < 2; ++i)
        F.RelationCours(F.Cours(TypeParenteCours::CoursSimple, TypeEtatCours::Pose, 42, 2, semaines), simult, semaines);
    // Code 10: a group of 2 with two member rooms and no course, made single.
    const uint32_t plein = F.Salle("Plein", 2);
    F.Relier(plein, F.Salle("P1"));
    F.Relier(plein, F.Salle("P2"));
    const uint32_t vide = F.Salle("Vide", 3);

    struct Cas
    {
        const char* Nom;
        uint32_t Salle;
        uint32_t Nombre;
        QString Message; // empty: accepted
    };
    // The first and last rows use the same teacher: 0 is refused for the number, 2 for the genre,
    // which fixes the order of these two checks. The rows share one base, so a room accepted in
    // one row stays changed for the rest of the test.
    const Cas cas[] = {
        {"0 refused before the genre is read", F.Durand, 0, QStringLiteral("Modification impossible")},
        {"member of a group raised", F.Labo1, 3, QStringLiteral("La ressource est déjà dans un groupe")},
        {"free room raised", F.Salle101, 3, {}},
        {"below the rooms used at once", quatre, 2, QStringLiteral("Le nombre de salles est trop faible")},
        {"a course uses two rooms", double8, 1, QStringLiteral("Plus d'une salle est utilisée")},
        {"courses at the same time", simult, 1, QStringLiteral("Plus d'une salle simultanée")},
        {"group with members", plein, 1, QStringLiteral("Le groupe de salles est non vide")},
        {"empty group made single", vide, 1, {}},
        {"not a room", F.Durand, 2, QStringLiteral("Contexte d'appel incorrect")},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        // Read again for each row, to prove that a refusal leaves the stored number as it was.
        const uint32_t avant = R(c.Salle).NombreSalles;
        const QString refus = RefusSalle([&] { Service->ModifierNombreSalles(c.Salle, c.Nombre); });
        if (c.Message.isEmpty()) {
            EXPECT_TRUE(refus.isEmpty()) << refus.toStdString();
            EXPECT_EQ(R(c.Salle).NombreSalles, c.Nombre);
        } else {
            // Only the start is compared, so a message may carry further text after it.
            EXPECT_TRUE(refus.startsWith(c.Message)) << refus.toStdString();
            EXPECT_EQ(R(c.Salle).NombreSalles, avant);
        }
    }
    // The table raised this free room to 3, and that number alone makes it a group, without any
    // member.
    EXPECT_TRUE(B.RequetesSalles()->EstUnGroupeDeSalles(F.Salle101));
}

// Labo1 is a member of Labo and cannot become a group, so it keeps its 1. Salle101 comes after it
// in the array and still gets its 2.
TEST_F(ServiceSalle, LeTableauDuNombreDeSallesContinueApresUnRefus)
{
    (void)Service->ModifierNBSalleDuTableau({F.Labo1, F.Salle101}, 2,
                                                                TypeOptionOperationTableau::OOT_ContinuerSiErreur);
    EXPECT_EQ(R(F.Labo1).NombreSalles, 1u);
    EXPECT_EQ(R(F.Salle101).NombreSalles, 2u);
}

// The group stands for 3 rooms and has 2 members. Each array asks for two rooms, so 2 + 2 = 4 is
// over 3 and is refused, although the second array would really leave only 3 members.
TEST_F(ServiceSalle, UnGroupeNePrendPasPlusDeSallesQuIlNEnCompte)
{
    const uint32_t groupe = F.Salle("Groupe", 3);
    const uint32_t a = F.Salle("A"), b = F.Salle("B");
    F.Relier(groupe, a);
    F.Relier(groupe, b);
    // Two rooms asked with one place left, even when one of them is already a member.
    for (const TTableauNumeros& salles : {TTableauNumeros{F.Salle101, F.Salle102}, TTableauNumeros{a, F.Salle101}}) {
        EXPECT_TRUE(RefusSalle([&] {
                        Service->ModifierGroupeDeSalleDuTableau(salles, groupe,
                                                                TypeOptionOperationTableau::OOT_ContinuerSiErreur);
                    }).startsWith(QStringLiteral("Le nombre de salles est trop faible")));
    }
    // The check comes before the first relation is touched, so the members are those linked at the
    // start.
    EXPECT_EQ(Membres(groupe), (std::set<uint32_t>{a, b}));
    EXPECT_EQ(GroupeDe(F.Salle101), 0u);
    // A single room is no group to join.
    EXPECT_FALSE(RefusSalle([&] {
                     Service->ModifierGroupeDeSalleDuTableau({F.Salle102}, F.Salle101,
                                                             TypeOptionOperationTableau::OOT_ContinuerSiErreur);
                 }).isEmpty());
}

// One call can mix rooms that already have a group with rooms that have none. The target has 3
// places and no member, so the two rooms fit.
TEST_F(ServiceSalle, LesSallesChangentDeGroupeOuEnSortent)
{
    const uint32_t groupe = F.Salle("Groupe", 3);
    // A room of Labo moves to the new group, a free room joins it.
    Service->ModifierGroupeDeSalleDuTableau({F.Labo1, F.Salle101}, groupe,
                                            TypeOptionOperationTableau::OOT_ContinuerSiErreur);
    EXPECT_EQ(Membres(groupe), (std::set<uint32_t>{F.Labo1, F.Salle101}));
    // Labo1 has lost its relation with Labo; without that removal it would be a member of both
    // groups.
    EXPECT_EQ(Membres(F.Labo), (std::set<uint32_t>{F.Labo2, F.Labo3}));
    // Group 0 takes the rooms out of whatever group holds them.
    Service->ModifierGroupeDeSalleDuTableau({F.Labo2, F.Salle101}, 0, TypeOptionOperationTableau::OOT_ContinuerSiErreur);
    // The two rooms come from different groups, Labo and the new one: with 0 the group to leave is
    // looked up room by room.
    EXPECT_EQ(GroupeDe(F.Labo2), 0u);
    EXPECT_EQ(GroupeDe(F.Salle101), 0u);
    EXPECT_EQ(Membres(F.Labo), (std::set<uint32_t>{F.Labo3}));
    EXPECT_EQ(Membres(groupe), (std::set<uint32_t>{F.Labo1}));
}

// Salle101 stands for one room, so it has no members to release. Labo is emptied in one call and
// its rooms are free again.
TEST_F(ServiceSalle, DissocierVideLeGroupeMaisRefuseUneSalleSimple)
{
    EXPECT_TRUE(RefusSalle([&] { Service->DissocierLesSallesDuGroupe(F.Salle101); })
                    .startsWith(QStringLiteral("Modification impossible")));
    Service->DissocierLesSallesDuGroupe(F.Labo);
    EXPECT_TRUE(Membres(F.Labo).empty());
    EXPECT_EQ(GroupeDe(F.Labo1), 0u);
}

// The change of site must hand over the courses of the room that have no site of their own, in a
// single batch.
TEST_F(ServiceSalle, LeSiteDUneSalleRafraichitSesCoursSansSite)
{
    const uint32_t nord = Site(QStringLiteral("Nord"));
    Service->ModifierSite(F.Salle101, nord);
    EXPECT_EQ(R(F.Salle101).NumeroSite, nord);
    ASSERT_EQ(Rafraichis.size(), 1u);
    // Turned into a set because the order in which the courses are listed does not matter here.
    const std::set<uint32_t> cours(Rafraichis[0].begin(), Rafraichis[0].end());
    EXPECT_EQ(cours, (std::set<uint32_t>{F.MathsA, F.LatinCours, F.Impose}));
    // Site 0 and a missing site are refused; the stored site changes nothing.
    EXPECT_FALSE(RefusSalle([&] { Service->ModifierSite(F.Salle101, 0); }).isEmpty());
    // A number well past the only site created, so that no article answers to it.
    EXPECT_FALSE(RefusSalle([&] { Service->ModifierSite(F.Salle101, nord + 50); }).isEmpty());
    Service->ModifierSite(F.Salle101, nord);
    // Still the one batch from the first change: the first two calls are refused at the site
    // check, and the third returns because the site is already stored.
    EXPECT_EQ(Rafraichis.size(), 1u);
}

// Three cases in turn: the group already has the site, the group changes and takes its members
// along, and one member refuses.
TEST_F(ServiceSalle, LeSiteDUnGroupeAtteintSesSallesAvecLeursPropresVerifications)
{
    const uint32_t nord = Site(QStringLiteral("Nord"));
    const uint32_t sud = Site(QStringLiteral("Sud"));
    // The stored site of the group: its members are not looked at.
    PoserSite(F.Labo, nord);
    // The group already has this site, so the call returns before the members are read: they keep
    // site 0 although the group is on nord.
    Service->ModifierSite(F.Labo, nord);
    for (uint32_t m : {F.Labo1, F.Labo2, F.Labo3})
        EXPECT_EQ(R(m).NumeroSite, 0u);
    EXPECT_TRUE(Rafraichis.empty());

    // The site now differs from the stored one, so the members are visited and all four rooms end
    // on sud.
    Service->ModifierSite(F.Labo, sud);
    for (uint32_t m : {F.Labo, F.Labo1, F.Labo2, F.Labo3})
        EXPECT_EQ(R(m).NumeroSite, sud);

    // A protected member fails the whole change, the group's own included.
    Service->DefinirTestProtection([this](uint32_t n) { return n == F.Labo3; });
    // Only Labo3 is protected, so the group itself passes its checks and is written before the
    // refusal comes. The four rooms still on sud show that the transaction took everything back.
    EXPECT_EQ(RefusSalle([&] { Service->ModifierSite(F.Labo, nord); }), QStringLiteral("Article protégé"));
    for (uint32_t m : {F.Labo, F.Labo1, F.Labo2, F.Labo3})
        EXPECT_EQ(R(m).NumeroSite, sud);
}

// Covers the operations that change a single detail of a room, then shows the same kind of change
// refused without the right.
TEST_F(ServiceSalle, LibelleEmailEtReservation)
{
    uint32_t premier = 0, second = 0;
    Service->AjouterLibelleSalle(F.Salle101, QStringLiteral("Salle des actes"), false, premier);
    Service->AjouterLibelleSalle(F.Salle101, QStringLiteral("Amphi"), false, second);
    // The second call rewrote the label of the first instead of adding another one.
    EXPECT_EQ(premier, second);
    EXPECT_EQ(B.XiLibelleSalle()->NomCompletDeSalleNumero(F.Salle101), QStringLiteral("Amphi"));
    Service->EffacerLibelleSalle(F.Salle101);
    EXPECT_EQ(B.XiLibelleSalle()->NumeroArticleDeSalleNumero(F.Salle101), 0u);
    // Durand is not a room, so the label is refused before anything is written.
    EXPECT_FALSE(RefusSalle([&] { Service->AjouterLibelleSalle(F.Durand, QString(), false, premier); }).isEmpty());

    Service->ModifierEmailResponsable(F.Salle101, QStringLiteral("intendance@lycee.fr"));
    EXPECT_EQ(R(F.Salle101).EmailResponsable, QStringLiteral("intendance@lycee.fr"));

    // Durand is refused for its genre, and the option to continue keeps the change already made to
    // Salle101.
    Service->ModifierAccessibleALaReservationTableau({F.Salle101, F.Durand}, true,
                                                     TypeOptionOperationTableau::OOT_ContinuerSiErreur);
    EXPECT_TRUE(R(F.Salle101).AccessibleALAReservation);
    EXPECT_FALSE(R(F.Durand).AccessibleALAReservation);

    // Without the right to change rooms nothing is written.
    Droits->Droits.ModificationDeSalle = false;
    EXPECT_FALSE(RefusSalle([&] { Service->ModifierEmailResponsable(F.Salle101, QString()); }).isEmpty());
    // Salle102 is a free room that could become a group of 2, so the missing right is the only
    // reason for this refusal.
    EXPECT_FALSE(RefusSalle([&] { Service->ModifierNombreSalles(F.Salle102, 2); }).isEmpty());
    EXPECT_EQ(R(F.Salle101).EmailResponsable, QStringLiteral("intendance@lycee.fr"));
    EXPECT_EQ(R(F.Salle102).NombreSalles, 1u);
}

// Creation goes through the resource service, and the last check shows that the new room has a
// label article without any call to AjouterLibelleSalle.
TEST_F(ServiceSalle, CreerFaitUneSalleAvecSonLibelle)
{
    uint32_t n = 0;
    Service->Creer(QStringLiteral("B12"), QStringLiteral("Salle B12"), 30, n);
    ASSERT_NE(n, 0u);
    EXPECT_EQ(R(n).Genre, TypeGenreRessource::Salle);
    EXPECT_EQ(R(n).EffectifSaisi, 30u);
    EXPECT_NE(B.XiLibelleSalle()->NumeroArticleDeSalleNumero(n), 0u);
}

} // namespace
} // namespace orv
