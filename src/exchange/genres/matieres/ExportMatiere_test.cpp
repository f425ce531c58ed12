// The subjects' export over bases built in the test: the order by label then code, the subjects
// of the dialog and of a scheduled run, the sub-line numbers, the coefficient offered and written
// only with the apprenticeship centre's option, and the subjects exported then imported back
// over the same base, which changes nothing.

#include "exchange/genres/matieres/ExportMatiere.h"

#include "domain/matieres/Matiere.h"
#include "domain/parametres/ParametresConfiguration.h"
#include "exchange/genres/matieres/ImportMatiere.h"
#include "exchange/genres/matieres/Module.h"
#include "exchange/moteur/ChampExport.h"
#include "exchange/moteur/CorrespondanceExport.h"
#include "exchange/moteur/CorrespondanceImport.h"
#include "exchange/ov/base/ClesRapportOV.h"
#include "exchange/ov/recherche/RechercheMatieres.h"
#include "exchange/ov/testing/BaseImportOVEssai.h"
#include "exchange/ov/vues/ContexteTypesOV.h"
#include "exchange/ov/vues/RegistreTypesOV.h"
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

// Registration happens before each test, but the initialiser's static flag makes the calls after
// the first return at once. The coefficient test depends on it, since it looks up the "Matieres"
// type in the registry.
class ExportMatiere : public ::testing::Test
{
protected:
    void SetUp() override { InitialiserModule_exchange_genres_matieres(); }
};

// Runs one export from start to end and returns the lines the recording target received. Each call
// builds a new exporter, so no option or extracted list carries over from one call to the next
// within a test.
std::vector<QStringList> Exporter(test::TBaseImportOVEssai& B, const QStringList& AChamps, bool AAutomatique,
                                  std::vector<uint32_t> AExtraites = {},
                                  TypeFormatExportListe AListe = TypeFormatExportListe::tfelUneParColonne)
{
    Possede<TExportMatiere> exp = Creer<TExportMatiere>();
    exp->SetXiBase(B.Base);
    exp->SetSurExportAutomatique(AAutomatique);
    exp->SetMatieresExtraites(std::move(AExtraites));
    exp->SetNombreTuple(-1);
    test::TCibleExportEnregistreuse cible;
    cible.Options().SetOptionListe(AListe);
    TCorrespondanceExport correspondance(QStringLiteral("Matieres"));
    // Fields are mapped in the order of AChamps, and the expected rows of the tests list their
    // cells in that same order.
    for (const QString& nom : AChamps)
        correspondance.AjouterChampAExporter(exp->GetChampParPath(nom));
    exp->LancerExport(cible, correspondance, nullptr, nullptr);
    return cible.Lignes;
}

// Physique, then two subjects labelled Anglais created code b first: numbers against the order.
struct TTroisMatieres
{
    explicit TTroisMatieres(test::TBaseImportOVEssai& B)
    {
        // The numbers are kept because the dialog's export takes subjects by number, not by label.
        Physique = TrouverOuCreerMatiere(B.Contexte(), u"Physique"_qs, u"p"_qs).Numero;
        AnglaisB = TrouverOuCreerMatiere(B.Contexte(), u"Anglais"_qs, u"b"_qs).Numero;
        AnglaisA = TrouverOuCreerMatiere(B.Contexte(), u"Anglais"_qs, u"a"_qs).Numero;
        // The record is copied, edited, then written back whole. Only Physique gets a UID, a long
        // label and a coefficient, so the two Anglais rows are expected with empty cells there.
        TypeMatiere m = B.Base->XiMatiere()->Get(Physique);
        m.Identifiant = u"uid-p"_qs;
        m.NomComplet = u"Sciences physiques"_qs;
        m.CoeffCCCA = 250;
        B.Base->XiMatiere()->ModifierCS(Physique, m);
    }
    uint32_t Physique = 0, AnglaisB = 0, AnglaisA = 0;
};

TEST_F(ExportMatiere, ParLibellePuisCodeQuelsQueSoientLesNumeros)
{
    test::TBaseImportOVEssai B;
    const TTroisMatieres m(B);
    const QStringList champs{"NUMERO", "CODE", "LIBELLE", "ID_EXT", "LIBLONG"};
    // Both Anglais tie on the label, so the code decides: a precedes b although b was created
    // first. Physique is handed in twice below and is expected once.
    const std::vector<QStringList> attendues{{"1", "a", "Anglais", "", ""},
                                             {"2", "b", "Anglais", "", ""},
                                             {"3", "p", "Physique", "uid-p", "Sciences physiques"}};
    // The dialog: the subjects handed in, in the table's order whatever the list's.
    EXPECT_EQ(Exporter(B, champs, false, {m.Physique, m.AnglaisB, m.AnglaisA, m.Physique}), attendues);
    // NUMERO is the rank in this export, not the table's number: AnglaisB is 2 among the three
    // subjects and 1 when exported alone.
    EXPECT_EQ(Exporter(B, champs, false, {m.AnglaisB}), (std::vector<QStringList>{{"1", "b", "Anglais", "", ""}}));
    // Unattended: every subject but the blank one (the base's own subjects among them).
    const std::vector<QStringList> toutes = Exporter(B, {"CODE", "LIBELLE"}, true);
    // Presence is checked instead of the whole list, so the test does not depend on which other
    // subjects the base holds.
    EXPECT_NE(std::find(toutes.begin(), toutes.end(), QStringList{"p", "Physique"}), toutes.end());
    EXPECT_EQ(std::count(toutes.begin(), toutes.end(), QStringList{"", ""}), 0);
    // One family per line without families: one line per subject, numbered with its sub-line.
    EXPECT_EQ(Exporter(B, {"NUMERO", "LIBELLE"}, false, {m.Physique, m.AnglaisA}, TypeFormatExportListe::tfelUneParLigne),
              (std::vector<QStringList>{{"1.001", "Anglais"}, {"2.001", "Physique"}}));
}

TEST_F(ExportMatiere, LeCoefficientAvecLOptionDesCFASeulement)
{
    test::TBaseImportOVEssai B;
    const TTroisMatieres m(B);
    const TypeEnregistrementTypeOV* type = TypeExportOVEnregistre(QStringLiteral("Matieres"));
    // Both checks stop the test at once, because the lambda below dereferences the type and calls
    // its function.
    ASSERT_NE(type, nullptr);
    ASSERT_TRUE(type->ChampsCalcules);
    // A new context is built from the base at each call, so the answer follows the option as it
    // stands then, not as it stood when the lambda was written.
    const auto offreCoeff = [&] {
        for (const TypeViewImportExportChamp& c : type->ChampsCalcules(TContexteTypesOV::DepuisBase(*B.Base, false, false)))
            if (c.NomRef == u"COEFF")
                return true;
        return false;
    };
    // The option is set explicitly for both halves, so the base's default plays no part.
    B.Base->ParametresConfiguration()->FActivationCFA = false;
    EXPECT_FALSE(offreCoeff());
    // With the option off the field can still be mapped by its path and its column stays, but it
    // reads 0,00 although 250 is stored.
    EXPECT_EQ(Exporter(B, {"LIBELLE", "COEFF"}, false, {m.Physique}), (std::vector<QStringList>{{"Physique", "0,00"}}));
    B.Base->ParametresConfiguration()->FActivationCFA = true;
    EXPECT_TRUE(offreCoeff());
    // Stored in hundredths: 250 is 2,5.
    EXPECT_EQ(Exporter(B, {"LIBELLE", "COEFF"}, false, {m.Physique}), (std::vector<QStringList>{{"Physique", "2,50"}}));
}

TEST_F(ExportMatiere, ExporteesPuisReimporteesRienNeChange)
{
    test::TBaseImportOVEssai B;
    (void)TTroisMatieres(B);
    // Needed for the round trip: with the option off the export would write 0,00, and the import,
    // which reads COEFF whatever the option, would store 0 over the 250 of Physique and count a
    // modification.
    B.Base->ParametresConfiguration()->FActivationCFA = true;
    const QStringList champs{"ID_EXT", "CODE", "LIBELLE", "LIBLONG", "MHJ", "MHH", "COEFF"};
    const std::vector<QStringList> lignes = Exporter(B, champs, true);
    // Without at least the three subjects created above, an import that changes nothing would
    // prove little.
    ASSERT_GE(lignes.size(), 3u);

    Possede<TImportMatiere> imp = Creer<TImportMatiere>();
    imp->SetXiBase(B.Base);
    imp->SetRecherche(&B.Extraction, B.Parametres);
    TCorrespondanceImport correspondance(true);
    // The same names serve as column headings of the source and as field names, so each exported
    // column returns to the field it came from.
    for (const QString& colonne : champs)
        correspondance.Associer(colonne, imp->ChercherChampParNomRef(colonne));
    test::TSourceImportScriptee source(champs, lignes);
    test::TRapportErreursEssai rapport;
    // The count leaves out refused lines, so equality with the number of exported lines means each
    // one was accepted.
    EXPECT_EQ(imp->LancerImport(source, correspondance, rapport.Handler()), int32_t(lignes.size()));
    EXPECT_TRUE(rapport.Codes().empty());
    const TEntitePourRapport* matieres = imp->EntiteRapport(cles_rapport::Matiere);
    // The report may hold no entry for subjects when nothing was counted; that reads as zero.
    EXPECT_EQ(matieres ? matieres->NbCreation() : 0, 0);
    EXPECT_EQ(matieres ? matieres->NbModification() : 0, 0);
}

} // namespace
} // namespace orv
