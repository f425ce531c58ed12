// The programme rows over a small base with the real programme services: the hidden
// no-programme row, collapsed programmes, the order of contents, the services texts, the
// lesson numbers, and the choice dialog's local expanding.

#include "screens/programmes/SupAffProgramme.h"

#include "business/programmes/Programmes.h"
#include "runtime/testing/TraductionsEssai.h"
#include "screens/programmes/testing/BaseProgrammesEssai.h"

#include <gtest/gtest.h>

#include <QStringList>

namespace orv {
namespace {

class AffichageProgramme : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The checks below compare whole French strings, so the dictionary is filled before each
        // test, and a failed load stops the set-up at once. The lesson text keeps its trailing
        // space because the number is joined straight onto it: "Séance " and 4 give "Séance 4".
        ASSERT_TRUE(Traductions.Charger({{QStringLiteral("SupConstAucun1"), QStringLiteral("aucun")},
                                         {QStringLiteral("SupProgrammeServiceAssocie"), QStringLiteral("services associés")},
                                         {QStringLiteral("SupProgrammeContenuNumeroSeance"), QStringLiteral("Séance ")}}));
    }

    // What the shown rows say: "P:name" for a programme, "  C:name" for a content.
    QStringList Lignes() const
    {
        // Rows are counted from 1, and the loop stops at the number of shown rows, so a hidden row
        // never enters the list even though Ligne() can still reach it.
        QStringList l;
        for (int32_t r = 1; r <= T.NombreLignesAffichees(); ++r) {
            const TypeAffichageProgramme* L = T.Ligne(r);
            // The no-programme row is tested first and reduced to "-", which keeps its translated
            // name out of the comparisons.
            l << (L->EstLigneSansProgramme() ? QStringLiteral("-")
                  : L->EstLigneProgramme()   ? QStringLiteral("P:") + L->NomProgramme
                                             : QStringLiteral("  C:") + L->NomContenu);
        }
        return l;
    }

    test::TBaseProgrammesEssai F;
    test::TTraductionsEssai Traductions;
    TXiAffichageProgramme T;
};

// A teacher without programmes still gets one row. It lies past the shown count of 0, yet Ligne(1)
// answers it, so the two counts must not be used for one another.
TEST_F(AffichageProgramme, SansProgrammeSeuleLaLigneCachee)
{
    T.Remplir(*F.Base, {F.Durand});
    EXPECT_EQ(T.NombreLignesAffichees(), 0);
    ASSERT_EQ(T.NombreLignes(), 1);
    EXPECT_TRUE(T.Ligne(1)->EstLigneSansProgramme());
    EXPECT_FALSE(T.Ligne(1)->EstExtrait);
    EXPECT_EQ(T.Ligne(1)->NomProgramme, QStringLiteral("aucun"));
}

// Two programmes, three contents and the no-programme row make 6 rows, of which 4 are shown. The
// programmes are created in reverse of the expected order, so creation order cannot pass for
// sorting.
TEST_F(AffichageProgramme, OrdreEtProgrammeReplie)
{
    const uint32_t b = F.Programme(F.Durand, QStringLiteral("Géométrie"), false);
    const uint32_t a = F.Programme(F.Durand, QStringLiteral("algèbre"));
    F.Contenu(b, QStringLiteral("Triangles"));
    const uint32_t c1 = F.Contenu(a, QStringLiteral("Équations"));
    F.Contenu(a, QStringLiteral("Fonctions"));
    // "Équations" was created first; moving it to order 2 puts "Fonctions" ahead of it, which
    // shows that contents follow their stored order and not their creation or their name.
    ASSERT_TRUE(ModifierNoOrdreContenuProgramme(*F.Base, c1, 2, true));
    // Belongs to a teacher who is not handed to Remplir, so it must add neither a shown nor a
    // hidden row to the count of 6.
    F.Programme(F.Martin, QStringLiteral("Autre enseignant"));

    T.Remplir(*F.Base, {F.Durand});
    // Case ignored: "algèbre" before "Géométrie"; the contents by order; the collapsed
    // programme's content hidden, after every shown row.
    EXPECT_EQ(Lignes(), (QStringList{QStringLiteral("P:algèbre"), QStringLiteral("  C:Fonctions"),
                                     QStringLiteral("  C:Équations"), QStringLiteral("P:Géométrie")}));
    ASSERT_EQ(T.NombreLignes(), 6);
    // The hidden rows: the no-programme row (no resource) first.
    EXPECT_TRUE(T.Ligne(5)->EstLigneSansProgramme());
    EXPECT_EQ(T.Ligne(6)->NomContenu, QStringLiteral("Triangles"));
    EXPECT_FALSE(T.Ligne(6)->EstExtrait);
    // A row's rank and a content's order are different numbers: "Équations" is on row 3, after its
    // programme and "Fonctions", while its order inside the programme is 2.
    EXPECT_EQ(T.RangDe(a, c1), 3);
    EXPECT_EQ(T.OrdreDuRang(3), 2);
    EXPECT_EQ(T.ProgrammeDuRang(4), b);
    // An unknown programme gives 0, which can stand for "not found" because rows start at 1.
    EXPECT_EQ(T.RangDe(12345, 0), 0);
}

// The programme is stored collapsed. The local toggle shows its content in this display only, and
// a second toggle returns to the two rows there were before.
TEST_F(AffichageProgramme, DeploiementLocalDuDialogue)
{
    const uint32_t p = F.Programme(F.Durand, QStringLiteral("Histoire"), false);
    F.Contenu(p, QStringLiteral("Rome"));
    T.Remplir(*F.Base, {F.Durand});
    T.MontrerLigneSansProgramme();
    EXPECT_EQ(Lignes(), (QStringList{QStringLiteral("-"), QStringLiteral("P:Histoire")}));
    T.BasculerDeploiementLocal(p);
    EXPECT_EQ(Lignes(), (QStringList{QStringLiteral("-"), QStringLiteral("P:Histoire"), QStringLiteral("  C:Rome")}));
    // Nothing stored.
    EXPECT_FALSE(ProgrammeEstDeploye(*F.Base, p));
    T.BasculerDeploiementLocal(p);
    EXPECT_EQ(T.NombreLignesAffichees(), 2);
}

// The text has three forms: empty without a service, the details in brackets for a single one, and
// a bare count from two on. The last argument before the names decides whether the teachers are
// added.
TEST_F(AffichageProgramme, TextesDesServices)
{
    const uint32_t maths = F.Matiere(QStringLiteral("Maths"));
    const uint32_t p = F.Programme(F.Durand, QStringLiteral("Maths 6e"));
    EXPECT_EQ(TexteServicesDuProgramme(*F.Base, p, true), QString());

    F.Associer(p, {F.Classe6A, F.TD6BG1}, {F.Durand}, maths);
    EXPECT_EQ(TexteServicesDuProgramme(*F.Base, p, false), QStringLiteral("[Maths - 6A, 6B G1]"));
    EXPECT_EQ(TexteServicesDuProgramme(*F.Base, p, true), QStringLiteral("[Maths - 6A, 6B G1 - Durand]"));
    // Names as the caller gives them.
    TNomsAffichageProgramme noms{[](uint32_t) { return QStringLiteral("M"); },
                                 [](uint32_t) { return QStringLiteral("R"); }};
    // The first function names the subject and the second names both the public and the teachers:
    // one M, then two R for the class and the group, then one R for the teacher.
    EXPECT_EQ(TexteServicesDuProgramme(*F.Base, p, true, noms), QStringLiteral("[M - R, R - R]"));

    // Same subject and teacher but another class: it counts as a second service and is not merged
    // into the first, so the details give way to the count.
    F.Associer(p, {F.Classe6B}, {F.Durand}, maths);
    EXPECT_EQ(TexteServicesDuProgramme(*F.Base, p, true), QStringLiteral("[2 services associés]"));
}

// Lesson numbers run on from one content to the next within the programme. Lengths 3, 1 and 2 give
// 1 to 3, then 4, then 5 to 6; a content of one lesson shows a single number, not a range. The
// total reads contents/lessons, here 3/6.
TEST_F(AffichageProgramme, NumerosDeSeancesEtTotaux)
{
    const uint32_t p = F.Programme(F.Durand, QStringLiteral("Français"));
    const uint32_t a = F.Contenu(p, QStringLiteral("Lecture"), 3);
    const uint32_t b = F.Contenu(p, QStringLiteral("Dictée"), 1);
    const uint32_t c = F.Contenu(p, QStringLiteral("Rédaction"), 2);
    EXPECT_EQ(LibelleSeancesContenu(*F.Base, a), QStringLiteral("Séance 1 - Séance 3"));
    EXPECT_EQ(LibelleSeancesContenu(*F.Base, b), QStringLiteral("Séance 4"));
    EXPECT_EQ(LibelleSeancesContenu(*F.Base, c), QStringLiteral("Séance 5 - Séance 6"));
    EXPECT_EQ(TexteContenusEtSeances(*F.Base, p), QStringLiteral("3/6"));
}

TEST_F(AffichageProgramme, RechercheSaisie)
{
    F.Programme(F.Durand, QStringLiteral("Anglais"));
    const uint32_t h = F.Programme(F.Durand, QStringLiteral("Histoire"));
    const uint32_t z = F.Programme(F.Durand, QStringLiteral("Zoologie"));
    T.Remplir(*F.Base, {F.Durand});
    EXPECT_EQ(T.RangDuProgrammeSaisi(*F.Base, QStringLiteral("h"), 1), T.RangDe(h, 0));
    // No programme starts with "i", so the search lands on the next name in order, "Zoologie", not
    // on "Histoire" before it.
    EXPECT_EQ(T.RangDuProgrammeSaisi(*F.Base, QStringLiteral("i"), 1), T.RangDe(z, 0));
    // Past every name of the base: its last programme by (resource, name).
    EXPECT_EQ(T.RangDuProgrammeSaisi(*F.Base, QStringLiteral("zz"), 1), T.RangDe(z, 0));
}

} // namespace
} // namespace orv
