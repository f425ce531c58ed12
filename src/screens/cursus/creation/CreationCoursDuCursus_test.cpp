// The creation run over a recording course service: copies, type, template and cursus of
// each course, lines that create nothing, refused copies and incomplete courses.

#include "screens/cursus/creation/CreationCoursDuCursus.h"
#include "screens/cursus/creation/LignesCreationCoursDuCursus.h"

#include "business/services/ResultatsServices.h"
#include "business/testing/ServicesEssai.h"
#include "platform/rtl/Exception.h"

#include "screens/cursus/creation/testing/BaseCreationCoursDuCursusEssai.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

// Each test alters the one course line Ligne, runs CreerLesCours and reads the recording service's
// journal. Nothing is shared between tests, as googletest builds a new fixture for each.
class CreationCoursDuCursusRun : public ::testing::Test
{
protected:
    void SetUp() override
    {
        CM = F.Type(QStringLiteral("CM"), 3);
        Cursus = F.Cursus(QStringLiteral("L1"));
        F.Suivre(F.Promo, Cursus, 0, {{F.Maths, CM, 3000}});
        Services.EnregistrerTout();
        Services.Attacher(F.Base);
        // Each creation makes a real course, so that the wrapper finds it; the one refused raises
        // as the service does.
        Services.Cours->Creation = [this] {
            // Appels is raised before the comparison, so Refuse = 2 refuses the second creation;
            // the default -1 never matches.
            if (++Appels == Refuse)
                throw EInvalidOperation(QStringLiteral("création refusée"));
            return F.Cours(TypeParenteCours::CoursSimple, TypeEtatCours::APoser, 0, 3, DomainePlein);
        };
        Lignes.ConstruireLignes();
        // Indices start at 0: the course line comes after two lines of higher levels. The
        // assertions stop the test here if the built order changes, before Ligne is used.
        Ligne = Lignes.Liste().AccederAuIemeElement(2);
        ASSERT_NE(Ligne, nullptr);
        ASSERT_TRUE(Ligne->EstLigneDeCours());
    }

    test::TBaseCreationCoursDuCursusEssai F;
    test::TServicesEssai Services;
    uint32_t CM = 0, Cursus = 0;
    int Appels = 0, Refuse = -1;
    // Initialised from F, so it has to stay declared after it.
    TLignesCreationCoursDuCursus Lignes{F.Contexte()};
    TAffichageCreationCoursDuCursus* Ligne = nullptr;
};

TEST_F(CreationCoursDuCursusRun, TroisExemplairesAvecTypeModeleEtCursus)
{
    Ligne->ExCours = 3;
    Ligne->NumeroModeleCours = F.Modele(QStringLiteral("TP"));
    const TypeBilanCreationCoursDuCursus b = CreerLesCours(*F.Base, F.Promo, Lignes.Liste());
    EXPECT_EQ(b.Demandes, 3);
    ASSERT_EQ(b.Crees.size(), 3u);
    EXPECT_TRUE(b.EstComplet());
    const QStringList attendu = {"Creer", "ModifierTypologieTableau", "AppliquerModeleCours", "AffecterCursus"};
    // The journal's order shows that a copy goes through its four steps before the next one is
    // created.
    EXPECT_EQ(Services.Cours->Operations(), attendu + attendu + attendu);
    // A Mobile line: 20 sessions on 52 potential weeks, 3 places, for the promotion.
    const QString creer = Services.Cours->Journal[0];
    EXPECT_TRUE(creer.contains(QString::number(F.Maths) + QStringLiteral(",3,[") + QString::number(F.Promo) + QStringLiteral("]")))
        << creer.toStdString();
    EXPECT_TRUE(creer.contains(QStringLiteral(",s{},s{1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21,22,23,24,25,26,27,28,29,30,31,32,33,34,35,36,37,38,39,40,41,42,43,44,45,46,47,48,49,50,51,52},i20,vrai,faux,"))) << creer.toStdString();
    for (const uint32_t c : b.Crees) {
        // The numbers are those returned by the Creation hook, so this ties each cursus assignment
        // to its own course.
        EXPECT_TRUE(Services.Cours->Journal.contains(QStringLiteral("AffecterCursus(%1,%2)").arg(c).arg(Cursus)));
        TypeCours cours;
        ASSERT_TRUE(F.Base->XiCours()->TryGet(c, cours));
        EXPECT_TRUE(cours.EstExtrait);
    }
}

TEST_F(CreationCoursDuCursusRun, LignesQuiNeCreentRien)
{
    struct Cas
    {
        const char* Nom;
        int32_t NbSemaine, NbSeance, ExCours;
        bool Coche;
    };
    // Each case spoils one value of a line that would otherwise create one course (52 weeks, 20
    // sessions, 1 copy, checked), so each condition is proved alone.
    for (const Cas& c : {Cas{"0 semaine", 0, 20, 1, true}, Cas{"0 séance", 52, 0, 1, true},
                         Cas{"0 exemplaire", 52, 20, 0, true}, Cas{"non cochée", 52, 20, 1, false}}) {
        SCOPED_TRACE(c.Nom);
        Ligne->NbSemaine = c.NbSemaine;
        Ligne->NbSeance = c.NbSeance;
        Ligne->ExCours = c.ExCours;
        Ligne->EstCoche = c.Coche;
        const TypeBilanCreationCoursDuCursus b = CreerLesCours(*F.Base, F.Promo, Lignes.Liste());
        EXPECT_TRUE(b.Crees.empty());
        // The journal is not cleared between cases: staying empty to the end means that no case
        // reached the service.
        EXPECT_TRUE(Services.Cours->Journal.isEmpty());
    }
}

TEST_F(CreationCoursDuCursusRun, ExemplaireRefuseSauteEtBilan)
{
    Ligne->ExCours = 3;
    // The first and third copies are made: 3 asked, 2 created, and the run did not stop at the
    // refusal.
    Refuse = 2;
    const TypeBilanCreationCoursDuCursus b = CreerLesCours(*F.Base, F.Promo, Lignes.Liste());
    EXPECT_EQ(b.Demandes, 3);
    EXPECT_EQ(b.Crees.size(), 2u);
    EXPECT_FALSE(b.EstComplet());
    // The refused copy gets none of the later steps.
    EXPECT_EQ(Services.Cours->Operations().count(QStringLiteral("AffecterCursus")), 2);
    // The count, then the service's reason.
    EXPECT_EQ(TexteBilanCreationCoursDuCursus(b), QStringLiteral("2 cours créés sur les 3 demandés.\r\ncréation refusée"));
}

TEST_F(CreationCoursDuCursusRun, CoursIncompletNomme)
{
    Ligne->ExCours = 2;
    Services.Cours->Levee = test::TypeLevee::Refus;
    // The refusal is limited to this operation; creation and typing succeed, so both courses exist
    // and lack their cursus alone.
    Services.Cours->OperationLevee = QStringLiteral("AffecterCursus");
    const TypeBilanCreationCoursDuCursus b = CreerLesCours(*F.Base, F.Promo, Lignes.Liste());
    EXPECT_EQ(b.Crees.size(), 2u);
    // An incomplete course is listed in both vectors, in the same order.
    EXPECT_EQ(b.Incomplets, b.Crees);
    const QString texte = TexteBilanCreationCoursDuCursus(b);
    EXPECT_TRUE(texte.startsWith(QStringLiteral("2 cours créés sur les 2 demandés."))) << texte.toStdString();
    EXPECT_TRUE(texte.contains(QStringLiteral("sans cursus"))) << texte.toStdString();
    // Both refused for the same reason: it is told once, last.
    const QString raison = CreerPartage<TResultatBaseModificationElementImpossible>()->GetStrMessage();
    EXPECT_TRUE(texte.endsWith(QStringLiteral("\r\n") + raison)) << texte.toStdString();
    EXPECT_EQ(texte.count(raison), 1) << texte.toStdString();
}

// A type the course service refuses: the course is made, named incomplete, and the reason follows.
TEST_F(CreationCoursDuCursusRun, TypeRefuseNommeAvecSaRaison)
{
    Services.Cours->Levee = test::TypeLevee::Refus;
    // The type is the first step after the creation, so this also covers the steps that follow a
    // failure.
    Services.Cours->OperationLevee = QStringLiteral("ModifierTypologieTableau");
    const TypeBilanCreationCoursDuCursus b = CreerLesCours(*F.Base, F.Promo, Lignes.Liste());
    ASSERT_EQ(b.Crees.size(), 1u);
    EXPECT_EQ(b.Incomplets, b.Crees);
    const QString raison = CreerPartage<TResultatBaseModificationElementImpossible>()->GetStrMessage();
    ASSERT_EQ(b.DescriptionsIncomplets.size(), 1);
    // Ending on "type" shows that the cursus was still assigned after the type was refused;
    // otherwise ", cursus" would follow.
    EXPECT_TRUE(b.DescriptionsIncomplets[0].endsWith(QStringLiteral(" : sans type")))
        << b.DescriptionsIncomplets[0].toStdString();
    EXPECT_EQ(b.Raisons, QStringList{raison});
}

TEST_F(CreationCoursDuCursusRun, LigneDetermineCreeSurSesSemaines)
{
    Ligne->MB = MobiliteDetermine;
    // The run tests NbSemaine and does not derive it from the weeks, so both are set here and must
    // agree.
    Ligne->DomainePot = test::TBaseEssaiVide::Semaines(1, 20);
    Ligne->NbSemaine = 20;
    const TypeBilanCreationCoursDuCursus b = CreerLesCours(*F.Base, F.Promo, Lignes.Liste());
    ASSERT_EQ(b.Crees.size(), 1u);
    // The run passes no session count for a Determine line; the 20 in the journal matches its
    // twenty weeks. The flag after it is "faux", where the Mobile line has "vrai".
    EXPECT_TRUE(Services.Cours->Journal[0].contains(QStringLiteral(",i20,faux,faux,")))
        << Services.Cours->Journal[0].toStdString();
    // No template: no call to apply one.
    EXPECT_FALSE(Services.Cours->Operations().contains(QStringLiteral("AppliquerModeleCours")));
}

} // namespace
} // namespace orv
