/*
 * Draws a panel as nested rings around a filled middle with a one-line caption, and lays out the
 * children that carry an alignment property. The setters change one value and ask for a repaint;
 * those that alter the frame also recompute its width and place the children again. Layout runs
 * through Realigner, which starts from the virtual RectangleAlignement and is called after a
 * resize, a frame change, the end of loading or the polishing of a child. Enabled state and the
 * two Param values are pushed down to the children.
 */
#include "controls/anciens/OzMPanel.h"

#include "controls/anciens/AffichageBulles.h"
#include "controls/anciens/internal/Cadre3D.h"

#include <QChildEvent>
#include <QEvent>
#include <QFontMetrics>
#include <QPainter>
#include <QVariant>

namespace orv {

namespace {
// The name of the dynamic property that carries the alignment on the child itself; writer and
// reader below must share it.
constexpr const char* ProprieteAlignement = "orvAlignement";

// The light and shadow of a bevel: a lowered bevel is dark at top-left.
void DessinerBiseau(QPainter& APeintre, QRect& ARect, TBevelCut ABiseau, const QColor& ALumiere, const QColor& AOmbre,
                    int ALargeur)
{
    // Without a bevel the rectangle is left as it came, so the next ring starts at the same place.
    // bvSpace falls to the last branch and is drawn like a raised bevel.
    if (ABiseau == TBevelCut::bvNone)
        return;
    if (ABiseau == TBevelCut::bvLowered)
        detail::DessinerCadre3D(APeintre, ARect, AOmbre, ALumiere, ALargeur);
    else
        detail::DessinerCadre3D(APeintre, ARect, ALumiere, AOmbre, ALargeur);
}
} // namespace

// The alignment takes effect at once when the parent is a panel; under another parent it is only
// stored. The panel class declares no Q_OBJECT, hence dynamic_cast and not qobject_cast.
void DefinirAlignement(QWidget& AEnfant, TAlign AAlign)
{
    AEnfant.setProperty(ProprieteAlignement, int(AAlign));
    if (auto* panel = dynamic_cast<TOzMCustomPanel*>(AEnfant.parentWidget()))
        panel->Realigner();
}

TAlign AlignementDe(const QWidget& AEnfant)
{
    const QVariant v = AEnfant.property(ProprieteAlignement);
    // A child that was never given an alignment has an invalid property and reads as alNone, which
    // no pass of Realigner picks up.
    return v.isValid() ? TAlign(v.toInt()) : TAlign::alNone;
}

// The colours are copied from the palette here, once; a later palette change does not touch them.
TOzMCustomPanel::TOzMCustomPanel(QWidget* AParent)
    : QWidget(AParent), FDisabledColor(palette().color(QPalette::Button)), FColor(palette().color(QPalette::Button)),
      FBevelInnerLightColor(palette().color(QPalette::Light)), FBevelInnerShadowColor(palette().color(QPalette::Dark)),
      FBevelOuterLightColor(palette().color(QPalette::Light)), FBevelOuterShadowColor(palette().color(QPalette::Dark))
{
    // Qt no longer erases the background before painting, so paintEvent has to cover the whole
    // panel with its rings and its fill.
    setAttribute(Qt::WA_OpaquePaintEvent);
    resize(185, 41);
    CalculerLargeurBord();
}

void TOzMCustomPanel::SetDisabledColor(const QColor& ACouleur)
{
    if (ACouleur != FDisabledColor) {
        FDisabledColor = ACouleur;
        update();
    }
}

void TOzMCustomPanel::SetColor(const QColor& ACouleur)
{
    if (ACouleur != FColor) {
        FColor = ACouleur;
        update();
    }
}

// One setter per bevel colour: the name given is pasted into both the method and the field, so the
// two must match but for the prefix.
#define ORV_SETTER_COULEUR(Nom)                                                                                        \
    void TOzMCustomPanel::Set##Nom(const QColor& ACouleur)                                                             \
    {                                                                                                                  \
        if (ACouleur != F##Nom) {                                                                                      \
            F##Nom = ACouleur;                                                                                         \
            update();                                                                                                  \
        }                                                                                                              \
    }
ORV_SETTER_COULEUR(BevelInnerLightColor)
ORV_SETTER_COULEUR(BevelInnerShadowColor)
ORV_SETTER_COULEUR(BevelOuterLightColor)
ORV_SETTER_COULEUR(BevelOuterShadowColor)
#undef ORV_SETTER_COULEUR

void TOzMCustomPanel::ChangerBordures()
{
    // The children are placed again because the rectangle they share depends on the frame: on the
    // border line here, on the border and bevels too in TOzMPanel.
    CalculerLargeurBord();
    Realigner();
    update();
}

void TOzMCustomPanel::SetBevelInner(TBevelCut ABevel)
{
    if (ABevel != FBevelInner) {
        FBevelInner = ABevel;
        ChangerBordures();
    }
}

void TOzMCustomPanel::SetBevelOuter(TBevelCut ABevel)
{
    if (ABevel != FBevelOuter) {
        FBevelOuter = ABevel;
        ChangerBordures();
    }
}

void TOzMCustomPanel::SetBevelWidth(int ALargeur)
{
    if (ALargeur != FBevelWidth) {
        FBevelWidth = ALargeur;
        ChangerBordures();
    }
}

void TOzMCustomPanel::SetBorderWidth(int ALargeur)
{
    if (ALargeur != FBorderWidth) {
        FBorderWidth = ALargeur;
        ChangerBordures();
    }
}

void TOzMCustomPanel::SetBorderStyle(TStyleBordure AStyle)
{
    if (AStyle != FBorderStyle) {
        FBorderStyle = AStyle;
        ChangerBordures();
    }
}

void TOzMCustomPanel::CalculerLargeurBord()
{
    // A border of 2 with both bevels at width 1 gives 2 + 1 + 1 = 4, and the single line makes it
    // 5.
    FLargeurBord = FBorderWidth;
    if (FBevelInner != TBevelCut::bvNone)
        FLargeurBord += FBevelWidth;
    if (FBevelOuter != TBevelCut::bvNone)
        FLargeurBord += FBevelWidth;
    if (FBorderStyle == TStyleBordure::bsSingle)
        FLargeurBord += 1;
}

void TOzMCustomPanel::SetAlignment(TAlignementTexte AAlignement)
{
    FAlignment = AAlignement;
    update();
}

void TOzMCustomPanel::SetCaption(const QString& ACaption)
{
    if (ACaption != FCaption) {
        FCaption = ACaption;
        update();
    }
}

// Goes down from panel to panel through direct children. A panel inside another kind of widget is
// not reached, and one added later keeps its own value until the next call.
void TOzMCustomPanel::SetParamWidth(int AValeur)
{
    FParamWidth = AValeur;
    for (QObject* o : children())
        if (auto* panel = dynamic_cast<TOzMCustomPanel*>(o))
            panel->SetParamWidth(AValeur);
}

void TOzMCustomPanel::SetParamHeight(int AValeur)
{
    FParamHeight = AValeur;
    for (QObject* o : children())
        if (auto* panel = dynamic_cast<TOzMCustomPanel*>(o))
            panel->SetParamHeight(AValeur);
}

void TOzMCustomPanel::FinChargement()
{
    // Size changes made during loading are not notified afterwards. Loaded comes last, so an
    // override finds the children placed and EnChargement false.
    FChargement = false;
    Realigner();
    Loaded();
}

QRect TOzMCustomPanel::ClientRect() const
{
    return FBorderStyle == TStyleBordure::bsSingle ? rect().adjusted(1, 1, -1, -1) : rect();
}

void TOzMCustomPanel::InvalidateChilds()
{
    for (QObject* o : children())
        if (auto* w = qobject_cast<QWidget*>(o))
            w->update();
}

void TOzMCustomPanel::Realigner()
{
    // What is still free. Each aligned child cuts its strip off: in 185 x 41, a top child 10 high
    // leaves 185 x 31, then a left child 30 wide leaves 155 x 31 for the client ones.
    QRect r = RectangleAlignement();
    const QObjectList enfants = children();
    // Top and bottom first, then left and right, then the rest to the client ones.
    for (TAlign passe : {TAlign::alTop, TAlign::alBottom, TAlign::alLeft, TAlign::alRight, TAlign::alClient})
        for (QObject* o : enfants) {
            auto* w = qobject_cast<QWidget*>(o);
            // Child windows have their own place on the screen and are skipped. Visibility is not
            // tested, so a hidden child still takes its strip.
            if (!w || w->isWindow() || AlignementDe(*w) != passe)
                continue;
            switch (passe) {
            case TAlign::alTop:
                w->setGeometry(r.left(), r.top(), r.width(), w->height());
                r.setTop(r.top() + w->height());
                break;
            case TAlign::alBottom:
                // QRect::bottom() is the last row inside, hence the + 1: with bottom 40 and a
                // height of 10 the child starts at 31 and the free bottom becomes 30.
                w->setGeometry(r.left(), r.bottom() + 1 - w->height(), r.width(), w->height());
                r.setBottom(r.bottom() - w->height());
                break;
            case TAlign::alLeft:
                w->setGeometry(r.left(), r.top(), w->width(), r.height());
                r.setLeft(r.left() + w->width());
                break;
            case TAlign::alRight:
                w->setGeometry(r.right() + 1 - w->width(), r.top(), w->width(), r.height());
                r.setRight(r.right() - w->width());
                break;
            default:
                // The free rectangle is not reduced here, so several client children lie on top of
                // each other.
                w->setGeometry(r);
                break;
            }
        }
}

void TOzMCustomPanel::AvantRedimensionnement()
{
    // An empty std::function throws when called, hence the test.
    if (OnPreResize)
        OnPreResize(*this);
}

void TOzMCustomPanel::ApresRedimensionnement()
{
    if (OnPostResize)
        OnPostResize(*this);
}

bool TOzMCustomPanel::event(QEvent* AEvenement)
{
    // Returning true ends the event here, before QWidget can show the tip or let the parent try
    // its own.
    if (AEvenement->type() == QEvent::ToolTip && !ShowHintEffectif(*this))
        return true;
    return QWidget::event(AEvenement);
}

void TOzMCustomPanel::resizeEvent(QResizeEvent* AEvenement)
{
    // Qt has already given the panel its new size at this point; only the children still stand at
    // their old places. They are aligned during loading too, when both notifications are held
    // back.
    if (!FChargement)
        AvantRedimensionnement();
    QWidget::resizeEvent(AEvenement);
    Realigner();
    if (!FChargement)
        ApresRedimensionnement();
}

void TOzMCustomPanel::changeEvent(QEvent* AEvenement)
{
    QWidget::changeEvent(AEvenement);
    if (AEvenement->type() == QEvent::EnabledChange) {
        // The fill colour depends on the enabled state.
        update();
        // Every direct child follows, those disabled on their own included.
        const bool actif = isEnabled();
        // Needed in both directions: a child disabled by an explicit setEnabled(false) is not
        // enabled again by Qt along with its parent. Child panels pass the state on through their
        // own changeEvent.
        for (QObject* o : children())
            if (auto* w = qobject_cast<QWidget*>(o); w && !w->isWindow())
                w->setEnabled(actif);
    }
}

void TOzMCustomPanel::childEvent(QChildEvent* AEvenement)
{
    QWidget::childEvent(AEvenement);
    // ChildAdded arrives while the child may still be under construction; ChildPolished comes
    // later, when its type and size can be relied on.
    if (AEvenement->type() == QEvent::ChildPolished)
        Realigner();
}

void TOzMCustomPanel::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    // Handed from ring to ring; the fill and the caption use what remains of it.
    QRect r = rect();
    if (FBorderStyle == TStyleBordure::bsSingle)
        detail::DessinerCadre3D(p, r, Qt::black, Qt::black, 1);
    DessinerBiseau(p, r, FBevelOuter, FBevelOuterLightColor, FBevelOuterShadowColor, FBevelWidth);
    if (FBorderWidth > 0) {
        const QColor couleur = FColor;
        detail::DessinerCadre3D(p, r, couleur, couleur, FBorderWidth);
    }
    DessinerBiseau(p, r, FBevelInner, FBevelInnerLightColor, FBevelInnerShadowColor, FBevelWidth);
    // An invalid disabled colour means the panel keeps its own.
    const bool couleurPropre = isEnabled() || !FDisabledColor.isValid();
    p.fillRect(r, couleurPropre ? FColor : FDisabledColor);
    if (FCaption.isEmpty() || r.isEmpty())
        return;

    p.setFont(font());
    p.setPen(palette().color(QPalette::WindowText));
    const QFontMetrics fm(font());
    const int hauteurTexte = fm.height();
    // Centred vertically on the middle of the rectangle (bottom edge exclusive).
    const int haut = r.top(), basExclu = r.bottom() + 1;
    // With top 1, exclusive bottom 40 and a text 15 high, the text starts at (41 - 15) / 2 = 13.
    // When the test fails the rectangle stays as it is and the text starts at its top.
    if (hauteurTexte < haut + basExclu) {
        const int t = (haut + basExclu - hauteurTexte) / 2;
        r.setTop(t);
        r.setHeight(hauteurTexte);
    }
    int drapeaux = Qt::TextExpandTabs | Qt::AlignTop | Qt::TextSingleLine;
    drapeaux |= FAlignment == TAlignementTexte::taLeftJustify    ? Qt::AlignLeft
                : FAlignment == TAlignementTexte::taRightJustify ? Qt::AlignRight
                                                                 : Qt::AlignHCenter;
    // With the flag an ampersand is hidden and underlines the next letter. The shortening below
    // gets the same choice, so that it measures the text as it will be drawn.
    if (!AvecEtCommercial)
        drapeaux |= Qt::TextShowMnemonic;
    // A caption of any length is drawn whole, shortened with an ellipsis at the panel's width.
    const QString texte = fm.elidedText(FCaption, Qt::ElideRight, r.width(),
                                        AvecEtCommercial ? 0 : int(Qt::TextShowMnemonic));
    p.drawText(r, drapeaux, texte);
}

QRect TOzMPanel::RectangleAlignement() const
{
    // The single line is not counted because ClientRect has already removed it. A border of 2 with
    // both bevels at 1 insets by 4, or 5 from the panel's edge when the line is there.
    int reduction = BorderWidth();
    if (BevelInner() != TBevelCut::bvNone)
        reduction += BevelWidth();
    if (BevelOuter() != TBevelCut::bvNone)
        reduction += BevelWidth();
    return ClientRect().adjusted(reduction, reduction, -reduction, -reduction);
}

} // namespace orv
