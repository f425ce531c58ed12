// The course list screen and its columns, offscreen on the real list control, over the small
// test base with recording course operations, boxes and waiting forms.

#include "controls/boutons/SXFlatBoutonImage.h"
#include "controls/listes/OzMStringList.h"
#include "controls/listes/SaisieDynamique.h"
#include "controls/listeskinnee/InfosLibelle.h"
#include "display/composition/SXCompositionAffichage.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "controls/testing/CanevasEssai.h"
#include "controls/testing/BoutonsListeEssai.h"
#include "controls/testing/ClicsEssai.h"
#include "controls/testing/GlisserTitresEssai.h"
#include "controls/testing/SelectionLignesEssai.h"
#include "platform/rtl/Possede.h"
#include "screens/cours/lignes/AffichageListeCours.h"
#include "screens/cours/liste/BoiteInfosExportLumerel.h"
#include "screens/cours/liste/EcrListeCours.h"
#include "screens/cours/liste/InfoColonneOVListeCours.h"
#include "screens/cours/testing/EcranListeCoursEssai.h"
#include "screens/cours/testing/MondeListeCoursEssai.h"
#include "presentation/colonnes/CatalogueColonnes.h"
#include "business/relations/AccesUtilisateur.h"
#include "business/services/ResultatsServices.h"
#include "business/testing/ServicesEssai.h"
#include "data/sql/Couleur.h"
#include "domain/matieres/TypologieCours.h"
#include "screens/testing/CelluleDessineeEssai.h"
#include "users/parametres/InfosListes.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QImage>
#include <QPainter>
#include <QPointer>
#include <QTest>

#include <algorithm>
#include <memory>

namespace orv {
namespace {

using KC = TypeColonneCours;

// ---- what a text cell shows

// A frame its owner frees (no display holds it).
void Liberer(QWidget* ACadre)
{
    // The local owner takes the frame and deletes it when the function returns, so the fixture's
    // QPointer reads null right afterwards. The fixture's destructor passes null here when a test
    // has already freed its own screen.
    Possede<QWidget> fin(ACadre);
}

// Builds a row whose four shareable values are filled in, so an empty cell text can come only from
// the shared-value rule and not from a missing value. The one flag given is copied to the four
// "all alike" fields, which lets a single row serve the four columns of the loop.
TypeAffichageListeCours LigneCours(TypeParenteCours AParente, bool ATousPareils)
{
    TypeAffichageListeCours l;
    l.Numero = 1;
    l.ParenteCours = AParente;
    l.Duree = QStringLiteral("1h00");
    l.Effectif = QStringLiteral("24");
    l.Ponderation = QStringLiteral("P1");
    l.Memo = QStringLiteral("memo");
    l.TousLesFreresOuFilsOntLaMemeDuree = ATousPareils;
    l.TousLesFreresOuFilsOntLeMemeEffectifSaisi = ATousPareils;
    l.TousLesFreresOuFilsOntLaMemePonderation = ATousPareils;
    l.TousLesFreresOuFilsOntLeMemeMemo = ATousPareils;
    return l;
}

// The rule under test: a parent speaks when its block is alike, a child when it is not, and a
// simple course in both cases. With all durations alike, the parent gives "1h00" and the child an
// empty text; with differing ones it is the reverse.
TEST(TexteCelluleListeCours, UneValeurPartageeNeSAfficheQuUneFois)
{
    struct Cas
    {
        TypeParenteCours Parente;
        bool TousPareils;
        bool Affiche;
    };
    const Cas cas[] = {
        {TypeParenteCours::CoursPere, true, true},    {TypeParenteCours::CoursFils, true, false},
        {TypeParenteCours::CoursPere, false, false},  {TypeParenteCours::CoursFils, false, true},
        {TypeParenteCours::CoursSimple, true, true},  {TypeParenteCours::CoursSimple, false, true},
    };
    for (const Cas& c : cas)
        for (KC colonne : {KC::ColCoursDuree, KC::ColCoursEff, KC::ColCoursPond, KC::ColCoursMemo}) {
            // Only emptiness is compared, since the four columns hold four different texts.
            const QString texte = TexteCelluleListeCours(LigneCours(c.Parente, c.TousPareils), colonne);
            EXPECT_EQ(!texte.isEmpty(), c.Affiche)
                << int(c.Parente) << " " << c.TousPareils << " colonne " << int(colonne);
        }
    // The other columns show their value on every row.
    TypeAffichageListeCours fils = LigneCours(TypeParenteCours::CoursFils, true);
    // This child has the four flags set, which would blank its duration. The teachers' text must
    // come out all the same, because that column does not follow the rule.
    fils.Professeurs = QStringLiteral("M. Prof");
    EXPECT_EQ(TexteCelluleListeCours(fils, KC::ColCoursProf), QStringLiteral("M. Prof"));
}

// Three conditions must hold together: the row is not a child, the name is not empty, and the
// grouping is the first sort. Each false case breaks just one of them, so a dropped condition
// shows up in its own row of the table.
TEST(TexteCelluleListeCours, RegroupementEnBlancSeulementQuandLeRegroupementEstLePremierTri)
{
    struct Cas
    {
        TypeParenteCours Parente;
        const char* Nom;
        KC Tri1;
        bool EnCouleur;
    };
    const Cas cas[] = {
        {TypeParenteCours::CoursSimple, "G1", KC::ColCoursRegroupement, true},
        {TypeParenteCours::CoursPere, "G1", KC::ColCoursRegroupement, true},
        {TypeParenteCours::CoursSimple, "G1", KC::ColCoursDuree, false},
        {TypeParenteCours::CoursSimple, "", KC::ColCoursRegroupement, false},
        {TypeParenteCours::CoursFils, "G1", KC::ColCoursRegroupement, false},
    };
    for (const Cas& c : cas) {
        TypeAffichageListeCours l;
        l.ParenteCours = c.Parente;
        l.Regroupement = QString::fromLatin1(c.Nom);
        EXPECT_EQ(RegroupementEnCouleur(l, c.Tri1), c.EnCouleur) << c.Nom << " " << int(c.Tri1);
    }
}

// ---- the screen

class ListeCoursEcran : public ::testing::Test
{
protected:
    // The list settings and the shared selections are reached through free functions, so they
    // outlive any one screen. They are reset before and after each test, so that one test's
    // selection or sort cannot leak into the next.
    ListeCoursEcran() { ReinitialiserInfosListes(); }
    ~ListeCoursEcran() override
    {
        // The screen is freed in the destructor's body, while the world it was opened on still
        // exists; the members are destroyed only after this body. The QPointer does not own the
        // screen, so leaving this out would leak it.
        Liberer(Ecran.data());
        ReinitialiserInfosListes();
    }

    // Opens the screen on the world as it stands at this moment, so a test sets rights, families
    // or protections on M first, unless it refreshes the rows later. Only the last screen is
    // remembered: a test that opens several must free each one before asking for the next.
    TFicheListeCours2* Creer(bool AAppelOblig = false)
    {
        TFicheListeCours2* e = test::OuvrirListeCoursEssai(M, AAppelOblig);
        Ecran = e;
        return e;
    }
    TAffichageListeCours& Table() { return *Ecran->TableAffichage(); }
    // Ecran->Liste() is the skinned list, which works in ranks counted from 1; its inner Liste()
    // is the grid, which works in rows that include the title rows. Mixing the two up selects or
    // edits the neighbouring line.
    TOzMStringList& Grille() { return *Ecran->Liste()->Liste(); }
    // The list row of the course's first line.
    int32_t Ligne(uint32_t ACours) { return int32_t(Table().RangDuNumero(ACours)) + Grille().FixedRows() - 1; }
    // Gives the place at which the column is displayed, from 0, or -1 when it is not displayed.
    // The search follows the display order, so the answer changes once a column has been moved and
    // must then be asked for again.
    int32_t Colonne(KC AGenre)
    {
        const QString nom = QString::fromLatin1(TColonnesCours::Noms[size_t(AGenre)]);
        // Displayed positions run from 1 to ColCount(), while cell coordinates run from 0, hence
        // the p - 1 returned: the column in first position is column 0.
        for (int32_t p = 1; p <= Grille().ColCount(); ++p)
            if (Grille().NomColonneAffichee(p) == nom)
                return p - 1;
        return -1;
    }
    // Finds the column by its name and its own number, so moving it on screen does not matter
    // here, unlike in Colonne(). The cast gives null for a column of another class and the callers
    // dereference the result, so ask only for columns of the course list.
    TInfoColonneOVListeCours* InfoColonne(KC AGenre)
    {
        return dynamic_cast<TInfoColonneOVListeCours*>(
            Grille().Colonne(Grille().NumeroColonneParNom(QString::fromLatin1(TColonnesCours::Noms[size_t(AGenre)]))));
    }
    // Runs the column's edit procedure directly, with no mouse or key involved. The validation key
    // and the continue flag are outputs that these tests do not look at. The course must be on
    // show in the table, since its row is worked out from its rank: with one title row, rank 1 is
    // grid row 1.
    void Editer(KC AGenre, uint32_t ACours)
    {
        TypeToucheDeValidation touche{};
        bool continuer = false;
        InfoColonne(AGenre)->AppliquerProcedureEdition(Colonne(AGenre), Ligne(ACours), touche, continuer);
    }
    // In code: the screen's rules for parents and children read the Ctrl state these tests set
    // apart (DefinirCtrlEnfonce), and a click on a course takes in the rows that go with it.
    void Selectionner(const std::vector<uint32_t>& ACours)
    {
        // Earlier rows are dropped first, so the selection is exactly the courses given plus
        // whatever the screen's rules add or take away. The handler runs once, after the last row
        // is added: the parent and child rules compare whole selections and would misjudge a
        // half-built one.
        Ecran->Liste()->DeselectionnerLignes();
        for (uint32_t c : ACours)
            Ecran->Liste()->AjouterSelection(Table().RangDuNumero(c));
        Ecran->ListeCoursSurSelection();
    }
    // A click in the title cell of the column at that place (from 0).
    void CliquerTitre(int32_t AColonne)
    {
        // Colonne() gives -1 for a column that is not displayed, and that is caught here. A
        // failing ASSERT leaves only this helper; the calling test goes on.
        ASSERT_GE(AColonne, 0);
        QWidget& vue = *Grille().viewport();
        // The title is the last of the fixed rows. Cutting its rectangle to the viewport keeps the
        // click on the visible part of a title that is half scrolled out, and gives an empty
        // rectangle for one that is wholly out of view.
        const QRect titre = Grille().CellRect(AColonne, Grille().FixedRows() - 1) & vue.rect();
        ASSERT_FALSE(titre.isEmpty()) << "the title of column " << AColonne << " is not on show";
        QTest::mouseClick(&vue, Qt::LeftButton, {}, titre.center());
        // Lets events posted by the click be handled before the caller looks at the journal.
        QCoreApplication::processEvents();
    }
    // Reads the selection that the screen publishes for the other parts of the program, not the
    // rows highlighted in the grid. A test on this value therefore fails if the handler forgets to
    // pass its corrected selection on.
    std::vector<uint32_t> SelectionPartagee()
    {
        return SelectionsDesListes()[size_t(TypeGenreListe::GL_Cours)].Selection.CopierVersTableau();
    }
    test::TBaseEssaiRelations& BaseEssai() { return M.M.Base; }

    test::TMondeListeCoursEssai M;
    // Turns null by itself when the screen is deleted, by a test or by a deferred delete, which
    // the lifetime test relies on.
    QPointer<TFicheListeCours2> Ecran;
};

// RowCount() counts the title rows as well, so they are taken off before the comparison with the
// number of courses. The screen is freed within the test because the current list kind must go
// back to none when it closes.
TEST_F(ListeCoursEcran, MontreLesCoursDeLaBaseEtEnEstLaListeCourante)
{
    ASSERT_TRUE(M.Cles);
    Creer();
    EXPECT_EQ(GenreListeCourante(), TypeGenreListe::GL_Cours);
    EXPECT_EQ(Table().NombreArticlesVisibles(), M.TousLesCours().size());
    EXPECT_EQ(Ecran->Liste()->RowCount() - Grille().FixedRows(), int32_t(M.TousLesCours().size()));
    EXPECT_GE(Colonne(KC::ColCoursCursus), 0);
    Liberer(Ecran.data());
    EXPECT_EQ(GenreListeCourante(), TypeGenreListe::GL_Aucune);
}

TEST_F(ListeCoursEcran, SansFamilleDeCoursLeCumulEstDesactiveEtLeReglageEfface)
{
    // The totals setting is on, but no family has been created. Opening the screen must turn the
    // stored setting off as well as the button, otherwise the next opening would ask for totals
    // again with nothing to group by.
    M.Cumul = true;
    Creer();
    EXPECT_FALSE(Ecran->BoutonCumul()->isEnabled());
    EXPECT_FALSE(Ecran->BoutonCumul()->Down());
    EXPECT_FALSE(M.Cumul);
    EXPECT_FALSE(Ecran->SurAffichageCumulRubriques());
}

TEST_F(ListeCoursEcran, LeGroupeDeTravailChoisitLeGenreDeCatalogue)
{
    const struct
    {
        const char* Groupe;
        TypeEnumereListe Genre;
    } cas[] = {{"PLANNINGS", TypeEnumereListe::ListeAffichageCours},
               {"ABSENCES", TypeEnumereListe::ListeAffichageCoursPourAbsences}};
    for (const auto& c : cas) {
        M.Groupe = QString::fromLatin1(c.Groupe);
        // Emptied before each opening, so that back() is the kind asked for by this screen and not
        // one left by the previous case.
        M.GenresColonnes.clear();
        Creer();
        EXPECT_EQ(Ecran->ListeAffichageCours(), c.Genre) << c.Groupe;
        ASSERT_FALSE(M.GenresColonnes.isEmpty());
        EXPECT_EQ(M.GenresColonnes.back(), int(c.Genre)) << c.Groupe;
        Liberer(Ecran.data());
    }
    // Pins the numbers themselves. The loop above compares enumerators with each other and would
    // still pass if they were renumbered.
    EXPECT_EQ(int(TypeEnumereListe::ListeAffichageCours), 18);
    EXPECT_EQ(int(TypeEnumereListe::ListeAffichageCoursPourAbsences), 20);
}

// One course is selected while the sheet already holds many others. With 51 on the sheet the
// difference is 50 and the load is direct; with 52 it is 51 and the waiting form appears. The
// outcome is the same on both sides of the limit: the course ends up on the sheet and in the
// shared selection.
TEST_F(ListeCoursEcran, LaSelectionChargeLaFicheDirectementJusquACinquanteLignesDEcart)
{
    Creer();
    TypeFicheCours& fiche = M.M.Ops.Fiche;
    const struct
    {
        uint32_t SurFiche;
        bool Patience;
    } cas[] = {{51, false}, {52, true}};
    for (const auto& c : cas) {
        fiche.Cours.clear();
        // Made-up numbers from 10000 on, which only have to be distinct and different from the
        // course selected below.
        for (uint32_t i = 0; i < c.SurFiche; ++i)
            fiche.Cours.insert(10000 + i);
        M.Journal.clear();
        Selectionner({BaseEssai().MathsA});
        EXPECT_EQ(M.Journal.contains(QStringLiteral("Patience:EcrCoursSelectionEnCours")), c.Patience) << c.SurFiche;
        EXPECT_EQ(SelectionPartagee(), std::vector<uint32_t>{BaseEssai().MathsA});
        EXPECT_TRUE(fiche.Cours.contains(BaseEssai().MathsA));
    }
}

TEST_F(ListeCoursEcran, UneLigneDeFamilleSelectionneeAvecDesCoursEstDeselectionnee)
{
    // The family and the totals setting come before Creer(), because the screen turns totals off
    // when it opens without a family.
    M.IdentFamille = M.FamilleAvecCours(BaseEssai().MathsA);
    M.Cumul = true;
    Creer();
    ASSERT_TRUE(Ecran->SurAffichageCumulRubriques());
    // The heading of the rubric is the first line; unfolded, the course under it is the second.
    TypeAffichageListeCours entete;
    ASSERT_TRUE(Table().GetElementDeRang(1, false, entete));
    ASSERT_EQ(entete.FNiveauCumul, NiveauEnteteRubrique);
    // A click on the heading toggles it, so it is sent only when the rubric is folded; sent
    // blindly, it would hide the course that the next line looks for. The click takes a grid row,
    // and FixedRows() is the first row under the titles, which is rank 1.
    if (!entete.FRubriqueDeployee)
        Ecran->ListeCoursMouseUp(Grille().FixedRows(), false);
    ASSERT_EQ(Table().NumeroDuRang(2), BaseEssai().MathsA);
    // In code: a click on the heading folds its rubric, so no click selects it with its course.
    Ecran->Liste()->DeselectionnerLignes();
    // Ranks 1 and 2 are the heading and its course. The handler must drop the heading from the
    // grid as well as leave it out of the shared selection.
    Ecran->Liste()->AjouterSelection(1);
    Ecran->Liste()->AjouterSelection(2);
    Ecran->ListeCoursSurSelection();
    EXPECT_FALSE(Grille().LaLigneEstSelectionnee(1));
    EXPECT_EQ(SelectionPartagee(), std::vector<uint32_t>{BaseEssai().MathsA});
}

TEST_F(ListeCoursEcran, UnClicSurUneLigneDeFamilleLaPlieOuLaDeplieEtUnDoubleClicNeBasculeQuUneFois)
{
    M.IdentFamille = M.FamilleAvecCours(BaseEssai().MathsA);
    M.Cumul = true;
    Creer();
    const uint32_t avant = Table().NombreArticlesVisibles();
    const int32_t ligneEntete = Grille().FixedRows();
    Ecran->ListeCoursMouseUp(ligneEntete, false);
    const uint32_t apres = Table().NombreArticlesVisibles();
    // The test does not assume whether the rubric starts folded, so it asks only that the number
    // of visible rows changes, and later that it comes back to its first value.
    EXPECT_NE(apres, avant);
    EXPECT_EQ(Ecran->Liste()->RowCount() - Grille().FixedRows(), int32_t(apres));
    // The release that ends a double click does not toggle it back.
    Ecran->ListeCoursMouseUp(ligneEntete, true);
    EXPECT_EQ(Table().NombreArticlesVisibles(), apres);
    Ecran->ListeCoursMouseUp(ligneEntete, false);
    EXPECT_EQ(Table().NombreArticlesVisibles(), avant);
}

TEST_F(ListeCoursEcran, LesReglesDuCtrlClicSurLesPeresEtLesFils)
{
    Creer();
    // The sheet holds what was chosen before, and the rules find the course clicked away by
    // comparing it with the new selection. That is why fiche.Cours is set again by hand before
    // each case: every selection rewrites it.
    TypeFicheCours& fiche = M.M.Ops.Fiche;
    const uint32_t pere = BaseEssai().EPSPere, fils1 = BaseEssai().EPSFils1, fils2 = BaseEssai().EPSFils2;
    // Rule 1: one child of a fully selected block clicked away takes the parent with it.
    fiche.Cours = {pere, fils1, fils2};
    Ecran->DefinirCtrlEnfonce(true);
    // fils2 is on the sheet but no longer selected, so it is the one clicked away. The parent
    // stands for the whole block and cannot stay without it, which leaves fils1 alone.
    Selectionner({pere, fils1});
    EXPECT_EQ(SelectionPartagee(), std::vector<uint32_t>{fils1});
    // Rule 2: the parent clicked away while more than one line stays takes its children.
    fiche.Cours = {pere, fils1, fils2};
    // Here the parent is the one missing, and three lines remain. Its two children follow it out
    // and only the unrelated course stays.
    Selectionner({fils1, fils2, BaseEssai().MathsA});
    EXPECT_EQ(SelectionPartagee(), std::vector<uint32_t>{BaseEssai().MathsA});
    // Rule 3: a non-compactable child clicked away takes its parent.
    M.Modifier(fils2, [](TypeCours& C) { C.Compactabilite.Inclure(TypeGenreCompactabilite::NonCompactable); });
    // The parent is not on the sheet this time: only the missing fils2 and its non-compactable
    // mark can make it go, so the first rule does not come into play.
    fiche.Cours = {fils2, BaseEssai().MathsA};
    Selectionner({pere, BaseEssai().MathsA});
    EXPECT_EQ(SelectionPartagee(), std::vector<uint32_t>{BaseEssai().MathsA});
    // Without Ctrl nothing is taken away.
    Ecran->DefinirCtrlEnfonce(false);
    fiche.Cours = {pere, fils1, fils2};
    // The same selection as in the first case, but with no Ctrl it is a plain choice: the parent
    // brings its whole block and fils2 is added instead of the parent being removed.
    Selectionner({pere, fils1});
    EXPECT_EQ(SelectionPartagee(), (std::vector<uint32_t>{pere, fils1, fils2}));
}

// The Ctrl state of a click is the one held when the button goes down, with no move of the mouse
// since Ctrl was pressed: a child Ctrl-clicked away from its fully selected block takes its
// parent with it.
TEST_F(ListeCoursEcran, LeCtrlDuClicEstCeluiDeLAppui)
{
    Creer();
    TypeFicheCours& fiche = M.M.Ops.Fiche;
    const uint32_t pere = BaseEssai().EPSPere, fils1 = BaseEssai().EPSFils1, fils2 = BaseEssai().EPSFils2;
    // The clicks are real mouse events on the list, so the screen has to be shown.
    // DefinirCtrlEnfonce() is deliberately not called: the state must come from the click itself.
    Ecran->show();
    TSXSkinListe& liste = *Ecran->Liste();
    // A click on the parent selects its block.
    test::CliquerLigne(liste, Table().RangDuNumero(pere));
    ASSERT_EQ(test::TexteLignes(test::LignesSelectionnees(liste)),
              test::TexteLignes({Table().RangDuNumero(pere), Table().RangDuNumero(fils1), Table().RangDuNumero(fils2)}));
    fiche.Cours = {pere, fils1, fils2};
    // The click takes fils1 away, and the rule then takes the parent. If the Ctrl state were
    // missed, the parent would stay beside fils2 in the selection.
    test::CliquerLigneAvec(liste, Table().RangDuNumero(fils1), Qt::ControlModifier);
    EXPECT_EQ(SelectionPartagee(), std::vector<uint32_t>{fils2}) << "the Ctrl-click's rules were not applied";
}

TEST_F(ListeCoursEcran, SeuleLaColonneJourHeureSEditeSansLeDroitDeModifier)
{
    Creer();
    const int32_t ligne = Ligne(BaseEssai().MathsA);
    // The right is changed on an open screen and the answers follow at once, so it has to be read
    // at each request and not remembered from the opening.
    M.Modification = false;
    EXPECT_TRUE(Ecran->ListeCoursSurRequeteModification(Colonne(KC::ColCoursJourHeure), ligne));
    EXPECT_FALSE(Ecran->ListeCoursSurRequeteModification(Colonne(KC::ColCoursDuree), ligne));
    M.Modification = true;
    EXPECT_TRUE(Ecran->ListeCoursSurRequeteModification(Colonne(KC::ColCoursDuree), ligne));
}

TEST_F(ListeCoursEcran, UnCoursNonExporteNAJamaisLeCurseurDeClicLong)
{
    const struct
    {
        TypeStatusExportationLumerel Statut;
        int32_t Curseur;
    } cas[] = {{TypeStatusExportationLumerel::SLM_NonExporte, 0},
               {TypeStatusExportationLumerel::SLM_ExporterOZM, 24},
               {TypeStatusExportationLumerel::SLM_ExporterNotation, 24}};
    for (const auto& c : cas) {
        // The status is written before the screen opens, so the row is built with it. On a screen
        // already open, MettreAJourLignesDe() would be needed for the row to see the change.
        M.Modifier(BaseEssai().MathsA, [&](TypeCours& C) { C.StatusExportationLumerel = c.Statut; });
        Creer();
        EXPECT_EQ(Ecran->CurseurSurCellule(Colonne(KC::ColCoursStatusExportLumerel), Ligne(BaseEssai().MathsA), true),
                  c.Curseur);
        EXPECT_EQ(Ecran->CurseurSurCellule(Colonne(KC::ColCoursJourHeure), Ligne(BaseEssai().MathsA), false), 1);
        Liberer(Ecran.data());
    }
}

TEST_F(ListeCoursEcran, LaListeDesAppelsObligatoiresCacheLaFicheEtNeLaMontreJamais)
{
    Creer(true);
    QStringList& appels = M.M.Ops.Ecrans.Appels;
    ASSERT_FALSE(appels.isEmpty());
    EXPECT_EQ(appels.back(), QStringLiteral("MasquerFiche"));
    // What the opening noted is cleared, so the check below concerns only the selection. The
    // selection must still be published although the sheet stays hidden.
    appels.clear();
    Selectionner({BaseEssai().MathsA});
    EXPECT_FALSE(appels.contains(QStringLiteral("AfficherFiche")));
    EXPECT_EQ(SelectionPartagee(), std::vector<uint32_t>{BaseEssai().MathsA});
}

TEST_F(ListeCoursEcran, UnTriChangeLaColonneDeLUtilisateurEtMarqueLeRetri)
{
    Creer();
    // Placing the marker in the list does not replace the call to the handler: the handler is what
    // stores the user's sort column, passes it to the table and marks the courses for a new sort.
    // The setting and the table are both checked, since the rows and the stored choice must agree.
    Ecran->Liste()->DefinirColonneTri(1, QStringLiteral("ColCoursDuree"));
    Ecran->ListeCoursSurTrierColonnes(2);
    EXPECT_EQ(M.Tri1, KC::ColCoursDuree);
    EXPECT_EQ(Table().ColTri1(), KC::ColCoursDuree);
    EXPECT_EQ(Ecran->DrapeauxRetriCours(), 2);
    EXPECT_TRUE(M.Journal.contains(QStringLiteral("Patience:SupTriEnCours")));
}

// The display drops its last reference to the list while a sort's waiting form lets the window
// events through: the list outlives its handler and goes once it has returned.
TEST_F(ListeCoursEcran, LaListeSurvitASonTraitementQuandLAffichageLaLache)
{
    Creer();
    // A counted reference on the display interface, as the composition would hold one. Dropping
    // the last one asks for the deletion of the screen, and the screen must put that off until its
    // own running handler has returned.
    IPtr<IAffichageListeOV> reference(static_cast<IAffichageListeOV*>(Ecran.data()));
    bool vivantePendant = false;
    // Placing the sort marker sorts already; the display lets go during the next sort.
    Ecran->Liste()->DefinirColonneTri(1, QStringLiteral("ColCoursDuree"));
    M.PendantPatience = [&] {
        reference.reset();
        // Deferred deletions normally wait for the event loop. Delivering them here, in the middle
        // of the sort, is the worst moment for the screen: without a hold on itself it would be
        // destroyed while its handler is still running.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // Noted inside the hook, because once the handler has returned the screen may rightly be
        // gone and the question could no longer be asked.
        vivantePendant = !Ecran.isNull();
    };
    Ecran->ListeCoursSurTrierColonnes(2);
    // The hook refers to locals of this test, so it is emptied before anything else can run it.
    M.PendantPatience = {};
    EXPECT_TRUE(vivantePendant);
    EXPECT_EQ(M.Tri1, KC::ColCoursDuree);
    // Now that the handler has finished, the pending deletion must go through. A screen still
    // alive here would mean that the handler never released its hold.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(Ecran.isNull());
}

TEST_F(ListeCoursEcran, LInterruptionDuRafraichissementEstTransmiseALaComposition)
{
    Creer();
    M.Interrompre = true;
    Ecran->ActualiserListeCours(true);
    EXPECT_TRUE(M.Journal.contains(QStringLiteral("Interrompue")));
}

// The texts a column draws on the lines of these courses, in that order.
QStringList TextesDessines(TInfoColonneOVListeCours& AColonne, int32_t ACol, const std::vector<int32_t>& ALignes,
                           TOzMStringList& AGrille)
{
    // The painter needs a device to draw on, but the pixels are never read: the recording canvas
    // keeps the texts.
    QImage image(400, 100, QImage::Format_RGB32);
    QPainter peintre(&image);
    test::TCanevasEnregistre canevas(peintre);
    QStringList r;
    for (int32_t ligne : ALignes) {
        canevas.Textes.clear();
        TypeInfosCelluleListe cellule;
        cellule.Col = ACol;
        cellule.Row = ligne;
        cellule.Rect = AGrille.CellRect(ACol, ligne);
        AColonne.DessinerCelluleSur(canevas, cellule);
        // A row that draws nothing gives an empty string, so the result has one entry per line
        // asked for and can be read by index. Only the first text drawn in the cell is kept.
        r << (canevas.Textes.empty() ? QString() : canevas.Textes.front().Texte);
    }
    return r;
}

TEST_F(ListeCoursEcran, UneDureePartageeSeDessineSurLePereSinonSurChaqueFils)
{
    const uint32_t pere = BaseEssai().EPSPere, fils1 = BaseEssai().EPSFils1, fils2 = BaseEssai().EPSFils2;
    // The second child takes the first one's duration, so the block starts alike whatever the test
    // base holds.
    const uint32_t duree = M.Base().XiCours()->Get(fils1).Duree;
    M.Modifier(fils2, [&](TypeCours& C) { C.Duree = duree; });
    Creer();
    TInfoColonneOVListeCours& colonne = *InfoColonne(KC::ColCoursDuree);
    const int32_t col = Colonne(KC::ColCoursDuree);
    QStringList textes = TextesDessines(colonne, col, {Ligne(pere), Ligne(fils1), Ligne(fils2)}, Grille());
    ASSERT_EQ(textes.size(), 3);
    EXPECT_FALSE(textes[0].isEmpty());
    EXPECT_TRUE(textes[1].isEmpty());
    EXPECT_TRUE(textes[2].isEmpty());

    // Children of different durations make a block that cannot be evaluated as one.
    M.Modifier(fils2, [&](TypeCours& C) { C.Duree = duree + 2; });
    for (uint32_t c : {pere, fils1, fils2})
        M.Modifier(c, [](TypeCours& C) { C.Compactabilite.Inclure(TypeGenreCompactabilite::NonEvaluable); });
    // The table keeps its own copy of the rows. Without this refresh the cells would still be
    // drawn from the alike block, and the parent would go on showing its duration.
    Ecran->MettreAJourLignesDe({pere, fils1, fils2}, false);
    textes = TextesDessines(colonne, col, {Ligne(pere), Ligne(fils1), Ligne(fils2)}, Grille());
    EXPECT_TRUE(textes[0].isEmpty());
    EXPECT_FALSE(textes[1].isEmpty());
    EXPECT_FALSE(textes[2].isEmpty());
    // Each child must show its own duration; the same text on both would mean that a single value
    // of the block is being repeated.
    EXPECT_NE(textes[1], textes[2]);
}

// What a print reads of a course column: for a row of the list, the text the list shows at its
// rank; for any course row handed in (a print gathers its own), the text that row says by the
// shared-value rule, none for a family heading.
TEST_F(ListeCoursEcran, UneColonneDitLeTexteDeTouteLigneDeCours)
{
    const uint32_t pere = BaseEssai().EPSPere, fils1 = BaseEssai().EPSFils1;
    Creer();
    const TInfoColonneOVListeCours& colonne = *InfoColonne(KC::ColCoursDuree);
    // The texts are asked through the interface that a print uses, so the test covers what a print
    // gets and not only the column's own methods.
    const IColonneImprimeeDe<TypeAffichageListeCours>& imprimee = colonne;
    for (const uint32_t cours : {pere, fils1, BaseEssai().EPSFils2}) {
        const uint32_t rang = Table().RangDuNumero(cours);
        TypeAffichageListeCours ligne;
        ASSERT_TRUE(Table().GetElementDeRang(rang, true, ligne));
        // Two ways to the same text: from the row itself, and from the rank in the list. They must
        // agree for the parent and for both children, or the printout would differ from the
        // screen.
        EXPECT_EQ(imprimee.TexteImprimeDe(ligne), colonne.TexteImprime(int32_t(rang))) << cours;
    }
    TypeAffichageListeCours lignePere, ligneFils;
    ASSERT_TRUE(Table().GetElementDeRang(Table().RangDuNumero(pere), true, lignePere));
    ASSERT_TRUE(Table().GetElementDeRang(Table().RangDuNumero(fils1), true, ligneFils));
    const struct
    {
        const char* Nom;
        const TypeAffichageListeCours& Ligne;
        bool MemeDuree;
        bool EnTete;
        bool Dite;
    } cas[] = {
        {"parent, children alike", lignePere, true, false, true},
        {"parent, children apart", lignePere, false, false, false},
        {"child, children alike", ligneFils, true, false, false},
        {"child, children apart", ligneFils, false, false, true},
        {"heading", lignePere, true, true, false},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Nom);
        // A copy, since the fields changed below would otherwise carry over to the later cases
        // that use the same parent or child row.
        TypeAffichageListeCours ligne = c.Ligne;
        // A text that the list itself would not give. Getting it back shows that the answer comes
        // from the row handed in and not from the list's row of the same course.
        ligne.Duree = QStringLiteral("9h99");
        ligne.TousLesFreresOuFilsOntLaMemeDuree = c.MemeDuree;
        if (c.EnTete) {
            // The row is the parent with children alike, which would speak in the first case. Only
            // the heading level differs, so that level alone must silence it.
            ligne.FNiveauCumul = NiveauEnteteRubrique;
        }
        EXPECT_EQ(imprimee.TexteImprimeDe(ligne), c.Dite ? QStringLiteral("9h99") : QString());
    }
}

TEST_F(ListeCoursEcran, LeTypeDeCoursSeDessineAvecSaPastilleDeSaCouleur)
{
    TypeTypologieCours type;
    M.Base().XiTypologieCours()->InitialiserArticle(type);
    type.Nom = QStringLiteral("TD");
    type.Couleur = 0x00C08040;
    // The type must exist before the course can carry its number, and the course must carry it
    // before Creer() builds the row.
    const uint32_t numero = M.Base().XiTypologieCours()->CreerCS(type);
    const uint32_t cours = BaseEssai().MathsA;
    M.Modifier(cours, [&](TypeCours& C) { C.NumeroTypologie = numero; });
    Creer();
    TInfoColonneOVListeCours& colonne = *InfoColonne(KC::ColCoursTypologie);
    const int32_t col = Colonne(KC::ColCoursTypologie);
    const int32_t ligne = Ligne(cours);

    // The cell is drawn in a rectangle of the test's own, so the swatch and the name can be placed
    // against known edges whatever the column's width.
    const QRect rect(0, 0, 120, 18);
    test::TCelluleDessineeEssai dessin;
    const test::TCanevasEnregistre& canevas = dessin.Dessiner(colonne, col, ligne, rect);

    // ASSERT, because the checks that follow read front(), which is undefined on an empty list.
    ASSERT_EQ(canevas.Textes.size(), 1u);
    EXPECT_EQ(canevas.Textes.front().Texte, QStringLiteral("TD"));
    // The swatch, in the type's colour, stands inside the cell left of the name.
    const auto pastille = std::find_if(canevas.Remplissages.begin(), canevas.Remplissages.end(),
                                       [&](const auto& R) { return R.Couleur == ColorToRGB(type.Couleur); });
    ASSERT_NE(pastille, canevas.Remplissages.end());
    EXPECT_FALSE(pastille->Rect.isEmpty());
    EXPECT_TRUE(rect.contains(pastille->Rect));
    EXPECT_LT(pastille->Rect.right(), canevas.Textes.front().Rect.left());
}

// ---- in-place edits

TEST_F(ListeCoursEcran, LeRegroupementDUnCoursProtegeEstRefuseAvecLeNomDuProprietaire)
{
    M.Proteges = {BaseEssai().MathsA};
    Creer();
    Selectionner({BaseEssai().MathsA});
    // Cleared after the selection, which writes to the journal as well, so that front() is the
    // first thing the edit did.
    M.Journal.clear();
    TypeAffichageListeCours l;
    ASSERT_TRUE(Table().GetElementDeRang(Table().RangDuNumero(BaseEssai().MathsA), true, l));
    Editer(KC::ColCoursRegroupement, BaseEssai().MathsA);
    ASSERT_FALSE(M.Journal.isEmpty());
    EXPECT_EQ(M.Journal.front(), QStringLiteral("Alerte:EcrCoursAccesProtege ") + l.NomProprietaire +
                                     QStringLiteral(" SupConstPeut_léditer_!4"));
    // The refusal must come before any input opens, and nothing may reach the service.
    EXPECT_FALSE(M.Journal.contains(QStringLiteral("SaisirGroupement")));
    EXPECT_EQ(M.M.Services.Cours->Journal.filter(QStringLiteral("Regroupement")).size(), 0);
}

TEST_F(ListeCoursEcran, UnCoursDetruitEntreLeClicEtLEditionEstSignale)
{
    Creer();
    // The course is deleted in the base while the screen is not told, so its row is still on show.
    // This is the state of a click on a course that another user has just removed.
    const int32_t ligne = Ligne(BaseEssai().MathsA);
    ASSERT_TRUE(BaseEssai().Base->XiCours()->DetruireArticle(BaseEssai().MathsA));
    M.Journal.clear();
    TypeToucheDeValidation touche{};
    bool continuer = false;
    InfoColonne(KC::ColCoursRegroupement)
        ->AppliquerProcedureEdition(Colonne(KC::ColCoursRegroupement), ligne, touche, continuer);
    // The whole journal is compared: one alert, with no input opened before it and no second
    // message after it.
    EXPECT_EQ(M.Journal, QStringList{QStringLiteral("Alerte:SupConstArticleNExistePlus")});
}

TEST_F(ListeCoursEcran, UneLigneGardeSaPlacePendantLEditionPuisLEditionSeTermine)
{
    Creer();
    Selectionner({BaseEssai().MathsA});
    bool enEdition = false;
    // The hook runs while the input is open, the only time at which the table should say that it
    // is being edited.
    M.PendantSaisie = [&] { enEdition = Table().EnEdition(); };
    // The input is cancelled on purpose: the edit state must end on that path too, otherwise the
    // row would stay held in its place after a cancelled edit.
    M.SaisieAcceptee = false;
    Editer(KC::ColCoursRegroupement, BaseEssai().MathsA);
    EXPECT_TRUE(M.Journal.contains(QStringLiteral("SaisirGroupement")));
    EXPECT_TRUE(enEdition);
    EXPECT_FALSE(Table().EnEdition());
}

TEST_F(ListeCoursEcran, LesEditionsRefusentLesLignesQuiNeLesAdmettentPas)
{
    Creer();
    // A null Attendu or Interdit means that this side is not checked. The last two cases edit a
    // simple course in the same columns and must succeed, which shows that the earlier refusals
    // come from the kind of row and not from the column.
    const struct
    {
        KC Colonne;
        uint32_t Cours;
        const char* Attendu;
        const char* Interdit;
    } cas[] = {
        {KC::ColCoursRegroupement, BaseEssai().EPSFils1, "Alerte:EcrCoursPasEditerCoursFils", "SaisirGroupement"},
        {KC::ColCoursStatusExportLumerel, BaseEssai().EPSFils1, "Alerte:EcrCoursPasEditerCoursFils", "Statut:1"},
        {KC::ColCoursCursus, BaseEssai().EPSPere, nullptr, "Cursus:1"},
        {KC::ColCoursStatusExportLumerel, BaseEssai().MathsA, "Statut:1", nullptr},
        {KC::ColCoursCursus, BaseEssai().MathsA, "Cursus:1", nullptr},
    };
    for (const auto& c : cas) {
        Selectionner({c.Cours});
        M.Journal.clear();
        Editer(c.Colonne, c.Cours);
        if (c.Attendu) {
            EXPECT_TRUE(M.Journal.contains(QString::fromUtf8(c.Attendu)))
                << c.Attendu << " " << M.Journal.join(u'|').toStdString();
        }
        if (c.Interdit) {
            EXPECT_FALSE(M.Journal.contains(QString::fromUtf8(c.Interdit))) << c.Interdit;
        }
    }
}

TEST_F(ListeCoursEcran, LEffectifSaisiDansLaCelluleVaAuService)
{
    Creer();
    Selectionner({BaseEssai().MathsA});
    M.Effectif = 31;
    Editer(KC::ColCoursEff, BaseEssai().MathsA);
    // The input must open on the number the course holds in the base, not on an empty field or on
    // the 31 that will be typed.
    EXPECT_TRUE(M.Journal.contains(QStringLiteral("SaisirEffectif:%1").arg(M.M.Base.Base->XiCours()->Get(BaseEssai().MathsA).EffectifCours)));
    // filter() matches part of a text, so this counts the call under its full name,
    // ModifierEffectifTableau, as well.
    EXPECT_EQ(M.M.Services.Cours->Journal.filter(QStringLiteral("ModifierEffectif")).size(), 1);
}

TEST_F(ListeCoursEcran, LaSuppressionPasseParLaSuppressionDesCours)
{
    Creer();
    Selectionner({BaseEssai().MathsA});
    // The answer given to the confirmation box. The Delete key test shows the contrast: 6 lets the
    // deletion through, 2 stops it.
    M.M.Ops.Dialogues.Reponse = 6;
    Ecran->SupprimerSelection();
    EXPECT_EQ(M.M.Services.Cours->Journal.filter(QStringLiteral("Supprimer")).size(), 1);
}

// The Delete key on rows chosen by clicks: without the right to delete or with a refused
// confirmation it deletes nothing, with both it deletes exactly the chosen courses, a parent by
// its children.
TEST_F(ListeCoursEcran, LaToucheSupprDetruitLesCoursChoisisApresConfirmation)
{
    M.Suppression = false;
    Creer();
    Ecran->show();
    TSXSkinListe& liste = *Ecran->Liste();
    const uint32_t a = BaseEssai().MathsA, pere = BaseEssai().EPSPere;
    test::CliquerLigne(liste, Table().RangDuNumero(a));
    test::CliquerLigneAvec(liste, Table().RangDuNumero(pere), Qt::ControlModifier);
    // The parent was clicked, yet the list sent to the service names its two children in its
    // place. The text ends at the comma after the list, so the call's further arguments are left
    // out of the comparison.
    const QString choisis = QStringLiteral("SupprimerTableau([%1,%2,%3],").arg(a).arg(BaseEssai().EPSFils1).arg(BaseEssai().EPSFils2);
    M.M.Ops.Dialogues.Reponse = 6;
    QTest::keyClick(liste.Liste(), Qt::Key_Delete);
    EXPECT_TRUE(M.M.Services.Cours->Journal.filter(QStringLiteral("Supprimer")).isEmpty()) << "deleted without the right";
    M.Suppression = true;
    // The right has changed since the opening, and the list is set up again to take it into
    // account before the key is pressed.
    Ecran->InitialiserListe();
    // The rows must still be selected at this point, otherwise the refused confirmation below
    // would delete nothing for the wrong reason.
    ASSERT_EQ(test::TexteLignes(test::LignesSelectionnees(liste)).empty(), false);
    const struct
    {
        int Reponse;
        int Suppressions;
    } cas[] = {{2, 0}, {6, 1}};
    for (const auto& c : cas) {
        M.M.Ops.Dialogues.Reponse = c.Reponse;
        const QStringList& journal = M.M.Services.Cours->Journal;
        M.M.Services.Cours->Journal.clear();
        QTest::keyClick(liste.Liste(), Qt::Key_Delete);
        QApplication::processEvents();
        // Two counts with the same expected value: one call in all whose name contains
        // "Supprimer", and one for exactly the chosen courses. Together they rule out an extra
        // deletion of anything else.
        EXPECT_EQ(journal.filter(QStringLiteral("Supprimer")).size(), c.Suppressions) << journal.join(u'|').toStdString();
        EXPECT_EQ(journal.filter(choisis).size(), c.Suppressions) << journal.join(u'|').toStdString();
    }
}

TEST_F(ListeCoursEcran, ChaqueColonneOuvreSonChoixPuisPasseParLeService)
{
    const uint32_t simple = BaseEssai().MathsA, pere = BaseEssai().EPSPere, fils = BaseEssai().EPSFils1;
    const uint32_t mobile = BaseEssai().Mobile;
    // One more than the current number of weeks, so the value typed is a real change whatever the
    // base holds.
    const int32_t seances = int32_t(M.Base().XiCours()->Get(mobile).NombreSemaines) + 1;
    Creer();
    const struct
    {
        KC Colonne;
        uint32_t Cours;
        QString Dialogue;  // noted by the world (empty: nothing opens)
        const char* Appel; // the course service's operation (null: none)
    } cas[] = {
        {KC::ColCoursTypologie, simple, QStringLiteral("Choisir:ColCoursTypologie"), "ModifierTypologieTableau"},
        {KC::ColCoursPond, simple, QStringLiteral("Choisir:ColCoursPond"), "ModifierPonderationTableau"},
        {KC::ColCoursPondT2, simple, QStringLiteral("Choisir:ColCoursPondT2"), "ModifierPonderationT2Tableau"},
        {KC::ColCoursSite, simple, QStringLiteral("Choisir:ColCoursSite"), "ModifierSiteTableau"},
        // The subject is changed on a parent row only.
        {KC::ColCoursMatiere, pere, QStringLiteral("Choisir:ColCoursMatiere"), "ModifierMatiereTableauPere"},
        {KC::ColCoursMatiere, simple, QString(), nullptr},
        {KC::ColCoursFamille, simple, QStringLiteral("ChoisirFamilles"), nullptr},
        {KC::ColCoursFamille, pere, QString(), nullptr},
        {KC::ColCoursProprietaire, simple, QStringLiteral("Protection:%1").arg(simple), nullptr},
        {KC::ColCoursProprietaire, fils, QStringLiteral("Alerte:EcrCoursPasEditerCoursFils"), nullptr},
        {KC::ColCoursJourHeure, simple, QStringLiteral("DetailPlace:%1").arg(simple), nullptr},
        {KC::ColCoursNbSeance, pere, QString(), nullptr},
    };
    M.Choix = 3;
    for (const auto& c : cas) {
        Selectionner({c.Cours});
        M.Journal.clear();
        M.M.Services.Cours->Journal.clear();
        Editer(c.Colonne, c.Cours);
        const QString nom = QString::fromLatin1(TColonnesCours::Noms[size_t(c.Colonne)]);
        // Where nothing should open, an alert is still allowed: only the names of inputs and
        // choices are looked for.
        if (c.Dialogue.isEmpty())
            EXPECT_TRUE(M.Journal.filter(QRegularExpression(QStringLiteral("^(Choisir|Saisir|Protection|Detail)"))).isEmpty())
                << nom.toStdString() << " " << M.Journal.join(u'|').toStdString();
        else
            EXPECT_TRUE(M.Journal.contains(c.Dialogue)) << nom.toStdString() << " " << M.Journal.join(u'|').toStdString();
        // Compared by whole operation names, so ModifierPonderationTableau is not mistaken for
        // ModifierPonderationT2Tableau. An unexpected operation is caught only in the cases that
        // expect none.
        const QStringList appels = M.M.Services.Cours->Operations();
        if (c.Appel)
            EXPECT_EQ(appels.count(QString::fromLatin1(c.Appel)), 1) << nom.toStdString() << " " << appels.join(u'|').toStdString();
        else
            EXPECT_TRUE(appels.isEmpty()) << nom.toStdString() << " " << appels.join(u'|').toStdString();
    }

    // The number of lessons of a mobile course goes through the week-set editor.
    Selectionner({mobile});
    // The answer that the world gives when the number of lessons is asked. It must reach the
    // editor unchanged and paired with the course.
    M.NombreSeances = seances;
    M.M.Ops.Edition.Journal.clear();
    Editer(KC::ColCoursNbSeance, mobile);
    EXPECT_TRUE(M.M.Ops.Edition.Journal.contains(QStringLiteral("Definir(%1,%2)").arg(mobile).arg(seances)))
        << M.M.Ops.Edition.Journal.join(u'|').toStdString();
}

// Rows chosen by clicks (Ctrl adds a row), then a cell double-clicked: the choices for the
// selection go to every selected course, a parent by its children; the edits of one course go to
// the clicked row's course alone.
TEST_F(ListeCoursEcran, UneCelluleEditeeSurPlusieursLignesAgitSurLesCoursChoisis)
{
    Creer();
    Ecran->show();
    TSXSkinListe& liste = *Ecran->Liste();
    const uint32_t a = BaseEssai().MathsA, b = BaseEssai().FrancaisB, pere = BaseEssai().EPSPere;
    test::CliquerLigne(liste, Table().RangDuNumero(a));
    test::CliquerLigneAvec(liste, Table().RangDuNumero(b), Qt::ControlModifier);
    test::CliquerLigneAvec(liste, Table().RangDuNumero(pere), Qt::ControlModifier);
    // The parent does not appear, as its two children stand for it, and the courses follow the
    // order of the list built here: a, b, then the children. The comparison is on the text, so the
    // order counts.
    const QString choisis = QStringLiteral("[%1,%2,%3,%4]").arg(a).arg(b).arg(BaseEssai().EPSFils1).arg(BaseEssai().EPSFils2);
    // Effectives, breaks and grouping are edits of one course. Sending them to the whole selection
    // would silently overwrite the other courses chosen.
    const QString ligne = QStringLiteral("[%1]").arg(a);
    const struct
    {
        KC Colonne;
        const char* Appel;
        QString Cours;
    } cas[] = {
        {KC::ColCoursTypologie, "ModifierTypologieTableau", choisis},
        {KC::ColCoursPond, "ModifierPonderationTableau", choisis},
        {KC::ColCoursMemo, "ModifierMemoTableau", choisis},
        {KC::ColCoursEff, "ModifierEffectifTableau", ligne},
        {KC::ColCoursRespecterPause, "ModifierRespecterPausesTableau", ligne},
        {KC::ColCoursRegroupement, "ModifierRegroupementTableau", ligne},
    };
    M.Choix = 3;
    for (const auto& c : cas) {
        const QString appel = QString::fromLatin1(c.Appel);
        M.M.Services.Cours->Journal.clear();
        test::DoubleCliquerCellule(liste, Colonne(c.Colonne), Table().RangDuNumero(a));
        const QStringList& journal = M.M.Services.Cours->Journal;
        // The opening bracket, the list and the comma are matched together, so a call for these
        // courses plus another would not count. The next check makes sure that no second call went
        // out for other courses.
        EXPECT_EQ(journal.filter(appel + QLatin1Char('(') + c.Cours + QLatin1Char(',')).size(), 1)
            << c.Appel << " " << journal.join(u'|').toStdString();
        EXPECT_EQ(journal.filter(appel).size(), 1) << c.Appel << " " << journal.join(u'|').toStdString();
        // The selection keeps the parent beside its children, although the service is given only
        // the children. A double click that reduced it to the clicked row would make the next case
        // act on one course.
        EXPECT_EQ(SelectionPartagee(), (std::vector<uint32_t>{a, b, pere, BaseEssai().EPSFils1, BaseEssai().EPSFils2}))
            << c.Appel << ": the edit lost the selection";
    }
}

// The service refuses the subject chosen on a parent row: the screen alerts once, with the
// service's reason.
TEST_F(ListeCoursEcran, UnChangementDeMatiereRefuseEstDitAvecSaRaison)
{
    const uint32_t pere = BaseEssai().EPSPere;
    Creer();
    Selectionner({pere});
    M.Choix = 3;
    // Makes the service refuse every call until it is put back below, so only this edit is
    // affected.
    M.M.Services.Cours->Levee = test::TypeLevee::RefusDroits;
    M.Journal.clear();
    Editer(KC::ColCoursMatiere, pere);
    M.M.Services.Cours->Levee = test::TypeLevee::Aucune;
    EXPECT_EQ(M.M.Services.Cours->Operations().count(QStringLiteral("ModifierMatiereTableauPere")), 1);
    // The expected text is taken from the same result class that a refusal for lack of rights
    // carries. Comparing the whole filtered list also proves that there is one alert and not two.
    EXPECT_EQ(M.Journal.filter(QStringLiteral("Alerte:")),
              QStringList{QStringLiteral("Alerte:") + CreerPartage<TResultatBaseDroitsInsuffisants>()->GetStrMessage()});
}

TEST_F(ListeCoursEcran, UnChoixAnnuleOuUnCoursProtegeNeChangentRien)
{
    Creer();
    const uint32_t cours = BaseEssai().MathsA;
    for (KC colonne : {KC::ColCoursTypologie, KC::ColCoursPond, KC::ColCoursSite}) {
        const QString nom = QString::fromLatin1(TColonnesCours::Noms[size_t(colonne)]);
        Selectionner({cours});
        // First the user's own cancellation: the choice opens and is refused, and the service must
        // hear nothing of it.
        M.SaisieAcceptee = false;
        M.M.Services.Cours->Journal.clear();
        Editer(colonne, cours);
        EXPECT_TRUE(M.M.Services.Cours->Journal.isEmpty()) << nom.toStdString();

        M.SaisieAcceptee = true;
        M.Proteges = {cours};
        // The protection changes while the screen is open, so the row has to be refreshed to learn
        // of it. The alert must then come before the choice opens.
        Ecran->MettreAJourLignesDe({cours}, false);
        M.Journal.clear();
        Editer(colonne, cours);
        EXPECT_TRUE(M.Journal.filter(QStringLiteral("Choisir:")).isEmpty()) << nom.toStdString();
        EXPECT_TRUE(M.Journal.filter(QStringLiteral("Alerte:EcrCoursAccesProtege")).size() == 1) << nom.toStdString();
        EXPECT_TRUE(M.M.Services.Cours->Journal.isEmpty()) << nom.toStdString();
        // Protection is lifted and the row refreshed, so the next column starts from an editable
        // course; left in place, it would make the cancellation check pass for the wrong reason.
        M.Proteges.clear();
        Ecran->MettreAJourLignesDe({cours}, false);
    }
}

// The service refuses the weighting: the row keeps its weighting, and still shows what changed
// in the base meanwhile, as every edit brings the selected rows up to date.
TEST_F(ListeCoursEcran, UnAppelRefuseLaisseLaLigneQuiEstPourtantMiseAJour)
{
    const uint32_t cours = BaseEssai().MathsA;
    Creer();
    Selectionner({cours});
    TypeAffichageListeCours avant;
    ASSERT_TRUE(Table().GetElementDeRang(Table().RangDuNumero(cours), true, avant));
    const uint32_t effectif = M.Base().XiCours()->Get(cours).EffectifCours + 7;
    // The number of pupils changes in the base while the choice is open, as if someone else had
    // edited the course. The 7 added makes it differ from the number that the row showed before.
    M.PendantSaisie = [&] { M.Modifier(cours, [&](TypeCours& C) { C.EffectifCours = effectif; }); };
    // The service is called but turns this course down, so the count of one call below is expected
    // even though nothing is changed by it.
    M.M.Services.Cours->Refuses = {cours};
    M.Choix = 3;
    Editer(KC::ColCoursPond, cours);
    EXPECT_EQ(M.M.Services.Cours->Operations().count(QStringLiteral("ModifierPonderationTableau")), 1);
    TypeAffichageListeCours apres;
    ASSERT_TRUE(Table().GetElementDeRang(Table().RangDuNumero(cours), true, apres));
    EXPECT_EQ(apres.Ponderation, avant.Ponderation);
    // The row is read again after a refusal too. The old weighting and the new number together
    // show that it reflects the base, and not what was typed.
    EXPECT_EQ(apres.Effectif, QString::number(effectif));
    EXPECT_FALSE(Table().EnEdition());
}

// An in-place input still open is ended by a sort, which then sorts; the key button and the
// totals toggle only end it.
TEST_F(ListeCoursEcran, UneSaisieOuverteEstTermineeAvantLeTriLaCleEtLeCumul)
{
    // An input that claims to be open and does nothing when ended, so the only trace left is the
    // flag that the tests read.
    struct TSaisieOuverte : IControleDynamiqueSaisie
    {
        void TerminerSaisie(bool) override {}
        bool EstVisible() override { return true; }
    } saisie;
    M.FamilleAvecCours(BaseEssai().MathsA);
    Creer();
    // The screen on show for the clicks on the list's key and totals buttons.
    Ecran->show();
    QCoreApplication::processEvents();
    // What is registered is the address of a local, so it must be withdrawn before the test
    // returns, which is done before the last two clicks.
    DefinirControleDynamiqueSaisie(&saisie);
    // Reads the "ended" flag and clears it at once, so each action below is judged on its own and
    // not on the one before.
    const auto fin = [] {
        const bool terminee = (IndicateursSaisieDynamique() & SaisieTerminee) != 0;
        IndicateursSaisieDynamique() = 0;
        return terminee;
    };
    IndicateursSaisieDynamique() = 0;

    Ecran->Liste()->DefinirColonneTri(1, QStringLiteral("ColCoursDuree"));
    // Placing the marker above already sorts and may raise the flag. Clearing it again ties the
    // check to the sort called next.
    IndicateursSaisieDynamique() = 0;
    Ecran->ListeCoursSurTrierColonnes(2);
    EXPECT_TRUE(fin());
    EXPECT_EQ(M.Tri1, KC::ColCoursDuree);

    M.Journal.clear();
    // With an input open, the first click only ends it: the flag is raised but the customising box
    // is not noted. The totals button behaves the same way and must leave both the setting and its
    // pressed look untouched.
    test::CliquerCle(*Ecran->Liste());
    EXPECT_TRUE(fin());
    EXPECT_TRUE(M.Journal.filter(QStringLiteral("Personnaliser")).isEmpty());

    const bool cumul = M.Cumul;
    test::CliquerBouton(*Ecran->BoutonCumul());
    EXPECT_TRUE(fin());
    EXPECT_EQ(M.Cumul, cumul);
    EXPECT_EQ(Ecran->BoutonCumul()->Down(), cumul);

    DefinirControleDynamiqueSaisie(nullptr);
    // With no input open any more, the same two clicks do their real work, which proves that the
    // buttons were held back and not simply inactive.
    test::CliquerCle(*Ecran->Liste());
    EXPECT_EQ(M.Journal.filter(QStringLiteral("Personnaliser")).size(), 1);
    test::CliquerBouton(*Ecran->BoutonCumul());
    EXPECT_NE(M.Cumul, cumul);
}

// ---- families, titles and the column catalogue

TEST_F(ListeCoursEcran, LeComboDesFamillesSuitLOrdreDesNomsEtLeReglage)
{
    // "Options" is created first and gets the first course, so finding "Langues" at index 0 can
    // only come from the order of names.
    const uint32_t options = M.FamilleAvecCours(BaseEssai().MathsA, QStringLiteral("Options"));
    const uint32_t langues = M.FamilleAvecCours(BaseEssai().LatinCours, QStringLiteral("Langues"));
    // No family for totals yet: the first by name becomes it.
    Creer();
    QComboBox& combo = *Ecran->ComboRubriques();
    ASSERT_EQ(combo.count(), 2);
    EXPECT_EQ(combo.itemText(0), QStringLiteral("Langues"));
    EXPECT_EQ(combo.itemText(1), QStringLiteral("Options"));
    EXPECT_EQ(combo.currentIndex(), 0);
    // The screen writes its choice back to the user's setting, so the totals and the combo start
    // from the same family.
    EXPECT_EQ(M.IdentFamille, langues);

    // The user's family is chosen.
    M.IdentFamille = options;
    Ecran->ActualiserListeCours(false);
    EXPECT_EQ(combo.currentIndex(), 1);

    // In totals mode the title is followed by the combo.
    Ecran->show();
    EXPECT_FALSE(combo.isVisible()) << "the combo waits for the totals";
    test::CliquerBouton(*Ecran->BoutonCumul());
    ASSERT_TRUE(Ecran->SurAffichageCumulRubriques());
    Ecran->AfficherInfosListeCours();
    EXPECT_EQ(Ecran->Titre(), Txt_(u"EcrListeCoursTitreOrdonneesPar"));
    EXPECT_FALSE(combo.isHidden());

    // Choosing the other family in it keeps it and rebuilds the rows.
    M.Journal.clear();
    // Index 0 is "Langues" again, while the setting holds "Options", so this is a real change. The
    // waiting form in the journal shows that the rows were built anew.
    test::ChoisirDansLaListe(combo, 0);
    EXPECT_EQ(combo.currentIndex(), 0);
    EXPECT_EQ(M.IdentFamille, langues);
    EXPECT_TRUE(M.Journal.contains(QStringLiteral("Patience:SupTriEnCours")));
}

TEST_F(ListeCoursEcran, LeMenuDesFamillesSOuvreDuBoutonEtDuTitreDeLaColonneFamille)
{
    Creer();
    // The family column's title, painted on show, places and shows its menu button.
    Ecran->show();
    QCoreApplication::processEvents();
    // Painted at once and not on the next event, because the button searched for below gets its
    // place while the title is drawn.
    Grille().viewport()->repaint();
    M.Journal.clear();
    auto* famille = Ecran->PanelBtnFamille()->findChild<TSXFlatBoutonImage*>();
    ASSERT_NE(famille, nullptr);
    test::CliquerBouton(*famille);
    EXPECT_EQ(M.Journal.filter(QStringLiteral("MenuFamille")).size(), 1);
    CliquerTitre(Colonne(KC::ColCoursFamille));
    // The journal is not cleared between the two ways of opening the menu, so the count goes from
    // 1 to 2.
    EXPECT_EQ(M.Journal.filter(QStringLiteral("MenuFamille")).size(), 2);
    // Refreshed after each choice.
    EXPECT_EQ(M.Journal.filter(QStringLiteral("Patience:SupTriEnCours")).size(), 2);
    // The title of another column sorts and must not open the menu: the count stays at 2.
    CliquerTitre(Colonne(KC::ColCoursDuree));
    EXPECT_EQ(M.Journal.filter(QStringLiteral("MenuFamille")).size(), 2);
}

TEST(TitreListeCours, LePremierCompteNonNulDonneLeTitre)
{
    // The counts are read from left to right and the first that is not zero decides: {0, 5, 7, 9}
    // stops at 5 and says that no course is extracted. The last two cases share a title, so the
    // fourth count, 9 or 0, changes nothing.
    const struct
    {
        TypeCompteursCours Compteurs;
        const char16_t* Cle;
    } cas[] = {
        {{3, 5, 7, 9}, u"SupConstCours1"},
        {{0, 5, 7, 9}, u"EcrListeCoursAucunCoursExtrait"},
        {{0, 0, 7, 9}, u"EcrListeCoursAucunCoursSurPeriode"},
        {{0, 0, 0, 9}, u"EcrCoursAucunCoursCree"},
        {{0, 0, 0, 0}, u"EcrCoursAucunCoursCree"},
    };
    for (const auto& c : cas)
        EXPECT_EQ(TitreListeCours(c.Compteurs), Txt_(c.Cle)) << QString::fromUtf16(c.Cle).toStdString();
}

TEST_F(ListeCoursEcran, LeCompteurDExtractionDonneExtraitsPeriodeEtAffiches)
{
    M.Compteurs = {3, 5, 7, 9};
    Creer();
    Ecran->AfficherInfosListeCours();
    // Only the first three counts are shown: 3, 5 and 7 each have their place, and the 9 appears
    // nowhere.
    EXPECT_EQ(Ecran->Liste()->LibelleExtraction().Caption(), QStringLiteral("3 / 5   (7)"));
    EXPECT_EQ(Ecran->Titre(), Txt_(u"SupConstCours1"));
    EXPECT_TRUE(Ecran->ComboRubriques()->isHidden());
}

// The title and the counters are the course tabs' own: another tab showing the list leaves them.
TEST_F(ListeCoursEcran, TitreEtCompteursSeulementSurLesOngletsDesCours)
{
    M.Compteurs = {3, 5, 7, 9};
    const struct
    {
        const char* Onglet;
        bool Affiches;
    } cas[] = {{"COURS", true}, {"GESTIONAPPELS", true}, {"SALLES", false}, {"", false}};
    for (const auto& c : cas) {
        M.Onglet = QString::fromLatin1(c.Onglet);
        Creer();
        // The caption is blanked first, so an empty text afterwards means that the call left it
        // alone, while a filled one means that it wrote it.
        Ecran->Liste()->LibelleExtraction().SetCaption(QString());
        Ecran->AfficherInfosListeCours();
        EXPECT_EQ(Ecran->Liste()->LibelleExtraction().Caption(),
                  c.Affiches ? QStringLiteral("3 / 5   (7)") : QString())
            << c.Onglet;
        if (c.Affiches) {
            EXPECT_EQ(Ecran->Titre(), Txt_(u"SupConstCours1")) << c.Onglet;
        }
        Liberer(Ecran.data());
    }
}

// The week panel's calendar follows the sheet when a selection leaves exactly one course on it.
TEST_F(ListeCoursEcran, UnSeulCoursSurLaFicheAccordeLeCalendrierDuPanneau)
{
    Creer();
    // One course selected tunes the calendar, two do not, and neither does an empty selection,
    // where there is no course whose weeks could be shown.
    const struct
    {
        std::vector<uint32_t> Selection;
        bool Calendrier;
    } cas[] = {{{BaseEssai().MathsA}, true}, {{BaseEssai().MathsA, BaseEssai().FrancaisB}, false}, {{}, false}};
    for (const auto& c : cas) {
        M.Journal.clear();
        Selectionner(c.Selection);
        EXPECT_EQ(M.Journal.contains(QStringLiteral("Calendrier")), c.Calendrier) << c.Selection.size();
    }
}

TEST_F(ListeCoursEcran, LargeursEtOrdreDesColonnesGardesDansLeCatalogue)
{
    TCatalogueColonnes catalogue;
    catalogue.ConstruireCatalogueColonnes(TypeAcces::Modification, false);
    // The world holds only the address of this local catalogue, and the screen is freed later, in
    // the fixture's destructor. The pointer is therefore set back to null at the end, or closing
    // the screen could reach a catalogue that no longer exists.
    M.CatalogueEssai = &catalogue;
    Creer();
    TOzMStringList& grille = Grille();
    const QString nom = QStringLiteral("ColCoursMemo");
    const int32_t numero = grille.NumeroColonneParNom(nom);
    ASSERT_GT(numero, 0);
    grille.ModifierLargeurColonne(numero, 137);
    // The width was set in code, so the handler that a user's drag would trigger is called by
    // hand.
    Ecran->ListeCoursSurTailleColonneChangee(numero);
    // Courant() is the entry last searched for, so each reading is preceded by a search, and a
    // reading without one may be of another column.
    ASSERT_TRUE(catalogue.ChercherInfosColonneParNom(TypeEnumereListe::ListeAffichageCours, nom));
    EXPECT_EQ(catalogue.Courant().Taille[0], 137u);

    // The column moved to the front keeps its new place as its rank.
    const uint32_t rangAvant = catalogue.Courant().Rang;
    grille.DeplacerColonne(numero, 1);
    Ecran->ListeCoursColumnMoved();
    ASSERT_TRUE(catalogue.ChercherInfosColonneParNom(TypeEnumereListe::ListeAffichageCours, nom));
    // The stored rank must match the place in the grid, and the next line checks that it really
    // went down, so a move that did nothing would not pass.
    EXPECT_EQ(catalogue.Courant().Rang, uint32_t(grille.PositionOrdreColonneParNom(nom)));
    EXPECT_LT(catalogue.Courant().Rang, rangAvant);
    M.CatalogueEssai = nullptr;
}

// The user drags a title's right edge, then a title onto the first column: the new width and the
// new order reach the column catalogue.
TEST_F(ListeCoursEcran, UnGlisserSurLesTitresTailleEtDeplaceLaColonne)
{
    TCatalogueColonnes catalogue;
    catalogue.ConstruireCatalogueColonnes(TypeAcces::Modification, false);
    M.CatalogueEssai = &catalogue;
    Creer();
    Ecran->show();
    QCoreApplication::processEvents();
    uint32_t rangAvant = 0;
    // Two drags in a row, each followed by its check: the title's edge is pulled 30 to the right,
    // then a title is dropped on the first column.
    test::TaillerPuisDeplacer(
        Grille(), 2, 30,
        [&](const test::TColonneGlissee& C) {
            ASSERT_TRUE(catalogue.ChercherInfosColonneParNom(TypeEnumereListe::ListeAffichageCours, C.Nom));
            EXPECT_EQ(int32_t(catalogue.Courant().Taille[0]), C.Largeur + 30);
            // Kept between the two drags, since the second check needs the rank as it was just
            // before the move.
            rangAvant = catalogue.Courant().Rang;
        },
        [&](const test::TColonneGlissee& C) {
            ASSERT_TRUE(catalogue.ChercherInfosColonneParNom(TypeEnumereListe::ListeAffichageCours, C.Nom));
            EXPECT_LT(catalogue.Courant().Rang, rangAvant);
        });
    M.CatalogueEssai = nullptr;
}

// ---- the export info box of a long click

TEST(BoiteInfosExportLumerel, LesConstatsChoisissentLaBoite)
{
    using I = TypeInfoComplementaireLumerel;
    using G = TBoiteInfosExportLumerel::TGenre;
    const auto S = TypeStatusExportationLumerel::SLM_ExporterOZM;
    // The table fixes the priorities. A missing teacher or pupil wins over a detail to show and
    // gives the message; a detail wins over the "not placed" finding; that finding alone gives its
    // own message. In the last case the pupil's sentence comes before the teacher's although the
    // findings are listed the other way round.
    const struct
    {
        TypeInfosComplementairesLumerel Infos;
        TypeStatusExportationLumerel Statut;
        G Genre;
        QString Titre;
        QString Texte;
    } cas[] = {
        {{}, S, G::Aucune, {}, {}},
        {{I::TICL_Exportable}, S, G::Aucune, {}, {}},
        // A course not exported tells nothing, whatever its findings.
        {{I::TICL_NonExportable_SansEleves}, TypeStatusExportationLumerel::SLM_NonExporte, G::Aucune, {}, {}},
        {{I::TICL_ADetailler_Groupes}, S, G::Detail, Txt_(u"EcrListeCoursDetaildesCours"), {}},
        {{I::TICL_NonExportable_NonPlaceExportService, I::TICL_ADetailler_Periodes}, S, G::Detail,
         Txt_(u"EcrListeCoursDetaildesCours"), {}},
        {{I::TICL_NonExportable_NonPlaceExportService}, S, G::Message, Txt_(u"EcrListeCoursCoursSeulementService"),
         Txt_(u"EcrListeCoursCoursNonPlacePasOZM")},
        {{I::TICL_NonExportable_SansProfesseur, I::TICL_NonExportable_SansEleves, I::TICL_ADetailler_Groupes}, S,
         G::Message, Txt_(u"EcrListeCoursCoursNonExporteLUMEREL"),
         Txt_(u"EcrListeCoursIlNeContientAucunEleve") + QStringLiteral("\r\n") +
             Txt_(u"EcrListeCoursIlNeContientAucunProfesseur")},
    };
    int i = 0;
    for (const auto& c : cas) {
        const TBoiteInfosExportLumerel b = BoiteInfosExportLumerel(c.Infos, c.Statut);
        EXPECT_EQ(b.Genre, c.Genre) << i;
        EXPECT_EQ(b.Titre, c.Titre) << i;
        EXPECT_EQ(b.Texte, c.Texte) << i;
        ++i;
    }
}

TEST_F(ListeCoursEcran, UnClicLongSurLIconeDExportMontreLaBoiteQueLeRelachementFerme)
{
    const uint32_t cours = BaseEssai().MathsA;
    // The status is set before the screen opens, because only a course marked for export arms the
    // long click.
    M.Modifier(cours, [](TypeCours& C) { C.StatusExportationLumerel = TypeStatusExportationLumerel::SLM_ExporterOZM; });
    M.InfosExport = {TypeInfoComplementaireLumerel::TICL_NonExportable_SansEleves};
    Creer();
    Selectionner({cours});
    TOzMStringList& grille = Grille();
    // The column brought in view.
    Ecran->show();
    // The moved column has a new place, so its cell is worked out only after the move.
    grille.DeplacerColonne(grille.NumeroColonneParNom(QStringLiteral("ColCoursStatusExportLumerel")), 1);
    const QRect cellule = grille.CellRect(Colonne(KC::ColCoursStatusExportLumerel), Ligne(cours));
    ASSERT_FALSE(cellule.isEmpty());
    // The icon stands at the right end of the cell: one pixel in from that edge is on it, and one
    // pixel in from the left edge is not.
    const QPoint icone(cellule.right() - 1, cellule.center().y());

    // Outside the icon nothing is armed; on it deletion stops until the release.
    Ecran->ListeCoursMouseDown(cellule.left() + 1, icone.y());
    EXPECT_FALSE(Ecran->InfosExportArmees());
    Ecran->ListeCoursMouseDown(icone.x(), icone.y());
    EXPECT_TRUE(Ecran->InfosExportArmees());
    // The Delete key is switched off while the button is held. The release must give it back,
    // which is checked further down.
    EXPECT_EQ(grille.OzMOptions() & AvecSuppression, 0u);
    M.Journal.clear();
    // Called by hand where the long click's timer would call it, so the test does not have to
    // wait.
    Ecran->AfficherInfosExportLumerel();
    EXPECT_EQ(M.Journal.filter(QStringLiteral("BoiteExport:%1:").arg(cours)).size(), 1);
    Ecran->ListeCoursMouseUp(Ligne(cours), false);
    EXPECT_TRUE(M.Journal.contains(QStringLiteral("MasquerBoiteExport")));
    // The button went up before the timer: nothing shows.
    M.Journal.clear();
    // The timer may still fire after a short click. The release has disarmed the box, so the call
    // must do nothing.
    Ecran->AfficherInfosExportLumerel();
    EXPECT_TRUE(M.Journal.filter(QStringLiteral("BoiteExport:")).isEmpty());
    EXPECT_NE(grille.OzMOptions() & AvecSuppression, 0u);

    // Released while the box is being built: it goes once built.
    Ecran->ListeCoursMouseDown(icone.x(), icone.y());
    M.Journal.clear();
    // The hook releases the button while the box is being built, at a moment when there is nothing
    // yet to hide. The release has to be remembered and the box hidden as soon as it exists, or it
    // would stay open with no button left to close it.
    M.PendantSaisie = [&] { Ecran->ListeCoursMouseUp(Ligne(cours), false); };
    Ecran->AfficherInfosExportLumerel();
    M.PendantSaisie = {};
    EXPECT_EQ(M.Journal.filter(QStringLiteral("BoiteExport:")).size(), 1);
    EXPECT_EQ(M.Journal.filter(QStringLiteral("MasquerBoiteExport")).size(), 1) << M.Journal.join(u'|').toStdString();

    // A course not exported never arms it.
    M.Modifier(cours, [](TypeCours& C) { C.StatusExportationLumerel = TypeStatusExportationLumerel::SLM_NonExporte; });
    // The row on show still carries the exported status until it is refreshed, and it would arm
    // the box.
    Ecran->MettreAJourLignesDe({cours}, false);
    Ecran->ListeCoursMouseDown(icone.x(), icone.y());
    EXPECT_FALSE(Ecran->InfosExportArmees());
}

// The composition's size class: the list takes its font and row height and the catalogue's
// widths of that class, and the frame is never wider than its columns.
TEST_F(ListeCoursEcran, LaCompositionDonneSaTailleEtNeLaissePasLeCadrePlusLargeQueSesColonnes)
{
    TCatalogueColonnes catalogue;
    catalogue.ConstruireCatalogueColonnes(TypeAcces::Modification, false);
    const QString nom = QStringLiteral("ColCoursMemo");
    ASSERT_TRUE(catalogue.ChercherInfosColonneParNom(TypeEnumereListe::ListeAffichageCours, nom));
    // The second width belongs to size class 1. It is saved before the screen opens, and 211 can
    // then be recognised when that class is applied.
    catalogue.Courant().Taille[1] = 211;
    ASSERT_TRUE(catalogue.EnregistrerCourant());
    M.CatalogueEssai = &catalogue;
    Creer();
    TypeInfoRetaillage info;
    info.GenreTailleColonne = 1;
    info.HauteurLigne = 23;
    info.TaillePolice = 11;
    // Far wider than the columns could fill, so the frame has to be cut down.
    QRect r(0, 0, 20000, 600);
    // The rectangle goes in as the space offered and comes back as the space taken, so r is read
    // again below: 20000 must have shrunk to exactly the total width of the columns.
    Ecran->RetaillerAffichage(&info, r);
    EXPECT_EQ(Grille().LargeurColonneParNom(nom), 211);
    EXPECT_EQ(Ecran->Liste()->font().pointSize(), 11);
    EXPECT_LT(r.width(), 20000);
    EXPECT_EQ(r.width(), Grille().LargeurTotale());
    M.CatalogueEssai = nullptr;
}

} // namespace
} // namespace orv
