#pragma once
// The tour's step over the print dialogs: the dialog of a display key opened through the
// program's print catalogue as the print command opens it, photographed once shown (when asked),
// then closed. A dialog that raises, that the catalogue cannot make, or that never shows is a
// failure; one whose "nothing to print" text is told instead (a list the base leaves empty) is
// listed apart, and a dialog the tour must open (--impression) is still a failure then.
//
//   TBilanImpressions bilan;
//   VisiterImpression(*catalogue, catalogue->CleAffichageCourant(), dossier, bilan);
//
// Threads: the user-interface thread only.

#include <QString>
#include <QStringList>

namespace orv {

struct IDefinitionImpressionOV;

struct TBilanImpressions
{
    // "<class> <key>" of each dialog shown.
    QStringList Ouvertes;
    QStringList Photos;
    QStringList Echecs;
    // "<class> <key>" of each dialog that told there was nothing to print.
    QStringList SansDonnees;
    // The classes of the dialogs shown.
    QStringList Classes;
};

// Opens the dialog of ACle when its entry's class is a registered print dialog; nothing else.
// ADossierPhoto empty: no picture taken.
void VisiterImpression(IDefinitionImpressionOV& ACatalogue, const QString& ACle, const QString& ADossierPhoto,
                       TBilanImpressions& ABilan);

} // namespace orv
