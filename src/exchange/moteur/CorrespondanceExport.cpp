/*
 * Keeps the columns of an export in the order they were chosen and walks them with a single
 * cursor, FIdxSousChamp. InitialiserArbre must run before the walk, since it can replace a
 * composite column by several others. The title walk and the value walk share the cursor, so
 * InitialiserParcoursArbre has to be called before each of them.
 */
#include "exchange/moteur/CorrespondanceExport.h"

#include "exchange/moteur/ChampExport.h"
#include "exchange/moteur/ExceptionsImportExport.h"
#include "exchange/moteur/OptionsFormatImportExport.h"

#include <new>

namespace orv {

TCorrespondanceExport::TCorrespondanceExport(const QString& ANomRacine) : FNomRacine(ANomRacine) {}

TCorrespondanceExport::~TCorrespondanceExport() = default;

void TCorrespondanceExport::AjouterChampAExporter(TChampImportExport* AChamp)
{
    if (AChamp == nullptr)
        return;
    // Removing first makes a field chosen again move to the end; NbChampsSources() is then read on
    // the shortened list.
    SupprimerChampAExporter(AChamp);
    Inserer(NbChampsSources(), AChamp->Nom(), AChamp);
}

void TCorrespondanceExport::SupprimerChampAExporter(const TChampImportExport* AChamp)
{
    for (int32_t i = 0; i < NbChampsSources(); ++i)
        if (FListe[static_cast<size_t>(i)].Champ == AChamp) {
            Supprimer(i);
            return;
        }
}

void TCorrespondanceExport::InitialiserArbre(const TOptionsFormatImportExport& AOptions)
{
    for (const TEntree& e : FListe)
        if (e.Champ != nullptr)
            e.Champ->Initialiser(AOptions);
    if (AOptions.OptionListe() != TypeFormatExportListe::tfelUneParColonne)
        return;
    // Ends up as the place of the last composite; earlier ones stay whole.
    int32_t composite = -1;
    for (int32_t i = 0; i < NbChampsSources(); ++i) {
        const TChampImportExport* champ = FListe[static_cast<size_t>(i)].Champ;
        if (champ != nullptr && champ->EstComposite())
            composite = i;
    }
    if (composite < 0)
        return;
    const TListeChampsImportExport sousChamps = FListe[static_cast<size_t>(composite)].Champ->GetListeSousChamps();
    // Each insertion pushes the composite one place further. With the composite at 0 and two
    // sub-fields, they take places 0 and 1, and the composite is removed at 0 + 2. The first loop
    // reached only the columns, so the sub-fields are initialised here.
    for (size_t k = 0; k < sousChamps.size(); ++k) {
        Inserer(composite + static_cast<int32_t>(k), sousChamps[k]->GetPath(), sousChamps[k]);
        sousChamps[k]->Initialiser(AOptions);
    }
    Supprimer(composite + static_cast<int32_t>(sousChamps.size()));
}

bool TCorrespondanceExport::GetNextNomColonne(TChampImportExport*& AChamp, QString& ANomColonne)
{
    if (FIdxSousChamp < 0 || FIdxSousChamp >= NbChampsSources())
        return false;
    AChamp = FListe[static_cast<size_t>(FIdxSousChamp)].Champ;
    ++FIdxSousChamp;
    if (const auto* champExport = dynamic_cast<const TChampExport*>(AChamp))
        ANomColonne = champExport->GetNomColonne();
    else
        ANomColonne = AChamp != nullptr ? AChamp->Nom() : QString();
    return true;
}

bool TCorrespondanceExport::GetNextDonneeExport(const TOptionsFormatImportExport& AFormat, TChampImportExport*& AChamp,
                                                QVariant& AData)
{
    if (FIdxSousChamp < 0 || FIdxSousChamp >= NbChampsSources())
        return false;
    AChamp = FListe[static_cast<size_t>(FIdxSousChamp)].Champ;
    if (AChamp == nullptr)
        throw EChampExportVide(QString());
    auto* champExport = dynamic_cast<TChampExport*>(AChamp);
    if (champExport == nullptr)
        throw EChampExportVide(AChamp->Nom());
    // The handlers that rethrow must stay before the broader ones: std::bad_alloc is a
    // std::exception and would otherwise be wrapped.
    try {
        champExport->GetAs(AFormat, AData);
    } catch (const EExceptionImportExport&) {
        throw;
    } catch (const Exception& e) {
        throw EWrappeurExceptionChampImportExport(AChamp->Nom(), e.Message());
    } catch (const std::bad_alloc&) {
        throw;
    } catch (const std::exception& e) {
        throw EWrappeurExceptionChampImportExport(AChamp->Nom(), QString::fromUtf8(e.what()));
    }
    // Reached only on success, so a caller can read the same column again after an error.
    ++FIdxSousChamp;
    return true;
}

int32_t TCorrespondanceExport::PlaceNouvelleEntree(const QString&) const { return NbChampsSources(); }

} // namespace orv
