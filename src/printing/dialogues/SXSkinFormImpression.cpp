/*
 * Base for print dialogs: stores the context given to Init and reduces the window to fit the
 * desktop.
 */
#include "printing/dialogues/SXSkinFormImpression.h"

#include <QRect>
#include <QScreen>

namespace orv {

TSXSkinFormImpression::TSXSkinFormImpression(QWidget* AProprietaire) : TSXSkinFormArrondie(AProprietaire) {}

TSXSkinFormImpression::~TSXSkinFormImpression() = default;

void TSXSkinFormImpression::Init(const QStringList& AIdentifiants, TProprietes* AOptionsFiche, TObject* AObjetGenerique,
                                 const QString& ACleProprietes)
{
    FIdentifiants = AIdentifiants;
    FOptionsFiche = AOptionsFiche;
    FObjetGenerique = AObjetGenerique;
    FCleProprietes = ACleProprietes;
}

void TSXSkinFormImpression::SetSize(int AHauteur, int ALargeur)
{
    const QScreen* ecran = screen();
    // Without a screen the limit equals the requested size, so nothing is reduced.
    SetSize(AHauteur, ALargeur, ecran ? ecran->virtualGeometry() : QRect(0, 0, ALargeur, AHauteur));
}

void TSXSkinFormImpression::SetSize(int AHauteur, int ALargeur, const QRect& ABureau)
{
    // Each axis is handled alone: on a 1920 by 1080 desktop, a height of 1200 becomes 1080 and y
    // becomes 0, while a width of 800 and x are kept.
    QPoint position = pos();
    if (AHauteur > ABureau.height()) {
        AHauteur = ABureau.height();
        position.setY(0);
    }
    if (ALargeur > ABureau.width()) {
        ALargeur = ABureau.width();
        position.setX(0);
    }
    resize(ALargeur, AHauteur);
    move(position);
}

bool TSXSkinFormImpression::ChaineDansIdentifiants(const QString& AId) const
{
    return FIdentifiants.contains(AId, Qt::CaseSensitive);
}

} // namespace orv
