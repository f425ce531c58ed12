/*
 * Checks how family texts are read and written, with the family fields used alone and inside whole
 * imports and exports. On the import side a test field records the families it is asked to create,
 * and a scripted source supplies three columns and two lines. On the export side a test field
 * answers from a fixed table by resource and rank, and a recording target keeps the titles and
 * lines. Several cases turn on one field spread over several columns.
 */
#include "exchange/champs/ChampExportFamille.h"
#include "exchange/champs/ChampExportString.h"
#include "exchange/champs/ChampImportFamille.h"
#include "exchange/champs/ChampImportString.h"
#include "core/proprietes/Proprietes.h"
#include "exchange/moteur/CibleExport.h"
#include "exchange/moteur/CorrespondanceExport.h"
#include "exchange/moteur/CorrespondanceImport.h"
#include "exchange/moteur/Export.h"
#include "exchange/moteur/Import.h"
#include "exchange/testing/CibleExportEnregistreuse.h"
#include "exchange/testing/RapportErreursEssai.h"
#include "exchange/testing/SourceImportScriptee.h"
#include "values/testing/TexteQtEssai.h"

#include <gtest/gtest.h>

#include <map>

namespace orv {
namespace {

// Records every family it is asked to create, as "resource:family/sub-family".
class TChampImportFamilleEssai : public TChampImportFamille
{
public:
    using TChampImportFamille::TChampImportFamille;
    // Grows from one run to the next, since nothing in this class empties it: a test clears it
    // before a run it wants to measure alone.
    QStringList Appels;

protected:
    // Counts a sub-family at each call, but a family only when the text names one. For resource 1,
    // "<Disciplines> Maths" adds one to both counters, while "Physique" adds one to the second
    // only and is recorded as "1:/Physique".
    void CreerEtAssocierFamille(const QString& AFamille, uint32_t ARessource) override
    {
        QString famille;
        QString sousFamille;
        DecomposerFamille(AFamille, famille, sousFamille);
        if (!famille.isEmpty())
            ++FNbCreationFamille;
        ++FNbCreationSousFamille;
        // The two texts go into a single arg call, which replaces %2 and %3 in one pass: a family
        // that itself contained "%3" would not be substituted again.
        Appels << QStringLiteral("%1:%2/%3").arg(ARessource).arg(famille, sousFamille);
    }
};

// A name and the families of each line, the families created for each accepted line.
class TImportFamillesEssai : public TImport
{
public:
    // Points to the field handed over to AjouterChampType; null until DeclarerChamps has run.
    TChampImportFamilleEssai* Famille = nullptr;

    // Passes on the correspondence of this run, as the sub-fields are expected to follow the
    // columns bound at that moment.
    void InitialiserImport(TCorrespondanceImport& ACorrespondance) override { Famille->InitialiserImport(ACorrespondance); }
    void ValiderEtTransfererImport(TCorrespondanceImport&, const TypeHandlerImportExport&) override {}
    // The line number serves as resource number, hence the "1:" and "2:" that begin the expected
    // calls. Returning true accepts the line, so a run over the source counts 2.
    bool ValiderTuple(int32_t ANumeroLigne, TCorrespondanceImport&, const TypeHandlerImportExport&) override
    {
        Famille->CreerEtAssocierFamilles(uint32_t(ANumeroLigne));
        return true;
    }

protected:
    // NOM is mandatory and FAMILLE is not, which is why the fixture binds the former for all tests
    // and leaves the latter to each of them.
    void DeclarerChamps() override
    {
        AjouterChamp(Creer<TChampImportString>(QStringLiteral("NOM"), true));
        Famille = AjouterChampType(Creer<TChampImportFamilleEssai>(QStringLiteral("FAMILLE"), false));
    }
};

class ImportFamilles : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Has to be the separator used in the scripted cells, where "<Disciplines> Maths;Physique"
        // stands for two values.
        FSource.Options().SetSeparateurListe(QLatin1Char(';'));
        FCorrespondance.Associer(QStringLiteral("Nom"), FImport->ChercherChampParNomRef(QStringLiteral("NOM")));
    }

    // The correspondence below holds pointers to the fields of this import. Members are destroyed
    // in reverse order, so being declared first makes it outlive them.
    Possede<TImportFamillesEssai> FImport = Creer<TImportFamillesEssai>();
    TCorrespondanceImport FCorrespondance{false};
    // The second line has an empty cell under "Matières" and a level without brackets, so it leads
    // to the single call "2:/5e".
    test::TSourceImportScriptee FSource{{QStringLiteral("Nom"), QStringLiteral("Matières"), QStringLiteral("Niveaux")},
                                        {{QStringLiteral("Dupont"), QStringLiteral("<Disciplines> Maths;Physique"),
                                          QStringLiteral("< Niveau >6e")},
                                         {QStringLiteral("Durand"), QString(), QStringLiteral("5e")}}};
    test::TRapportErreursEssai FRapport;
};

TEST_F(ImportFamilles, SeveralColumnsGetOneSubFieldEachRunAfterRun)
{
    FCorrespondance.Associer(QStringLiteral("Matières"), FImport->Famille);
    FCorrespondance.Associer(QStringLiteral("Niveaux"), FImport->Famille);
    // The calls come line by line, and within a line column by column. "Physique" has no brackets
    // of its own and does not take over the family of "Maths" before it.
    const QStringList attendus = {"1:Disciplines/Maths", "1:/Physique", "1:Niveau/6e", "2:/5e"};
    // The same correspondence twice: the columns the first run bound to its sub-fields are
    // bound again to the new ones, never left on the sub-fields the second run replaced.
    for (int passe = 1; passe <= 2; ++passe) {
        FImport->Famille->Appels.clear();
        EXPECT_EQ(FImport->LancerImport(FSource, FCorrespondance, FRapport.Handler()), 2) << passe;
        EXPECT_TRUE(FRapport.Reports.empty()) << passe;
        EXPECT_EQ(FImport->Famille->Appels, attendus) << passe;
        // Two of the four calls name a family, Disciplines and Niveau. Finding 2 and 4 again after
        // the second pass shows that the counters start afresh with each run.
        EXPECT_EQ(FImport->Famille->NbCreationFamille(), 2) << passe;
        EXPECT_EQ(FImport->Famille->NbCreationSousFamille(), 4) << passe;
        // Stops the test when the number is wrong, because the lines below reach for sub-fields 0
        // and 1.
        ASSERT_EQ(FImport->Famille->NbSousChamps(), 2) << passe;
        EXPECT_EQ(FImport->Famille->SousChamp(0)->Nom(), QStringLiteral("Matières")) << passe;
        EXPECT_EQ(FCorrespondance.GetAssocie(QStringLiteral("Matières")), FImport->Famille->SousChamp(0)) << passe;
        EXPECT_EQ(FCorrespondance.GetAssocie(QStringLiteral("Niveaux")), FImport->Famille->SousChamp(1)) << passe;
    }
    // Unbinding a column drops its sub-field at the next run.
    FCorrespondance.Associer(QStringLiteral("Niveaux"), nullptr);
    FImport->Famille->Appels.clear();
    FImport->LancerImport(FSource, FCorrespondance, FRapport.Handler());
    // With one column left the field is no longer divided, and that column is bound to the field
    // itself again.
    EXPECT_FALSE(FImport->Famille->EstComposite());
    EXPECT_EQ(FCorrespondance.GetAssocie(QStringLiteral("Matières")), FImport->Famille);
    EXPECT_EQ(FImport->Famille->Appels, QStringList({"1:Disciplines/Maths", "1:/Physique"}));
}

// The dialogs hold more than one correspondence over the same columns: the preview's, the
// fresh one of the import itself, the one read back from a saved format. A run on one of them
// leaves the others bound to fields that still exist, and a saved correspondence names the
// family field, which a new import finds again.
TEST_F(ImportFamilles, OtherCorrespondencesKeepLiveBindingsAndSaveTheFamily)
{
    FCorrespondance.Associer(QStringLiteral("Matières"), FImport->Famille);
    FCorrespondance.Associer(QStringLiteral("Niveaux"), FImport->Famille);
    const QStringList attendus = {"1:Disciplines/Maths", "1:/Physique", "1:Niveau/6e", "2:/5e"};
    ASSERT_EQ(FImport->LancerImport(FSource, FCorrespondance, FRapport.Handler()), 2);
    // The import's own correspondence, copied from the preview's as the dialogs do.
    TCorrespondanceImport copie(false);
    for (int32_t i = 0; i < FCorrespondance.NbChampsSources(); ++i)
        copie.Associer(FCorrespondance.GetChampSource(i), FCorrespondance.GetAssocie(i));
    // The copy runs a second time after the original, so its bindings have to live through a run
    // made on another correspondence.
    for (TCorrespondanceImport* c : {&copie, &FCorrespondance, &copie}) {
        FImport->Famille->Appels.clear();
        EXPECT_EQ(FImport->LancerImport(FSource, *c, FRapport.Handler()), 2);
        EXPECT_EQ(FImport->Famille->Appels, attendus);
    }
    TProprietes sauvee;
    FCorrespondance.Sauvegarder(sauvee);
    // A sub-field bears the name of its column, so saving the sub-field would have given
    // "Matières" here, a name the new import does not declare.
    EXPECT_EQ(sauvee.Get(QStringLiteral("Matières"), QString()), QStringLiteral("FAMILLE"));
    Possede<TImportFamillesEssai> autre = Creer<TImportFamillesEssai>();
    TCorrespondanceImport relue(false);
    autre->ChargerCorrespondance(relue, sauvee);
    // Both columns lead to the one field the new import declares; its run then has to divide it
    // and give the same four calls.
    EXPECT_EQ(relue.GetAssocie(QStringLiteral("Matières")), autre->Famille);
    EXPECT_EQ(relue.GetAssocie(QStringLiteral("Niveaux")), autre->Famille);
    EXPECT_EQ(autre->LancerImport(FSource, relue, FRapport.Handler()), 2);
    EXPECT_EQ(autre->Famille->Appels, attendus);
    EXPECT_TRUE(FRapport.Reports.empty());
}

// "Matières" stays unbound, so its cells lead to no call although the source still supplies them.
TEST_F(ImportFamilles, OneColumnKeepsTheValuesInTheFieldItself)
{
    FCorrespondance.Associer(QStringLiteral("Niveaux"), FImport->Famille);
    EXPECT_EQ(FImport->LancerImport(FSource, FCorrespondance, FRapport.Handler()), 2);
    EXPECT_FALSE(FImport->Famille->EstComposite());
    EXPECT_EQ(FImport->Famille->Appels, QStringList({"1:Niveau/6e", "2:/5e"}));
}

TEST(ChampImportFamille, FamilyTextsAreSplitAtTheirBrackets)
{
    // Brackets count only when the trimmed text begins with "<" and also holds a ">": "<A" and
    // "A>B" stay whole as sub-families. The first ">" closes the family, so "<A>B>C" gives "A" and
    // "B>C".
    const struct
    {
        const char* Texte;
        const char* Famille;
        const char* SousFamille;
    } cas[] = {{"", "", ""}, {"  ", "", ""}, {"<A>B", "A", "B"}, {" < A > B ", "A", "B"}, {"<A>", "A", ""},
               {"B", "", "B"}, {"<A", "", "<A"}, {"A>B", "", "A>B"}, {"<A>B>C", "A", "B>C"}};
    for (const auto& c : cas) {
        QString famille;
        QString sousFamille;
        TChampImportFamille::DecomposerFamille(QString::fromUtf8(c.Texte), famille, sousFamille);
        EXPECT_EQ(famille, QString::fromUtf8(c.Famille)) << c.Texte;
        EXPECT_EQ(sousFamille, QString::fromUtf8(c.SousFamille)) << c.Texte;
    }
    QString famille;
    QString sousFamille;
    // Goes beyond the longest sub-family kept: 300 characters after the bracket come back as 255.
    TChampImportFamille::DecomposerFamille(QStringLiteral("<A>") + QString(300, QLatin1Char('x')), famille, sousFamille);
    EXPECT_EQ(sousFamille.size(), 255);
}

// Three families titled Disciplines, Niveau and Vide; resource 1 has two disciplines and a
// level, resource 2 a level only.
class TChampExportFamilleEssai : public TChampExportFamille
{
public:
    using TChampExportFamille::TChampExportFamille;

    QStringList InitialiserSousChamps(const TOptionsFormatImportExport&) override
    {
        return {QStringLiteral("Disciplines"), QStringLiteral("Niveau"), QStringLiteral("Vide")};
    }
    // Agrees with the three titles above, the last of which has no value for either resource.
    int32_t InitialiserNombreFamille() override { return 3; }
    // Ranks start at 1 in this table: {1, 2} is the level of resource 1. A pair without an entry,
    // such as {2, 1} or one with rank 3, gives an empty list.
    ListeString GetValeurParRang(uint32_t ANumRessource, int32_t ARang) override
    {
        static const std::map<std::pair<uint32_t, int32_t>, QStringList> valeurs = {
            {{1, 1}, {"Maths", "Physique"}}, {{1, 2}, {"6e"}}, {{2, 2}, {"5e"}}};
        ListeString liste;
        // Uses find, because operator[] would insert missing pairs and is not available on a const
        // map.
        const auto it = valeurs.find({ANumRessource, ARang});
        if (it != valeurs.end())
            for (const QString& v : it->second)
                liste.Ajouter(v);
        return liste;
    }
};

// Calls GetAs ANombre times on the same field, so the texts show how it moves from line to line.
// The variant is new for each call: a text left by the call before cannot pass for a result.
QStringList Suite(TChampExportFamille& AChamp, const TOptionsFormatImportExport& AOptions, int ANombre)
{
    QStringList textes;
    for (int i = 0; i < ANombre; ++i) {
        QVariant valeur;
        AChamp.GetAs(AOptions, valeur);
        textes << valeur.toString();
    }
    return textes;
}

TEST(ChampExportFamille, OneLinePerFamily)
{
    TOptionsFormatImportExport options;
    options.SetOptionListe(TypeFormatExportListe::tfelUneParLigne);
    options.SetSeparateurListe(QLatin1Char(','));
    TChampExportFamilleEssai famille(QStringLiteral("FAMILLE"), QStringLiteral("Familles"));
    EXPECT_FALSE(famille.EstObligatoire());
    famille.Initialiser(options);
    EXPECT_FALSE(famille.EstComposite());
    // Rank 0 asks for all the families of the resource, where a rank from 1 up picks a single one.
    famille.SetValeur(options, 1, 0);
    // Two lines for three families: Vide has no value and takes none.
    EXPECT_EQ(famille.GetNombreLignes(), 2);
    // The third call is past the last line and gives an empty text.
    EXPECT_EQ(Suite(famille, options, 3), QStringList({"Maths, Physique", "6e", ""}));
    famille.SetCurrentFamille(1);
    EXPECT_EQ(Suite(famille, options, 1), QStringList({"6e"}));
    // The lines are 0 and 1, so 2 is out of range and the position is expected back at 0.
    famille.SetCurrentFamille(2);
    EXPECT_EQ(famille.CurrentFamille(), 0);
    EXPECT_EQ(Suite(famille, options, 1), QStringList({"Maths, Physique"}));
    // No resource: no line.
    famille.SetValeur(options, 0, 0);
    EXPECT_EQ(famille.GetNombreLignes(), 0);
    EXPECT_EQ(Suite(famille, options, 1), QStringList({""}));
}

TEST(ChampExportFamille, OneCellOrOneRank)
{
    TOptionsFormatImportExport options;
    options.SetSeparateurListe(QLatin1Char(';'));
    TChampExportFamilleEssai famille(QStringLiteral("FAMILLE"), QStringLiteral("Familles"));
    options.SetOptionListe(TypeFormatExportListe::tfelEnListe);
    famille.Initialiser(options);
    famille.SetValeur(options, 1, 0);
    // The values of all families share one cell, without their titles, and the second call repeats
    // it because there is no line to move to.
    EXPECT_EQ(Suite(famille, options, 2), QStringList({"Maths; Physique; 6e", "Maths; Physique; 6e"}));
    options.SetOptionListe(TypeFormatExportListe::tfelValeurUnique);
    famille.SetValeur(options, 1, 2);
    EXPECT_EQ(Suite(famille, options, 1), QStringList({"6e"}));
    // Resource 2 has a level but no discipline: its rank 1 gives an empty text, not the next
    // family that has a value.
    famille.SetValeur(options, 2, 1);
    EXPECT_EQ(Suite(famille, options, 1), QStringList({""}));
}

// Writes the name and the families of resources 1 and 2.
class TExportFamillesEssai : public TExport
{
public:
    TChampExportString* Nom = nullptr;
    TChampExportFamilleEssai* Famille = nullptr;

    // The counter also gives the resource number, so each export has to start again from 0.
    void InitialiserExport(TCibleExport&) override { FCptData = 0; }
    // Advances the counter before using it: the first call writes resource 1 as "R1", the second
    // resource 2 as "R2", and the third returns false to end the export.
    bool ProchainTupleExport(TCibleExport& ACible, TCorrespondanceExport&) override
    {
        if (FCptData >= 2)
            return false;
        ++FCptData;
        Nom->SetVal(QStringLiteral("R%1").arg(FCptData));
        // Takes the options from the target, so the layout a test sets there decides how the
        // families are laid out.
        Famille->SetValeur(*ACible.GetOptionsFormat(), uint32_t(FCptData), 0);
        return true;
    }

protected:
    void DeclarerChamps() override
    {
        Nom = AjouterChampType(Creer<TChampExportString>(QStringLiteral("NOM"), QStringLiteral("Nom"), false));
        Famille = AjouterChampType(Creer<TChampExportFamilleEssai>(QStringLiteral("FAMILLE"), QStringLiteral("Familles")));
    }
};

TEST(ChampExportFamille, OneColumnPerFamilyInAnExport)
{
    Possede<TExportFamillesEssai> exp = Creer<TExportFamillesEssai>();
    exp->SetNombreTuple(-1);
    TCorrespondanceExport correspondance(QStringLiteral("PROFESSEURS"));
    correspondance.AjouterChampAExporter(exp->Nom);
    correspondance.AjouterChampAExporter(exp->Famille);
    test::TCibleExportEnregistreuse cible;
    cible.Options().SetOptionListe(TypeFormatExportListe::tfelUneParColonne);
    cible.Options().SetSeparateurListe(QLatin1Char(','));
    EXPECT_EQ(exp->LancerExport(cible, correspondance, {}, nullptr), 2);
    // The single family field gives three titled columns. Vide keeps its column although it is
    // empty, whereas it takes no line in the layout with one line per family.
    EXPECT_EQ(cible.Titres, QStringList({"Nom", "Disciplines", "Niveau", "Vide"}));
    // Position 0 is the name; position 1, first bound to the family field, now names a column made
    // from it.
    EXPECT_EQ(correspondance.GetChampSource(1), QStringLiteral("FAMILLE~FAMILLE#1"));
    ASSERT_EQ(cible.Lignes.size(), 2u);
    EXPECT_EQ(cible.Lignes[0], QStringList({"R1", "Maths, Physique", "6e", ""}));
    // The empty cell under Disciplines keeps the level of resource 2 under its own title.
    EXPECT_EQ(cible.Lignes[1], QStringList({"R2", "", "5e", ""}));
}

} // namespace
} // namespace orv
