// The import/export engine's runs over a kind of twelve fields (integers, texts, dates,
// durations, lists and a family bound to two columns): 10,000 and 100,000 lines imported from a
// scripted source with auto-correction off, and exported to a target that walks every column.
// Every line goes through the same steps (fields reset, one value per column handed through the
// correspondence, the mandatory rules, the kind's validation), so the time grows linearly with
// the lines: x10 lines should cost x10 at most, the same lines per second at both sizes.
//
// Reported: lines per second ("items_per_second"); "valeurs" counts the values a run moved.

#include "exchange/champs/ChampExportDate.h"
#include "exchange/champs/ChampExportDuree.h"
#include "exchange/champs/ChampExportFamille.h"
#include "exchange/champs/ChampExportInteger.h"
#include "exchange/champs/ChampExportListe.h"
#include "exchange/champs/ChampExportString.h"
#include "exchange/champs/ChampImportDate.h"
#include "exchange/champs/ChampImportDuree.h"
#include "exchange/champs/ChampImportFamille.h"
#include "exchange/champs/ChampImportInteger.h"
#include "exchange/champs/ChampImportListe.h"
#include "exchange/champs/ChampImportString.h"
#include "exchange/champs/Module.h"
#include "exchange/moteur/CorrespondanceExport.h"
#include "exchange/moteur/CorrespondanceImport.h"
#include "exchange/moteur/Export.h"
#include "exchange/moteur/Import.h"
#include "exchange/testing/CibleExportEnregistreuse.h"
#include "exchange/testing/SourceImportScriptee.h"
#include "ExecutionBancs.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include <cstdint>
#include <vector>

namespace {

using namespace orv;

// The columns and the fields they are bound to, in the order of the lines.
const char* const KColonnes[][2] = {
    {"Numéro", "NUMERO"},   {"Nom", "NOM"},           {"Prénom", "PRENOM"},   {"Naissance", "NAISSANCE"},
    {"Entrée", "ENTREE"},   {"Hebdo", "HEBDO"},       {"Annuel", "ANNUEL"},   {"Options", "OPTIONS"},
    {"Langues", "LANGUES"}, {"Effectif", "EFFECTIF"}, {"Remarque", "REMARQUE"}, {"Disciplines", "FAMILLE"},
    {"Niveaux", "FAMILLE"}};

class TFamilleImportBanc : public TChampImportFamille
{
public:
    using TChampImportFamille::TChampImportFamille;

protected:
    // Splits the text into family and sub-family as an import must, then counts the creation and
    // drops both parts. Nothing is stored, so the measure keeps the cost of the split without that
    // of a base.
    void CreerEtAssocierFamille(const QString& AFamille, uint32_t) override
    {
        QString famille;
        QString sousFamille;
        DecomposerFamille(AFamille, famille, sousFamille);
        ++FNbCreationSousFamille;
    }
};

class TImportBanc : public TImport
{
public:
    // The family field is handed the correspondence before the lines are read, as it is the one
    // field bound to two columns. Famille must be set by then, hence DeclarerChamps has to have
    // run.
    void InitialiserImport(TCorrespondanceImport& ACorrespondance) override
    {
        Famille->InitialiserImport(ACorrespondance);
    }
    void ValiderEtTransfererImport(TCorrespondanceImport&, const TypeHandlerImportExport&) override {}
    // Accepts every line it is given, so a line missing from the accepted count was refused by an
    // earlier step of the engine. The family's values, gathered from both its columns, are turned
    // into creations here, once per line.
    bool ValiderTuple(int32_t ANumeroLigne, TCorrespondanceImport&, const TypeHandlerImportExport&) override
    {
        Famille->CreerEtAssocierFamilles(uint32_t(ANumeroLigne));
        return true;
    }

    // Not owned: points to the field added in DeclarerChamps and is null until then.
    TFamilleImportBanc* Famille = nullptr;

protected:
    // The reference names must match the second column of KColonnes, since BM_ImporterLignes looks
    // the fields up by them.
    void DeclarerChamps() override
    {
        AjouterChamp(Creer<TChampImportInteger>(QStringLiteral("NUMERO"), true));
        // NOM and PRENOM are grouped under IDENTITE, yet the columns are bound to the two parts by
        // their own names; no column names IDENTITE itself. With the parts counted separately, the
        // kind has twelve fields for thirteen columns.
        AjouterChamp(TChampImportExport::CreateComposite(
            QStringLiteral("IDENTITE"),
            ListeChamps(Creer<TChampImportString>(QStringLiteral("NOM"), true, 30),
                        Creer<TChampImportString>(QStringLiteral("PRENOM"), false, 30)),
            true));
        AjouterChamp(Creer<TChampImportDate>(QStringLiteral("NAISSANCE"), false));
        AjouterChamp(Creer<TChampImportDate>(QStringLiteral("ENTREE"), false));
        AjouterChamp(Creer<TChampImportDuree>(QStringLiteral("HEBDO"), false));
        AjouterChamp(Creer<TChampImportDuree>(QStringLiteral("ANNUEL"), false));
        AjouterChamp(Creer<TChampImportListe>(QStringLiteral("OPTIONS"), false, 30));
        AjouterChamp(Creer<TChampImportListe>(QStringLiteral("LANGUES"), false));
        AjouterChamp(Creer<TChampImportInteger>(QStringLiteral("EFFECTIF"), false));
        AjouterChamp(Creer<TChampImportString>(QStringLiteral("REMARQUE"), false));
        // Added last and through the typed call, which returns the pointer that InitialiserImport
        // and ValiderTuple need later.
        Famille = AjouterChampType(Creer<TFamilleImportBanc>(QStringLiteral("FAMILLE"), false));
    }
};

// Builds the whole source in memory beforehand, so that formatting the texts is not timed.
std::vector<QStringList> Lignes(int64_t ANombre)
{
    std::vector<QStringList> lignes;
    lignes.reserve(size_t(ANombre));
    for (int64_t i = 1; i <= ANombre; ++i)
        lignes.push_back({QString::number(i), QStringLiteral("Nom%1").arg(i % 997), QStringLiteral("Prénom"),
                          QStringLiteral("%1/03/2010").arg(1 + i % 28, 2, 10, QLatin1Char('0')),
                          QStringLiteral("01/09/2024"), QStringLiteral("%1h30").arg(i % 30),
                          QStringLiteral("%1,5").arg(i % 900), QStringLiteral("Latin;Grec;Théâtre"),
                          QStringLiteral("Anglais;Espagnol"), QString::number(i % 35), QString(),
                          QStringLiteral("<Disciplines> Maths;Physique"), QStringLiteral("<Niveau> 6e")});
    return lignes;
}

void BM_ImporterLignes(benchmark::State& AEtat)
{
    QStringList colonnes;
    for (const auto& c : KColonnes)
        colonnes << QString::fromUtf8(c[0]);
    test::TSourceImportScriptee source(colonnes, Lignes(AEtat.range(0)));
    // Must be the separator used inside the texts made by Lignes, such as "Latin;Grec;Théâtre".
    // The comma would not do, as it is the decimal mark of the Annuel values.
    source.Options().SetSeparateurListe(QLatin1Char(';'));
    Possede<TImportBanc> import = Creer<TImportBanc>();
    TCorrespondanceImport correspondance(false);
    // The last two columns both find FAMILLE, so one field receives two values per line.
    for (const auto& c : KColonnes)
        correspondance.Associer(QString::fromUtf8(c[0]), import->ChercherChampParNomRef(QString::fromUtf8(c[1])));
    int64_t acceptes = 0;
    for (auto _ : AEtat)
        acceptes += import->LancerImport(source, correspondance, {});
    // A run that refused lines would do less work and look faster than it is, so the total over
    // the iterations must be exactly lines times iterations; otherwise the bench reports an error.
    if (acceptes != AEtat.range(0) * int64_t(AEtat.iterations()))
        AEtat.SkipWithError("des lignes ont été refusées");
    // Computed, not counted, and for a single run: 10,000 lines of 13 columns make 130,000. The
    // items below cover every iteration instead, which the library needs to derive lines per
    // second.
    AEtat.counters["valeurs"] = double(AEtat.range(0) * int64_t(std::size(KColonnes)));
    AEtat.SetItemsProcessed(AEtat.iterations() * AEtat.range(0));
}
BENCHMARK(BM_ImporterLignes)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

class TFamilleExportBanc : public TChampExportFamille
{
public:
    using TChampExportFamille::TChampExportFamille;

    // The field is replaced by one column per name returned here, so the number of names must
    // agree with InitialiserNombreFamille.
    QStringList InitialiserSousChamps(const TOptionsFormatImportExport&) override
    {
        return {QStringLiteral("Disciplines"), QStringLiteral("Niveau")};
    }
    int32_t InitialiserNombreFamille() override { return 2; }
    ListeString GetValeurParRang(uint32_t ANumRessource, int32_t ARang) override
    {
        // Rank 1 gives the two subjects, the other rank a level from 6 down to 3: record 1 gives
        // "5e", 3 gives "3e", 4 gives "6e". The remainder is at most 3, so the unsigned
        // subtraction cannot wrap.
        return ARang == 1 ? ListeString{QStringLiteral("Maths"), QStringLiteral("Physique")}
                          : ListeString{QStringLiteral("%1e").arg(6 - ANumRessource % 4)};
    }
};

class TExportBanc : public TExport
{
public:
    // Restarts the count at each run. Left at its final value, it would make ProchainTupleExport
    // return false at once, and every run after the first would write nothing.
    void InitialiserExport(TCibleExport&) override { FCptData = 0; }
    // Fills the fields for the next record and returns true, or returns false without touching
    // them once Nombre records are done. The engine calls it once per line, so the values are set
    // in place on fields that are reused from one record to the next.
    bool ProchainTupleExport(TCibleExport& ACible, TCorrespondanceExport&) override
    {
        if (FCptData >= Nombre)
            return false;
        // Incremented before use, so records are numbered from 1 to Nombre, like the imported
        // lines.
        const int32_t i = ++FCptData;
        FNumero->SetVal(i);
        FNom->SetVal(FNoms[size_t(i % 997)]);
        FPrenom->SetVal(FPrenomTexte);
        // Adding to the date moves it by days: record 29 gives 1, hence 2 March 2010. The entry
        // date below is a fixed 5,000 days after the base date.
        FNaissance->SetVal(FDateNaissance + i % 28);
        FEntree->SetVal(FDateNaissance + 5000);
        TypeDuree hebdo;
        // Durations are set in minutes and match the imported texts: for record 1000, 60 * 10 + 30
        // = 630 is 10h30, and the annual 60 * 100 + 30 = 6,030 is 100.5 hours.
        hebdo.DefinirEnUnites(TypeDuree::MinutesParJour, 60 * (i % 30) + 30);
        FHebdo->SetVal(hebdo);
        TypeDuree annuel;
        annuel.DefinirEnUnites(TypeDuree::MinutesParJour, 60 * (i % 900) + 30);
        FAnnuel->SetVal(annuel);
        // The lists were built once in DeclarerChamps, so a record pays for assigning them and not
        // for making their strings.
        FOptions->Val() = FListeOptions;
        FLangues->Val() = FListeLangues;
        FEffectif->SetVal(i % 35);
        FRemarque->SetVal(QString());
        FFamille->SetValeur(*ACible.GetOptionsFormat(), uint32_t(i), 1);
        return true;
    }

    // Set by the bench before the run; at 0 the first call for a record already ends the export.
    int32_t Nombre = 0;

protected:
    void DeclarerChamps() override
    {
        FNumero = Ajouter<TChampExportInteger>("NUMERO", "Numéro");
        FNom = Ajouter<TChampExportString>("NOM", "Nom");
        FPrenom = Ajouter<TChampExportString>("PRENOM", "Prénom");
        FNaissance = Ajouter<TChampExportDate>("NAISSANCE", "Naissance");
        FEntree = Ajouter<TChampExportDate>("ENTREE", "Entrée");
        FHebdo = Ajouter<TChampExportDuree>("HEBDO", "Hebdo");
        FAnnuel = Ajouter<TChampExportDuree>("ANNUEL", "Annuel");
        FOptions = Ajouter<TChampExportListe>("OPTIONS", "Options");
        FLangues = Ajouter<TChampExportListeSimple>("LANGUES", "Langues");
        FEffectif = Ajouter<TChampExportInteger>("EFFECTIF", "Effectif");
        FRemarque = Ajouter<TChampExportString>("REMARQUE", "Remarque");
        FFamille = AjouterChampType(Creer<TFamilleExportBanc>(QStringLiteral("FAMILLE"), QStringLiteral("Familles")));
        // One name per possible value of i % 997, prepared here so that formatting them is not
        // timed. The bound must stay equal to the modulus in ProchainTupleExport, or the index
        // could pass the end.
        for (int i = 0; i < 997; ++i)
            FNoms.push_back(QStringLiteral("Nom%1").arg(i));
        FListeOptions = {QStringLiteral("Latin"), QStringLiteral("Grec"), QStringLiteral("Théâtre")};
        FListeLangues = {QStringLiteral("Anglais"), QStringLiteral("Espagnol")};
    }

private:
    // Creates a field from its reference name and column title, adds it and returns it with its
    // own type, so that ProchainTupleExport can call SetVal without a cast. The family field is
    // added directly because it is built without the final flag.
    template <class T>
    T* Ajouter(const char* ANom, const char* AColonne)
    {
        return AjouterChampType(Creer<T>(QString::fromUtf8(ANom), QString::fromUtf8(AColonne), false));
    }

    // These pointers are not owned; they refer to the fields added by DeclarerChamps and stay null
    // until it has run.
    TChampExportInteger* FNumero = nullptr;
    TChampExportString* FNom = nullptr;
    TChampExportString* FPrenom = nullptr;
    TChampExportDate* FNaissance = nullptr;
    TChampExportDate* FEntree = nullptr;
    TChampExportDuree* FHebdo = nullptr;
    TChampExportDuree* FAnnuel = nullptr;
    TChampExportListe* FOptions = nullptr;
    TChampExportListeSimple* FLangues = nullptr;
    TChampExportInteger* FEffectif = nullptr;
    TChampExportString* FRemarque = nullptr;
    TFamilleExportBanc* FFamille = nullptr;
    std::vector<QString> FNoms;
    QString FPrenomTexte = QStringLiteral("Prénom");
    TDateTime FDateNaissance = EncodeDate(2010, 3, 1);
    ListeString FListeOptions;
    ListeString FListeLangues;
};

void BM_ExporterLignes(benchmark::State& AEtat)
{
    Possede<TExportBanc> exp = Creer<TExportBanc>();
    exp->Nombre = int32_t(AEtat.range(0));
    exp->SetNombreTuple(-1);
    test::TCibleExportEnregistreuse cible;
    cible.Garder = false;
    cible.Options().SetOptionListe(TypeFormatExportListe::tfelUneParColonne);
    cible.Options().SetSeparateurListe(QLatin1Char(';'));
    int64_t ecrits = 0;
    for (auto _ : AEtat) {
        // The family's columns replace it at each run: the correspondence is prepared for one.
        TCorrespondanceExport correspondance(QStringLiteral("ELEVES"));
        // Walks the fields in the order they were declared, which sets the order of the columns.
        // This preparation is timed, but it covers twelve fields whatever the number of lines.
        for (int32_t i = 0; i < exp->GetNbChamps(); ++i)
            correspondance.AjouterChampAExporter(exp->TImportExport::GetChamp(i));
        // Reset at each pass, so the "valeurs" counter gives the values of the last run alone,
        // counted by the target rather than computed as for the import.
        cible.NombreValeurs = 0;
        ecrits += exp->LancerExport(cible, correspondance, {}, nullptr);
    }
    if (ecrits != AEtat.range(0) * int64_t(AEtat.iterations()))
        AEtat.SkipWithError("des lignes n'ont pas été écrites");
    AEtat.counters["valeurs"] = double(cible.NombreValeurs);
    AEtat.SetItemsProcessed(AEtat.iterations() * AEtat.range(0));
}
BENCHMARK(BM_ExporterLignes)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    // Runs before the benches, and so before the first field is created.
    orv::InitialiserModule_exchange_champs();
    // No growth limits are passed here: linearity is read by comparing the lines per second at the
    // two sizes.
    return orv::bench::ExecuterBancs(argc, argv);
}
