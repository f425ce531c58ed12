#include "controls/saisie/SXbsSkinComboBox.h"

#include "controls/saisie/SXbsPopupListBox.h"
#include "platform/rtl/Possede.h"

#include <QAbstractItemDelegate>
#include <QEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QScreen>
#include <QScrollBar>
#include <QStyleOptionComboBox>
#include <QStylePainter>

#include <algorithm>
#include <memory>

namespace orv {

namespace {

// Whether QComboBox has made its own popup frame and list (its private container, a direct child).
bool ListeParDefautFaite(const QComboBox& ABoite)
{
    for (const QObject* enfant : ABoite.children())
        if (qstrcmp(enfant->metaObject()->className(), "QComboBoxPrivateContainer") == 0)
            return true;
    return false;
}

} // namespace

TSXbsSkinComboBox::TSXbsSkinComboBox(QWidget* AParent)
    : TControleSkinPack<QComboBox>(QStringLiteral("combobox"), AParent)
{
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

TSXbsPopupListBox& TSXbsSkinComboBox::Liste()
{
    if (FListe != nullptr)
        return *FListe;
    // QComboBox makes its default list and popup frame itself at a font or style change (to pass
    // them on) and at a call of its own (view(), setItemDelegate(), setModelColumn()...): the frame
    // is kept, with its font; a delegate handed in, which the box owns, and the model column go
    // over to this list; the default list is deleted with what it owned.
    QAbstractItemDelegate* delegue = nullptr;
    if (ListeParDefautFaite(*this)) {
        QAbstractItemView* defaut = view();
        delegue = defaut->itemDelegate();
        if (delegue != nullptr && (delegue->parent() == defaut || delegue->parent() == nullptr))
            delegue = nullptr;
    }
    FListe = FairePossede<TSXbsPopupListBox>().release();
    setView(FListe); // the box takes ownership of its list
    if (delegue != nullptr)
        FListe->setItemDelegate(delegue);
    FListe->setModelColumn(modelColumn());
    FListe->SetContourArrondi(FContourListe);
    return *FListe;
}

TSXbsPopupListBox& TSXbsSkinComboBox::ListBox() const
{
    return const_cast<TSXbsSkinComboBox*>(this)->Liste();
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
    const QFontMetrics mesures(ListBox().font());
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
    const TSXbsPopupListBox& liste = ListBox();
    if (liste.verticalScrollBar() != nullptr && count() > maxVisibleItems())
        largeur += liste.verticalScrollBar()->sizeHint().width();
    return std::min(largeur, 3 * width());
}

void TSXbsSkinComboBox::showPopup()
{
    Liste();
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
    FContourListe = avecSkin;
    if (FListe != nullptr)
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

void TSXbsSkinComboBox::showEvent(QShowEvent* AEvent)
{
    FMontree = true;
    TControleSkinPack<QComboBox>::showEvent(AEvent);
}

// QComboBox passes a new font on to its popup frame, making the frame and its default list first
// when there is none yet (its item layout with them). Before the box's first show and before its
// list, nothing needs it: the frame made later takes the box's font as its own (it follows its
// box's font), and the box's size hint, the other thing QComboBox drops here, is measured again
// at the first show (the size policy it has unless told otherwise). Otherwise QComboBox does it.
void TSXbsSkinComboBox::changeEvent(QEvent* AEvent)
{
    if (AEvent->type() == QEvent::FontChange && !FMontree && FListe == nullptr && !isEditable()
        && sizeAdjustPolicy() == QComboBox::AdjustToContentsOnFirstShow && !ListeParDefautFaite(*this)) {
        QWidget::changeEvent(AEvent);
        return;
    }
    TControleSkinPack<QComboBox>::changeEvent(AEvent);
}

// A click asks QComboBox whether its list is shown, a typed letter searches the list: the box's
// own list is made first, rather than QComboBox's default one made and then replaced.
void TSXbsSkinComboBox::mousePressEvent(QMouseEvent* AEvent)
{
    Liste();
    TControleSkinPack<QComboBox>::mousePressEvent(AEvent);
}

void TSXbsSkinComboBox::keyPressEvent(QKeyEvent* AEvent)
{
    Liste();
    TControleSkinPack<QComboBox>::keyPressEvent(AEvent);
}

void TSXbsSkinComboBox::inputMethodEvent(QInputMethodEvent* AEvent)
{
    Liste();
    TControleSkinPack<QComboBox>::inputMethodEvent(AEvent);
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
