#include "controls/saisie/SXbsSkinComboBox.h"

#include "controls/saisie/SXbsPopupListBox.h"
#include "platform/rtl/Possede.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QScreen>
#include <QScrollBar>
#include <QStyleOptionComboBox>
#include <QStylePainter>

#include <algorithm>
#include <memory>

namespace orv {

TSXbsSkinComboBox::TSXbsSkinComboBox(QWidget* AParent)
    : TControleSkinPack<QComboBox>(QStringLiteral("combobox"), AParent),
      FListe(FairePossede<TSXbsPopupListBox>().release())
{
    setView(FListe); // the box takes ownership of its list
    resize(width(), 17);
    QObject::connect(this, &QComboBox::currentIndexChanged, this, [this](int) {
        if (FEvenementsCoupes == 0 && OnChange)
            OnChange();
    });
    QObject::connect(this, &QComboBox::activated, this, [this](int) {
        if (FEvenementsCoupes == 0 && OnClick)
            OnClick();
    });
}

template <class F>
void TSXbsSkinComboBox::SansEvenements(F&& AOperation)
{
    struct TGarde
    {
        int& Compteur;
        explicit TGarde(int& ACompteur) : Compteur(ACompteur) { ++Compteur; }
        ~TGarde() { --Compteur; }
        TGarde(const TGarde&) = delete;
        TGarde& operator=(const TGarde&) = delete;
    } garde(FEvenementsCoupes);
    AOperation();
}

int TSXbsSkinComboBox::FindItem(const QString& AItem) const
{
    return findText(AItem, Qt::MatchFixedString);
}

int TSXbsSkinComboBox::SelectItem(const QString& AItem)
{
    const int position = FindItem(AItem);
    if (position >= 0)
        setCurrentIndex(position);
    return position;
}

void TSXbsSkinComboBox::Clear()
{
    setCurrentIndex(-1);
    clear();
}

void TSXbsSkinComboBox::InitClear()
{
    SansEvenements([this] { Clear(); });
}

void TSXbsSkinComboBox::InitAddStrComboBox(const QString& ATexte)
{
    SansEvenements([this, &ATexte] { addItem(ATexte); });
}

void TSXbsSkinComboBox::InitIndex(int AIndex)
{
    SansEvenements([this, AIndex] { setCurrentIndex(AIndex); });
}

void TSXbsSkinComboBox::ChangeIndex(int AIndex)
{
    InitIndex(AIndex);
    if (OnChange)
        OnChange();
    if (OnClick)
        OnClick();
}

int TSXbsSkinComboBox::CalcListWidth() const
{
    const QFontMetrics mesures(FListe->font());
    int plusLarge = 0;
    for (int i = 0, n = count(); i < n; ++i)
        plusLarge = std::max(plusLarge, mesures.horizontalAdvance(itemText(i)));
    return plusLarge + 20;
}

int TSXbsSkinComboBox::LargeurListe() const
{
    int largeur = CalcListWidth();
    if (width() >= largeur)
        return 0;
    if (FListe->verticalScrollBar() != nullptr && count() > maxVisibleItems())
        largeur += FListe->verticalScrollBar()->sizeHint().width();
    return std::min(largeur, 3 * width());
}

void TSXbsSkinComboBox::showPopup()
{
    const int largeur = FAutoListSize ? LargeurListe() : 0;
    QComboBox::showPopup();
    if (largeur <= 0)
        return;
    QWidget* fenetre = FListe->window();
    if (fenetre == this->window())
        return;
    QRect geometrie = fenetre->geometry();
    geometrie.setWidth(largeur);
    // A list widened past the screen's right edge opens to the left.
    if (const QScreen* ecran = fenetre->screen()) {
        const QRect zone = ecran->availableGeometry();
        if (geometrie.right() > zone.right())
            geometrie.moveRight(zone.right());
        if (geometrie.left() < zone.left())
            geometrie.moveLeft(zone.left());
    }
    fenetre->setGeometry(geometrie);
}

QRegion TSXbsSkinComboBox::RegionContour(const QSize& ATaille)
{
    const int l = ATaille.width();
    const int h = ATaille.height();
    QRegion region(0, 0, l, h);
    if (l < 6 || h < 6)
        return region;
    // Left corners: 2 pixels on the edge row, 1 on the next.
    region -= QRegion(0, 0, 2, 1);
    region -= QRegion(0, 1, 1, 1);
    region -= QRegion(0, h - 1, 2, 1);
    region -= QRegion(0, h - 2, 1, 1);
    // Right corners: 3, 2 and 1 pixels on the three rows nearest the corner.
    for (int rang = 0; rang < 3; ++rang) {
        region -= QRegion(l - (3 - rang), rang, 3 - rang, 1);
        region -= QRegion(l - (3 - rang), h - 1 - rang, 3 - rang, 1);
    }
    return region;
}

void TSXbsSkinComboBox::AppliquerContour()
{
    const bool avecSkin = SkinData() != nullptr && SkinData()->AvecSkin();
    if (avecSkin)
        setMask(RegionContour(size()));
    else
        clearMask();
    FListe->SetContourArrondi(avecSkin);
}

void TSXbsSkinComboBox::ChangeSkinData()
{
    AppliquerContour();
}

void TSXbsSkinComboBox::resizeEvent(QResizeEvent* AEvent)
{
    QComboBox::resizeEvent(AEvent);
    AppliquerContour();
}

void TSXbsSkinComboBox::paintEvent(QPaintEvent* AEvent)
{
    if (!OnComboBoxDrawItem || currentIndex() < 0) {
        TControleSkinPack<QComboBox>::paintEvent(AEvent);
        return;
    }
    // The frame and the arrow as the style draws them, without the item's text: the owner
    // draws the item in the text area.
    QStylePainter peintre(this);
    QStyleOptionComboBox option;
    initStyleOption(&option);
    option.currentText.clear();
    option.currentIcon = QIcon();
    peintre.drawComplexControl(QStyle::CC_ComboBox, option);
    const QRect zone = style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
    peintre.setFont(font());
    peintre.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::Text));
    peintre.save();
    peintre.setClipRect(zone);
    OnComboBoxDrawItem(peintre, zone, currentIndex());
    peintre.restore();
}

} // namespace orv
