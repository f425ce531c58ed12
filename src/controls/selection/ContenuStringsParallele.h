#pragma once
// Parallel lists of strings, each under its title: the final choice of each list is read from
// SelectionFinale after a validated run.

#include "controls/selection/ContenuSelecParallele.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace orv {

class TContenuStringsParallele : public TContenuSelecParallele
{
public:
    using TContenuSelecParallele::TContenuSelecParallele;

    void AjouterListe(const QString& ATitre, const QStringList& AItems);

    int32_t NombreListes() const override { return int32_t(FListes.size()); }
    int32_t NombreElements(int32_t AListe) const override;

    bool ValiderSelection(TSXSelec* ASender, const TTableauEntiers& ASelectionPlus,
                          const TTableauEntiers& ASelectionMoins) override;
    QString GetTexte(TSXSelec* ASender, int32_t ACol, int32_t ARow, bool ASelectionne, QFont& AFont, int32_t& ABrush,
                     QRect& ARect, uint32_t& AFormat, int32_t ANoGroupeColonnes) override;

    // "Sélection :" then one line "    title -> item" per list with a final choice.
    QString TexteSelection() const;
    // Writes TexteSelection to the debugging output.
    void TracerSelection() const;

private:
    struct TListe
    {
        QString Titre;
        QStringList Items;
    };
    // One choice per list from the rows given: the item of the last row of each list, or -1.
    TTableauEntiers ChoixParListe(const TTableauEntiers& ALignes) const;

    std::vector<TListe> FListes;
};

} // namespace orv
