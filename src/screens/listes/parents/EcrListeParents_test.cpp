// The parents list screen, offscreen on the real list control, over a small base built in code
// and a recording world (MondeListeParentsEssai.h).

#include "data/testing/LignesAfficheesEssai.h"
#include "screens/listes/parents/EcrListeParents.h"
#include "screens/listes/parents/testing/MondeListeParentsEssai.h"

#include "controls/listes/InfoColonne.h"
#include "controls/testing/SelectionLignesEssai.h"
#include "controls/listes/OzMStringList.h"
#include "controls/listeskinnee/InfosLibelle.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "platform/rtl/Possede.h"
#include "runtime/testing/TraductionsEssai.h"
#include "screens/listes/fiche/testing/EcranListeEssai.h"
#include "screens/listes/parents/InfoColonneOVListeParents.h"
#include "screens/listes/personnes/AffichageListeParents.h"
#include "users/parametres/InfosListes.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <memory>
#include <vector>

namespace orv {
namespace {

using CP = TypeColonneParents;

// The selections of the lists live outside the screen and would pass from one test to the next, so
// they are reset before and after each test.
class ListeParentsEcran : public ::testing::Test
{
protected:
    ListeParentsEcran() { ReinitialiserInfosListes(); }
    ~ListeParentsEcran() override
    {
        // The screen goes first, while the world and the list entries it uses still exist.
        Ecran.reset();
        ReinitialiserInfosListes();
    }

    TFicheListeParents* Creer()
    {
        // The new screen is built before the assignment replaces the former one. It takes up the
        // selection left in the list's entry, so calling Creer twice in a test does not start from
        // an empty selection.
        Ecran = test::MontrerEcranListe<TFicheListeParents>(M, QRect(0, 0, 900, 300));
        return Ecran.get();
    }
    TAffichageListeParents& Table() { return *Ecran->TableAffichage(); }
    TOzMStringList& Grille() { return *Ecran->Liste()->Liste(); }
    QStringList Noms()
    {
        return test::TextesDesLignes<TypeAffichageListeParents>(
            Table(), Table().NombreArticlesVisibles(), false, [](const TypeAffichageListeParents& L) { return L.Parent.Nom; });
    }
    // Returns the live entry, the one other parts of the program read, so the tests check what is
    // published and not only what the control shows.
    TypeInfosListe& Entree() { return SelectionsDesListes()[size_t(TypeGenreListe::GL_Parents)]; }
    void Selectionner(const std::vector<uint32_t>& ARangs)
    {
        // The rows are selected by simulated clicks, so the screen is shown first. Ranks count
        // from 1 in the sorted order, not in the order of creation.
        Ecran->show();
        test::CliquerLignes(*Ecran->Liste(), ARangs);
    }

    test::TMondeListeParentsEssai M;
    Possede<TFicheListeParents> Ecran;
};

TEST_F(ListeParentsEcran, LesParentsExtraitsVisiblesEtLeursCompteurs)
{
    // No parent: both counts are 0.
    Creer();
    (void)Ecran->DonnerTitre();
    // The empty case must give a text as well, with zero over zero.
    EXPECT_EQ(Ecran->Liste()->LibelleExtraction().Caption(), QStringLiteral("0 / 0"));
    EXPECT_EQ(GenreListeCourant(), TypeGenreListe::GL_Parents);
    // Seven parents, three of them extracted.
    const struct
    {
        const char* Nom;
        bool Extrait;
    } parents[] = {{"Martin", true}, {"Bernard", true}, {"Petit", false}, {"Durand", true},
                   {"Leroy", false}, {"Moreau", false}, {"Simon", false}};
    // Parents that are not extracted are created too: they get no row but count in the second
    // number of the caption.
    for (const auto& p : parents)
        (void)M.Parent(QString::fromLatin1(p.Nom), p.Extrait);
    Creer();
    (void)Ecran->DonnerTitre();
    // Created as Martin, Bernard, Durand, they come out sorted by name, and the four others are
    // absent.
    EXPECT_EQ(Noms(), QStringList({"Bernard", "Durand", "Martin"}));
    EXPECT_EQ(Grille().RowCount() - Grille().FixedRows(), 3);
    EXPECT_EQ(Ecran->Liste()->LibelleExtraction().Caption(), QStringLiteral("3 / 7"));
    EXPECT_EQ(Ecran->Titre(), QStringLiteral("Liste des parents"));
    // Destroyed here and not by the fixture, so that the return to no current list can be checked.
    Ecran.reset();
    EXPECT_EQ(GenreListeCourant(), TypeGenreListe::GL_Aucune);
}

TEST_F(ListeParentsEcran, SansSelectionLeNumeroCourantEstNulEtToutSelectionnerPrendLesLignesDeDonnees)
{
    for (const char* nom : {"Martin", "Bernard", "Petit"})
        (void)M.Parent(QString::fromLatin1(nom));
    Creer();
    EXPECT_EQ(Entree().NoElementSelectionne, 0u);
    EXPECT_TRUE(Ecran->GetSelectionTriee().empty());
    int evenements = 0;
    // The screen's own handler is kept and called from the counting one; replacing it outright
    // would stop the publication of the selection that is checked below.
    auto original = Ecran->Liste()->SurSelection;
    Ecran->Liste()->SurSelection = [&](TSXSkinListe* AListe) {
        ++evenements;
        original(AListe);
    };
    Ecran->ToutSelectionner();
    // Selecting three rows must not raise three events: a single one at most is accepted for the
    // whole operation.
    EXPECT_LE(evenements, 1);
    EXPECT_EQ(Ecran->Liste()->NombreLignesSelectionnees(), 3);
    EXPECT_EQ(Entree().Selection.Count(), 3);
    EXPECT_EQ(Ecran->GetSelectionTriee().size(), 3u);
    // The current number is the first parent of the sorted selection, not the first one created.
    EXPECT_EQ(Entree().NoElementSelectionne, Ecran->GetSelectionTriee().front());
}

TEST_F(ListeParentsEcran, UnParentSupprimeAilleursQuitteLaSelectionALaLectureSuivante)
{
    const uint32_t martin = M.Parent(QStringLiteral("Martin"));
    const uint32_t bernard = M.Parent(QStringLiteral("Bernard"));
    Creer();
    // Ranks 1 and 2 are Bernard and Martin, in order of name.
    Selectionner({1, 2});
    EXPECT_EQ(Entree().Selection.Count(), 2);
    // The parent is destroyed directly in the base, so the screen is told nothing; asking for the
    // selection must be enough to drop the number.
    M.B.Base->XiResponsable()->DetruireCS(martin);
    EXPECT_EQ(Ecran->GetSelection().CopierVersTableau(), std::vector<uint32_t>({bernard}));
    EXPECT_EQ(Noms(), QStringList({"Bernard"}));
}

TEST_F(ListeParentsEcran, UnCurseurSurUneColonneEtrangereRevientAuNomOuAuPrenom)
{
    (void)M.Parent(QStringLiteral("Martin"));
    struct Cas
    {
        int Curseur;
        const char* Colonne;
        CP Tri1;
        CP Tri2;
    };
    // Each case puts one cursor on a column and gives both sort columns expected afterwards. The
    // civility column is accepted on either level, while "ColAutre" gives way to the name on level
    // 1 and to the first name on level 2.
    const Cas cas[] = {
        {1, "ColParentsCivilite", CP::ColParentsCivilite, CP::ColParentsPrenom},
        {1, "ColAutre", CP::ColParentsNom, CP::ColParentsPrenom},
        {2, "ColParentsCivilite", CP::ColParentsNom, CP::ColParentsCivilite},
        {2, "ColAutre", CP::ColParentsNom, CP::ColParentsPrenom},
    };
    for (const Cas& c : cas) {
        // The previous case wrote its result into the world, so both sort columns are set again
        // before the screen is made.
        M.Tri1 = CP::ColParentsNom;
        M.Tri2 = CP::ColParentsPrenom;
        Creer();
        // A column of another list, put there to be sorted on.
        Ecran->Liste()->AjouterColonne(FairePossede<TInfoColonne>(QStringLiteral("ColAutre"), 40));
        Ecran->Liste()->DefinirColonneTri(c.Curseur, QString::fromLatin1(c.Colonne));
        // Makes sure that the list really took the column, foreign or not; otherwise the fallback
        // would pass without having been exercised.
        ASSERT_EQ(Ecran->Liste()->NomColonneTri(c.Curseur), QString::fromLatin1(c.Colonne));
        // The changed cursor is given as a bit: cursor 1 passes 2 and cursor 2 passes 4.
        Ecran->ListeSurTrierColonnes(uint8_t(1u << c.Curseur));
        EXPECT_EQ(M.Tri1, c.Tri1) << c.Curseur << c.Colonne;
        EXPECT_EQ(M.Tri2, c.Tri2) << c.Curseur << c.Colonne;
        EXPECT_EQ(Table().ColTri1(), c.Tri1);
        EXPECT_EQ(Table().ColTri2(), c.Tri2);
    }
}

// The user's second sort column hidden from the list: the list sorts secondly by the first name
// when it shows, else by the first shown column other than the first sort column; the user's
// field follows.
TEST_F(ListeParentsEcran, UneSecondeColonneDeTriMasqueeRetombeSurUneColonneMontree)
{
    (void)M.Parent(QStringLiteral("Martin"));
    struct Cas
    {
        const char* Nom;
        std::vector<CP> Masquees;
    };
    // In the first case the first name is still shown and must be taken; in the second it is
    // hidden too, so the search goes on through the shown columns.
    const Cas cas[] = {
        {"profession masquée", {CP::ColParentsProfession}},
        {"profession et prénom masqués", {CP::ColParentsProfession, CP::ColParentsPrenom}},
    };
    for (const Cas& c : cas) {
        for (CP col : c.Masquees)
            M.Catalogue_.ModifierAttributsColonne(TypeEnumereListe::ListeAffichageParents, NomColonneParents(col),
                                                  {TypeAttributColonne::ColVisible}, false);
        M.Tri1 = CP::ColParentsNom;
        M.Tri2 = CP::ColParentsProfession;
        Creer();
        CP attendue = CP::ColParentsPrenom;
        // The expected column is found from the grid's displayed order, so the test does not
        // depend on which column happens to come first. The name is skipped because it is already
        // the first sort column.
        if (!Grille().ColonneAfficheeParNom(NomColonneParents(CP::ColParentsPrenom)))
            for (int32_t p = 1; p <= Grille().ColCount(); ++p)
                if (CP col{}; ColonneParentsDeNom(Grille().NomColonneAffichee(p), col) && col != CP::ColParentsNom) {
                    attendue = col;
                    break;
                }
        // Guards the comparisons below: they would prove nothing if the expected column were the
        // hidden one.
        EXPECT_NE(attendue, CP::ColParentsProfession) << c.Nom;
        EXPECT_EQ(M.Tri2, attendue) << c.Nom;
        EXPECT_EQ(Table().ColTri2(), attendue) << c.Nom;
        EXPECT_EQ(Ecran->Liste()->NomColonneTri(2), NomColonneParents(attendue)) << c.Nom;
        // The catalogue belongs to the world and outlives the case, so the hidden columns are
        // shown again for the next one.
        for (CP col : c.Masquees)
            M.Catalogue_.ModifierAttributsColonne(TypeEnumereListe::ListeAffichageParents, NomColonneParents(col),
                                                  {TypeAttributColonne::ColVisible}, true);
    }
}

TEST_F(ListeParentsEcran, AucuneCelluleNeSEdite)
{
    (void)M.Parent(QStringLiteral("Martin"));
    Creer();
    for (int32_t c = 0; c < Grille().ColCount(); ++c) {
        TInfoColonneOVListeParents* colonne = Ecran->ColonneAffichee(c);
        ASSERT_NE(colonne, nullptr);
        TypeToucheDeValidation touche = TypeToucheDeValidation::tvRetour;
        // Starts at true, so the false expected below can only come from the column's procedure.
        bool continuer = true;
        colonne->AppliquerProcedureEdition(c, 1, touche, continuer);
        EXPECT_FALSE(continuer);
    }
    const QRect cellule = Grille().CellRect(1, 1);
    // The same refusal is tried through the user's gestures, a double click and then a typed
    // letter; neither may leave an input field in the screen.
    QTest::mouseDClick(Grille().viewport(), Qt::LeftButton, {}, cellule.center());
    QTest::keyClick(&Grille(), Qt::Key_A);
    EXPECT_TRUE(Ecran->findChildren<QLineEdit*>().isEmpty());
}

TEST_F(ListeParentsEcran, UneSuppressionRefuseeNeChangeRienMaisRafraichitLesLignes)
{
    const uint32_t martin = M.Parent(QStringLiteral("Martin"));
    (void)M.Parent(QStringLiteral("Bernard"));
    Creer();
    // Martin is on row 2, after Bernard, though he was created first.
    Selectionner({2});
    // Renamed behind the list's back: the refresh shows it.
    TypeResponsable r = M.B.Base->XiResponsable()->Get(martin);
    r.Nom = QStringLiteral("Martinez");
    M.B.Base->XiResponsable()->ModifierCS(martin, r);
    M.RefuserSuppression = true;
    Ecran->SupprimerSelection();
    // The request reaches the world once even though it is refused; the refusal belongs to the
    // service, not to the screen.
    ASSERT_EQ(M.Suppressions.size(), 1u);
    EXPECT_EQ(M.Suppressions[0], std::vector<uint32_t>({martin}));
    // Martin is still there under his new name, which shows that his row was read again and not
    // merely kept.
    EXPECT_EQ(Noms(), QStringList({"Bernard", "Martinez"}));
    // Accepted, the parent leaves the list and the selection.
    M.RefuserSuppression = false;
    // No new click is made: the refused deletion left Martin selected, so the second attempt
    // applies to him.
    Ecran->SupprimerSelection();
    EXPECT_EQ(Noms(), QStringList({"Bernard"}));
    EXPECT_EQ(Entree().Selection.Count(), 0);
    // In consultation nothing is asked.
    M.AccesSession = TypeAcces::Consultation;
    // The screen is made again under the new access, and row 1 is now Bernard, the only parent
    // left.
    Creer();
    Selectionner({1});
    Ecran->SupprimerSelection();
    // The count stays at the two earlier requests, so the attempt stopped before reaching the
    // world.
    EXPECT_EQ(M.Suppressions.size(), 2u);
    EXPECT_FALSE(Grille().OzMOptions() & AvecSuppression);
}

TEST_F(ListeParentsEcran, LeRechargementMontreEtFermeLaBoiteDAttente)
{
    (void)M.Parent(QStringLiteral("Martin"));
    Creer();
    (void)M.Parent(QStringLiteral("Bernard"));
    // Bernard was added after the rows were made, so only this reload can bring him in.
    Ecran->ActualiserListe();
    // Exactly one pair is expected: making the screen fills its rows directly, without a waiting
    // box, and adds nothing to the record.
    EXPECT_EQ(M.Patience, QStringList({"afficher", "masquer"}));
    EXPECT_EQ(Noms(), QStringList({"Bernard", "Martin"}));
}

TEST_F(ListeParentsEcran, UnTexteLongSeulMontreUneBulle)
{
    (void)M.Parent(QStringLiteral("Martin-de-la-Fontaine-Beaumarchais-Villeneuve"));
    Creer();
    // The positions are looked up by kind of column, since the displayed order is not fixed by the
    // test; -1 would mean that the column is not shown.
    int32_t colPrenom = -1, colNom = -1;
    for (int32_t c = 0; c < Grille().ColCount(); ++c) {
        const CP g = Ecran->ColonneAffichee(c)->Genre();
        colPrenom = g == CP::ColParentsPrenom ? c : colPrenom;
        colNom = g == CP::ColParentsNom ? c : colNom;
    }
    QString nomCol;
    // The hint is asked for row 1, the only parent: the long name does not fit its column and
    // gives a text, and the call also fills in the column's name.
    EXPECT_FALSE(Ecran->ListeSurAccederHint(colNom, 1, nomCol).isEmpty());
    EXPECT_EQ(nomCol, QStringLiteral("ColParentsNom"));
    // Only a last name was given to the parent, so the first name cell has nothing to show in a
    // hint.
    EXPECT_TRUE(Ecran->ListeSurAccederHint(colPrenom, 1, nomCol).isEmpty());
}

} // namespace
} // namespace orv
