/*
 * Runs an export in list form into a recording target and returns the lines it recorded. Each
 * field is resolved by its path on the export itself and added in the order of AChamps before the
 * launch.
 */
#include "exchange/ov/testing/ExportEnListeEssai.h"

#include "exchange/moteur/ChampExport.h"
#include "exchange/moteur/CorrespondanceExport.h"
#include "exchange/ov/base/ExportOV.h"
#include "exchange/testing/CibleExportEnregistreuse.h"

namespace orv::test {

std::vector<QStringList> ExporterEnListe(TExportOV& AExport, TBaseXiOV* ABase, const QString& AGenre,
                                         const QStringList& AChamps, QChar ASeparateur)
{
    // These settings stay on the caller's export after the return; a further call sets them again.
    AExport.SetXiBase(ABase);
    AExport.SetSurExportAutomatique(true);
    AExport.SetNombreTuple(-1);
    TCibleExportEnregistreuse cible;
    cible.Options().SetOptionListe(TypeFormatExportListe::tfelEnListe);
    cible.Options().SetSeparateurListe(ASeparateur);
    TCorrespondanceExport correspondance(AGenre);
    // A field the kind does not have gives no line at all, which the caller's test shows.
    for (const QString& nom : AChamps) {
        TChampExport* champ = AExport.GetChampParPath(nom);
        if (champ == nullptr)
            return {};
        correspondance.AjouterChampAExporter(champ);
    }
    AExport.LancerExport(cible, correspondance, nullptr, nullptr);
    // Returned as a copy, since the target ends with this call.
    return cible.Lignes;
}

} // namespace orv::test
