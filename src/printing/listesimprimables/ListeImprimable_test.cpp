// The list content model on a block of known width: the column sets fitted and clamped, the
// walks over rows and column slices, the fixed columns repeated page after page, and the sources.

#include "printing/listesimprimables/ListeImprimable.h"
#include "printing/listesimprimables/SourcesListes.h"

#include "platform/rtl/Possede.h"
#include "printing/blocs/BlocImpression.h"
#include "printing/dessin/ExceptionsImpression.h"
#include "printing/plateforme/CanevasImp.h"
#include "printing/plateforme/PageEnregistree.h"

#include <gtest/gtest.h>

#include <vector>

namespace orv {

namespace {

// One column of a test definition: the width it must have once Remplir is done, and the exact
// options left on it.
struct TColonneEssai
{
    int32_t Largeur;
    TypeOptionsColonne Options;
};

// A block 1000 pixels wide, rows 10 pixels high.
class ListeImprimable : public ::testing::Test
{
protected:
    void SetUp() override
    {
        FPage = FairePossede<TPageEnregistree>(QSize(2000, 2000), 600);
        FCanevas = FairePossede<TCanevasImp>(*FPage);
        // The left edge is at 100, so device coordinates and positions inside the block differ by
        // 100: a column at position 700 is expected at Left 800. The widths expected in the tests
        // rely on these 1000 pixels.
        Bloc.Reset(*FCanevas, TRect{100, 0, 1100, 500});
        Bloc.SetHauteurCellule(10);
    }

    static void Remplir(TColonnesImprimableListe& AColonnes, const std::vector<TColonneEssai>& ADefinition)
    {
        int32_t ident = 1;
        // impHorsCadreAutorise is forced while adding so that the defined widths go in unclamped:
        // without it, {1200, 100, 300} would come out as {1000, 0, 0}. The second loop then puts
        // back the options of the definition alone.
        for (const auto& c : ADefinition)
            AColonnes.AjouterColonne(ident++, c.Largeur, c.Options | impHorsCadreAutorise);
        for (int32_t i = 0; i < AColonnes.GetNbColonnes(); ++i)
            AColonnes.GetColonneParNum(i).OptionsColonne = ADefinition[size_t(i)].Options;
    }

    static std::vector<int32_t> Largeurs(const TColonnesImprimableListe& AColonnes)
    {
        std::vector<int32_t> l;
        for (int32_t i = 0; i < AColonnes.GetNbColonnes(); ++i)
            l.push_back(AColonnes.GetLargeurColonne(i));
        return l;
    }

    // The canvas is built on the page, so the page is declared first: members are destroyed in
    // reverse order and the canvas goes before it.
    Possede<TPageEnregistree> FPage;
    Possede<TCanevasImp> FCanevas;
    TBlocImpression Bloc;
};

constexpr TypeOptionsColonne A = impLargeurAdaptative;

// AdapterColonnesSurLargeur answers false and leaves the widths alone when there is no adaptive
// width to scale, either because no column is adaptive or because the adaptive ones total 0.
TEST_F(ListeImprimable, AdapterColonnesSurLargeur)
{
    struct TCas
    {
        const char* Nom;
        std::vector<TColonneEssai> Colonnes;
        bool Reponse;
        std::vector<int32_t> Attendu;
    };
    // The shares follow the adaptive widths. In the third case the column of 100 gets 200 * 100 /
    // 400 = 50, then the last takes |1000 - 1200 - 50| = 250. A lone adaptive column is also the
    // last, so its 123 counts for nothing: 1000 - 300 - 200 = 500.
    const std::vector<TCas> cas = {
        {"aucune adaptative", {{300, 0}, {200, 0}}, false, {300, 200}},
        {"adaptatives de largeur nulle", {{300, 0}, {0, A}, {0, A}}, false, {300, 0, 0}},
        // The fixed columns pass the block by 200: the adaptive ones share those 200, then the last
        // one takes the distance from the block's width to the others, in absolute value.
        {"fixes plus larges que le bloc", {{1200, 0}, {100, A}, {300, A}}, true, {1200, 50, 250}},
        {"une adaptative prend le reste", {{300, 0}, {123, A}, {200, 0}}, true, {300, 500, 200}},
        // 700 over three equal columns: 233, 233, then the last absorbs the rounding.
        {"arrondi absorbé par la dernière", {{300, 0}, {10, A}, {10, A}, {10, A}}, true, {300, 233, 233, 234}},
    };
    for (const auto& c : cas) {
        TColonnesImprimableListe colonnes;
        // The block is tied to the set before a column is added, because the set depends on it for
        // the width it clamps and adapts to.
        Bloc.SetColonnes(&colonnes);
        Remplir(colonnes, c.Colonnes);
        EXPECT_EQ(colonnes.AdapterColonnesSurLargeur(), c.Reponse) << c.Nom;
        EXPECT_EQ(Largeurs(colonnes), c.Attendu) << c.Nom;
    }
}

TEST_F(ListeImprimable, ColonnesAjouteesBorneesAuBloc)
{
    TColonnesImprimableListe colonnes;
    Bloc.SetColonnes(&colonnes);
    colonnes.AjouterColonne(1, 600, 0);
    colonnes.AjouterColonne(2, 600, 0);           // what is left: 400
    colonnes.AjouterColonne(3, 50, 0);            // nothing left
    colonnes.AjouterColonne(4, 70, impHorsCadreAutorise);
    colonnes.AjouterColonne(5, 80, 0);            // the width already passed: 0
    EXPECT_EQ(Largeurs(colonnes), (std::vector<int32_t>{600, 400, 0, 70, 0}));
    EXPECT_EQ(colonnes.GetListeIdentifiants(), (std::vector<int32_t>{1, 2, 3, 4, 5}));
    // The column allowed past the edge counts in the total, 600 + 400 + 0 + 70 + 0, which
    // therefore exceeds the block's 1000 pixels.
    EXPECT_EQ(colonnes.LargeurDesColonnes(), 1070);
    EXPECT_EQ(colonnes.GetPositionColonne(0), 0);
    // Numbers out of range are accepted: a position below 0 gives 0, one past the end gives the
    // total width, and a column that does not exist has width 0.
    EXPECT_EQ(colonnes.GetPositionColonne(-3), 0);
    EXPECT_EQ(colonnes.GetPositionColonne(2), 1000);
    EXPECT_EQ(colonnes.GetPositionColonne(9), colonnes.LargeurDesColonnes());
    EXPECT_EQ(colonnes.GetLargeurColonne(5), 0);
    EXPECT_EQ(colonnes.GetLargeurColonne(6), 0);
    EXPECT_EQ(colonnes.GetNumColonneParIdent(4), 3);
    EXPECT_EQ(colonnes.GetNumColonneParIdent(42), -1);
    EXPECT_EQ(colonnes.GetColonneParIdent(42), nullptr);
    // InsererColonne hands back a reference to the new column, which gets its identifier here; the
    // lookup then finds it at number 0.
    colonnes.InsererColonne(0).Identifiant = 9;
    EXPECT_EQ(colonnes.GetNumColonneParIdent(9), 0);
    colonnes.SupprimerColonnes();
    EXPECT_EQ(colonnes.GetNbColonnes(), 0);
}

// CalculerTitreColonnes takes a column identifier, a title row and the number of title rows. It
// returns the column's group on that row, 0 for none, and puts in r the cell to draw. Identifiers
// start at 1 here and the block's columns at 0, so identifier 3 is column 2 of the block.
TEST_F(ListeImprimable, GroupesDeColonnesSurLesLignesDeTitre)
{
    TColonnesImprimableListe colonnes;
    Bloc.SetColonnes(&colonnes);
    for (int32_t ident = 1; ident <= 4; ++ident)
        colonnes.AjouterColonne(ident, 100, 0);
    TRect r;
    // Before any group: every column is one cell of its row.
    EXPECT_EQ(colonnes.CalculerTitreColonnes(Bloc, 1, 1, 2, r), 0u);
    EXPECT_EQ(r, Bloc.GetCellule(1, 0));
    // Row 0: columns 2 and 3 under group 5; column 4 in group 6 on row 1 only.
    colonnes.AjouterColonneDansGroupeColonnes(2, 5, 0);
    colonnes.AjouterColonneDansGroupeColonnes(3, 5, 0);
    colonnes.AjouterColonneDansGroupeColonnes(4, 6, 1);
    EXPECT_EQ(colonnes.GroupeColonne(0, 3), 5u);
    // Asked for column 3 alone, it gives the whole merged cell of group 5: from row 0 and column
    // 1, one row high and two columns wide.
    EXPECT_EQ(colonnes.CalculerTitreColonnes(Bloc, 3, 0, 2, r), 5u);
    EXPECT_EQ(r, Bloc.GetCellulesParNombre(0, 1, 1, 2));
    // A grouped column keeps its own one-row cell on the other row.
    EXPECT_EQ(colonnes.CalculerTitreColonnes(Bloc, 2, 1, 2, r), 0u);
    EXPECT_EQ(r, Bloc.GetCellule(1, 1));
    EXPECT_EQ(colonnes.CalculerTitreColonnes(Bloc, 4, 0, 2, r), 0u);
    EXPECT_EQ(r, Bloc.GetCellule(0, 3));
    // A column in no group covers every title row.
    EXPECT_EQ(colonnes.CalculerTitreColonnes(Bloc, 1, 1, 2, r), 0u);
    // The same query as the first one of this test, with another rectangle: now that groups exist,
    // column 1 gets a cell that starts at row 0 and is two rows high.
    EXPECT_EQ(r, Bloc.GetCellulesParNombre(0, 0, 2, 1));
}

TEST_F(ListeImprimable, ListeSansMarcheHorizontaleEpuiseeDUnCoup)
{
    TListe liste(3);
    Bloc.SetColonnes(&liste.Colonnes());
    liste.Colonnes().AjouterColonne(1, 700, impHorsCadreAutorise);
    liste.Colonnes().AjouterColonne(2, 700, impHorsCadreAutorise);
    // Without a horizontal walk the list is spent sideways from the start and its columns form a
    // single slice, although 700 + 700 exceeds the block. Only the rows are left for Avancer.
    EXPECT_TRUE(liste.EstEpuiseHorizontal());
    EXPECT_EQ(liste.GetIndicesColonnes(), (std::vector<int32_t>{0, 1}));
    // The last column is cut at the block's right edge.
    const TRect r = liste.GetColonneDeLigne(Bloc, 1, 0, 1);
    // Column 1 starts at 100 + 700 = 800 and would run to 1500 uncut.
    EXPECT_EQ(r.Left, 800);
    EXPECT_EQ(r.Right, 1100);
    for (int32_t i = 0; i < 3; ++i) {
        EXPECT_FALSE(liste.EstEpuise());
        liste.Avancer();
    }
    EXPECT_TRUE(liste.EstEpuise());
}

TEST_F(ListeImprimable, ListeAvecPiedEtIgnoree)
{
    TListe liste(2);
    liste.AvecPiedDeListe = true;
    EXPECT_TRUE(liste.EstDernierVertical(false) == false);
    liste.AvancerVertical();
    // The argument tells whether the footer counts as a step: on row 1 of rows 0 and 1 the walk is
    // at its last row, but with true the footer still follows.
    EXPECT_TRUE(liste.EstDernierVertical(false));
    EXPECT_FALSE(liste.EstDernierVertical(true));
    EXPECT_TRUE(liste.ParcoursEnCours());
    liste.AvancerVertical();
    EXPECT_TRUE(liste.ParcoursSurPiedDeListe());
    // The footer takes a step of its own, so 2 rows and a footer need three calls of
    // AvancerVertical before the list is exhausted.
    EXPECT_FALSE(liste.EstEpuise());
    liste.AvancerVertical();
    EXPECT_TRUE(liste.EstEpuise());
    liste.Vider();
    EXPECT_FALSE(liste.EstEpuise());
    liste.IgnorerListe = true;
    // IgnorerListe alone makes the list count as exhausted: just before, its walk was still to be
    // done.
    EXPECT_TRUE(liste.EstEpuise());
}

// Walking column slices of 400-pixel columns in a 1000-pixel block: slices of 3 columns (the
// third crosses the edge).
TEST_F(ListeImprimable, TranchesDeColonnesSelonLeSensDeMarche)
{
    struct TCas
    {
        TypePositionnementBloc Mode;
        // The expected stops, as pairs of the slice's first column and the row.
        std::vector<std::pair<int32_t, int32_t>> Parcours;
    };
    // With five columns the slices begin at 0 and 3. The first mode goes through both slices of a
    // row before the next row; the second goes down both rows of a slice before the next slice.
    const std::vector<TCas> cas = {
        {impActionSautHorizontalAvantSautVertical, {{0, 0}, {3, 0}, {0, 1}, {3, 1}}},
        {impActionSautVerticalAvantSautHorizontal, {{0, 0}, {0, 1}, {3, 0}, {3, 1}}},
    };
    for (const auto& c : cas) {
        TListe liste(2);
        liste.PositionnementBloc = c.Mode;
        Bloc.SetColonnes(&liste.Colonnes());
        for (int32_t ident = 1; ident <= 5; ++ident)
            liste.Colonnes().AjouterColonne(ident, 400, impHorsCadreAutorise);
        std::vector<std::pair<int32_t, int32_t>> vus;
        // garde bounds the loop: a walk that did not end would leave after 10 turns and fail the
        // checks below instead of hanging.
        for (int32_t garde = 0; garde < 10 && !liste.EstEpuise(); ++garde) {
            vus.emplace_back(liste.IndiceParcoursHorizontal, liste.IndiceParcoursVertical);
            liste.Avancer();
        }
        EXPECT_EQ(vus, c.Parcours) << int(c.Mode);
        EXPECT_TRUE(liste.EstEpuise());
    }
}

// Two fixed columns of 100 on the left, one of 100 on the right, ten walked columns of 200 in a
// 1000-pixel block: three walked columns a page.
class TListeFixesEssai : public TListeParcoursColonnes
{
public:
    using TListeParcoursColonnes::TListeParcoursColonnes;
    // Read when the columns are defined, so a test has to change it before it calls
    // InitialiserColonnes.
    int32_t LargeurParcourue = 200;
    int32_t Definitions = 0;

protected:
    void DefinirColonnesAParcourir(TBlocImpression& ABloc) override
    {
        (void)ABloc;
        ++Definitions;
        // The fixed columns take 300 of the 1000 pixels. In the 700 left, three walked columns of
        // 200 fit and a fourth would need 800.
        ColonnesFixesGauche.AjouterColonne(101, 100, impHorsCadreAutorise);
        ColonnesFixesGauche.AjouterColonne(102, 100, impHorsCadreAutorise);
        ColonnesFixesDroite.AjouterColonne(103, 100, impHorsCadreAutorise);
        for (int32_t ident = 1; ident <= 10; ++ident)
            ColonnesAParcourir.AjouterColonne(ident, LargeurParcourue, impHorsCadreAutorise);
    }
};

TEST_F(ListeImprimable, ColonnesFixesRepeteesSurChaquePage)
{
    // 5 rows, 3 rows a page: the band of rows 0-2 over 4 slices, then rows 3-4 over 4 slices.
    TListeFixesEssai liste(5);
    std::vector<std::vector<int32_t>> pages;
    std::vector<int32_t> debuts;
    for (int32_t garde = 0; garde < 20 && !liste.EstEpuise(); ++garde) {
        Bloc.SetColonnes(&liste.Colonnes());
        liste.InitialiserColonnes(Bloc);
        pages.push_back(liste.Colonnes().GetListeIdentifiants());
        debuts.push_back(liste.IndiceParcoursVertical);
        // Stands for printing the rows of one page: three at most, and only rows 3 and 4 in the
        // second band.
        for (int32_t l = 0; l < 3 && !liste.EstEpuiseVertical(); ++l)
            liste.AvancerVertical();
        // Closes the page. While slices remain, the next page takes the following slice and goes
        // back to the band's first row; after the last slice, the next band begins with the first
        // slice again.
        liste.Avancer();
    }
    EXPECT_EQ(liste.Definitions, 1);
    const std::vector<std::vector<int32_t>> tranches = {
        {101, 102, 1, 2, 3, 103}, {101, 102, 4, 5, 6, 103}, {101, 102, 7, 8, 9, 103}, {101, 102, 10, 103}};
    std::vector<std::vector<int32_t>> attendu = tranches;
    attendu.insert(attendu.end(), tranches.begin(), tranches.end());
    EXPECT_EQ(pages, attendu);
    EXPECT_EQ(debuts, (std::vector<int32_t>{0, 0, 0, 0, 3, 3, 3, 3}));
}

// The columns a page paints are those it composed: on every page (the later ones as the first),
// all of them, the fixed ones and the slice, placed from the block's left edge side by side.
TEST_F(ListeImprimable, ChaquePageImprimeSesColonnesDepuisLeBordGauche)
{
    // A single row makes a single band, so the pages are just the slices of the ten walked
    // columns: 3, 3, 3 and 1.
    TListeFixesEssai liste(1);
    for (int32_t page = 0; page < 4 && !liste.EstEpuise(); ++page) {
        SCOPED_TRACE(page);
        Bloc.SetColonnes(&liste.Colonnes());
        liste.InitialiserColonnes(Bloc);
        // Read after InitialiserColonnes, since the set is composed page by page: 6 columns on the
        // first three pages, 4 on the last.
        const int32_t nombre = liste.Colonnes().GetNbColonnes();
        std::vector<int32_t> attendus;
        for (int32_t i = 0; i < nombre; ++i)
            attendus.push_back(i);
        EXPECT_EQ(liste.GetIndicesColonnes(), attendus);
        // Carries the right edge of the previous column. On the first page the edges run 100, 200,
        // 300, 500, 700, 900, 1000.
        int32_t gauche = Bloc.Rect().Left;
        for (const int32_t i : liste.GetIndicesColonnes()) {
            const TRect r = liste.GetColonneDeLigne(Bloc, i, 0, 1);
            EXPECT_EQ(r.Left, gauche) << i;
            EXPECT_EQ(r.Right - r.Left, liste.Colonnes().GetLargeurColonne(i)) << i;
            gauche = r.Right;
        }
        liste.AvancerVertical();
        liste.Avancer();
    }
    EXPECT_TRUE(liste.EstEpuise()) << "four pages hold the ten walked columns";
}

TEST_F(ListeImprimable, ColonnesParcouruesLimiteesParPage)
{
    TListeFixesEssai liste(1);
    // Three walked columns would fit; the limit stops at two, and the right fixed column comes
    // straight after them.
    liste.NombreMaxColonnesAParcourirParBloc = 2;
    Bloc.SetColonnes(&liste.Colonnes());
    liste.InitialiserColonnes(Bloc);
    EXPECT_EQ(liste.Colonnes().GetListeIdentifiants(), (std::vector<int32_t>{101, 102, 1, 2, 103}));
}

TEST_F(ListeImprimable, PremiereColonneParcourueTropLarge)
{
    TListeFixesEssai liste(1);
    // One pixel more than the 700 that the fixed columns leave, so not even one walked column can
    // be placed.
    liste.LargeurParcourue = 701;
    Bloc.SetColonnes(&liste.Colonnes());
    EXPECT_THROW(liste.InitialiserColonnes(Bloc), EExceptionImpressionImpossibleEspace);
}

// A list of another document for each name.
class TListeNommee : public TListe
{
public:
    TListeNommee(const QString& ANom, int32_t ALignes) : TListe(ALignes), Nom(ANom) {}
    QString Nom;
    QString GetNomDocument() const override { return Nom; }
    bool ListeDeDocumentIdentique(const TListe& AListe) const override { return AListe.GetNomDocument() == Nom; }
};

TEST_F(ListeImprimable, SourcesParcourues)
{
    TSourcesListes sources;
    EXPECT_TRUE(sources.EstEpuise());
    // A list without rows is exhausted from the start, so with true it is dropped. The set stays
    // empty, and a walk started at 0 has nothing under it.
    EXPECT_EQ(sources.AjouterListe(FairePossede<TListe>(), true), -1);
    sources.InitialiserParcours();
    EXPECT_TRUE(sources.EstEpuise());
    EXPECT_EQ(sources.GetListeCourante(), nullptr);

    EXPECT_EQ(sources.AjouterListe(FairePossede<TListeNommee>(QStringLiteral("Dupont"), 1), true), 0);
    EXPECT_EQ(sources.AjouterListe(FairePossede<TListeNommee>(QStringLiteral("Dupont"), 1), true), 1);
    EXPECT_EQ(sources.AjouterListe(FairePossede<TListeNommee>(QStringLiteral("Martin"), 1), true), 2);
    auto ignoree = FairePossede<TListe>(4);
    // An ignored list is exhausted as well, but false keeps it under number 3; the walk steps over
    // it without giving it a page.
    ignoree->IgnorerListe = true;
    EXPECT_EQ(sources.AjouterListe(std::move(ignoree), false), 3);

    std::vector<bool> nouveaux;
    int32_t page = 1;
    // The three named lists have one row, so one turn handles one list, on pages 1, 2 and 3. The
    // fourth turn only moves past the ignored list.
    for (int32_t garde = 0; garde < 10 && !sources.EstEpuise(); ++garde) {
        TListe* liste = sources.GetListeCourante();
        if (!liste->EstEpuise()) {
            sources.Avancer(); // not exhausted yet: stays
            EXPECT_EQ(sources.GetListeCourante(), liste);
            nouveaux.push_back(sources.ListeCouranteEstNouveauDocument());
            sources.AjouterNumeroPageDansListeCourante(page++);
            liste->Avancer();
        }
        sources.Avancer();
    }
    EXPECT_TRUE(sources.EstEpuise());
    // The second Dupont list continues the document of the first; Martin opens another. The
    // ignored list was not asked.
    EXPECT_EQ(nouveaux, (std::vector<bool>{true, false, true}));
    EXPECT_EQ(sources.PremiereListePageNumero(2), &sources.GetListe(1));
    EXPECT_EQ(sources.PremiereListePageNumero(9), nullptr);
    sources.Vider();
    EXPECT_EQ(sources.NombreListes(), 0);
    EXPECT_EQ(sources.IndiceParcours(), -1);
}

} // namespace

} // namespace orv
