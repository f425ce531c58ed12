/*
 * Paints a small drag label from two stored values, its text and its background colour; the
 * setters replace a value and ask for a repaint, and PeindreFond reads both when the panel is
 * drawn.
 */
#include "screens/listes/salles/generation/ObjetFantome.h"

#include <QPainter>

namespace orv {

namespace {

const QColor KCouleurFantome(0x00, 0x00, 0x80);
const QColor KCouleurFantomeAccepte(0x00, 0x80, 0x00);

} // namespace

TObjetFantome::TObjetFantome(QWidget* AParent) : TSXSkinPanelArrondi(AParent), FCouleur(KCouleurFantome)
{
    setObjectName(QStringLiteral("LabelFantome"));
    resize(Largeur, Hauteur);
    QFont police(QStringLiteral("Arial"));
    police.setPointSize(8);
    police.setBold(true);
    setFont(police);
    Arrondi().SetCoinsArrondis(TCoinsArrondis(TCoinsArrondisKind::akHautGauche) | TCoinsArrondisKind::akHautDroit |
                               TCoinsArrondisKind::akBasGauche | TCoinsArrondisKind::akBasDroit);
    Arrondi().SetBordure(true);
    // It never takes the mouse: the list under it keeps receiving the drag.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void TObjetFantome::SetCaption(const QString& ACaption)
{
    if (FCaption == ACaption)
        return;
    FCaption = ACaption;
    update();
}

void TObjetFantome::SetAccepte(bool AAccepte)
{
    const QColor couleur = AAccepte ? KCouleurFantomeAccepte : KCouleurFantome;
    // The colour itself is the accepted state, with no separate flag, so repeated calls with the
    // same answer during a drag cost no repaint.
    if (couleur == FCouleur)
        return;
    FCouleur = couleur;
    update();
}

void TObjetFantome::PeindreFond(QPainter& APeintre)
{
    // The fill comes first because it would cover the text. TextSingleLine keeps a name holding a
    // line break on one row.
    APeintre.fillRect(rect(), FCouleur);
    APeintre.setPen(Qt::white);
    APeintre.setFont(font());
    APeintre.drawText(rect(), Qt::AlignCenter | Qt::TextSingleLine, FCaption);
}

} // namespace orv
