/*
 * Adds a count to the right of the small waiting form. Each change updates the label's text, but
 * an immediate repaint is made only for a value set directly or for a multiple of the refresh
 * step, which keeps a long countdown cheap.
 */
#include "platform/rtl/Possede.h"
#include "runtime/patience/PatienceCompteur.h"

#include <QLabel>

#include <memory>

namespace orv {

TPatienceCompteur::TPatienceCompteur(QWidget* AOwner, const QString& AText)
    : TPatience2(AOwner, AText, 268, 150), FCompteur(FairePossede<QLabel>(QStringLiteral("0"), Panel()).release())
{
    setWindowTitle(QStringLiteral("Patientez"));
    QFont police(QStringLiteral("Arial"));
    police.setPixelSize(21);
    police.setBold(true);
    FCompteur->setFont(police);
    FCompteur->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    FCompteur->setGeometry(196, 13, 68, 25);
}

void TPatienceCompteur::RepeindreCompteur()
{
    // Counted even when the label is hidden and nothing is painted.
    ++FNombreRepeints;
    if (FCompteur->isVisible())
        FCompteur->repaint();
}

void TPatienceCompteur::SetValCompteur(uint32_t AValeur)
{
    FValCompteur = AValeur;
    FCompteur->setText(QString::number(AValeur));
    RepeindreCompteur();
}

void TPatienceCompteur::SetPasRafraichissement(uint32_t APas)
{
    // A step of 0 would make the modulo in MontrerCompte a division by zero.
    if (APas != 0)
        FPasRafraichissement = APas;
}

void TPatienceCompteur::DecrementerCompteur()
{
    // The count is unsigned: one less than 0 would wrap to its largest value.
    if (FValCompteur == 0)
        return;
    MontrerCompte(FValCompteur - 1);
}

void TPatienceCompteur::MontrerCompte(uint32_t AValeur)
{
    FValCompteur = AValeur;
    FCompteur->setText(QString::number(AValeur));
    // With a step of 10, 20 is repainted at once and 19 is not; 0 is a multiple of every step, so
    // the end always shows.
    if (AValeur % FPasRafraichissement == 0)
        RepeindreCompteur();
}

} // namespace orv
