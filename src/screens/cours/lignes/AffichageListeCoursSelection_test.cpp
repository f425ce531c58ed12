/*
 * Exercises the course list end to end: display values computed on demand, selection by rank and
 * by course number, type-ahead search and hints. A test takes the list from f, fills it with
 * Initialiser, acts on it and reads back ranks, course numbers or texts. Ranks count from 1,
 * headings included, and a course that is not on show has rank 0. Folding, unfolding and sorting
 * can all move lines, so a rank has to be asked again after such a change.
 */
#include "screens/cours/lignes/AffichageListeCours.h"

#include "business/familles/SelectionFamille.h"
#include "data/lignes/CleTriTexte.h"
#include "domain/referentiel/CopieUtilisateur.h"
#include "screens/cours/testing/ListeCoursEssai.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace orv {
namespace {

using K = TypeColonneCours;

// googletest builds a new fixture for each TEST_F, so the folded headings, edited courses and
// selection held through f start afresh every time.
class AffichageListeCoursSelectionTest : public ::testing::Test
{
protected:
    // A fatal failure in SetUp keeps the test body from running, so no expected text is compared
    // when Traduit is false.
    void SetUp() override { ASSERT_TRUE(f.Traduit); }

    // Maths under "Alpha" and "Beta", French under "Beta", the rest without rubric; every
    // heading unfolded but Beta.
    void Rubriques()
    {
        Ident = f.Famille(QStringLiteral("Options"));
        Alpha = f.SousFamille(QStringLiteral("Alpha"));
        Beta = f.SousFamille(QStringLiteral("Beta"));
        f.Classer(b.MathsA, Alpha);
        f.Classer(b.MathsA, Beta);
        f.Classer(b.FrancaisB, Beta);
        // 0 is the heading of the courses without rubric. Beta is left out and so starts folded,
        // which hides French entirely, as it is classed nowhere else, while Maths stays visible
        // under Alpha.
        f.Deployees.AjouterValeurs({0, Alpha});
        // Comes last, so that the list is filled with the classing and the unfolded headings
        // already in place.
        f.Liste().Initialiser(Ident, 1, true, false);
    }

    test::TListeCoursEssai f;
    // Refers to a member of f, so it has to stay declared after f: members are built in the order
    // of their declaration.
    test::TBaseEssaiRelations& b = f.B;
    // Given their values by Rubriques(); they stay 0 in a test that does not call it.
    uint32_t Ident = 0, Alpha = 0, Beta = 0;
};

TEST_F(AffichageListeCoursSelectionTest, LesValeursSontCalculeesAuPremierAffichage)
{
    TAffichageListeCours& l = f.Liste();
    l.Initialiser(0, 1, false, false);
    const uint32_t rang = l.RangDuNumero(b.MathsA);
    TypeAffichageListeCours ligne;
    // The read with false comes first, before a read with true can have computed the row; it gives
    // the row without its display texts.
    ASSERT_TRUE(l.GetElementDeRang(rang, false, ligne));
    EXPECT_FALSE(ligne.EstCalcule);
    EXPECT_TRUE(ligne.Professeurs.isEmpty());
    ASSERT_TRUE(l.GetElementDeRang(rang, true, ligne));
    EXPECT_TRUE(ligne.EstCalcule);
    EXPECT_TRUE(ligne.Professeurs.contains(QStringLiteral("Durand"))) << ligne.Professeurs.toStdString();
    EXPECT_FALSE(ligne.JourHeure.isEmpty());
    // True as soon as the course's domain shares something with the displayed one.
    EXPECT_TRUE(ligne.EstDansDomaineAffichage);
    // No line at that rank: false and an empty record.
    EXPECT_FALSE(l.GetElementDeRang(l.NombreArticlesVisibles() + 1, true, ligne));
    // The record still held the Maths row from the read above, so this also shows that a failed
    // read empties it.
    EXPECT_EQ(ligne.Numero, 0u);
}

TEST_F(AffichageListeCoursSelectionTest, PloyerUneRubriqueRetireSesRangsDeLaSelection)
{
    Rubriques();
    TAffichageListeCours& l = f.Liste();
    l.PloyerOuDeployerLaRubriqueNumero(Beta, true);
    // Taken after Beta is unfolded, as its new lines can shift the others.
    const uint32_t sousAlpha = f.RangSous(Alpha, b.MathsA);
    const uint32_t sousBeta = f.RangSous(Beta, b.FrancaisB);
    // The row table's own selection: no list is on show in this test.
    l.SetSelection({sousAlpha, sousBeta});
    EXPECT_EQ(l.GetSelection().size(), 2u);
    l.PloyerOuDeployerLaRubriqueNumero(Alpha, false);
    // The lines under Alpha are gone and French may have moved, so its rank is asked again instead
    // of reusing sousBeta.
    EXPECT_EQ(l.GetSelection(), std::vector<uint32_t>{f.RangSous(Beta, b.FrancaisB)});
}

TEST_F(AffichageListeCoursSelectionTest, SelectionnerUnCoursSousUneRubriquePloyeeLaDeploieEtLeNote)
{
    Rubriques();
    TAffichageListeCours& l = f.Liste();
    // Rank 0: French stands only under Beta, which is folded.
    ASSERT_EQ(l.RangDuNumero(b.FrancaisB), 0u);
    l.SetSelectionSelonCours({b.FrancaisB, b.MathsA});
    EXPECT_TRUE(f.Deployees.Contient(Beta));
    const uint32_t rang = l.RangDuNumero(b.FrancaisB);
    ASSERT_NE(rang, 0u);
    // The call named French first; the result does not follow the order of the call.
    EXPECT_EQ(l.GetCoursSelectionnes(), (std::vector<uint32_t>{b.MathsA, b.FrancaisB}));
    // Maths was shown under Alpha: that copy is the one selected.
    EXPECT_EQ(l.GetSelection(), (std::vector<uint32_t>{f.RangSous(Alpha, b.MathsA), rang}));
    EXPECT_EQ(l.NumeroPremierCoursSelectionne(), b.MathsA);
}

TEST_F(AffichageListeCoursSelectionTest, LaSelectionSurvitAUneMiseAJourQuandOnLeDemande)
{
    Rubriques();
    TAffichageListeCours& l = f.Liste();
    l.SetSelectionSelonCours({b.MathsA, b.LatinCours});
    // The two updates differ only by their third argument: with true the selection is kept, with
    // false it ends empty, Maths included, although Latin alone is updated.
    l.MettreAJourLignes({b.LatinCours}, false, true, false);
    EXPECT_EQ(l.GetCoursSelectionnes(), (std::vector<uint32_t>{b.MathsA, b.LatinCours}));
    l.MettreAJourLignes({b.LatinCours}, false, false, false);
    EXPECT_EQ(l.NombreCoursSelectionnes(), 0);
}

TEST_F(AffichageListeCoursSelectionTest, PereEtFilsNeDonnentQueLePereEtToutSelectionnerSansPeres)
{
    TAffichageListeCours& l = f.Liste();
    l.Initialiser(0, 1, false, false);
    // The row table's own selection: no list is on show in this test.
    l.SetSelection({l.RangDuNumero(b.EPSPere), l.RangDuNumero(b.EPSFils1), l.RangDuNumero(b.MathsA)});
    // The child is dropped because its parent is selected too; selected alone, below, it is kept.
    EXPECT_EQ(l.GetCoursSelectionnesSansCoursFils(), (std::vector<uint32_t>{b.MathsA, b.EPSPere}));
    l.SetSelection({l.RangDuNumero(b.EPSFils1)});
    EXPECT_EQ(l.GetCoursSelectionnesSansCoursFils(), std::vector<uint32_t>{b.EPSFils1});

    struct Cas
    {
        bool AvecPeres;
        int32_t Nombre;
        int32_t SaufPeres;
    };
    // With the parents, 12 courses are selected and one of them is a parent, hence 12 - 1 = 11.
    // Without them that parent is not selected and both counts are 11.
    for (const Cas& cas : {Cas{true, 12, 11}, Cas{false, 11, 11}}) {
        l.ToutSelectionner(cas.AvecPeres);
        EXPECT_EQ(l.NombreCoursSelectionnes(), cas.Nombre) << cas.AvecPeres;
        EXPECT_EQ(l.NombreCoursSelectionnesSaufPeres(), cas.SaufPeres) << cas.AvecPeres;
        EXPECT_EQ(l.NumeroPremierCoursSelectionne(), l.NumeroDuRang(1)) << cas.AvecPeres;
    }
    // The selection is still that of the last case, 11 courses, so taking Maths out leaves 10.
    l.EnleverCoursDeLaSelection({b.MathsA});
    EXPECT_EQ(l.NombreCoursSelectionnes(), 10);
}

TEST_F(AffichageListeCoursSelectionTest, RechercheAuClavier)
{
    // Two places an hour: 2h, 10h and 9h.
    f.Modifier(b.MathsA, [](TypeCours& C) { C.Duree = 4; });
    f.Modifier(b.FrancaisB, [](TypeCours& C) { C.Duree = 20; });
    f.Modifier(b.TPLabo, [](TypeCours& C) { C.Duree = 18; });
    TAffichageListeCours& l = f.Liste(K::ColCoursDuree, K::ColCoursJourHeure);
    // The list is not filled yet: with no line to search, the answer is -1.
    EXPECT_EQ(l.GetRangPourParseur(QStringLiteral("9h")), -1);
    l.Initialiser({b.MathsA, b.FrancaisB, b.TPLabo}, 0, 1, false, false);
    // Rising durations: 4, 18 and 20 places.
    ASSERT_EQ(f.Lignes(), (std::vector<uint32_t>{b.MathsA, b.TPLabo, b.FrancaisB}));
    struct Cas
    {
        const char* Texte;
        int32_t Rang;
    };
    // The answer is the first line not below the text. "9h30" is 570 minutes, so 19 places, and
    // the first duration reaching that is the 20 of rank 3. "11h" is 22 places, beyond every line,
    // and falls back on the last one.
    for (const Cas& cas : {Cas{"9h", 2}, Cas{"9", 2}, Cas{"2h", 1}, Cas{"9h30", 3}, Cas{"11h", 3}, Cas{"1h", 1}})
        EXPECT_EQ(l.GetRangPourParseur(QString::fromUtf8(cas.Texte)), cas.Rang) << cas.Texte;
    l.SetColTri1(K::ColCoursCouleur);
    EXPECT_EQ(l.GetRangPourParseur(QStringLiteral("9h")), -1);
    // On a text column the first line not below the text.
    l.SetColTri1(K::ColCoursProf);
    EXPECT_EQ(l.NumeroDuRang(uint32_t(l.GetRangPourParseur(QStringLiteral("mar")))), b.FrancaisB);

    // Lists of one and two lines: the walk reads rows ahead of the line it compares.
    l.SetColTri1(K::ColCoursDuree);
    struct CasCourt
    {
        std::vector<uint32_t> Cours;
        const char* Texte;
        int32_t Rang;
    };
    // A single line gives 1 whether it matches or serves as the fallback. With two, "9h" (18
    // places) passes the 4 of Maths and stops at the 20 of French, while "11h" (22) passes both
    // and ends on the last line.
    const CasCourt courts[] = {{{b.MathsA}, "1h", 1},        {{b.MathsA}, "9h", 1},
                               {{b.MathsA, b.FrancaisB}, "1h", 1}, {{b.MathsA, b.FrancaisB}, "9h", 2},
                               {{b.MathsA, b.FrancaisB}, "11h", 2}};
    for (const CasCourt& c : courts) {
        l.Initialiser(c.Cours, 0, 1, false, false);
        EXPECT_EQ(l.GetRangPourParseur(QString::fromUtf8(c.Texte)), c.Rang) << c.Cours.size() << " " << c.Texte;
    }
}

// On the teacher column, several lines show the same teacher: typing each line's text, and texts
// between and after them, lands on the first line whose teacher text is not below the typed one,
// as the lines are read one after the other (a line's text is compared, never the previous one's).
TEST_F(AffichageListeCoursSelectionTest, RechercheAuClavierSurDesTextesQuiSeRepetent)
{
    TAffichageListeCours& l = f.Liste(K::ColCoursProf, K::ColCoursJourHeure);
    l.Initialiser(0, 1, false, false);
    const uint32_t nombre = l.NombreArticlesVisibles();
    ASSERT_GT(nombre, 3u);
    std::vector<QString> textes;
    // The hint of this column comes from TexteColonne, like the text the search compares. Ranks
    // start at 1 and the vector at 0, hence the r - 1 further down.
    for (uint32_t r = 1; r <= nombre; ++r)
        textes.push_back(l.GetHint(QStringLiteral("ColCoursProf"), r));
    // Without two equal neighbours the search would not reuse its previous comparison, and the
    // test would show nothing about it.
    ASSERT_NE(std::adjacent_find(textes.begin(), textes.end()), textes.end()) << "two lines of one teacher follow";
    std::vector<QString> tapes = textes;
    for (const char* autre : {"", "a", "m", "mar", "zzz"})
        tapes.push_back(QString::fromUtf8(autre));
    for (const QString& tape : tapes) {
        const QByteArray cle = CleTriTexte(tape);
        int32_t attendu = int32_t(nombre);
        // The reference is a plain walk that makes the key of every line anew; the search, which
        // skips repeated keys, has to agree with it.
        for (uint32_t r = 1; r <= nombre; ++r)
            if (ComparerClesTri(CleTriTexte(textes[r - 1]), cle) >= 0) {
                attendu = int32_t(r);
                break;
            }
        EXPECT_EQ(l.GetRangPourParseur(tape), attendu) << tape.toStdString();
    }
}

TEST_F(AffichageListeCoursSelectionTest, BullesUnProprietaireDisparuEtUneEntete)
{
    TypeCopieUtilisateur copie;
    b.Base->XiCopieUtilisateur()->InitialiserArticle(copie);
    copie.Nom = QStringLiteral("Dupont");
    const uint32_t dupont = b.Base->XiCopieUtilisateur()->CreerCS(copie);
    f.Modifier(b.MathsA, [&](TypeCours& C) { C.Proprietaire = dupont; });
    f.Modifier(b.FrancaisB, [&](TypeCours& C) { C.Proprietaire = dupont; });
    // The user is reported as gone while the copy stays in the base, so the hint can still name
    // him.
    f.Disparus.insert(dupont);
    TAffichageListeCours& l = f.Liste();
    l.Initialiser(0, 1, false, false);
    const uint32_t rang = l.RangDuNumero(b.MathsA);
    EXPECT_EQ(l.GetHint(QStringLiteral("ColCoursProprietaire"), rang), QStringLiteral("Dupont a disparu"));
    EXPECT_TRUE(l.AutoriserHint(QStringLiteral("ColCoursProprietaire"), rang));
    f.Disparus.clear();
    const uint32_t rangFrancais = l.RangDuNumero(b.FrancaisB);
    EXPECT_EQ(l.GetHint(QStringLiteral("ColCoursProprietaire"), rangFrancais), QStringLiteral("Dupont"));
    // The hint still has a text but is not allowed: for the owner column only a vanished user
    // allows it.
    EXPECT_FALSE(l.AutoriserHint(QStringLiteral("ColCoursProprietaire"), rangFrancais));
    EXPECT_EQ(l.GetHint(QStringLiteral("ColCoursFractionnement"), rang), QStringLiteral("SupConstFixe"));
    // An unknown column name gives an empty hint rather than an error.
    EXPECT_TRUE(l.GetHint(QStringLiteral("ColCoursInconnue"), rang).isEmpty());

    Rubriques();
    // Rank 1 is now a heading, whose course number is 0. It has no hint, even for
    // ColCoursNbSeancesPlacables, which is allowed on any course line.
    ASSERT_EQ(l.NumeroDuRang(1), 0u);
    EXPECT_TRUE(l.GetHint(QStringLiteral("ColCoursProprietaire"), 1).isEmpty());
    EXPECT_FALSE(l.AutoriserHint(QStringLiteral("ColCoursNbSeancesPlacables"), 1));
}

TEST_F(AffichageListeCoursSelectionTest, SelectionParRubriquesRestaureeEtVide)
{
    Rubriques();
    TAffichageListeCours& l = f.Liste();
    IPtr<ISelectionFamille> s = CreerSelectionFamille();
    s->AjouterUnArticleALaRubrique(Beta, b.MathsA);
    // Maths is selected under Beta, the heading recorded in s, and not under Alpha where it was
    // already on show. Latin has no recorded heading and is found by its number.
    l.SetSelectionSelonRelationFamille(s.get(), {b.MathsA, b.LatinCours}, true);
    EXPECT_TRUE(f.Deployees.Contient(Beta));
    EXPECT_EQ(l.GetSelection(), (std::vector<uint32_t>{f.RangSous(Beta, b.MathsA), l.RangDuNumero(b.LatinCours)}));
    IPtr<ISelectionFamille> relue = CreerSelectionFamille();
    l.RenseignerSelectionFamille(*relue);
    // The way back: the selected line is written out under its own heading, so Beta gets exactly
    // one course.
    EXPECT_EQ(relue->GetArticlesSelectionnesDeRubrique(Beta).Count(), 1);
    // A null selection with no course clears what was selected.
    l.SetSelectionSelonRelationFamille(nullptr, {}, true);
    EXPECT_EQ(l.NombreCoursSelectionnes(), 0);
}

} // namespace
} // namespace orv
