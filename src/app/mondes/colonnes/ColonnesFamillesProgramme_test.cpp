// The family columns of the teachers' services on real skinned lists over a default catalogue:
// built the first time, the families' columns are hidden with their entry; once the user shows a
// family, building again shows all its sub-family columns side by side, in the services list and
// in the totals list, and makes no second entry.

#include "app/mondes/colonnes/ColonnesFamillesProgramme.h"

#include "business/relations/AccesUtilisateur.h"
#include "controls/listes/OzMStringList.h"
#include "controls/listeskinnee/RestaurationVisibilite.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "platform/rtl/Possede.h"
#include "presentation/cellules/InfoColonneOVClientGraphique.h"
#include "presentation/colonnes/CatalogueColonnes.h"
#include "runtime/options/OptionsWrapperDebug.h"
#include "screens/parametres/colonnes/ColonnesFamillesServices.h"
#include "timetable/testing/GlobalesEssai.h"

#include <gtest/gtest.h>

#include <memory>

namespace orv {
namespace {

using L = TypeEnumereListe;

class ColonnesFamillesProgrammeEssai : public ::testing::Test
{
protected:
    ColonnesFamillesProgrammeEssai()
    {
        OptionsDebug() = TypeOptionsDebug();
        Catalogue.ConstruireCatalogueColonnes(TypeAcces::Modification, false);
    }
    ~ColonnesFamillesProgrammeEssai() override { OptionsDebug() = TypeOptionsDebug(); }

    // The services list: two ordinary columns then the rubric columns; the totals list the
    // same without the first (a key column).
    void Construire()
    {
        for (TSXSkinListe* liste : {&Services, &Totaux})
            liste->SupprimerColonnes(false);
        for (const char* nom : {"ColProfesseurSP", "ColDureeTotaleSP", "Sciences/Cours", "Langues/Oral", "Sciences/TD"}) {
            Services.AjouterColonne(FairePossede<TInfoColonneOVClientGraphique>(QLatin1String(nom), 60));
            if (QLatin1String(nom) != QLatin1String("ColProfesseurSP"))
                Totaux.AjouterColonne(FairePossede<TInfoColonneOVClientGraphique>(QLatin1String(nom), 60));
        }
        AppliquerColonnesFamilles(Catalogue, Services, &Totaux, L::ListeAffichageServiceProf, 3, Familles);
    }
    uint32_t NombreEntreesFamilles()
    {
        uint32_t n = 0;
        for (uint32_t e : Catalogue.NumerosParRang(L::ListeAffichageServiceProf))
            n += Catalogue.Table().Get(e).NumeroFamille != 0;
        return n;
    }

    test::TGlobalesBaseOVEssai Globales;
    TCatalogueColonnes Catalogue;
    TSXSkinListe Services;
    TSXSkinListe Totaux;
    std::vector<TFamilleColonnesServices> Familles{
        {7, QStringLiteral("Sciences"), {QStringLiteral("Cours"), QStringLiteral("TD")}},
        {9, QStringLiteral("Langues"), {QStringLiteral("Oral")}}};
};

TEST_F(ColonnesFamillesProgrammeEssai, FamilleCacheePuisMontreeEnBloc)
{
    Construire();
    EXPECT_EQ(NombreEntreesFamilles(), 2u);
    for (const char* nom : {"Sciences/Cours", "Sciences/TD", "Langues/Oral"}) {
        EXPECT_FALSE(Services.Liste()->ColonneAfficheeParNom(QLatin1String(nom))) << nom;
        EXPECT_FALSE(Totaux.Liste()->ColonneAfficheeParNom(QLatin1String(nom))) << nom;
    }

    Catalogue.ModifierAttributsColonne(L::ListeAffichageServiceProf, QStringLiteral("Sciences/Cours"),
                                       {TypeAttributColonne::ColVisible}, true);
    Construire();
    EXPECT_EQ(NombreEntreesFamilles(), 2u) << "pas de seconde entrée";
    EXPECT_TRUE(Services.Liste()->ColonneAfficheeParNom(QStringLiteral("Sciences/Cours")));
    EXPECT_TRUE(Services.Liste()->ColonneAfficheeParNom(QStringLiteral("Sciences/TD")));
    EXPECT_TRUE(Totaux.Liste()->ColonneAfficheeParNom(QStringLiteral("Sciences/TD")));
    EXPECT_FALSE(Services.Liste()->ColonneAfficheeParNom(QStringLiteral("Langues/Oral")));
    // The families read back from the list: in its order, with their entries' numbers.
    const std::vector<TFamilleColonnesServices> lues = FamillesDeLaListe(Services, Catalogue, L::ListeAffichageServiceProf);
    ASSERT_EQ(lues.size(), 2u);
    EXPECT_EQ(lues[0].Nom, QStringLiteral("Sciences"));
    EXPECT_EQ(lues[0].Numero, 7u);
    EXPECT_EQ(lues[0].SousFamilles, (std::vector<QString>{QStringLiteral("Cours"), QStringLiteral("TD")}));
    EXPECT_EQ(lues[1].SousFamilles, (std::vector<QString>{QStringLiteral("Oral")}));
    // The family's columns stand together, in both lists.
    for (TSXSkinListe* liste : {&Services, &Totaux}) {
        const int32_t cours = liste->Liste()->PositionOrdreColonneParNom(QStringLiteral("Sciences/Cours"));
        ASSERT_GE(cours, 0);
        EXPECT_EQ(liste->Liste()->PositionOrdreColonneParNom(QStringLiteral("Sciences/TD")), cours + 1);
    }
}

} // namespace
} // namespace orv
