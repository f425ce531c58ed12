#pragma once
// TResultatEnvoiCourriersHtml: what a batch of mails answers once its connection was made: how
// many left, how many failed, the message of each failed mail (the SMTP client's, which names its
// recipients) and the sorted recipients of the failed mails. Its message counts them in the
// user's words:
//
//   "2 courriers électroniques sur 3 ont été envoyés avec succès."
//   "Un courrier électronique sur 3 n'a pas pu être envoyé."
//   "Le destinataire concerné est eleve@lycee.fr."
//
// It is an error as soon as one mail failed. It also tells which mails of the batch, by position,
// the server accepted, so that a caller counts as sent only those. Whoever started the batch
// tells it once: TexteEnvoiCourriers gives the text shown, the message and then each failure's.
//
// Threads: one thread at a time.

#include "platform/rtl/StatutOu.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <set>

namespace orv {

class TResultatEnvoiCourriersHtml
{
public:
    QString Message() const;
    bool EstUneErreur() const { return FNombreEchecs > 0; }

    // A mail the server accepted; its position in the batch, when given, is remembered.
    void NouveauSucces(int32_t AIndiceCourrier = -1)
    {
        ++FNombreSucces;
        if (AIndiceCourrier >= 0)
            FAcceptes.insert(AIndiceCourrier);
    }
    // A failed mail: its message among the failures, its recipients among those concerned.
    void NouvelEchec(const QString& AMessage, const QStringList& ADestinataires);

    int32_t NombreSucces() const { return FNombreSucces; }
    int32_t NombreEchecs() const { return FNombreEchecs; }
    // The message of each failed mail, in the order they failed.
    const QStringList& Echecs() const { return FEchecs; }
    // Whether the server accepted the mail at that position of the batch (from 0).
    bool EstAccepte(int32_t AIndiceCourrier) const { return FAcceptes.count(AIndiceCourrier) != 0; }
    QStringList DestinatairesConcernes() const { return {FDestinatairesConcernes.begin(), FDestinatairesConcernes.end()}; }

private:
    int32_t FNombreSucces = 0;
    int32_t FNombreEchecs = 0;
    QStringList FEchecs;
    std::set<QString> FDestinatairesConcernes;
    std::set<int32_t> FAcceptes;
};

// What a send answers shown to the user, as the program's message boxes show an outcome and its
// details: the result's message, then "Détail :" and each failed mail's message; for a connection
// that could not be made, its reason, then the detail that nothing was sent. ASeparateur parts the
// lines: "\r\n" as the message boxes write an outcome (a blank line after the heading too), "\n"
// as the support mail's box writes it.
QString TexteEnvoiCourriers(const TStatutOu<TResultatEnvoiCourriersHtml>& AEnvoi,
                            const QString& ASeparateur = QStringLiteral("\r\n"));
// Whether the user is to be alerted rather than informed: the connection failed or a mail did.
bool EnvoiCourriersEnErreur(const TStatutOu<TResultatEnvoiCourriersHtml>& AEnvoi);

} // namespace orv
