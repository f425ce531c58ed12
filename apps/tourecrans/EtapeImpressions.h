#pragma once
// The tour's step over the print dialogs: the dialog of a display key opened through the
// program's print catalogue as the print command opens it, photographed once shown (when asked),
// then closed. A dialog that raises, that the catalogue cannot make, or that never shows is a
// failure, save one case: a class the tour names as allowed to have nothing to print on its base
// (the calls not made of a base where every call was made) may answer with its "nothing to print"
// text instead of showing; that answer is kept apart (SansDonnee) and printed, and any other
// class's is a failure that quotes the text.
//
//   TBilanImpressions bilan;
//   TVisiteImpressions visite{dossier, {QStringLiteral("TFicheImpAppelsNonFaits")}, messages};
//   VisiterImpression(*catalogue, catalogue->CleAffichageCourant(), visite, bilan);
//
// Threads: the user-interface thread only.

#include <QString>
#include <QStringList>

#include <memory>

namespace orv {

struct IDefinitionImpressionOV;

struct TBilanImpressions
{
    // "<class> <key>" of each dialog shown.
    QStringList Ouvertes;
    QStringList Photos;
    QStringList Echecs;
    // The classes of the dialogs shown.
    QStringList Classes;
    // "<key> (<class>) : <text>" of each allowed "nothing to print" answer.
    QStringList SansDonnee;
};

struct TVisiteImpressions
{
    // Empty: no picture taken.
    QString DossierPhoto;
    // The dialog classes that may answer "nothing to print" on the tour's base.
    QStringList ClassesSansDonnee;
    // The catalogue's information messages as it tells them (its Informer appends here): the
    // "nothing to print" text of a dialog that did not show. Never null.
    std::shared_ptr<QStringList> MessagesCatalogue = std::make_shared<QStringList>();
};

// Opens the dialog of ACle when its entry's class is a registered print dialog; nothing else.
void VisiterImpression(IDefinitionImpressionOV& ACatalogue, const QString& ACle, const TVisiteImpressions& AVisite,
                       TBilanImpressions& ABilan);

} // namespace orv
