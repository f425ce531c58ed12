#include "display/menus/CommandeMenu.h"

#include <QString>

#include <iterator>

namespace orv {

namespace {

const char16_t* const KNomsCommandesMenus[] = {
    u"",
#define ORV_COMMANDE_MENU_NOM(N) u## #N,
    ORV_COMMANDES_MENUS(ORV_COMMANDE_MENU_NOM)
#undef ORV_COMMANDE_MENU_NOM
};

static_assert(std::size(KNomsCommandesMenus) == NombreCommandesMenus);

const TypeCommandeMenu KCommandesHorsVersion[] = {
    TypeCommandeMenu::CmdStopperTestsClick,
    TypeCommandeMenu::CmdOptimiserOzMClick,
    TypeCommandeMenu::CmdLancerMultiCalculClick,
    TypeCommandeMenu::CmdChercherDepositionner1Click,
    TypeCommandeMenu::CmdTransformerCoursClick,
    TypeCommandeMenu::CmdResultatsClick,
    TypeCommandeMenu::CmdGererProfilMessagerieClick,
    TypeCommandeMenu::VerifierprsencedecourslocauxClick,
    TypeCommandeMenu::DemanderunesauvegardedesbasesmmoirepourcomparaisonClick,
    TypeCommandeMenu::BtnModeFonctionnementClick,
    TypeCommandeMenu::CmdChargerUnAutrePlanningClick,
    TypeCommandeMenu::CmdCreerRaccourciClick,
    TypeCommandeMenu::CmdEnregistrerZOrderClick,
    TypeCommandeMenu::CmdActiverDesactiverTraceCoursCourantClick,
    TypeCommandeMenu::CmdActiverDesactiverTracePlaceCouranteClick,
    TypeCommandeMenu::CmdActiverDesactiverTracesToutesPlacesClick,
    TypeCommandeMenu::CmdRappelTracesEnCoursClick,
    TypeCommandeMenu::CmdDesactiverToutesLesTracesClick,
    TypeCommandeMenu::CmdTracerMarqueurClick,
    TypeCommandeMenu::CmdAncienneEvaluationClick,
    TypeCommandeMenu::CmdFenetreTraceCalcul,
    TypeCommandeMenu::CmdDbgFenetreTraceOptimClick,
    TypeCommandeMenu::CmdAssocierProgrammeClick,
    TypeCommandeMenu::CmdEnleverServiceProgrammeClick,
    TypeCommandeMenu::CmdEvaluerCoursExtraitsClick,
    TypeCommandeMenu::CmdDbgTesterTriPlacesEvalClick,
    TypeCommandeMenu::CmdPublicationNetClick,
    TypeCommandeMenu::CmdTesterModeExclusifClick,
    TypeCommandeMenu::CmdTestOrdresSynschronesAsynchronesClick,
    TypeCommandeMenu::CmdTestsReseauClick,
    TypeCommandeMenu::CmdCreationGrosseBaseClick,
    TypeCommandeMenu::CmdCoursNonPlacesClick,
    TypeCommandeMenu::CmdExtractIconClick,
};

} // namespace

QString NomCommandeMenu(TypeCommandeMenu ACommande)
{
    const auto i = static_cast<size_t>(ACommande);
    return i < NombreCommandesMenus ? QString::fromUtf16(KNomsCommandesMenus[i]) : QString();
}

std::span<const TypeCommandeMenu> CommandesHorsVersion()
{
    return KCommandesHorsVersion;
}

} // namespace orv
