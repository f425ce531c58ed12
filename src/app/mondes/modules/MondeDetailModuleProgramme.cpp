/*
 * Completes the shared detail world with what concerns modules: the list's selection, its count
 * text and its rows, and the changes to a module's subjects. The two choice methods follow one
 * sequence: run the choice, update the list's rows for the same modules, then refresh the current
 * display.
 */
#include "app/mondes/modules/MondeDetailModuleProgramme.h"

#include "app/mondes/cursus/MondeDetailCursusModulesProgrammeCorps.h"
#include "data/acces/FonctionsModules.h"
#include "display/moteur/RafraichirAffichage.h"
#include "domain/matieres/Matiere.h"
#include "runtime/application/Dialogues.h"
#include "screens/cursus/modules/EcrListeModule.h"

namespace orv {

// The template's member bodies come from the Corps header; instantiating them here lets units that
// see only its declaration link against them.
template class TMondeDetailCursusModulesProgramme<IMondeDetailModule>;

TMondeDetailModuleProgramme::TMondeDetailModuleProgramme(TBaseXiOV& ABase, TParametresUtilisateur& AParametres)
    : TMondeDetailCursusModulesProgramme(ABase, AParametres, AParametres.AffichageTypesModules, {})
{
}

TMondeDetailModuleProgramme::~TMondeDetailModuleProgramme() = default;

std::vector<uint32_t> TMondeDetailModuleProgramme::ModulesSelectionnes()
{
    return SelectionListe(TypeGenreListe::GL_Module);
}

QString TMondeDetailModuleProgramme::TexteNombreModules(int32_t ANombre)
{
    return TexteNombreListe(TypeGenreListe::GL_Module, ANombre);
}

bool TMondeDetailModuleProgramme::SupprimerApportsMatieres(const std::vector<uint32_t>& AMatieresCursus,
                                                           const std::vector<uint32_t>& ALibelles)
{
    // The qualifier is required: inside the class the plain name finds this method, which hides
    // the free function.
    return orv::SupprimerApportsMatieres(FBase, DonnerDialoguesApplication(), AMatieresCursus, ALibelles);
}

void TMondeDetailModuleProgramme::MettreAJourLignesModules(const std::vector<uint32_t>& AModules)
{
    // The form class is a template argument, hence the include of the list's screen.
    MettreAJourLignesListe<TFicheListeModules>(TypeGenreListe::GL_Module, AModules);
}

void TMondeDetailModuleProgramme::ChoisirMatieresDuModule(const std::vector<uint32_t>& AModules)
{
    // The choice reports nothing back here, so the rows and the display are refreshed even if the
    // user changed nothing.
    orv::ChoisirMatieresDuModule(ContexteChoix(), AModules);
    MettreAJourLignesModules(AModules);
    RafraichirAffichageCourant(true);
}

void TMondeDetailModuleProgramme::ChoisirMatieresDesLibelles(const std::vector<uint32_t>& AModules,
                                                             const std::vector<uint32_t>& ALibelles)
{
    // ApportModule tells the shared function that the labels belong to modules; the two steps
    // after it match those of ChoisirMatieresDuModule.
    orv::ChoisirMatieresDesLibelles(ContexteChoix(), AModules, ALibelles, TypeGenreApport::ApportModule);
    MettreAJourLignesModules(AModules);
    RafraichirAffichageCourant(true);
}

} // namespace orv
