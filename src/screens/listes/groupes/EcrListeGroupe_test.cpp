// The group list screen and its columns, offscreen on the real list control, over a small base
// built in code, the common columns' scripted world and the service wrappers' spy.

#include "controls/listes/OzMStringList.h"
#include "data/testing/LignesAfficheesEssai.h"
#include "domain/referentiel/CopieUtilisateur.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "controls/testing/GlisserTitresEssai.h"
#include "display/composition/SXCompositionAffichage.h"
#include "platform/rtl/Possede.h"
#include "presentation/colonnes/CatalogueColonnes.h"
#include "runtime/testing/TraductionsEssai.h"
#include "screens/listes/fiche/testing/EcranListeRessourceEssai.h"
#include "screens/listes/groupes/EcrListeGroupe.h"
#include "screens/listes/groupes/InfoColonneOVListeGroupe.h"
#include "screens/listes/groupes/testing/MondeListeGroupeEssai.h"
#include "screens/listes/personnes/AffichageListeRegroupement.h"
#include "timetable/testing/DroitsUtilisateursEssai.h"
#include "users/parametres/InfosListes.h"

#include <gtest/gtest.h>

#include <QCursor>
#include <QImage>

#include <algorithm>
#include <memory>

namespace orv {
namespace {

using CG = TypeColonneGroupe;

// Ties the shared list-screen fixture to the group list. M is the scripted world and Ecran the
// screen under test. Tests set up M first and call Creer afterwards, because the display, access
// rights, sort column and owners are prepared before the screen is built.
class ListeGroupesEcran : public test::TEcranListeRessourceEssai<TGenreListeGroupe, test::TMondeListeGroupeEssai>
{
protected:
    ListeGroupesEcran()
    {
        // Both texts are compared word for word below: the first is the alert for a relation that
        // has vanished, the second the refusal of a group already in the base.
        EXPECT_TRUE(Traductions.Charger({{QStringLiteral("SupConstArticleNExistePlus"), QStringLiteral("N'existe plus")},
                                         {QStringLiteral("EcrGroupeRessourceExistante"), QStringLiteral("Existe déjà")}}));
    }
    // A derived destructor's body runs before the base class is destroyed, so Ecran, which belongs
    // to the base fixture, is still alive at this point.
    ~ListeGroupesEcran() override
    {
        // A screen placed in an entry leaves it before it goes.
        ReinitialiserInfosListes();
    }

    // Hides the base's Creer to give it a default frame. The call must stay qualified, or the
    // method would call itself without end.
    TFicheListeGroupe* Creer(QRect ARect = QRect(0, 0, 900, 400)) { return TEcranListeRessourceEssai::Creer(ARect); }
    QStringList Lignes() override
    {
        // Reads the rows from the table, not from the painted cells, and takes Ressource.Nom,
        // whereas the name column paints L.Nom.
        return test::TextesDesLignes<TypeAffichageListeRegroupement>(
            Table(), Table().NombreArticlesAffiches(), false,
            [](const TypeAffichageListeRegroupement& L) { return L.Ressource.Nom; });
    }
    // The cell of that column on that grid row edited through the column's procedure.
    bool Editer(CG AGenre, int32_t ALigne, TypeToucheDeValidation& ATouche)
    {
        // ALigne is a grid row, not a table rank, so callers convert with Ligne(RangDe(...))
        // first.
        return test::EditerCellule(*Ecran, AGenre, ALigne, ATouche);
    }
    // The share of clearly red pixels in the name cell of that rank.
    int PixelsRouges(uint32_t ARang)
    {
        // repaint() paints at once, without waiting for the event loop, so a selection made just
        // before already shows in the image.
        Grille().viewport()->repaint();
        const QImage image = Grille().viewport()->grab().toImage();
        const QRect cellule = Grille().CellRect(Colonne(CG::ColGroupeNom), Ligne(ARang));
        int n = 0;
        // QRect's right() and bottom() are the last pixels inside the rectangle, hence the <= in
        // both loops.
        for (int x = cellule.left(); x <= cellule.right(); ++x)
            for (int y = cellule.top(); y <= cellule.bottom(); ++y) {
                const QColor c = image.pixelColor(x, y);
                // Pure red (255, 0, 0) counts. White fails on green and blue, and so does a
                // half-blended edge such as (255, 128, 128), so only solid strokes add to the
                // total.
                n += c.red() > 150 && c.green() < 90 && c.blue() < 90 ? 1 : 0;
            }
        return n;
    }

};

// Folding is checked from both sides: the rows the table shows, and the calls the world records in
// Deploiements.
TEST_F(ListeGroupesEcran, LesGroupesSuivisDeLeursComposantesSePlientAuBouton)
{
    Creer();
    EXPECT_EQ(GenreListeCourant(), TypeGenreListe::GL_Groupe);
    // Each group is followed directly by its components: Sciences has two, Vide has none.
    EXPECT_EQ(Lignes(), QStringList({"Sciences", "6A1", "6A2", "Vide"}));
    // RowCount includes the fixed rows, here the title and the creation row, so they are taken off
    // before comparing with the four data rows.
    EXPECT_EQ(Grille().RowCount() - Grille().FixedRows(), 4);
    // A click on the unfold button of the name cell folds the group, a second unfolds it.
    const QRect nom = Grille().CellRect(Colonne(CG::ColGroupeNom), Ligne(RangDe("Sciences")));
    // Five pixels from the left edge lies on the button. The rectangle can be reused for the later
    // clicks because Sciences stays the first row, folded or not.
    Ecran->ListeMouseUp(Qt::LeftButton, nom.left() + 5, nom.center().y(), false);
    EXPECT_EQ(M.Deploiements, std::vector<uint32_t>({M.Sciences}));
    EXPECT_EQ(Lignes(), QStringList({"Sciences", "Vide"}));
    Ecran->ListeMouseUp(Qt::LeftButton, nom.left() + 5, nom.center().y(), false);
    EXPECT_EQ(Lignes(), QStringList({"Sciences", "6A1", "6A2", "Vide"}));
    // Past the button, or on a component, the click folds nothing.
    Ecran->ListeMouseUp(Qt::LeftButton, nom.left() + 40, nom.center().y(), false);
    const QRect composante = Grille().CellRect(Colonne(CG::ColGroupeNom), Ligne(RangDe("6A1")));
    Ecran->ListeMouseUp(Qt::LeftButton, composante.left() + 5, composante.center().y(), false);
    // Still the two calls of the fold and the unfold: neither of the last two clicks reached the
    // world.
    EXPECT_EQ(M.Deploiements.size(), 2u);
    Ecran.reset();
    // Destroying the screen must also withdraw it as the current list, otherwise the genre would
    // outlive the screen it describes.
    EXPECT_EQ(GenreListeCourant(), TypeGenreListe::GL_Aucune);
}

TEST_F(ListeGroupesEcran, UnGroupeSansComposanteEstEnRougeSaufSelectionne)
{
    Creer();
    // Vide has no component, so its name is painted red; Sciences has two and must not show a
    // single red pixel.
    EXPECT_GT(PixelsRouges(RangDe("Vide")), 5);
    EXPECT_EQ(PixelsRouges(RangDe("Sciences")), 0);
    // The same row is measured again once selected: the column then leaves the text colour alone,
    // so the red must vanish completely.
    Selectionner({RangDe("Vide")});
    EXPECT_EQ(PixelsRouges(RangDe("Vide")), 0);
}

TEST_F(ListeGroupesEcran, UnProprietaireSortiDesUtilisateursEstGrise)
{
    test::TDroitsUtilisateursEssai droits;
    // Number 9999 is declared gone from the users file before the screen is created; 12, used for
    // the other owner, is not in that set.
    droits->UtilisateursDisparus.insert(9999);
    // The owner is stored indirectly: AOriginal goes into a user copy, and the resource receives
    // the number CreerCS gives that copy. As r is a local value, the change reaches the base only
    // through ModifierCS.
    const auto proprietaire = [&](uint32_t AGroupe, uint32_t AOriginal, const QString& ANom) {
        TypeCopieUtilisateur copie;
        copie.NoOriginal = AOriginal;
        copie.Nom = ANom;
        TypeRessource r = M.B.Base->XiRessource()->Get(AGroupe);
        r.Proprietaire = M.B.Base->XiCopieUtilisateur()->CreerCS(copie);
        M.B.Base->XiRessource()->ModifierCS(AGroupe, r);
    };
    proprietaire(M.Sciences, 12, QStringLiteral("DUPONT"));
    proprietaire(M.Vide, 9999, QStringLiteral("PARTI"));
    Creer();
    Grille().viewport()->repaint();
    const QImage image = Grille().viewport()->grab().toImage();
    // The darkest pixel of the owner's text: black for a user, grey for one gone.
    const auto plusSombre = [&](uint32_t ARang) {
        const QRect cellule = Grille().CellRect(Colonne(CG::ColGroupeProprietaire), Ligne(ARang));
        int sombre = 255;
        // One pixel is left out on each side, so that a line along the cell's border is not taken
        // for text.
        for (int x = cellule.left() + 1; x < cellule.right(); ++x)
            for (int y = cellule.top() + 1; y < cellule.bottom(); ++y)
                sombre = std::min(sombre, qGray(image.pixel(x, y)));
        return sombre;
    };
    // qGray goes from 0 for black to 255 for white. Smoothed text seldom reaches its exact colour,
    // so the two limits, below 60 and above 90, leave a gap between black and grey.
    EXPECT_LT(plusSombre(RangDe("Sciences")), 60);
    EXPECT_GT(plusSombre(RangDe("Vide")), 90);
}

TEST_F(ListeGroupesEcran, LeNomSEditeSurUnGroupeHorsDuBoutonJamaisSurUneComposante)
{
    Creer();
    // The text that the scripted input hands back when an editor asks for a name; Saisies counts
    // how often one did.
    M.Commun.Texte = QStringLiteral("Physique");
    const int32_t col = Colonne(CG::ColGroupeNom);
    const int32_t ligne = Ligne(RangDe("Sciences"));
    // The edit procedure receives no mouse position and looks up where the pointer is, so the test
    // moves the real cursor relative to this cell.
    const QRect cellule = Grille().CellRect(col, ligne);
    TypeToucheDeValidation touche{};
    // The pointer on the unfold button: no input.
    QCursor::setPos(Grille().viewport()->mapToGlobal(QPoint(cellule.left() + 4, cellule.center().y())));
    (void)Editer(CG::ColGroupeNom, ligne, touche);
    EXPECT_EQ(M.Commun.Saisies, 0);
    // A component's name is its promotion's.
    QCursor::setPos(Grille().viewport()->mapToGlobal(QPoint(cellule.left() + 40, cellule.center().y())));
    (void)Editer(CG::ColGroupeNom, Ligne(RangDe("6A1")), touche);
    // The pointer is now clear of the button, so only the kind of the row can have stopped this
    // input.
    EXPECT_EQ(M.Commun.Saisies, 0);
    // Past the button, the group's name goes to the service.
    (void)Editer(CG::ColGroupeNom, ligne, touche);
    EXPECT_EQ(M.Commun.Saisies, 1);
    EXPECT_EQ(M.Espion.Appels, QStringList({QStringLiteral("Nom %1 Physique").arg(M.Sciences)}));
}

TEST_F(ListeGroupesEcran, LaCreationSelectionneLeGroupeEtMontreSesComposantesOuGardeLaSaisie)
{
    Creer();
    // The screen is the groups' list of the current display.
    DefinirAffichageListeDuGenre(SelectionsDesListes()[size_t(TypeGenreListe::GL_Groupe)],
                                 IPtr<IAffichageListeOV>(static_cast<IAffichageListeOV*>(Ecran.get())));
    const int32_t col = Colonne(CG::ColGroupeNom);
    // Plays one whole input on the creation row. It returns false after a success as well as after
    // a refusal, so the tests tell them apart by the alerts, the typed group and the world's
    // records.
    const auto creer = [&] {
        Grille().ModeState = AvecCreation;
        M.Commun.Creation = true;
        // Any key but tvAucune validates the input; with tvAucune the column would treat it as
        // abandoned and create nothing.
        TypeToucheDeValidation touche = TypeToucheDeValidation::tvRetour;
        bool continuer = true;
        // The creation row is the last fixed row: with two fixed rows, that is row 1, just under
        // the title.
        Ecran->ColonneAffichee(col)->AppliquerProcedureEdition(col, Grille().FixedRows() - 1, touche, continuer);
        Grille().ModeState = 0;
        M.Commun.Creation = false;
        return continuer;
    };
    // Refused by the service: its reason, once.
    M.Commun.Texte = QStringLiteral("Langues");
    M.RefuserCreation = true;
    EXPECT_FALSE(creer());
    EXPECT_EQ(M.Commun.Bips, 1);
    EXPECT_EQ(M.Commun.Alertes, QStringList({"Refus du service d'essai"}));
    // A refusal keeps what was typed, so the user can correct it instead of starting again.
    EXPECT_EQ(Table().FRegroupementSaisi.Nom, QStringLiteral("Langues"));
    EXPECT_TRUE(M.Affichages.isEmpty());
    // The code and name of a group of the base: the list's own text, and nothing asked of the world.
    M.RefuserCreation = false;
    // Counted here because the refused attempt may already have left a record; only the difference
    // matters.
    const qsizetype creations = M.Creations.size();
    Table().FRegroupementSaisi.Code = QStringLiteral("Sciences");
    M.Commun.Texte = QStringLiteral("Sciences");
    EXPECT_FALSE(creer());
    // The duplicate is caught before the creation callback runs, so the world sees no new request.
    EXPECT_EQ(M.Creations.size(), creations);
    EXPECT_EQ(M.Commun.Bips, 2);
    EXPECT_EQ(M.Commun.Alertes, QStringList({"Refus du service d'essai", "Existe déjà"}));
    EXPECT_TRUE(M.Affichages.isEmpty());
    // The refused input is still in the table, so its code must be cleared or it would go into the
    // next attempt.
    Table().FRegroupementSaisi.Code.clear();
    M.Commun.Texte = QStringLiteral("Langues");

    M.RefuserCreation = false;
    EXPECT_FALSE(creer());
    EXPECT_EQ(M.Creations.last(), QStringLiteral(" Langues"));
    EXPECT_TRUE(Lignes().contains("Langues"));
    // Only a successful creation empties the typed group, leaving the row ready for the next one.
    EXPECT_TRUE(Table().FRegroupementSaisi.Nom.isEmpty());
    const uint32_t langues = M.B.Base->XiRessource()->NumerosArticles().back();
    // The entry's selection holds relation numbers, while GetSelectionTriee below returns resource
    // numbers. The two must not be compared directly.
    EXPECT_TRUE(SelectionsDesListes()[size_t(TypeGenreListe::GL_Groupe)].Selection.Contient(M.Relation(langues)));
    EXPECT_EQ(M.Affichages, QStringList({"PLANNINGS.GROUPES.COMPOSANTE"}));
    // The screen learns of the selection through the list entry: the column calls SetSelection
    // only if the entry has a list, which is why the screen was placed there at the start.
    EXPECT_EQ(Ecran->GetSelectionTriee(), std::vector<uint32_t>({langues}));
}

TEST_F(ListeGroupesEcran, UneRelationDisparueEstSignaleeEtRafraichit)
{
    Creer();
    // The rank is taken while the relation still exists. The screen is not rebuilt after the
    // deletion, so its table keeps a row whose record is gone, which is the situation under test.
    const uint32_t rang = RangDe("Vide");
    M.B.Base->XiRelationRessources()->DetruireCS(M.Relation(M.Vide));
    TypeToucheDeValidation touche{};
    EXPECT_FALSE(Editer(CG::ColGroupeEffSaisi, Ligne(rang), touche));
    EXPECT_EQ(M.Commun.Alertes, QStringList({"N'existe plus"}));
    EXPECT_EQ(M.RafraichissementsListe, 1);
    // The check comes before any editor opens, so no service call may have been made.
    EXPECT_TRUE(M.Espion.Appels.isEmpty());
}

TEST_F(ListeGroupesEcran, UneColonneDeTriMasqueeLaisseLeTriAuNom)
{
    // The world asks for a sort on a column that is then made invisible in the catalogue, both
    // before the screen exists.
    M.Tri = CG::ColGroupeEffSaisi;
    M.Catalogue_.ModifierAttributsColonne(TypeEnumereListe::ListeAffichageGroupe, NomColonneGroupe(CG::ColGroupeEffSaisi),
                                          TypeAttributsColonne({TypeAttributColonne::ColVisible}), false);
    Creer();
    // The fallback is written back to the world as well as applied to the table, so the two agree
    // on the sort column.
    EXPECT_EQ(M.Tri, CG::ColGroupeNom);
    EXPECT_EQ(Table().ColTri(), CG::ColGroupeNom);
    EXPECT_EQ(Ecran->Liste()->NomColonneTri(1), QStringLiteral("ColGroupeNom"));
}

TEST_F(ListeGroupesEcran, LaSelectionSurvitALaReconstruction)
{
    Creer();
    Selectionner({RangDe("Vide")});
    // The published selection is made of relation numbers, whereas NoElementSelectionne keeps the
    // resource number.
    EXPECT_EQ(SelectionPubliee(), std::vector<uint32_t>({M.Relation(M.Vide)}));
    EXPECT_EQ(SelectionsDesListes()[size_t(TypeGenreListe::GL_Groupe)].NoElementSelectionne, M.Vide);
    (void)M.Groupe(QStringLiteral("Arts"));
    Ecran->ActualiserListe();
    // Arts sorts first and pushes Vide from rank 4 to rank 5, so a selection remembered by row
    // would now point at 6A2.
    EXPECT_EQ(Lignes().first(), QStringLiteral("Arts"));
    EXPECT_EQ(Ecran->GetSelectionTriee(), std::vector<uint32_t>({M.Vide}));
    EXPECT_EQ(Ecran->Liste()->NombreLignesSelectionnees(), 1);
    EXPECT_EQ(Ecran->Liste()->LigneSelectionnee(1), RangDe("Vide"));
    // A new screen takes the memorised selection back.
    Creer();
    EXPECT_EQ(Ecran->GetSelectionTriee(), std::vector<uint32_t>({M.Vide}));
}

// Laid out by the composition, the list takes its font size and row height, each column the
// catalogue's width for the size class, and the frame is no wider than its columns.
TEST_F(ListeGroupesEcran, LaCompositionDonnePoliceHauteurEtLargeursDuCatalogue)
{
    ASSERT_TRUE(M.Catalogue_.ChercherInfosColonneParNom(TypeEnumereListe::ListeAffichageGroupe,
                                                        NomColonneGroupe(CG::ColGroupeNom)));
    // Index 1 is the size class that the layout below asks for through GenreTailleColonne. The
    // change is made on the catalogue's current entry and has to be saved.
    M.Catalogue_.Courant().Taille[1] = 157;
    ASSERT_TRUE(M.Catalogue_.EnregistrerCourant());
    Creer();
    TypeInfoRetaillage info;
    info.GenreTailleColonne = 1;
    info.HauteurLigne = 23;
    info.TaillePolice = 11;
    // Far wider than the columns need, so the last check proves that the frame shrinks to them.
    QRect r(0, 0, 5000, 400);
    Ecran->RetaillerAffichage(&info, r);
    EXPECT_EQ(Ecran->Liste()->LargeurColonne(Ecran->Liste()->NumeroColonneParNom(NomColonneGroupe(CG::ColGroupeNom))), 157);
    EXPECT_EQ(Grille().font().pointSize(), 11);
    EXPECT_EQ(Grille().DefaultRowHeight(), 23);
    EXPECT_LE(Ecran->width(), Grille().LargeurTotale());
}

// The user drags a title's right edge, then a title onto the first column: the new width and the
// new order reach the column catalogue.
TEST_F(ListeGroupesEcran, UnGlisserSurLesTitresTailleEtDeplaceLaColonne)
{
    Creer();
    uint32_t rangAvant = 0;
    test::TaillerPuisDeplacer(
        Grille(), 2, 30,
        [&](const test::TColonneGlissee& C) {
            ASSERT_TRUE(M.Catalogue_.ChercherInfosColonneParNom(TypeEnumereListe::ListeAffichageGroupe, C.Nom));
            // Class 0 is the one read here: this test never passes a TypeInfoRetaillage, unlike
            // the layout test above, which asks for class 1.
            EXPECT_EQ(int32_t(M.Catalogue_.Courant().Taille[0]), C.Largeur + 30);
            // Kept for the second callback, which runs after the move and needs the earlier rank
            // to compare with.
            rangAvant = M.Catalogue_.Courant().Rang;
        },
        [&](const test::TColonneGlissee& C) {
            ASSERT_TRUE(M.Catalogue_.ChercherInfosColonneParNom(TypeEnumereListe::ListeAffichageGroupe, C.Nom));
            EXPECT_LT(M.Catalogue_.Courant().Rang, rangAvant);
        });
}

// While dragged over the list the ghost is navy with a white shape; elsewhere it takes the list's
// own colours.
TEST_F(ListeGroupesEcran, LeFantomeEstMarineSurLaListe)
{
    Creer();
    ASSERT_TRUE(Ecran->Liste()->SurAccederCouleursFantome);
    int32_t fond = 0, forme = 0;
    Ecran->ListeSurAccederCouleursFantome(true, fond, forme);
    // Colours carry blue in the high byte and red in the low one, so 0x800000 is blue at 128 with
    // no red or green: navy.
    EXPECT_EQ(fond, 0x800000);
    EXPECT_EQ(forme, 0xFFFFFF);
    int32_t fondDefaut = 0, formeDefaut = 0;
    Grille().AccederCouleursFantomeParDefaut(fondDefaut, formeDefaut);
    Ecran->ListeSurAccederCouleursFantome(false, fond, forme);
    EXPECT_EQ(fond, fondDefaut);
    EXPECT_EQ(forme, formeDefaut);
}

TEST_F(ListeGroupesEcran, LaGrilleDUnBaseParElevesLaissePlaceALaSelectionDesEleves)
{
    struct Cas
    {
        const char* Affichage;
        bool ParEleves;
        bool Deployee;
        int Hauteur;
    };
    // Only the grid display by pupils gives up height. Of 400 pixels, the unfolded pupil selection
    // takes 200 and the folded one 40, leaving 360; the other two cases keep everything.
    const Cas cas[] = {
        {"GRILLEOZMNG", true, true, 200}, {"GRILLEOZMNG", true, false, 360},
        {"GRILLEOZMNG", false, true, 400}, {"LISTE", true, true, 400},
    };
    for (const Cas& c : cas) {
        M.Affichage = QString::fromLatin1(c.Affichage);
        M.ParEleves = c.ParEleves;
        M.SelectionElevesDeployee = c.Deployee;
        Creer();
        QRect r(0, 0, 900, 400);
        Ecran->RetaillerAffichage(nullptr, r);
        EXPECT_EQ(Ecran->height(), c.Hauteur) << c.Affichage << c.ParEleves << c.Deployee;
        // The rectangle comes back as the space left under the list, 5 pixels lower: for a height
        // of 200 it runs from 205 to 399. With the full 400 its top is 405, past the bottom, so
        // nothing is left.
        EXPECT_EQ(r.top(), c.Hauteur + 5);
        EXPECT_EQ(r.bottom(), 399);
    }
}

TEST_F(ListeGroupesEcran, EnConsultationLaGrilleGardeLaSuppressionSansRienSupprimer)
{
    struct Cas
    {
        const char* Affichage;
        bool Consultation;
        bool Suppression;
        bool Creation;
    };
    // In consultation the grid display keeps the deletion option because releasing rows over a
    // grid goes through the same handler; the plain list has no such use and loses it.
    const Cas cas[] = {
        {"LISTE", false, true, true},
        {"GRILLEOZMNG", true, true, false},
        {"LISTE", true, false, false},
    };
    for (const Cas& c : cas) {
        M.Affichage = QString::fromLatin1(c.Affichage);
        M.Commun.AccesSession = c.Consultation ? TypeAcces::Consultation : TypeAcces::Modification;
        Creer();
        EXPECT_EQ((Grille().OzMOptions() & AvecSuppression) != 0, c.Suppression) << c.Affichage << c.Consultation;
        EXPECT_EQ((Grille().OzMOptions() & AvecCreation) != 0, c.Creation) << c.Affichage << c.Consultation;
        EXPECT_EQ(bool(Ecran->Liste()->SurSuppression), c.Suppression);
        // Consultation has no creation row, so only the title row stays fixed.
        EXPECT_EQ(Grille().FixedRows(), c.Consultation ? 1 : 2);
        Selectionner({1});
        Ecran->SupprimerSelection();
        EXPECT_EQ(M.Suppressions.empty(), c.Consultation) << c.Affichage;
        // The world outlives each screen, so its record is emptied for the next case.
        M.Suppressions.clear();
    }
    // Only the visible column is modifiable in consultation.
    EXPECT_TRUE(Ecran->ListeSurRequeteModification(Colonne(CG::ColGroupeVisible), Ligne(1)));
    // The screen left from the last case is in consultation, which is what this pair of checks
    // relies on.
    EXPECT_FALSE(Ecran->ListeSurRequeteModification(Colonne(CG::ColGroupeCode), Ligne(1)));
}

// Rows released over a grid are the grid's: the first group is dropped there and nothing is
// deleted, in consultation too; the Delete key still deletes.
TEST_F(ListeGroupesEcran, LesLignesLacheesSurUneGrilleVontALaGrille)
{
    Creer();
    Selectionner({RangDe("Vide")});
    M.SurGrille = true;
    Ecran->SupprimerSelection();
    EXPECT_TRUE(M.Suppressions.empty());
    // A drop hands over the resource number, while a deletion names the relation.
    EXPECT_EQ(M.Deposees, std::vector<uint32_t>({M.Vide}));

    // SurGrille is still true here, so the deletion that follows shows that the keyboard takes
    // precedence over the pointer's place.
    Grille().SuppressionClavier = true;
    Ecran->SupprimerSelection();
    Grille().SuppressionClavier = false;
    EXPECT_EQ(M.Suppressions, std::vector<uint32_t>({M.Relation(M.Vide)})) << "the keyboard deletes";
    EXPECT_EQ(M.Deposees.size(), 1u);
    M.Suppressions.clear();

    M.SurGrille = false;
    Ecran->SupprimerSelection();
    EXPECT_EQ(M.Suppressions, std::vector<uint32_t>({M.Relation(M.Vide)})) << "released outside any grid";
}

} // namespace
} // namespace orv
