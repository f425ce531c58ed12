// The parents' export over bases built in the test: the line of a parent, the parents of the
// dialog and of a scheduled run.

#include "exchange/genres/parents/ExportParent.h"

#include "domain/referentiel/Lieu.h"
#include "exchange/genres/parents/ImportParent.h"
#include "exchange/genres/parents/Module.h"
#include "exchange/moteur/ChampExport.h"
#include "exchange/moteur/CorrespondanceExport.h"
#include "exchange/moteur/CorrespondanceImport.h"
#include "exchange/ov/base/ClesRapportOV.h"
#include "exchange/ov/recherche/ReferencesSimples.h"
#include "exchange/ov/testing/BasePersonnesImportEssai.h"
#include "exchange/rapport/EntitePourRapport.h"
#include "exchange/testing/CibleExportEnregistreuse.h"
#include "exchange/testing/RapportErreursEssai.h"
#include "exchange/testing/SourceImportScriptee.h"
#include "runtime/application/ApplicationOV.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/tables/Responsable.h"
#include "values/testing/TexteQtEssai.h"

#include <gtest/gtest.h>

#include <vector>

namespace orv {
namespace {

// Common ground of the tests: the parents' kind is started and the country is set before a test
// creates an exporter or importer.
class ExportParent : public ::testing::Test
{
protected:
    void SetUp() override
    {
        InitialiserModule_exchange_genres_parents();
        // Has to come before the exporters are created, because the presence of "Province" is
        // settled when the fields are declared.
        DefinirVersionPaysCourante(uint8_t(TypePaysDistribution::FRANCE));
    }
};

// Runs a real export over the test base into a recording target and returns the lines it received.
// AChamps sets both the columns and their order; AExtraits matters only when AAutomatique is
// false.
std::vector<QStringList> Exporter(test::TBasePersonnesImportEssai& M, const QStringList& AChamps, bool AAutomatique,
                                  std::vector<uint32_t> AExtraits = {})
{
    Possede<TExportParent> exp = Creer<TExportParent>();
    exp->SetXiBase(M.B.Base);
    exp->SetSurExportAutomatique(AAutomatique);
    exp->SetParentsExtraits(std::move(AExtraits));
    exp->SetNombreTuple(-1);
    test::TCibleExportEnregistreuse cible;
    TCorrespondanceExport correspondance(QStringLiteral("Parents"));
    for (const QString& nom : AChamps)
        correspondance.AjouterChampAExporter(exp->GetChampParPath(nom));
    exp->LancerExport(cible, correspondance, nullptr, nullptr);
    return cible.Lignes;
}

// Martin is created before Aubert so that the order by number and the order by name disagree. The
// dialog run gets them as {aubert, martin} and must still give Martin first, while the scheduled
// run must give Aubert first.
TEST_F(ExportParent, UneLigneParParent)
{
    test::TBasePersonnesImportEssai M;
    const uint32_t martin = M.Parent(u"Martin"_qs, u"Paul"_qs, u"1 rue Haute"_qs);
    const uint32_t aubert = M.Parent(u"Aubert"_qs, u"Anne"_qs);
    TypeLieu lyon;
    lyon.Libelle = u"Lyon"_qs;
    TypeResponsable r = M.B.Base->XiResponsable()->Get(martin);
    // The town is stored first because the parent's record holds its number, not its text; the
    // expected "Lyon" shows that the export turned it back.
    r.Adresse.Ville = M.B.Base->XiLieu()->CreerCS(lyon);
    r.TelephonePortable = {u"33"_qs, u"06 12 34 56 78"_qs};
    // Only this flag is raised, so the expected "N" for SMS and "O" for Courrier would reveal the
    // two columns being swapped.
    r.DestinataireEnvoiInfo = true;
    M.B.Base->XiResponsable()->ModifierCS(martin, r);

    const QStringList champs{"NUMERO", "Nom", "Prenom", "AD1", "Ville", "Portable", "IndPort", "SMS", "Courrier"};
    // The dialog: the parents handed in, by number.
    EXPECT_EQ(Exporter(M, champs, false, {aubert, martin}),
              (std::vector<QStringList>{{"1", "Martin", "Paul", "1 rue Haute", "Lyon", "06 12 34 56 78", "+33612345678", "N", "O"},
                                        {"2", "Aubert", "Anne", "", "", "", "", "N", "N"}}));
    // Unattended: every parent, by name.
    EXPECT_EQ(Exporter(M, {"NUMERO", "Nom"}, true), (std::vector<QStringList>{{"1", "Aubert"}, {"2", "Martin"}}));
    // The country is France here, so the field must be absent altogether and not merely empty.
    EXPECT_EQ(Possede<TExportParent>(Creer<TExportParent>())->ChercherChampParNomRef(u"Province"_qs), nullptr);
}

// The parents' file read back by their import: over the same base nothing is created nor
// changed, over an empty base the same parents come back.
TEST_F(ExportParent, ExportesPuisRelusParLImport)
{
    // NUMERO and IndPort are left out since the import declares no field of those names, and
    // importer looks up each of these columns among its fields.
    const QStringList champs{"Civilite", "Nom",   "Prenom", "Profession", "Situation", "AD1",     "CP",      "Ville",
                             "Pays",     "Email", "Fixe",   "Portable",   "Bureau",    "SMS",     "Courrier"};
    // Imports the lines into M, each column going to the field of the same name, and answers the
    // pair (parents created, parents modified). It also checks that every line is accepted and
    // that no error is reported.
    const auto importer = [&](test::TBasePersonnesImportEssai& M, const std::vector<QStringList>& ALignes) {
        Possede<TImportParent> imp = Creer<TImportParent>();
        imp->SetXiBase(M.B.Base);
        imp->SetRecherche(&M.B.Extraction, M.B.Parametres);
        imp->SetMarquageParentCree([](uint32_t) {});
        TCorrespondanceImport correspondance(true);
        for (const QString& colonne : champs)
            correspondance.Associer(colonne, imp->ChercherChampParNomRef(colonne));
        test::TSourceImportScriptee source(champs, ALignes);
        test::TRapportErreursEssai rapport;
        EXPECT_EQ(imp->LancerImport(source, correspondance, rapport.Handler()), int32_t(ALignes.size()));
        EXPECT_TRUE(rapport.Codes().empty());
        // The pointer may be null when nothing was counted for parents, which is read as zero on
        // both sides.
        const TEntitePourRapport* compte = imp->EntiteRapport(cles_rapport::Responsable);
        return std::pair<int32_t, int32_t>(compte ? compte->NbCreation() : 0, compte ? compte->NbModification() : 0);
    };
    // Declared outside the block so that the exported lines outlive the first base and can be
    // imported into the second.
    std::vector<QStringList> fichier;
    {
        test::TBasePersonnesImportEssai M;
        const TContexteRechercheImport c = M.B.Contexte();
        const uint32_t martin = M.Parent(u"Martin"_qs, u"Paul"_qs, u"1 rue Haute"_qs);
        (void)M.Parent(u"Aubert"_qs, u"Anne"_qs);
        TypeResponsable r = M.B.Base->XiResponsable()->Get(martin);
        // The references are made by the same functions the import calls, so reading the file back
        // over this base finds them by their text.
        r.NumeroCivilite = TrouverOuCreerCivilite(c, u"M."_qs).Numero;
        r.NumeroProfession = TrouverOuCreerProfession(c, u"Boulanger"_qs).Numero;
        r.NumeroSituation = TrouverOuCreerSituation(c, u"Salarié"_qs).Numero;
        r.Adresse.CodePostal = u"69001"_qs;
        r.Adresse.Ville = TrouverOuCreerLieu(c, u"Lyon"_qs).Numero;
        r.Adresse.NumeroPays = TrouverOuCreerPays(c, u"France"_qs).Numero;
        r.EMail = u"paul@exemple.fr"_qs;
        // Numbers as the import keeps them, digits only (it drops the spaces of a cell).
        r.TelephoneFixe = u"0472000000"_qs;
        // The prefix "33" does not travel in the exported columns; only the number is expected to
        // come back.
        r.TelephonePortable = {u"33"_qs, u"0612345678"_qs};
        r.TelephoneBureau = u"0472111111"_qs;
        r.SMSAutorise = true;
        r.DestinataireEnvoiInfo = true;
        M.B.Base->XiResponsable()->ModifierCS(martin, r);
        fichier = Exporter(M, champs, true);
        ASSERT_EQ(fichier.size(), 2u);
        // Each line finds its single homonym and no value that differs, so neither counter moves.
        // Aubert's empty cells are not given and therefore change nothing.
        EXPECT_EQ(importer(M, fichier), (std::pair<int32_t, int32_t>(0, 0)));
        // Also compares the content: a wrong value written without being counted would show here.
        EXPECT_EQ(Exporter(M, champs, true), fichier);
    }
    // Nothing exists in this base, so the civility, profession, situation, town and country have
    // to be created along with the parents. The pair below counts the parents alone.
    test::TBasePersonnesImportEssai M;
    EXPECT_EQ(importer(M, fichier), (std::pair<int32_t, int32_t>(2, 0)));
    // The scheduled order goes by name, so the comparison does not depend on the numbers the new
    // base gave the parents.
    EXPECT_EQ(Exporter(M, champs, true), fichier);
}

} // namespace
} // namespace orv
