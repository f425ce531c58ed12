/*
 * Runs a small test export into the in-memory target and reads the table back by line and column.
 * The first test covers the layout, reads outside the table and a second run on the same target;
 * the second covers a tuple that fails halfway.
 */
#include "exchange/simulation/CibleExportSimul.h"

#include "exchange/moteur/CorrespondanceExport.h"
#include "exchange/moteur/OptionsFormatImportExport.h"
#include "exchange/testing/ExportEssai.h"
#include "exchange/testing/RapportErreursEssai.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

TEST(CibleExportSimul, ThreeLinesExportedMakeFourLinesTheFirstThePaths)
{
    Possede<test::TExportEssai> exp = Creer<test::TExportEssai>();
    exp->SetNombreTuple(-1);
    exp->Donnees = {{QStringLiteral("C1"), QStringLiteral("rue A"), QStringLiteral("Lyon")},
                    {QStringLiteral("C2"), QStringLiteral("rue B"), QString()},
                    {QStringLiteral("C3"), QString(), QStringLiteral("Nice")}};
    TCorrespondanceExport correspondance(QStringLiteral("SALLES"));
    // VILLE is added before CODE, the reverse of the data's order, to show that columns follow the
    // correspondence.
    correspondance.AjouterChampAExporter(exp->ChercherChampParNomRef(QStringLiteral("VILLE")));
    correspondance.AjouterChampAExporter(exp->ChercherChampParNomRef(QStringLiteral("CODE")));
    TOptionsFormatImportExport options;
    TCibleExportSimul cible(&options);
    EXPECT_EQ(cible.GetOptionsFormat(), &options);
    EXPECT_EQ(cible.GetNombreColonne(), 0) << "no line before the run";

    EXPECT_EQ(exp->LancerExport(cible, correspondance, {}, nullptr), 3);
    ASSERT_EQ(cible.GetNombreLigne(), 4);
    ASSERT_EQ(cible.GetNombreColonne(), 2);
    // The path of a nested field gives its parents, joined by "~", while the title below is its
    // own label alone.
    EXPECT_EQ(cible.GetValue(0, 0), QStringLiteral("ADRESSE~VILLE"));
    EXPECT_EQ(cible.GetValue(0, 1), QStringLiteral("CODE"));
    EXPECT_EQ(cible.GetNomColonne(0), QStringLiteral("Ville"));
    EXPECT_EQ(cible.GetNomColonne(1), QStringLiteral("Code"));
    EXPECT_EQ(cible.GetValue(1, 0), QStringLiteral("Lyon"));
    EXPECT_EQ(cible.GetValue(3, 1), QStringLiteral("C3"));
    EXPECT_EQ(cible.GetValue(2, 0), QString());
    // Outside the table.
    EXPECT_EQ(cible.GetValue(4, 0), QString());
    EXPECT_EQ(cible.GetValue(1, 2), QString());
    EXPECT_EQ(cible.GetValue(-1, 0), QString());
    EXPECT_EQ(cible.GetNomColonne(2), QString());

    // A new run starts the table again.
    exp->Donnees.resize(1);
    // One tuple now gives two lines, paths included; lines kept from the first run would make
    // more.
    EXPECT_EQ(exp->LancerExport(cible, correspondance, {}, nullptr), 1);
    EXPECT_EQ(cible.GetNombreLigne(), 2);
}

TEST(CibleExportSimul, ATupleThatCannotBeWrittenLeavesNoHalfLine)
{
    Possede<test::TExportEssai> exp = Creer<test::TExportEssai>();
    exp->SetNombreTuple(-1);
    // "!" makes the town's field fail once the code was given.
    exp->Donnees = {{QStringLiteral("C1"), QString(), QStringLiteral("Lyon")},
                    {QStringLiteral("C2"), QString(), QStringLiteral("!")},
                    {QStringLiteral("C3"), QString(), QStringLiteral("Nice")}};
    TCorrespondanceExport correspondance(QStringLiteral("SALLES"));
    // The code comes first here, so it has already been read when the town fails; in the other
    // order there would be no half line to lose.
    correspondance.AjouterChampAExporter(exp->ChercherChampParNomRef(QStringLiteral("CODE")));
    correspondance.AjouterChampAExporter(exp->ChercherChampParNomRef(QStringLiteral("VILLE")));
    TOptionsFormatImportExport options;
    TCibleExportSimul cible(&options);
    test::TRapportErreursEssai rapport;
    // The refused tuple is reported once, is not counted, and does not stop the run.
    EXPECT_EQ(exp->LancerExport(cible, correspondance, rapport.Handler(), nullptr), 2);
    EXPECT_EQ(rapport.Codes(), (std::vector<TypeCodeValidationImportExport>{CodeIEEcritureTuple}));
    ASSERT_EQ(cible.GetNombreLigne(), 3);
    EXPECT_EQ(cible.GetValue(1, 0), QStringLiteral("C1"));
    EXPECT_EQ(cible.GetValue(2, 0), QStringLiteral("C3"));
    EXPECT_EQ(cible.GetValue(2, 1), QStringLiteral("Nice"));
}

} // namespace
} // namespace orv
