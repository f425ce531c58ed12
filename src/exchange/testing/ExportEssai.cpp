/*
 * Serves the rows of Donnees as export tuples: ProchainTupleExport takes the next row and puts its
 * texts in the fields made by DeclarerChamps. InitialiserExport goes back to the first row, so one
 * object can export several times.
 */
#include "exchange/testing/ExportEssai.h"

namespace orv::test {

void TExportEssai::DeclarerChamps()
{
    AjouterChamp(Creer<TChampExportTexteEssai>(QStringLiteral("CODE"), QStringLiteral("Code")));
    AjouterChamp(TChampImportExport::CreateComposite(
        QStringLiteral("ADRESSE"),
        ListeChamps(Creer<TChampExportTexteEssai>(QStringLiteral("RUE"), QStringLiteral("Rue")),
                    Creer<TChampExportTexteEssai>(QStringLiteral("VILLE"), QStringLiteral("Ville"))),
        false));
}

// dynamic_cast gives null when the field found is of another class.
TChampExportTexteEssai* TExportEssai::Champ(const QString& ANom) const
{
    return dynamic_cast<TChampExportTexteEssai*>(ChercherChampParNomRef(ANom));
}

void TExportEssai::Noter(const QString& AEtape)
{
    if (Journal != nullptr)
        Journal->append(AEtape);
}

void TExportEssai::InitialiserExport(TCibleExport&)
{
    FSuivante = 0;
    FCptData = 0;
    Noter(QStringLiteral("InitialiserExport"));
}

void TExportEssai::FinaliserExport() { Noter(QStringLiteral("FinaliserExport")); }

bool TExportEssai::ProchainTupleExport(TCibleExport&, TCorrespondanceExport&)
{
    if (FSuivante >= Donnees.size())
        return false;
    const QStringList& ligne = Donnees[FSuivante++];
    const char* noms[] = {"CODE", "RUE", "VILLE"};
    // A short row blanks the fields it lacks, so no text stays from the tuple before: {"A1", "Rue
    // X"} leaves VILLE empty.
    for (qsizetype i = 0; i < 3; ++i)
        Champ(QString::fromUtf8(noms[i]))->Val = i < ligne.size() ? ligne[i] : QString();
    FCptData = static_cast<int32_t>(FSuivante);
    return true;
}

} // namespace orv::test
