#include "app/demarrage/ExportateurCalendriersIcal.h"

#include "app/fichiers/ExportsAutomatiques.h"
#include "core/proprietes/Proprietes.h"
#include "printing/ical/ExportIcalAutomatique.h"

namespace orv {

namespace {

class TExportateurCalendriersIcal : public IExportateurAutomatique
{
public:
    void ExporterAutomatiquement(int32_t AFrequence) override
    {
        TContexteExportIcalAutomatique contexte;
        // The print catalogue keeps no saved print settings yet: the calendars take the
        // default course texts and file options.
        contexte.LireReglagesImpression = [](const QString&) { return std::unique_ptr<TProprietes>(); };
        ExporterIcalAutomatiqueTousGenres(AFrequence == FrequenceExportFermeture
                                              ? TypeFrequenceImportExport::FE_Fermeture
                                              : TypeFrequenceImportExport::FE_Enregistrement,
                                          false, contexte);
    }
};

} // namespace

std::unique_ptr<IExportateurAutomatique> CreerExportateurCalendriersIcal()
{
    return std::make_unique<TExportateurCalendriersIcal>();
}

} // namespace orv
