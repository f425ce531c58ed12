/*
 * Exports the open base as an SQL script when the automatic exports call it. Each run reads the
 * current base and its net afresh and stops if either, or the base's task settings, is missing. It
 * then fills a context with the net, the version text, the journal, the confirmed place and a
 * maker of waiting boxes, and passes it on with the SQL settings. The exporter itself keeps no
 * state between runs.
 */
#include "app/demarrage/exports/ExportateurScriptSQL.h"

#include "app/fichiers/ExportsAutomatiques.h"
#include "timetable/parametres/LieuxConfirmes.h"
#include "core/objet/DictionnaireExtensions.h"
#include "core/objet/InformationApplication.h"
#include "data/base/NetBase.h"
#include "data/basexi/ListeNetBases.h"
#include "exchange/scriptsql/ExportAutoSQL.h"
#include "platform/rtl/Possede.h"
#include "runtime/application/JournauxEvenements.h"
#include "runtime/application/Progression.h"
#include "runtime/patience/PatienceSkinnee.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/base/MajGlobalesTablesXiOV.h"
#include "timetable/parametres/ParametresParametresTaches.h"

namespace orv {

namespace {

// The program's name, edition, year and version numbers.
QString VersionComplete()
{
    const IPtr<IInformationApplicationOV> info = DonnerInformationApplicationOV();
    // Without application information the version is an empty string, and the export still runs.
    return info ? info->StrVersionOV(4, true, TypeApplicationReseau::AR_Defaut, true).trimmed() : QString();
}

class TExportateurScriptSQL : public IExportateurAutomatique
{
public:
    void ExporterAutomatiquement(int32_t AFrequence) override
    {
        const TBaseXiOV* base = DonnerBaseXiOVCourante();
        auto* net = dynamic_cast<TNetBase*>(DonnerNetBaseCourante());
        if (!base || !net || !base->ParametresTaches())
            return;
        // The context takes a bare pointer, so this local IPtr must live until
        // ExecuterExportAutoSQL returns.
        const IPtr<IJournauxEvenements> journaux = DonnerExtension<IJournauxEvenements>();
        TContexteExportAutoSQL contexte;
        contexte.NetBase = net;
        contexte.Version = VersionComplete();
        contexte.Journaux = journaux.get();
        contexte.LieuConfirme = LieuConfirmePourBase(net->GetNomBase());
        // A maker is passed rather than a box, so that the run chooses the label and the moment;
        // the box is of the endless kind, with no percentage to feed.
        contexte.CreerPatience = [](const QString& ALibelle) { return CreerPatienceSkinnee(ALibelle, SXPOInfinie); };
        // Told in the journal by the run itself, success or failure.
        (void)ExecuterExportAutoSQL(base->ParametresTaches()->ExportAutoSQL(),
                                    AFrequence == FrequenceExportFermeture ? TypeFrequenceImportExport::FE_Fermeture
                                                                           : TypeFrequenceImportExport::FE_Enregistrement,
                                    contexte);
    }
};

} // namespace

Possede<IExportateurAutomatique> CreerExportateurScriptSQL()
{
    return FairePossede<TExportateurScriptSQL>();
}

} // namespace orv
