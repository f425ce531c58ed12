#include "display/composition/CompositionListe.h"

#include "controls/listes/OzMStringList.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "display/composition/SXCompositionAffichage.h"

#include <QRect>

#include <algorithm>

namespace orv {

void AppliquerCompositionListe(TSXSkinListe& AListe, const TLargeurCatalogueColonne& ALargeur,
                               const TypeInfoRetaillage& AInfo, QRect& ARect)
{
    // Hidden while it changes, so that it is laid out once. What is kept is the list's own
    // visibility, not whether it is on screen: a list laid out before its frame is shown is not
    // visible yet, and hiding it for good would keep it off the screen once the frame shows.
    const bool masqueeExpres = AListe.isHidden() && AListe.testAttribute(Qt::WA_WState_ExplicitShowHide);
    AListe.setVisible(false);
    QFont police = AListe.font();
    police.setPointSize(AInfo.TaillePolice);
    AListe.setFont(police);
    if (TOzMStringList* liste = AListe.Liste()) {
        liste->setFont(police);
        for (int32_t position = 1; position <= liste->TotalColCount(); ++position) {
            const int32_t numero = liste->NumeroColonneOrdre(position);
            if (numero < 1)
                continue;
            if (const std::optional<int32_t> largeur = ALargeur ? ALargeur(liste->NomColonne(numero), AInfo.GenreTailleColonne)
                                                                : std::nullopt)
                liste->ModifierLargeurColonne(numero, *largeur);
        }
    }
    AListe.SetDefaultRowHeight(AInfo.HauteurLigne);
    AListe.setVisible(!masqueeExpres);
    // The frame is never wider than its columns.
    const int32_t total = AListe.Liste() ? AListe.Liste()->LargeurTotale() : 0;
    ARect.setRight(std::min(ARect.right(), ARect.left() + total - 1));
}

} // namespace orv
