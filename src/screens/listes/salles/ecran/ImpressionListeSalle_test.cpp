// The room list screen printed with its own columns: the screen hands its list's columns to the
// list print panel, and the page shows the list's shown columns in its order, under the
// catalogue's titles, with the rows in the list's order and the texts the columns' descriptors
// give (the painted name and code too).

#include "controls/listes/OzMStringList.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "controls/socle/Canevas.h"
#include "platform/rtl/Possede.h"
#include "presentation/cellules/ColonnesListeSkinnee.h"
#include "printing/panneauliste/testing/ImpressionColonnesListeEssai.h"
#include "runtime/testing/TraductionsEssai.h"
#include "screens/listes/fiche/testing/EcranListeEssai.h"
#include "screens/listes/salles/AffichageListeSalle.h"
#include "screens/listes/salles/ecran/EcrListeSalle.h"
#include "screens/listes/salles/ecran/InfoColonneOVListeSalle.h"
#include "screens/listes/salles/testing/MondeListeSalleEssai.h"
#include "users/parametres/InfosListes.h"

#include <gtest/gtest.h>


namespace orv {
namespace {

using CS = TypeColonneSalle;

class ImpressionListeSalles : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ReinitialiserInfosListes();
        // The list shows the code, the name, the seats and the number of rooms only.
        for (size_t c = 1; c < TColonnesListe<CS>::Nombre; ++c)
            M.Catalogue_.ModifierAttributsColonne(TypeEnumereListe::ListeAffichageSalle, NomColonneSalle(CS(c)),
                                                  TypeAttributsColonne({TypeAttributColonne::ColVisible}),
                                                  CS(c) == CS::ColSalleCode || CS(c) == CS::ColSalleNom
                                                      || CS(c) == CS::ColSalleEff || CS(c) == CS::ColSalleNb);
        ASSERT_TRUE(Traductions.Charger({{QStringLiteral("SupConstSans_rubrique2"), QStringLiteral("Sans rubrique")}}));
        Ecran.reset(TImplFrameAffichage::Construire<TFicheListeSalle>(nullptr, M));
        QRect r(0, 0, 900, 400);
        Ecran->RetaillerAffichage(nullptr, r);
        Ecran->show();
        Ecran->InitialiserListe();
        Ecran->ActualiserListe();
    }
    void TearDown() override
    {
        Ecran.reset();
        ReinitialiserInfosListes();
    }

    // The rooms' names in the screen's order, as its table reads them.
    QStringList Noms()
    {
        QStringList r;
        TAffichageListeSalle& table = *Ecran->TableAffichage();
        for (uint32_t rang = 1; rang <= table.NombreArticlesAffiches(); ++rang) {
            TypeAffichageListeSalle l;
            table.GetElementDeRang(rang, false, l);
            r << l.Salle.Nom;
        }
        return r;
    }

    test::TTraductionsEssai Traductions;
    test::TMondeListeSalleEssai M;
    Possede<TFicheListeSalle> Ecran;
};

TEST_F(ImpressionListeSalles, LaPageMontreLesColonnesEtLesLignesDeLaListe)
{
    const TColonnesListeSkinnee colonnes(*Ecran->Liste());
    const QString nom = NomColonneSalle(CS::ColSalleNom);
    // What the print reads is the list: its shown columns in its order, its rows, the name
    // column's texts those of the screen's table.
    QStringList affichees;
    const TOzMStringList& grille = *Ecran->Liste()->Liste();
    for (int32_t p = 1; p <= grille.ColCount(); ++p)
        affichees.append(grille.NomColonneAffichee(p));
    EXPECT_EQ(colonnes.ColonnesMontrees(), affichees);
    ASSERT_TRUE(affichees.contains(nom));
    EXPECT_EQ(colonnes.NombreLignes(), size_t(Ecran->TableAffichage()->NombreArticlesAffiches()));
    QStringList noms;
    for (int32_t rang = 1; size_t(rang) <= colonnes.NombreLignes(); ++rang)
        noms.append(colonnes.TexteCellule(nom, rang));
    EXPECT_EQ(noms, Noms());
    EXPECT_EQ(noms.size(), 6);
    EXPECT_EQ(colonnes.AlignementColonne(NomColonneSalle(CS::ColSalleEff)), DT_RIGHT);
    const auto* colonneNom = dynamic_cast<const TInfoColonneOVListeSalle*>(grille.Colonne(grille.NumeroColonneParNom(nom)));
    ASSERT_NE(colonneNom, nullptr);
    EXPECT_FALSE(colonneNom->InfosColonne().LibelleLong.isEmpty());
    EXPECT_EQ(colonnes.TitreColonne(nom), colonneNom->InfosColonne().LibelleLong);
    if (::testing::Test::HasFailure())
        return;

    const test::TImpressionColonnesListe impression = test::ImprimerColonnesListe(colonnes);
    EXPECT_EQ(impression.Colonnes, affichees);
    ASSERT_EQ(impression.Pages.size(), 1u);
    const test::TTablesImprimees tables = test::LirePremierePage(impression, colonnes);
    EXPECT_EQ(tables.Imprime, tables.Attendu);
}

// The columns moved on the screen print in their new order.
TEST_F(ImpressionListeSalles, UneColonneDeplaceeSurLEcranLEstSurLaPage)
{
    TOzMStringList& grille = *Ecran->Liste()->Liste();
    const QString nom = NomColonneSalle(CS::ColSalleNom);
    grille.DeplacerColonneParNom(NomColonneSalle(CS::ColSalleEff), 1);
    const TColonnesListeSkinnee colonnes(*Ecran->Liste());
    const test::TImpressionColonnesListe impression = test::ImprimerColonnesListe(colonnes);
    ASSERT_FALSE(impression.Colonnes.isEmpty());
    EXPECT_EQ(impression.Colonnes.front(), NomColonneSalle(CS::ColSalleEff));
    ASSERT_EQ(impression.Pages.size(), 1u);
    const test::TTablesImprimees tables = test::LirePremierePage(impression, colonnes);
    EXPECT_EQ(tables.Imprime, tables.Attendu);
}

} // namespace
} // namespace orv
