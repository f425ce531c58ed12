/*
 * Installs on a combo box an item delegate that paints weightings or sites from values stored in
 * the items. The form fills the roles declared in the header; at each repaint the delegate reads
 * them back through the model index, fills the background and draws the texts or the coloured
 * square. An item without these roles goes to Qt's standard drawing. As the roles are read while
 * painting, the items may be filled before or after the delegate is installed.
 */
#include "operations/dialogues/ElementsDessinesCreation.h"

#include "presentation/affichage/AffichageSites.h"
#include "presentation/ponderations/DessinPonderation.h"
#include "timetable/visu/NomEtCouleur.h"
#include "timetable/visu/ParametresAffichage.h"

#include <QComboBox>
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
    // The two zones share the pixels from 78 to 85. Both texts are aligned to the right of their
    // zone, so the decimal value enters the shared part only when it is long.
    int DebutFraction = 3;
    int FinFraction = 85;
    int DebutDecimale = 78;
};

// The selected item's fill, or the list's base, under what an item draws.
void RemplirFond(QPainter& APeintre, const QStyleOptionViewItem& AOption)
{
    // The pen and the font are changed as well as the background, so callers wrap this in save and
    // restore; otherwise the next item would inherit them.
    const bool choisi = AOption.state & QStyle::State_Selected;
    APeintre.fillRect(AOption.rect, AOption.palette.brush(choisi ? QPalette::Highlight : QPalette::Base));
    APeintre.setPen(AOption.palette.color(choisi ? QPalette::HighlightedText : QPalette::Text));
    APeintre.setFont(AOption.font);
}

class TDessinPonderation : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* APeintre, const QStyleOptionViewItem& AOption, const QModelIndex& AIndex) const override
    {
        const QString fraction = AIndex.data(RoleFractionPonderation).toString();
        const QString decimale = AIndex.data(RoleDecimalePonderation).toString();
        // One filled text is enough for the two-column drawing; the other column then stays blank.
        if (fraction.isEmpty() && decimale.isEmpty()) {
            QStyledItemDelegate::paint(APeintre, AOption, AIndex);
            return;
        }
        APeintre->save();
        RemplirFond(*APeintre, AOption);
        const QFontMetrics metriques(AOption.font);
        const QRect& r = AOption.rect;
        const TMesuresPonderationListe m;
        // For an item starting at 0 the zone is 82 pixels wide and its right edge is pixel 84.
        // Pulling that edge left by the offset moves the right-aligned fraction by as much, which
        // is what lines the separators up from one item to the next.
        QRect zoneFraction(r.left() + m.DebutFraction, r.top(), m.FinFraction - m.DebutFraction, r.height());
        zoneFraction.setRight(zoneFraction.right() - DecalageAlignementFraction(metriques, fraction));
        APeintre->drawText(zoneFraction, Qt::AlignRight | Qt::AlignVCenter | Qt::TextSingleLine, fraction);
        // In an item narrower than the start of the column the difference is negative, so it is
        // held at 0: with a right edge at 59, 59 - 78 = -19 gives an empty zone.
        QRect zoneDecimale(r.left() + m.DebutDecimale, r.top(), std::max(r.right() - (r.left() + m.DebutDecimale), 0),
                           r.height());
        zoneDecimale.setRight(zoneDecimale.right() - DecalageAlignementDecimales(metriques, decimale));
        APeintre->drawText(zoneDecimale, Qt::AlignRight | Qt::AlignVCenter | Qt::TextSingleLine, decimale);
        APeintre->restore();
    }
};

class TDessinSite : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* APeintre, const QStyleOptionViewItem& AOption, const QModelIndex& AIndex) const override
    {
        const QVariant couleur = AIndex.data(RoleCouleurSite);
        // The presence of the role is tested, not its value: a colour of 0 is black and still
        // draws a site.
        if (!couleur.isValid()) {
            // The "none" item draws no site: its text alone.
            QStyledItemDelegate::paint(APeintre, AOption, AIndex);
            return;
        }
        APeintre->save();
        RemplirFond(*APeintre, AOption);
        TypeNomEtCouleur site;
        site.Nom = AIndex.data(Qt::DisplayRole).toString();
        site.Couleur = couleur.toUInt();
        AfficherSiteAvecCarreCouleur(*APeintre, AOption.rect, Qt::AlignLeft, TypeGenreAffichage::GA_Liste, false, true,
                                     false, false, site);
        APeintre->restore();
    }
};

} // namespace

void DessinerPonderationsDansListe(QComboBox& ACombo)
{
    // The delegate paints the drop-down list; the closed combo shows the current item's display
    // text through the style, so that text must be filled as well.
    ACombo.setItemDelegate(std::make_unique<TDessinPonderation>(&ACombo).release()); // owned by the combo
}

void DessinerSitesDansListe(QComboBox& ACombo)
{
    ACombo.setItemDelegate(std::make_unique<TDessinSite>(&ACombo).release()); // owned by the combo
}

} // namespace orv
