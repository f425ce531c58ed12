/*
 * Fills a table of texts in memory from an export run, by walking the tree of the correspondence.
 * InitialiserCible must come first: it prepares that tree and fixes the columns, and ExporterTuple
 * then walks it once per tuple and adds a line. The getters read the table at any time, even
 * before a run.
 */
#include "exchange/simulation/CibleExportSimul.h"

#include "exchange/moteur/ChampImportExport.h"
#include "exchange/moteur/CorrespondanceExport.h"
#include "exchange/moteur/OptionsFormatImportExport.h"

#include <QVariant>

namespace orv {

TCibleExportSimul::TCibleExportSimul(TOptionsFormatImportExport* AOptionsFormat) : FOptionsFormat(AOptionsFormat) {}

TCibleExportSimul::~TCibleExportSimul() = default;

void TCibleExportSimul::InitialiserCible(TCorrespondanceExport& ACorrespondance)
{
    // Clearing first lets the same target serve several runs.
    FTableLignes.clear();
    FNomColonne.clear();
    ACorrespondance.InitialiserArbre(*FOptionsFormat);
    QStringList chemins;
    ACorrespondance.InitialiserParcoursArbre();
    TChampImportExport* champ = nullptr;
    QString titre;
    while (ACorrespondance.GetNextNomColonne(champ, titre)) {
        // A column without a field still takes a cell, with an empty path, so paths and titles
        // keep the same indexes.
        chemins.append(champ != nullptr ? champ->GetPath() : QString());
        FNomColonne.append(titre);
    }
    ACorrespondance.FinaliserParcoursArbre();
    FNombreChamps = static_cast<int32_t>(chemins.size());
    FTableLignes.push_back(std::move(chemins));
}

void TCibleExportSimul::ExporterTuple(TCorrespondanceExport& ACorrespondance)
{
    // Made apart and added whole: a value that raises leaves no half line behind.
    QStringList ligne;
    ligne.reserve(FNombreChamps);
    ACorrespondance.InitialiserParcoursArbre();
    TChampImportExport* champ = nullptr;
    QVariant valeur;
    while (ACorrespondance.GetNextDonneeExport(*FOptionsFormat, champ, valeur)) {
        ligne.append(valeur.toString());
        // Emptied so that no value is carried over into the next column.
        valeur.clear();
    }
    ACorrespondance.FinaliserParcoursArbre();
    FTableLignes.push_back(std::move(ligne));
}

QString TCibleExportSimul::GetValue(int32_t ALigne, int32_t AColonne) const
{
    if (ALigne < 0 || ALigne >= GetNombreLigne())
        return QString();
    // The cast comes after the test for negative lines, which would otherwise become huge indexes.
    const QStringList& ligne = FTableLignes[static_cast<size_t>(ALigne)];
    return AColonne >= 0 && AColonne < ligne.size() ? ligne[AColonne] : QString();
}

QString TCibleExportSimul::GetNomColonne(int32_t AColonne) const
{
    return AColonne >= 0 && AColonne < FNomColonne.size() ? FNomColonne[AColonne] : QString();
}

int32_t TCibleExportSimul::GetNombreColonne() const
{
    return FTableLignes.empty() ? 0 : static_cast<int32_t>(FTableLignes.front().size());
}

} // namespace orv
