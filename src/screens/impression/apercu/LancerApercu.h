#pragma once
// The one road of every print dialog to the preview: the report renders its pages for its
// current target, the progress box is hidden, the preview window shows them (its print button
// launching the output), and the preview's pages are released whatever happened.
//
//   rapport.SetCibleRapport(&pdf, TypeCibleRapport::impCiblePDF);
//   const bool lance = AfficherApercuRapport(rapport, this);
//
// Threads: the user-interface thread only.

#include <functional>

class QWidget;

namespace orv {

class TRapport;

// True when the output was launched from the preview. ADialogueImpression, when given, is the
// further form asked before the output (true for OK). A report that renders no page shows no
// window and answers false; the engine's exceptions go on.
bool AfficherApercuRapport(TRapport& ARapport, QWidget* AProprietaire, std::function<bool()> ADialogueImpression = {});

} // namespace orv
