// Deleting and compacting courses: whole and partial deletion over processed weeks, the courses
// that stay (locked, protected, without the right), locked weeks kept, parents that go with
// their last child, families merged back and parents left with one child made simple again;
// the operation tracking told of each course's outcome.

#include "services/cours/ImplServiceCours.h"
#include "services/cours/SuiviOperationsCours.h"
#include "services/testing/EnvironnementServiceCoursEssai.h"

#include "business/relations/Compactage.h"
#include "business/services/ResultatsServices.h"
#include "domain/cours/Appel.h"
#include "domain/cours/Cours.h"
#include "domain/temps/ParametresTemps.h"
#include "timetable/base/BaseXiOV.h"
#include "values/testing/TexteQtEssai.h"

#include <gtest/gtest.h>

#include <map>
#include <utility>

namespace orv {
namespace {

using O = TypeOptionOperationTableau;
using test::TBaseEssaiVide;

// Passed as the locked states to every deletion in these tests: a course in the state Impose has
// to survive, whatever weeks are asked for.
const TypeEnsembleEtatCours Verrouilles{TypeEtatCours::Impose};

class SuppressionCours : public ::testing::Test, public test::TEnvironnementServiceCoursEssai
{
protected:
    static TypeDomaine S(uint32_t ADebut, uint32_t AFin) { return TBaseEssaiVide::Semaines(ADebut, AFin); }
    // A null result means that no course failed, which is why the tests expect false for a
    // success. With OOT_ContinuerSiErreur a refused course does not stop the others of the array.
    IPtr<IResultat> Supprimer(const TTableauNumeros& ACours, const TypeDomaine& ASemaines, bool AForcer = false)
    {
        return Service->SupprimerTableau(ACours, ASemaines, AForcer, Verrouilles, O::OOT_ContinuerSiErreur);
    }
    bool Existe(uint32_t ACours) { return B.XiCours()->Existe(ACours); }
};

TEST_F(SuppressionCours, EntiereOuPartielleSelonLesSemaines)
{
    // The last argument is the place, read back below as 4. The waiting course is created without
    // one.
    const uint32_t partiel = Simple(TypeEtatCours::Pose, S(10, 20), 4);
    const uint32_t entier = Simple(TypeEtatCours::Pose, S(10, 20), 6);
    const uint32_t attente = Simple(TypeEtatCours::APoser, S(10, 20));
    // The course takes place on weeks 10 to 20 and the deletion covers 15 to 30. Weeks 10 to 14
    // remain, so five weeks, and asking for weeks 21 to 30, which the course does not have, is no
    // failure. The place and the state have to come through the cut unchanged.
    EXPECT_FALSE(Supprimer({partiel}, S(15, 30)));
    ASSERT_TRUE(Existe(partiel));
    EXPECT_EQ(Lire(partiel).DomaineCours, S(10, 14));
    EXPECT_EQ(Lire(partiel).NombreSemaines, 5u);
    EXPECT_EQ(Lire(partiel).Place, 4u);
    EXPECT_EQ(Lire(partiel).Etat, TypeEtatCours::Pose);

    // Weeks 1 to 52 cover all of 10 to 20, so no week remains and the courses themselves go, the
    // waiting one as well as the placed one.
    EXPECT_FALSE(Supprimer({entier, attente}, S(1, 52)));
    EXPECT_FALSE(Existe(entier));
    EXPECT_FALSE(Existe(attente));
}

TEST_F(SuppressionCours, CoursQuiRestent)
{
    // The general message of the deletion, expected for both kinds of refusal: it does not tell a
    // locked course from a missing right.
    const QString refus = QStringLiteral("Erreur(s) lors de la suppression d'un article");
    struct Cas
    {
        const char* Nom;
        TypeEtatCours Etat;
        bool Droit, Forcer;
        bool Reste;
    };
    // The locked course is tried with the right granted, so only its state can keep it. The last
    // two rows differ by Forcer alone, which shows that forcing replaces the missing right.
    const std::vector<Cas> cas = {
        {"verrouille", TypeEtatCours::Impose, true, false, true},
        {"sans le droit", TypeEtatCours::Pose, false, false, true},
        {"sans le droit, droits forces", TypeEtatCours::Pose, false, true, false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        const uint32_t n = Simple(c.Etat, S(1, 10), 2);
        Droits->Suppression = c.Droit;
        const IPtr<IResultat> r = Supprimer({n}, DomainePlein, c.Forcer);
        EXPECT_EQ(Existe(n), c.Reste);
        EXPECT_EQ(PremierEchec(r), c.Reste ? refus : QString());
    }
}

// The message the tracking received for each course, with its success flag.
class TSuiviMessagesSuppression : public TObjetInterfacable, public virtual ISuiviOperationsCours
{
public:
    ORV_INTERFACES(TObjetInterfacable, ISuiviOperationsCours)
    void SignalerOperationCours(TypeOperationUtilisateur, bool, uint32_t) override {}
    // Messages are appended rather than replaced, so a course told of twice would show two entries
    // and fail the comparison with a single one.
    void SignalerMessageOperationCours(const QString& AMessage, bool ASucces, uint32_t ACours) override
    {
        Messages[ACours].emplace_back(AMessage, ASucces);
    }
    std::map<uint32_t, std::vector<std::pair<QString, bool>>> Messages;
};

TEST_F(SuppressionCours, ChaqueCoursDitSonIssueAuSuivi)
{
    const IPtr<TSuiviMessagesSuppression> suivi = CreerPartage<TSuiviMessagesSuppression>();
    // The tracking is given to the constructor, so this test builds a service of its own, on the
    // fixture's base, rights and editing object.
    const IPtr<TServiceCours> service = CreerPartage<TServiceCours>(
        &Liste, nullptr, F.Base, IPtr<ISourceDroitsUtilisateur>(Droits.get()), IPtr<ISuiviOperationsCours>(suivi.get()));
    service->DefinirEditionCours(IPtr<IEditionCours>(Edition.get()));
    const uint32_t supprime = Simple(TypeEtatCours::Pose, S(1, 10), 2);
    const uint32_t verrouille = Simple(TypeEtatCours::Impose, S(1, 10), 4);
    (void)service->SupprimerTableau({supprime, verrouille}, DomainePlein, false, Verrouilles, O::OOT_ContinuerSiErreur);
    ASSERT_FALSE(Existe(supprime));
    ASSERT_TRUE(Existe(verrouille));
    // A course refused (locked, it stays) is a failure, not a success.
    using M = std::vector<std::pair<QString, bool>>;
    // A course that received no message gets an empty list from operator[], which fails the
    // comparison instead of breaking the test.
    EXPECT_EQ(suivi->Messages[supprime], (M{{QStringLiteral("Succès de la suppression"), true}}));
    EXPECT_EQ(suivi->Messages[verrouille], (M{{QStringLiteral("Echec de la suppression"), false}}));
}

TEST_F(SuppressionCours, SemainesVerrouilleesJamaisSupprimees)
{
    // Of weeks 1 to 10 only 6 to 10 may be deleted. Keeping the locked weeks 1 to 5 is not
    // reported as a failure, even though the whole year was asked for.
    B.ParametresTemps()->SetDomaineVerrouillage(S(1, 5));
    const uint32_t n = Simple(TypeEtatCours::Pose, S(1, 10), 2);
    EXPECT_FALSE(Supprimer({n}, DomainePlein));
    ASSERT_TRUE(Existe(n));
    EXPECT_EQ(Lire(n).DomaineCours, S(1, 5));
}

TEST_F(SuppressionCours, LeDernierFilsEmporteSonPere)
{
    uint32_t fils1 = 0, fils2 = 0;
    const uint32_t pere = Famille(fils1, fils2);
    // The parent is not in the array: it has to disappear because its second child does.
    EXPECT_FALSE(Supprimer({fils1, fils2}, DomainePlein));
    EXPECT_FALSE(Existe(fils1));
    EXPECT_FALSE(Existe(fils2));
    EXPECT_FALSE(Existe(pere));
}

TEST_F(SuppressionCours, UnPereAvecUnSeulFilsRedevientSimple)
{
    uint32_t fils1 = 0, fils2 = 0;
    const uint32_t pere = Famille(fils1, fils2);
    // The call is attached to the child that is not deleted, to see where it goes when that
    // child's own row disappears.
    TypeAppel appel{0, fils2, 7};
    B.XiAppel()->CreerCS(appel);
    EXPECT_FALSE(Supprimer({fils1}, DomainePlein));
    EXPECT_FALSE(Existe(fils1));
    // The remaining child was not asked to be deleted. It vanishes because the parent takes over
    // its place, state and weeks 6 to 10 while keeping its own number.
    EXPECT_FALSE(Existe(fils2));
    ASSERT_TRUE(Existe(pere));
    const TypeCours p = Lire(pere);
    EXPECT_EQ(p.ParenteCours, TypeParenteCours::CoursSimple);
    EXPECT_EQ(p.Place, 5u);
    EXPECT_EQ(p.Etat, TypeEtatCours::Pose);
    EXPECT_EQ(p.DomaineCours, S(6, 10));
    // The child's call now belongs to the course it ended in.
    EXPECT_EQ(B.XiAppel()->NumerosArticlesDeCoursNumero(pere).size(), 1u);
}

TEST_F(SuppressionCours, CompactageDesFamilles)
{
    // Two children alike but for their weeks merge into one, and the parent, left with one
    // child, becomes that course.
    uint32_t fils1 = 0, fils2 = 0;
    const uint32_t pere = Famille(fils1, fils2);
    // The children start at different places, the second at 5 as the previous test reads it.
    // Moving it to 3 leaves the weeks as the only difference.
    Modifier(fils2, [](TypeCours& c) { c.Place = 3; });
    TTableauNumeros dest;
    EXPECT_FALSE(Service->CompacterTableau({pere}, dest, O::OOT_ContinuerSiErreur));
    // The merged course keeps the parent's number, and that number is what the caller receives as
    // destination.
    EXPECT_EQ(dest, TTableauNumeros{pere});
    ASSERT_TRUE(Existe(pere));
    EXPECT_EQ(Lire(pere).ParenteCours, TypeParenteCours::CoursSimple);
    EXPECT_EQ(Lire(pere).DomaineCours, S(1, 10));
    // The number of weeks is stored beside the domain, so a merge has to update both: here 10
    // weeks for 1 to 10.
    EXPECT_EQ(Lire(pere).NombreSemaines, Lire(pere).DomaineCours.NombreSemaines());

    // Two children of different durations stay apart and tell why.
    uint32_t a = 0, b = 0;
    const uint32_t autre = Famille(a, b);
    Modifier(b, [](TypeCours& c) {
        c.Place = 3;
        c.Duree = 2;
    });
    // Finding nothing to merge is a success, so the result is null here too. The obstacle is read
    // from the courses instead, and the parent shows the same one as its child.
    EXPECT_FALSE(Service->CompacterTableau({autre}, dest, O::OOT_ContinuerSiErreur));
    ASSERT_TRUE(Existe(a) && Existe(b));
    EXPECT_NE(Lire(a).Compactabilite.Octets[0], 0);
    EXPECT_EQ(Lire(autre).Compactabilite.Octets[0], Lire(a).Compactabilite.Octets[0]);

    // While the compacting is locked nothing is merged.
    uint32_t c = 0, d = 0;
    const uint32_t verrouille = Famille(c, d);
    Modifier(d, [](TypeCours& k) { k.Place = 3; });
    // The lock must be released before the test ends. The check between the two calls is an
    // EXPECT, which lets the test go on; an ASSERT failing there would leave the compacting
    // locked.
    VerrouillerCompactage();
    EXPECT_FALSE(Service->CompacterTableau({verrouille}, dest, O::OOT_ContinuerSiErreur));
    DeverrouillerCompactage();
    EXPECT_TRUE(Existe(c) && Existe(d));
}

} // namespace
} // namespace orv
