/*
 * Gives each menu command its name and keeps two lists that sort commands by what they can do:
 * those without action, and those whose work is outside this version, with their area. The names
 * come from the same macro list as the enumeration, so a command's value is its index in the
 * table. The accessors only read constant tables, so they need no set-up and can be called in any
 * order.
 */
#include "display/menus/CommandeMenu.h"

#include <QString>

#include <iterator>

namespace orv {

namespace {

// The empty first entry stands for Aucune, value 0, and moves the others to their own values. The
// macro turns CmdQuitterClick into u"CmdQuitterClick".
const char16_t* const KNomsCommandesMenus[] = {
    u"",
#define ORV_COMMANDE_MENU_NOM(N) u## #N,
    ORV_COMMANDES_MENUS(ORV_COMMANDE_MENU_NOM)
#undef ORV_COMMANDE_MENU_NOM
};

// Stops the build when the table and the count differ, for instance if a name were added by hand
// on one side only.
static_assert(std::size(KNomsCommandesMenus) == NombreCommandesMenus);

// Kept by hand. The list only states the fact; nothing here stops such a command from being bound
// or run.
const TypeCommandeMenu KCommandesSansAction[] = {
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

using D = TypeDomaineHorsVersion;
using C = TypeCommandeMenu;

// No command stands both here and in KCommandesSansAction; keep the two apart, since these
// commands are bound and those are not.
const TCommandeHorsVersion KCommandesHorsVersion[] = {
    {C::CmdImpressionContexteClick, D::ImpressionPublication},
    {C::CmdPublicationHTMLClick, D::ImpressionPublication},
    {C::CmdImprimerFeuillePresenceListeClick, D::ImpressionListes},
    {C::CmdImprimerSpClick, D::Etats},
    {C::CmdImprimerCommandeSMSClick, D::CourriersCourrielsSMS},
    {C::CmdExportICALClick, D::ImportExport},
    {C::CmdExportAutomatiqueICALClick, D::ImportExport},
    {C::CmdOptionsDebugClick, D::TestsIntegres},
    {C::CmdTestsServicesClick, D::TestsIntegres},
    {C::CmdTestsChargeClick, D::TestsIntegres},
    {C::CmdTestsCalculClick, D::TestsIntegres},
    {C::TestUnitDumpXML1Click, D::TestsIntegres},
    {C::TestUnitDumpXML2Click, D::TestsIntegres},
    {C::CmdTestParametreBaseClick, D::TestsIntegres},
    {C::CmdTestServicesBaseUtilisateursClick, D::TestsIntegres},
    {C::CmdtestIdentiteSerialiserDeserialiserClick, D::TestsIntegres},
    {C::CmdDbgDumpGenantsDirectsPlace4Click, D::TestsIntegres},
    {C::TestDialogueClick, D::TestsIntegres},
    {C::CmdComparer2BasesClick, D::TestsIntegres},
};

} // namespace

QString NomCommandeMenu(TypeCommandeMenu ACommande)
{
    const auto i = static_cast<size_t>(ACommande);
    // Aucune gives an empty string; a number cast from outside the enumeration gives a null one
    // instead of reading past the table.
    return i < NombreCommandesMenus ? QString::fromUtf16(KNomsCommandesMenus[i]) : QString();
}

std::span<const TypeCommandeMenu> CommandesSansAction()
{
    // The span views a constant table that lives as long as the program, so callers may keep it
    // and free nothing.
    return KCommandesSansAction;
}

std::span<const TCommandeHorsVersion> CommandesHorsVersion()
{
    return KCommandesHorsVersion;
}

QString NomDomaineHorsVersion(TypeDomaineHorsVersion ADomaine)
{
    // There is no default case, so that a compiler can warn when a new area lacks its name.
    switch (ADomaine) {
    case D::ImpressionPublication: return QStringLiteral("impression et publication");
    case D::ImpressionListes: return QStringLiteral("impression des listes");
    case D::Etats: return QStringLiteral("états");
    case D::CourriersCourrielsSMS: return QStringLiteral("courriers, courriels et SMS");
    case D::ImportExport: return QStringLiteral("import et export");
    case D::TestsIntegres: return QStringLiteral("tests intégrés");
    }
    // Reached only by a value outside the enumeration.
    return {};
}

} // namespace orv
