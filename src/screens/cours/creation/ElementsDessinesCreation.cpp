#include "screens/cours/creation/ElementsDessinesCreation.h"

#include "controls/saisie/SXbsSkinComboBox.h"
#include "platform/rtl/Possede.h"
#include "presentation/affichage/AffichageSites.h"
#include "presentation/ponderations/DessinPonderation.h"
#include "timetable/visu/NomEtCouleur.h"
#include "timetable/visu/ParametresAffichage.h"

#include <QPainter>
#include <QStyledItemDelegate>

#include <algorithm>

#include <memory>

namespace orv {

namespace {

// Where the two texts of a weighting lie in an item: the fraction from 3 to 85 pixels, the
// decimal value from 78 pixels to the item's right edge.
struct TMesuresPonderationListe
{
    int DebutFraction = 3;
    int FinFraction = 85;
    int DebutDecimale = 78;
};

// The selected item's fill, or the list's base, under what an item draws.
void RemplirFond(QPainter& APeintre, const QStyleOptionViewItem& AOption)
{
    const bool choisi = AOption.state & QStyle::State_Selected;
    APeintre.fillRect(AOption.rect, AOption.palette.brush(choisi ? QPalette::Highlight : QPalette::Base));
    APeintre.setPen(AOption.palette.color(choisi ? QPalette::HighlightedText : QPalette::Text));
    APeintre.setFont(AOption.font);
}

// A weighting's fraction and decimal value in ARect, each aligned on its separator; false when
// the item carries neither (it is then drawn as plain text).
bool DessinerPonderation(QPainter& APeintre, const QRect& ARect, const QModelIndex& AIndex)
{
    const QString fraction = AIndex.data(RoleFractionPonderation).toString();
    const QString decimale = AIndex.data(RoleDecimalePonderation).toString();
    if (fraction.isEmpty() && decimale.isEmpty())
        return false;
    const QFontMetrics metriques(APeintre.font());
    const TMesuresPonderationListe m;
    QRect zoneFraction(ARect.left() + m.DebutFraction, ARect.top(), m.FinFraction - m.DebutFraction, ARect.height());
    zoneFraction.setRight(zoneFraction.right() - DecalageAlignementFraction(metriques, fraction));
    APeintre.drawText(zoneFraction, Qt::AlignRight | Qt::AlignVCenter | Qt::TextSingleLine, fraction);
    QRect zoneDecimale(ARect.left() + m.DebutDecimale, ARect.top(),
                       std::max(ARect.right() - (ARect.left() + m.DebutDecimale), 0), ARect.height());
    zoneDecimale.setRight(zoneDecimale.right() - DecalageAlignementDecimales(metriques, decimale));
    APeintre.drawText(zoneDecimale, Qt::AlignRight | Qt::AlignVCenter | Qt::TextSingleLine, decimale);
    return true;
}

// A site's name after a square of its colour; false for the "none" item (drawn as plain text).
bool DessinerSite(QPainter& APeintre, const QRect& ARect, const QModelIndex& AIndex)
{
    const QVariant couleur = AIndex.data(RoleCouleurSite);
    if (!couleur.isValid())
        return false;
    TypeNomEtCouleur site;
    site.Nom = AIndex.data(Qt::DisplayRole).toString();
    site.Couleur = couleur.toUInt();
    AfficherSiteAvecCarreCouleur(APeintre, ARect, Qt::AlignLeft, TypeGenreAffichage::GA_Liste, false, true, false,
                                 false, site);
    return true;
}

using TDessinElement = bool (*)(QPainter&, const QRect&, const QModelIndex&);

// The drop-down list's items.
class TDessinElementListe : public QStyledItemDelegate
{
public:
    TDessinElementListe(TDessinElement ADessin, QObject* AParent) : QStyledItemDelegate(AParent), FDessin(ADessin) {}

    void paint(QPainter* APeintre, const QStyleOptionViewItem& AOption, const QModelIndex& AIndex) const override
    {
        APeintre->save();
        RemplirFond(*APeintre, AOption);
        const bool dessine = FDessin(*APeintre, AOption.rect, AIndex);
        APeintre->restore();
        if (!dessine)
            QStyledItemDelegate::paint(APeintre, AOption, AIndex);
    }

private:
    TDessinElement FDessin;
};

// The list and the closed box draw their items alike.
void DessinerElements(TSXbsSkinComboBox& ACombo, TDessinElement ADessin)
{
    ACombo.setItemDelegate(FairePossede<TDessinElementListe>(ADessin, &ACombo).release()); // owned by the combo
    ACombo.OnComboBoxDrawItem = [&ACombo, ADessin](QPainter& APeintre, const QRect& ARect, int AIndex) {
        const QModelIndex element = ACombo.model()->index(AIndex, ACombo.modelColumn(), ACombo.rootModelIndex());
        if (!ADessin(APeintre, ARect, element))
            APeintre.drawText(ARect.adjusted(2, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                              element.data(Qt::DisplayRole).toString());
    };
}

} // namespace

void DessinerPonderationsDansListe(TSXbsSkinComboBox& ACombo)
{
    DessinerElements(ACombo, &DessinerPonderation);
}

void DessinerSitesDansListe(TSXbsSkinComboBox& ACombo)
{
    DessinerElements(ACombo, &DessinerSite);
}

} // namespace orv
