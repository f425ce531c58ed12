#include "app/demarrage/exports/ExportateurCalendriersIcal.h"

#include "app/fichiers/ExportsAutomatiques.h"
#include "core/proprietes/Proprietes.h"
#include "display/moteur/AccesMoteursAffichage.h"
#include "platform/rtl/Possede.h"
#include "printing/ical/ExportIcalAutomatique.h"
#include "runtime/application/Progression.h"
#include "runtime/patience/PatienceSkinnee.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/base/MajGlobalesTablesXiOV.h"

namespace orv {

namespace {

class TExportateurCalendriersIcal : public IExportateurAutomatique
{
public:
    explicit TExportateurCalendriersIcal(TSourceCatalogueImpression ACatalogue) : FCatalogue(std::move(ACatalogue)) {}

    void ExporterAutomatiquement(int32_t AFrequence) override
    {
        // The base being saved or closed: the start-up's open base, the one the files manager runs
        // the exports for.
        TBaseXiOV* base = DonnerBaseXiOVCourante();
        if (!base || !base->ParametresTaches())
            return;
        TContexteExportIcalAutomatique contexte;
        // The course texts and file options saved under the kind's key in the print catalogue
        // (the automatic export dialog's); none without a catalogue or a declared key.
        contexte.LireReglagesImpression = [catalogue = FCatalogue ? FCatalogue() : nullptr](const QString& ACle) {
            const TProprietes* reglages = catalogue ? catalogue->GetProprietes(ACle) : nullptr;
            return reglages ? reglages->CreerCopie() : Possede<TProprietes>();
        };
        // The calendars of every teacher may take a few seconds at each save: the user sees them
        // being written.
        const IPtr<IProgression> progression = CreerPatienceSkinnee(QString(), SXPOPourcentageProgression);
        contexte.Progression = progression.get();
        ExporterIcalAutomatiqueTousGenres(*base, AFrequence == FrequenceExportFermeture
                                              ? TypeFrequenceImportExport::FE_Fermeture
                                              : TypeFrequenceImportExport::FE_Enregistrement,
                                          false, contexte);
    }

private:
    TSourceCatalogueImpression FCatalogue;
};

} // namespace

Possede<IExportateurAutomatique> CreerExportateurCalendriersIcal(TSourceCatalogueImpression ACatalogue)
{
    return FairePossede<TExportateurCalendriersIcal>(std::move(ACatalogue));
}

} // namespace orv
