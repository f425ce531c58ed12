/*
 * Checks that an import table's file and column correspondence survive a round trip through the
 * settings tree. A small import kind with two text fields serves two declared tables; one view
 * writes the section of the first, and a second view reads it back. The cases around it cover no
 * active table, a stale key, a table without section and a read without correspondence.
 */
#include "exchange/vues/ViewImportBase.h"

#include "core/proprietes/Proprietes.h"
#include "exchange/moteur/CorrespondanceImport.h"
#include "exchange/moteur/Import.h"
#include "exchange/testing/ChampsTexteEssai.h"
#include "exchange/vues/ViewImportExportTable.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

using test::TChampImportTexteEssai;

// An import kind of a name and a town.
class TImportVuesEssai : public TImport
{
public:
    // Supplies the MetaClasse() handed to AjouterTable, from which the table's view makes the
    // kind.
    ORV_META_CLASSE(TImportVuesEssai, TImport)
    void InitialiserImport(TCorrespondanceImport&) override {}
    // Empty, as is InitialiserImport: the test needs the kind's fields and runs no import.
    void ValiderEtTransfererImport(TCorrespondanceImport&, const TypeHandlerImportExport&) override {}

protected:
    void DeclarerChamps() override
    {
        AjouterChamp(Creer<TChampImportTexteEssai>(QStringLiteral("NOM"), true));
        AjouterChamp(Creer<TChampImportTexteEssai>(QStringLiteral("VILLE"), false));
    }
};

// Both tables share one kind and the same fields, so only their reference names tell their
// sections apart.
class TViewImportBaseEssai : public TViewImportBase
{
protected:
    void DeclarerTables() override
    {
        const TListeViewImportExportChamps champs{{QStringLiteral("NOM"), QStringLiteral("Nom"), 0},
                                                  {QStringLiteral("VILLE"), QStringLiteral("Ville"), 0}};
        AjouterTable(QStringLiteral("Salles"), QStringLiteral("Salles"), QStringLiteral("IMP_SALLE"), champs,
                     &TImportVuesEssai::MetaClasse());
        AjouterTable(QStringLiteral("Matieres"), QStringLiteral("Matières"), QStringLiteral("IMP_MATIERE"), champs,
                     &TImportVuesEssai::MetaClasse());
    }
};

TEST(ViewImportBase, TheCorrespondanceAndFileReadBackFromTheTablesSection)
{
    Possede<TViewImportBaseEssai> vue = Creer<TViewImportBaseEssai>();
    TProprietes p;
    TCorrespondanceImport correspondance(true);
    // No table active: nothing read or written.
    vue->EcrireOptions(p, &correspondance);
    EXPECT_EQ(p.NbProprietes(), 0);

    vue->SetTableActive(0);
    vue->ViewTable()->SetNomFichier(QStringLiteral("/donnees/salles.csv"));
    TImportExport* table = vue->GetTable();
    correspondance.Associer(QStringLiteral("1"), table->ChercherChampParNomRef(QStringLiteral("NOM")));
    // A column tied to no field must be saved as well, or column 3 would be read back as one of
    // two.
    correspondance.Associer(QStringLiteral("2"), nullptr);
    correspondance.Associer(QStringLiteral("3"), table->ChercherChampParNomRef(QStringLiteral("VILLE")));
    // A former key of the section goes: the section is made again.
    p.Affecter(QStringLiteral("Salles.9"), TypeValeurProp::DepuisChaine(QStringLiteral("NOM")));
    vue->EcrireOptions(p, &correspondance);
    EXPECT_FALSE(p.ProprieteExiste(QStringLiteral("Salles.9")));
    EXPECT_EQ(p.Get(QStringLiteral("Salles.DernierFichier"), QString()), QStringLiteral("/donnees/salles.csv"));

    // A second view starts without a file, so what it holds afterwards can only come from the
    // tree.
    Possede<TViewImportBaseEssai> relue = Creer<TViewImportBaseEssai>();
    relue->SetTableActive(0);
    TCorrespondanceImport lue(true);
    relue->LireOptions(p, &lue);
    EXPECT_EQ(relue->GetNomFichierTableCourante(), QStringLiteral("/donnees/salles.csv"));
    // The file's name is not taken for a column.
    ASSERT_EQ(lue.NbChampsSources(), 3);
    // The expected fields are looked up in the reading view's own kind: each view makes its own,
    // and the writer's field objects are different ones.
    EXPECT_EQ(lue.GetAssocie(QStringLiteral("1")), relue->GetTable()->ChercherChampParNomRef(QStringLiteral("NOM")));
    EXPECT_EQ(lue.GetAssocie(QStringLiteral("2")), nullptr);
    EXPECT_EQ(lue.GetAssocie(QStringLiteral("3")), relue->GetTable()->ChercherChampParNomRef(QStringLiteral("VILLE")));

    // Another table has no section: its correspondence is emptied, its file stays empty.
    relue->SetTableActive(1);
    // The tree holds a "Salles" section but none named "Matieres", while lue still has the three
    // columns of the previous read.
    relue->LireOptions(p, &lue);
    EXPECT_EQ(lue.NbChampsSources(), 0);
    EXPECT_EQ(relue->GetNomFichierTableCourante(), QString());

    // Without a correspondence only the file is read.
    relue->SetTableActive(0);
    // Activating the table again made a new view with an empty file name, so the name checked next
    // comes from this read.
    relue->LireOptions(p, nullptr);
    EXPECT_EQ(relue->GetNomFichierTableCourante(), QStringLiteral("/donnees/salles.csv"));
}

} // namespace
} // namespace orv
