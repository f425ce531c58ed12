// The rows of the settings pages: the establishment's, the preferences, the time, the statuses
// and security settings, the course types, calendars and weights, the course templates and the
// course families.

#include "app/commandesmenus/MondeReductionListeProgramme.h"
#include "app/famillesprogramme/FamillesProgramme.h"
#include "app/famillesprogramme/LignesFamillesProgramme.h"
#include "app/mondes/etablissement/EcransEtablissement.h"
#include "app/mondes/familles/EcransFamilles.h"
#include "app/mondes/modelescours/EcransModelesCours.h"
#include "app/mondes/parametres/EcransParametresEtablissement.h"
#include "app/mondes/parametreslistes/EcransParametresListes.h"
#include "app/mondes/preferences/EcransPreferences.h"
#include "app/mondes/temps/EcransParametresTemps.h"
#include "app/mondes/typologies/EcransTypologies.h"
#include "printing/listes/DefinitionImpressionOV.h"
#include "rules/extraction/ContexteExtraction.h"
#include "rules/extraction/ExtractionRessources.h"
#include "screens/cours/fiche/EcrFicheCours.h"
#include "screens/cours/fiche/GestionFicheCours.h"

namespace orv {

namespace {

// The course sheet's window, the parent of the pages' boxes.
std::function<QWidget*()> FenetreFiche(const TContexteFamillesProgramme& AContexte)
{
    return [fenetre = AContexte.FenetreFicheCours]() -> QWidget* {
        TGestionFicheCours* f = fenetre ? fenetre() : nullptr;
        return f ? f->Fenetre() : nullptr;
    };
}

} // namespace

namespace familles {

void ParametresEtablissement(TFamillesProgramme& AFamilles)
{
    (void)AFamilles.Ajouter(CreerEcransParametresEtablissement(AFamilles.Registre(), AFamilles.SourceBase()));
}

void Preferences(TFamillesProgramme& AFamilles)
{
    const TContexteFamillesProgramme& c = AFamilles.Contexte();
    TContexteEcransPreferences preferences;
    preferences.FicheCours = FenetreFiche(c);
    preferences.Base = AFamilles.SourceBase();
    // The language page switches the interface through the label step.
    preferences.Langue = c.Langue;
    // The general display page's content reduction, applied to the lists when the page goes.
    preferences.Reduction = std::make_shared<TMondeReductionListeProgramme>(AFamilles.SourceBase());
    preferences.Catalogue = AFamilles.Catalogue();
    (void)AFamilles.Ajouter(CreerEcransPreferences(AFamilles.Registre(), std::move(preferences)));
}

// The report of the students shared between parts extracts what it lists through the Extract
// menu's state, as the base verification does.
void Etablissement(TFamillesProgramme& AFamilles)
{
    const TContexteFamillesProgramme& c = AFamilles.Contexte();
    TProceduresElevesEtablissement eleves;
    eleves.ExtraireConcernes = [extraire = c.SurExtraction](const std::vector<uint32_t>& ACours,
                                                            const std::vector<uint32_t>& AGroupes) {
        if (extraire)
            extraire([&](const TContexteExtraction& C) { TExtractionRessources(C).ExtraireCoursEtGroupesConcernes(ACours, AGroupes); });
    };
    (void)AFamilles.Ajouter(CreerEcransEtablissement(AFamilles.Registre(), AFamilles.SourceBase(), FenetreFiche(c), std::move(eleves)));
}

void ParametresTemps(TFamillesProgramme& AFamilles)
{
    (void)AFamilles.Ajouter(CreerEcransParametresTemps(AFamilles.Registre(), AFamilles.Contexte().DemanderRafraichissementDomaine));
}

void StatutsEnseignants(TFamillesProgramme& AFamilles)
{
    (void)AFamilles.Ajouter(CreerEcransStatutsEnseignants(AFamilles.Registre(), AFamilles.SourceBase()));
}

void ParametresSecurite(TFamillesProgramme& AFamilles)
{
    (void)AFamilles.Ajouter(CreerEcransParametresSecurite(AFamilles.Registre(), AFamilles.SourceBase()));
}

// The course types, whose editors the selection dialog is handed.
void Typologies(TFamillesProgramme& AFamilles)
{
    (void)AFamilles.Ajouter(CreerEcransTypologies(AFamilles.Registre(), AFamilles.SourceBase(), *AFamilles.Contexte().Selection));
}

void Calendriers(TFamillesProgramme& AFamilles)
{
    (void)AFamilles.Ajouter(CreerEcransCalendriers(AFamilles.Registre(), AFamilles.Catalogue()));
}

void Ponderations(TFamillesProgramme& AFamilles)
{
    (void)AFamilles.Ajouter(CreerEcransPonderations(AFamilles.Registre()));
}

void ModelesCours(TFamillesProgramme& AFamilles)
{
    (void)AFamilles.Ajouter(CreerEcransModelesCours(AFamilles.Registre()));
}

void DisponibiliteStandard(TFamillesProgramme& AFamilles)
{
    (void)AFamilles.Ajouter(CreerEcransDisponibiliteStandard(AFamilles.Registre()));
}

void Familles(TFamillesProgramme& AFamilles)
{
    (void)AFamilles.Ajouter(CreerEcransFamilles(AFamilles.Registre()));
}

} // namespace familles

} // namespace orv
