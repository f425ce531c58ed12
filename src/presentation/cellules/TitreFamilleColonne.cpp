/*
 * Fills the title cell, places or hides the family button, then draws the title in the width left
 * over. On rows other than 0 the panel is neither moved nor hidden.
 */
#include "presentation/cellules/TitreFamilleColonne.h"

#include "controls/listes/OzMStringList.h"
#include "controls/listeskinnee/SXInfoColonneClientGraphique.h"
#include "controls/socle/Canevas.h"
#include "runtime/traduction/Dictionnaire.h"

#include <QWidget>

namespace orv {

void DessinerTitreFamilleAvecBouton(const TSXInfoColonneClientGraphique& AColonne, TCanevas& ACanevas,
                                    const QRect& ARect, int ARow, QWidget* APanelBouton, const QString& ANomFamille)
{
    ACanevas.RemplirRectangle(ARect);
    int gauche = ARect.left();
    if (APanelBouton && ARow == 0) {
        const QSize taille = APanelBouton->size();
        if (ARect.width() >= taille.width()) {
            // mapTo needs the panel's parent to be an ancestor of the list, since move expects
            // coordinates in that parent.
            APanelBouton->move(
                AColonne.OzmStringList->mapTo(APanelBouton->parentWidget(), QPoint(ARect.left(), ARect.top())));
            APanelBouton->show();
            gauche += taille.width();
        } else {
            APanelBouton->hide();
        }
    }
    // QRect::right() is left + width - 1, hence the + 1: a cell at 10 of width 100 with a button
    // of 20 gives left 30, width 109 - 30 + 1 = 80.
    AColonne.AfficherTitre(ACanevas, QRect(gauche, ARect.top(), ARect.right() - gauche + 1, ARect.height()),
                           ANomFamille.isEmpty() ? Txt_(u"SupConstFamille1") : ANomFamille);
}

} // namespace orv
