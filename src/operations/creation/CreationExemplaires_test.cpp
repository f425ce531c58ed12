// The creation of the copies against the recording fake course service of the small test base.

#include "operations/creation/CreationExemplaires.h"

#include "business/testing/BaseEssaiRelations.h"
#include "business/testing/ServicesEssai.h"
#include "domain/cours/Cours.h"
#include "operations/fiche/ContexteFicheCoursEssai.h"
#include "operations/fiche/FicheCours.h"
#include "operations/protection/TablePointeursAffichage.h"
#include "operations/testing/SourceProtectionEssai.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Possede.h"
#include "runtime/testing/TraductionsEssai.h"
#include "timetable/base/BaseXiOV.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

namespace orv {
namespace {

using test::TBaseEssaiVide;

// Plays the surroundings of the form during a creation. Each call that changes or shows something
// appends an entry to Evenements; since all kinds share one list, a test can check the order
// between a display change, a message and a creation. Reading the display or lock weeks leaves no
// entry.
class TEnvironnementCreationEssai : public IMondeCreationCours
{
public:
    TypeDomaine DomaineAffichage() override { return Affichage; }
    void DefinirDomaineAffichage(const TypeDomaine& ADomaine) override
    {
        Affichage = ADomaine;
        Evenements << QStringLiteral("Affichage");
    }
    TypeDomaine DomaineVerrouillage() override { return Verrouillage; }
    // The second argument is dropped. The "I:" prefix is what the tests filter on to pick the
    // messages out of the other events.
    void Information(const QString& AMessage, const QString&) override { Evenements << QStringLiteral("I:") + AMessage; }
    void SelectionnerCoursFicheDansListes() override { Evenements << QStringLiteral("Selection"); }
    void ViderSelectionListeCours() override { Evenements << QStringLiteral("Vider"); }
    void RafraichirListePrimaire() override { Evenements << QStringLiteral("Rafraichir"); }

    // The display starts on the full set of weeks, which already covers the course's weeks 1 to
    // 10, so a test of the widening has to narrow it first.
    TypeDomaine Affichage = DomainePlein, Verrouillage;
    QStringList Evenements;
};

// Gives each test a sheet ready for creation: duration 2, weeks 1 to 10, one teacher, two users in
// one group, and a course service whose creation is a lambda working on the small base. A test
// sets its parameters and refusals, then calls Creer.
class CreationExemplairesEssai : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Loaded with a known text so that the widening message can be compared word for word.
        ASSERT_TRUE(Traductions.Charger({{"EcrConstAugmentationDuFiltreAvecSemainesCoursCree", "Filtre élargi"}}));
        Services.EnregistrerTout();
        Services.Attacher(F.Base);
        Services.Cours->Creation = [this] {
            // Counts attempts from 1, refused ones included: with Echecs = {2}, the second copy
            // raises and the third, attempt 3, goes through.
            ++Appels;
            // A copy refused raises, as the service does, with its reason.
            if (Echecs.contains(Appels))
                throw EInvalidOperation(QStringLiteral("création refusée"));
            // A course is really added to the base, with its teacher, so that the steps after the
            // creation find something under the number returned.
            const uint32_t c =
                F.Cours(TypeParenteCours::CoursSimple, TypeEtatCours::APoser, 0, 2, TBaseEssaiVide::Semaines(1, 10));
            F.RelationCours(c, F.Durand, TBaseEssaiVide::Semaines(1, 10));
            Journal << QStringLiteral("Creer");
            return c;
        };
        Creation.Reinitialiser(TBaseEssaiVide::Semaines(1, 10));
        Creation.ModeUtilisation = TypeModeUtilisationFicheCours::CreationCours;
        Creation.InsererDansLaListe(F.Durand, 0, true, false, DomainePlein, TBaseEssaiVide::Semaines(1, 10),
                                    TypeGenreRubrique::RubProfesseur, 0);
        Creation.DureeDesCours = 2;
        Creation.DomaineFiche = Creation.DomainePotentielFiche = TBaseEssaiVide::Semaines(1, 10);
        // The numbers 1 and 2 are what Connecte and NoProprietaire refer to, while the protection
        // calls are expected to carry 11, 12 and, for the group, 1000.
        Source.Utilisateur(1, QStringLiteral("Anne"), 11, 100);
        Source.Utilisateur(2, QStringLiteral("Bruno"), 12, 100);
        Source.Groupe(100, QStringLiteral("Profs"), 1000);
        Source.Connecte = 1;
    }
    TypeBilanCreationCours Creer(const TypeParametresCreationCours& AParametres)
    {
        return CreerExemplairesCours(Creation, &Principale, AParametres, Environnement, Source, Modifications, Acces);
    }
    int NombreAppels(const QString& AOperation) const { return int(Services.Cours->Operations().count(AOperation)); }

    test::TTraductionsEssai Traductions;
    test::TBaseEssaiRelations F;
    test::TServicesEssai Services;
    test::TContexteFicheCoursEssai Contexte;
    // Both sheets are initialised from F.Base and Contexte, so those members must stay declared
    // above them: C++ initialises members in declaration order.
    TypeFicheCours Creation{*F.Base, Contexte};
    TypeFicheCours Principale{*F.Base, Contexte};
    TEnvironnementCreationEssai Environnement;
    test::TSourceProtectionEssai Source;
    test::TModificationsProtectionEssai Modifications;
    Possede<TXiPointeurAffichageUtilisateurOuGroupe> Acces;
    int Appels = 0;
    std::set<int> Echecs;
    QStringList Journal;
};

TEST_F(CreationExemplairesEssai, ThreeCopiesAreThreeCoursesCompletedAndShown)
{
    TypeParametresCreationCours p;
    p.NombreExemplaires = 3;
    p.Site = 4;
    // The outer spaces must be gone in what reaches the service: the journal is searched for the
    // text directly between quotes.
    p.Memo = QStringLiteral("  salle informatique ");
    const TypeBilanCreationCours b = Creer(p);
    ASSERT_EQ(b.Crees.size(), 3u);
    EXPECT_EQ(NombreAppels(QStringLiteral("ModifierSiteTableau")), 3);
    EXPECT_EQ(NombreAppels(QStringLiteral("ModifierMemoTableau")), 3);
    // Expected once per copy although the parameters set nothing about pauses.
    EXPECT_EQ(NombreAppels(QStringLiteral("ModifierRespecterPausesTableau")), 3);
    EXPECT_EQ(Services.Cours->Journal.filter(QStringLiteral("\"salle informatique\"")).size(), 3);
    // Each in the display weeks joins the main sheet.
    for (uint32_t c : b.Crees)
        EXPECT_TRUE(Principale.Cours.contains(c) || !F.Base->XiCours()->Get(c).DansDomaine) << c;
    EXPECT_FALSE(Environnement.Evenements.filter(QRegularExpression(QStringLiteral("^I:"))).size());
    EXPECT_TRUE(Modifications.Appels.isEmpty());
}

TEST_F(CreationExemplairesEssai, DisplayWeeksDisjointFromTheCourseAreWidenedOnceBeforeAnyCreation)
{
    // Weeks 30 to 40 share nothing with the course's weeks 1 to 10, which is what triggers the
    // widening.
    Environnement.Affichage = TBaseEssaiVide::Semaines(30, 40);
    TypeParametresCreationCours p;
    p.NombreExemplaires = 2;
    // The capture copies the fixture's lambda before the assignment replaces it, so the wrapper
    // calls the former creation and not itself. It adds "Creer" to the environment's events, which
    // puts creations and messages in one sequence.
    Services.Cours->Creation = [this, suivant = Services.Cours->Creation] {
        Environnement.Evenements << QStringLiteral("Creer");
        return suivant();
    };
    const TypeBilanCreationCours b = Creer(p);
    EXPECT_TRUE(b.DomaineAffichageElargi);
    // The widened display is the union of both sets: weeks 1 to 10 are added and 30 to 40 are
    // kept.
    EXPECT_EQ(Environnement.Affichage, TypeDomaine(TBaseEssaiVide::Semaines(1, 10).Masquee()
                                                   | TBaseEssaiVide::Semaines(30, 40).Masquee()));
    ASSERT_GE(Environnement.Evenements.size(), 4);
    EXPECT_EQ(Environnement.Evenements.mid(0, 3),
              (QStringList{QStringLiteral("Affichage"), QStringLiteral("I:Filtre élargi"), QStringLiteral("Creer")}));
    // Two copies, yet one message: the widening is told for the whole batch.
    EXPECT_EQ(Environnement.Evenements.filter(QStringLiteral("I:")).size(), 1);
}

TEST_F(CreationExemplairesEssai, ACopyThatFailsIsSkippedAndThePlannerIsTold)
{
    Echecs = {2};
    TypeParametresCreationCours p;
    p.NombreExemplaires = 3;
    const TypeBilanCreationCours b = Creer(p);
    EXPECT_EQ(b.Crees.size(), 2u);
    // The second attempt raises and the third still runs, hence 2 out of 3. The text of the
    // exception follows the count on its own line.
    EXPECT_EQ(Environnement.Evenements.filter(QStringLiteral("I:")),
              QStringList{QStringLiteral("I:2 cours créés sur les 3 demandés.\r\ncréation refusée")});
}

// A refused site or memo leaves the copies made and is told once, naming how many copies lack
// it, then the service's reason; a refusal of something the planner did not ask for is no news.
TEST_F(CreationExemplairesEssai, ASiteOrMemoTheServiceRefusesIsTold)
{
    // The expected reason is taken from the result class itself, so the test does not depend on
    // its wording.
    const QString raison =
        QStringLiteral("\r\n") + CreerPartage<TResultatBaseModificationElementImpossible>()->GetStrMessage();
    // One refused operation with what the planner asked for. SansSite and SansMemo hold the ranks
    // of the copies, from 1, and not course numbers: the second case expects {1, 2} again although
    // the base already holds the courses of the first.
    struct Cas
    {
        const char* Operation;
        uint32_t Site;
        const char* Memo;
        std::vector<uint32_t> SansSite, SansMemo;
        QStringList Infos;
    };
    // In the last two cases the same operations are refused, but the site is 0 or the memo blank,
    // so no copy is listed and no message is expected.
    const Cas cas[] = {
        {"ModifierSiteTableau", 4, "", {1, 2}, {},
         {QStringLiteral("I:Le site n'a pas pu être réglé sur 2 exemplaires.") + raison}},
        {"ModifierMemoTableau", 0, " note ", {}, {1, 2},
         {QStringLiteral("I:Le mémo n'a pas pu être enregistré sur 2 exemplaires.") + raison}},
        {"ModifierSiteTableau", 0, "", {}, {}, {}},
        {"ModifierMemoTableau", 0, "  ", {}, {}, {}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Operation);
        // The four cases share one fixture; without this, the messages of a case would be counted
        // again in the next.
        Environnement.Evenements.clear();
        Services.Cours->Levee = test::TypeLevee::Refus;
        Services.Cours->OperationLevee = QString::fromLatin1(c.Operation);
        TypeParametresCreationCours p;
        p.NombreExemplaires = 2;
        p.Site = c.Site;
        p.Memo = QString::fromUtf8(c.Memo);
        const TypeBilanCreationCours b = Creer(p);
        // Both courses stay counted as created whatever was refused afterwards.
        EXPECT_EQ(b.Crees.size(), 2u);
        EXPECT_EQ(b.ExemplairesSansSite, c.SansSite);
        EXPECT_EQ(b.ExemplairesSansMemo, c.SansMemo);
        EXPECT_EQ(Environnement.Evenements.filter(QStringLiteral("I:")), c.Infos);
    }
}

TEST_F(CreationExemplairesEssai, ProtectedCopiesForTheOwnersGroup)
{
    // Lets the connected user, Anne, protect courses although the owner asked for is Bruno.
    Source.Administrateur = true;
    TypeParametresCreationCours p;
    p.NombreExemplaires = 2;
    p.Protection = true;
    p.NoProprietaire = 2;
    const TypeBilanCreationCours b = Creer(p);
    ASSERT_EQ(b.Crees.size(), 2u);
    const QString c = QString::number(b.Crees[0]);
    // Owner Bruno's copy; the connected user's group and its users authorised (the owner too).
    EXPECT_EQ(Modifications.Appels.mid(0, 4),
              (QStringList{QStringLiteral("ModifierProtection(%1,1,12)").arg(c),
                           QStringLiteral("CreerProtection(%1,g,1000)").arg(c),
                           QStringLiteral("CreerProtection(%1,u,11)").arg(c),
                           QStringLiteral("CreerProtection(%1,u,12)").arg(c)}));
    EXPECT_TRUE(b.ExemplairesNonProteges.empty());
    ASSERT_TRUE(Acces);
}

TEST_F(CreationExemplairesEssai, AProtectionTheServiceRefusesIsToldWithItsReason)
{
    Source.Administrateur = true;
    // The refusal comes from the service, after the right to protect has been granted, so the
    // copies go to ExemplairesProtectionRefusee and leave ExemplairesNonProteges empty.
    Modifications.Refusees = {QStringLiteral("CreerProtection")};
    TypeParametresCreationCours p;
    p.NombreExemplaires = 2;
    p.Protection = true;
    const TypeBilanCreationCours b = Creer(p);
    EXPECT_EQ(b.Crees.size(), 2u);
    EXPECT_TRUE(b.ExemplairesNonProteges.empty());
    EXPECT_EQ(b.ExemplairesProtectionRefusee, (std::vector<uint32_t>{1, 2}));
    const QStringList infos = Environnement.Evenements.filter(QStringLiteral("I:"));
    // One message covers both copies and quotes the service's reason.
    ASSERT_EQ(infos.size(), 1);
    EXPECT_TRUE(infos[0].contains(QStringLiteral("sur 2 exemplaires"))) << infos[0].toStdString();
    EXPECT_TRUE(infos[0].contains(QStringLiteral("Refus de CreerProtection"))) << infos[0].toStdString();
}

TEST_F(CreationExemplairesEssai, CopiesTheUserMayNotProtectAreCreatedAndNamed)
{
    Source.Administrateur = false; // and owner of none of the new courses
    TypeParametresCreationCours p;
    p.NombreExemplaires = 3;
    p.Protection = true;
    const TypeBilanCreationCours b = Creer(p);
    EXPECT_EQ(b.Crees.size(), 3u);
    EXPECT_EQ(b.ExemplairesNonProteges, (std::vector<uint32_t>{1, 2, 3}));
    // The right is checked before the service is called: no protection call is recorded for the
    // three copies, which are named by rank in a single message.
    EXPECT_TRUE(Modifications.Appels.isEmpty());
    const QStringList infos = Environnement.Evenements.filter(QStringLiteral("I:"));
    ASSERT_EQ(infos.size(), 1);
    EXPECT_TRUE(infos[0].contains(QStringLiteral("1, 2, 3"))) << infos[0].toStdString();
}

} // namespace
} // namespace orv
