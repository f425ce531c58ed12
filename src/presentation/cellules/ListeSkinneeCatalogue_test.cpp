// What a list screen's world does when the user moves or resizes a column of a skinned list: the
// catalogue of the list kind takes the new order or the new width (for the screen-size class
// given), and a column the kind does not catalogue changes nothing.

#include "presentation/cellules/ListeSkinneeCatalogue.h"

#include "business/relations/AccesUtilisateur.h"
#include "controls/listes/OzMStringList.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "platform/rtl/Possede.h"
#include "presentation/cellules/InfoColonneOVClientGraphique.h"
#include "presentation/colonnes/CatalogueColonnes.h"
#include "timetable/testing/GlobalesEssai.h"

#include <gtest/gtest.h>

#include <memory>

namespace orv {
namespace {

class ReportColonnesCatalogue : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Catalogue.ConstruireCatalogueColonnes(TypeAcces::Modification, false);
        for (const char* nom : {"ColCursusCode", "ColCursusLibelle", "ColHorsCatalogue"})
            Numeros.push_back(int32_t(Liste.AjouterColonne(
                FairePossede<TInfoColonneOVClientGraphique>(QString::fromLatin1(nom), 50))));
    }
    TypeInfosColonne Entree(const char* ANom)
    {
        EXPECT_TRUE(Catalogue.ChercherInfosColonneParNom(TypeEnumereListe::ListeAffichageCursus, QString::fromLatin1(ANom)));
        return Catalogue.Courant();
    }

    test::TGlobalesBaseOVEssai Globales;
    TCatalogueColonnes Catalogue;
    TSXSkinListe Liste;
    std::vector<int32_t> Numeros;
};

TEST_F(ReportColonnesCatalogue, LaLargeurVaALaClasseDEcranDonneeSeulement)
{
    const TypeInfosColonne avant = Entree("ColCursusLibelle");
    Liste.ModifierLargeurColonne(Numeros[1], 137);
    ReporterLargeurColonne(Catalogue, Liste, TypeEnumereListe::ListeAffichageCursus, Numeros[1],
                           TypeGenreResolution::Taille1024X768);
    const TypeInfosColonne apres = Entree("ColCursusLibelle");
    for (size_t c = 0; c < apres.Taille.size(); ++c)
        EXPECT_EQ(apres.Taille[c], c == size_t(TypeGenreResolution::Taille1024X768) ? 137u : avant.Taille[c]) << c;

    // A column of another kind, or none: the catalogue is left as it was.
    const TypeInfosColonne code = Entree("ColCursusCode");
    Liste.ModifierLargeurColonne(Numeros[2], 99);
    ReporterLargeurColonne(Catalogue, Liste, TypeEnumereListe::ListeAffichageCursus, Numeros[2],
                           TypeGenreResolution::Taille1024X768);
    ReporterLargeurColonne(Catalogue, Liste, TypeEnumereListe::ListeAffichageCursus, 999,
                           TypeGenreResolution::Taille1024X768);
    EXPECT_EQ(Entree("ColCursusCode").Taille, code.Taille);
    EXPECT_EQ(Entree("ColCursusLibelle").Taille, apres.Taille);
}

TEST_F(ReportColonnesCatalogue, LOrdreDeLaListePasseAuxRangs)
{
    TListeSkinneeCatalogue controle(Liste);
    controle.DeplacerColonneParNom(QStringLiteral("ColCursusLibelle"), 1);
    ASSERT_EQ(controle.PositionOrdreColonneParNom(QStringLiteral("ColCursusLibelle")), 1);
    ReporterColonnesDeplacees(Catalogue, Liste, TypeEnumereListe::ListeAffichageCursus);
    EXPECT_LT(Entree("ColCursusLibelle").Rang, Entree("ColCursusCode").Rang);

    controle.DeplacerColonneParNom(QStringLiteral("ColCursusCode"), 1);
    ReporterColonnesDeplacees(Catalogue, Liste, TypeEnumereListe::ListeAffichageCursus);
    EXPECT_LT(Entree("ColCursusCode").Rang, Entree("ColCursusLibelle").Rang);
}

// A list freed while a dialog still edits its columns (its screen made again under the dialog):
// the calls on it do nothing, as for a list without columns.
TEST(ListeSkinneeCatalogue, UneListeLibereeNEstPlusTouchee)
{
    auto liste = FairePossede<TSXSkinListe>();
    liste->AjouterColonne(liste->Liste()->CreerColonne(QStringLiteral("ColCursusCode"), 50));
    TListeSkinneeCatalogue controle(*liste);
    ASSERT_TRUE(controle.AColonne(QStringLiteral("ColCursusCode")));
    liste.reset();
    EXPECT_FALSE(controle.AColonne(QStringLiteral("ColCursusCode")));
    EXPECT_EQ(controle.PositionOrdreColonneParNom(QStringLiteral("ColCursusCode")), -1);
    EXPECT_FALSE(controle.ColonneAfficheeParNom(QStringLiteral("ColCursusCode")));
    controle.DefinirVisible(false);
    controle.AfficherColonneParNom(QStringLiteral("ColCursusCode"), true);
    controle.ModifierLargeurColonneParNom(QStringLiteral("ColCursusCode"), 80);
    controle.DefinirColonneTri(QStringLiteral("ColCursusCode"));
}

} // namespace
} // namespace orv
