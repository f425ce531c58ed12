/*
 * Replays a fixed list of text lines as an import, with a cursor that starts before the first
 * line. A run calls InitialiserSource, then ProchainTupleImport and ImporterTuple in turn until
 * the former returns false, then FinaliserSource. The journal and the SurTuple hook let a test
 * observe or interrupt those steps.
 */
#include "exchange/testing/SourceImportScriptee.h"

#include "exchange/moteur/CorrespondanceImport.h"

#include <algorithm>

namespace orv::test {

TSourceImportScriptee::TSourceImportScriptee(const QStringList& AColonnes, std::vector<QStringList> ALignes)
    : FLignes(std::move(ALignes))
{
    FChampSource = AColonnes;
    FOptionsFormat = &FOptions;
}

TSourceImportScriptee::~TSourceImportScriptee() = default;

void TSourceImportScriptee::Noter(const QString& AEtape)
{
    if (Journal != nullptr)
        Journal->append(AEtape);
}

void TSourceImportScriptee::InitialiserSource()
{
    FCourante = -1;
    Noter(QStringLiteral("InitialiserSource"));
}

bool TSourceImportScriptee::ProchainTupleImport()
{
    // With two lines the cursor goes -1, 0, 1; the third call returns false and leaves it at 1.
    if (FCourante + 1 >= static_cast<int32_t>(FLignes.size()))
        return false;
    ++FCourante;
    return true;
}

void TSourceImportScriptee::ImporterTuple(TCorrespondanceImport& ACorrespondance)
{
    // Noted before SurTuple runs, so a tuple whose hook throws still appears in the journal.
    Noter(QStringLiteral("ImporterTuple %1").arg(FCourante + 1));
    if (SurTuple)
        SurTuple(FCourante + 1);
    // Needs a preceding ProchainTupleImport that returned true: at -1 there is no line to read.
    const QStringList& ligne = FLignes[static_cast<size_t>(FCourante)];
    // A short line leaves its last columns unnotified; values beyond the columns are ignored.
    const qsizetype n = std::min(ligne.size(), FChampSource.size());
    for (qsizetype i = 0; i < n; ++i)
        ACorrespondance.NotifierDonneeImport(FChampSource[i], *FOptionsFormat, QVariant(ligne[i]));
}

void TSourceImportScriptee::FinaliserSource() { Noter(QStringLiteral("FinaliserSource")); }

void TSourceImportScriptee::InitialiserCorrespondance(Possede<TCorrespondanceImport>& ACorrespondance)
{
    if (!ACorrespondance)
        ACorrespondance = FairePossede<TCorrespondanceImport>(true);
    else
        ACorrespondance->Vider();
    for (const QString& colonne : FChampSource)
        ACorrespondance->Associer(colonne, nullptr);
}

} // namespace orv::test
