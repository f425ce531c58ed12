/*
 * Covers the marking rule shared by the three modes, then the commands of TExtractionCours on a
 * base already filled with courses, families and relations. A test feeds the stub screens (sheet,
 * selection, weeks, answer to the dialog), calls a command of X, and compares the courses left
 * marked, the messages and the journal of display calls. Marks accumulate in the course table
 * within a test, so the order of the calls matters. The conversion of a date into a day and a week
 * is checked separately, without a base.
 */
#include "rules/extraction/ExtractionCours.h"

#include "business/testing/BaseEssaiRelations.h"
#include "domain/cours/Cours.h"
#include "domain/temps/ParametresTemps.h"
#include "platform/rtl/DateTime.h"
#include "rules/extraction/EcransExtractionEssai.h"
#include "rules/testing/ParametresUtilisateurEssai.h"
#include "runtime/testing/TraductionsEssai.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/tables/RelationRessources.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace orv {
namespace {

// The expected new mark when the item passes its test and when it does not. An empty value means
// that the item is left untouched, which is not the same as being written false.
struct TCasMode
{
    int32_t Mode;
    bool Marque;
    bool Limiter;
    std::optional<bool> SiVrai;
    std::optional<bool> SiFaux;
};

TEST(ModeExtraction, RegleDesModesEnUneTable)
{
    const TCasMode cas[] = {
        // replace: the test, unless limited to marked items
        {0, true, false, true, false},
        {0, false, false, true, false},
        {0, true, true, true, false},
        {0, false, true, std::nullopt, std::nullopt},
        // add: only unmarked items, the limit changes nothing
        {1, true, false, std::nullopt, std::nullopt},
        {1, false, false, true, false},
        {1, true, true, std::nullopt, std::nullopt},
        {1, false, true, true, false},
        // remove: only marked items, the opposite of the test
        {2, true, false, false, true},
        {2, false, false, std::nullopt, std::nullopt},
        {2, true, true, false, true},
        {2, false, true, std::nullopt, std::nullopt},
    };
    // A row is read twice, once per result of the test. Mode 2 on a marked item gives false when
    // it matches and true when it does not, so what does not match stays marked.
    for (const TCasMode& c : cas) {
        SCOPED_TRACE(testing::Message() << "mode " << c.Mode << " marque " << c.Marque << " limite " << c.Limiter);
        EXPECT_EQ(NouvelleMarqueSelonMode(c.Mode, c.Marque, true, c.Limiter), c.SiVrai);
        EXPECT_EQ(NouvelleMarqueSelonMode(c.Mode, c.Marque, false, c.Limiter), c.SiFaux);
    }
    // A mode outside 0 to 2 changes no mark, and DefinirModeExtraction refuses it: after 2, asking
    // for 7 leaves 2.
    EXPECT_EQ(NouvelleMarqueSelonMode(3, false, true, false), std::nullopt);
    TEtatExtraction etat;
    DefinirModeExtraction(etat, 2);
    DefinirModeExtraction(etat, 7);
    EXPECT_EQ(etat.ModeExtraction, 2);
}

// The fixture's courses start out extracted, hence the ToutMarquer(false) at the start of tests
// that watch marks appear. The members depend on one another in their order of declaration: E is
// built from the base of F, and X from the context of E.
class ExtractionCoursTest : public testing::Test
{
protected:
    bool Extrait(uint32_t ACours) const { return F.Base->XiCours()->Get(ACours).EstExtrait; }
    void Marquer(uint32_t ACours, bool AValeur)
    {
        TypeCours c = F.Base->XiCours()->Get(ACours);
        c.EstExtrait = AValeur;
        F.Base->XiCours()->ModifierArticle(ACours, c);
    }
    void ToutMarquer(bool AValeur)
    {
        for (uint32_t n : F.Base->XiCours()->NumerosArticles())
            Marquer(n, AValeur);
    }
    // The numbers come in the order of the table, so the lists expected by the tests have to be
    // written in that order.
    std::vector<uint32_t> Extraits() const
    {
        std::vector<uint32_t> r;
        for (uint32_t n : F.Base->XiCours()->NumerosArticles())
            if (Extrait(n))
                r.push_back(n);
        return r;
    }

    test::TTraductionsEssai T;
    test::TBaseEssaiRelations F;
    test::TExtractionEssai<test::TParametresUtilisateurEssai> E{*F.Base};
    TExtractionCours X{E.Contexte};
};

TEST_F(ExtractionCoursTest, UneFamilleEstMarqueeEtDemarqueeEntiere)
{
    ToutMarquer(false);
    F.Base->XiCours()->_Courant()->Acceder(F.MathsA);
    // Marking one child reaches its parent and its brother. The cursor stands on another course,
    // which must not be marked by mistake.
    X.MarquerCours(F.EPSFils2, true, false);
    EXPECT_TRUE(Extrait(F.EPSPere));
    EXPECT_TRUE(Extrait(F.EPSFils1));
    EXPECT_TRUE(Extrait(F.EPSFils2));
    EXPECT_FALSE(Extrait(F.MathsA));

    F.Base->XiCours()->_Courant()->Acceder(F.EPSFils1);
    // This variant receives no number and works on the current course, here the first child; the
    // family is unmarked as a whole and the cursor stays on that child.
    X.MarquerCoursExtrait(false, false);
    EXPECT_EQ(Extraits(), std::vector<uint32_t>{});
    EXPECT_EQ(F.Base->XiCours()->_Courant()->Numero(), F.EPSFils1);
}

TEST_F(ExtractionCoursTest, LaFamilleZeroMarqueToutEtLaCourantResteEnPlace)
{
    ToutMarquer(false);
    F.Base->XiCours()->_Courant()->Acceder(F.LatinCours);
    X.ChoisirExtraction(0);
    EXPECT_EQ(Extraits(), F.Base->XiCours()->NumerosArticles());
    EXPECT_EQ(F.Base->XiCours()->_Courant()->Numero(), F.LatinCours);
    EXPECT_TRUE(E.Ecrans.Journal.contains(QStringLiteral("actualiser")));
}

TEST_F(ExtractionCoursTest, ChoisirUneFamilleNeGardeQueSesCours)
{
    TypeCours c = F.Base->XiCours()->Get(F.FrancaisB);
    c.Familles.Inclure(3);
    F.Base->XiCours()->ModifierArticle(F.FrancaisB, c);
    X.ChoisirExtraction(3);
    EXPECT_EQ(Extraits(), std::vector<uint32_t>{F.FrancaisB});
    EXPECT_EQ(E.Etat.FamilleExtraction, 3);
}

TEST_F(ExtractionCoursTest, NommerUneFamilleRetireLeMembreDesCoursHorsExtraction)
{
    // Every course starts in family 2; only the extracted, visible courses of the period keep it.
    for (uint32_t n : F.Base->XiCours()->NumerosArticles()) {
        TypeCours c = F.Base->XiCours()->Get(n);
        c.Familles.Inclure(2);
        // MathsA alone meets the three conditions. FrancaisB is extracted but not visible, Impose
        // is extracted but outside the period, and the others are not extracted.
        c.EstExtrait = n == F.MathsA || n == F.FrancaisB || n == F.Impose;
        c.EstVisualisable = n != F.FrancaisB;
        c.DansDomaine = n != F.Impose;
        F.Base->XiCours()->ModifierArticle(n, c);
    }
    X.NommerExtraction(2);
    for (uint32_t n : F.Base->XiCours()->NumerosArticles())
        EXPECT_EQ(F.Base->XiCours()->Get(n).Familles.Contient(2), n == F.MathsA) << n;

    // Cancelled: nothing changes.
    E.Ecrans.Reponse = false;
    // LatinCours lost family 2 in the first call. Now marked, it would be a candidate to receive
    // it, were the dialog not cancelled.
    Marquer(F.LatinCours, true);
    X.NommerExtraction(2);
    EXPECT_FALSE(F.Base->XiCours()->Get(F.LatinCours).Familles.Contient(2));
}

TEST_F(ExtractionCoursTest, AjouterLaSelectionDejaMarqueeNeChangeRien)
{
    ToutMarquer(false);
    Marquer(F.MathsA, true);
    Marquer(F.EPSPere, true);
    Marquer(F.EPSFils1, true);
    Marquer(F.EPSFils2, true);
    const std::vector<uint32_t> avant = Extraits();
    E.Ecrans.Fiche = {F.MathsA, F.EPSFils1};
    // The modes of ExtraireCours are numbered differently from those of the table above: 1
    // replaces, 2 removes and 3 adds, where the others use 0, 1 and 2.
    X.ExtraireCours(3);
    EXPECT_EQ(Extraits(), avant);
    E.Ecrans.Fiche = {F.FrancaisB};
    X.ExtraireCours(3);
    EXPECT_TRUE(Extrait(F.FrancaisB));
}

TEST_F(ExtractionCoursTest, EnleverUnSeulFilsGardeLaFamilleEtLeDit)
{
    // The message is built from a translated text, so the test loads it before the command runs.
    ASSERT_TRUE(T.Charger({{QStringLiteral("SupTraiterCoursCoursNaPasEteTraite"), QStringLiteral("cours non traité")}}));
    ToutMarquer(true);
    // MathsA is a simple course and goes. EPSFils1 comes without its brother, so its family is
    // kept whole, the message counts one course not treated, and the sheet is left showing that
    // course.
    E.Ecrans.Fiche = {F.MathsA, F.EPSFils1};
    X.ExtraireCours(2);
    EXPECT_FALSE(Extrait(F.MathsA));
    EXPECT_TRUE(Extrait(F.EPSPere));
    EXPECT_TRUE(Extrait(F.EPSFils1));
    EXPECT_EQ(E.Ecrans.Messages, QStringList{QStringLiteral("1 cours non traité")});
    EXPECT_EQ(E.Ecrans.Fiche, std::vector<uint32_t>{F.EPSFils1});

    // Both brothers selected: the family goes.
    E.Ecrans.Fiche = {F.EPSFils1, F.EPSFils2};
    E.Ecrans.Messages.clear();
    X.ExtraireCours(2);
    EXPECT_FALSE(Extrait(F.EPSPere));
    EXPECT_FALSE(Extrait(F.EPSFils2));
    EXPECT_TRUE(E.Ecrans.Messages.isEmpty());
}

TEST_F(ExtractionCoursTest, ExtraireLaSelectionRemplaceLExtraction)
{
    ToutMarquer(true);
    E.Ecrans.Fiche = {F.LatinCours, F.EPSFils2};
    X.ExtraireCours(1);
    EXPECT_EQ(Extraits(), (std::vector<uint32_t>{F.LatinCours, F.EPSPere, F.EPSFils1, F.EPSFils2}));
}

TEST_F(ExtractionCoursTest, CoursDesRessourcesSelonLeMode)
{
    // A teacher's line in the relation table is the one that links the teacher to himself; the
    // selection holds these line numbers, not resource numbers.
    const uint32_t ligneDurand = F.Base->XiRelationRessources()->NumeroArticleDeGenre1Ressource1Genre2EtRessource2(
        TypeGenreRessource::Professeur, F.Durand, TypeGenreRessource::Professeur, F.Durand);
    const uint32_t ligneMartin = F.Base->XiRelationRessources()->NumeroArticleDeGenre1Ressource1Genre2EtRessource2(
        TypeGenreRessource::Professeur, F.Martin, TypeGenreRessource::Professeur, F.Martin);
    E.Ecrans.Selection = {ligneDurand};
    X.ExtraireCoursDeLaSelection(0);
    EXPECT_EQ(Extraits(), (std::vector<uint32_t>{F.MathsA, F.LanguesCours, F.Impose, F.NonPlace}));
    EXPECT_TRUE(E.Ecrans.Journal.contains(QStringLiteral("liste cours")));

    E.Ecrans.Selection = {ligneMartin};
    X.ExtraireCoursDeLaSelection(1);
    EXPECT_EQ(Extraits(), (std::vector<uint32_t>{F.MathsA, F.FrancaisB, F.LatinCours, F.LanguesCours, F.Mobile,
                                                 F.Impose, F.NonPlace}));

    // Seven courses are marked at this point. Removing Durand's four (MathsA, LanguesCours,
    // Impose, NonPlace) leaves three, although Martin's extraction had gone over the same table.
    E.Ecrans.Selection = {ligneDurand};
    X.ExtraireCoursDeLaSelection(2);
    EXPECT_EQ(Extraits(), (std::vector<uint32_t>{F.FrancaisB, F.LatinCours, F.Mobile}));
}

TEST_F(ExtractionCoursTest, CoursDuJour)
{
    // Wednesday 2 September 2026, week 1: the lab session and the sports parent through its
    // first child; Monday's maths are not that day.
    E.Ecrans.Semaines = {2, 3};
    X.ExtraireLesCoursDuJour(EncodeDate(2026, 9, 2));
    EXPECT_EQ(Extraits(), (std::vector<uint32_t>{F.TPLabo, F.EPSPere, F.EPSFils1, F.EPSFils2}));
    EXPECT_EQ(E.Ecrans.Semaines, (std::set<uint32_t>{1, 2, 3}));

    // A week already shown leaves the weeks as they are.
    X.ExtraireLesCoursDuJour(EncodeDate(2026, 9, 7));
    EXPECT_EQ(Extraits(), (std::vector<uint32_t>{F.MathsA}));
    EXPECT_EQ(E.Ecrans.Semaines, (std::set<uint32_t>{1, 2, 3}));
}

TEST_F(ExtractionCoursTest, CoursLiesAuxCoursExtraitsSurLesSemainesAffichees)
{
    // One child alone extracted, seen: its parent comes with the whole family.
    ToutMarquer(false);
    // This copy, extracted and visible, is written again later in the test: ToutMarquer(false)
    // clears the mark in the table, and writing the copy restores it.
    TypeCours fils = F.Base->XiCours()->Get(F.EPSFils1);
    fils.EstExtrait = true;
    fils.EstVisualisable = true;
    F.Base->XiCours()->ModifierArticle(F.EPSFils1, fils);
    Marquer(F.MathsA, true);
    X.ExtraireCoursLiesAuxCoursExtraits();
    EXPECT_EQ(Extraits(), (std::vector<uint32_t>{F.MathsA, F.EPSPere, F.EPSFils1, F.EPSFils2}));

    // No week shown: the parent's weeks meet none, nothing is added.
    ToutMarquer(false);
    F.Base->XiCours()->ModifierArticle(F.EPSFils1, fils);
    E.Parametres.Semaines = TypeDomaine();
    X.ExtraireCoursLiesAuxCoursExtraits();
    EXPECT_EQ(Extraits(), std::vector<uint32_t>{F.EPSFils1});

    // A course that is not seen leads to nothing.
    E.Parametres.Semaines = test::TBaseEssaiVide::Semaines(1, 52);
    fils.EstVisualisable = false;
    F.Base->XiCours()->ModifierArticle(F.EPSFils1, fils);
    X.ExtraireCoursLiesAuxCoursExtraits();
    EXPECT_EQ(Extraits(), std::vector<uint32_t>{F.EPSFils1});
}

TEST_F(ExtractionCoursTest, CoursSurJoursFeriesSelonLesSemainesAffichees)
{
    // The All Saints holiday covers weeks 8 and 9: every placed course then, the second-half
    // German course excepted.
    X.ExtraireCoursSurJoursFeries();
    EXPECT_EQ(Extraits(), (std::vector<uint32_t>{F.MathsA, F.FrancaisB, F.TPLabo, F.LatinCours, F.LanguesCours,
                                                 F.EPSPere, F.EPSFils1, F.EPSFils2, F.Impose}));
    EXPECT_TRUE(E.Ecrans.Journal.contains(QStringLiteral("generation")));
    E.Parametres.Semaines = test::TBaseEssaiVide::Semaines(10, 52);
    X.ExtraireCoursSurJoursFeries();
    EXPECT_EQ(Extraits(), std::vector<uint32_t>{});
}

TEST_F(ExtractionCoursTest, CoursSansRessourceEtCoursComplexes)
{
    // Created directly through the fixture, with no relation added, so it is the only course
    // without a resource.
    const uint32_t seul = F.Cours(TypeParenteCours::CoursSimple, TypeEtatCours::APoser, 0, 2, DomainePlein);
    X.ExtraireLesCoursSansRessource();
    EXPECT_EQ(Extraits(), std::vector<uint32_t>{seul});

    // The lab session books the room group three times on the same weeks.
    X.ExtraireLesCoursComplexes();
    const std::vector<uint32_t> complexes = Extraits();
    // Checks one course that must be there and one that must not, rather than the full list.
    EXPECT_NE(std::find(complexes.begin(), complexes.end(), F.TPLabo), complexes.end());
    EXPECT_EQ(std::find(complexes.begin(), complexes.end(), F.MathsA), complexes.end());
}

TEST_F(ExtractionCoursTest, CoursDesServicesSelectionnes)
{
    E.Ecrans.CoursServices = {F.EPSFils1, F.MathsA};
    // A cancelled dialog must leave the marks as they were, which here means every course of the
    // base.
    E.Ecrans.Reponse = false;
    X.ExtraireCoursDesServicesSelectionnes();
    EXPECT_EQ(Extraits(), F.Base->XiCours()->NumerosArticles()) << "cancelled";

    E.Ecrans.Reponse = true;
    X.ExtraireCoursDesServicesSelectionnes();
    EXPECT_EQ(Extraits(), (std::vector<uint32_t>{F.MathsA, F.EPSPere, F.EPSFils1, F.EPSFils2}));

    // FrancaisB is no longer marked, so removing it changes nothing; MathsA goes and the family
    // stays.
    E.Ecrans.CoursServices = {F.MathsA, F.FrancaisB};
    X.EnleverCoursDesServicesSelectionnes();
    EXPECT_EQ(Extraits(), (std::vector<uint32_t>{F.EPSPere, F.EPSFils1, F.EPSFils2}));
}

// The first day is a Monday, day 0 of week 1. Six days later is still week 1, seven days later is
// day 0 of week 2, and 364 days, 52 full weeks, lead to week 53. The day before gives day 6 of
// week 0, so the division has to round down and not towards zero.
TEST(JourEtSemaine, JourDeLaSemaineEtSemaineDeLAnnee)
{
    const TDateTime premiere = EncodeDate(2026, 8, 31);
    const struct
    {
        TDateTime Date;
        uint32_t Jour, Semaine;
    } cas[] = {{EncodeDate(2026, 8, 31), 0, 1}, {EncodeDate(2026, 9, 6), 6, 1},
               {EncodeDate(2026, 9, 7), 0, 2},  {EncodeDate(2026, 8, 30), 6, 0},
               {premiere + 364.0, 0, 53}};
    for (const auto& c : cas) {
        // 9 is neither a day nor a week expected here, so a result left unwritten would show.
        uint32_t j = 9, s = 9;
        JourEtSemaineDeDate(c.Date, premiere, j, s);
        EXPECT_EQ(j, c.Jour);
        EXPECT_EQ(s, c.Semaine);
    }
    // Weeks 0 and 53 are refused even with all 64 bits set: the limits 1 to 52 are tested as such,
    // not left to the content of the mask.
    EXPECT_FALSE(SemaineDansDomaine(53, ~uint64_t(0)));
    EXPECT_FALSE(SemaineDansDomaine(0, ~uint64_t(0)));
    EXPECT_TRUE(SemaineDansDomaine(52, TypeDomaine::Masque));
}

} // namespace
} // namespace orv
