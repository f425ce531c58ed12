/*
 * Tests the export columns on the fields of TExportEssai, whose text fields take their value from
 * Val. The tests cover the order of the columns, the replacement of a composite by its sub-fields,
 * and the walks for titles and values, including where the cursor stays when a field throws.
 */
#include "exchange/moteur/CorrespondanceExport.h"

#include "exchange/moteur/OptionsFormatImportExport.h"
#include "exchange/testing/CibleExportEnregistreuse.h"
#include "exchange/testing/ExportEssai.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

using test::TExportEssai;

// Reads the stored column names in order. These are not the titles: a sub-field that replaced its
// composite is named ADRESSE~RUE here and has the title Rue.
QStringList Noms(const TCorrespondanceExport& ACorrespondance)
{
    QStringList noms;
    for (int32_t i = 0; i < ACorrespondance.NbChampsExport(); ++i)
        noms << ACorrespondance.GetChampSource(i);
    return noms;
}

class CorrespondanceExport : public ::testing::Test
{
protected:
    TChampImportExport* Champ(const char* ANom) const
    {
        return FExport->ChercherChampParNomRef(QString::fromUtf8(ANom));
    }

    // Declared before the correspondence so that it is destroyed after it: the columns hold plain
    // pointers to this export's fields.
    Possede<TExportEssai> FExport = Creer<TExportEssai>();
    TCorrespondanceExport FCorrespondance{QStringLiteral("SALLES")};
};

TEST_F(CorrespondanceExport, ColumnsKeepTheOrderTheyWereChosenIn)
{
    EXPECT_EQ(FCorrespondance.NomRacine(), QStringLiteral("SALLES"));
    FCorrespondance.AjouterChampAExporter(Champ("VILLE"));
    FCorrespondance.AjouterChampAExporter(Champ("CODE"));
    FCorrespondance.AjouterChampAExporter(Champ("RUE"));
    EXPECT_EQ(Noms(FCorrespondance), QStringList({"VILLE", "CODE", "RUE"}));
    // Chosen again, a field moves to the end.
    FCorrespondance.AjouterChampAExporter(Champ("VILLE"));
    EXPECT_EQ(Noms(FCorrespondance), QStringList({"CODE", "RUE", "VILLE"}));
    FCorrespondance.SupprimerChampAExporter(Champ("RUE"));
    EXPECT_EQ(Noms(FCorrespondance), QStringList({"CODE", "VILLE"}));
    // The search by name ignores case.
    EXPECT_EQ(FCorrespondance.GetAssocie(QStringLiteral("ville")), Champ("VILLE"));
}

TEST_F(CorrespondanceExport, OneColumnPerValueReplacesACompositeByItsSubFields)
{
    FCorrespondance.AjouterChampAExporter(Champ("ADRESSE"));
    FCorrespondance.AjouterChampAExporter(Champ("CODE"));
    TOptionsFormatImportExport options;
    options.SetOptionListe(TypeFormatExportListe::tfelUneParColonne);
    // ADRESSE at place 0 gives way to RUE and VILLE, so CODE moves from 1 to 2.
    FCorrespondance.InitialiserArbre(options);
    EXPECT_EQ(Noms(FCorrespondance), QStringList({"ADRESSE~RUE", "ADRESSE~VILLE", "CODE"}));
    EXPECT_EQ(FCorrespondance.GetAssocie(0), Champ("RUE"));
    EXPECT_EQ(FCorrespondance.GetAssocie(1), Champ("VILLE"));

    // The walk gives each column's title, then each one's value, once per tuple.
    static_cast<test::TChampExportTexteEssai*>(Champ("RUE"))->Val = QStringLiteral("rue des Lilas");
    static_cast<test::TChampExportTexteEssai*>(Champ("CODE"))->Val = QStringLiteral("S1");
    FCorrespondance.InitialiserParcoursArbre();
    TChampImportExport* champ = nullptr;
    QString titre;
    QStringList titres;
    while (FCorrespondance.GetNextNomColonne(champ, titre))
        titres << titre;
    EXPECT_EQ(titres, QStringList({"Rue", "Ville", "Code"}));
    // The title walk left the cursor past the last column; without this reset the value walk would
    // return false at once.
    FCorrespondance.InitialiserParcoursArbre();
    QVariant valeur;
    QStringList valeurs;
    while (FCorrespondance.GetNextDonneeExport(options, champ, valeur))
        valeurs << valeur.toString();
    FCorrespondance.FinaliserParcoursArbre();
    // VILLE was given no value and still takes its place with an empty text, which keeps the
    // values lined up with the titles.
    EXPECT_EQ(valeurs, QStringList({"rue des Lilas", "", "S1"}));
}

// Only tfelUneParColonne splits a composite; with tfelEnListe, InitialiserArbre stops once the
// fields are initialised.
TEST_F(CorrespondanceExport, OtherLayoutsKeepTheCompositeWhole)
{
    FCorrespondance.AjouterChampAExporter(Champ("ADRESSE"));
    TOptionsFormatImportExport options;
    options.SetOptionListe(TypeFormatExportListe::tfelEnListe);
    FCorrespondance.InitialiserArbre(options);
    EXPECT_EQ(Noms(FCorrespondance), QStringList({"ADRESSE"}));
}

TEST_F(CorrespondanceExport, AFailingFieldKeepsTheWalkOnItsColumn)
{
    FCorrespondance.AjouterChampAExporter(Champ("CODE"));
    FCorrespondance.AjouterChampAExporter(Champ("VILLE"));
    auto* code = static_cast<test::TChampExportTexteEssai*>(Champ("CODE"));
    // This value makes the test field throw when it is read.
    code->Val = QStringLiteral("!");
    TOptionsFormatImportExport options;
    TChampImportExport* champ = nullptr;
    QVariant valeur;
    FCorrespondance.InitialiserParcoursArbre();
    EXPECT_THROW(FCorrespondance.GetNextDonneeExport(options, champ, valeur), EExceptionImportExport);
    code->Val = QStringLiteral("S2");
    // The failed call did not advance the cursor, so this one reads CODE again and not VILLE.
    ASSERT_TRUE(FCorrespondance.GetNextDonneeExport(options, champ, valeur));
    EXPECT_EQ(champ, code);
    EXPECT_EQ(valeur.toString(), QStringLiteral("S2"));
}

} // namespace
} // namespace orv
