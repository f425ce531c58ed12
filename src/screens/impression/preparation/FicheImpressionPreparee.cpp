/*
 * Ties the dialog's first showing to Preparer and its first closing to EcrireReglages.
 */
#include "screens/impression/preparation/FicheImpressionPreparee.h"

#include <QCloseEvent>
#include <QShowEvent>

namespace orv {

void TFicheImpressionPreparee::showEvent(QShowEvent* AEvenement)
{
    TSXSkinFormImpression::showEvent(AEvenement);
    if (!FPrepare)
        Preparer();
}

void TFicheImpressionPreparee::closeEvent(QCloseEvent* AEvenement)
{
    if (FPrepare && !FFerme) {
        // Set before the write, so a close event arriving during EcrireReglages does not write
        // twice.
        FFerme = true;
        EcrireReglages();
    }
    TSXSkinFormImpression::closeEvent(AEvenement);
}

} // namespace orv
