#pragma once
// The tour's step over the e-mail window, which no display shows: on the teachers' list, the
// first two teachers it lists are given an address (committed in the copy, no base here storing
// one), then the list's e-mail command is run as its mail button does; the window "Envoi d'un
// e-mail" must show in the teachers' mode with its templates, its choice of recipients, its
// subject, body and attachment fields and its buttons in sight (photographed when asked), and
// its "Fermer" must close it. Nothing is sent.
//
//   const TBilanEmailListe bilan = VisiterEmailListe(ecran, photos ? dossier : QString());
//
// Threads: the user-interface thread only.

#include <QString>
#include <QStringList>

namespace orv {

class TEcranPrincipalRiredivod;

struct TBilanEmailListe
{
    bool Montree = false;
    QString Photo;
    QStringList Echecs;
};

// The display whose e-mail command is run.
inline constexpr const char* KAdresseEmailListe = "PLANNINGS.PROFESSEURS.LISTE";

// ADossierPhoto empty: no picture taken.
TBilanEmailListe VisiterEmailListe(TEcranPrincipalRiredivod& AEcran, const QString& ADossierPhoto);

} // namespace orv
