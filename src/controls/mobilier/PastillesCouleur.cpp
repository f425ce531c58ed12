/*
 * Builds swatches from plain widgets, without a class of their own: the colour lives in a dynamic
 * property and in the palette, and clicks are caught by an event filter. Both the swatch and its
 * filter are released to a Qt parent, which deletes them.
 */
#include "controls/mobilier/PastillesCouleur.h"

#include "controls/socle/Couleurs.h"
#include "platform/rtl/Possede.h"

#include <QEvent>
#include <QPalette>
#include <QVariant>
#include <QWidget>

#include <utility>

namespace orv {

namespace {

// Owned by its swatch, so it lives exactly as long as the swatch it watches.
class TClicPastille : public QObject
{
public:
    TClicPastille(QWidget* APastille, std::function<void()> AClic) : QObject(APastille), FClic(std::move(AClic))
    {
        APastille->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* AObjet, QEvent* AEvenement) override
    {
        if (AEvenement->type() == QEvent::MouseButtonRelease) {
            FClic();
            return true;
        }
        return QObject::eventFilter(AObjet, AEvenement);
    }

private:
    std::function<void()> FClic;
};

} // namespace

QWidget* PastilleCouleur(QWidget* AParent, const char* ANom, const QRect& AGeometrie)
{
    auto* p = FairePossede<QWidget>(AParent).release(); // owned by its parent
    p->setObjectName(QString::fromLatin1(ANom));
    p->setGeometry(AGeometrie);
    p->setAutoFillBackground(true);
    return p;
}

void MontrerCouleurPastille(QWidget& APastille, const char* APropriete, int32_t ACouleur)
{
    APastille.setProperty(APropriete, qlonglong(ACouleur));
    QPalette p = APastille.palette();
    p.setColor(QPalette::Window, QColorDeCouleur(ACouleur));
    APastille.setPalette(p);
}

int32_t CouleurPastille(const QWidget& APastille, const char* APropriete)
{
    // A property never set reads as 0, the same value as a stored black.
    return int32_t(APastille.property(APropriete).toLongLong());
}

// AClic must hold a function, since calling an empty one throws. After a second call on the same
// swatch only the newer handler runs: Qt asks the last filter first, and it consumes the release.
void SurClicPastille(QWidget* APastille, std::function<void()> AClic)
{
    (void)FairePossede<TClicPastille>(APastille, std::move(AClic)).release(); // owned by its swatch
}

} // namespace orv
