// The statutory-base kind over bases built in the test: the line of a teacher, and the import of
// lines that update a teacher, find none, change nothing or are refused by the resource service;
// never a teacher created.

#include "exchange/genres/basestatutaire/ExportBaseStatutaire.h"
#include "exchange/genres/basestatutaire/ImportBaseStatutaire.h"

#include "data/testing/ServiceRessourceEssai.h"
#include "domain/referentiel/StatutProfesseur.h"
#include "domain/ressources/Ressource.h"
#include "exchange/genres/basestatutaire/Module.h"
#include "exchange/moteur/ChampExport.h"
#include "exchange/moteur/CorrespondanceExport.h"
#include "exchange/moteur/CorrespondanceImport.h"
#include "exchange/ov/base/ClesRapportOV.h"
#include "exchange/ov/base/CodesErreurImportOV.h"
#include "exchange/ov/testing/BaseImportOVEssai.h"
#include "exchange/rapport/EntitePourRapport.h"
#include "exchange/testing/CibleExportEnregistreuse.h"
#include "exchange/testing/RapportErreursEssai.h"
#include "exchange/testing/SourceImportScriptee.h"
#include "services/testing/ServicesVoisinsEssai.h"
#include "timetable/base/BaseXiOV.h"
#include "values/testing/TexteQtEssai.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace orv {
namespace {

using TG = TypeGenreRessource;

class BaseStatutaire : public ::testing::Test
{
protected:
    // Runs before each of the two tests, so the module's start-up has to bear being called more
    // than once in a process.
    void SetUp() override { InitialiserModule_exchange_genres_basestatutaire(); }
};

// A statute of 1,000 hours: T1 400, a T2 of 1.5 T1, weekly and cyclic T1 maxima of 20 and 50.
uint32_t Statut(test::TBaseImportOVEssai& B, const QString& ANom, bool ADefaut)
{
    TypeStatutProfesseur s;
    // Fills the whole record first, so that the fields not set below hold the table's own initial
    // values. The assignments must come after it, or they would be overwritten.
    B.Base->XiStatutProfesseur()->InitialiserArticle(s);
    s.Nom = ANom;
    // Amounts are in hundredths of an hour: 100000 is 1,000 hours, and the weekly maximum of 2000
    // further down is 20 hours.
    s.Quotite = 100000;
    s.T1 = 40000;
    s.T2Forfait = 0;
    s.T3 = 0;
    // Marks the statute that NumeroDefaut() is expected to return, the one the import falls back
    // on when it finds no statute of the name given.
    s.Defaut = ADefaut;
    s.MaxT1ParSemaine = 2000;
    s.MaxT1ParCycle = 5000;
    return B.Base->XiStatutProfesseur()->CreerCS(s);
}

// A teacher of that statute with quotas of his own.
uint32_t Professeur(test::TBaseImportOVEssai& B, const QString& ANom, const QString& APrenom, uint32_t AStatut)
{
    // The resource is created with its kind and name alone, then read back, completed and saved,
    // so that whatever the creation filled in is kept.
    const uint32_t p = B.Vide.Ressource(TG::Professeur, ANom);
    TypeRessource r = B.Base->XiRessource()->Get(p);
    r.Prenom = APrenom;
    r.NumeroStatut = AStatut;
    // The figures agree with one another: 35000 + 20000 + 35000 makes 90000, and so do 10 months
    // of 9000. They also differ from those of the statute (100000 and 40000), so a value reset to
    // the statute can be told from one left alone.
    r.QuotiteService = 90000;
    r.QuotiteT1 = 35000;
    r.QuotiteT2 = 20000;
    r.QuotiteT3 = 35000;
    r.NombreMoisDeTravail = 10;
    r.QuotiteMensuelle = 9000;
    r.QuotiteT1MaxHebdo = 1500;
    r.QuotiteT1MaxCycle = 4000;
    // The mode that the import does not fall back on: an unrecognised text gives AvecT3Min, so a
    // mode lost on the way would show.
    r.ModeCalculHS = TypeModeCalculHS::CalculReel;
    B.Base->XiRessource()->ModifierCS(p, r);
    return p;
}

TEST_F(BaseStatutaire, LExportEcritLesQuotitesDuStatutaire)
{
    test::TBaseImportOVEssai B;
    const uint32_t statut = Statut(B, u"Certifié"_qs, true);
    const uint32_t martin = Professeur(B, u"Martin"_qs, u"Paul"_qs, statut);
    // Aubert has no statute and is created after Martin. The dialog run lists them as Martin,
    // Aubert and the unattended one must give Aubert, Martin, which tells the order handed in from
    // the order by name.
    const uint32_t aubert = Professeur(B, u"Aubert"_qs, u"Anne"_qs, 0);
    // Runs one complete export with a fresh exporter and returns the lines written, so that
    // nothing is left over from one run to the next.
    const auto exporter = [&](bool AAutomatique, std::vector<uint32_t> AListe, TypeQuotitesActualisees AActualisation) {
        Possede<TExportBaseStatutaire> exp = Creer<TExportBaseStatutaire>();
        exp->SetXiBase(B.Base);
        exp->SetSurExportAutomatique(AAutomatique);
        exp->SetProfesseursExtraits(std::move(AListe));
        exp->SetQuotitesActualisees(std::move(AActualisation));
        exp->SetNombreTuple(-1);
        test::TCibleExportEnregistreuse cible;
        TCorrespondanceExport correspondance(QStringLiteral("BaseStat"));
        // The order of this list fixes the indexes used below: 1 is NOM, 3 is T1, 4 is T2, 6 is
        // NBMOIS, 7 is MODE and 8 is STATUT. A name inserted in the middle shifts the checks after
        // it.
        for (const char* nom : {"NUMERO", "NOM", "APPORT", "T1", "T2", "T3", "NBMOIS", "MODE", "STATUT", "COEFF", "T1HEBDO"})
            correspondance.AjouterChampAExporter(exp->GetChampParPath(QString::fromLatin1(nom)));
        exp->LancerExport(cible, correspondance, nullptr, nullptr);
        return cible.Lignes;
    };
    // The dialog: the teachers handed in, in their order.
    const std::vector<QStringList> dialogue = exporter(false, {martin, aubert}, nullptr);
    // An ASSERT, not an EXPECT, since the next lines index into the result and must not run if it
    // is shorter.
    ASSERT_EQ(dialogue.size(), 2u);
    EXPECT_EQ(dialogue[0][1], u"Martin"_qs);
    EXPECT_EQ(dialogue[0][6], u"10"_qs);
    EXPECT_EQ(dialogue[0][7], u"CalculReel"_qs);
    EXPECT_EQ(dialogue[0][8], u"Certifié"_qs);
    // A statute number of 0 gives an empty cell, not a missing one: the columns keep their places.
    EXPECT_EQ(dialogue[1][8], QString());
    // Unattended: every teacher, by name; the actualised quotas when asked.
    const std::vector<QStringList> automatique = exporter(true, {}, [&](uint32_t AProf, int32_t& T1, int32_t& T2, int32_t& T3) {
        // The zeros are written for both teachers, but true is returned for Martin alone. For
        // Aubert the exporter must therefore put back the stored quotas after the callback has
        // overwritten its arguments.
        T1 = T2 = T3 = 0;
        return AProf == martin;
    });
    ASSERT_EQ(automatique.size(), 2u);
    EXPECT_EQ(automatique[0][1], u"Aubert"_qs);
    EXPECT_EQ(automatique[1][1], u"Martin"_qs);
    // T1 and T2 are compared with each other so that the test does not depend on how a duration is
    // written. Stored, they are 35000 and 20000 and differ; actualised, both are 0 and must read
    // the same.
    EXPECT_EQ(automatique[1][3], automatique[1][4]) << "the actualised T1 and T2 of 0";
    EXPECT_NE(automatique[0][3], automatique[0][4]) << "the stored quotas of a teacher the follow-up does not compute";
}

// One import of a single line on the teacher Martin Paul, with what it must report, count and
// leave in the base.
struct TCasBaseStatutaire
{
    const char* Nom;
    // Names of import fields, used also as the headings of the scripted source; Ligne holds one
    // cell for each of them, in the same order.
    QStringList Colonnes;
    QStringList Ligne;
    // The resource service refuses every call.
    bool ServiceRefuse;
    // Codes the import must report, in order. Empty means that the line is accepted, and the
    // expected number of imported lines, 1 or 0, is derived from that.
    std::vector<TypeCodeValidationImportExport> Codes;
    // Updates counted in the report. An accepted line may well have 0 here, when it changes
    // nothing.
    int32_t Modifications;
    // Receives Martin as he is after the import, the statute he had at the start, and the table of
    // statutes for values that must be looked up or calculated.
    std::function<void(const TypeRessource&, const TypeStatutProfesseur&, TXiStatutProfesseur&)> Verifier;
};

TEST_F(BaseStatutaire, UneLigneSurLEnseignant)
{
    const std::vector<TCasBaseStatutaire> cas{
        {"seul T1 : T2 du statut, T3 le reste, le reste remis au statut",
         {"NOM", "PRENOM", "T1"},
         {"Martin", "Paul", "300"},
         false,
         {},
         1,
         [](const TypeRessource& R, const TypeStatutProfesseur& S, TXiStatutProfesseur& T) {
             // The cell 300 is in hours and the stored value in hundredths: 30000.
             EXPECT_EQ(R.QuotiteT1, 30000);
             EXPECT_EQ(R.QuotiteT2, T.ValeurT2Theorique(R.NumeroStatut, 30000));
             EXPECT_EQ(R.QuotiteService, S.Quotite);
             // T3 is what is left of the quota: if T2 came to 45000, for instance, 100000 - 30000
             // - 45000 would leave 25000. The expected T2 is asked of the table, so the test does
             // not repeat its formula.
             EXPECT_EQ(R.QuotiteT3, S.Quotite - 30000 - R.QuotiteT2);
             EXPECT_EQ(R.QuotiteT1MaxHebdo, S.MaxT1ParSemaine);
             EXPECT_EQ(R.QuotiteT1MaxCycle, S.MaxT1ParCycle);
             // The 10 months stored are replaced, unlike the monthly quota and the mode: a column
             // that is not given does not always mean an unchanged value.
             EXPECT_EQ(R.NombreMoisDeTravail, 12);
             EXPECT_EQ(R.QuotiteMensuelle, 9000) << "not given: unchanged";
             EXPECT_EQ(R.ModeCalculHS, TypeModeCalculHS::CalculReel) << "not given: unchanged";
         }},
        {"T1 et T3 donnés, le mode écrit par l'export",
         {"NOM", "PRENOM", "T1", "T3", "MODE"},
         {"Martin", "Paul", "300", "100", "CalculReel"},
         false,
         {},
         1,
         [](const TypeRessource& R, const TypeStatutProfesseur&, TXiStatutProfesseur&) {
             // A T3 given in the line wins over the remainder that would otherwise be calculated.
             EXPECT_EQ(R.QuotiteT3, 10000);
             EXPECT_EQ(R.ModeCalculHS, TypeModeCalculHS::CalculReel);
         }},
        {"un statut inconnu : le statut par défaut",
         {"NOM", "PRENOM", "STATUT"},
         {"Martin", "Paul", "Inconnu"},
         false,
         {},
         1,
         [](const TypeRessource& R, const TypeStatutProfesseur&, TXiStatutProfesseur& T) {
             EXPECT_EQ(R.NumeroStatut, T.NumeroDefaut());
         }},
        {"aucun enseignant de ce nom et prénom : code 201, aucun créé",
         {"NOM", "PRENOM", "T1"},
         {"Martin", "Pierre", "300"},
         false,
         {CodeImportBaseStatutaireEnseignant, 32},
         0,
         [](const TypeRessource& R, const TypeStatutProfesseur&, TXiStatutProfesseur&) { EXPECT_EQ(R.QuotiteT1, 35000); }},
        {"une ligne qui ne change rien : acceptée, rien enregistré ni compté",
         {"NOM", "PRENOM", "T1", "NBMOIS"},
         {"Martin", "Paul", "350", "10"},
         true,
         {},
         0,
         [](const TypeRessource& R, const TypeStatutProfesseur&, TXiStatutProfesseur&) { EXPECT_EQ(R.QuotiteT2, 20000); }},
        {"le service refuse l'enregistrement : code 200",
         {"NOM", "PRENOM", "T1"},
         {"Martin", "Paul", "300"},
         true,
         {CodeImportBaseStatutaireMiseAJour, 32},
         0,
         [](const TypeRessource& R, const TypeStatutProfesseur&, TXiStatutProfesseur&) { EXPECT_EQ(R.QuotiteT1, 35000); }},
    };
    for (const TCasBaseStatutaire& c : cas) {
        SCOPED_TRACE(c.Nom);
        // A new base for each case, so that an update made by one is not the starting point of the
        // next.
        test::TBaseImportOVEssai B;
        const uint32_t statut = Statut(B, u"Certifié"_qs, false);
        // The default statute is another one than Martin's, so the case of the unknown name really
        // sees his statute change.
        Statut(B, u"Défaut"_qs, true);
        const uint32_t martin = Professeur(B, u"Martin"_qs, u"Paul"_qs, statut);
        // Taken before the import and compared after it: an unknown teacher must not have been
        // created, nor any other resource.
        const size_t ressources = B.Base->XiRessource()->NumerosArticles().size();
        // The refusing service also serves the line that changes nothing: had the import tried to
        // save it, the refusal would have produced a code and the line would not have been
        // accepted.
        if (c.ServiceRefuse)
            test::EnregistrerService<IServiceRessource>(
                B.Liste, CreerPartage<TServiceRessourceEssaiSur<TObjetInterfacable>>());
        Possede<TImportBaseStatutaire> imp = Creer<TImportBaseStatutaire>();
        imp->SetXiBase(B.Base);
        TCorrespondanceImport correspondance(true);
        // Each column is tied to the field of the same name; fields left out stay unmapped, which
        // the import treats as not given.
        for (const QString& colonne : c.Colonnes)
            correspondance.Associer(colonne, imp->ChercherChampParNomRef(colonne));
        test::TSourceImportScriptee source(c.Colonnes, {c.Ligne});
        test::TRapportErreursEssai rapport;
        EXPECT_EQ(imp->LancerImport(source, correspondance, rapport.Handler()), c.Codes.empty() ? 1 : 0);
        EXPECT_EQ(rapport.Codes(), c.Codes);
        // The report may hold no entry for teachers when nothing was counted; the null then stands
        // for 0 modifications.
        const TEntitePourRapport* compte = imp->EntiteRapport(cles_rapport::Professeur);
        EXPECT_EQ(compte ? compte->NbModification() : 0, c.Modifications);
        EXPECT_EQ(B.Base->XiRessource()->NumerosArticles().size(), ressources);
        c.Verifier(B.Base->XiRessource()->Get(martin), B.Base->XiStatutProfesseur()->Get(statut), *B.Base->XiStatutProfesseur());
    }
}

} // namespace
} // namespace orv
