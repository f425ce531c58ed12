#include "printing/cadres/TaillesCadres.h"

#include "controls/boutons/SXbsSkinButton.h"
#include "controls/cases/SXCustomCBRB.h"

#include <QFontMetrics>
#include <QString>
#include <QWidget>

#include <algorithm>

namespace orv {

namespace {

// The box or the button and the gap before the caption.
constexpr int MargeCase = 24;
constexpr int HauteurCase = 17;
constexpr int MargeBouton = 16;
constexpr int HauteurBouton = 22;

} // namespace

void TaillerControles(QWidget* ARacine)
{
    // The controls declare no meta-object of their own: told apart by their C++ class.
    for (QWidget* w : ARacine->findChildren<QWidget*>()) {
        if (auto* c = dynamic_cast<TSXCustomCBRB*>(w)) {
            const QFontMetrics m = c->fontMetrics();
            c->setMinimumSize(m.horizontalAdvance(c->Caption()) + MargeCase, std::max(HauteurCase, m.height() + 6));
        } else if (auto* b = dynamic_cast<TSXbsSkinButton*>(w); b && !b->Caption().isEmpty()) {
            // The skin's font is wider than the default one: a quarter more room.
            b->setMinimumSize(b->fontMetrics().horizontalAdvance(b->Caption()) * 5 / 4 + MargeBouton, HauteurBouton);
        }
    }
}

void PlacerBoutonAGauche(TSXbsSkinButton& ABouton, const QString& ALibelle, int AGauche, int ADroite)
{
    ABouton.SetCharteGraphique(false);
    if (ABouton.Caption() != ALibelle)
        ABouton.SetCaption(ALibelle);
    const int place = std::max(0, ADroite - AGauche);
    const int voulue = ABouton.LargeurDuBouton();
    if (voulue <= place) {
        ABouton.setToolTip(QString());
        ABouton.setGeometry(AGauche, ABouton.y(), voulue, ABouton.height());
        return;
    }
    ABouton.SetCaption(ABouton.fontMetrics().elidedText(ALibelle, Qt::ElideRight, std::max(0, place - MargeBouton * 2)));
    ABouton.setToolTip(ALibelle);
    ABouton.setGeometry(AGauche, ABouton.y(), place, ABouton.height());
}

} // namespace orv
