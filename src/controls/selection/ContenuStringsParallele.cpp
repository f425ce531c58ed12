/*
 * Serves titled lists of strings as parallel choices. On validation the rows checked and unchecked
 * since the start are combined with the initial choices into FSelectionFinale, which
 * TexteSelection then turns into text.
 */
#include "controls/selection/ContenuStringsParallele.h"

#include <QDebug>

namespace orv {

void TContenuStringsParallele::AjouterListe(const QString& ATitre, const QStringList& AItems)
{
    FListes.push_back({ATitre, AItems});
}

int32_t TContenuStringsParallele::NombreElements(int32_t AListe) const
{
    return AListe >= 0 && size_t(AListe) < FListes.size() ? int32_t(FListes[size_t(AListe)].Items.size()) : 0;
}

TTableauEntiers TContenuStringsParallele::ChoixParListe(const TTableauEntiers& ALignes) const
{
    // A list without a row in ALignes stays at -1, and a header row gives -1 as well. If a list
    // has several rows, the last one counts.
    TTableauEntiers choix(FListes.size(), -1);
    for (int32_t ligne : ALignes) {
        int32_t liste, element;
        LigneEnListeEtElement(ligne, liste, element);
        if (liste >= 0)
            choix[size_t(liste)] = element;
    }
    return choix;
}

bool TContenuStringsParallele::ValiderSelection(TSXSelec*, const TTableauEntiers& ASelectionPlus,
                                                const TTableauEntiers& ASelectionMoins)
{
    const TTableauEntiers ajouts = ChoixParListe(ASelectionPlus);
    TTableauEntiers initialesRetirees(FListes.size(), 0);
    for (int32_t ligne : ASelectionMoins) {
        int32_t liste, element;
        LigneEnListeEtElement(ligne, liste, element);
        // Only the removal of the initial choice matters. Requiring an item from 0 up keeps an
        // unchecked header from matching an initial choice of -1.
        if (liste >= 0 && element >= 0 && element == SelectionInitiale(liste))
            initialesRetirees[size_t(liste)] = 1;
    }
    FSelectionFinale.assign(FListes.size(), -1);
    for (size_t l = 0; l < FListes.size(); ++l) {
        // A new choice wins, then the initial one unless it was removed. From initial item 2:
        // checking item 0 gives 0, only unchecking item 2 gives -1, and no change gives 2.
        if (ajouts[l] >= 0)
            FSelectionFinale[l] = ajouts[l];
        else if (!initialesRetirees[l])
            FSelectionFinale[l] = SelectionInitiale(int32_t(l));
    }
    return true;
}

QString TContenuStringsParallele::GetTexte(TSXSelec*, int32_t, int32_t ARow, bool, QFont&, int32_t&, QRect&,
                                           uint32_t&, int32_t)
{
    if (ARow < 0)
        return QStringLiteral("*** Titre global");
    int32_t liste, element;
    LigneEnListeEtElement(ARow, liste, element);
    if (liste < 0)
        return {};
    const TListe& l = FListes[size_t(liste)];
    // Item -1 is the header and shows the title; an item past the end gives an empty text.
    return element < 0 ? l.Titre : element < l.Items.size() ? l.Items[element] : QString();
}

QString TContenuStringsParallele::TexteSelection() const
{
    QString texte = QStringLiteral("Sélection :");
    // Before any validation FSelectionFinale is empty, so the heading comes back alone; lists
    // without a choice are left out.
    for (size_t l = 0; l < FListes.size() && l < FSelectionFinale.size(); ++l)
        if (const int32_t e = FSelectionFinale[l]; e >= 0 && e < FListes[l].Items.size())
            texte += QStringLiteral("\n    %1 -> %2").arg(FListes[l].Titre, FListes[l].Items[e]);
    return texte;
}

// Without noquote, QDebug would put the text in quotes and escape its line breaks.
void TContenuStringsParallele::TracerSelection() const { qDebug().noquote() << TexteSelection(); }

} // namespace orv
