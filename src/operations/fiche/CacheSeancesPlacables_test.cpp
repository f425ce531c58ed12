/*
 * Checks which summaries the process-wide cache drops when the base announces a change. The tests
 * fill the cache for every course of a small base, send a notification through the base's
 * publisher, a settings object or the open/close event, then read courses back to see which went
 * and which stayed. Notifications can be sent by hand, so a change is announced without a record
 * being altered. The first access to the cache attaches it to the test's base, so the filling has
 * to come before the notification.
 */
#include "operations/fiche/CacheSeancesPlacables.h"

#include "business/effectifs/OuvertureFermetureBase.h"
#include "business/testing/BaseEssaiRelations.h"
#include "core/trace/PublisherStd.h"
#include "data/basexi/PublisherBaseXi.h"
#include "domain/cours/Cours.h"
#include "domain/cours/RelationCours.h"
#include "domain/ressources/Ressource.h"
#include "timetable/base/BaseXiOV.h"
#include "users/parametres/ParametresUtilisateur.h"

#include <gtest/gtest.h>

#include <set>

namespace orv {
namespace {

class CacheSeancesPlacables : public ::testing::Test
{
protected:
    // The cache is static and outlives a test: without this, summaries and subscriptions left by
    // an earlier test would still be there.
    void SetUp() override { TCacheSeancesPlacables::Reinitialiser(); }
    // The cache lets the test base go before the base is freed.
    void TearDown() override { TCacheSeancesPlacables::Reinitialiser(); }

    // Gives every course of the base the same summary. The caption must not be empty, since
    // EnCache reads an empty one as an absent course. Called again within a test, it puts back
    // what the previous step dropped.
    void ToutMettreEnCache()
    {
        TypeResultNbSeancesPlacables r;
        r.Libelle = QStringLiteral("1/1");
        r.NbSeancesPlacables = 1;
        for (auto it = F.Base->XiCours()->Numeros(); it.Suivant();)
            TCacheSeancesPlacables::SetCache(*F.Base, it.Courant(), r);
    }
    bool EnCache(uint32_t ACours) { return !TCacheSeancesPlacables::Get(*F.Base, ACours).Libelle.isEmpty(); }
    // Only announces the change: the record of AArticle stays as it is, so what the cache loses
    // comes from the notification alone.
    void Publier(const TXiClientServeur_* ATable, TypeOperation AOperation, uint32_t AArticle)
    {
        F.Base->Publisher()->NotifierXiCS(ATable, AOperation, AArticle, nullptr);
    }
    // The course relation of the course with the resource.
    uint32_t Relation(uint32_t ACours, uint32_t ARessource)
    {
        // The course and the resource must be related in the test base, since the first relation
        // found is taken without testing for an empty list.
        return F.Base->XiRelationCours()->NumerosArticlesDeCoursEtRessource(ACours, ARessource).front();
    }

    test::TBaseEssaiRelations F;
};

TEST_F(CacheSeancesPlacables, AnAbsentCourseGivesAnEmptyRecord)
{
    const TypeResultNbSeancesPlacables r = TCacheSeancesPlacables::Get(*F.Base, F.MathsA);
    EXPECT_TRUE(r.Libelle.isEmpty());
    EXPECT_EQ(r.NbSeancesPlacables, 0u);
    ToutMettreEnCache();
    EXPECT_TRUE(EnCache(F.MathsA));
    TCacheSeancesPlacables::ToutInvalider();
    EXPECT_EQ(TCacheSeancesPlacables::Nombre(), 0u);
}

TEST_F(CacheSeancesPlacables, ATeachersChangeDropsOnlyTheCoursesOfThatTeacher)
{
    ToutMettreEnCache();
    Publier(F.Base->XiRessource(), TypeOperation::cNotifApresModification, F.Durand);
    for (uint32_t c : {F.MathsA, F.LanguesCours, F.Impose, F.NonPlace})
        EXPECT_FALSE(EnCache(c)) << "Durand's course " << c;
    for (uint32_t c : {F.FrancaisB, F.TPLabo, F.LatinCours, F.AllemandCours, F.Mobile})
        EXPECT_TRUE(EnCache(c)) << "course " << c;
    // Before the change nothing is dropped.
    ToutMettreEnCache();
    // MathsA went with the notification sent after the change, so it had to be cached again for
    // this check to mean anything.
    Publier(F.Base->XiRessource(), TypeOperation::cNotifAvantModification, F.Durand);
    EXPECT_TRUE(EnCache(F.MathsA));
}

TEST_F(CacheSeancesPlacables, AClassChangeAlsoDropsTheCoursesOfItsParts)
{
    ToutMettreEnCache();
    Publier(F.Base->XiRessource(), TypeOperation::cNotifApresModification, F.Classe6A);
    for (uint32_t c : {F.MathsA, F.TPLabo, F.LatinCours, F.NonPlace})
        EXPECT_FALSE(EnCache(c)) << "course of 6A or of its parts " << c;
    EXPECT_TRUE(EnCache(F.FrancaisB));
}

TEST_F(CacheSeancesPlacables, ARelationChangeDropsTheCoursesOfItsResourceOnItsWeeks)
{
    ToutMettreEnCache();
    // German in room 102 on weeks 27 to 52: room 102's courses on those weeks go, room 101's stay.
    Publier(F.Base->XiRelationCours(), TypeOperation::cNotifAvantSuppression, Relation(F.AllemandCours, F.Salle102));
    for (uint32_t c : {F.AllemandCours, F.FrancaisB, F.LanguesCours})
        EXPECT_FALSE(EnCache(c)) << "course of room 102 " << c;
    for (uint32_t c : {F.MathsA, F.LatinCours})
        EXPECT_TRUE(EnCache(c)) << "course of room 101 " << c;

    // A course modified drops the courses of each of its resources.
    ToutMettreEnCache();
    // MathsA goes through room 101 and FrancaisB through Martin, so both resources of the Latin
    // course are shown to count.
    Publier(F.Base->XiCours(), TypeOperation::cNotifApresModification, F.LatinCours);
    for (uint32_t c : {F.LatinCours, F.MathsA, F.FrancaisB})
        EXPECT_FALSE(EnCache(c)) << "course sharing Martin or room 101 " << c;
}

TEST_F(CacheSeancesPlacables, DisplaySettingsAndBaseChangesEmptyTheCache)
{
    TParametresUtilisateur parametres(*F.Base);
    // The settings announce a change through this publisher, the one the cache listens to once it
    // follows the base.
    parametres.Publisher = F.Base->Publisher();
    ToutMettreEnCache();
    parametres.SetDomaineAffichage(test::TBaseEssaiVide::Semaines(1, 5));
    EXPECT_EQ(TCacheSeancesPlacables::Nombre(), 0u);

    ToutMettreEnCache();
    DonnerEvenementOuvertureFermetureBase().Invoquer(F.Base, TypeOperationOuverture::cNotifAvantFermeture);
    EXPECT_EQ(TCacheSeancesPlacables::Nombre(), 0u);
    // No base followed: changes reach nobody.
    ToutMettreEnCache();
    // Refilling after the closing stores summaries but does not subscribe again, which is why
    // MathsA survives a change of its own teacher.
    Publier(F.Base->XiRessource(), TypeOperation::cNotifApresModification, F.Durand);
    EXPECT_TRUE(EnCache(F.MathsA));

    // Opened again: emptied, and followed again.
    DonnerEvenementOuvertureFermetureBase().Invoquer(F.Base, TypeOperationOuverture::cNotifApresOuverture);
    EXPECT_EQ(TCacheSeancesPlacables::Nombre(), 0u);
    ToutMettreEnCache();
    Publier(F.Base->XiRessource(), TypeOperation::cNotifApresModification, F.Durand);
    EXPECT_FALSE(EnCache(F.MathsA));
}

TEST_F(CacheSeancesPlacables, ATeacherWithTheInterWeekConstraintLosesHisCoursesOnEveryWeek)
{
    // Martin teaches Latin on weeks 1 to 26 and, now, a course on weeks 30 to 40 only.
    const uint32_t tardif = F.Cours(TypeParenteCours::CoursSimple, TypeEtatCours::Pose, 110, 1,
                                    test::TBaseEssaiVide::Semaines(30, 40));
    F.RelationCours(tardif, F.Martin, test::TBaseEssaiVide::Semaines(30, 40));
    const uint32_t latin = Relation(F.LatinCours, F.Martin);

    ToutMettreEnCache();
    // Latin runs on weeks 1 to 26 and the late course on weeks 30 to 40: same teacher but no
    // common week, so the late course keeps its summary.
    Publier(F.Base->XiRelationCours(), TypeOperation::cNotifApresModification, latin);
    EXPECT_FALSE(EnCache(F.LatinCours));
    EXPECT_TRUE(EnCache(tardif)) << "weeks 30 to 40 do not meet Latin's";

    // A limit of days a year ties every week of the teacher together.
    TypeRessource martin = F.Base->XiRessource()->Get(F.Martin);
    martin.JoursParAnMaximum = 100;
    F.Base->XiRessource()->ModifierArticle(F.Martin, martin);
    // Refilled after Martin's record is changed, so that the loss checked below can come only from
    // the relation's notification, the same one that spared the late course before.
    ToutMettreEnCache();
    Publier(F.Base->XiRelationCours(), TypeOperation::cNotifApresModification, latin);
    EXPECT_FALSE(EnCache(tardif));
}

} // namespace
} // namespace orv
