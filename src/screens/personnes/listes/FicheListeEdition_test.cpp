// The pick-list dialog offscreen over a recording world, its cells answered by a scripted input:
// the height of 8 to 12 rows and the scroll bar, a new place chosen in the list, a country's
// cells asked in turn and the two characters a province accepts.

#include "screens/personnes/listes/FicheListeEdition.h"

#include "controls/listes/OzMStringList.h"
#include "controls/listes/TypesListe.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "screens/personnes/listes/testing/MondeListeEditionEssai.h"

#include <gtest/gtest.h>

#include <memory>

namespace orv {
namespace {

using G = TypeGenreListeEdition;

// What the scripted input was asked, and the answers it gives in turn (empty: cancelled).
struct SaisiesEssai
{
    struct Demande
    {
        int32_t Col;
        int32_t LongueurMax;
    };
    // Filled on every call, cancelled ones included, so a test can tell how far a creation went.
    std::vector<Demande> Demandes;
    QStringList Reponses;

    // The function captures this: the SaisiesEssai must still exist whenever the dialog edits a
    // cell.
    TFicheListeEdition::TSaisieCellule Fonction()
    {
        return [this](int32_t ACol, int32_t, int32_t ALongueurMax, QString& ATexte, TypeToucheDeValidation& ATouche) {
            Demandes.push_back({ACol, ALongueurMax});
            // An empty answer is not removed from the list, so every later call is cancelled as
            // well.
            if (Reponses.isEmpty() || Reponses.front().isEmpty())
                return false;
            // Cuts the answer as a length-limited cell would: "MIL" with a limit of 2 comes back
            // as "MI".
            ATexte = Reponses.takeFirst().left(ALongueurMax);
            // Enter is one of the two keys after which Editer goes on to the next column.
            ATouche = TypeToucheDeValidation::tvRetour;
            return true;
        };
    }
};

TEST(FicheListeEdition, HeightsOfEightToTwelveRowsAndTheScrollBar)
{
    test::MondeListeEditionEssai monde;
    monde.Remplir(G::EditionLieuNaissance, 5);
    monde.Remplir(G::EditionProvince, 40);
    TFicheListeEdition lieux(monde, G::EditionLieuNaissance, QStringLiteral("Lieux"));
    const int ligne = lieux.ListeEdition->Liste()->DefaultRowHeight();
    // 5 places are raised to the minimum of 8 rows, plus the creation row.
    EXPECT_EQ(lieux.ListeEdition->height(), ligne * (8 + 1));

    TFicheListeEdition provinces(monde, G::EditionProvince, QStringLiteral("Provinces"));
    EXPECT_EQ(provinces.ListeEdition->height(), ligne * (12 + 1));
    // Only a dialog built after this sees 3 provinces; the earlier one keeps its 40 rows and its
    // width. Both have the same column, so the scroll bar alone makes the difference.
    monde.Tables[G::EditionProvince].resize(3);
    TFicheListeEdition peu(monde, G::EditionProvince, QStringLiteral("Provinces"));
    EXPECT_GT(provinces.ListeEdition->width(), peu.ListeEdition->width());
}

TEST(FicheListeEdition, ANewPlaceIsChosenInTheListAndCurrentInTheBase)
{
    test::MondeListeEditionEssai monde;
    monde.Remplir(G::EditionLieuNaissance, 3);
    TFicheListeEdition fiche(monde, G::EditionLieuNaissance, QStringLiteral("Lieux"));
    SaisiesEssai saisies;
    saisies.Reponses = {QStringLiteral("Entree 002b")};
    fiche.SaisieCellule = saisies.Fonction();
    // LignesFixes() - 1 is the creation row, here grid row 0.
    fiche.Editer(0, 0, fiche.LignesFixes() - 1);
    ASSERT_EQ(fiche.Liste().Lignes().size(), 4u);
    // Third of four and not last: the rows were read again in the world's order after the
    // creation.
    EXPECT_EQ(fiche.Liste().Selection(), 2);
    ASSERT_EQ(fiche.ListeEdition->NombreLignesSelectionnees(), 1);
    // The same row as Selection() 2, since the grid counts from 1.
    EXPECT_EQ(fiche.ListeEdition->LigneSelectionnee(1), 3u);
    EXPECT_EQ(monde.Courant, fiche.Liste().Lignes()[2].Numero);
}

TEST(FicheListeEdition, ACountryAsksItsCellsInTurnAndAProvinceTwoCharacters)
{
    test::MondeListeEditionEssai monde;
    TFicheListeEdition pays(monde, G::EditionNationalite, QStringLiteral("Pays"));
    SaisiesEssai saisies;
    // The code is given and the name cancelled, so the nationality is never asked and no entry is
    // created.
    saisies.Reponses = {QStringLiteral("ITA"), QString()};
    pays.SaisieCellule = saisies.Fonction();
    pays.Editer(0, 0, pays.LignesFixes() - 1);
    ASSERT_EQ(saisies.Demandes.size(), 2u);
    EXPECT_EQ(saisies.Demandes[0].Col, 0);
    EXPECT_EQ(saisies.Demandes[1].Col, 1);
    EXPECT_TRUE(pays.Liste().Lignes().empty());

    TFicheListeEdition provinces(monde, G::EditionProvince, QStringLiteral("Provinces"));
    SaisiesEssai province;
    province.Reponses = {QStringLiteral("MIL")};
    provinces.SaisieCellule = province.Fonction();
    provinces.Editer(0, 0, provinces.LignesFixes() - 1);
    ASSERT_EQ(province.Demandes.size(), 1u);
    // The limit comes from the model's LongueurMax and reaches the input through Editer.
    EXPECT_EQ(province.Demandes[0].LongueurMax, 2);
    ASSERT_EQ(provinces.Liste().Lignes().size(), 1u);
    EXPECT_EQ(provinces.Liste().Lignes()[0].Textes.value(0), QStringLiteral("MI"));
}

} // namespace
} // namespace orv
