// The course kind in the table of kinds, and the columns of the course list it answers for.

#include "exchange/genres/cours/ExportCours.h"
#include "exchange/genres/cours/ImportCours.h"
#include "exchange/genres/cours/Module.h"
#include "exchange/ov/vues/RegistreTypesOV.h"
#include "exchange/ov/vues/TableTypesOV.h"

#include <gtest/gtest.h>

#include <cstring>

namespace orv {
namespace {

// Each test starts with the kind registered afresh in a registry just emptied, whatever tests ran
// before it.
class TypesCours : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Being idempotent, the start-up registers nothing on a second call and cannot refill an
        // emptied registry. It goes first so that its registrations are wiped with the rest, and
        // the explicit call below makes them again.
        InitialiserModule_exchange_genres_cours();
        OublierTypesOV();
        EnregistrerTypesCours();
    }
    void TearDown() override
    {
        // Leaves the kind registered for the tests that follow in the same process.
        OublierTypesOV();
        EnregistrerTypesCours();
    }
};

// Row 9 of both tables is the course kind, made by the classes of this library.
TEST_F(TypesCours, LesDeuxTablesOffrentLesCoursEnNeuviemeLigne)
{
    // Index 8 is row 9; the assertions stop the test before an index past the end is read.
    ASSERT_GT(TableTypesExportOV().size(), 8u);
    ASSERT_GT(TableTypesImportOV().size(), 8u);
    EXPECT_STREQ(TableTypesExportOV()[8].NomRef, "Cours");
    EXPECT_STREQ(TableTypesExportOV()[8].NomFic, "EXP_COURS");
    EXPECT_STREQ(TableTypesImportOV()[8].NomRef, "Cours");
    // Asked for in lower case although the reference name is "Cours": the lookup must ignore case.
    const TypeEnregistrementTypeOV* exp = TypeExportOVEnregistre(QStringLiteral("cours"));
    const TypeEnregistrementTypeOV* imp = TypeImportOVEnregistre(QStringLiteral("Cours"));
    ASSERT_NE(exp, nullptr);
    ASSERT_NE(imp, nullptr);
    // Compares addresses, so the entry must point to the very metaclass of the class, not to an
    // equal one.
    EXPECT_EQ(exp->Classe, &TExportCours::MetaClasse());
    EXPECT_EQ(imp->Classe, &TImportCours::MetaClasse());
    // The registered columns number 43, against the 39 fields that an exporter without a base
    // declares in the next test.
    ASSERT_EQ(exp->Champs.size(), 43u);
    EXPECT_STREQ(exp->Champs.front().NomRef, "NUMERO");
    EXPECT_EQ(exp->Champs.front().TailleFixe, 10);
    EXPECT_EQ(exp->Categories.size(), 14u);
}

// Without a base, the fields that depend on its settings are left out: 39 always declared.
TEST_F(TypesCours, LesChampsToujoursDeclaresAvecLeursColonnes)
{
    Possede<TExportCours> exp = Creer<TExportCours>();
    EXPECT_EQ(exp->GetNbChamps(), 39);
    // Guards the dereference on the next line.
    ASSERT_NE(exp->GetChampParNomRef(QStringLiteral("DTDEBUT")), nullptr);
    EXPECT_EQ(exp->GetChampParNomRef(QStringLiteral("DTDEBUT"))->GetNomColonne(), QStringLiteral("DDEBUT"));
    EXPECT_EQ(exp->GetChampParNomRef(QStringLiteral("AVECAPPEL"))->GetNomColonne(), QStringLiteral("PRES_OBLIG"));
    EXPECT_EQ(exp->GetChampParNomRef(QStringLiteral("SITE")), nullptr);
}

TEST_F(TypesCours, LesColonnesDeLaListeDesCours)
{
    // One list column may stand for several fields, and the comparison also checks their order. A
    // column without a field, an unknown name and an empty name all give an empty list.
    const struct
    {
        const char* Colonne;
        QStringList Champs;
    } cas[] = {
        {"ColCoursDuree", {"DUREE"}},
        {"ColCoursDureeAnnuelle", {"CUMUL"}},
        {"ColCoursPeriode", {"CAL_PERIODE", "CAL_DOMAINE"}},
        {"ColCoursJourHeure", {"JOUR", "HRDEBUT", "HRFIN"}},
        {"ColCoursProf", {"PROF_PERSO"}},
        {"ColCoursClasse", {"DIP_NOM"}},
        {"ColCoursCursus", {"CURSUS"}},
        {"ColCoursEtat", {}},
        {"ColonneInconnue", {}},
        {"", {}},
    };
    Possede<TExportCours> exp = Creer<TExportCours>();
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Colonne);
        EXPECT_EQ(exp->GetNomRefChampsParNomColonneAffichage(QString::fromLatin1(c.Colonne)), c.Champs);
    }
}

} // namespace
} // namespace orv
