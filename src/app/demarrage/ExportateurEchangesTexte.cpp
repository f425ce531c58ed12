/*
 * Runs the base's automatic text exports or imports at a given frequency, with one class serving
 * both directions through a flag fixed at construction. A run takes the current base, fills a
 * context with its types, its task settings, the event journals and a maker of progress windows,
 * then hands that context to the export or the import trigger. Imports get two more callbacks,
 * over a world built for that one run.
 */
#include "app/demarrage/ExportateurEchangesTexte.h"

#include "app/fichiers/ExportsAutomatiques.h"
#include "app/mondes/echanges/MondeImportProgramme.h"
#include "core/objet/DictionnaireExtensions.h"
#include "exchange/auto/ContexteEchangesAutomatiques.h"
#include "exchange/auto/ExportsTexteAutomatiques.h"
#include "exchange/auto/ImportsTexteAutomatiques.h"
#include "platform/rtl/Possede.h"
#include "runtime/application/JournauxEvenements.h"
#include "runtime/application/Progression.h"
#include "runtime/patience/PatienceSkinnee.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/base/MajGlobalesTablesXiOV.h"
#include "timetable/parametres/ParametresParametresTaches.h"
#include "users/parametres/RegistreParametresUtilisateur.h"

#include <optional>

namespace orv {

namespace {

class TExportateurEchangesTexte : public IExportateurAutomatique
{
public:
    explicit TExportateurEchangesTexte(bool AImport) : FImport(AImport) {}

    void ExporterAutomatiquement(int32_t AFrequence) override
    {
        TBaseXiOV* base = DonnerBaseXiOVCourante();
        // With no open base, or a base without task settings, the run ends here silently.
        if (!base || !base->ParametresTaches())
            return;
        // The context takes a bare pointer, so this local keeps the journals alive until the
        // trigger returns.
        const IPtr<IJournauxEvenements> journaux = DonnerExtension<IJournauxEvenements>();
        TContexteEchangesAutomatiques contexte;
        contexte.Types = TContexteTypesOV::DepuisBase(*base, false, false);
        contexte.Taches = base->ParametresTaches();
        contexte.Journaux = journaux.get();
        contexte.CreerPatience = [](const QString& ALibelle) {
            return CreerPatienceSkinnee(ALibelle, SXPOPourcentageProgression);
        };
        // A frequency other than FrequenceExportFermeture counts as a save.
        const TypeFrequenceImportExport frequence = AFrequence == FrequenceExportFermeture
                                                        ? TypeFrequenceImportExport::FE_Fermeture
                                                        : TypeFrequenceImportExport::FE_Enregistrement;
        if (!FImport) {
            DeclencherExportsAutomatiques(frequence, contexte);
            return;
        }
        // The kinds are handed what the import dialog hands them, through the same world.
        std::optional<TMondeImportProgramme> monde;
        // Without user settings the world stays empty: the imports still run, and both callbacks
        // do nothing.
        if (TParametresUtilisateur* parametres = DonnerParametresUtilisateur())
            monde.emplace(*base, *parametres);
        // Both callbacks refer to the local world, so they are valid only during this call.
        contexte.PreparerImport = [&monde](TImport& AImport) {
            if (monde)
                monde->PreparerImport(AImport);
        };
        contexte.RafraichirAffichage = [&monde] {
            if (monde)
                monde->RafraichirAffichageCourant(true);
        };
        DeclencherImportsAutomatiques(frequence, contexte);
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
