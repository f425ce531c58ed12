/*
 * Keeps a set of relation numbers and shows the resources they stand for as the rows of a
 * planning. The buttons at the foot and the pop-up menu's item change that set, and
 * ForceSetRessourceEtDomaine then derives the rows from it again. AjouterRessources only changes
 * the set, so its callers must redisplay when it reports something new. The two handlers that add
 * resources also select the course sheet's courses afterwards.
 */
#include "screens/planning/plannings/FrameGrillePlanningGeneral.h"

#include "screens/dialogues/ControleNomme.h"
#include "screens/planning/plannings/AttentePlanning.h"
#include "screens/planning/plannings/FournisseurPopupGrilleGeneralCours.h"
#include "screens/planning/plannings/RelationsPlanningGeneral.h"

#include "screens/planning/cadres/FrameEnsembleGrille.h"
#include "screens/planning/grille/FournisseurPopupGrilleCours.h"
#include "screens/planning/grille/SXGrilleCours.h"

#include "controls/boutons/SXbsSkinButton.h"
#include "platform/rtl/Possede.h"
#include "runtime/traduction/Dictionnaire.h"
#include "timetable/base/BaseXiOV.h"
#include "users/parametres/ParametresUtilisateur.h"

#include <algorithm>

namespace orv {

namespace {

// The space between the groups of buttons and from the right edge.
constexpr int EcartBoutons = 12;
// The height of the foot: one button's.
constexpr int HauteurBouton = 25;

// Gives each kind offered by the buttons its own slot in FMemoires, so that one kind's choice does
// not disturb another's. Professeur has no case of its own and takes slot 0 through the default.
size_t IndiceGenre(TypeGenreRessource AGenre)
{
    switch (AGenre) {
    case TypeGenreRessource::Classe: return 1;
    case TypeGenreRessource::Salle: return 2;
    default: return 0;
    }
}

// The caption and the hint are dictionary keys, translated here, while ANom is passed on
// untranslated as the control's name.
TSXbsSkinButton* NouveauBouton(QWidget* APanneau, const char16_t* ACaption, const char16_t* AHint, const char* ANom)
{
    auto* b = ControleNomme<TSXbsSkinButton>(APanneau, ANom); // owned by the panel
    b->SetCaption(Txt_(ACaption));
    b->setToolTip(Txt_(AHint));
    b->SetCanFocused(false);
    return b;
}

} // namespace

TFrameGrillePlanningGeneral::TFrameGrillePlanningGeneral(TFrameEnsembleGrille* AOwner,
                                                         TypeGenreElementGrille AGenreElementGrille, IMondePlannings& AMonde)
    : TFrameGrillePlanningRessource(AOwner, AGenreElementGrille), FMonde(AMonde)
{
    FTitreFrame = Txt_(u"EcrAffPlanningTitrePlanningGeneral");
    FPanelBouton = FairePossede<QWidget>(this).release(); // owned by the frame
    FPanelBouton->setObjectName(QStringLiteral("PanelBouton"));
    BtnCours = NouveauBouton(FPanelBouton, u"EcrAffPlanningCaptionCours", u"EcrAffPlanningFiche", "BtnCours");
    BtnSalles = NouveauBouton(FPanelBouton, u"SupConstSalles1", u"EcrAffPlanningAjouterSalles", "BtnSalles");
    BtnClasses = NouveauBouton(FPanelBouton, u"SupConstDiplomes2", u"EcrAffPlanningAjouterClasses", "BtnClasses");
    BtnProfs = NouveauBouton(FPanelBouton, u"SupConstEnseignants1", u"EcrAffPlanningAjouterProfs", "BtnProfs");
    BtnVider = NouveauBouton(FPanelBouton, u"EcrAffPlanningCaptionVider", u"EcrAffPlanningViderPlannG", "BtnVider");
    BtnCours->OnClick = [this] { AjouterRessourcesFicheClick(); };
    BtnSalles->OnClick = [this] { AjouterRessourcesClick(TypeGenreRessource::Salle); };
    BtnClasses->OnClick = [this] { AjouterRessourcesClick(TypeGenreRessource::Classe); };
    BtnProfs->OnClick = [this] { AjouterRessourcesClick(TypeGenreRessource::Professeur); };
    BtnVider->OnClick = [this] { ViderClick(); };
    for (TMemoireSelecPlanningGeneral& m : FMemoires)
        m.CaptionTri = Txt_(u"SupConstNom");
    // The grid made by the resource planning's construction had the course grids' menus.
    if (Grille() != nullptr)
        ApresPreparationVue(*Grille());
    // While the base class was being constructed, virtual calls could not reach this class's
    // overrides, so the layout is done again now that the panel and its buttons exist.
    Disposer();
}

TFrameGrillePlanningGeneral::~TFrameGrillePlanningGeneral() = default;

TEMPLATE_ENSEMBLE<uint32_t> TFrameGrillePlanningGeneral::TableauRelations() const
{
    TEMPLATE_ENSEMBLE<uint32_t> r;
    // A std::set iterates in ascending order, so the values handed over are already sorted.
    r.AffecterValeursTriees(std::vector<uint32_t>(FRelations.begin(), FRelations.end()));
    return r;
}

void TFrameGrillePlanningGeneral::SetTableauRelations(const TEMPLATE_ENSEMBLE<uint32_t>& ARelations)
{
    std::set<uint32_t> demandees;
    for (uint32_t n : ARelations)
        demandees.insert(n);
    // Only the relations that RelationsOrdonnees returns for the base are kept. The order it gives
    // them is not: FRelations sorts by number.
    const std::vector<uint32_t> existantes = RelationsOrdonnees(*XiB(), demandees);
    FRelations = std::set<uint32_t>(existantes.begin(), existantes.end());
    ForceSetRessourceEtDomaine();
}

// Adds the relations of the given resources and returns true if at least one was not yet held.
// Resources whose relation is 0 are passed over.
bool TFrameGrillePlanningGeneral::AjouterRessources(const std::vector<uint32_t>& ARessources)
{
    bool nouveau = false;
    for (uint32_t r : ARessources) {
        const uint32_t relation = RelationDeRessource(*XiB(), r);
        // The insertion stands left of the || so that it runs for every resource; on the right it
        // would be skipped once one had been new. With 5 held and relations 5 then 7 arriving, the
        // flag goes from false to true and both are in the set.
        if (relation != 0)
            nouveau = FRelations.insert(relation).second || nouveau;
    }
    return nouveau;
}

void TFrameGrillePlanningGeneral::ForceSetRessourceEtDomaine()
{
    ++FNombreAffichages;
    // The rows are computed from FRelations at each call and the weeks are read from the settings
    // again, so a change to either shows only after this has run.
    SetRessourcesEtDomaine(RessourcesDesRelations(*XiB(), FRelations), Parametres().DomaineAffichage());
}

void TFrameGrillePlanningGeneral::SelectionnerCoursFiche()
{
    FrameParente()->SetCoursSelectionne(FMonde.CoursFiche());
}

void TFrameGrillePlanningGeneral::AjouterRessourcesClick(TypeGenreRessource AGenre)
{
    TMemoireSelecPlanningGeneral& memoire = FMemoires[IndiceGenre(AGenre)];
    std::vector<uint32_t> choisies;
    // The order of the tests matters: choisies is added only if the choice was accepted, and a
    // choice that brings nothing new leaves both the display and the course selection as they
    // were.
    if (!FMonde.ChoisirRessources(AGenre, FRelations, memoire, choisies) || !AjouterRessources(choisies))
        return;
    {
        TSilenceGrilles silence(*FrameParente());
        ForceSetRessourceEtDomaine();
    }
    SelectionnerCoursFiche();
}

void TFrameGrillePlanningGeneral::AjouterRessourcesFicheClick()
{
    {
        TSilenceGrilles silence(*FrameParente());
        // Only the redisplay depends on something new being added. The selection after the block
        // is made in either case, so a click still selects the sheet's courses when all their
        // resources are already shown.
        if (AjouterRessources(FMonde.RessourcesFiche()))
            ForceSetRessourceEtDomaine();
    }
    SelectionnerCoursFiche();
}

void TFrameGrillePlanningGeneral::ViderClick()
{
    // The form stores this set when it is destroyed, so an emptied planning is also saved empty
    // unless resources are added again.
    FRelations.clear();
    ForceSetRessourceEtDomaine();
}

void TFrameGrillePlanningGeneral::EnleverRessourceClick(TMenuItemGrilleOV* AItem)
{
    if (AItem == nullptr || AItem->FRessourceEx.EstInvalide())
        return;
    // The menu item holds a resource while the set holds relations, so the number is converted the
    // same way as when it was added.
    const uint32_t relation = RelationDeRessource(*XiB(), AItem->FRessourceEx.Numero);
    // The count returned by erase is 0 when the relation is no longer held, and the grids are then
    // not rebuilt for nothing.
    if (FRelations.erase(relation) == 0)
        return;
    ForceSetRessourceEtDomaine();
}

QString TFrameGrillePlanningGeneral::GetMessageAucuneRessource() const
{
    return Txt_(u"SupFrameGrillePlanningGeneralAucuneSelection");
}

void TFrameGrillePlanningGeneral::ActualiserAffichage()
{
    TFrameGrillePlanningRessource::ActualiserAffichage();
    // The base class's refresh does not know of this panel, so it and its buttons are invalidated
    // here.
    if (FPanelBouton != nullptr)
        InvaliderPanneauEtEnfants(FPanelBouton);
}

void TFrameGrillePlanningGeneral::ApresPreparationVue(TSXGrilleCours& AVue)
{
    // Each prepared grid view gets a provider of its own, bound to this frame, in place of the one
    // it had.
    AVue.SetFournisseurPopup(CreerPartage<TFournisseurPopupGrilleGeneralCours>(this));
}

int TFrameGrillePlanningGeneral::HauteurPied() const
{
    // No height is reserved for the foot until the panel has been made.
    return FPanelBouton != nullptr ? HauteurBouton : 0;
}

void TFrameGrillePlanningGeneral::Disposer()
{
    TFrameGrillePlanningRessource::Disposer();
    if (FPanelBouton == nullptr)
        return;
    const int hauteur = HauteurPied();
    // The panel takes the full width of the frame and its bottom 25 pixels.
    FPanelBouton->setGeometry(0, height() - hauteur, width(), hauteur);
    // From the right edge: the sheet's button, then the three kinds side by side, then "empty".
    int droite = FPanelBouton->width() - EcartBoutons;
    // Places a button with its right side at droite, then moves droite left by the button's width
    // and the gap. In a panel 600 wide, droite starts at 588; a BtnCours of 80 goes to x = 508 and
    // droite becomes 496; a BtnSalles of 70 goes to 426, and with a gap of 0 BtnClasses ends
    // exactly there.
    const auto placer = [&](TSXbsSkinButton* ABouton, int AEcartApres) {
        const int largeur = ABouton->LargeurDuBouton();
        ABouton->setGeometry(droite - largeur, 0, largeur, hauteur);
        droite -= largeur + AEcartApres;
    };
    placer(BtnCours, EcartBoutons);
    placer(BtnSalles, 0);
    placer(BtnClasses, 0);
    placer(BtnProfs, EcartBoutons);
    placer(BtnVider, 0);
}

} // namespace orv
