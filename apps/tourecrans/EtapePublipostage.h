#pragma once
// The tour's step over the letters' mail-merge dialog, which no display shows: on the teachers'
// list, the list's letter command is run as its letter button does; the dialog "Envoi de
// courriers" must show with its template list (or the explanation of why none is offered), its
// label choice, its printer target and its Preview, Close and Print buttons in sight
// (photographed when asked), and its "Fermer" must close it. Nothing is printed.
//
//   const TBilanPublipostage bilan = VisiterPublipostage(ecran, photos ? dossier : QString());
//
// Threads: the user-interface thread only.

#include <QString>
#include <QStringList>

namespace orv {

class TEcranPrincipalRiredivod;

struct TBilanPublipostage
{
    bool Montree = false;
    QString Photo;
    QStringList Echecs;
};

// The display whose letter command is run.
inline constexpr const char* KAdressePublipostage = "PLANNINGS.PROFESSEURS.LISTE";

// ADossierPhoto empty: no picture taken.
TBilanPublipostage VisiterPublipostage(TEcranPrincipalRiredivod& AEcran, const QString& ADossierPhoto);

} // namespace orv
