#include "screens/parametres/modeles/DessinCombosModeleCours.h"

#include "controls/saisie/SXbsSkinComboBox.h"
#include "platform/rtl/Possede.h"

#include <QPainter>
#include <QStyledItemDelegate>

#include <algorithm>
#include <memory>

namespace orv {

namespace {

// The two texts of an item: the first and where it ends (relative to the item's left edge, 0
// for the item's right edge), the second.
struct TTextesElement
{
    QString Premier;
    int FinPremier = 0;
    QString Second;
};

using TTextesDe = TTextesElement (*)(const QModelIndex&);

TTextesElement TextesTypologie(const QModelIndex& AIndex)
{
    return {AIndex.data(Qt::DisplayRole).toString(), TMesuresCombosModeleCours().FinNomTypologie,
            AIndex.data(RoleDureeTypologieModele).toString()};
}

TTextesElement TextesPonderation(const QModelIndex& AIndex)
{
    const QVariant fraction = AIndex.data(RoleFractionPonderationModele);
    // An item added without its parts shows its whole text.
    if (!fraction.isValid())
        return {AIndex.data(Qt::DisplayRole).toString(), 0, QString()};
    return {fraction.toString(), 0, AIndex.data(RoleDecimalePonderationModele).toString()};
}

// The texts left-aligned without margin inside their bounds, the first cut at its end.
void DessinerTextes(QPainter& APeintre, const QRect& ARect, const TTextesElement& ATextes)
{
    const TMesuresCombosModeleCours m;
    const int droite = ARect.right() - m.MargeDroite;
    const int finPremier = ATextes.FinPremier > 0 ? ARect.left() + ATextes.FinPremier : droite;
    const int drapeaux = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine;
    const QRect zonePremier(ARect.left() + m.DebutPremierTexte, ARect.top(),
                            std::max(finPremier - (ARect.left() + m.DebutPremierTexte), 0), ARect.height());
    APeintre.drawText(zonePremier, drapeaux,
                      APeintre.fontMetrics().elidedText(ATextes.Premier, Qt::ElideRight, zonePremier.width()));
    if (ATextes.Second.isEmpty())
        return;
    const QRect zoneSecond(ARect.left() + m.DebutSecondTexte, ARect.top(),
                           std::max(droite - (ARect.left() + m.DebutSecondTexte), 0), ARect.height());
    APeintre.drawText(zoneSecond, drapeaux, ATextes.Second);
}

// The drop-down list's items: the item's rectangle filled first, then its texts.
class TDessinElementModele : public QStyledItemDelegate
{
public:
    TDessinElementModele(TTextesDe ATextes, QObject* AParent) : QStyledItemDelegate(AParent), FTextes(ATextes) {}

    void paint(QPainter* APeintre, const QStyleOptionViewItem& AOption, const QModelIndex& AIndex) const override
    {
        APeintre->save();
        const bool choisi = AOption.state & QStyle::State_Selected;
        APeintre->fillRect(AOption.rect, AOption.palette.brush(choisi ? QPalette::Highlight : QPalette::Base));
        APeintre->setPen(AOption.palette.color(choisi ? QPalette::HighlightedText : QPalette::Text));
        APeintre->setFont(AOption.font);
        DessinerTextes(*APeintre, AOption.rect, FTextes(AIndex));
        APeintre->restore();
    }

private:
    TTextesDe FTextes;
};

void DessinerElements(TSXbsSkinComboBox& ACombo, TTextesDe ATextes)
{
    ACombo.setItemDelegate(FairePossede<TDessinElementModele>(ATextes, &ACombo).release()); // owned by the combo
    ACombo.OnComboBoxDrawItem = [&ACombo, ATextes](QPainter& APeintre, const QRect& ARect, int AIndex) {
        DessinerTextes(APeintre, ARect,
                       ATextes(ACombo.model()->index(AIndex, ACombo.modelColumn(), ACombo.rootModelIndex())));
    };
}

} // namespace

void DessinerTypologiesModeleCours(TSXbsSkinComboBox& ACombo)
{
    DessinerElements(ACombo, &TextesTypologie);
}

void DessinerPonderationsModeleCours(TSXbsSkinComboBox& ACombo)
{
    DessinerElements(ACombo, &TextesPonderation);
}

} // namespace orv
