/*
 * Adds to the shared detail world what concerns the cursus list: its selection, its count text,
 * its rows, and the removal and choice of elements. The two choice methods open their box with the
 * shared ContexteChoix, then update the rows of the cursus concerned, then refresh the current
 * display.
 */
#include "app/mondes/cursus/MondeDetailCursusProgramme.h"

#include "app/mondes/cursus/MondeDetailCursusModulesProgrammeCorps.h"
#include "display/moteur/RafraichirAffichage.h"
#include "runtime/application/Dialogues.h"
#include "screens/cursus/listes/EcrListeCursus.h"
#include "screens/planning/traitements/SuppressionsConfirmees.h"

#include <utility>

namespace orv {

// Generates the shared members for this interface. It must come after the Corps header, which
// holds their definitions.
template class TMondeDetailCursusModulesProgramme<IMondeDetailCursus>;

TMondeDetailCursusProgramme::TMondeDetailCursusProgramme(TBaseXiOV& ABase, TParametresUtilisateur& AParametres,
                                                         std::function<bool(uint32_t)> ACursusPasseLeFiltre)
    : TMondeDetailCursusModulesProgramme(ABase, AParametres, AParametres.AffichageTypesCursus, std::move(ACursusPasseLeFiltre))
{
}

TMondeDetailCursusProgramme::~TMondeDetailCursusProgramme() = default;

std::vector<uint32_t> TMondeDetailCursusProgramme::CursusSelectionnes()
{
    return SelectionListe(TypeGenreListe::GL_Cursus);
}

QString TMondeDetailCursusProgramme::TexteNombreCursus(int32_t ANombre)
{
    return TexteNombreListe(TypeGenreListe::GL_Cursus, ANombre);
}

bool TMondeDetailCursusProgramme::EnleverDuCursus(const std::vector<uint32_t>& ACursus,
                                                  const std::vector<uint32_t>& AModules,
                                                  const std::vector<uint32_t>& AMatieresCursus,
                                                  const std::vector<uint32_t>& ALibelles)
{
    // The confirmation's outcome is returned as is. Unlike the choice methods below, this one
    // updates no rows and refreshes no display itself.
    return EnleverDesCursusAvecConfirmation(FBase, DonnerDialoguesApplication(), ACursus, AModules, AMatieresCursus, ALibelles);
}

void TMondeDetailCursusProgramme::MettreAJourLignesCursus(const std::vector<uint32_t>& ACursus)
{
    MettreAJourLignesListe<TFicheListeCursus>(TypeGenreListe::GL_Cursus, ACursus);
}

void TMondeDetailCursusProgramme::ChoisirElementsDuCursus(const std::vector<uint32_t>& ACursus)
{
    // The orv:: prefix reaches the free function, which this method's own name would otherwise
    // hide. The context is a temporary that lives only until this call ends. The call's outcome is
    // not tested, so the rows and the display are updated in every case, rows first.
    orv::ChoisirElementsDuCursus(ContexteChoix(), ACursus);
    MettreAJourLignesCursus(ACursus);
    RafraichirAffichageCourant(true);
}

void TMondeDetailCursusProgramme::ChoisirMatieresDesLibelles(const std::vector<uint32_t>& ACursus,
                                                             const std::vector<uint32_t>& ALibelles)
{
    // ALibelles only narrows what the box is asked about; the row update that follows still covers
    // all of ACursus.
    orv::ChoisirMatieresDesLibelles(ContexteChoix(), ACursus, ALibelles);
    MettreAJourLignesCursus(ACursus);
    RafraichirAffichageCourant(true);
}

} // namespace orv
