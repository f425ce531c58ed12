#pragma once
// TFicheImpressionPreparee: a print dialog prepared at its first showing (its report, targets
// and settings from what Init handed) whose settings are written back once, when it is closed
// after being prepared. A dialog gives Preparer, which marks it prepared (FPrepare) first, so
// that a preparation called before the showing is not run again, and EcrireReglages.
//
//   class TFicheImpCalendrier : public TFicheImpressionPreparee
//   {
//       void Preparer() override;        // FPrepare = true; then the report and settings
//       void EcrireReglages() override;  // the settings into OptionsFiche()
//   };
//
// Threads: the user-interface thread only.

#include "printing/dialogues/SXSkinFormImpression.h"

class QCloseEvent;
class QShowEvent;

namespace orv {

class TFicheImpressionPreparee : public TSXSkinFormImpression
{
public:
    using TSXSkinFormImpression::TSXSkinFormImpression;

    // The report, the targets and the settings from what Init handed.
    virtual void Preparer() = 0;
    // The settings written into the dialog's tree.
    virtual void EcrireReglages() = 0;

protected:
    void showEvent(QShowEvent* AEvenement) override;
    void closeEvent(QCloseEvent* AEvenement) override;

    bool FPrepare = false;

private:
    // The settings are written at the first closing only.
    bool FFerme = false;
};

} // namespace orv
