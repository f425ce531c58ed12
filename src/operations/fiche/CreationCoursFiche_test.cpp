/*
 * Checks the creation of courses from a sheet, and the rubric captions, against a test course
 * service that keeps a journal of the calls it gets. The fixture builds a base, registers the
 * services and has the service's creation add a real course to that base. The tests fill the sheet
 * with a teacher and a room, create courses, then look mostly at the journal: which operations
 * were asked, for which course and with what values. The settings themselves are thus judged by
 * what was asked of the service, not by the course's record.
 */
#include "operations/fiche/CreationCoursFiche.h"

#include "business/testing/BaseEssaiRelations.h"
#include "business/testing/ServicesEssai.h"
#include "domain/cours/Cours.h"
#include "domain/cours/ModeleCours.h"
#include "domain/matieres/Ponderation.h"
#include "domain/matieres/TypologieCours.h"
#include "operations/fiche/ContexteFicheCoursEssai.h"
#include "operations/fiche/FicheCours.h"
#include "rules/noms/NomsRessources.h"
#include "rules/testing/ParametresUtilisateurEssai.h"
#include "runtime/testing/TraductionsEssai.h"
#include "timetable/base/BaseXiOV.h"

#include <QRegularExpression>

#include <functional>
#include <set>

#include <gtest/gtest.h>

namespace orv {
namespace {

using test::TBaseEssaiVide;

class CreationCoursFiche : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Services.EnregistrerTout();
        Services.Attacher(F.Base);
        // Stands in for the service's own creation: it adds an unplaced course of length 2 on
        // weeks 1 to 10 whatever the sheet says. The number it returns exists in the base, which
        // lets tests check it, but the sheet's values have to be looked for in the journal.
        Services.Cours->Creation = [this] {
            return F.Cours(TypeParenteCours::CoursSimple, TypeEtatCours::APoser, 0, 2, TBaseEssaiVide::Semaines(1, 10));
        };
    }
    // The creation form's sheet: rubrics without courses.
    void AjouterRessources()
    {
        Fiche.InsererDansLaListe(F.Durand, 0, true, false, DomainePlein, TBaseEssaiVide::Semaines(1, 10),
                                 TypeGenreRubrique::RubProfesseur, 0);
        // The last argument puts the room in the group Labo, which the caption test expects to
        // find in parentheses after the room's name.
        Fiche.InsererDansLaListe(F.Labo1, 0, true, false, DomainePlein, TBaseEssaiVide::Semaines(1, 10),
                                 TypeGenreRubrique::RubSalle, F.Labo);
        Fiche.DureeDesCours = 2;
        // Both sets of weeks are given because the creation reads one or the other depending on
        // the sheet's mobility.
        Fiche.DomaineFiche = Fiche.DomainePotentielFiche = TBaseEssaiVide::Semaines(1, 10);
    }
    // Counts the calls of one operation by its exact name since the fixture was set up, so a test
    // that creates several courses sees their total.
    int NombreAppels(const QString& AOperation) const
    {
        return int(Services.Cours->Operations().count(AOperation));
    }

    test::TBaseEssaiRelations F;
    test::TServicesEssai Services;
    test::TContexteFicheCoursEssai Contexte;
    // Declared after the base and the context because it is built from them: members are
    // constructed in the order of their declaration and destroyed in reverse.
    TypeFicheCours Fiche{*F.Base, Contexte};
};

TEST_F(CreationCoursFiche, HeadingsAloneCreateNothing)
{
    const TStatutOu<uint32_t> cree = CreerCoursSelonFiche(Fiche, {}, 0);
    // Separates the two outcomes that make no course: here the status is a success whose value is
    // 0, whereas a refusal would fail this line.
    ASSERT_TRUE(cree) << "no refusal: nothing was asked";
    EXPECT_EQ(cree.Valeur(), 0u);
    EXPECT_TRUE(Services.Cours->Journal.isEmpty());
}

TEST_F(CreationCoursFiche, NCallsGiveNCoursesWithTheSameSettings)
{
    AjouterRessources();
    const uint32_t avant = F.Base->XiCours()->NombreArticles();
    // Made after the count was taken and used only as the place where the cursor stands, so that
    // any move of the cursor during a creation shows.
    const uint32_t courant = F.Cours(TypeParenteCours::CoursSimple, TypeEtatCours::APoser, 0, 2, DomainePlein);
    ASSERT_TRUE(F.Base->XiCours()->_Courant()->Acceder(courant));
    std::set<uint32_t> crees;
    for (int i = 0; i < 3; ++i) {
        const TStatutOu<uint32_t> cree = CreerCoursSelonFiche(Fiche, {}, 0);
        ASSERT_TRUE(cree) << cree.Message().toStdString();
        EXPECT_TRUE(F.Base->XiCours()->Existe(cree.Valeur()));
        crees.insert(cree.Valeur());
        EXPECT_EQ(F.Base->XiCours()->_Courant()->Numero(), courant) << "the cursor stays where it was";
    }
    // A set keeps one copy of equal numbers, so a size of 3 proves that the three calls gave three
    // different courses.
    EXPECT_EQ(crees.size(), 3u);
    EXPECT_FALSE(crees.count(courant));
    EXPECT_EQ(NombreAppels(QStringLiteral("Creer")), 3);
    // Four more than at the start: the course under the cursor and the three created.
    EXPECT_EQ(F.Base->XiCours()->NombreArticles(), avant + 4);
    const QStringList creations = Services.Cours->Journal.filter(QRegularExpression(QStringLiteral("^Creer\\(")));
    ASSERT_EQ(creations.size(), 3);
    // The first and third requests must read the same, so creating a course leaves nothing on the
    // sheet that alters the next copy.
    EXPECT_EQ(creations[0], creations[2]);
}

// The course type and weighting a new course takes are those handed in, wherever the type and
// weighting tables' cursors stand; none handed in, none is asked of the service.
TEST_F(CreationCoursFiche, TheTypeAndWeightingHandedInAreTakenWhateverTheCursors)
{
    AjouterRessources();
    // Journal lines of one operation on one course alone. For course 12 the pattern asks for the
    // operation's name at the start, then "([12],": the closing bracket keeps 123 out, and the
    // opening parenthesis keeps out operations whose names merely begin the same way.
    const auto appelsDe = [this](uint32_t ACours, const char* AOperation) {
        return Services.Cours->Journal.filter(
            QRegularExpression(QStringLiteral("^%1\\(\\[%2\\],").arg(QLatin1String(AOperation)).arg(ACours)));
    };
    // The two numbers differ so that a typology passed as a weighting, or the reverse, would show
    // in the journal.
    const TypeProprietesNouveauCours proprietes{.Typologie = 7, .Ponderation = 9};
    // The cursors stand elsewhere, as another screen may have left them, or on nothing.
    const std::function<void()> curseurs[] = {
        [this] {
            (void)F.Base->XiTypologieCours()->_Courant()->Acceder(F.Base->XiTypologieCours()->FNumeroTypologieAucun);
            (void)F.Base->XiPonderation()->_Courant()->Acceder(F.Base->XiPonderation()->FNumeroArticleDefaut);
        },
        [this] {
            (void)F.Base->XiTypologieCours()->_Courant()->Acceder(0);
            (void)F.Base->XiPonderation()->_Courant()->Acceder(0);
        },
    };
    // Each pass moves the cursors first and then creates a course of its own, so the journal lines
    // of one pass are not mistaken for those of the other.
    for (const auto& placer : curseurs) {
        placer();
        const TStatutOu<uint32_t> cree = CreerCoursSelonFiche(Fiche, proprietes, 0);
        ASSERT_TRUE(cree && cree.Valeur() != 0) << cree.Message().toStdString();
        const uint32_t c = cree.Valeur();
        const QStringList typologie = appelsDe(c, "ModifierTypologieTableau");
        ASSERT_EQ(typologie.size(), 1) << Services.Cours->Journal.join(QLatin1Char('|')).toStdString();
        EXPECT_TRUE(typologie.first().startsWith(QStringLiteral("ModifierTypologieTableau([%1],7,").arg(c)));
        // One weighting handed in has to reach both operations, each called once with 9.
        for (const char* operation : {"ModifierPonderationTableau", "ModifierPonderationT2Tableau"}) {
            const QStringList ponderation = appelsDe(c, operation);
            ASSERT_EQ(ponderation.size(), 1) << operation;
            EXPECT_TRUE(ponderation.first().startsWith(QStringLiteral("%1([%2],9,").arg(QLatin1String(operation)).arg(c)))
                << ponderation.first().toStdString();
        }
    }
    // With both properties at their default, the service is not asked for either, so the new
    // course keeps what the service gave it.
    const TStatutOu<uint32_t> sans = CreerCoursSelonFiche(Fiche, {}, 0);
    ASSERT_TRUE(sans && sans.Valeur() != 0);
    EXPECT_TRUE(appelsDe(sans.Valeur(), "ModifierTypologieTableau").isEmpty());
    EXPECT_TRUE(appelsDe(sans.Valeur(), "ModifierPonderationTableau").isEmpty());
}

// A refused creation answers the service's reason and sets nothing on any course.
TEST_F(CreationCoursFiche, ARefusedCreationAnswersTheServicesReason)
{
    AjouterRessources();
    // Set before the call so that the creation itself is refused, which is the step whose refusal
    // reaches the caller.
    Services.Cours->Levee = test::TypeLevee::RefusDroits;
    const TStatutOu<uint32_t> cree = CreerCoursSelonFiche(Fiche, {}, 0);
    EXPECT_FALSE(cree);
    EXPECT_EQ(cree.Message(), QStringLiteral("Droits insuffisants"));
    // The protection is asked for every course made without a template, so its absence shows that
    // the function returned right after the refusal.
    EXPECT_EQ(NombreAppels(QStringLiteral("ModifierProtection")), 0);
    EXPECT_EQ(NombreAppels(QStringLiteral("ModifierTypologieTableau")), 0);
}

TEST_F(CreationCoursFiche, ASuperposableTemplateGivesACumulableCourse)
{
    AjouterRessources();
    TypeModeleCours m;
    F.Base->XiModeleCours()->InitialiserArticle(m);
    m.Nom = QStringLiteral("TP");
    m.Fractionnement = TypeGenreFractionnement::Superposable;
    // Not mobile on purpose: the cumulable result can then come only from the superposable
    // splitting.
    m.CoursMobile = false;
    const uint32_t modele = F.Base->XiModeleCours()->CreerArticle(m);
    EXPECT_TRUE(CreerCoursSelonFiche(Fiche, {}, modele));
    // Read from the sheet, not from the course: applying a template writes the mobility back to
    // the sheet.
    EXPECT_EQ(Fiche.MobiliteFiche, TypeMobiliteCours::Cumulable);
    // Guards the first() below, which needs a list that is not empty. The first journal line is
    // the creation, since nothing is asked of the service before it.
    ASSERT_FALSE(Services.Cours->Journal.isEmpty());
    // Mobile and cumulable, although the template's course is not mobile.
    EXPECT_TRUE(Services.Cours->Journal.first().endsWith(QStringLiteral(",vrai,vrai,e0)")))
        << Services.Cours->Journal.first().toStdString();
    EXPECT_EQ(NombreAppels(QStringLiteral("AppliquerModeleCours")), 1);
    // With a template the sheet's protection is not sent; the template takes the place of those
    // separate settings.
    EXPECT_EQ(NombreAppels(QStringLiteral("ModifierProtection")), 0);
    // A template that does not exist is no template.
    Fiche.MobiliteFiche = TypeMobiliteCours::Determine;
    // The first call left the sheet cumulable, hence the reset just above. An unknown template
    // must leave the mobility as it was set.
    EXPECT_TRUE(CreerCoursSelonFiche(Fiche, {}, modele + 100));
    EXPECT_EQ(Fiche.MobiliteFiche, TypeMobiliteCours::Determine);
    // The count covers both calls: 0 after the one with a template, so this single call belongs to
    // the second, which took the path without one.
    EXPECT_EQ(NombreAppels(QStringLiteral("ModifierProtection")), 1);
}

TEST_F(CreationCoursFiche, CaptionsOfRubrics)
{
    test::TTraductionsEssai traductions;
    traductions.Charger({{"SupConstAucun1", "Aucun"}, {"SupConstAucune1", "Aucune"}});
    test::TParametresUtilisateurEssai parametres;
    TNomsRessources noms(*F.Base, parametres);
    AjouterRessources();
    const TRubrique* labo = Fiche.ChercherTRubrique(F.Labo1, TypeGenreRubrique::RubSalle);
    ASSERT_NE(labo, nullptr);
    // Only the ending is compared, so the test does not depend on how the room's own name is
    // written.
    EXPECT_TRUE(LibelleRessourceRubrique(*F.Base, noms, labo, true).endsWith(QStringLiteral(" (Labo)")));
    struct TCas
    {
        TypeGenreRubrique Genre;
        bool AvecAucun;
        QString Attendu;
    };
    // The last two kinds give an empty caption although the "none" text is asked for, and the room
    // without that request shows that the text is not added unasked.
    const TCas cas[] = {
        {TypeGenreRubrique::RubSalle, true, QStringLiteral("Aucune")},
        {TypeGenreRubrique::RubOption, true, QStringLiteral("Aucune")},
        {TypeGenreRubrique::RubProfesseur, true, QStringLiteral("Aucun")},
        {TypeGenreRubrique::RubTD, true, QStringLiteral("Aucun")},
        {TypeGenreRubrique::RubSalle, false, QString()},
        {TypeGenreRubrique::RubMatiere, true, QString()},
        {TypeGenreRubrique::RubSalleDemande, true, QString()},
    };
    for (const TCas& c : cas) {
        SCOPED_TRACE(int(c.Genre));
        // Rubric 1 of a kind is its heading, which carries no resource. That holds for teachers
        // and rooms too, although a resource was inserted under each.
        const TRubrique* entete = Fiche.TRubriqueNumeroDansLeGenre(1, c.Genre);
        ASSERT_NE(entete, nullptr);
        EXPECT_EQ(LibelleRessourceRubrique(*F.Base, noms, entete, c.AvecAucun), c.Attendu);
    }
    // No rubric gives an empty caption even with the "none" text asked for, since the null test
    // comes first.
    EXPECT_TRUE(LibelleRessourceRubrique(*F.Base, noms, nullptr, true).isEmpty());
}

} // namespace
} // namespace orv
