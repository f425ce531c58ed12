/*
 * Fits the list-or-detail dialog to modules by supplying its texts, its keys and the sources of
 * its two printables. The list side pulls its columns and rows through callbacks when it is
 * printed, while the detail side is handed the modules just before the launch. Both modes are
 * taken to share one options type, on which the casts here rely.
 */
#include "screens/impression/rapports/FicheImpModule.h"

#include "controls/mobilier/ControlesFiche.h"
#include "printing/panneauliste/SXSkinImprimanteListe.h"
#include "printing/rapportsliste/RapportListeOV.h"
#include "runtime/traduction/TxtOuDefaut.h"
#include "screens/impression/rapports/GestionnaireColonnesModuleListe.h"
#include "screens/impression/rapports/ImprimableListeModules.h"
#include "screens/impression/rapports/ImprimableModules.h"
#include "screens/impression/rapports/MondeImpressionModules.h"
#include "screens/impression/rapports/OptionsListeModules.h"

namespace orv {

namespace {

using ColM = TypeColonneModuleImp;

constexpr int32_t KHauteurFicheModule = 700;

} // namespace

TFicheImpModule::TFicheImpModule(IMondeImpressionModules& AMonde, QWidget* AProprietaire)
    : TFicheImpListeOuDetailDe(AMonde,
                               {QStringLiteral("FicheImpModule"),
                                TxtOuDefaut(u"EcrImpModuleTitreFenetre", QStringLiteral("Impression des modules")),
                                TypeEnumereListe::ListeImpressionModule, 1, false, KHauteurFicheModule},
                               {QStringLiteral("ImpModule"), QStringLiteral("ImpListeModule")}, AProprietaire),
      FMonde(AMonde)
{
    // Read when the print begins: the columns' widths in the pixels of the target then measured.
    FSourceListe.Lignes = [this] {
        // The columns are defined afresh at each reading, so changes made on the columns tab since
        // the last print count. Choix() was set by LancerImpression before the launch.
        DefinirColonnesImprimees();
        return FMonde.LignesListe(Choix());
    };
    FSourceListe.Titre = [this](ColM AColonne) { return FMonde.TitreColonne(AColonne); };
    // The texts are matched to the fields of TTextesFicheListeOuDetail by position, so their order
    // must follow that declaration. Two strings swapped would still compile.
    ConstruireChoix({TxtOuDefaut(u"EcrImpModuleChoixImpression", QStringLiteral("Choisissez votre impression")),
                     TxtOuDefaut(u"EcrImpModuleListe", QStringLiteral("Liste des modules")),
                     TxtOuDefaut(u"EcrImpModuleMatieres", QStringLiteral("Matières des modules")),
                     EntreBlancs(TxtOuDefaut(u"SupImpressionContenu", QStringLiteral("Contenu"))), "CheckBoxUneListeParModule",
                     TxtOuDefaut(u"EcrImpModuleUneListeParModule", QStringLiteral("Une liste par module")),
                     TxtOuDefaut(u"EcrImpModuleUneListeParPage", QStringLiteral("Une liste par page")),
                     TxtOuDefaut(u"EcrImpModuleListeDesModules", QStringLiteral("Liste des modules")),
                     TxtOuDefaut(u"SupConstModules", QStringLiteral("Modules"))});
}

TFicheImpModule::~TFicheImpModule() = default;

TOptionsListeModules* TFicheImpModule::Options() const
{
    // An unchecked cast: the options of either printable must be a TOptionsListeModules. Null
    // before the preparation stays null.
    return static_cast<TOptionsListeModules*>(OptionsMode());
}

TImprimableModules& TFicheImpModule::CreerDetail(TRapportListeOV& ARapport)
{
    return ARapport.CreerImprimable<TImprimableModules>(FMonde.SourceMatieres());
}

// Returns the field itself, not a copy, because the base class writes the check box's state
// through it.
bool& TFicheImpModule::UneListeParElement(TOptionsImprimableListe& AOptions) const
{
    return static_cast<TOptionsListeModules&>(AOptions).FUneListeParModule;
}

IPtr<TGestionnaireColonnes> TFicheImpModule::CreerGestionnaire()
{
    return CreerPartage<TGestionnaireColonnesModuleListe>(FMonde.Colonnes(), FMonde.Tris(), QRVCLImprimante1->OzmSelection,
                                                          SXSkinListeParametrable, FMonde.ActivationCFA());
}

void TFicheImpModule::DefinirColonnesImprimees()
{
    // Emptied first, otherwise a second print would add the same columns again. The order of the
    // columns tab is kept.
    FSourceListe.Colonnes.clear();
    for (const auto& [nom, taille] : ColonnesImprimees())
        FSourceListe.Colonnes.emplace_back(ColonneModuleImpDeNom(nom), taille);
}

void TFicheImpModule::PreparerDetail(TypeChoixDonneesImp AChoix)
{
    // ImprimableDetail() is null in list mode, and then there is nothing to hand over.
    if (TImprimableModules* detail = ImprimableDetail())
        detail->Init(FMonde.ModulesAImprimer(AChoix));
}

bool TFicheImpModule::EstColonneVisibilite(const QString& ANomColonne) const
{
    return ColonneModuleImpDeNom(ANomColonne) == ColM::ColModuleVisible;
}

} // namespace orv
