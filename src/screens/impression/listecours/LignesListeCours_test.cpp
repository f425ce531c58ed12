/*
 * Checks how headings and courses become numbered, marked print lines, with stub data in place of
 * the program's courses. Each test hands a list of elements to TLignesListeCours::Construire,
 * which asks the source for a course's teachers and details, then reads the table back by markers,
 * course numbers and line numbers. The first test sets pages of five lines, so a few elements are
 * enough to reach a page end.
 */
#include "screens/impression/listecours/LignesListeCours.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

using namespace orv;

namespace {

class TDetailsEssaiListeCours : public IDetailsLignesCours
{
public:
    uint32_t Numero = 0;
    void RemplirDetails(TypeImpressionCours& ALigne, bool) override
    {
        // A fresh row carrying only the number is enough to tell which course a printed line came
        // from.
        auto rangee = std::make_shared<TypeAffichageListeCours>();
        rangee->Numero = Numero;
        ALigne.Ligne = rangee;
    }
    uint32_t CouleurEtat() override { return 0; }
    QString TexteDebut(const TypeDomaine&) override { return {}; }
    QString TexteDateSemaine(uint32_t) override { return {}; }
};

// Course n has n teachers over the year.
class TSourceEssaiListeCours : public ISourceLignesCours
{
public:
    TypeCoursLignesImpression Cours(uint32_t ANumero) override
    {
        TypeCoursLignesImpression c;
        c.Etat = TypeEtatCours::Pose;
        c.SemainesPlacees = DomainePlein;
        // Each teacher covers DomainePlein, the same weeks as the settings treat, so the course
        // takes one line a teacher: course 3 gives P1, P2 and P3.
        for (uint32_t p = 0; p < ANumero; ++p)
            c.Profs.push_back({p + 1, QStringLiteral("P%1").arg(p + 1), DomainePlein});
        return c;
    }
    // One shared object answers for all the courses: the reference speaks of the course asked
    // last.
    IDetailsLignesCours& Details(uint32_t ANumero) override
    {
        FDetails.Numero = ANumero;
        return FDetails;
    }

private:
    TDetailsEssaiListeCours FDetails;
};

std::vector<TypeMarqueurLigneCours> MarqueursListeCours(const TTableImpressionCours& ATable)
{
    std::vector<TypeMarqueurLigneCours> r;
    // Table lines count from 1 up to and including Nombre().
    for (int32_t i = 1; i <= ATable.Nombre(); ++i)
        r.push_back(ATable.Ligne(i).Marqueur);
    return r;
}

} // namespace

TEST(LignesListeCours, CumulsEtCoursDansLOrdreDesElements)
{
    using M = TypeMarqueurLigneCours;
    TTableImpressionCours table;
    TSourceEssaiListeCours source;
    TypeReglagesLignesCours reglages;
    reglages.SemainesTraitement = DomainePlein;
    reglages.LignesParPage = 5;
    const std::vector<TypeElementListeCours> elements = {
        {true, QStringLiteral("Famille A"), 0}, {false, {}, 2}, {false, {}, 1}, {true, QStringLiteral("Famille B"), 0}, {false, {}, 3}};
    ASSERT_TRUE(TLignesListeCours::Construire(table, reglages, elements, source));
    // Heading, 2 lines, 1 line, heading (page full at 5), then 3 lines on the next page.
    EXPECT_EQ(MarqueursListeCours(table),
              (std::vector<M>{M::LIGNE_CUMUL, M::LIGNE_COURS, M::LIGNE_COURS_SUB, M::LIGNE_COURS, M::LIGNE_CUMUL,
                              M::LIGNE_COURS, M::LIGNE_COURS_SUB, M::LIGNE_COURS_SUB}));
    EXPECT_EQ(table.Ligne(1).Intitule, QStringLiteral("Famille A"));
    ASSERT_NE(table.Ligne(2).Ligne, nullptr);
    EXPECT_EQ(table.Ligne(2).Ligne->Numero, 2u);
    ASSERT_NE(table.Ligne(6).Ligne, nullptr);
    EXPECT_EQ(table.Ligne(6).Ligne->Numero, 3u);
    for (int32_t i = 1; i <= table.Nombre(); ++i)
        EXPECT_EQ(table.Ligne(i).NumeroLigne, uint32_t(i));

    // A three-line course with two lines left on the page moves after blank lines.
    const std::vector<TypeElementListeCours> deplace = {{false, {}, 1}, {false, {}, 1}, {false, {}, 1}, {false, {}, 3}};
    // The same table is built again: eight lines, not sixteen, show that the earlier ones are
    // gone.
    ASSERT_TRUE(TLignesListeCours::Construire(table, reglages, deplace, source));
    EXPECT_EQ(MarqueursListeCours(table),
              (std::vector<M>{M::LIGNE_COURS, M::LIGNE_COURS, M::LIGNE_COURS, M::VIDE, M::VIDE, M::LIGNE_COURS,
                              M::LIGNE_COURS_SUB, M::LIGNE_COURS_SUB}));
}

TEST(LignesListeCours, InterruptionArreteLaConstruction)
{
    TTableImpressionCours table;
    TSourceEssaiListeCours source;
    TypeReglagesLignesCours reglages;
    reglages.SemainesTraitement = DomainePlein;
    int appels = 0;
    const std::vector<TypeElementListeCours> elements = {{false, {}, 1}, {false, {}, 1}, {false, {}, 1}};
    // The callback answers true at its first call and false at its second; two lines stand by then
    // and the third course is not placed.
    EXPECT_FALSE(TLignesListeCours::Construire(table, reglages, elements, source, [&] { return ++appels < 2; }));
    EXPECT_EQ(appels, 2);
    EXPECT_EQ(table.Nombre(), 2);
}
