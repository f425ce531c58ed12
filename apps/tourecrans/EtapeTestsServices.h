#pragma once
// The tour's last step, over the service tests as a user reaches them: the menu item "Tests des
// services" is clicked, the question to save the base is answered "Non" (the tour works on a
// copy), the configuration dialog is checked shown with its modes and its OK button in sight
// (photographed when asked) and closed with OK, so that the run goes on; then the runner window
// is checked shown with its tree, its failure list and its close button (photographed), and
// closed without running anything. The command closes the open base: nothing may come after it.
//
//   const TBilanTestsServices bilan = VisiterTestsServices(photos ? dossier : QString());
//
// Threads: the user-interface thread only.

#include <QString>
#include <QStringList>

namespace orv {

struct TBilanTestsServices
{
    bool ConfigurationMontree = false;
    bool LanceurMontre = false;
    // The questions answered "Non".
    QStringList Questions;
    QStringList Photos;
    QStringList Echecs;
};

// ADossierPhoto empty: no picture taken.
TBilanTestsServices VisiterTestsServices(const QString& ADossierPhoto);

} // namespace orv
