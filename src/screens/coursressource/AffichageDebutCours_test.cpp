/*
 * Checks which courses enter the course-start table, how they merge into lines for a class or a
 * teacher, and when week rulers exist. Courses are created before Initialiser, which reads the
 * base at the time of the call. Line order depends on the subjects' sort values, so tests that
 * need a particular line among several find it by promotion or subject.
 */
#include "screens/coursressource/AffichageDebutCours.h"

#include "controls/domaine/SXSkinCustomDomaine.h"
#include "platform/rtl/Possede.h"
#include "screens/listes/coursressource/testing/CoursDeRessourceEssai.h"

#include <gtest/gtest.h>

#include <QWidget>

#include <memory>

namespace orv {
namespace {

using namespace orv::test;

// Over the base of the courses-of-resource tests: Monday 31 August 2026 starts week 1, a day has
// 20 places, 2 an hour.
class AffichageDebutCoursEssai : public CoursDeRessourceEssai
{
protected:
    // The callback gives the same answer for any class, so the state stored in the base plays no
    // part.
    Possede<TAffichageDebutCours> Table(bool AClasseDeployee = false)
    {
        return FairePossede<TAffichageDebutCours>(
            TContexteDebutCours{*F.Base, *Parametres, [AClasseDeployee](uint32_t) { return AClasseDeployee; }});
    }
    // A course of the subject on the weeks with the resources.
    uint32_t CoursDe(uint32_t AMatiere, E AEtat, uint32_t APlace, const TypeDomaine& ASemaines,
                     std::initializer_list<uint32_t> ARessources)
    {
        // The course is created without the wanted subject, so its record is read back, changed
        // and written again.
        const uint32_t c = Cours(AEtat, APlace, ASemaines, ARessources);
        TypeCours cours = F.Base->XiCours()->Get(c);
        cours.NumeroMatiere = AMatiere;
        F.Base->XiCours()->ModifierCS(c, cours);
        return c;
    }
    // AJour counts from 0 for Monday: Jour(9, 0) is the first date plus 56 days.
    double Jour(uint32_t ASemaine, uint32_t AJour) const { return PremiereDate().Valeur() + 7.0 * (ASemaine - 1) + AJour; }
    uint32_t NonPlace() const { return F.Base->ParametresTemps()->NONPLACE(); }
};

TEST_F(AffichageDebutCoursEssai, SeulsLesCoursPlacesAvecDesSemainesComptent)
{
    // Two reasons to be left out: this course has weeks but no place, the next a place but no
    // weeks.
    CoursDe(F.Maths, E::APoser, NonPlace(), V::Semaines(1, 4), {F.Promo});
    CoursDe(F.Physique, E::Pose, Lundi, DomaineVide, {F.Promo});
    auto t = Table();
    t->Initialiser(F.Promo, nullptr);
    EXPECT_EQ(t->NombreLignes(), 0);

    CoursDe(F.Maths, E::Pose, Mardi, V::Semaines(3, 4), {F.Promo});
    // The table does not follow the base by itself, so it is emptied and read again to see the new
    // course.
    t->Clear();
    t->Initialiser(F.Promo, nullptr);
    ASSERT_EQ(t->NombreLignes(), 1);
    EXPECT_EQ(t->Ligne(1).NbSeance, 2) << "the unplaced course adds no session";
}

TEST_F(AffichageDebutCoursEssai, DeuxCoursDUneMatiereSeFondentEnUneLigne)
{
    // Weeks 3 to 5 on Tuesday 8h, then week 1 and 9 on Monday: the first session is the Monday
    // of week 1, the last ends on the Monday of week 9.
    CoursDe(F.Maths, E::Pose, Mardi + 4, V::Semaines(3, 5), {F.Promo});
    CoursDe(F.Maths, E::Pose, Lundi + 2, V::SemainesDe({1, 9}), {F.Promo});
    auto t = Table();
    t->Initialiser(F.Promo, nullptr);
    ASSERT_EQ(t->NombreLignes(), 1);
    const TypeAffichageDebutCours& l = t->Ligne(1);
    EXPECT_EQ(l.NoPromotion, 0u);
    EXPECT_EQ(l.NoMatiere, F.Maths);
    EXPECT_EQ(l.NbSeance, 5);
    EXPECT_EQ(l.Duree, 10u) << "five sessions of two places";
    EXPECT_EQ(t->StrNbSeanceDeLigne(1), QStringLiteral("5"));
    EXPECT_TRUE(t->StrDureeDeLigne(1).contains(QStringLiteral("5h"))) << t->StrDureeDeLigne(1).toStdString();
    // The union of both courses' weeks; with no week in common, its five weeks match the five
    // sessions.
    EXPECT_EQ(l.Domaine.Masquee(), V::SemainesDe({1, 3, 4, 5, 9}).Masquee());
    EXPECT_DOUBLE_EQ(l.DateDebut.Valeur(), Jour(1, 0) + 1.0 / 24) << "Monday of week 1, place 2 (one hour in)";
    // The last session starts at 1/24, an hour in, and its 2 places at 2 an hour add another 1/24.
    EXPECT_DOUBLE_EQ(l.DateFin.Valeur(), Jour(9, 0) + 2.0 / 24) << "an hour later on the Monday of week 9";
    EXPECT_TRUE(t->StrDateDebutDeLigne(1).contains(QStringLiteral("31 août"))) << t->StrDateDebutDeLigne(1).toStdString();
    // Week 9 starts 56 days after 31 August, which is 26 October.
    EXPECT_TRUE(t->StrDateFinDeLigne(1).contains(QStringLiteral("26 oct"))) << t->StrDateFinDeLigne(1).toStdString();
}

TEST_F(AffichageDebutCoursEssai, UnEnseignantDUneMatiereDansDeuxClassesADeuxLignes)
{
    const uint32_t l2 = AvecLigne(G::Classe, "L2 Info");
    // Two weeks for one class and three for the other, so the session counts tell whether the
    // lines were mixed up.
    CoursDe(F.Maths, E::Pose, Lundi, V::Semaines(1, 2), {Durand, F.Promo});
    CoursDe(F.Maths, E::Pose, Mardi, V::Semaines(1, 3), {Durand, l2});
    auto t = Table();
    t->Initialiser(Durand, nullptr);
    ASSERT_EQ(t->NombreLignes(), 2);
    // Both lines carry the same subject, so the promotion is what tells them apart.
    std::map<uint32_t, TypeAffichageDebutCours> parPromotion;
    for (int32_t n = 1; n <= 2; ++n)
        parPromotion[t->NumeroPromotionDeLigne(n)] = t->Ligne(n);
    ASSERT_EQ(parPromotion.count(F.Promo), 1u);
    ASSERT_EQ(parPromotion.count(l2), 1u);
    EXPECT_TRUE(parPromotion[F.Promo].NomElement.startsWith(QStringLiteral("L1 Info")))
        << parPromotion[F.Promo].NomElement.toStdString();
    EXPECT_TRUE(parPromotion[l2].NomElement.contains(QStringLiteral(" - "))) << "class - subject";
    EXPECT_EQ(parPromotion[F.Promo].NbSeance, 2);
    EXPECT_EQ(parPromotion[l2].NbSeance, 3);
}

TEST_F(AffichageDebutCoursEssai, UneClasseReplieeRassembleLesCoursDeSesParties)
{
    // Collapsed, Maths gathers 2 + 2 = 4 sessions and the group's Physique adds a second line.
    // Expanded, the class's own Maths course remains alone, with 2 sessions.
    CoursDe(F.Maths, E::Pose, Lundi, V::Semaines(1, 2), {F.Promo});
    CoursDe(F.Maths, E::Pose, Mardi, V::Semaines(5, 6), {G1});
    CoursDe(F.Physique, E::Pose, Mardi, V::Semaines(7, 7), {G1});
    struct Cas
    {
        const char* Nom;
        bool Deployee;
        int32_t Lignes;
        int32_t SeancesMaths;
    };
    const Cas cas[] = {{"collapsed", false, 2, 4}, {"expanded", true, 1, 2}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        auto t = Table(c.Deployee);
        t->InitialiserAvecParties(F.Promo, nullptr);
        ASSERT_EQ(t->NombreLignes(), c.Lignes);
        for (int32_t n = 1; n <= t->NombreLignes(); ++n) {
            // Checks Maths wherever it is sorted; the line count above already covers the presence
            // of Physique.
            if (t->NumeroMatiereDeLigne(n) == F.Maths) {
                EXPECT_EQ(t->Ligne(n).NbSeance, c.SeancesMaths);
            }
        }
    }
}

TEST_F(AffichageDebutCoursEssai, UneLigneAbsenteSeLitVide)
{
    CoursDe(F.Maths, E::Pose, Lundi, V::Semaines(1, 2), {F.Promo});
    auto t = Table();
    t->Initialiser(F.Promo, nullptr);
    // The table has one line, so 2 is just past the end, while 0 and -1 fall below the first
    // number.
    for (const int32_t n : {0, 2, -1}) {
        EXPECT_TRUE(t->StrNomElementDeLigne(n).isEmpty());
        EXPECT_TRUE(t->StrDureeDeLigne(n).isEmpty());
        EXPECT_TRUE(t->StrNbSeanceDeLigne(n).isEmpty());
        EXPECT_EQ(t->NumeroDeLigne(n), 0u);
        EXPECT_EQ(t->NumeroMatiereDeLigne(n), 0u);
        EXPECT_TRUE(t->GetDomaineDeLigne(n).EstVide());
        EXPECT_EQ(t->EditeurDomaineDeLigne(n), nullptr);
    }
    EXPECT_EQ(t->NumeroDeLigne(1), 1u);
}

TEST_F(AffichageDebutCoursEssai, LesReglesNaissentALaDemandeEtPartentAvecLaTable)
{
    CoursDe(F.Maths, E::Pose, Lundi, V::Semaines(1, 2), {F.Promo});
    CoursDe(F.Physique, E::Pose, Mardi, V::Semaines(4, 6), {F.Promo});
    // Declared before the table, so it is destroyed after it: the rulers are freed while their
    // parent still exists.
    QWidget liste;
    auto t = Table();
    t->Initialiser(F.Promo, nullptr);
    EXPECT_EQ(t->EditeurDomaineDeLigne(1), nullptr) << "no list, no ruler (printing)";

    t->Clear();
    // Loading with a list makes no ruler yet; the count stays at 0 until a line's ruler is asked
    // for.
    t->Initialiser(F.Promo, &liste);
    EXPECT_EQ(t->NombreEditeursDomaine(), 0);
    TSXSkinCustomDomaine* regle = t->EditeurDomaineDeLigne(2);
    ASSERT_NE(regle, nullptr);
    EXPECT_EQ(t->NombreEditeursDomaine(), 1);
    EXPECT_EQ(regle->parentWidget(), &liste);
    EXPECT_EQ(regle->Domaine().Masquee(), t->GetDomaineDeLigne(2).Masquee());
    EXPECT_EQ(t->EditeurDomaineDeLigne(2), regle) << "made once";
    regle->show();
    t->CacherEditeursDomaine();
    // The parent is never shown, so isVisible would be false in any case; isHidden tells whether
    // the ruler itself was hidden.
    EXPECT_TRUE(regle->isHidden());
    EXPECT_FALSE(regle->SurAccederInfoFantome(*regle, 3).isEmpty()) << "the dragged week's text";

    t->Clear();
    // After Clear the regle pointer is no longer usable, so the check looks for rulers among the
    // list's remaining children.
    for (QWidget* w : liste.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        EXPECT_EQ(dynamic_cast<TSXSkinCustomDomaine*>(w), nullptr) << "freed with the lines";
}

} // namespace
} // namespace orv
