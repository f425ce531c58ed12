/*
 * Turns the display tree into a flat menu and opens the modal form when an entry is chosen.
 * ConstruireMenu adds the entries once, each carrying a pointer to its tree object, and
 * RafraichirMenu rereads those objects whenever the menu is about to show. A click activates the
 * object first and then makes the form. The entries and connections hold plain pointers, so the
 * tree objects and the engine must outlive the menu.
 */
#include "display/moteur/MoteurAffichageMenu.h"

#include "controls/objetsaffichage/CollectionAffichage.h"
#include "controls/objetsaffichage/ObjetAffichage.h"
#include "controls/skin/IGestionSkin.h"
#include "display/arbre/SXArbreAffichage.h"
#include "display/composition/SXCompositionAffichage.h"
#include "display/moteur/FicheModaleAffichageParametre.h"
#include "platform/rtl/Possede.h"

#include <QAction>
#include <QMenu>
#include <QWidget>

#include <memory>

namespace orv {

namespace {

constexpr const char* ProprieteObjet = "ObjetAffichage";

QString Libelle(const TObjetAffichage& AObjet, bool AGroupe)
{
    // A group named "Notes" reads "NOTES"; below it tabs and displays get the same three spaces,
    // whatever their depth.
    return AGroupe ? AObjet.Nom.toUpper() : QStringLiteral("   ") + AObjet.Nom;
}

} // namespace

TMoteurAffichageMenu::TMoteurAffichageMenu(Possede<TSXGroupesDeTravail> AGroupesDeTravail,
                                           Possede<TSXCompositionAffichage> ACompositionAffichage)
    : TMoteurAffichage(std::move(AGroupesDeTravail), QString(), nullptr, std::move(ACompositionAffichage))
{
}

TObjetAffichage* TMoteurAffichageMenu::ObjetEntree(const QAction& AEntree)
{
    // An action without the property gives an invalid QVariant, which converts to a null pointer;
    // separators are recognised this way.
    return static_cast<TObjetAffichage*>(AEntree.property(ProprieteObjet).value<void*>());
}

void TMoteurAffichageMenu::AjouterEntree(QMenu& AMenu, TObjetAffichage& AObjet, bool AGroupe)
{
    QAction* entree = AMenu.addAction(Libelle(AObjet, AGroupe));
    entree->setCheckable(true);
    entree->setChecked(AObjet.EstCourant());
    entree->setProperty(ProprieteObjet, QVariant::fromValue(static_cast<void*>(&AObjet)));
    // The mark is set only while the menu is built, so the ID of the break group must be set
    // before ConstruireMenu.
    if (AGroupe && AObjet.ID() == FID_GroupeDeTravailCesure)
        entree->setProperty(ProprieteCesure, true);
    TObjetAffichage* objet = &AObjet;
    // The entry is the context object, so the connection ends with it.
    QObject::connect(entree, &QAction::triggered, entree, [this, objet] { EntreeClick(objet); });
}

void TMoteurAffichageMenu::AjouterDescendants(QMenu& AMenu, TObjetAffichage& AObjet)
{
    const TCollectionAffichage* fils = AObjet.CollectionAffichageFils();
    if (!fils)
        return;
    for (int i = 0; i < fils->Nombre(); ++i) {
        TObjetAffichage* objet = fils->Objet(i);
        AjouterEntree(AMenu, *objet, false);
        // Going down before the next sibling places each tab's displays right after it.
        AjouterDescendants(AMenu, *objet);
    }
}

void TMoteurAffichageMenu::ConstruireMenu(QMenu* AMenu)
{
    TSXGroupesDeTravail* groupes = GetGroupesDeTravail();
    if (!AMenu || !groupes)
        return;
    for (int i = 0; i < groupes->Nombre(); ++i) {
        TObjetAffichage* groupe = groupes->Objet(i);
        AjouterEntree(*AMenu, *groupe, true);
        AjouterDescendants(*AMenu, *groupe);
        if (i + 1 < groupes->Nombre())
            AMenu->addSeparator();
    }
    // Each call adds a full set of entries and another connection, so a menu is to be built once.
    QObject::connect(AMenu, &QMenu::aboutToShow, AMenu, [this, AMenu] { RafraichirMenu(*AMenu); });
}

void TMoteurAffichageMenu::RafraichirMenu(QMenu& AMenu)
{
    if (TSXGroupesDeTravail* groupes = GetGroupesDeTravail()) {
        bool change = false;
        // The change flag is not needed, as every entry is reread below anyway.
        groupes->Update(nullptr, change);
    }
    const QList<QAction*> entrees = AMenu.actions();
    for (QAction* entree : entrees) {
        TObjetAffichage* objet = ObjetEntree(*entree);
        if (!objet)
            continue;
        const TObjetAffichage* parent = objet->ObjetAffichageParent();
        entree->setText(Libelle(*objet, !parent));
        bool visible = objet->Visible;
        if (visible && parent)
            visible = parent->Visible;
        entree->setVisible(visible);
        entree->setEnabled(objet->Actif);
        // Work groups are never shown checked once the menu is refreshed.
        entree->setChecked(parent && objet->EstCourant());
    }
    // A second pass, because a separator depends on the final visibility of its neighbours. It
    // shows only between two visible entries, and not before the break group, where the new column
    // already separates.
    for (int i = 0; i < entrees.size(); ++i) {
        QAction* entree = entrees[i];
        if (!entree->isSeparator())
            continue;
        const QAction* avant = i > 0 ? entrees[i - 1] : nullptr;
        const QAction* apres = i + 1 < entrees.size() ? entrees[i + 1] : nullptr;
        entree->setVisible(avant && avant->isVisible() && apres && apres->isVisible() &&
                           !apres->property(ProprieteCesure).toBool());
    }
}

void TMoteurAffichageMenu::EntreeClick(TObjetAffichage* AObjet)
{
    // Activated before the form is made, so the choice is already current when the form opens.
    AObjet->Activer(true, true);
    if (!FClasseFicheModale)
        return;
    IPtr<IGestionSkin> gestion = DonnerGestionSkin();
    // Without the skin service the form is made directly, with no parent. Possede frees it on
    // return, which is after closing because MontrerFiche is modal.
    Possede<QWidget> fiche(gestion ? gestion->CreerFicheSkinnee(FClasseFicheModale, nullptr, 1)
                                           : FClasseFicheModale(nullptr));
    // A form that is not the modal settings form is made and freed without being shown.
    if (auto* modale = dynamic_cast<IFicheModaleAffichageParametre*>(fiche.get())) {
        modale->SetMoteurAffichage(this);
        modale->MontrerFiche();
    }
}

} // namespace orv
