#pragma once
// The tour's step over the mail settings dialog, which no display shows: the menu item
// "Messagerie" is clicked as a user does, the dialog "Paramètres de connexion" is checked shown
// with its server fields, its tests and its buttons in sight (photographed when asked), and its
// "Annuler" closes it without storing anything. Then the teachers' timetable print dialog on its
// e-mail target opens "Imprimer/Mailer", checked the same way, then its other recipients'
// dialog and the address book opened from it, each cancelled.
//
//   const TBilanMessagerie bilan = VisiterMessagerie(photos ? dossier : QString());
//
// Threads: the user-interface thread only.

#include <QString>
#include <QStringList>

namespace orv {

struct TBilanMessagerie
{
    bool Montree = false;
    QString Photo;
    bool ImprimerMailerMontree = false;
    QString PhotoImprimerMailer;
    bool AutresMontree = false;
    QString PhotoAutres;
    bool CarnetMontre = false;
    QString PhotoCarnet;
    QStringList Echecs;
};

// ADossierPhoto empty: no picture taken.
TBilanMessagerie VisiterMessagerie(const QString& ADossierPhoto);

} // namespace orv
