/*
 * Builds a blue panel that fills the form, with the scaled logo on the left and the wrapped text
 * beside it. The widgets belong to their Qt parents, so the form frees them.
 */
#include "platform/rtl/Possede.h"
#include "runtime/patience/Patience2.h"

#include <QLabel>
#include <QPixmap>

#include <memory>

namespace orv {

namespace {

constexpr int KHauteurPatience2 = 49;

QFont PoliceBlancheGrasse(int APixels)
{
    QFont police(QStringLiteral("Arial"));
    police.setPixelSize(APixels);
    police.setBold(true);
    return police;
}

} // namespace

// The panel is declared before the two labels and so is initialised first; they need it as their
// parent.
TPatience2::TPatience2(QWidget* AOwner, const QString& AText, int ALargeurForme, int ALargeurTexte)
    : TFormePatience(AOwner, ALargeurForme, KHauteurPatience2, QStringLiteral("Patientez 2")),
      FPanel(FairePossede<QWidget>(this).release()), FImage(FairePossede<QLabel>(FPanel).release()),
      FTexte(FairePossede<QLabel>(FPanel).release())
{
    FPanel->setGeometry(rect());
    // Without this the panel would not paint the blue of its palette.
    FPanel->setAutoFillBackground(true);
    QPalette palette = FPanel->palette();
    palette.setColor(QPalette::Window, QColor(0, 0, 255));
    palette.setColor(QPalette::WindowText, Qt::white);
    FPanel->setPalette(palette);
    FImage->setGeometry(3, 8, 38, 32);
    FImage->setScaledContents(true);
    FImage->setPixmap(QPixmap::fromImage(Logo()));
    FTexte->setFont(PoliceBlancheGrasse(13));
    FTexte->setAlignment(Qt::AlignCenter);
    FTexte->setWordWrap(true);
    FTexte->setText(AText);
    // The height depends on the font, the wrapping and the text, so all three are set before it is
    // asked for.
    const int hauteur = FTexte->heightForWidth(ALargeurTexte);
    FTexte->setGeometry(48, 0, ALargeurTexte, hauteur);
    // A text 17 pixels high in the 49-pixel panel moves down to (49 - 17) / 2 = 16; a taller one
    // stays at the top.
    if (hauteur < FPanel->height())
        FTexte->move(48, (FPanel->height() - hauteur) / 2);
}

} // namespace orv
