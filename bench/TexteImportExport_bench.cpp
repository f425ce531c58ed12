// The text sources and targets over files of 10,000 and 100,000 lines of 20 values, every other
// one quoted (holding the separator and doubled quotes): the lines read, split and delivered to
// 20 text fields by the separated-text source, and the same tuples written as separated text,
// fixed columns (12 characters each) and XML, all in UTF-8 in memory. Each line costs the same
// whatever the size, so x10 lines should cost x10 at most: the same lines per second at both
// sizes, and a linear fit (BigO, RMS near 0) over the two.
//
// Reported: lines per second ("items_per_second") and bytes read or written ("octets").

#include "core/serialisation/Stream.h"
#include "exchange/moteur/CorrespondanceExport.h"
#include "exchange/moteur/CorrespondanceImport.h"
#include "exchange/moteur/Export.h"
#include "exchange/moteur/Module.h"
#include "exchange/moteur/OptionsFormatImportExport.h"
#include "exchange/testing/ChampsTexteEssai.h"
#include "exchange/texte/CibleExportTxt.h"
#include "exchange/texte/CibleExportTxtColonnesFixes.h"
#include "exchange/texte/CibleExportTxtXML.h"
#include "exchange/texte/SourceImportTxt.h"
#include "ExecutionBancs.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include <cstdint>
#include <vector>

namespace {

using namespace orv;

constexpr int KNombreValeurs = 20;

// The values of line ALigne: unquoted texts and numbers, and texts that the writer must quote.
QStringList ValeursLigne(int64_t ALigne)
{
    QStringList valeurs;
    for (int k = 0; k < KNombreValeurs; ++k) {
        if (k % 2 == 0)
            valeurs.append(QStringLiteral("Valeur%1_%2").arg(ALigne % 9973).arg(k));
        else
            valeurs.append(QStringLiteral("Texte; \"%1\" %2").arg(k).arg(ALigne));
    }
    return valeurs;
}

// The file the separated-text target writes for those lines (UTF-8, header line).
QByteArray FichierSepare(int64_t ANombre)
{
    QByteArray octets("\xEF\xBB\xBF");
    QString entete;
    for (int k = 1; k <= KNombreValeurs; ++k)
        entete += (k > 1 ? QStringLiteral(";") : QString()) + QStringLiteral("Colonne%1").arg(k);
    octets += entete.toUtf8() + "\r\n";
    for (int64_t i = 1; i <= ANombre; ++i) {
        QString ligne;
        const QStringList valeurs = ValeursLigne(i);
        for (int k = 0; k < KNombreValeurs; ++k) {
            if (k > 0)
                ligne += QLatin1Char(';');
            if (k % 2 == 0)
                ligne += valeurs[k];
            else
                ligne += QLatin1Char('"') + QString(valeurs[k]).replace(QStringLiteral("\""), QStringLiteral("\"\"")) +
                         QLatin1Char('"');
        }
        octets += ligne.toUtf8() + "\r\n";
    }
    return octets;
}

void BM_LireFichierSepare(benchmark::State& AEtat)
{
    const QByteArray octets = FichierSepare(AEtat.range(0));
    TMemoryStream flux(octets);
    TOptionsFormatImportExport options;
    TSourceImportTxt source(flux, QLatin1Char(';'), 1, options);
    Possede<TCorrespondanceImport> correspondance;
    source.InitialiserCorrespondance(correspondance);
    std::vector<Possede<test::TChampImportTexteEssai>> champs;
    for (int k = 0; k < KNombreValeurs; ++k) {
        champs.push_back(FairePossede<test::TChampImportTexteEssai>(QStringLiteral("C%1").arg(k), false));
        correspondance->Associer(source.GetChampSource(k), champs.back().get());
    }
    int64_t lues = 0;
    for (auto _ : AEtat) {
        source.InitialiserSource();
        while (source.ProchainTupleImport()) {
            source.ImporterTuple(*correspondance);
            ++lues;
        }
    }
    if (lues != AEtat.range(0) * int64_t(AEtat.iterations()) || champs[1]->Val != ValeursLigne(AEtat.range(0))[1])
        AEtat.SkipWithError("des lignes ont été mal lues");
    AEtat.counters["octets"] = double(octets.size());
    AEtat.SetItemsProcessed(AEtat.iterations() * AEtat.range(0));
    AEtat.SetComplexityN(AEtat.range(0));
}
BENCHMARK(BM_LireFichierSepare)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

// An export of 20 text fields that hands out the lines' values.
class TExportTexteBanc : public TExport
{
public:
    void InitialiserExport(TCibleExport&) override { FCptData = 0; }
    bool ProchainTupleExport(TCibleExport&, TCorrespondanceExport&) override
    {
        if (FCptData >= static_cast<int32_t>(Lignes.size()))
            return false;
        const QStringList& valeurs = Lignes[static_cast<size_t>(FCptData++)];
        for (int k = 0; k < KNombreValeurs; ++k)
            FChamps[static_cast<size_t>(k)]->Val = valeurs[k];
        return true;
    }

    std::vector<QStringList> Lignes;

protected:
    void DeclarerChamps() override
    {
        for (int k = 1; k <= KNombreValeurs; ++k)
            FChamps.push_back(AjouterChampType(Creer<test::TChampExportTexteEssai>(
                QStringLiteral("CHAMP%1").arg(k), QStringLiteral("Colonne %1").arg(k))));
    }

private:
    std::vector<test::TChampExportTexteEssai*> FChamps;
};

enum class TypeCibleBanc { Separe, ColonnesFixes, XML };

template <TypeCibleBanc ACible>
void BM_EcrireFichier(benchmark::State& AEtat)
{
    Possede<TExportTexteBanc> exp = Creer<TExportTexteBanc>();
    exp->SetNombreTuple(-1);
    for (int64_t i = 1; i <= AEtat.range(0); ++i)
        exp->Lignes.push_back(ValeursLigne(i));
    TCorrespondanceExport correspondance(QStringLiteral("Table de banc"));
    TListeViewImportExportChampsComplet largeurs;
    for (int32_t k = 0; k < exp->GetNbChamps(); ++k) {
        correspondance.AjouterChampAExporter(exp->TImportExport::GetChamp(k));
        largeurs.push_back({exp->TImportExport::GetChamp(k)->GetPath(), {}, QString(), 12});
    }
    TOptionsFormatImportExport options;
    int64_t ecrits = 0;
    int64_t octets = 0;
    for (auto _ : AEtat) {
        TMemoryStream flux;
        if constexpr (ACible == TypeCibleBanc::Separe) {
            TCibleExportTxt cible(flux, TEncodage::UTF8(), QLatin1Char(';'), options);
            cible.SetAvecEntete(true);
            ecrits += exp->LancerExport(cible, correspondance, {}, nullptr);
        } else if constexpr (ACible == TypeCibleBanc::ColonnesFixes) {
            TCibleExportTxtColonnesFixes cible(flux, TEncodage::UTF8(), options);
            cible.SetTableLongueur(largeurs);
            ecrits += exp->LancerExport(cible, correspondance, {}, nullptr);
        } else {
            TCibleExportTxtXML cible(flux, TEncodage::UTF8(), options);
            ecrits += exp->LancerExport(cible, correspondance, {}, nullptr);
        }
        octets = flux.GetSize();
    }
    if (ecrits != AEtat.range(0) * int64_t(AEtat.iterations()))
        AEtat.SkipWithError("des lignes n'ont pas été écrites");
    AEtat.counters["octets"] = double(octets);
    AEtat.SetItemsProcessed(AEtat.iterations() * AEtat.range(0));
    AEtat.SetComplexityN(AEtat.range(0));
}
BENCHMARK_TEMPLATE(BM_EcrireFichier, TypeCibleBanc::Separe)
    ->Name("BM_EcrireTexteSepare")
    ->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);
BENCHMARK_TEMPLATE(BM_EcrireFichier, TypeCibleBanc::ColonnesFixes)
    ->Name("BM_EcrireColonnesFixes")
    ->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);
BENCHMARK_TEMPLATE(BM_EcrireFichier, TypeCibleBanc::XML)
    ->Name("BM_EcrireXML")
    ->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    orv::InitialiserModule_exchange_moteur();
    return orv::bench::ExecuterBancs(argc, argv);
}
