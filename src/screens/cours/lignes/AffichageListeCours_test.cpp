/*
 * Checks the rows that TAffichageListeCours shows for a small set of courses: which courses get a
 * row, how parents, children and headings are ordered, and what sorting, folding, edit mode and
 * updates do to them. A typical test changes courses through Modifier, fills the list with
 * Initialiser or names the changed courses to MettreAJourLignes, then reads the rows back with
 * Lignes or LignesAvecEntetes. Several tests fill the list again after an update and expect the
 * same rows, so the full fill is the reference. Ranks start at 1, and RangDuNumero gives 0 for a
 * course without a visible row.
 */
#include "screens/cours/lignes/AffichageListeCours.h"

#include "domain/matieres/RegroupementCours.h"
#include "domain/temps/ParametresTemps.h"
#include "rules/tri/TriCours.h"
#include "screens/cours/testing/ListeCoursEssai.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

using K = TypeColonneCours;
using E = TypeEtatCours;
using P = TypeParenteCours;

// The test framework builds a new fixture object for each test, so changes to the courses or to
// f.Deployees do not carry over from one test to the next.
class AffichageListeCoursTest : public ::testing::Test
{
protected:
    // A fatal failure in SetUp keeps the test body from running.
    void SetUp() override { ASSERT_TRUE(f.Traduit); }

    struct TSousFamilles
    {
        uint32_t Famille, Zebre, Alpha;
    };
    // The family "Options", its sub-families "Zèbre" and "alpha" unfolded: MathsA under both,
    // FrancaisB under "Zèbre" alone.
    TSousFamilles DeuxSousFamilles()
    {
        // Braced initialisers run from left to right, so the family is asked for before its two
        // sub-families.
        const TSousFamilles r{f.Famille(QStringLiteral("Options")), f.SousFamille(QStringLiteral("Zèbre")),
                              f.SousFamille(QStringLiteral("alpha"))};
        f.Classer(b.MathsA, r.Zebre);
        f.Classer(b.MathsA, r.Alpha);
        f.Classer(b.FrancaisB, r.Zebre);
        // The 0 goes in beside the two sub-families so that the rows under "(sans rubrique)" show
        // too.
        f.Deployees.AjouterValeurs({0, r.Zebre, r.Alpha});
        return r;
    }

    test::TListeCoursEssai f;
    // Bound to a part of f, so it has to stay declared after it: members are initialised in
    // declaration order.
    test::TBaseEssaiRelations& b = f.B;
};

TEST_F(AffichageListeCoursTest, LesCoursQualifiesDeviennentDesLignesEtLeFilsSuitSonPere)
{
    // Three different reasons to have no row. With 12 courses in the base, 9 rows remain. The
    // second count is 10 because it takes Mobile back in, the only one of the three left out for
    // not being extracted.
    f.Modifier(b.Mobile, [](TypeCours& C) { C.EstExtrait = false; });
    f.Modifier(b.NonPlace, [](TypeCours& C) { C.EstVisualisable = false; });
    f.Modifier(b.Impose, [](TypeCours& C) { C.DansDomaine = false; });
    TAffichageListeCours& l = f.Liste();
    l.Initialiser(0, 1, false, false);
    EXPECT_EQ(l.NombreArticlesVisibles(), 9u);
    EXPECT_EQ(l.NombreExtraitEtNonExtrait(), 10u);
    EXPECT_EQ(l.RangDuNumero(b.Mobile), 0u);
    // The children right under their parent, in their own order.
    const std::vector<uint32_t> lignes = f.Lignes();
    const auto pere = std::find(lignes.begin(), lignes.end(), b.EPSPere);
    // Stops the test unless two rows follow the parent, since the next two lines read them.
    ASSERT_LE(pere + 2, lignes.end() - 1);
    EXPECT_EQ(*(pere + 1), b.EPSFils1);
    EXPECT_EQ(*(pere + 2), b.EPSFils2);

    // With the last argument true, non-extracted courses get rows: Mobile comes back and the count
    // goes from 9 to 10. NonPlace and Impose stay out, as that argument does not concern them.
    l.Initialiser(0, 1, false, true);
    EXPECT_NE(l.RangDuNumero(b.Mobile), 0u);
    EXPECT_EQ(l.NombreArticlesVisibles(), 10u);
}

// A child whose parent has no row compares equal to every row: its article number places it.
TEST_F(AffichageListeCoursTest, UnFilsSansPereSeRangeSelonSonArticle)
{
    struct Cas
    {
        bool FilsEnPremier;
        std::vector<uint32_t> Attendu;
    };
    // The expected numbers come from the fixture's base while the rows come from g's. They can be
    // compared because both bases are built the same way and number their courses alike.
    for (const Cas& cas : {Cas{true, {b.EPSFils1, b.MathsA, b.FrancaisB}}, Cas{false, {b.MathsA, b.FrancaisB, b.EPSFils1}}}) {
        test::TListeCoursEssai g;
        const std::vector<uint32_t> cours = cas.FilsEnPremier
                                                ? std::vector<uint32_t>{g.B.EPSFils1, g.B.MathsA, g.B.FrancaisB}
                                                : std::vector<uint32_t>{g.B.MathsA, g.B.FrancaisB, g.B.EPSFils1};
        // The order of the courses given decides their article numbers, so the same three courses
        // are given in two orders to move the child from first to last.
        g.Liste().Initialiser(cours, 0, 1, false, false);
        EXPECT_EQ(g.Lignes(), cas.Attendu) << cas.FilsEnPremier;
        // Whatever the sort column, the child must stay on the side its article number gives it,
        // at the front only when it was given first.
        for (K colonne : {K::ColCoursMatiere, K::ColCoursEtat, K::ColCoursNbSeance}) {
            g.Liste().SetColTri1(colonne);
            EXPECT_EQ(g.Lignes().front() == g.B.EPSFils1, cas.FilsEnPremier) << int(colonne);
        }
    }
}

TEST_F(AffichageListeCoursTest, TrieParMatiereLePereMeneSesFils)
{
    const uint32_t zoologie = b.Matiere(QStringLiteral("Zoologie"));
    const uint32_t chimie = b.Matiere(QStringLiteral("Chimie"));
    const uint32_t biologie = b.Matiere(QStringLiteral("Biologie"));
    const uint32_t algebre = b.Matiere(QStringLiteral("Algebre"));
    // The children's subjects both sort before Chimie and the parent's after it. Against MathsA a
    // child counts with its parent's Zoologie, so the whole block follows. Between themselves the
    // children use their own subjects: Algebre (EPSFils2) comes before Biologie (EPSFils1).
    f.Modifier(b.EPSPere, [&](TypeCours& C) { C.NumeroMatiere = zoologie; });
    f.Modifier(b.EPSFils1, [&](TypeCours& C) { C.NumeroMatiere = biologie; });
    f.Modifier(b.EPSFils2, [&](TypeCours& C) { C.NumeroMatiere = algebre; });
    f.Modifier(b.MathsA, [&](TypeCours& C) { C.NumeroMatiere = chimie; });
    TAffichageListeCours& l = f.Liste(K::ColCoursMatiere, K::ColCoursJourHeure);
    l.Initialiser({b.EPSFils1, b.EPSFils2, b.EPSPere, b.MathsA}, 0, 1, false, false);
    EXPECT_EQ(f.Lignes(), (std::vector<uint32_t>{b.MathsA, b.EPSPere, b.EPSFils2, b.EPSFils1}));
}

TEST_F(AffichageListeCoursTest, ClesEtEtatEgauxSeDepartagentParNumeroDeCours)
{
    const TypeDomaine semaines = test::TBaseEssaiVide::Semaines(1, 52);
    // Both courses share place, duration, weeks and state, so no sort key tells them apart.
    const uint32_t premier = b.Cours(P::CoursSimple, E::Pose, 30, 2, semaines);
    const uint32_t second = b.Cours(P::CoursSimple, E::Pose, 30, 2, semaines);
    f.Modifier(premier, [](TypeCours& C) { C.EstExtrait = true; });
    f.Modifier(second, [](TypeCours& C) { C.EstExtrait = true; });
    TAffichageListeCours& l = f.Liste();
    // The later course gets the first article; the course number decides all the same.
    l.Initialiser({second, premier}, 0, 1, false, false);
    EXPECT_EQ(f.Lignes(), (std::vector<uint32_t>{premier, second}));
    // A different state breaks the tie first.
    f.Modifier(premier, [](TypeCours& C) { C.Etat = E::Impose; });
    // The list does not see the change to the course by itself; this call has the row placed
    // again. Imposed now sorts after placed, which reverses the two rows.
    l.MettreAJourLignes({premier}, false, false, false);
    EXPECT_EQ(f.Lignes(), (std::vector<uint32_t>{second, premier}));
}

TEST_F(AffichageListeCoursTest, RubriquesUnCoursSousDeuxSousFamillesEtSansRubriqueEnDernier)
{
    // The first binding is the family's number, which Initialiser takes to choose the headings;
    // the other two are the sub-families.
    const auto [ident, zebre, alpha] = DeuxSousFamilles();
    TAffichageListeCours& l = f.Liste();
    l.Initialiser({b.MathsA, b.FrancaisB, b.TPLabo}, ident, 1, true, false);
    const QString maths = QString::number(b.MathsA);
    // Headings follow their names regardless of case: "alpha" precedes "Zèbre", though it was
    // created later and a capital Z has the smaller character code. MathsA has one row under each
    // of its two sub-families.
    EXPECT_EQ(f.LignesAvecEntetes(), (QStringList{QStringLiteral("[alpha]"), maths, QStringLiteral("[Zèbre]"), maths,
                                                  QString::number(b.FrancaisB), QStringLiteral("[(sans rubrique)]"),
                                                  QString::number(b.TPLabo)}));

    // Folding one heading hides the copy under it and drops it from the selection only.
    // The row table's own selection: no list is on show in this test.
    l.SetSelection({2, 4});
    // Ranks count the headings too: 2 is MathsA under "alpha" and 4 is MathsA under "Zèbre". The
    // count is of rows, so one course selected twice gives 2.
    ASSERT_EQ(l.NombreCoursSelectionnes(), 2);
    l.PloyerOuDeployerLaRubriqueNumero(alpha, false);
    EXPECT_FALSE(f.Deployees.Contient(alpha));
    EXPECT_EQ(l.NombreCoursSelectionnes(), 1);
    EXPECT_EQ(l.GetCoursSelectionnes(), std::vector<uint32_t>{b.MathsA});
    // The selection follows its row, not its rank. Once the row at rank 2 is hidden, MathsA under
    // "Zèbre" moves from rank 4 to rank 3.
    EXPECT_EQ(l.GetSelection(), std::vector<uint32_t>{3});
    EXPECT_EQ(f.RangSous(alpha, b.MathsA), 0u);
    EXPECT_EQ(f.RangSous(zebre, b.MathsA), 3u);
}

// An update recomputes the visibility of the updated courses' rows only: a course put under a
// folded heading and an unfolded one shows as the list made again from scratch shows it.
TEST_F(AffichageListeCoursTest, UneMiseAJourSousUneRubriquePloyeeEgaleLaListeRefaite)
{
    const auto [ident, zebre, alpha] = DeuxSousFamilles();
    TAffichageListeCours& l = f.Liste();
    const std::vector<uint32_t> cours{b.MathsA, b.FrancaisB, b.TPLabo};
    l.Initialiser(cours, ident, 1, true, false);
    l.PloyerOuDeployerLaRubriqueNumero(zebre, false);
    const QString maths = QString::number(b.MathsA);
    // FrancaisB is missing because its only heading is folded, while MathsA still shows under
    // "alpha". The folded heading itself keeps its row.
    ASSERT_EQ(f.LignesAvecEntetes(), (QStringList{QStringLiteral("[alpha]"), maths, QStringLiteral("[Zèbre]"),
                                                  QStringLiteral("[(sans rubrique)]"), QString::number(b.TPLabo)}));

    // FrancaisB now has a folded and an unfolded heading. TPLabo gets its first sub-family, so it
    // leaves "(sans rubrique)", which then holds no course and must disappear.
    for (const uint32_t c : {b.FrancaisB, b.TPLabo})
        f.Classer(c, alpha);
    l.MettreAJourLignes({b.FrancaisB, b.TPLabo}, false, false, false);
    // Kept before Initialiser runs again, because that call replaces the rows being compared.
    const QStringList misesAJour = f.LignesAvecEntetes();
    l.Initialiser(cours, ident, 1, true, false);
    EXPECT_EQ(misesAJour, f.LignesAvecEntetes());
    EXPECT_EQ(misesAJour, (QStringList{QStringLiteral("[alpha]"), maths, QString::number(b.FrancaisB),
                                       QString::number(b.TPLabo), QStringLiteral("[Zèbre]")}));
}

TEST_F(AffichageListeCoursTest, LeDernierCoursDUneRubriqueEmporteSonEnteteEtSonDeploiement)
{
    const uint32_t ident = f.Famille(QStringLiteral("Options"));
    const uint32_t seule = f.SousFamille(QStringLiteral("Seule"));
    f.Classer(b.LatinCours, seule);
    // The 0 is there to show that only the number of the vanished heading leaves the set.
    f.Deployees.AjouterValeurs({0, seule});
    TAffichageListeCours& l = f.Liste();
    l.Initialiser(ident, 1, true, false);
    ASSERT_NE(l.GetArticleDeNiveauNumeroRubriqueEtCours(NiveauEnteteRubrique, seule, 0), nullptr);
    const uint32_t lignes = l.NombreArticlesVisibles();

    f.Modifier(b.LatinCours, [](TypeCours& C) { C.EstVisualisable = false; });
    l.MettreAJourLignes({b.LatinCours}, false, false, false);
    EXPECT_EQ(l.GetArticleDeNiveauNumeroRubriqueEtCours(NiveauEnteteRubrique, seule, 0), nullptr);
    EXPECT_FALSE(f.Deployees.Contient(seule));
    EXPECT_TRUE(f.Deployees.Contient(0));
    // Two rows fewer: the course's own and the heading it was the last to hold.
    EXPECT_EQ(l.NombreArticlesVisibles(), lignes - 2);
}

TEST_F(AffichageListeCoursTest, UnChangementDeColonneInterrompuGardeLaColonneMaisRetrie)
{
    const uint32_t zoologie = b.Matiere(QStringLiteral("Zoologie"));
    f.Modifier(b.MathsA, [&](TypeCours& C) { C.NumeroMatiere = zoologie; });
    TAffichageListeCours& l = f.Liste();
    l.Initialiser(0, 1, false, false);
    const std::vector<uint32_t> parJourHeure = f.Lignes();
    // Makes sure MathsA is not already first, otherwise the checks on the order below would prove
    // nothing.
    ASSERT_NE(parJourHeure.front(), b.MathsA);

    int appels = 0;
    // Interrompre is polled together with TraiterMessages, so the change of column is stopped once
    // three calls have been counted, partway through the courses.
    f.Contexte->TraiterMessages = [&] { ++appels; };
    f.Contexte->Interrompre = [&] { return appels >= 3; };
    l.SetColTri1(K::ColCoursMatiere);
    // A stopped change must leave the former column in force and the rows in its order, so that
    // the column shown and the order of the rows still agree.
    EXPECT_EQ(l.ColTri1(), K::ColCoursJourHeure);
    EXPECT_EQ(f.Lignes(), parJourHeure);

    // appels is not reset and stays at 3 or more; removing the callback is what lets the second
    // change run to its end.
    f.Contexte->Interrompre = nullptr;
    l.SetColTri1(K::ColCoursMatiere);
    EXPECT_EQ(l.ColTri1(), K::ColCoursMatiere);
    // A course without subject sorts after every subject.
    EXPECT_EQ(f.Lignes().front(), b.MathsA);
}

TEST_F(AffichageListeCoursTest, EnEditionUneLigneModifieeGardeSaPlace)
{
    TAffichageListeCours& l = f.Liste();
    l.Initialiser(0, 1, false, false);
    const uint32_t rang = l.RangDuNumero(b.MathsA);
    ASSERT_LT(rang, l.NombreArticlesVisibles());
    // Places count from 0, so the last one of the week is the number of places less one. Under the
    // day and hour sort it sends the course to the end of the list.
    const uint32_t derniere = b.Base->ParametresTemps()->PlacesParSemaine() - 1;
    f.Modifier(b.MathsA, [&](TypeCours& C) { C.Place = derniere; });

    // Edit mode has to be on before the update, since it is the update that would otherwise move
    // the row.
    l.SetModeEdition(true);
    l.MettreAJourLignes({b.MathsA}, false, false, false);
    EXPECT_EQ(l.RangDuNumero(b.MathsA), rang);
    l.SetModeEdition(false);
    // Leaving edit mode sorts the row at last. As ranks start at 1, the last rank equals the
    // number of visible rows.
    EXPECT_EQ(l.RangDuNumero(b.MathsA), l.NombreArticlesVisibles());
}

// The edit mode freezes the rows it changes only: flat or under headings, two changed rows keep
// their places, a row made meanwhile comes last, the others do not move; once it ends the list
// is the one made again from scratch.
TEST_F(AffichageListeCoursTest, EnEditionSeulesLesLignesModifieesSontFigees)
{
    // The base is built again for each case, so the flat pass leaves no changed course behind for
    // the pass with headings.
    for (const bool cumul : {false, true}) {
        test::TListeCoursEssai g;
        test::TBaseEssaiRelations& c = g.B;
        const uint32_t ident = cumul ? g.Famille(QStringLiteral("Options")) : 0;
        if (cumul) {
            const uint32_t zebre = g.SousFamille(QStringLiteral("Zèbre"));
            const uint32_t alpha = g.SousFamille(QStringLiteral("alpha"));
            g.Classer(c.MathsA, zebre);
            g.Classer(c.MathsA, alpha);
            g.Classer(c.FrancaisB, zebre);
            g.Deployees.AjouterValeurs({0, zebre, alpha});
        }
        // Without extraction Mobile has no row at first; extracting it again during edit mode
        // makes the new row that must come last.
        g.Modifier(c.Mobile, [](TypeCours& C) { C.EstExtrait = false; });
        TAffichageListeCours& l = g.Liste();
        l.Initialiser(ident, 1, cumul, false);
        const QStringList avant = g.LignesAvecEntetes();
        const uint32_t derniere = c.Base->ParametresTemps()->PlacesParSemaine() - 1;

        l.SetModeEdition(true);
        // The two courses are sent to opposite ends of the week, so a sort would visibly move both
        // rows.
        g.Modifier(c.MathsA, [&](TypeCours& C) { C.Place = derniere; });
        g.Modifier(c.FrancaisB, [](TypeCours& C) { C.Place = 0; });
        l.MettreAJourLignes({c.MathsA, c.FrancaisB}, false, false, false);
        EXPECT_EQ(g.LignesAvecEntetes(), avant) << cumul;
        g.Modifier(c.Mobile, [](TypeCours& C) { C.EstExtrait = true; });
        l.MettreAJourLignes({c.Mobile}, false, false, false);
        QStringList avecNouvelle = avant;
        avecNouvelle << QString::number(c.Mobile);
        // Under headings only one line is added, not two: the heading that receives Mobile is
        // already there.
        if (!cumul)
            EXPECT_EQ(g.LignesAvecEntetes(), avecNouvelle);
        else
            EXPECT_EQ(g.LignesAvecEntetes().size(), avant.size() + 1);
        EXPECT_EQ(l.RangDuNumero(c.Mobile), l.NombreArticlesVisibles()) << cumul;

        l.SetModeEdition(false);
        const QStringList apres = g.LignesAvecEntetes();
        l.Initialiser(ident, 1, cumul, false);
        EXPECT_EQ(apres, g.LignesAvecEntetes()) << cumul;
        // Guards against an empty success: if leaving edit mode did not sort, the list would still
        // be the frozen one with Mobile at its end.
        EXPECT_NE(apres, avecNouvelle) << cumul;
    }
}

// Among many rows, a few simple courses updated are placed row by row rather than by a sort of
// the whole list: the list is the one made again from scratch, inside an edit mode (the rows
// changed keep their places) and out of it, flat and under headings.
TEST_F(AffichageListeCoursTest, QuelquesCoursParmiBeaucoupSePlacentCommeLaListeRefaite)
{
    for (const bool cumul : {false, true}) {
        test::TListeCoursEssai g;
        test::TBaseEssaiRelations& c = g.B;
        TypeDomaine semaines;
        semaines.AjouterIntervalle(1, 10);
        std::vector<uint32_t> cours;
        // 37 and 60 have no common factor, so the first 60 courses take 60 different places and
        // the last 20 repeat the places of the first 20. Course 60 lands on place 0 like course 0.
        // The list is thus unsorted by number and holds ties.
        for (uint32_t i = 0; i < 80; ++i)
            cours.push_back(c.Cours(P::CoursSimple, E::Pose, (i * 37) % 60, 1, semaines));
        const uint32_t ident = cumul ? g.Famille(QStringLiteral("Options")) : 0;
        if (cumul) {
            const uint32_t rubrique = g.SousFamille(QStringLiteral("Rubrique"));
            // One course in three goes under the heading. Of the courses moved below, 6 and 9 are
            // under it and 5 is not, so both kinds of row are placed.
            for (size_t i = 0; i < cours.size(); i += 3)
                g.Classer(cours[i], rubrique);
            g.Deployees.AjouterValeurs({0, rubrique});
        }
        TAffichageListeCours& l = g.Liste();
        l.Initialiser(ident, 1, cumul, false);
        ASSERT_GE(l.NombreArticlesVisibles(), 80u);
        const auto deplacer = [&](uint32_t ACours, uint32_t APlace) {
            g.Modifier(ACours, [APlace](TypeCours& C) { C.Place = APlace; });
        };
        // Course 5 goes from place 5 to 59 and course 6 from place 42 (6 * 37 = 222, less 180) to
        // 0, so one row moves down and the other up.
        deplacer(cours[5], 59);
        deplacer(cours[6], 0);
        l.MettreAJourLignes({cours[5], cours[6]}, false, false, false);
        const QStringList misesAJour = g.LignesAvecEntetes();
        l.Initialiser(ident, 1, cumul, false);
        EXPECT_EQ(misesAJour, g.LignesAvecEntetes()) << cumul;

        const QStringList avant = g.LignesAvecEntetes();
        l.SetModeEdition(true);
        // Course 9 was on place 33. Its row must stay there while edit mode lasts and move only
        // when it ends.
        deplacer(cours[9], 58);
        l.MettreAJourLignes({cours[9]}, false, false, false);
        EXPECT_EQ(g.LignesAvecEntetes(), avant) << cumul;
        l.SetModeEdition(false);
        const QStringList apres = g.LignesAvecEntetes();
        EXPECT_NE(apres, avant) << cumul;
        l.Initialiser(ident, 1, cumul, false);
        EXPECT_EQ(apres, g.LignesAvecEntetes()) << cumul;
    }
}

// A rebuild asked from the events a long fill processes waits for the fill to end.
TEST_F(AffichageListeCoursTest, UneReconstructionDemandeePendantUneAutreSExecuteApres)
{
    f.Modifier(b.Mobile, [](TypeCours& C) { C.EstExtrait = false; });
    TAffichageListeCours& l = f.Liste();
    bool demande = false;
    uint32_t lignesPendant = 0;
    uint32_t lignesApresDemande = 0;
    f.Contexte->TraiterMessages = [&] {
        // The callback runs once per course, and again during the fill it has asked for. Without
        // this test it would ask for a new fill each time.
        if (demande)
            return;
        demande = true;
        lignesPendant = l.NombreArticles();
        l.Initialiser(0, 1, false, true);
        l.MettreAJourLignes({b.Mobile}, false, false, false);
        // The same number of rows before and after shows that both calls returned without touching
        // the list being filled.
        lignesApresDemande = l.NombreArticles();
        EXPECT_TRUE(l.EnMiseAJour());
    };
    l.Initialiser(0, 1, false, false);
    EXPECT_TRUE(demande);
    EXPECT_EQ(lignesApresDemande, lignesPendant);
    // The waiting requests run before the outer Initialiser returns, so the list is already final
    // here, with the settings of the inner call: non-extracted courses included.
    EXPECT_FALSE(l.EnMiseAJour());
    EXPECT_TRUE(l.AvecNonExtrait());
    EXPECT_NE(l.RangDuNumero(b.Mobile), 0u);
    // Mobile is not extracted, so 12 rows can only come from the inner request; the outer one
    // alone would give 11.
    EXPECT_EQ(l.NombreArticlesVisibles(), 12u);
}

TEST_F(AffichageListeCoursTest, MettreAJourLignesPrendLesFilsAvecLeurPere)
{
    TAffichageListeCours& l = f.Liste(K::ColCoursNbSeance, K::ColCoursJourHeure);
    l.Initialiser(0, 1, false, false);
    // The parent's key changes: the list is told of the parent only, and the block moves.
    f.Modifier(b.EPSPere, [](TypeCours& C) { C.NombreSemaines = 60; });
    l.MettreAJourLignes({b.EPSPere}, false, false, false);
    const std::vector<uint32_t> lignes = f.Lignes();
    // The next check reads the last three rows, so the size is settled first.
    ASSERT_EQ(lignes.size(), 12u);
    EXPECT_EQ((std::vector<uint32_t>(lignes.end() - 3, lignes.end())),
              (std::vector<uint32_t>{b.EPSPere, b.EPSFils1, b.EPSFils2}));
    // A course gone loses its row.
    f.Modifier(b.Impose, [](TypeCours& C) { C.EstExtrait = false; });
    l.MettreAJourLignes({b.Impose}, false, false, false);
    EXPECT_EQ(l.RangDuNumero(b.Impose), 0u);
    EXPECT_EQ(l.NombreArticlesVisibles(), 11u);
}

// Sorted by grouping, consecutive courses of a grouping share a colour and the colour switches
// at each new grouping; the course table keeps it.
TEST_F(AffichageListeCoursTest, LesCouleursDesRegroupementsAlternentDansLOrdreDesLignes)
{
    const auto regroupement = [&](const char* ANom) {
        TypeRegroupementCours r;
        r.Nom = QString::fromUtf8(ANom);
        return b.Base->XiRegroupementCours()->CreerCS(r);
    };
    const uint32_t arts = regroupement("Arts");
    const uint32_t langues = regroupement("Langues");
    // Only the first element names its type; the plain braces after it take theirs from that one.
    for (auto [c, r] : {std::pair{b.LatinCours, langues}, {b.AllemandCours, langues}, {b.MathsA, arts}, {b.FrancaisB, arts}})
        f.Modifier(c, [r = r](TypeCours& C) { C.NumeroRegroupement = r; });
    TAffichageListeCours& l = f.Liste();
    l.Initialiser({b.MathsA, b.FrancaisB, b.LatinCours, b.AllemandCours, b.TPLabo}, 0, 1, false, false);
    l.SetColTri1(K::ColCoursRegroupement);
    const std::vector<uint32_t> lignes = f.Lignes();
    ASSERT_EQ(lignes.size(), 5u);
    EXPECT_EQ(lignes.back(), b.TPLabo);
    const auto couleur = [&](uint32_t ARang) {
        TypeAffichageListeCours ligne;
        (void)l.GetElementDeRang(ARang, true, ligne);
        // The colour is stored twice, in the row and in the course table, and the two must agree.
        EXPECT_EQ(b.Base->XiCours()->Get(ligne.Numero).CouleurRegroupement, ligne.CouleurRegroupement);
        return ligne.CouleurRegroupement;
    };
    // Arts comes first with the first colour, then Langues with the second. TPLabo has no
    // grouping, yet it counts as a new group and switches back to the first colour.
    EXPECT_EQ((std::vector<TColor>{couleur(1), couleur(2), couleur(3), couleur(4), couleur(5)}),
              (std::vector<TColor>{CouleurRegroupementTri1, CouleurRegroupementTri1, CouleurRegroupementTri2,
                                   CouleurRegroupementTri2, CouleurRegroupementTri1}));
}

} // namespace
} // namespace orv
