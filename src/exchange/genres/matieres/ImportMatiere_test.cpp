// The subjects' import over bases built in the test, with the real subject and family services:
// which subject a line names, what it stores (the coefficient in hundredths), the codes of the
// lines it refuses and what the report counts.

#include "exchange/genres/matieres/ImportMatiere.h"

#include "domain/matieres/Matiere.h"
#include "domain/temps/ParametresTemps.h"
#include "exchange/genres/matieres/Module.h"
#include "exchange/moteur/CorrespondanceImport.h"
#include "exchange/ov/base/ClesRapportOV.h"
#include "exchange/ov/base/CodesErreurImportOV.h"
#include "exchange/ov/recherche/RechercheMatieres.h"
#include "exchange/ov/testing/BaseImportOVEssai.h"
#include "exchange/rapport/EntitePourRapport.h"
#include "exchange/testing/RapportErreursEssai.h"
#include "exchange/testing/SourceImportScriptee.h"
#include "timetable/base/BaseXiOV.h"
#include "values/testing/TexteQtEssai.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace orv {
namespace {

// What one import run leaves to check, gathered from the return value, the handler and the report
// so that the cases can compare plain values.
struct TResultatImportMatieres
{
    // The count LancerImport returns; refused lines are not in it.
    int32_t Lues = 0;
    // The codes the kind handed the handler (the engine's own 32 left out).
    std::vector<TypeCodeValidationImportExport> Codes;
    // The messages handed with those codes.
    QStringList Messages;
    // Taken from the report's entry for subjects, as is the count of modifications.
    int32_t Creations = 0;
    int32_t Modifications = 0;
};

// Runs one import over the base with a new importer and returns what it reported. The base keeps
// the changes, so a test can import twice in a row or read the table afterwards.
TResultatImportMatieres Importer(test::TBaseImportOVEssai& B, const QStringList& AColonnes,
                                 const std::vector<QStringList>& ALignes)
{
    Possede<TImportMatiere> imp = Creer<TImportMatiere>();
    imp->SetXiBase(B.Base);
    imp->SetRecherche(&B.Extraction, B.Parametres);
    TCorrespondanceImport correspondance(true);
    // Each heading must be the name of an import field, since it is used both to find the field
    // and to label the source's column.
    for (const QString& colonne : AColonnes)
        correspondance.Associer(colonne, imp->ChercherChampParNomRef(colonne));
    test::TSourceImportScriptee source(AColonnes, ALignes);
    test::TRapportErreursEssai rapport;
    TResultatImportMatieres r;
    r.Lues = imp->LancerImport(source, correspondance, rapport.Handler());
    // A refused line also brings the engine's own report. Dropping it leaves one code per refused
    // line in the cases below, which the check on Lues relies on.
    for (const test::TReportImportExportEssai& report : rapport.Reports)
        if (report.Code != CodeIETupleRefuse) {
            r.Codes.push_back(report.Code);
            r.Messages << report.Message;
        }
    // No entry for subjects is read as nothing counted.
    const TEntitePourRapport* e = imp->EntiteRapport(cles_rapport::Matiere);
    r.Creations = e ? e->NbCreation() : 0;
    r.Modifications = e ? e->NbModification() : 0;
    return r;
}

// The subjects of the base but the blank one, "label code uid long label mhj mhh coeff", by label.
QStringList MatieresDeLaBase(test::TBaseImportOVEssai& B)
{
    TXiMatiere* table = B.Base->XiMatiere();
    QStringList matieres;
    // Sorting by label and code makes the expected lists independent of the numbers the subjects
    // received.
    for (const uint32_t n : table->FIndexParLibelleEtCodeMatiere->TrierNumeros(table->NumerosArticles())) {
        if (n == table->FNumeroArticleVide)
            continue;
        const TypeMatiere m = table->Get(n);
        // The four texts go in through one arg call, so a percent sign in one of them is not taken
        // for a place marker; the numbers then fill %5 to %7. simplified() closes the gaps left by
        // empty texts, so a subject with only a label reads "Maths 0 0 0".
        matieres << QStringLiteral("%1 %2 %3 %4 %5 %6 %7")
                        .arg(m.Libelle, m.CodeMatiere, m.Identifiant, m.NomComplet)
                        .arg(m.MaxHeuresJour)
                        .arg(m.MaxHeuresHebdo)
                        .arg(m.CoeffCCCA)
                        .simplified();
    }
    return matieres;
}

// A subject of that label, code and UID-identifier.
uint32_t Matiere(test::TBaseImportOVEssai& B, const QString& ALibelle, const QString& ACode, const QString& AIdentifiant = {})
{
    // The look-up creates the subject from its label and code, or returns the one already there.
    // The UID is then written straight to the table, without the service the import goes through,
    // and replaces any UID the record had.
    const uint32_t n = TrouverOuCreerMatiere(B.Contexte(), ALibelle, ACode).Numero;
    TypeMatiere m = B.Base->XiMatiere()->Get(n);
    m.Identifiant = AIdentifiant;
    B.Base->XiMatiere()->ModifierCS(n, m);
    return n;
}

class ImportMatiere : public ::testing::Test
{
protected:
    // Repeated for each test; after the first call the initialiser returns without doing anything.
    void SetUp() override { InitialiserModule_exchange_genres_matieres(); }
};

// One row of the table below: how the base is prepared, the source, and all that is expected
// afterwards.
struct TCasImportMatiere
{
    const char* Nom;
    // Null when the case starts from the base as it is built.
    std::function<void(test::TBaseImportOVEssai&)> Base;
    QStringList Colonnes;
    std::vector<QStringList> Lignes;
    // One code for each line the case expects refused, in the order reported; empty when all lines
    // pass.
    std::vector<TypeCodeValidationImportExport> Codes;
    int32_t Creations;
    int32_t Modifications;
    // The whole list of subjects after the import, as MatieresDeLaBase writes it, so an unwanted
    // creation or change shows up too.
    QStringList Matieres;
};

TEST_F(ImportMatiere, UneLigneSurLaBase)
{
    // Both subjects share the code m and differ by label and UID. Giving Maths the UID u2, or the
    // label Physique, therefore runs into the other subject.
    const auto mathsEtPhysique = [](test::TBaseImportOVEssai& B) {
        Matiere(B, u"Maths"_qs, u"m"_qs, u"u1"_qs);
        Matiere(B, u"Physique"_qs, u"m"_qs, u"u2"_qs);
    };
    // Each row gives the name, the preparation, the columns, the lines, the codes, the creations,
    // the modifications and the resulting subjects. In the first one, the second Maths line finds
    // the subject the first created, hence one creation and no modification.
    const std::vector<TCasImportMatiere> cas{
        {"le libellé seul crée la matière, puis la retrouve",
         nullptr,
         {"LIBELLE"},
         {{"Maths"}, {"Maths"}},
         {},
         1, 0,
         {u"Maths 0 0 0"_qs}},
        {"le libellé seul retrouve la seule matière de ce libellé, quel que soit son code",
         [](test::TBaseImportOVEssai& B) { Matiere(B, u"Maths"_qs, u"m"_qs); },
         {"LIBELLE", "LIBLONG"},
         {{"Maths", "Mathématiques"}},
         {},
         0, 1,
         {u"Maths m Mathématiques 0 0 0"_qs}},
        {"un coefficient de 2,5 stocké 250, de 2,555 arrondi à 256 ; lu sans l'option des CFA",
         nullptr,
         {"LIBELLE", "CODE", "COEFF"},
         {{"Maths", "m", "2,5"}, {"Physique", "p", "2.555"}},
         {},
         2, 0,
         {u"Maths m 0 0 250"_qs, u"Physique p 0 0 256"_qs}},
        {"le même coefficient relu ne modifie rien",
         [](test::TBaseImportOVEssai& B) {
             // The stored 250 is what 2,50 becomes once multiplied by 100 and rounded, so the
             // coefficient step finds nothing to write.
             const uint32_t n = Matiere(B, u"Maths"_qs, u"m"_qs);
             TypeMatiere m = B.Base->XiMatiere()->Get(n);
             m.CoeffCCCA = 250;
             B.Base->XiMatiere()->ModifierCS(n, m);
         },
         {"LIBELLE", "CODE", "COEFF"},
         {{"Maths", "m", "2,50"}},
         {},
         0, 0,
         {u"Maths m 0 0 250"_qs}},
        {"un UID d'une matière existante : retrouvée par lui, son libellé et son code changent",
         [](test::TBaseImportOVEssai& B) { Matiere(B, u"Maths"_qs, u"m"_qs, u"u1"_qs); },
         {"ID_EXT", "LIBELLE", "CODE"},
         {{"u1", "Maths", "ma"}},
         {},
         0, 1,
         {u"Maths ma u1 0 0 0"_qs}},
        {"un nouvel UID donné",
         [](test::TBaseImportOVEssai& B) { Matiere(B, u"Maths"_qs, u"m"_qs, u"u1"_qs); },
         {"ID_EXT", "NOUVEL_ID"},
         {{"u1", "u9"}},
         {},
         0, 1,
         {u"Maths m u9 0 0 0"_qs}},
        {"un UID sans libellé qu'aucune matière ne porte : code 150",
         nullptr,
         {"ID_EXT", "CODE"},
         {{"u7", "x"}},
         {CodeImportMatiereIntrouvable},
         0, 0,
         {}},
        {"un UID dont la matière contredit libellé et code : code 150",
         [](test::TBaseImportOVEssai& B) { Matiere(B, u"Maths"_qs, u"m"_qs, u"u1"_qs); },
         {"ID_EXT", "LIBELLE", "CODE"},
         {{"u1", "Chimie", "c"}},
         {CodeImportMatiereIntrouvable},
         0, 0,
         {u"Maths m u1 0 0 0"_qs}},
        {"un nouvel UID qu'une autre matière porte : code 500, rien ne change",
         mathsEtPhysique,
         {"LIBELLE", "CODE", "NOUVEL_ID", "LIBLONG"},
         {{"Maths", "m", "u2", "Mathématiques"}},
         {CodeImportIdentifiantDejaUtilise},
         0, 0,
         {u"Maths m u1 0 0 0"_qs, u"Physique m u2 0 0 0"_qs}},
        {"des champs que le service refuse : code 151, le nouvel UID déjà enregistré reste",
         mathsEtPhysique,
         {"ID_EXT", "NOUVEL_ID", "LIBELLE", "CODE"},
         {{"u1", "u3", "Physique", "m"}},
         {CodeImportMatiereMiseAJour},
         0, 0,
         {u"Maths m u3 0 0 0"_qs, u"Physique m u2 0 0 0"_qs}},
        {"un coefficient négatif : code 152, les autres champs enregistrés",
         [](test::TBaseImportOVEssai& B) { Matiere(B, u"Maths"_qs, u"m"_qs); },
         {"LIBELLE", "CODE", "LIBLONG", "COEFF"},
         {{"Maths", "m", "Mathématiques", "-1"}},
         {CodeImportMatiereCoefficient},
         0, 0,
         {u"Maths m Mathématiques 0 0 0"_qs}},
    };
    for (const TCasImportMatiere& c : cas) {
        SCOPED_TRACE(c.Nom);
        // A new base for each case keeps one case's subjects out of the next.
        test::TBaseImportOVEssai B;
        // A std::function made from nullptr is empty and would throw if called.
        if (c.Base)
            c.Base(B);
        const TResultatImportMatieres r = Importer(B, c.Colonnes, c.Lignes);
        EXPECT_EQ(r.Codes, c.Codes);
        // Each refused line gives exactly one code in these cases, so the lines accepted are the
        // lines given less the codes.
        EXPECT_EQ(r.Lues, int32_t(c.Lignes.size() - c.Codes.size()));
        EXPECT_EQ(r.Creations, c.Creations);
        // A refused line counts no modification even when an earlier step stored something: the
        // case that ends with u3 in the base still expects 0.
        EXPECT_EQ(r.Modifications, c.Modifications);
        EXPECT_EQ(MatieresDeLaBase(B), c.Matieres);
    }
}

// The maxima are read as hours and stored in places of the base's time grid.
TEST_F(ImportMatiere, LesMaximaEnPlacesDeLaGrille)
{
    test::TBaseImportOVEssai B;
    // Expected values are derived from the base's own grid instead of fixed numbers: at 4 places
    // per hour, 2h00 is 8 and 10h00 is 40.
    const uint32_t parHeure = B.Base->ParametresTemps()->PlacesParHeure();
    // With 0 places per hour both expected maxima would be 0, and the test would pass without any
    // maximum being stored.
    ASSERT_GT(parHeure, 0u);
    const TResultatImportMatieres r =
        Importer(B, {u"LIBELLE"_qs, u"MHJ"_qs, u"MHH"_qs}, {{u"Maths"_qs, u"2h00"_qs, u"10h00"_qs}});
    EXPECT_TRUE(r.Codes.empty());
    // The label alone finds the subject just imported. This look-up creates one when it finds
    // none, and the maxima checked next would then not match.
    const uint32_t n = TrouverOuCreerMatiere(B.Contexte(), u"Maths"_qs, QString()).Numero;
    EXPECT_EQ(B.Base->XiMatiere()->Get(n).MaxHeuresJour, 2 * parHeure);
    EXPECT_EQ(B.Base->XiMatiere()->Get(n).MaxHeuresHebdo, 10 * parHeure);
    // The same hours again change nothing.
    EXPECT_EQ(Importer(B, {u"LIBELLE"_qs, u"MHJ"_qs}, {{u"Maths"_qs, u"2h00"_qs}}).Modifications, 0);
}

// A refused line tells the report its step's code with the reason, the service's after the
// kind's words where the service refused.
TEST_F(ImportMatiere, UneLigneRefuseeDitSaRaison)
{
    // The message is compared whole, so a change of wording in the resource strings or in the
    // service's reason shows here.
    struct TCas
    {
        const char* Nom;
        QStringList Colonnes;
        QStringList Ligne;
        TypeCodeValidationImportExport Code;
        QString Message;
    };
    // In the second case the UID finds Maths, and the shared code m keeps the look-up from
    // refusing the line. The refusal comes only when the fields are stored, as Physique with code
    // m already exists. In the third, the negative value never reaches the service, so the message
    // carries no reason after the kind's words.
    const std::vector<TCas> cas{
        {"un nouvel UID qu'une autre matière porte", {"LIBELLE", "CODE", "NOUVEL_ID"}, {"Maths", "m", "u2"},
         CodeImportIdentifiantDejaUtilise, u"L'UID-identifiant est déjà utilisé par une autre entité du même type"_qs},
        {"des champs que le service refuse", {"ID_EXT", "LIBELLE", "CODE"}, {"u1", "Physique", "m"},
         CodeImportMatiereMiseAJour,
         u"Erreur lors de la mise à jour de la matière d'identifiant \"u1\" ou de nom \"Physique\" : "
         u"Erreur : modification de l'article impossible"_qs},
        {"un coefficient négatif", {"LIBELLE", "CODE", "COEFF"}, {"Maths", "m", "-1"}, CodeImportMatiereCoefficient,
         u"Le coefficient -1 est négatif."_qs},
    };
    for (const TCas& c : cas) {
        SCOPED_TRACE(c.Nom);
        test::TBaseImportOVEssai B;
        // Both subjects exist in each case, so that the UID u2 and the label Physique are already
        // taken.
        Matiere(B, u"Maths"_qs, u"m"_qs, u"u1"_qs);
        Matiere(B, u"Physique"_qs, u"m"_qs, u"u2"_qs);
        const TResultatImportMatieres r = Importer(B, c.Colonnes, {c.Ligne});
        // Exactly one code is expected: the first step that fails ends the update.
        EXPECT_EQ(r.Codes, std::vector<TypeCodeValidationImportExport>{c.Code});
        EXPECT_EQ(r.Messages, QStringList{c.Message});
    }
}

} // namespace
} // namespace orv
