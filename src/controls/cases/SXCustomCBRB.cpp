/*
 * Carries the behaviour common to both controls and leaves to the derived class the steps that
 * differ. Releasing the mouse or a validation key, or pressing the Alt letter, ends in Click,
 * which hands over to ActionClic. The state setters store the new value first and call
 * NotifierChangement afterwards, so a handler reads the new state. Caption, wrapping and font
 * changes go through Redimensionner, which sizes only when no creation, loading or destruction
 * flag is up. The drawing helpers work on the painter they are given by the derived class.
 */
#include "controls/cases/SXCustomCBRB.h"

#include "controls/images/SXDessinerObjet.h"
#include "controls/skin/JeuxCouleurs.h"
#include "controls/socle/Couleurs.h"

#include <QFontMetrics>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMouseEvent>
#include <QPainter>
#include <QShortcutEvent>

namespace orv {

namespace {

// The caption as it shows: "&&" gives "&", a single "&" only marks the next letter.
QString TexteAffiche(const QString& ACaption)
{
    // An & followed by a character is skipped and that character copied as it stands: "R&&D &x"
    // gives "R&D x". A lone & at the very end has nothing to mark and is dropped.
    QString texte;
    texte.reserve(ACaption.size());
    for (qsizetype i = 0; i < ACaption.size(); ++i) {
        if (ACaption[i] == QLatin1Char('&') && i + 1 < ACaption.size())
            ++i;
        else if (ACaption[i] == QLatin1Char('&'))
            continue;
        texte.append(ACaption[i]);
    }
    return texte;
}

} // namespace

TSXCustomCBRB::TSXCustomCBRB(QWidget* AParent)
    : QWidget(AParent),
      FCouleurCoche(JeuxCouleursGris().CouleurFoncee),
      FCouleurCadre(JeuxCouleursGris().CouleurMoyen1),
      FCouleurInactive(JeuxCouleursGris().CouleurMoyen1),
      FCouleurClick(JeuxCouleursGris().CouleurMoyen1),
      FColor(JeuxCouleursGris().CouleurLight)
{
    // The whole control is painted from an off-screen picture.
    setAttribute(Qt::WA_OpaquePaintEvent);
    resize(93, 17);
    SetTabStop(true);
    QFont police(QStringLiteral("Arial"));
    police.setPointSize(8);
    setFont(police);
    // The flag starts true, so the size and font set above cannot start an automatic sizing while
    // the derived part, which holds the real AjusterTaille, is not yet built.
    FEnCreation = false;
}

TSXCustomCBRB::~TSXCustomCBRB()
{
    // The derived destructors have already run here, so NotifierChangement no longer has a body to
    // call; SetState tests this flag and returns before reaching it.
    FEnDestruction = true;
}

void TSXCustomCBRB::AppliquerEtat(TCheckBoxState AValeur)
{
    // FState and FChecked are written only here, which keeps them in step. Grey counts as not
    // checked.
    FState = AValeur;
    FChecked = AValeur == TCheckBoxState::cbChecked;
    update();
}

void TSXCustomCBRB::SetState(TCheckBoxState AValeur)
{
    if (FEnDestruction)
        return;
    AppliquerEtat(AValeur);
    NotifierChangement();
}

void TSXCustomCBRB::SetChecked(bool AValeur)
{
    // Grey also holds FChecked at false, so comparing the booleans alone would make
    // SetChecked(false) on a grey control do nothing; the second test lets it through to
    // unchecked.
    if (AValeur == FChecked && FState != TCheckBoxState::cbGrayed)
        return;
    AppliquerEtat(AValeur ? TCheckBoxState::cbChecked : TCheckBoxState::cbUnchecked);
    NotifierChangement();
}

void TSXCustomCBRB::InitialiserEtat(TCheckBoxState AValeur)
{
    AppliquerEtat(AValeur);
}

void TSXCustomCBRB::InitialiserChecked(bool AValeur)
{
    if (AValeur == FChecked && FState != TCheckBoxState::cbGrayed)
        return;
    AppliquerEtat(AValeur ? TCheckBoxState::cbChecked : TCheckBoxState::cbUnchecked);
}

void TSXCustomCBRB::SetCaption(const QString& AValeur)
{
    if (AValeur == FCaption)
        return;
    FCaption = AValeur;
    ActualiserRaccourci();
    Redimensionner();
}

void TSXCustomCBRB::ActualiserRaccourci()
{
    // The old grab is released first, otherwise the letter of the previous caption would go on
    // clicking the control. An id of 0 means that no letter is grabbed, as for a caption without a
    // mark.
    if (FIdRaccourci != 0)
        releaseShortcut(FIdRaccourci);
    FIdRaccourci = 0;
    const QKeySequence raccourci = QKeySequence::mnemonic(FCaption);
    if (!raccourci.isEmpty())
        FIdRaccourci = grabShortcut(raccourci);
}

void TSXCustomCBRB::SetAutoSize(bool AValeur)
{
    FAutoSize = AValeur;
    Redimensionner();
}

void TSXCustomCBRB::SetWordWrap(bool AValeur)
{
    if (AValeur == FWordWrap)
        return;
    FWordWrap = AValeur;
    Redimensionner();
}

void TSXCustomCBRB::SetTabStop(bool AValeur)
{
    FTabStop = AValeur;
    // StrongFocus accepts Tab and the mouse, ClickFocus the mouse alone.
    setFocusPolicy(AValeur ? Qt::StrongFocus : Qt::ClickFocus);
}

void TSXCustomCBRB::SetTransparent(bool AValeur)
{
    FTransparent = AValeur;
    update();
}

void TSXCustomCBRB::SetCouleurCoche(int32_t AValeur)
{
    FCouleurCoche = AValeur;
    update();
}

void TSXCustomCBRB::SetCouleurCadre(int32_t AValeur)
{
    FCouleurCadre = AValeur;
    update();
}

void TSXCustomCBRB::SetCouleurFondcadre(int32_t AValeur)
{
    FCouleurFondcadre = AValeur;
    update();
}

void TSXCustomCBRB::SetCouleurInactive(int32_t AValeur)
{
    FCouleurInactive = AValeur;
    update();
}

void TSXCustomCBRB::SetCouleurClick(int32_t AValeur)
{
    FCouleurClick = AValeur;
    update();
}

int32_t TSXCustomCBRB::Color() const
{
    // Without a parent the control falls back on its own colour, even while ParentColor holds.
    if (FParentColor && parentWidget())
        return CouleurDeQColor(parentWidget()->palette().color(parentWidget()->backgroundRole()));
    return FColor;
}

void TSXCustomCBRB::SetColor(int32_t AValeur)
{
    FColor = AValeur;
    FParentColor = false;
    update();
}

void TSXCustomCBRB::SetParentColor(bool AValeur)
{
    FParentColor = AValeur;
    update();
}

void TSXCustomCBRB::SetCouleurPolice(int32_t AValeur)
{
    FCouleurPolice = AValeur;
    update();
}

void TSXCustomCBRB::Loaded()
{
    // Lowered before the call below, which would otherwise skip the sizing that was held back
    // during loading.
    FEnChargement = false;
    Redimensionner();
}

void TSXCustomCBRB::Click()
{
    ActionClic();
}

void TSXCustomCBRB::Redimensionner()
{
    if (FAutoSize && !FEnCreation && !FEnChargement && !FEnDestruction)
        AjusterTaille();
    update();
}

void TSXCustomCBRB::FireOnClick()
{
    if (!FEnChargement && OnClick)
        OnClick(*this);
}

bool TSXCustomCBRB::AfficherFocus() const
{
    return FTabStop && hasFocus();
}

int TSXCustomCBRB::HauteurLigne() const
{
    return QFontMetrics(font()).height();
}

int TSXCustomCBRB::LargeurLegende() const
{
    // horizontalAdvance knows nothing of & marks and would count them as characters, hence the
    // cleaned text.
    return QFontMetrics(font()).horizontalAdvance(TexteAffiche(FCaption));
}

int TSXCustomCBRB::HauteurLegendeSurLargeur(int ALargeur) const
{
    // The marks are left to TextShowMnemonic here. The width is kept to at least 1, since a narrow
    // control can make the callers' subtraction zero or negative; the large height leaves room for
    // the lines to wrap downwards.
    return QFontMetrics(font())
        .boundingRect(QRect(0, 0, qMax(ALargeur, 1), 0x7FFF), Qt::TextWordWrap | Qt::TextShowMnemonic, FCaption)
        .height();
}

void TSXCustomCBRB::PeindreFond(QPainter& APeintre)
{
    // Has to come first in a painting: a new QImage holds undefined pixels, and the widget,
    // declared opaque, gets no background from Qt.
    if (FTransparent)
        TSXDessinerObjet::DoTrans(APeintre, *this, true);
    else
        APeintre.fillRect(rect(), QColorDeCouleur(CouleurVersRGB(Color())));
}

void TSXCustomCBRB::DessinerLegende(QPainter& APeintre, const QRect& ARect, bool ADroite, int32_t ACouleur) const
{
    if (FCaption.isEmpty() || ARect.width() <= 0 || ARect.height() <= 0)
        return;
    APeintre.save();
    APeintre.setFont(font());
    APeintre.setPen(QColorDeCouleur(CouleurVersRGB(ACouleur)));
    APeintre.setBrush(Qt::NoBrush);
    const int drapeaux = Qt::TextShowMnemonic | Qt::AlignTop | (ADroite ? Qt::AlignRight : Qt::AlignLeft)
        | (FWordWrap ? Qt::TextWordWrap : Qt::TextSingleLine);
    // drawText does not stop at the rectangle by itself, so the clip keeps a long caption off the
    // box and the margins.
    APeintre.setClipRect(ARect);
    APeintre.drawText(ARect, drapeaux, FCaption);
    APeintre.restore();
}

void TSXCustomCBRB::DessinerFocus(QPainter& APeintre, const QRect& ARect)
{
    if (ARect.width() <= 0 || ARect.height() <= 0)
        return;
    APeintre.save();
    QPen stylo(Qt::black);
    stylo.setStyle(Qt::DotLine);
    stylo.setWidth(0);
    APeintre.setPen(stylo);
    APeintre.setBrush(Qt::NoBrush);
    // With a one-pixel pen drawRect covers one column and one row more than the rectangle's size,
    // so both are taken off to stay inside ARect.
    APeintre.drawRect(ARect.adjusted(0, 0, -1, -1));
    APeintre.restore();
}

QRect TSXCustomCBRB::RectBords(int AGauche, int AHaut, int ADroite, int ABas)
{
    // QRect counts both corner points as inside, hence the -1: edges 1 and 12 give columns 1 to
    // 11, a width of 11.
    return QRect(QPoint(AGauche, AHaut), QPoint(ADroite - 1, ABas - 1));
}

void TSXCustomCBRB::Cadrer(QPainter& APeintre, const QRect& ARect, int32_t ACouleur)
{
    if (ARect.isEmpty())
        return;
    const QColor couleur = CouleurQt(ACouleur);
    APeintre.fillRect(QRect(ARect.left(), ARect.top(), ARect.width(), 1), couleur);
    APeintre.fillRect(QRect(ARect.left(), ARect.bottom(), ARect.width(), 1), couleur);
    APeintre.fillRect(QRect(ARect.left(), ARect.top(), 1, ARect.height()), couleur);
    APeintre.fillRect(QRect(ARect.right(), ARect.top(), 1, ARect.height()), couleur);
}

QColor TSXCustomCBRB::CouleurQt(int32_t ACouleur)
{
    return QColorDeCouleur(CouleurVersRGB(ACouleur));
}

void TSXCustomCBRB::mousePressEvent(QMouseEvent* AEvent)
{
    if (AEvent->button() == Qt::LeftButton) {
        // Two flags, because they end differently: FCliqueGauche gives the pressed look and falls
        // at the release of any button, FClicEnCours arms the click and falls only at the release
        // of the left one.
        FCliqueGauche = true;
        FClicEnCours = true;
        if (focusPolicy() != Qt::NoFocus && isEnabled() && isVisible())
            setFocus(Qt::MouseFocusReason);
    }
    update();
    QWidget::mousePressEvent(AEvent);
}

void TSXCustomCBRB::mouseReleaseEvent(QMouseEvent* AEvent)
{
    FCliqueGauche = false;
    update();
    // Read before the flag is cleared. A release outside the control disarms the click without
    // running it.
    const bool clic = AEvent->button() == Qt::LeftButton && FClicEnCours;
    if (AEvent->button() == Qt::LeftButton)
        FClicEnCours = false;
    QWidget::mouseReleaseEvent(AEvent);
    if (clic && rect().contains(AEvent->position().toPoint()))
        Click();
}

// Qt sends press, release, double click, release. Passing the third on as a press arms the click
// again, so the last release counts as the second click. When AvecDoubleClic is true nothing is
// armed, and that release clicks nothing after OnDblClick.
void TSXCustomCBRB::mouseDoubleClickEvent(QMouseEvent* AEvent)
{
    // Widgets receive the second press of a double click as a double click alone.
    if (!AvecDoubleClic()) {
        // Two quick clicks are two clicks.
        mousePressEvent(AEvent);
        return;
    }
    if (OnDblClick)
        OnDblClick(*this);
}

void TSXCustomCBRB::keyReleaseEvent(QKeyEvent* AEvent)
{
    const int touche = AEvent->key();
    const bool validation = touche == Qt::Key_Space || touche == Qt::Key_Return || touche == Qt::Key_Enter;
    // A key held down sends repeated releases; leaving them out gives one click for each real
    // release. The handled key is not passed to QWidget, so it does not travel on to the parent.
    if (validation && !AEvent->isAutoRepeat() && hasFocus() && isEnabled() && AccepteToucheValidation()) {
        update();
        Click();
        return;
    }
    QWidget::keyReleaseEvent(AEvent);
}

void TSXCustomCBRB::focusInEvent(QFocusEvent* AEvent)
{
    if (!FEnDestruction)
        update();
    QWidget::focusInEvent(AEvent);
}

void TSXCustomCBRB::focusOutEvent(QFocusEvent* AEvent)
{
    if (!FEnDestruction)
        update();
    QWidget::focusOutEvent(AEvent);
}

void TSXCustomCBRB::changeEvent(QEvent* AEvent)
{
    switch (AEvent->type()) {
    case QEvent::FontChange:
        // A new font changes the caption's measures, so the size is worked out again; the other
        // changes below touch only the look.
        Redimensionner();
        break;
    case QEvent::EnabledChange:
    case QEvent::LayoutDirectionChange:
    case QEvent::PaletteChange:
    case QEvent::ParentChange:
        update();
        break;
    default:
        break;
    }
    QWidget::changeEvent(AEvent);
}

void TSXCustomCBRB::resizeEvent(QResizeEvent* AEvent)
{
    // AjusterTaille calls resize, which can bring control back here. This settles because the
    // second pass works out the same size, and resizing to the current size sends no event.
    QWidget::resizeEvent(AEvent);
    // A wrapped caption takes the height its new width asks for.
    if (FAutoSize && !FEnCreation && !FEnChargement && !FEnDestruction)
        AjusterTaille();
}

bool TSXCustomCBRB::event(QEvent* AEvent)
{
    if (AEvent->type() == QEvent::Shortcut) {
        auto* raccourci = static_cast<QShortcutEvent*>(AEvent);
        // Only the id grabbed for the current caption is answered; any other shortcut event is
        // left ignored.
        if (raccourci->shortcutId() != FIdRaccourci || FIdRaccourci == 0 || !isEnabled()) {
            AEvent->ignore();
            return false;
        }
        if (focusPolicy() != Qt::NoFocus && isVisible())
            setFocus(Qt::ShortcutFocusReason);
        Click();
        AEvent->accept();
        return true;
    }
    return QWidget::event(AEvent);
}

} // namespace orv
