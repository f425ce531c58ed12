// The room list screen and its columns, offscreen on the real list control, over a small base
// built in code, the common columns' scripted world and the service wrappers' spy.

#include "controls/boutons/SXFlatBoutonImage.h"
#include "controls/listes/OzMStringList.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "data/testing/LignesAfficheesEssai.h"
#include "platform/rtl/Possede.h"
#include "runtime/testing/TraductionsEssai.h"
#include "screens/listes/fiche/testing/EcranListeRessourceEssai.h"
#include "screens/listes/salles/AffichageListeSalle.h"
#include "screens/listes/salles/ecran/EcrListeSalle.h"
#include "screens/listes/salles/ecran/InfoColonneOVListeSalle.h"
#include "screens/listes/salles/testing/MondeListeSalleEssai.h"
#include "users/parametres/InfosListes.h"

#include <gtest/gtest.h>

#include <QImage>

#include <memory>

namespace orv {
namespace {

using CS = TypeColonneSalle;

class ListeSallesEcran : public test::TEcranListeRessourceEssai<TGenreListeSalle, test::TMondeListeSalleEssai>
{
protected:
    ListeSallesEcran()
    {
        EXPECT_TRUE(Traductions.Charger({{QStringLiteral("SupConstSans_rubrique2"), QStringLiteral("Sans rubrique")},
                                         {QStringLiteral("SupConstArticleNExistePlus"), QStringLiteral("N'existe plus")},
                                         {QStringLiteral("EcrSalleRessourceExistante"), QStringLiteral("Existe déjà")}}));
    }

    TFicheListeSalle* Creer() { return TEcranListeRessourceEssai::Creer(QRect(0, 0, 900, 400)); }
    QStringList Lignes() override
    {
        return test::TextesDesLignesParFamilles<TypeAffichageListeSalle>(
            Table(), Table().NombreArticlesAffiches(), false, [](const TypeAffichageListeSalle& L) { return L.Salle.Nom; });
    }
};

TEST_F(ListeSallesEcran, SansFamilleDeSallesLeCumulEstInactifEtLaListePlate)
{
    Ecran.reset();
    ReinitialiserInfosListes();
    VerifierCumulSansFamilles();
}

TEST_F(ListeSallesEcran, ParFamillesLesEntetesQuittentLaSelectionEtLesSallesSontPubliees)
{
    M.ParCumul = true;
    Creer();
    ASSERT_TRUE(Ecran->BoutonCumul()->isEnabled());
    // The group's rooms have no sub-family: they are listed under the last header, after their group.
    EXPECT_EQ(Lignes(), QStringList({"[Etage 1]", "A101", "Labo", "[Etage 2]", "B202", "[Sans rubrique]", "C303", "Labo",
                                     "Labo 1", "Labo 2"}));
    const int avant = M.Rafraichissements;
    Selectionner({1, 2, RangDe("B202")});
    EXPECT_EQ(Ecran->Liste()->NombreLignesSelectionnees(), 2);
    EXPECT_EQ(SelectionPubliee(), std::vector<uint32_t>({M.Relation(M.A101), M.Relation(M.B202)}));
    EXPECT_EQ(SelectionsDesListes()[size_t(TypeGenreListe::GL_Salle)].NoElementSelectionne, M.A101);
    EXPECT_GT(M.Rafraichissements, avant);
}

TEST_F(ListeSallesEcran, PloyerUneRubriqueEnleveSesSallesDeLaSelectionLaDeployerLesGarde)
{
    M.ParCumul = true;
    Creer();
    Selectionner({RangDe("A101"), RangDe("B202")});
    // A click on the header of "Etage 1" folds it: its room leaves the selection.
    const QRect entete = Grille().CellRect(0, Ligne(1));
    Ecran->ListeMouseUp(Qt::LeftButton, entete.center().x(), entete.center().y(), false);
    EXPECT_EQ(Lignes(), QStringList({"[Etage 1]", "[Etage 2]", "B202", "[Sans rubrique]", "C303", "Labo", "Labo 1",
                                     "Labo 2"}));
    EXPECT_EQ(SelectionPubliee(), std::vector<uint32_t>({M.Relation(M.B202)}));
    // Unfolded again with the room selected by the program: it stays selected.
    // Selected by the program, not by a click.
    Ecran->SetSelection(
        [&] { TEMPLATE_ENSEMBLE<uint32_t> s; s.AffecterValeurs({M.Relation(M.B202)}); return s; }());
    Ecran->ListeMouseUp(Qt::LeftButton, entete.center().x(), entete.center().y(), false);
    EXPECT_EQ(Lignes().size(), 10);
    EXPECT_EQ(SelectionPubliee(), std::vector<uint32_t>({M.Relation(M.B202)}));
    EXPECT_EQ(Ecran->Liste()->NombreLignesSelectionnees(), 1);
}

TEST_F(ListeSallesEcran, UneColonneTrieeMasqueeTrieParLeNom)
{
    M.Tri = CS::ColSalleEff;
    Creer();
    EXPECT_EQ(M.Tri, CS::ColSalleEff);
    M.Catalogue_.ModifierAttributsColonne(TypeEnumereListe::ListeAffichageSalle, QStringLiteral("ColSalleEff"),
                                          TypeAttributsColonne({TypeAttributColonne::ColVisible}), false);
    Ecran->MettreAJourColonnes();
    EXPECT_EQ(M.Tri, CS::ColSalleNom);
    EXPECT_EQ(Table().ColTri(), CS::ColSalleNom);
    EXPECT_EQ(Ecran->Liste()->NomColonneTri(1), QStringLiteral("ColSalleNom"));
}

TEST_F(ListeSallesEcran, LargeurEtOrdreDesColonnesSontGardesDansLeCatalogue)
{
    Creer();
    TSXSkinListe& liste = *Ecran->Liste();
    const int32_t numero = liste.NumeroColonneParNom(QStringLiteral("ColSalleEff"));
    liste.ModifierLargeurColonne(numero, 77);
    Ecran->ListeSurTailleColonneChangee(numero);
    Grille().DeplacerColonneParNom(QStringLiteral("ColSalleEff"), 1);
    Ecran->ListeColumnMoved();
    // A new screen over the same settings shows them again.
    Ecran.reset();
    Creer();
    TSXSkinListe& nouvelle = *Ecran->Liste();
    EXPECT_EQ(nouvelle.LargeurColonne(nouvelle.NumeroColonneParNom(QStringLiteral("ColSalleEff"))), 77);
    EXPECT_EQ(Grille().PositionOrdreColonneParNom(QStringLiteral("ColSalleEff")), 1);
}

TEST_F(ListeSallesEcran, RequetesSelonLesDroitsLeModeEtLAffichage)
{
    // In consultation one fixed row (the title), else the creation row too.
    const test::TCasRequetesListe cas[] = {
        {"LISTE", true, false, true, true, 2},        {"LISTE", false, false, false, true, 2},
        {"GRILLEOZMNG", false, false, true, true, 2}, {"GRILLEOZMNG", true, true, true, false, 1},
        {"LISTE", true, true, false, false, 1},
    };
    VerifierRequetes(std::span(cas), TypeDroitListeSalle::Suppression, QRect(0, 0, 900, 400));
    // Without the right to modify rooms only the visible column accepts an edit.
    M.Commun.AccesSession = TypeAcces::Modification;
    M.Droits[TypeDroitListeSalle::Modification] = false;
    Creer();
    const int32_t ligne = Ligne(RangDe("A101"));
    EXPECT_TRUE(Ecran->ListeSurRequeteModification(Colonne(CS::ColSalleVisible), ligne));
    EXPECT_FALSE(Ecran->ListeSurRequeteModification(Colonne(CS::ColSalleEff), ligne));
}

TEST_F(ListeSallesEcran, UneSalleDisparueEstSignaleeUneFoisEtLesLignesRafraichies)
{
    Creer();
    VerifierDisparueAuClic(M.C303, QStringLiteral("C303"));
}

// ---- the columns

TEST_F(ListeSallesEcran, LaCapaciteSaisieVaAuServiceEtLEditionPasseALaLigneSuivante)
{
    Creer();
    M.Commun.Entier = 40;
    TypeToucheDeValidation touche{};
    const uint32_t rang = RangDe("A101");
    EXPECT_TRUE(Editer(CS::ColSalleEff, rang, touche));
    EXPECT_EQ(M.Espion.Appels, QStringList({QStringLiteral("Effectif %1 40").arg(M.A101)}));
    EXPECT_EQ(touche, TypeToucheDeValidation::tvRetour);
    // A room inside a group has no room count of its own.
    M.Espion.Appels.clear();
    EXPECT_FALSE(Editer(CS::ColSalleNb, RangDe("Labo 1"), touche));
    EXPECT_TRUE(M.Espion.Appels.isEmpty());
}

// A room of a group may not get a capacity below its group's: refused with its message before
// any service call; at the group's capacity or above it goes through.
TEST_F(ListeSallesEcran, UneCapaciteSousCelleDuGroupeEstRefusee)
{
    struct Cas
    {
        uint32_t Saisie;
        bool Stockee;
    };
    Creer();
    M.Commun.CapaciteGroupe = 50;
    for (const Cas& c : {Cas{40, false}, Cas{50, true}, Cas{60, true}}) {
        M.Espion.Appels.clear();
        M.Commun.Alertes.clear();
        M.Commun.Entier = int32_t(c.Saisie);
        TypeToucheDeValidation touche{};
        (void)Editer(CS::ColSalleEff, RangDe("Labo 1"), touche);
        EXPECT_EQ(M.Espion.Appels,
                  c.Stockee ? QStringList({QStringLiteral("Effectif %1 %2").arg(M.Labo1).arg(c.Saisie)}) : QStringList())
            << c.Saisie;
        EXPECT_EQ(M.Commun.Alertes,
                  c.Stockee ? QStringList()
                            : QStringList({QStringLiteral(
                                  "Une salle ne peut pas avoir une capacité inférieure à celle de son groupe.")}))
            << c.Saisie;
    }
}

TEST_F(ListeSallesEcran, UnDrapeauDeReservationRefuseEstReluEtSignale)
{
    Creer();
    struct Cas
    {
        bool Refus;
        bool Exception;
        bool Stocke;
    };
    for (const Cas c : {Cas{false, false, true}, Cas{true, false, false}, Cas{false, true, false}}) {
        M.RefuserReservation = c.Refus;
        M.ExceptionReservation = c.Exception;
        M.Commun.Alertes.clear();
        M.Commun.Bips = 0;
        const bool avant = M.Lire(M.B202).AccessibleALAReservation;
        TypeToucheDeValidation touche{};
        const uint32_t rang = RangDe("B202");
        EXPECT_FALSE(Editer(CS::ColSalleAccessibleALaReservation, rang, touche));
        EXPECT_EQ(M.Lire(M.B202).AccessibleALAReservation, c.Stocke ? !avant : avant);
        TypeAffichageListeSalle l;
        ASSERT_TRUE(Table().GetElementDeRang(RangDe("B202"), true, l));
        EXPECT_EQ(l.Salle.AccessibleALAReservation, M.Lire(M.B202).AccessibleALAReservation);
        EXPECT_EQ(M.Commun.Bips, c.Stocke ? 0 : 1);
        EXPECT_EQ(M.Commun.Alertes.size(), c.Stocke ? 0 : 1);
        EXPECT_EQ(touche, c.Stocke ? TypeToucheDeValidation::tvRetour : TypeToucheDeValidation::tvAucune);
    }
}

TEST_F(ListeSallesEcran, LaLigneDeCreationCreeUneSalleExtraiteOuBipeEtGardeLaSaisie)
{
    Creer();
    const int32_t col = Colonne(CS::ColSalleNom);
    auto* colonne = Ecran->ColonneAffichee(col);
    const auto creer = [&] {
        Grille().ModeState = AvecCreation;
        TypeToucheDeValidation touche = TypeToucheDeValidation::tvRetour;
        bool continuer = true;
        M.Commun.Creation = true;
        colonne->AppliquerProcedureEdition(col, Grille().FixedRows() - 1, touche, continuer);
        Grille().ModeState = 0;
    };
    // Refused by the service: its reason, once.
    M.Commun.Texte = QStringLiteral("D404");
    M.RefuserCreation = true;
    creer();
    EXPECT_EQ(M.Commun.Bips, 1);
    EXPECT_EQ(M.Commun.Alertes, QStringList({"Refus du service d'essai"}));
    EXPECT_EQ(Table().FSalleSaisie().Nom, QStringLiteral("D404"));
    M.RefuserCreation = false;
    creer();
    EXPECT_EQ(M.Creations.last(), QStringLiteral(" D404 30"));
    EXPECT_TRUE(Lignes().contains("D404"));
    EXPECT_TRUE(Table().FSalleSaisie().Nom.isEmpty());
    // The code and name of a room of the base: the list's own text, and nothing asked of the world.
    const qsizetype creations = M.Creations.size();
    Table().SalleSaisie().Code = QStringLiteral("B202");
    M.Commun.Texte = QStringLiteral("B202");
    creer();
    EXPECT_EQ(M.Creations.size(), creations);
    EXPECT_EQ(M.Commun.Bips, 2);
    EXPECT_EQ(M.Commun.Alertes, QStringList({"Refus du service d'essai", "Existe déjà"}));
}

TEST_F(ListeSallesEcran, UnEnteteEstUneBandeGrasseNonEditable)
{
    M.ParCumul = true;
    Creer();
    TypeToucheDeValidation touche{};
    EXPECT_FALSE(Editer(CS::ColSalleEff, 1, touche));
    EXPECT_TRUE(M.Espion.Appels.isEmpty());
    EXPECT_FALSE(Ecran->ListeSurRequeteModification(Colonne(CS::ColSalleEff), Ligne(1)));
    Ecran->show();
    const QImage image = Grille().grab().toImage();
    const QRect entete = Grille().CellRect(Colonne(CS::ColSalleEff), Ligne(1));
    // The band runs across the columns: no cell line inside it.
    const QRgb a = image.pixel(entete.left() + 1, entete.bottom() - 1);
    const QRgb b = image.pixel(entete.right() - 1, entete.bottom() - 1);
    EXPECT_EQ(a, b);
}

// The first column of a cell, from its left edge, whose pixels differ from the cell's background:
// where its text starts.
int32_t DebutTexteListeSalles(const QImage& AImage, const QRect& ACellule)
{
    const QRgb fond = AImage.pixel(ACellule.left() + 1, ACellule.top() + 1);
    for (int32_t x = ACellule.left() + 1; x < ACellule.right(); ++x)
        for (int32_t y = ACellule.top() + 1; y < ACellule.bottom(); ++y)
            if (AImage.pixel(x, y) != fond)
                return x - ACellule.left();
    return -1;
}

// A room of a group shows indented under its group: its name starts further right than that of a
// room on its own.
TEST_F(ListeSallesEcran, UneSalleDeGroupeEstEnRetrait)
{
    Creer();
    Ecran->Liste()->DeselectionnerLignes();
    const QImage image = Grille().grab().toImage();
    const int32_t col = Colonne(CS::ColSalleNom);
    ASSERT_GE(col, 0);
    const int32_t seule = DebutTexteListeSalles(image, Grille().CellRect(col, Ligne(RangDe("A101"))));
    const int32_t membre = DebutTexteListeSalles(image, Grille().CellRect(col, Ligne(RangDe("Labo 1"))));
    ASSERT_GE(seule, 0);
    EXPECT_GT(membre, seule + 2);
}

// Listed by families, a family typed in may move the row under another header: the editing stops
// after that cell.
TEST_F(ListeSallesEcran, LaFamilleEditeeParFamillesArreteLEdition)
{
    M.ParCumul = true;
    Creer();
    TypeToucheDeValidation touche{};
    EXPECT_FALSE(Editer(CS::ColSalleFamille, RangDe("A101"), touche));
}

} // namespace
} // namespace orv
