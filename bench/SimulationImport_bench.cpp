// The import preview over a kind of twelve fields (integers, texts, dates, durations, lists and
// a family bound to two columns): files of 2,000 and 20,000 lines of tab-separated text in memory,
// previewed on their first 10 lines and on all of them. One iteration is one re-run of the
// preview over the source the dialog made once, which is what every change of the mapping costs:
// the diagnostics dropped, the correspondence checked, the source rewound and its lines read,
// every previewed cell given to its real field and every line to the kind's validation.
//
// What to read: the time of one re-run at each size, and its growth from 2,000 to 20,000 lines.
// All lines: linear (x10 lines, x10 the time at most). The first 10 lines: the time a rewound
// source takes to read its file again, which grows with the file while the lines diagnosed stay
// 10.
//
// Reported: the lines diagnosed per second ("items_per_second") and the file's lines ("fichier").

#include "core/proprietes/Proprietes.h"
#include "core/serialisation/Stream.h"
#include "exchange/champs/ChampImportDate.h"
#include "exchange/champs/ChampImportDuree.h"
#include "exchange/champs/ChampImportFamille.h"
#include "exchange/champs/ChampImportInteger.h"
#include "exchange/champs/ChampImportListe.h"
#include "exchange/champs/ChampImportString.h"
#include "exchange/moteur/CorrespondanceImport.h"
#include "exchange/moteur/Import.h"
#include "exchange/moteur/OptionsFormatImportExport.h"
#include "exchange/moteur/SourceImport.h"
#include "exchange/simulation/ImportSimulation.h"
#include "exchange/simulation/Module.h"
#include "exchange/simulation/ViewImportSimulation.h"
#include "ExecutionBancs.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include <cstdint>

namespace {

using namespace orv;

// The fields the columns "1" to "13" are bound to, in the order of the lines.
const char* const KChampsApercu[] = {"NUMERO", "NOM",      "PRENOM",   "NAISSANCE", "ENTREE", "HEBDO",  "ANNUEL",
                                     "OPTIONS", "LANGUES", "EFFECTIF", "REMARQUE",  "FAMILLE", "FAMILLE"};

class TFamilleApercuBanc : public TChampImportFamille
{
public:
    using TChampImportFamille::TChampImportFamille;

protected:
    void CreerEtAssocierFamille(const QString& AFamille, uint32_t) override
    {
        QString famille;
        QString sousFamille;
        DecomposerFamille(AFamille, famille, sousFamille);
        ++FNbCreationSousFamille;
    }
};

class TImportApercuBanc : public TImport
{
public:
    void InitialiserImport(TCorrespondanceImport& ACorrespondance) override { Famille->InitialiserImport(ACorrespondance); }
    void ValiderEtTransfererImport(TCorrespondanceImport&, const TypeHandlerImportExport&) override {}
    bool ValiderTuple(int32_t ANumeroLigne, TCorrespondanceImport&, const TypeHandlerImportExport&) override
    {
        Famille->CreerEtAssocierFamilles(uint32_t(ANumeroLigne));
        return true;
    }

    TFamilleApercuBanc* Famille = nullptr;

protected:
    void DeclarerChamps() override
    {
        AjouterChamp(Creer<TChampImportInteger>(QStringLiteral("NUMERO"), true));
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
        Famille = AjouterChampType(Creer<TFamilleApercuBanc>(QStringLiteral("FAMILLE"), false));
    }
};

// A header line and ANombre lines of 13 values; one line in 50 has a date the field refuses, so
// that the preview has diagnostics to make.
QByteArray FichierApercu(int64_t ANombre)
{
    QByteArray octets("\xEF\xBB\xBF");
    octets += "Numéro\tNom\tPrénom\tNaissance\tEntrée\tHebdo\tAnnuel\tOptions\tLangues\tEffectif\tRemarque\tDisciplines\t"
              "Niveaux\r\n";
    for (int64_t i = 1; i <= ANombre; ++i) {
        const QString naissance =
            i % 50 == 0 ? QStringLiteral("31/02/20x0") : QStringLiteral("%1/03/2010").arg(1 + i % 28, 2, 10, QLatin1Char('0'));
        const QStringList valeurs{QString::number(i),
                                  QStringLiteral("Nom%1").arg(i % 997),
                                  QStringLiteral("Prénom"),
                                  naissance,
                                  QStringLiteral("01/09/2024"),
                                  QStringLiteral("%1h30").arg(i % 30),
                                  QStringLiteral("%1,5").arg(i % 900),
                                  QStringLiteral("Latin;Grec;Théâtre"),
                                  QStringLiteral("Anglais;Espagnol"),
                                  QString::number(i % 35),
                                  QString(),
                                  QStringLiteral("<Disciplines> Maths;Physique"),
                                  QStringLiteral("<Niveau> 6e")};
        octets += valeurs.join(QLatin1Char('\t')).toUtf8() + "\r\n";
    }
    return octets;
}

// Arguments: the file's lines, then 0 for the first 10 lines or 1 for all of them.
void BM_RejouerApercu(benchmark::State& AEtat)
{
    const int64_t nombre = AEtat.range(0);
    const bool toutVoir = AEtat.range(1) != 0;
    TMemoryStream flux(FichierApercu(nombre));
    TViewImportSimulation vue(TypeSourceImport::tsiTexteAvecSeparateur);
    TProprietes general;
    general.Affecter(QStringLiteral("TOUTVOIR"), TypeValeurProp::DepuisBoolean(toutVoir));
    vue.LireOptions(general);
    vue.OptionsFormat().SetSeparateurListe(QLatin1Char(';'));
    vue.SetFichier(&flux, QStringLiteral("eleves.txt"));
    Possede<TSourceImport> source = vue.InitSourceImport(true);
    Possede<TCorrespondanceImport> correspondance;
    source->InitialiserCorrespondance(correspondance);
    Possede<TImportApercuBanc> import = Creer<TImportApercuBanc>();
    for (int i = 0; i < int(std::size(KChampsApercu)); ++i)
        correspondance->Associer(QString::number(i + 1), import->ChercherChampParNomRef(QString::fromUtf8(KChampsApercu[i])));

    int64_t lignes = 0;
    for (auto _ : AEtat) {
        SimulerImport(vue, *import, *correspondance, *source);
        lignes += vue.GetNbLignes();
    }
    const int64_t attendues = toutVoir ? nombre : 10;
    if (lignes != attendues * int64_t(AEtat.iterations()))
        AEtat.SkipWithError("l'aperçu n'a pas diagnostiqué les lignes attendues");
    QString message, valeur;
    TypeSolutionErreurImportation statut{};
    vue.GetInfosChamp(QStringLiteral("4"), toutVoir ? 50 : 10, message, statut, valeur);
    if (toutVoir && statut == TypeSolutionErreurImportation::SEI_OK)
        AEtat.SkipWithError("la date refusée n'a pas été diagnostiquée");
    AEtat.counters["fichier"] = double(nombre);
    AEtat.SetItemsProcessed(lignes);
}
BENCHMARK(BM_RejouerApercu)
    ->ArgNames({"lignes", "tout"})
    ->Args({2000, 0})
    ->Args({20000, 0})
    ->Args({2000, 1})
    ->Args({20000, 1})
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    orv::InitialiserModule_exchange_simulation();
    // The whole file previewed again grows with the file (linear); the first ten lines only with
    // its decoding, which the rewound source does again.
    return orv::bench::ExecuterBancs(argc, argv, {{"BM_RejouerApercu/lignes:n/tout:1", 12, 10}});
}
