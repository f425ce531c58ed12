/*
 * Builds the context menus of the course grids: grid background, tabs, blocks and move template.
 * The background menu is filled directly, item by item, while the block and template menus go
 * through a model, FMenuContextuel, that gathers general items and the grid's own before
 * rebuilding the menu. Each grid item carries the context of the click (resource, cell, block or
 * template), and its handler passes the item itself to the frame, which reads that context back. A
 * missing frame leaves the entries that depend on it disabled or without effect.
 */
#include "screens/planning/grille/FournisseurPopupGrilleCours.h"

#include "controls/grillemodele/InfoBloc.h"
#include "controls/grillemodele/InfoCommuneGrille.h"
#include "controls/grillemodele/InfoCours.h"
#include "controls/grillevue/Bloc.h"
#include "controls/grillevue/ControleGrille.h"
#include "controls/grillevue/GabaritDeplacement.h"
#include "controls/grillevue/SXGrille.h"
#include "controls/listeskinnee/MenuContextuelGeneral.h"
#include "controls/menus/ListeMenuContextuelItem.h"
#include "controls/menus/SXPopupMenu.h"
#include "grid/standard/ContextesGrilleStd.h"
#include "platform/rtl/Possede.h"
#include "runtime/traduction/TxtOuDefaut.h"

#include <memory>

namespace orv {

namespace {

QString TextePopup(QStringView ACle, const char* ADefaut)
{
    return TxtOuDefaut(ACle, QString::fromUtf8(ADefaut));
}

// The general items of those groups, when the program registered them.
void AjouterGeneraux(TMenuContextuel& AModele, const QList<uint32_t>& AGroupes)
{
    TSingletonMenuContextuelOV* general = MenuContextuelGeneral();
    TListeMenuContextuelItem* liste = general ? general->GetListeItemsMenuGeneral() : nullptr;
    if (liste)
        AModele.AjouterMenuGeneral(AGroupes, *liste);
}

// A grid item owned by its Qt parent (the menu), which frees it.
TMenuItemGrilleOV* CreerItemGrille(QObject* AOwner)
{
    return FairePossede<TMenuItemGrilleOV>(AOwner).release();
}

} // namespace

// Copies only the click context. Text and enabled state are left to the base copy made in
// RecopierMenuItem.
void TMenuItemGrilleOV::Copier(const TMenuItemGrilleOV& ASource)
{
    FRessourceEx = ASource.FRessourceEx;
    FCellule = ASource.FCellule;
    FInfoBloc = ASource.FInfoBloc;
    FGabaritDeplacement = ASource.FGabaritDeplacement;
}

void TMenuContextuelOV::RecopierMenuItem(QAction* ASource, QAction* ACible)
{
    TMenuContextuel::RecopierMenuItem(ASource, ACible);
    // The context is copied only when both actions are grid items; for any other pair the base
    // copy is all that happens.
    auto* source = dynamic_cast<TMenuItemGrilleOV*>(ASource);
    auto* cible = dynamic_cast<TMenuItemGrilleOV*>(ACible);
    if (source && cible)
        cible->Copier(*source);
}

QAction* TMenuContextuelOV::CreerMenuItem(QObject* AOwner)
{
    // Items of the model must be of the grid type, because the block and template menus cast what
    // AjouterMenuItem returns with static_cast, which checks nothing at run time.
    return CreerItemGrille(AOwner);
}

bool TMenuContextuelOVVisible::EstMenuItemVisible(const QAction*) const
{
    // No item is filtered out, whatever its state. GetPopupBlocs uses this variant for courses
    // linked to a reservation request.
    return true;
}

TFournisseurPopupGrilleCours::TFournisseurPopupGrilleCours(IFrameGrillePopup* AFrame) : FFrameGrille(AFrame) {}

TFournisseurPopupGrilleCours::~TFournisseurPopupGrilleCours()
{
    // Same order as in LibererMenu: the model goes while the base class and what it holds still
    // exist.
    FMenuContextuel.reset();
}

void TFournisseurPopupGrilleCours::LibererMenu()
{
    // The model drives the menu: it goes first.
    FMenuContextuel.reset();
    TFournisseurPopupGrille::LibererMenu();
}

TMenuItemGrilleOV* TFournisseurPopupGrilleCours::NouvelItem(TSXPopupMenu* AMenu, const QString& ATitre)
{
    TMenuItemGrilleOV* item = CreerItemGrille(AMenu);
    item->setText(ATitre);
    AMenu->addAction(item);
    return item;
}

void TFournisseurPopupGrilleCours::AjouterSeparateur(TSXPopupMenu* AMenu)
{
    TMenuItemGrilleOV* item = CreerItemGrille(AMenu);
    item->setText(QStringLiteral("-"));
    // This flag is what makes Qt draw a separator; the dash alone would be an ordinary entry.
    item->setSeparator(true);
    AMenu->addAction(item);
}

TSXPopupMenu* TFournisseurPopupGrilleCours::GetPopupGrille(TSXGrille* ASender, const TypeCelluleMaster& ACellule)
{
    TSXPopupMenu* menu = NouveauMenu();
    // Number 0 stands for no resource. It remains when there is no sender or the model does not
    // answer the resource interface, and the entry for unplaced courses is then left out.
    TypeRessourceEx ressource = CreerRessourceEx(TypeGenreRessourceEx::InvalideEx, 0);
    TypeDomaine semaines;
    if (ASender) {
        IPtr<IContexteGrilleRessourceStd> r =
            Supports<IContexteGrilleRessourceStd>(static_cast<IContexteGrille*>(&ASender->InfoGrille()));
        if (r)
            ressource = r->GetRessourceTranche(ACellule.Tranche);
        // The weeks are those of the whole grid, while the resource is that of the clicked slice.
        if (auto* d = dynamic_cast<IContexteGrilleDomaineStd*>(&ASender->InfoGrille()))
            semaines = d->GetDomaineGrille();
    }
    IFrameGrillePopup* frame = FFrameGrille;
    TMenuItemGrilleOV* tout = NouvelItem(menu, TextePopup(u"EcrMenusToutSelectionnerSurLaGrille", "Tout sélectionner"));
    tout->FRessourceEx = ressource;
    tout->FCellule = ACellule;
    tout->setEnabled(frame && frame->SelectionnerTousLesCoursEnabled());
    // The handler captures the item that emits the signal, so that pointer is valid whenever it
    // runs. The frame is a plain pointer and must outlive the menu.
    QObject::connect(tout, &QAction::triggered, [frame, tout] {
        if (frame)
            frame->SelectionnerTousLesCoursClick(tout);
    });
    AjouterSeparateur(menu);
    if (ressource.Numero != 0) {
        TMenuItemGrilleOV* nonPlaces = NouvelItem(menu, TextePopup(u"SupConstCours_non_placés4", "Cours non placés"));
        nonPlaces->FRessourceEx = ressource;
        nonPlaces->FCellule = ACellule;
        nonPlaces->setEnabled(frame && frame->CoursNonPlacesAAfficher(ressource, semaines));
        QObject::connect(nonPlaces, &QAction::triggered, [frame, nonPlaces] {
            if (frame)
                frame->AfficherCoursNonPlaceClick(nonPlaces);
        });
        AjouterSeparateur(menu);
    }
    AjouterSeparateur(menu);
    TMenuItemGrilleOV* config =
        NouvelItem(menu, TextePopup(u"EcrAffPlanningConfigurer", "Configurer") + QStringLiteral("..."));
    config->FRessourceEx = ressource;
    config->FCellule = ACellule;
    QObject::connect(config, &QAction::triggered, [frame, config] {
        if (frame)
            frame->ConfigurationClick(config);
    });
    return menu;
}

TSXPopupMenu* TFournisseurPopupGrilleCours::GetPopupOnglets(TSXGroupeOnglets* ASender)
{
    TSXPopupMenu* menu = NouveauMenu();
    AjouterItemDevelopperOnglets(menu, QStringLiteral("Afficher le détail des cours"), ASender);
    return menu;
}

TSXPopupMenu* TFournisseurPopupGrilleCours::GetPopupBlocs(TSXControleGrille* ASender, const TypeInfosBlocs&)
{
    TSXPopupMenu* menu = NouveauMenu();
    auto* bloc = dynamic_cast<TSXBloc*>(ASender);
    TInfoBloc* info = bloc ? bloc->InfoBloc() : nullptr;
    IFrameGrillePopup* frame = FFrameGrille;
    // A block linked to a reservation request gets a menu of general items only, and the function
    // returns before the permutation entry is added. A sender that is not a block, or a block
    // without a course, takes the ordinary path below.
    if (info && info->InfoCours && frame && frame->EstLieAUneDemandeDeReservation(info->InfoCours->NumeroRef)) {
        FMenuContextuel = FairePossede<TMenuContextuelOVVisible>(menu);
        AjouterGeneraux(*FMenuContextuel, {22, 20, 30});
        FMenuContextuel->Reconstruire();
        return menu;
    }
    // The field keeps the model alive after the menu has been returned, and taking a new one
    // replaces the model of the previous menu.
    FMenuContextuel = FairePossede<TMenuContextuelOV>(menu);
    AjouterGeneraux(*FMenuContextuel, {11, 30, 32, 36, 38, 44, 46, 50});
    auto* permuter = static_cast<TMenuItemGrilleOV*>(FMenuContextuel->AjouterMenuItem(48, 0));
    if (permuter) {
        permuter->setText(TextePopup(u"EcrMenuQuelCoursPlacePermuter", "Avec quel cours permuter ?"));
        permuter->FInfoBloc = info;
        // A sender without a parent grid gives no shared information, which leaves the entry
        // visible but disabled.
        TInfoCommuneGrille* commune = ASender && ASender->GrilleParente()
                                          ? ASender->GrilleParente()->InfoGrille().InfoCommune()
                                          : nullptr;
        // Permuting starts from one whole course: with 0 or 2 marked courses, or a partial
        // selection, the entry is disabled.
        permuter->setEnabled(frame && !frame->CoursEnSelectionPartiel() && commune && commune->NbInfoCoursMarques() == 1);
        QObject::connect(permuter, &QAction::triggered, [frame, permuter] {
            if (frame)
                frame->CoursPermutableClick(permuter);
        });
    }
    // Runs once the model has received its general items and its own entry, already set up; a
    // further entry belongs above this call.
    FMenuContextuel->Reconstruire();
    return menu;
}

TSXPopupMenu* TFournisseurPopupGrilleCours::GetPopupGabaritDeplacement(TSXControleGrille* ASender)
{
    TSXPopupMenu* menu = NouveauMenu();
    auto* gabarit = dynamic_cast<TSXGabaritDeplacement*>(ASender);
    IFrameGrillePopup* frame = FFrameGrille;
    FMenuContextuel = FairePossede<TMenuContextuelOV>(menu);
    AjouterGeneraux(*FMenuContextuel, {15});
    auto* placer = static_cast<TMenuItemGrilleOV*>(FMenuContextuel->AjouterMenuItem(15, 0));
    if (placer) {
        placer->setText(QStringLiteral("Placer..."));
        // Null when the sender is another kind of control, so PlacerClick must expect an item
        // without a template.
        placer->FGabaritDeplacement = gabarit;
        TInfoCommuneGrille* commune = ASender && ASender->GrilleParente()
                                          ? ASender->GrilleParente()->InfoGrille().InfoCommune()
                                          : nullptr;
        // Placing is offered only once the marker has been moved; before that the entry is shown
        // disabled.
        placer->setEnabled(commune && commune->MarqueurEstDeplace());
        QObject::connect(placer, &QAction::triggered, [frame, placer] {
            if (frame)
                frame->PlacerClick(placer);
        });
    }
    FMenuContextuel->Reconstruire();
    return menu;
}

} // namespace orv
