/*
 * Shows rows, header and selection in the current colour set, with an optional picture before each
 * row. A row stores only a picture index; at drawing time the delegate passes it to Image, which
 * answers a stored picture or fetches a skinned one by name. Colours take two paths:
 * AppliquerCouleurs copies the set into the palette for the rows, while the header reads
 * JeuCourant each time it paints. Paint events trigger the palette check, so a changed set needs
 * no notification.
 */
#include "controls/boutons/SXbsSkinListView.h"

#include "controls/boutons/ImageSkin.h"
#include "controls/boutons/SXbsSkinScrollBar.h"
#include "controls/skin/JeuxCouleurs.h"
#include "controls/socle/Couleurs.h"
#include "platform/rtl/Possede.h"

#include <QHeaderView>
#include <QPainter>
#include <QStyledItemDelegate>

#include <memory>

namespace orv {

namespace {

// Where a row keeps the index of its picture.
constexpr int RoleImage = Qt::UserRole + 0x5358;

// Gives the first column of each row its picture, looked up when the row is drawn.
class TDelegueImages : public QStyledItemDelegate
{
public:
    // The list is both the QObject parent and the source of pictures, so the reference lives as
    // long as the delegate.
    explicit TDelegueImages(TSXbsSkinListView& AListe) : QStyledItemDelegate(&AListe), FListe(AListe) {}

protected:
    void initStyleOption(QStyleOptionViewItem* AOption, const QModelIndex& AIndex) const override
    {
        QStyledItemDelegate::initStyleOption(AOption, AIndex);
        if (AIndex.column() != 0)
            return;
        bool ok = false;
        // A row that was never given an index has no data under this role; ok is then false and
        // the row is drawn without a picture.
        const int indice = AIndex.data(RoleImage).toInt(&ok);
        const QImage image = ok ? FListe.Image(indice) : QImage();
        if (image.isNull())
            return;
        // Without this flag the style neither draws the icon nor reserves room for it.
        AOption->features |= QStyleOptionViewItem::HasDecoration;
        AOption->icon = QIcon(QPixmap::fromImage(image));
        // Uses the picture's own size, so it is not scaled to the view's icon size.
        AOption->decorationSize = image.size();
    }

private:
    TSXbsSkinListView& FListe;
};

// The header in the clear shade of the set, a dark line at the right and the bottom of each
// section.
class TEnteteSkinne : public QHeaderView
{
public:
    explicit TEnteteSkinne(TSXbsSkinListView& AListe) : QHeaderView(Qt::Horizontal, &AListe), FListe(AListe)
    {
        setSectionsClickable(true);
        setHighlightSections(false);
    }

protected:
    void paintSection(QPainter* APeintre, const QRect& ARect, int AIndex) const override
    {
        if (!ARect.isValid())
            return;
        const TJeuxCouleurs& jeu = FListe.JeuCourant();
        APeintre->save();
        APeintre->fillRect(ARect, QColorDeCouleur(jeu.CouleurClaire));
        APeintre->setPen(QColorDeCouleur(jeu.CouleurFoncee));
        APeintre->drawLine(ARect.topRight(), ARect.bottomRight());
        APeintre->drawLine(ARect.bottomLeft(), ARect.bottomRight());
        APeintre->setPen(QColorDeCouleur(CouleurTexteSurFond(jeu.CouleurClaire)));
        APeintre->setFont(font());
        const QString texte = model() ? model()->headerData(AIndex, orientation()).toString() : QString();
        // Leaves 4 pixels on each side and keeps the text off the bottom line: a section 100 wide
        // has 92 for its text, and a longer one is elided.
        const QRect zone = ARect.adjusted(4, 0, -4, -1);
        APeintre->drawText(zone, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                           APeintre->fontMetrics().elidedText(texte, Qt::ElideRight, zone.width()));
        APeintre->restore();
    }

private:
    TSXbsSkinListView& FListe;
};

} // namespace

TSXbsSkinListView::TSXbsSkinListView(QWidget* AParent)
    : TControleSkinPack<QTreeWidget>(QStringLiteral("listview"), AParent)
{
    setRootIsDecorated(false);
    setUniformRowHeights(true);
    // The delegate and the header are the list view's children; the view takes its scroll bars.
    setItemDelegate(FairePossede<TDelegueImages>(*this).release());
    setHeader(FairePossede<TEnteteSkinne>(*this).release());
    setHorizontalScrollBar(FairePossede<TSXbsSkinScrollBar>(Qt::Horizontal).release());
    setVerticalScrollBar(FairePossede<TSXbsSkinScrollBar>(Qt::Vertical).release());
    resize(width(), 17);
    AppliquerCouleurs();
}

TSXbsSkinListView::~TSXbsSkinListView() = default;

// Falls back to the grey set when the skin data is absent or its set is empty, so callers need no
// check of their own.
const TJeuxCouleurs& TSXbsSkinListView::JeuCourant() const
{
    if (SkinData() && !SkinData()->SkinJeuxCouleurs().EstVide())
        return SkinData()->SkinJeuxCouleurs();
    return JeuxCouleursGris();
}

int TSXbsSkinListView::AjouterImage(const QImage& AImage)
{
    // An empty name marks a picture handed in. Magenta is converted once here, whereas a skinned
    // picture is converted at each request.
    FImages.append({AvecMagentaTransparent(AImage), {}});
    viewport()->update();
    return int(FImages.size()) - 1;
}

int TSXbsSkinListView::AjouterImageSkinnee(const QString& ANom)
{
    FImages.append({{}, ANom});
    viewport()->update();
    return int(FImages.size()) - 1;
}

void TSXbsSkinListView::ViderImages()
{
    // Rows keep their indices: they show nothing until new pictures are added, then show whichever
    // picture takes that index.
    FImages.clear();
    viewport()->update();
}

QImage TSXbsSkinListView::Image(int AIndex) const
{
    if (AIndex < 0 || AIndex >= FImages.size())
        return {};
    const TImageListe& image = FImages[AIndex];
    if (image.Skinnee.isEmpty())
        return image.Image;
    // Looked up anew on each call and never cached, which is how the picture follows the colour
    // set.
    const QImage* skinnee = SkinData() ? SkinData()->GetImageSkinnee(image.Skinnee) : nullptr;
    return skinnee ? AvecMagentaTransparent(*skinnee) : QImage();
}

void TSXbsSkinListView::SetImageIndex(QTreeWidgetItem& AItem, int AIndex)
{
    // Column 0 is where the delegate and ImageIndex read the role.
    AItem.setData(0, RoleImage, AIndex);
}

int TSXbsSkinListView::ImageIndex(const QTreeWidgetItem& AItem)
{
    bool ok = false;
    const int indice = AItem.data(0, RoleImage).toInt(&ok);
    return ok ? indice : -1;
}

void TSXbsSkinListView::LireEnregistrement(const TEnregistrementSkin& AEnregistrement)
{
    if (AEnregistrement.FontName.isEmpty() || !SXSkinInformations().GetUseSkinFont())
        return;
    // Starts from the current font, so a record without a positive height keeps the present size.
    QFont police = font();
    police.setFamily(AEnregistrement.FontName);
    if (AEnregistrement.FontHeight > 0)
        police.setPixelSize(AEnregistrement.FontHeight);
    police.setBold(AEnregistrement.FontBold);
    setFont(police);
}

void TSXbsSkinListView::ChangeSkinData()
{
    Enregistrement();
    AppliquerCouleurs();
}

void TSXbsSkinListView::AppliquerCouleurs()
{
    const TJeuxCouleurs& jeu = JeuCourant();
    const QString cle = CleJeuxCouleurs(jeu);
    // This runs at every paint, and setPalette schedules a repaint, so without this check the view
    // would keep repainting itself.
    if (cle == FCleJeuApplique)
        return;
    // Stored before setPalette, so that events sent by that call find the set already applied.
    FCleJeuApplique = cle;
    QPalette p = palette();
    const QColor fond = QColorDeCouleur(jeu.CouleurLight);
    p.setColor(QPalette::Base, fond);
    p.setColor(QPalette::Window, fond);
    p.setColor(QPalette::AlternateBase, QColorDeCouleur(jeu.CouleurLegere));
    p.setColor(QPalette::Text, QColorDeCouleur(CouleurTexteSurFond(jeu.CouleurLight)));
    // Only these two groups are set; a disabled view keeps its former selection colours.
    for (const auto groupe : {QPalette::Active, QPalette::Inactive}) {
        p.setColor(groupe, QPalette::Highlight, QColorDeCouleur(jeu.CouleurMoyen1));
        p.setColor(groupe, QPalette::HighlightedText, QColorDeCouleur(CouleurTexteSurFond(jeu.CouleurMoyen1)));
    }
    setPalette(p);
    // The header paints from the colour set and not from the palette, so it is repainted
    // explicitly.
    header()->viewport()->update();
}

bool TSXbsSkinListView::event(QEvent* AEvent)
{
    const bool resultat = TControleSkinPack<QTreeWidget>::event(AEvent);
    // The colour set may have changed in the skin data since the last paint; the frame paints
    // before the rows, which thus take the new colours in the same pass.
    if (AEvent->type() == QEvent::Paint)
        AppliquerCouleurs();
    return resultat;
}

bool TSXbsSkinListView::viewportEvent(QEvent* AEvent)
{
    // The rows can be repainted without the frame, so the check is made here too, before the base
    // class draws them.
    if (AEvent->type() == QEvent::Paint)
        AppliquerCouleurs();
    return TControleSkinPack<QTreeWidget>::viewportEvent(AEvent);
}

} // namespace orv
