// The student list screen and its columns, offscreen on the real list control, over the rows'
// test world, a student service that writes into it and scripted in-place inputs.

#include "controls/boutons/SXFlatBoutonImage.h"
#include "controls/listes/OzMStringList.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "controls/menus/SXSkinPopupMenu.h"
#include "controls/testing/ClicsEssai.h"
#include "controls/testing/ImagesReferenceEssai.h"
#include "data/testing/LignesAfficheesEssai.h"
#include "platform/rtl/Possede.h"
#include "runtime/testing/TraductionsEssai.h"
#include "screens/listes/colonnes/BandeSemainesPresence.h"
#include "screens/listes/eleves/ExtractionEleves.h"
#include "screens/listes/eleves/FicheListeEtudiants.h"
#include "screens/listes/eleves/InfoColonneOVListeEtudiant.h"
#include "screens/listes/eleves/testing/MondeFicheListeEtudiantsEssai.h"
#include "screens/listes/etudiants/AffichageListeEtudiant.h"
#include "screens/listes/fiche/testing/EcranListeEssai.h"
#include "users/parametres/InfosListes.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QMouseEvent>
#include <QTest>

#include <memory>

namespace orv {
namespace {

using CE = TypeColonneEleve;

// Each test arranges the world M, calls Creer, drives the real screen through helpers that take a
// column kind and a row rank, then checks what reached the service journal, the messages and the
// published selection. Values an in-place input will return are queued beforehand in M.Textes and
// M.Dates. Settings such as the access, the display or the family are set before Creer.
class ListeEtudiantsEcran : public ::testing::Test
{
protected:
    // The starting world is three students in name order: Dupont and Martin in 6A, Petit in no
    // class. Many tests compare whole lists of rows, so changing a name or a membership here
    // changes what they expect.
    ListeEtudiantsEcran()
    {
        // The column settings live outside the fixture, so they are reset before the screen is
        // built and once more after it is gone; otherwise a column hidden by one test would still
        // be hidden in the next.
        ReinitialiserInfosListes();
        // Tests compare messages and titles with these exact texts. A text may hold a place to
        // fill: with a minimum of 8, "Au moins %d caractères" is expected as "Au moins 8
        // caractères".
        EXPECT_TRUE(Traductions.Charger(
            {{QStringLiteral("SupConstArticleNExistePlus"), QStringLiteral("N'existe plus")},
             {QStringLiteral("SupAffEleveDejaDansListe"), QStringLiteral("Déjà dans la liste")},
             {QStringLiteral("SupAffEleveNEstPasValide"), QStringLiteral("n'est pas valide")},
             {QStringLiteral("SupAffEleveNEstPasDateValide"), QStringLiteral("n'est pas une date valide")},
             {QStringLiteral("EcrProfMotDePasseMini"), QStringLiteral("Au moins %d caractères")},
             {QStringLiteral("EcrAffInfosEleveIdentEleveNumeroNationalExisteDeja"), QStringLiteral("Numéro déjà pris")},
             {QStringLiteral("SupConstCreationModificationImpossible"), QStringLiteral("Modification impossible")},
             {QStringLiteral("SupAffEleveClasses"), QStringLiteral("Promotions")},
             {QStringLiteral("SupConstGroupes1"), QStringLiteral("Groupes")},
             {QStringLiteral("SupAffEleveTousLesEleves"), QStringLiteral("Tous les étudiants")},
             {QStringLiteral("SupAffEleveToutesLesClasses"), QStringLiteral("Toutes les promotions")},
             {QStringLiteral("SupAffEleveLesElevesSansClasses"), QStringLiteral("Sans promotion")},
             {QStringLiteral("EcrListeEleveConstEleves"), QStringLiteral("Étudiants")},
             {QStringLiteral("EcrListeEleveConstElevesDeLaClasse"), QStringLiteral("Étudiants de la promotion")},
             {QStringLiteral("SupConstAu"), QStringLiteral("au")}}));
        // The numbers are kept because the tests name students by number in the journal, the
        // selection and the deletions, while rows are found by family name.
        Dupont = M.L.AjouterEleve(QStringLiteral("Dupont"), QStringLiteral("Léa"));
        Martin = M.L.AjouterEleve(QStringLiteral("Martin"), QStringLiteral("Paul"));
        Petit = M.L.AjouterEleve(QStringLiteral("Petit"), QStringLiteral("Zoé"));
        // Petit has no class.
        M.L.Eleves[Petit].Classes = 0;
        // Dupont's 38000 matters to the sorting test, which places him between Petit at 37000 and
        // Martin at 39500.
        M.L.Eleves[Dupont].Eleve.InfoNaissance.Date = TDateTime(38000.0);
        // The pair bounds the membership in time. A second value of 0 leaves the student in the
        // class; the choice test sets it to ten days before the current day to take Martin out.
        M.L.Membres[{SixiemeA, Dupont}] = {0.0, 0.0};
        M.L.Membres[{SixiemeA, Martin}] = {0.0, 0.0};
        // These two follow the three general entries of the resource combo, so 6A is at index 3
        // and 6B at index 4, the same ranks M.Choix_.Rang uses.
        M.Classes = {{SixiemeA, QStringLiteral("6A")}, {SixiemeB, QStringLiteral("6B")}};
    }
    ~ListeEtudiantsEcran() override
    {
        // The screen goes first, so that it is no longer there when the column settings are reset
        // below.
        Ecran.reset();
        ReinitialiserInfosListes();
    }

    // Returns a pointer the fixture still owns; it dangles after the next call. A test that
    // changes the display or the access calls this again to have the screen built under the new
    // setting.
    TFicheListeEtudiants* Creer()
    {
        // Assigning alone would build the new screen while the old one still existed, and the old
        // destructor would then run after the new constructor. GenreListeCourant is tied to the
        // screen's lifetime, so the two must not overlap.
        Ecran.reset();
        Ecran = test::MontrerEcranListe<TFicheListeEtudiants>(M, QRect(0, 0, 1400, 400));
        Ecran->ActualiserListe();
        return Ecran.get();
    }
    // Dereferences the row table, which is null between DesactiverListe and the next
    // InitialiserListe; Lignes and RangDe go through it and are not to be called in that interval
    // either.
    TAffichageListeEtudiant& Table() { return *Ecran->TableAffichage(); }
    TOzMStringList& Grille() { return *Ecran->Liste()->Liste(); }
    // One text per visible row, in display order: the family name for a student, the name in
    // brackets for a heading, as in "[Internes]". Headings take a place, so positions here match
    // the ranks of the table.
    QStringList Lignes()
    {
        return test::TextesDesLignesParFamilles<TypeAffichageListeEtudiant>(
            Table(), Table().NombreArticlesVisibles(), true,
            [](const TypeAffichageListeEtudiant& L) { return L.Affiche().Etudiant.Nom; });
    }
    // Ranks start at 1. With rows Dupont, Martin, Petit, "Martin" is at index 1 and gets rank 2. A
    // name that is not listed gives -1 + 1 = 0, which is no row's rank, and of two equal names the
    // first is taken.
    uint32_t RangDe(const QString& ANom) { return uint32_t(Lignes().indexOf(ANom) + 1); }
    // Negative when the column is not among those shown, which is how the tests check that a
    // column is absent.
    int32_t Colonne(CE AGenre) { return test::ColonneDeListe(*Ecran, AGenre); }
    // Turns a rank into a grid row. The two differ by the fixed rows above the students, whose
    // number depends on the display and the access, so a rank is not to be passed to CellRect
    // directly.
    int32_t Ligne(uint32_t ARang) { return test::LigneDeRang(*Ecran, ARang); }
    std::vector<uint32_t> SelectionPubliee() { return test::SelectionPublieeDe(TypeGenreListe::GL_Eleve); }
    void Selectionner(const std::vector<uint32_t>& ARangs) { test::SelectionnerRangs(*Ecran, ARangs); }
    // The list by the students' family "Régime": its sub-family "Internes" unfolded, with these
    // students in it.
    void ParRegimeAvecInternes(std::initializer_list<uint32_t> AInternes)
    {
        // To be called before Creer, which reads the grouping. 77 and 901 are arbitrary numbers:
        // the first links the family to IdentFamille, the second links the sub-family, its
        // unfolded state and its students.
        M.Familles = {{77, QStringLiteral("Régime")}};
        M.IdentFamille = 77;
        M.ParCumul = true;
        M.L.SousFamilles[901] = QStringLiteral("Internes");
        M.L.Deployees.insert(901);
        // Students left out of the list keep their sub-families as they were, so they do not
        // appear under "Internes".
        for (const uint32_t eleve : AInternes)
            M.L.Eleves[eleve].SousFamilles = {901};
    }
    // The column's edit on a student row; whether editing goes on.
    bool Editer(CE AGenre, uint32_t ARang, TypeToucheDeValidation* ATouche = nullptr)
    {
        EXPECT_GE(Colonne(AGenre), 0) << NomColonneEleve(AGenre).toStdString();
        // The key handed back through ATouche is the one the column's edit leaves, starting from
        // the zero value. The result tells whether editing moves on, which is not the same as
        // whether the value was stored.
        TypeToucheDeValidation touche{};
        const bool continuer = test::EditerCellule(*Ecran, AGenre, Ligne(ARang), touche);
        if (ATouche)
            *ATouche = touche;
        return continuer;
    }
    // The column's edit on the creation row.
    bool EditerCreation(CE AGenre, TypeToucheDeValidation* ATouche = nullptr)
    {
        const int32_t col = Colonne(AGenre);
        // The column must see the grid in creation mode to treat the edit as a step of the
        // creation instead of a change to a student. The mode is put back to 0 afterwards, or a
        // later Editer would still run as a creation.
        Grille().ModeState = AvecCreation;
        bool continuer = true;
        // Starts as the Return key, so a test that reads tvAucune afterwards knows that the edit
        // itself cancelled the move to another cell.
        TypeToucheDeValidation touche = TypeToucheDeValidation::tvRetour;
        // The creation row is the last of the fixed rows, hence FixedRows() - 1; it exists only
        // when the list offers creation, so this helper has no meaning in consultation or in the
        // presence display.
        Ecran->ColonneAffichee(col)->AppliquerProcedureEdition(col, Grille().FixedRows() - 1, touche, continuer);
        Grille().ModeState = 0;
        if (ATouche)
            *ATouche = touche;
        return continuer;
    }
    // A copy of the calls the service has recorded so far; clearing it between two steps has to be
    // done on M.Service->Journal itself.
    QStringList Journal() const { return M.Service->Journal; }
    // Compares beginnings, since entries carry their arguments: "Creer" matches
    // "Creer(\"Durand\",\"Léo\",...". A short prefix can also match a longer call name, so
    // "ModifierNom" alone would be ambiguous if another call began that way.
    bool JournalContient(const QString& ADebut) const
    {
        for (const QString& l : M.Service->Journal)
            if (l.startsWith(ADebut))
                return true;
        return false;
    }
    // The picture is of the whole grid widget, frame included, whereas CellRect counts from the
    // viewport. The two pixel counters below add the viewport's position for that reason.
    QImage Image()
    {
        Ecran->show();
        Grille().update();
        return Grille().grab().toImage();
    }
    // Pixels of the cell that are nearly black (text).
    int PixelsSombres(const QImage& AImage, int32_t ACol, int32_t ARow)
    {
        // Two pixels are taken off each side so that the grid lines and borders around the cell
        // are not counted as text. QRect's right and bottom are inside the rectangle, hence the <=
        // in the loops.
        const QRect r = Grille().CellRect(ACol, ARow).translated(Grille().viewport()->pos()).adjusted(2, 2, -2, -2);
        int n = 0;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x) {
                const QColor c = AImage.pixelColor(x, y);
                // The limit of 80 on each channel lets in the softened edges of dark text while
                // leaving out coloured text and backgrounds.
                if (c.red() < 80 && c.green() < 80 && c.blue() < 80)
                    ++n;
            }
        return n;
    }
    // Pixels of the cell that are plainly red.
    int PixelsRouges(const QImage& AImage, int32_t ACol, int32_t ARow)
    {
        const QRect r = Grille().CellRect(ACol, ARow).translated(Grille().viewport()->pos());
        int n = 0;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x) {
                const QColor c = AImage.pixelColor(x, y);
                // Red must be strong and the other two weak, so white text, whose three channels
                // are all high, counts for nothing; the test of the selected row depends on this.
                if (c.red() > 180 && c.green() < 90 && c.blue() < 90)
                    ++n;
            }
        return n;
    }

    test::TTraductionsEssai Traductions;
    test::TMondeFicheListeEtudiantsEssai M;
    // Declared after M because the screen holds a reference to that world: members are destroyed
    // in reverse order, so the world outlives the screen.
    Possede<TFicheListeEtudiants> Ecran;
    const uint32_t SixiemeA = 501;
    const uint32_t SixiemeB = 502;
    uint32_t Dupont = 0;
    uint32_t Martin = 0;
    uint32_t Petit = 0;
};

// ---- columns and rows

TEST_F(ListeEtudiantsEcran, LesColonnesSuiventLAffichageDeLaPresence)
{
    // The six columns that give way to the weeks strip; the same array is checked as present in
    // the ordinary display and as absent in "PRESENCE", so neither half can drift from the other.
    const CE sansPresence[] = {CE::ColEleveClasse, CE::ColEleveTD,           CE::ColEleveOption,
                               CE::ColEleveFamille, CE::ColEleveProprietaire, CE::ColEleveVisible};
    Creer();
    for (CE c : sansPresence)
        EXPECT_GE(Colonne(c), 0) << NomColonneEleve(c).toStdString();
    EXPECT_LT(Colonne(CE::ColElevePresents), 0);
    EXPECT_NE(Grille().OzMOptions() & AvecCreation, 0);

    // The set of columns is laid down when the screen is set up, so the change of display is
    // followed by a new screen.
    M.Affichage = QStringLiteral("PRESENCE");
    Creer();
    for (CE c : sansPresence)
        EXPECT_LT(Colonne(c), 0) << NomColonneEleve(c).toStdString();
    EXPECT_GE(Colonne(CE::ColElevePresents), 0);
    EXPECT_EQ(Grille().OzMOptions() & AvecCreation, 0);
    // Both fixed rows are titles here: creation has just been checked as absent, so neither of
    // them is a creation row.
    EXPECT_EQ(Grille().FixedRows(), 2);
    // Sorting on the weeks sorts by the days of presence.
    Ecran->Liste()->DefinirColonneTri(1, NomColonneEleve(CE::ColElevePresents));
    // The argument is a set of bits, 2 for the first sort level and 4 for the second; only the
    // first has changed. The strip holds no single value to compare, so the level kept is the
    // number of days, both in the setting and in the table.
    Ecran->ListeSurTrierColonnes(2);
    EXPECT_EQ(M.Tri1, CE::ColEleveNbJoursPresent);
    EXPECT_EQ(Table().ColTri1(), CE::ColEleveNbJoursPresent);
}

// The pointer moving along a student's presence strip names each week under it: the list names
// the cell by its place among the shown columns and the row's rank, under two title rows here.
TEST_F(ListeEtudiantsEcran, LaBandeDePresenceNommeLaSemaineSousLePointeur)
{
    M.Affichage = QStringLiteral("PRESENCE");
    Creer();
    const int32_t col = Colonne(CE::ColElevePresents);
    ASSERT_GE(col, 0);
    // Two rows are needed because the loop checks two ranks: an offset error in the passage from
    // grid row to rank would name the neighbouring student.
    ASSERT_GE(Table().NombreArticlesVisibles(), 2u);
    QWidget* vue = Grille().viewport();
    for (uint32_t rang : {1u, 2u}) {
        TypeAffichageListeEtudiant ligne;
        ASSERT_TRUE(Table().GetElementDeRang(rang, true, ligne));
        const QRect cellule = Grille().CellRect(col, Ligne(rang));
        for (uint32_t semaine : {3u, 40u}) {
            // The centre of the week's box keeps the point away from the edges, where rounding
            // could give the neighbouring week.
            const QPoint p = RectangleSemaineDeBande(cellule, semaine).center();
            // The event is sent straight to the viewport, so the result does not depend on where
            // the real pointer is, and no button is held that could start a selection or a drag.
            QMouseEvent e(QEvent::MouseMove, p, vue->mapToGlobal(p), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(vue, &e);
            EXPECT_EQ(Ecran->Liste()->HintCourant(), QStringLiteral("semaine %1 de %2").arg(semaine).arg(ligne.Numero))
                << rang << " " << semaine;
        }
    }
}

// 65 and 100 are LargeurNaissance and LargeurNumeroNational of TDispositionListeEtudiants, given
// back whatever width the catalogue holds; changing them there means changing them here.
TEST_F(ListeEtudiantsEcran, LaDateDeNaissanceEtLeNumeroNationalReprennentLeursLargeurs)
{
    Creer();
    EXPECT_EQ(Ecran->Liste()->LargeurColonne(Ecran->Liste()->NumeroColonneParNom(QStringLiteral("ColEleveNaissance"))), 65);
    EXPECT_EQ(Ecran->Liste()->LargeurColonne(Ecran->Liste()->NumeroColonneParNom(QStringLiteral("ColEleveNoNation"))), 100);
}

TEST_F(ListeEtudiantsEcran, UnePremiereColonneDeTriMasqueeTrieSurLeNomSansChangerLeReglage)
{
    // Sorting is set on the e-mail and that column is then hidden, both before Creer. The list
    // falls back to the name, yet M.Tri1 must stay on the e-mail so that the user's choice returns
    // when the column is shown again.
    M.Tri1 = CE::ColEleveEmail;
    M.Catalogue_.ModifierAttributsColonne(TypeEnumereListe::ListeAffichageEleve, QStringLiteral("ColEleveEmail"),
                                          TypeAttributsColonne({TypeAttributColonne::ColVisible}), false);
    Creer();
    EXPECT_EQ(Ecran->Liste()->NomColonneTri(1), QStringLiteral("ColEleveNom"));
    EXPECT_EQ(M.Tri1, CE::ColEleveEmail);
}

// Petit is the one with Classes at 0. Dupont serves as the control: without him, red coming from
// something else in the column would pass for the mark.
TEST_F(ListeEtudiantsEcran, LeNomDUnEtudiantSansPromotionEstRougeEtBlancSelectionne)
{
    Creer();
    const int32_t col = Colonne(CE::ColEleveNom);
    const QImage avant = Image();
    EXPECT_GT(PixelsRouges(avant, col, Ligne(RangDe(QStringLiteral("Petit")))), 0);
    EXPECT_EQ(PixelsRouges(avant, col, Ligne(RangDe(QStringLiteral("Dupont")))), 0);
    Selectionner({RangDe(QStringLiteral("Petit"))});
    EXPECT_EQ(PixelsRouges(Image(), col, Ligne(RangDe(QStringLiteral("Petit")))), 0);
}

TEST_F(ListeEtudiantsEcran, UneRubriquePeintLaMemeBandeQuelleQueSoitLaColonne)
{
    // The family is set up before the screen, and rank 1 is then the heading, which the pixel
    // checks below rely on.
    ParRegimeAvecInternes({Dupont});
    Creer();
    ASSERT_EQ(Lignes().front(), QStringLiteral("[Internes]"));
    // The family button carries its picture as a strip of six states.
    QWidget* panel = Ecran->findChild<QWidget*>(QStringLiteral("PanelBtnFamille"));
    ASSERT_NE(panel, nullptr);
    auto* famille = dynamic_cast<TSXFlatBoutonImage*>(panel->findChild<QWidget*>());
    ASSERT_NE(famille, nullptr);
    // Six square pictures side by side make a strip six times as wide as it is high; a single
    // picture loaded by mistake would give equal sides.
    EXPECT_EQ(famille->Strip().width(), 6 * famille->Strip().height());
    const QImage image = Image();
    const int32_t ligne = Ligne(1);
    // The heading's name is written once, at the left of the row: a column that painted its own
    // cell alone would write it again in its cell.
    EXPECT_GT(PixelsSombres(image, 0, ligne) + PixelsSombres(image, 1, ligne), 0);
    for (CE c : {CE::ColEleveEmail, CE::ColEleveNaissance, CE::ColEleveSMS})
        EXPECT_EQ(PixelsSombres(image, Colonne(c), ligne), 0) << NomColonneEleve(c).toStdString();
}

// ---- creation row

TEST_F(ListeEtudiantsEcran, UnEtudiantSeCreeEnQuatreEtapes)
{
    // The four steps each consume one queued value: " Durand " is stored trimmed, then "Léo", then
    // the date 38500, then "f", which is read as Sexe = true. What has been typed is held in
    // EleveSaisi between the steps.
    Creer();
    // Rank 4 is the class 6B. It is set after the screen is built so that the creation has a
    // chosen class to give up, seen in the final -1.
    M.Choix_.Rang = 4;
    M.Textes = {QStringLiteral(" Durand "), QStringLiteral("Léo"), QStringLiteral("f")};
    M.Dates = {TDateTime(38500.0)};
    EXPECT_TRUE(EditerCreation(CE::ColEleveNom));
    EXPECT_EQ(Ecran->EleveSaisi().Nom, QStringLiteral("Durand"));
    EXPECT_TRUE(EditerCreation(CE::ColElevePrenom));
    EXPECT_TRUE(EditerCreation(CE::ColEleveNaissance));
    // The service must hear nothing before the sex is entered, since that last step is the one
    // that creates the student from the four values.
    EXPECT_FALSE(JournalContient(QStringLiteral("Creer")));
    EXPECT_TRUE(EditerCreation(CE::ColEleveSexe));

    ASSERT_TRUE(JournalContient(QStringLiteral("Creer(\"Durand\",\"Léo\",")));
    // The new student is taken to be the one with the highest number, the map being ordered by
    // number.
    const uint32_t cree = M.L.Eleves.rbegin()->first;
    EXPECT_TRUE(M.L.Eleves[cree].Eleve.InfoNaissance.Sexe);
    EXPECT_EQ(M.L.Eleves[cree].Eleve.InfoNaissance.Date.Valeur(), 38500.0);
    // Without this mark the new student would exist but stay out of the extracted ones, and so out
    // of the list checked on the next line.
    EXPECT_TRUE(M.L.Eleves[cree].Eleve.EstExtrait);
    EXPECT_TRUE(Lignes().contains(QStringLiteral("Durand")));
    EXPECT_TRUE(Ecran->EleveSaisi().Nom.isEmpty());
    EXPECT_EQ(Ecran->EleveSaisi().InfoNaissance.Date.Valeur(), 0.0);
    // The chosen class no longer says which students are listed.
    EXPECT_EQ(M.Choix_.Rang, -1);
}

TEST_F(ListeEtudiantsEcran, UneLettreDeSexeInvalideResteSurLaCelluleSansCreer)
{
    Creer();
    // The name is written directly into the pending entry, which spares the first three steps and
    // lets the test see that a refused letter leaves it alone.
    Ecran->EleveSaisi().Nom = QStringLiteral("Durand");
    M.Textes = {QStringLiteral("x")};
    TypeToucheDeValidation touche{};
    // Editing goes on, yet the key is tvAucune: the user stays on the same cell to type another
    // letter. Compare the service's refusal in the next test, where editing stops.
    EXPECT_TRUE(EditerCreation(CE::ColEleveSexe, &touche));
    EXPECT_EQ(touche, TypeToucheDeValidation::tvAucune);
    EXPECT_EQ(M.Messages, QStringList{QStringLiteral("x n'est pas valide")});
    EXPECT_EQ(M.Bips, 1);
    EXPECT_FALSE(JournalContient(QStringLiteral("Creer")));
    EXPECT_EQ(Ecran->EleveSaisi().Nom, QStringLiteral("Durand"));
}

TEST_F(ListeEtudiantsEcran, UneCreationRefuseeEstDiteEtGardeLaSaisie)
{
    Creer();
    Ecran->EleveSaisi().Nom = QStringLiteral("Durand");
    Ecran->EleveSaisi().Prenom = QStringLiteral("Léo");
    // The letter "M" is valid here; it is the service that refuses. The pending name and first
    // name must survive, so that the user can try again without retyping them.
    M.Service->Lever = true;
    M.Textes = {QStringLiteral("M")};
    EXPECT_FALSE(EditerCreation(CE::ColEleveSexe));
    EXPECT_EQ(M.Bips, 1);
    EXPECT_EQ(M.TitresMessages, QStringList{QStringLiteral("Modification impossible")});
    EXPECT_EQ(M.L.Eleves.size(), 3u);
    EXPECT_EQ(Ecran->EleveSaisi().Nom, QStringLiteral("Durand"));
    EXPECT_EQ(Ecran->EleveSaisi().Prenom, QStringLiteral("Léo"));
}

TEST_F(ListeEtudiantsEcran, UnNomVideEstRefuseSurLaLigneDeCreation)
{
    Creer();
    // Spaces count as an empty name once trimmed, so the entry is refused with a beep and the
    // pending name stays empty.
    M.Textes = {QStringLiteral("   ")};
    TypeToucheDeValidation touche{};
    (void)EditerCreation(CE::ColEleveNom, &touche);
    EXPECT_EQ(M.Bips, 1);
    EXPECT_EQ(touche, TypeToucheDeValidation::tvAucune);
    EXPECT_TRUE(Ecran->EleveSaisi().Nom.isEmpty());
}

// ---- edits of existing students

TEST_F(ListeEtudiantsEcran, UnNomModifieVaAuServiceSansToucherLaSaisieDeCreation)
{
    Creer();
    // A pending creation is left in place on purpose: the edit of an existing row uses the same
    // columns and must write to the service, not into EleveSaisi.
    Ecran->EleveSaisi().Nom = QStringLiteral("Durand");
    M.Textes = {QStringLiteral(" Dupond ")};
    EXPECT_TRUE(Editer(CE::ColEleveNom, RangDe(QStringLiteral("Dupont"))));
    // The input opens on the stored name, which shows that the edit reached Dupont's row and not
    // the creation row.
    EXPECT_EQ(M.TextesInitiaux, QStringList{QStringLiteral("Dupont")});
    EXPECT_TRUE(Journal().contains(QStringLiteral("ModifierNom(%1,\"Dupond\")").arg(Dupont))) << Journal().join(' ').toStdString();
    EXPECT_TRUE(Lignes().contains(QStringLiteral("Dupond")));
    EXPECT_EQ(Ecran->EleveSaisi().Nom, QStringLiteral("Durand"));
}

TEST_F(ListeEtudiantsEcran, LaDateDuJourEstStockeeCommeAucuneEtLendemainRefuse)
{
    Creer();
    const uint32_t rang = RangDe(QStringLiteral("Dupont"));
    // The current day stands for no birth date and is stored as 0, hence "d0" in the journal. One
    // day later is in the future and is refused before the service is called.
    M.Dates = {M.Jour};
    EXPECT_TRUE(Editer(CE::ColEleveNaissance, rang));
    EXPECT_TRUE(Journal().contains(QStringLiteral("ModifierDate(%1,d0)").arg(Dupont))) << Journal().join(' ').toStdString();

    M.Service->Journal.clear();
    M.Dates = {TDateTime(M.Jour.Valeur() + 1)};
    EXPECT_FALSE(Editer(CE::ColEleveNaissance, rang));
    EXPECT_FALSE(JournalContient(QStringLiteral("ModifierDate")));
    ASSERT_EQ(M.Messages.size(), 1);
    // The message begins with the date as text, so only its end is compared.
    EXPECT_TRUE(M.Messages.front().endsWith(QStringLiteral("n'est pas une date valide")));
}

TEST_F(ListeEtudiantsEcran, LEmailDeLaDerniereLigneTermineLEdition)
{
    Creer();
    // The number of visible rows is also the last rank, ranks starting at 1.
    const uint32_t dernier = Table().NombreArticlesVisibles();
    M.Textes = {QStringLiteral("a@b.fr"), QStringLiteral("c@d.fr")};
    EXPECT_TRUE(Editer(CE::ColEleveEmail, 1));
    // False here means that there is no following row to move to, not that the value was refused:
    // the journal holds both changes.
    EXPECT_FALSE(Editer(CE::ColEleveEmail, dernier));
    EXPECT_EQ(Journal().size(), 2);
    EXPECT_TRUE(JournalContient(QStringLiteral("ModifierEmail")));
}

TEST_F(ListeEtudiantsEcran, LeMotDePasseAUneLongueurMinimum)
{
    // Reglee is the minimum set in the world, and 0 means the default of 8. So "abcdefg" with 7
    // letters is refused and "abcdefgh" with 8 is stored, while a setting of 4 accepts "abcd". An
    // empty password is refused too.
    struct Cas
    {
        int32_t Reglee;
        QString MotDePasse;
        bool Stocke;
    };
    const Cas cas[] = {{0, QStringLiteral("abcdefg"), false},
                       {0, QStringLiteral("abcdefgh"), true},
                       {4, QStringLiteral("abcd"), true},
                       {0, QString(), false}};
    Creer();
    for (const Cas& c : cas) {
        M.Service->Journal.clear();
        M.Messages.clear();
        M.LongueurMdp = c.Reglee;
        M.Textes = {c.MotDePasse};
        (void)Editer(CE::ColEleveMotDePasse, 1);
        // A password is either stored without a word or refused with a message; the two checks
        // together exclude a silent refusal and a complaint about a stored one.
        EXPECT_EQ(JournalContient(QStringLiteral("ModifierMotDePasse")), c.Stocke) << c.MotDePasse.toStdString();
        EXPECT_EQ(M.Messages.isEmpty(), c.Stocke) << c.MotDePasse.toStdString();
    }
    M.Messages.clear();
    M.LongueurMdp = 0;
    M.Textes = {QStringLiteral("abcdefg")};
    (void)Editer(CE::ColEleveMotDePasse, 1);
    EXPECT_EQ(M.Messages, QStringList{QStringLiteral("Au moins 8 caractères")});
}

TEST_F(ListeEtudiantsEcran, UnNumeroNationalDejaPrisEstRefuse)
{
    // The number is given to Martin before the screen exists. Dupont may not take it, but Martin
    // may confirm it: the search for a duplicate has to leave out the student being edited.
    M.L.Eleves[Martin].Eleve.NumeroNational = QStringLiteral("123");
    Creer();
    M.Textes = {QStringLiteral("123")};
    EXPECT_FALSE(Editer(CE::ColEleveNoNation, RangDe(QStringLiteral("Dupont"))));
    EXPECT_EQ(M.Messages, QStringList{QStringLiteral("Numéro déjà pris")});
    EXPECT_FALSE(JournalContient(QStringLiteral("ModifierNumeroNational")));
    // His own number is kept without complaint.
    M.Messages.clear();
    M.Textes = {QStringLiteral("123")};
    (void)Editer(CE::ColEleveNoNation, RangDe(QStringLiteral("Martin")));
    EXPECT_TRUE(M.Messages.isEmpty());
    EXPECT_TRUE(JournalContient(QStringLiteral("ModifierNumeroNational")));
}

TEST_F(ListeEtudiantsEcran, LesRefusDesBasculesSontDitsEtLaLigneRelue)
{
    const CE colonnes[] = {CE::ColEleveEmail, CE::ColElevePubliable, CE::ColEleveVisible};
    // Each column gets a new screen and cleared counters, so one beep and one message can be
    // required of each of them separately.
    for (CE c : colonnes) {
        Creer();
        M.Bips = 0;
        M.Messages.clear();
        // Both refusals are switched on because the visibility is refused by the world, not by the
        // service; the loop can then treat the three columns alike.
        M.Service->Lever = true;
        M.VisibiliteRefusee = true;
        M.Textes = {QStringLiteral("x@y.fr")};
        const uint32_t rang = RangDe(QStringLiteral("Dupont"));
        EXPECT_FALSE(Editer(c, rang)) << NomColonneEleve(c).toStdString();
        EXPECT_EQ(M.Bips, 1) << NomColonneEleve(c).toStdString();
        EXPECT_EQ(M.Messages.size(), 1) << NomColonneEleve(c).toStdString();
        TypeAffichageListeEtudiant l;
        ASSERT_TRUE(Table().GetElementDeRang(rang, true, l));
        // The row must show what is stored, not the attempted value: after the refusal the student
        // is still unpublished and still has no e-mail.
        EXPECT_FALSE(l.Affiche().Etudiant.EstPublie);
        EXPECT_TRUE(l.Affiche().Etudiant.Email.isEmpty());
        M.Service->Lever = false;
        M.VisibiliteRefusee = false;
    }
}

TEST_F(ListeEtudiantsEcran, UnEtudiantDisparuNEstPasEdite)
{
    Creer();
    const uint32_t rang = RangDe(QStringLiteral("Martin"));
    // The student leaves the world while his row is still in the table, as when he is deleted
    // elsewhere. The edit has to notice it, say so, refresh, and send nothing to the service.
    M.L.Eleves.erase(Martin);
    M.Textes = {QStringLiteral("x@y.fr")};
    EXPECT_FALSE(Editer(CE::ColEleveEmail, rang));
    EXPECT_EQ(M.Messages, QStringList{QStringLiteral("N'existe plus")});
    EXPECT_TRUE(Journal().isEmpty());
    EXPECT_EQ(M.Rafraichissements > 0, true);
}

// ---- consultation

TEST_F(ListeEtudiantsEcran, EnConsultationRienNEstSaisiSaufLaVisibilite)
{
    // The access is set before the screen is built because the creation row and the editable state
    // of the columns follow from it.
    M.AccesSession = TypeAcces::Consultation;
    Creer();
    // The title row alone remains; the creation row is gone.
    EXPECT_EQ(Grille().FixedRows(), 1);
    EXPECT_EQ(Grille().OzMOptions() & AvecCreation, 0);
    EXPECT_FALSE(Ecran->ListeSurRequeteCreation());
    const uint32_t rang = RangDe(QStringLiteral("Dupont"));
    EXPECT_TRUE(Ecran->ListeSurRequeteModification(Colonne(CE::ColEleveVisible), Ligne(rang)));
    EXPECT_FALSE(Ecran->ListeSurRequeteModification(Colonne(CE::ColEleveNom), Ligne(rang)));
    EXPECT_TRUE(Ecran->ColonneAffichee(Colonne(CE::ColEleveVisible))->Editable);
    EXPECT_FALSE(Ecran->ColonneAffichee(Colonne(CE::ColEleveNom))->Editable);
    // These edits are run on the columns directly, without first asking
    // ListeSurRequeteModification, so each column must hold back by itself even if the list's own
    // check is passed over.
    for (CE c : {CE::ColEleveMotDePasse, CE::ColEleveIdentifiantConnexion, CE::ColEleveFamille, CE::ColEleveProprietaire}) {
        M.Textes = {QStringLiteral("abcdefghij")};
        EXPECT_FALSE(Editer(c, rang)) << NomColonneEleve(c).toStdString();
    }
    EXPECT_TRUE(M.Longueurs.empty());
    EXPECT_EQ(M.Dialogues, 0);
    EXPECT_TRUE(Journal().isEmpty());
}

// ---- the choice of students

TEST_F(ListeEtudiantsEcran, LeChoixDesEtudiantsExtraitEtReconstruitLaListe)
{
    Creer();
    // Three general entries and two classes make 5: everyone, all classes, no class, 6A, 6B.
    ASSERT_EQ(Ecran->ComboRessources()->count(), 5);
    EXPECT_EQ(Ecran->ComboRessources()->itemText(3), QStringLiteral("6A"));
    test::ChoisirDansLaListe(*Ecran->ComboRessources(), 1);
    EXPECT_EQ(M.Choix_.Rang, 1);
    EXPECT_EQ(Lignes(), (QStringList{QStringLiteral("Dupont"), QStringLiteral("Martin")}));

    // Martin's membership of 6A now ended ten days before the current day, so choosing 6A leaves
    // Dupont alone.
    M.L.Membres[{SixiemeA, Martin}] = {0.0, M.Jour.Valeur() - 10};
    test::ChoisirDansLaListe(*Ecran->ComboRessources(), 3);
    EXPECT_EQ(Lignes(), QStringList{QStringLiteral("Dupont")});

    // Only Petit is listed: Martin's ended membership does not count him among the students
    // without class.
    test::ChoisirDansLaListe(*Ecran->ComboRessources(), 2);
    EXPECT_EQ(Lignes(), QStringList{QStringLiteral("Petit")});
}

TEST_F(ListeEtudiantsEcran, ApresLExtractionDuMenuLeChoixEstVideEtInactif)
{
    Creer();
    // The rank is changed outside the screen, as the menu's extraction does, so the combos must be
    // brought into line by ActualiserListe. No class describes the listed students any more, hence
    // -1 in both combos and an inactive second one.
    AjusterRangRessourceEleve(M.Choix_.Rang, 3);
    Ecran->ActualiserListe();
    EXPECT_EQ(Ecran->ComboRessources()->currentIndex(), -1);
    EXPECT_FALSE(Ecran->ComboRessources()->isEnabled());
    EXPECT_EQ(Ecran->ComboGenre()->currentIndex(), -1);
    // Choosing the kind again gives the choice back.
    test::ChoisirDansLaListe(*Ecran->ComboGenre(), 0);
    EXPECT_TRUE(Ecran->ComboRessources()->isEnabled());
    EXPECT_EQ(Ecran->ComboRessources()->currentIndex(), 0);
}

// ---- selection

TEST_F(ListeEtudiantsEcran, UneRubriqueSelectionneeAvecDesEtudiantsNeGardeQueLesEtudiants)
{
    ParRegimeAvecInternes({Dupont, Martin});
    Creer();
    ASSERT_EQ(Lignes().mid(0, 3), (QStringList{QStringLiteral("[Internes]"), QStringLiteral("Dupont"), QStringLiteral("Martin")}));
    // Rank 1 is the heading and ranks 2 and 3 are its students. The heading must disappear from
    // the grid's selection as well as from the published numbers, or the two would disagree: 2
    // rows, not 3.
    Selectionner({1, 2, 3});
    EXPECT_EQ(SelectionPubliee(), (std::vector<uint32_t>{Dupont, Martin}));
    EXPECT_EQ(Ecran->Liste()->NombreLignesSelectionnees(), 2);
}

TEST_F(ListeEtudiantsEcran, LaSuppressionRetireLesEtudiantsSelectionnes)
{
    Creer();
    Selectionner({RangDe(QStringLiteral("Martin"))});
    // The deletion works on the selection, so the row is selected first. The world records the
    // numbers it was asked to delete, and the list must then be rebuilt without them.
    Ecran->SupprimerSelection();
    EXPECT_EQ(M.Supprimes, std::vector<uint32_t>{Martin});
    EXPECT_FALSE(Lignes().contains(QStringLiteral("Martin")));
}

// A display that leaves the list frees its rows and their columns; what reaches the list meanwhile
// does nothing, and set up again it lists the students with the published selection.
TEST_F(ListeEtudiantsEcran, DesactiveeLaListeLibereSesLignesPuisSeRefait)
{
    Creer();
    Selectionner({RangDe(QStringLiteral("Martin"))});
    // The row table and its columns are freed, while the screen, its grid and the published
    // selection stay. The calls that follow must therefore cope with a null table, and
    // ListeSurSelection must not publish an empty selection over Martin.
    Ecran->DesactiverListe();
    EXPECT_EQ(Ecran->TableAffichage(), nullptr);
    EXPECT_EQ(Ecran->ColonneAffichee(0), nullptr);
    Ecran->ListeSurSelection();
    Ecran->ListeSurTrierColonnes(2);
    Ecran->MettreAJourLignes();
    Ecran->ToutSelectionner();
    EXPECT_EQ(Ecran->GetSelection().Count(), 0);
    EXPECT_EQ(SelectionPubliee(), std::vector<uint32_t>{Martin});

    // The order matters: InitialiserListe makes the table and columns again, then ActualiserListe
    // fills them and selects the published students.
    Ecran->InitialiserListe();
    Ecran->ActualiserListe();
    ASSERT_NE(Ecran->TableAffichage(), nullptr);
    EXPECT_EQ(Lignes(), (QStringList{QStringLiteral("Dupont"), QStringLiteral("Martin"), QStringLiteral("Petit")}));
    EXPECT_GE(Colonne(CE::ColEleveNom), 0);
    EXPECT_EQ(SelectionPubliee(), std::vector<uint32_t>{Martin});
    EXPECT_EQ(Ecran->Liste()->NombreLignesSelectionnees(), 1);
}

// ---- sorting by a click on a heading

// A click in the sort band over a column's title opens the menu of the two levels; the click on a
// level's entry sorts on that column. Each click numbers the rows once, a level taken from the
// other swapping the two as well; the cursors show the levels, the selected student stays selected
// and on show. Forty students before the three named ones by first name and birth date: the
// selected one leaves the first page.
TEST_F(ListeEtudiantsEcran, UnClicSurUnTitreNumeroteLesLignesUneFois)
{
    // The values are chosen so that the three sorts give different orders: by name Dupont, Martin,
    // Petit; by first name Martin, Petit, Dupont; by birth date Petit, Dupont, Martin.
    M.L.Eleves[Dupont].Eleve.Prenom = QStringLiteral("Yves");
    M.L.Eleves[Martin].Eleve.Prenom = QStringLiteral("Anna");
    M.L.Eleves[Petit].Eleve.Prenom = QStringLiteral("Marc");
    M.L.Eleves[Martin].Eleve.InfoNaissance.Date = TDateTime(39500.0);
    M.L.Eleves[Petit].Eleve.InfoNaissance.Date = TDateTime(37000.0);
    QStringList autres;
    // The numbers are padded to two digits, "Nom00" to "Nom39", so that sorting as text follows
    // the counter. "Nom" falls between Martin and Petit, while "Aa" and the dates from 30000 to
    // 30039 come before those of the three.
    for (int i = 0; i < 40; ++i) {
        const QString nom = QStringLiteral("Nom%1").arg(i, 2, 10, QLatin1Char('0'));
        const uint32_t e = M.L.AjouterEleve(nom, QStringLiteral("Aa%1").arg(i, 2, 10, QLatin1Char('0')));
        M.L.Eleves[e].Eleve.InfoNaissance.Date = TDateTime(30000.0 + i);
        autres.append(nom);
    }
    Creer();
    TSXSkinListe& liste = *Ecran->Liste();
    ASSERT_EQ(Lignes(), QStringList({QStringLiteral("Dupont"), QStringLiteral("Martin")}) + autres
                            + QStringList{QStringLiteral("Petit")});
    test::CliquerLigne(liste, RangDe(QStringLiteral("Martin")));
    ASSERT_EQ(SelectionPubliee(), std::vector<uint32_t>{Martin});

    const auto cliquerTitre = [&](CE AGenre, int ANiveau) {
        const int32_t col = Colonne(AGenre);
        ASSERT_GE(col, 0) << NomColonneEleve(AGenre).toStdString();
        const QRect titre = Grille().CellRect(col, 0);
        // The title's position is in the coordinates of the whole list; the sort band shows the
        // visible part, so the abscissa is converted before the click.
        const int x = liste.XListeVersXVisible(titre.left() + titre.width() / 2);
        QTest::mouseClick(liste.PanelTri(), Qt::LeftButton, {}, QPoint(x, liste.PanelTri()->height() / 2));
        QMenu* menu = liste.PopupMenuTri();
        ASSERT_TRUE(menu && menu->isVisible());
        // The menu's entries are in level order from index 0, so level 1 is entry 0.
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(menu->actions()[ANiveau - 1]).center());
        // Lets the work queued by the click finish before the rows and the counter are read.
        QApplication::processEvents();
    };
    const QString nom = QStringLiteral("ColEleveNom"), prenom = QStringLiteral("ColElevePrenom");
    const QString naissance = QStringLiteral("ColEleveNaissance");
    const QStringList parPrenom = autres + QStringList{QStringLiteral("Martin"), QStringLiteral("Petit"), QStringLiteral("Dupont")};
    const QStringList parNaissance = autres + QStringList{QStringLiteral("Petit"), QStringLiteral("Dupont"), QStringLiteral("Martin")};
    const QStringList parNom = QStringList({QStringLiteral("Dupont"), QStringLiteral("Martin")}) + autres
                               + QStringList{QStringLiteral("Petit")};
    // The cases follow one another on the same screen, each starting from the sort the previous
    // one left. In the fourth, birth date then name becomes name then birth date by a swap. In the
    // last, the order stays the same because no two family names are equal, yet the changed second
    // level still costs one numbering.
    const struct
    {
        CE Titre;
        int Niveau;
        QString Tri1, Tri2;
        uint32_t Numerotations;
        QStringList Ordre;
    } cas[] = {
        // The first level onto the second's column: the two swap.
        {CE::ColElevePrenom, 1, prenom, nom, 1, parPrenom},
        // The same heading again changes nothing.
        {CE::ColElevePrenom, 1, prenom, nom, 0, parPrenom},
        {CE::ColEleveNaissance, 1, naissance, nom, 1, parNaissance},
        {CE::ColEleveNom, 1, nom, naissance, 1, parNom},
        {CE::ColElevePrenom, 2, nom, prenom, 1, parNom},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(NomColonneEleve(c.Titre).toStdString() + " level " + std::to_string(c.Niveau));
        // The count is compared as a difference, since building the screen and the earlier cases
        // have already numbered the rows.
        const uint32_t avant = Table().NombreNumerotations();
        cliquerTitre(c.Titre, c.Niveau);
        EXPECT_EQ(Table().NombreNumerotations() - avant, c.Numerotations);
        EXPECT_EQ(liste.NomColonneTri(1), c.Tri1);
        EXPECT_EQ(liste.NomColonneTri(2), c.Tri2);
        EXPECT_EQ(Lignes(), c.Ordre);
        EXPECT_EQ(SelectionPubliee(), std::vector<uint32_t>{Martin});
        const uint32_t rang = RangDe(QStringLiteral("Martin"));
        EXPECT_EQ(liste.NombreLignesSelectionnees(), 1);
        EXPECT_TRUE(Grille().LaLigneEstSelectionnee(rang));
        // By first name Martin goes from rank 2 to rank 41, well below the first page, so the list
        // has to scroll for his row to lie between the top row and the last visible one.
        const int32_t ligne = Ligne(rang);
        EXPECT_GE(ligne, Grille().TopRow());
        EXPECT_LT(ligne, Grille().TopRow() + Grille().VisibleRowCount()) << "the selected student on show";
    }
}

// ---- the picture

TEST_F(ListeEtudiantsEcran, LaListeAvecLeChoixAuDessusCommeSaReference)
{
    // These values give the picture something to show in the e-mail and sex columns; altering
    // them, the widths or the size below means a new reference picture.
    M.L.Eleves[Dupont].Eleve.Email = QStringLiteral("lea.dupont@lycee.fr");
    M.L.Eleves[Martin].Eleve.InfoNaissance.Sexe = false;
    M.L.Eleves[Dupont].Eleve.InfoNaissance.Sexe = true;
    // Rank 3 is 6A, set before the screen is built; the title then names that class.
    M.Choix_.Rang = 3;
    // Creer is not used because it makes a screen of 1400 by 400, whereas the reference picture is
    // 900 by 200.
    Ecran = test::MontrerEcranListe<TFicheListeEtudiants>(M, QRect(0, 0, 900, 200));
    Ecran->ActualiserListe();
    Selectionner({1});
    // The title follows the list's counters, written while the list paints.
    (void)Ecran->grab();
    // The title goes on with a date, so only its beginning is compared.
    EXPECT_TRUE(Ecran->Titre().startsWith(QStringLiteral("Étudiants de la promotion 6A au "))) << Ecran->Titre().toStdString();
    EXPECT_TRUE(test::ComparerAvecReference(Ecran->grab().toImage(), test::DossierReferencesEssai(),
                                            QStringLiteral("liste_etudiants_choix_classe")));
}

} // namespace
} // namespace orv
