/*
 * Starts the text exports or the text imports of the open base through one class, whose flag, set
 * by the creating function, picks the direction and goes with the base to the shared trigger at
 * each run.
 */
#include "app/demarrage/exports/ExportateurEchangesTexte.h"

#include "app/fichiers/ExportsAutomatiques.h"
#include "app/mondes/echanges/EchangesAutomatiquesProgramme.h"
#include "platform/rtl/Possede.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/base/MajGlobalesTablesXiOV.h"
#include "timetable/parametres/ParametresParametresTaches.h"

namespace orv {

namespace {

class TExportateurEchangesTexte : public IExportateurAutomatique
{
public:
    explicit TExportateurEchangesTexte(bool AImport) : FImport(AImport) {}

    void ExporterAutomatiquement(int32_t AFrequence) override
    {
        TBaseXiOV* base = DonnerBaseXiOVCourante();
        if (!base)
            return;
        // FrequenceExportFermeture becomes FE_Fermeture and any other value becomes
        // FE_Enregistrement, so a frequency added later would run as a save until it is mapped
        // here.
        DeclencherEchangesTexteProgramme(*base, FImport,
                                         AFrequence == FrequenceExportFermeture ? TypeFrequenceImportExport::FE_Fermeture
                                                                                : TypeFrequenceImportExport::FE_Enregistrement);
    }

private:
    bool FImport;
};

} // namespace

Possede<IExportateurAutomatique> CreerExportateurExportsTexte()
{
    return FairePossede<TExportateurEchangesTexte>(false);
}

Possede<IExportateurAutomatique> CreerExportateurImportsTexte()
{
    return FairePossede<TExportateurEchangesTexte>(true);
}

} // namespace orv
