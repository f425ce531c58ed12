/*
 * Keeps an export in memory: column titles when the target is initialised, then the values of each
 * tuple as a row of text. Every walk over the correspondence is opened and closed by its own pair
 * of calls, and the same FOptions serve the tree, the values and the caller.
 */
#include "exchange/testing/CibleExportEnregistreuse.h"

#include "exchange/moteur/CorrespondanceExport.h"

namespace orv::test {

TCibleExportEnregistreuse::TCibleExportEnregistreuse() = default;

TCibleExportEnregistreuse::~TCibleExportEnregistreuse() = default;

void TCibleExportEnregistreuse::Noter(const QString& AEtape)
{
    if (Journal != nullptr)
        Journal->append(AEtape);
}

void TCibleExportEnregistreuse::InitialiserCible(TCorrespondanceExport& ACorrespondance)
{
    Noter(QStringLiteral("InitialiserCible"));
    FNumero = 0;
    ACorrespondance.InitialiserArbre(FOptions);
    Titres.clear();
    ACorrespondance.InitialiserParcoursArbre();
    TChampImportExport* champ = nullptr;
    QString titre;
    while (ACorrespondance.GetNextNomColonne(champ, titre))
        Titres.append(titre);
    ACorrespondance.FinaliserParcoursArbre();
}

void TCibleExportEnregistreuse::ExporterTuple(TCorrespondanceExport& ACorrespondance)
{
    ++FNumero;
    Noter(QStringLiteral("ExporterTuple %1").arg(FNumero));
    // Called after the journal entry and before any value is read, so a test can step in at a
    // chosen tuple number.
    if (SurTuple)
        SurTuple(FNumero);
    QStringList ligne;
    ACorrespondance.InitialiserParcoursArbre();
    TChampImportExport* champ = nullptr;
    QVariant valeur;
    while (ACorrespondance.GetNextDonneeExport(FOptions, champ, valeur)) {
        // Values are fetched and counted even when rows are not kept.
        ++NombreValeurs;
        if (Garder)
            ligne.append(valeur.toString());
        // Emptied so that a field which sets nothing does not repeat the previous field's value.
        valeur.clear();
    }
    ACorrespondance.FinaliserParcoursArbre();
    if (Garder)
        Lignes.push_back(std::move(ligne));
}

void TCibleExportEnregistreuse::FinaliserCible() { Noter(QStringLiteral("FinaliserCible")); }

TOptionsFormatImportExport* TCibleExportEnregistreuse::GetOptionsFormat() const { return &FOptions; }

} // namespace orv::test
