/*
 * Fills a contextual menu once through Creer, then adjusts its entries through Preparer each time
 * the page gives a new state. Creer has to come first, because Preparer follows the action
 * pointers without testing them. Two of the four top entries only open submenus, which this object
 * owns.
 */
#include "screens/parametres/listesproprietaire/MenuListeProprietaire.h"

#include "controls/menus/MenuContextuel.h"
#include "runtime/traduction/Dictionnaire.h"

#include <QAction>
#include <QMenu>

namespace orv {

namespace {

QAction* AjouterCommande(QMenu& AMenu, const QString& ATexte, const std::function<void()>& ACommande)
{
    QAction* action = AMenu.addAction(ATexte);
    // The command is copied into the connection, so the caller's structure may be a temporary.
    // With the action as context, the connection ends when the action is destroyed.
    QObject::connect(action, &QAction::triggered, action, [ACommande] {
        if (ACommande)
            ACommande();
    });
    return action;
}

QAction* AjouterItem(TMenuContextuel& AMenu, uint32_t ARang, const QString& ATexte, const std::function<void()>& ACommande)
{
    QAction* action = AMenu.AjouterMenuItem(1, ARang);
    action->setText(ATexte);
    // An entry given an empty command stays unconnected, as the two submenu openers are.
    if (ACommande)
        QObject::connect(action, &QAction::triggered, action, [ACommande] { ACommande(); });
    return action;
}

} // namespace

TMenuListeProprietaire::TMenuListeProprietaire() = default;
// The header only forward-declares QMenu; the owned submenus are destroyed here, where its full
// type is known.
TMenuListeProprietaire::~TMenuListeProprietaire() = default;

void TMenuListeProprietaire::Creer(TMenuContextuel& AMenu, const TCommandesListeProprietaire& C)
{
    ToutSelectionner = AjouterItem(AMenu, 1, Txt_(u"SupConstToutSelectionner"), C.ToutSelectionner);

    Modifier = AjouterItem(AMenu, 2, Txt_(u"EcrMenusModifierLaSelection"), {});
    FMenuModifier = FairePossede<QMenu>();
    ModifierProprio = AjouterCommande(*FMenuModifier, Txt_(u"EcrMenusModifierProprio"), C.ModifierProprietaire);
    // QAction::setMenu takes no ownership: the submenu lives only as long as FMenuModifier holds
    // it.
    Modifier->setMenu(FMenuModifier.get());

    Reduction = AjouterItem(AMenu, 3, Txt_(u"SupConstReductionListe"), {});
    FMenuReduction = FairePossede<QMenu>();
    AfficherSelection = AjouterCommande(*FMenuReduction, Txt_(u"EcrMenusAfficherSelection"), C.RendreVisibleSelection);
    TousVisibles = AjouterCommande(*FMenuReduction, Txt_(u"EcrMenusTousVisible"), C.RendreToutVisible);
    NePasAfficherSelection =
        AjouterCommande(*FMenuReduction, Txt_(u"EcrMenusNePasAfficherSelection"), C.RendreNonVisibleSelection);
    Reduction->setMenu(FMenuReduction.get());

    Supprimer = AjouterItem(AMenu, 4, Txt_(u"SupConstSupprimer_la_sélection4"), C.Supprimer);
    AMenu.OnBeforePopup = [P = C.Preparer](TMenuContextuel*) {
        if (P)
            P();
    };
}

void TMenuListeProprietaire::Preparer(const TEtatMenuListeProprietaire& E)
{
    // Hiding the openers puts their submenus out of reach too.
    for (QAction* a : {ToutSelectionner, Modifier, Reduction, Supprimer})
        a->setVisible(!E.Vide);
    Modifier->setEnabled(!E.Consultation);
    ModifierProprio->setEnabled(!E.Consultation);
    // The reduction entries follow the masking state alone, so consultation does not disable them.
    AfficherSelection->setEnabled(E.SelectionMasquee);
    TousVisibles->setEnabled(E.ExisteMasque);
    NePasAfficherSelection->setEnabled(E.SelectionMasquable);
    Supprimer->setEnabled(!E.Consultation);
}

} // namespace orv
