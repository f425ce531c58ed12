#pragma once
// The print of a list print dialog into one PDF file, no window shown (the display tests): the
// panel's PDF target writes to that file with no question and no folder opened, one document
// for all, and is put back as it was afterwards whatever happens.
//
//   return ImprimerVersPdfImpose(*QRVCLImprimante1, *FDialogues, chemin, [this] { ClickButton(2); });
//
// Threads: the user-interface thread only.

#include <QString>

#include <functional>

namespace orv {

class TDialoguesCibleImposes;
class TSXSkinImprimanteListe;

// Runs ALancer (the print button) with the PDF target so set; false without a PDF target or a
// path, or when the print found nothing to print or no room on the page (no file then).
bool ImprimerVersPdfImpose(TSXSkinImprimanteListe& APanneau, TDialoguesCibleImposes& ADialogues, const QString& AChemin,
                           const std::function<void()>& ALancer);

} // namespace orv
