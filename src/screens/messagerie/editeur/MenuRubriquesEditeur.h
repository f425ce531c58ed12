#pragma once
// TMenuRubriquesEditeur: the merge-tag menu of the letter editor as the catalogue fills it
// (IMenuRubriques) over a pop-up menu; a click on an item hands its field to the editor (the
// letter editor frame, the SMS-template editor).

#include "mail/rubriques/TypesRubriques.h"

#include <QList>

#include <functional>

class QMenu;

namespace orv {

class TRubriqueItem;
class TSXPopupMenu;

class TMenuRubriquesEditeur : public IMenuRubriques
{
public:
    TMenuRubriquesEditeur(TSXPopupMenu& AMenu, std::function<void(TRubriqueItem*)> AChoix);

    void AjouterTitre(const QString& ATitre) override;
    TElement AjouterSousMenu(const QString& ALibelle) override;
    void AjouterItem(TElement AParent, const QString& ALibelle, TRubriqueItem* ARubriqueItem) override;
    void AjouterSeparateur() override;

private:
    TSXPopupMenu& FMenu;
    std::function<void(TRubriqueItem*)> FChoix;
    QList<QMenu*> FSousMenus;
};

} // namespace orv
