/*
 * Builds the picture button and the text label of a grid brush, both owned by their parent. The
 * label only runs the callback it was given, so the caller makes the link between the two.
 */
#include "controls/boutons/PinceauxGrille.h"

#include "controls/boutons/SXFlatBoutonImage.h"
#include "controls/images/GraphiqueRessource.h"
#include "platform/rtl/Possede.h"

#include <QLabel>
#include <QMouseEvent>

#include <memory>

namespace orv {

namespace {

class TLibellePinceau : public QLabel
{
public:
    TLibellePinceau(const QString& ATexte, QWidget* AParent, std::function<void()> AClic)
        : QLabel(ATexte, AParent), FClic(std::move(AClic))
    {
        // The font goes first, because adjustSize measures the text with it.
        setFont(QFont(QStringLiteral("Arial"), 9));
        adjustSize();
    }

protected:
    void mousePressEvent(QMouseEvent* AEvenement) override
    {
        // Acts on the press, without waiting for the release.
        if (AEvenement->button() == Qt::LeftButton && isEnabled() && FClic)
            FClic();
    }

private:
    std::function<void()> FClic;
};

} // namespace

TSXFlatBoutonImage* CreerBoutonPinceau(QWidget* AParent, const QString& AImage, const QString& ANom)
{
    auto* b = FairePossede<TSXFlatBoutonImage>(AParent).release(); // owned by its parent
    b->setObjectName(ANom);
    b->SetGraphic(ChargerGraphiqueRessource(TypeClasseGraphique::Png, AImage));
    // A group index other than 0 is what lets a clicked brush stay down and raise its neighbours.
    b->SetGroupIndex(GroupeBoutonsPinceaux);
    return b;
}

QLabel* CreerLibellePinceau(const QString& ATexte, QWidget* AParent, std::function<void()> AClic)
{
    return FairePossede<TLibellePinceau>(ATexte, AParent, std::move(AClic)).release(); // owned by its parent
}

} // namespace orv
