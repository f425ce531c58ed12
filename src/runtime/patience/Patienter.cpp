/*
 * Lays out a white form with the logo above a navy strip that holds the text on one line. The text
 * is measured first, as the form's final width sets the geometry of both labels.
 */
#include "platform/rtl/Possede.h"
#include "runtime/patience/Patienter.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPixmap>

#include <memory>

namespace orv {

TPatienter::TPatienter(QWidget* AOwner, const QString& AText)
    : TFormePatience(AOwner, 172, 203, QStringLiteral("Patientez")), FImage(FairePossede<QLabel>(this).release()),
      FTexte(FairePossede<QLabel>(this).release())
{
    QFont gras(QStringLiteral("Arial"));
    gras.setPointSize(10);
    gras.setBold(true);
    FTexte->setFont(gras);
    FTexte->setAlignment(Qt::AlignCenter);
    FTexte->setAutoFillBackground(true);
    QPalette palette = FTexte->palette();
    palette.setColor(QPalette::Window, QColor(0, 0, 128));
    palette.setColor(QPalette::WindowText, Qt::white);
    FTexte->setPalette(palette);
    const int largeur = QFontMetrics(gras).horizontalAdvance(AText);
    // At the starting width of 172, a text wider than 164 pixels widens the form: 200 pixels give
    // 216.
    if (width() - 4 < largeur + 4)
        resize(largeur + 16, height());
    FTexte->setText(AText);
    // Placed after the resize, so the strip takes the final width. At height 203 it starts at 170,
    // just where the logo's area ends.
    FTexte->setGeometry(2, height() - 33, width() - 4, 31);
    FImage->setGeometry(2, 2, width() - 4, height() - 35);
    FImage->setAlignment(Qt::AlignCenter);
    FImage->setPixmap(QPixmap::fromImage(Logo()));
    setAutoFillBackground(true);
    QPalette fond = this->palette();
    fond.setColor(QPalette::Window, Qt::white);
    setPalette(fond);
}

} // namespace orv
