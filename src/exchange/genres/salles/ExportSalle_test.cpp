// The rooms' export over bases built in the test: the line of a room written without its group,
// the rooms of the dialog and of a scheduled run, the sub-line numbers, and the rooms exported
// then imported back over the same base, which changes nothing.

#include "exchange/genres/salles/ExportSalle.h"

#include "domain/ressources/Ressource.h"
#include "exchange/genres/salles/ImportSalle.h"
#include "exchange/genres/salles/Module.h"
#include "exchange/moteur/ChampExport.h"
#include "exchange/moteur/CorrespondanceExport.h"
#include "exchange/moteur/CorrespondanceImport.h"
#include "exchange/ov/base/ClesRapportOV.h"
#include "exchange/ov/recherche/RechercheSalles.h"
#include "exchange/ov/testing/BaseImportOVEssai.h"
#include "exchange/rapport/EntitePourRapport.h"
#include "exchange/testing/CibleExportEnregistreuse.h"
#include "exchange/testing/RapportErreursEssai.h"
#include "exchange/testing/SourceImportScriptee.h"
#include "timetable/base/BaseXiOV.h"
#include "values/testing/TexteQtEssai.h"

#include <gtest/gtest.h>

#include <vector>

namespace orv {
namespace {

class ExportSalle : public ::testing::Test
{
protected:
    void SetUp() override { InitialiserModule_exchange_genres_salles(); }
};

std::vector<QStringList> Exporter(test::TBaseImportOVEssai& B, const QStringList& AChamps, bool AAutomatique,
                                  std::vector<uint32_t> AExtraits = {},
                                  TypeFormatExportListe AListe = TypeFormatExportListe::tfelUneParColonne)
{
    Possede<TExportSalle> exp = Creer<TExportSalle>();
    exp->SetXiBase(B.Base);
    exp->SetSurExportAutomatique(AAutomatique);
    exp->SetSallesExtraites(std::move(AExtraits));
    exp->SetNombreTuple(-1);
    test::TCibleExportEnregistreuse cible;
    cible.Options().SetOptionListe(AListe);
    TCorrespondanceExport correspondance(QStringLiteral("Salles"));
    for (const QString& nom : AChamps)
        correspondance.AjouterChampAExporter(exp->GetChampParPath(nom));
    exp->LancerExport(cible, correspondance, nullptr, nullptr);
    return cible.Lignes;
}

// Three rooms: B12 (uid-12, 40 seats), L101 in the group Labs.
struct TTroisSalles
{
    explicit TTroisSalles(test::TBaseImportOVEssai& B)
    {
        B12 = TrouverOuCreerSalle(B.Contexte(), u"B12"_qs, u"b12"_qs).Numero;
        TypeRessource r = B.Base->XiRessource()->Get(B12);
        r.Identifiant = u"uid-12"_qs;
        r.EffectifSaisi = 40;
        B.Base->XiRessource()->ModifierCS(B12, r);
        L101 = TrouverOuCreerSalle(B.Contexte(), u"L101"_qs, QString()).Numero;
        Labs = RattacherSalleAGroupeDeSalles(B.Contexte(), L101, u"Labs"_qs, QString()).Numero;
    }
    uint32_t B12 = 0, L101 = 0, Labs = 0;
};

TEST_F(ExportSalle, LesSallesDuDialogueEtDUnExportAutomatique)
{
    test::TBaseImportOVEssai B;
    const TTroisSalles s(B);
    const QStringList champs{"NUMERO", "ID_EXT", "CODE", "NOM", "CAPACITE", "NOMBRE"};
    // The dialog: the rooms handed in, in the list's order; the group's room without its group.
    EXPECT_EQ(Exporter(B, champs, false, {s.L101, s.B12}),
              (std::vector<QStringList>{{"1", "", "", "L101", "30", "1"}, {"2", "uid-12", "b12", "B12", "40", "1"}}));
    // Unattended: every room, the group as a room of 2, by name.
    EXPECT_EQ(Exporter(B, {"NUMERO", "NOM", "NOMBRE"}, true),
              (std::vector<QStringList>{{"1", "B12", "1"}, {"2", "L101", "1"}, {"3", "Labs", "2"}}));
    // One family per line without families: one line per room, numbered with its sub-line.
    EXPECT_EQ(Exporter(B, {"NUMERO", "NOM"}, false, {s.B12, s.L101}, TypeFormatExportListe::tfelUneParLigne),
              (std::vector<QStringList>{{"1.001", "B12"}, {"2.001", "L101"}}));
}

TEST_F(ExportSalle, ExporteesPuisReimporteesRienNeChange)
{
    test::TBaseImportOVEssai B;
    (void)TTroisSalles(B);
    const QStringList champs{"ID_EXT", "CODE", "NOM", "LIBLONG", "CAPACITE", "NOMBRE", "EMAIL_RESP", "AVECRESA"};
    const std::vector<QStringList> lignes = Exporter(B, champs, true);
    ASSERT_EQ(lignes.size(), 3u);

    Possede<TImportSalle> imp = Creer<TImportSalle>();
    imp->SetXiBase(B.Base);
    imp->SetRecherche(&B.Extraction, B.Parametres);
    TCorrespondanceImport correspondance(true);
    for (const QString& colonne : champs)
        correspondance.Associer(colonne, imp->ChercherChampParNomRef(colonne));
    test::TSourceImportScriptee source(champs, lignes);
    test::TRapportErreursEssai rapport;
    EXPECT_EQ(imp->LancerImport(source, correspondance, rapport.Handler()), 3);
    EXPECT_TRUE(rapport.Codes().empty());
    const TEntitePourRapport* salles = imp->EntiteRapport(cles_rapport::Salle);
    EXPECT_EQ(salles ? salles->NbCreation() : 0, 0);
    EXPECT_EQ(salles ? salles->NbModification() : 0, 0);
}

} // namespace
} // namespace orv
