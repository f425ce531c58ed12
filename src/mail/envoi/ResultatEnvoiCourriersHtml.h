#pragma once
// TResultatEnvoiCourriersHtml: what a batch of mails answers: how many left, how many failed,
// one child error per failed mail (the SMTP client's message, which names its recipients) and
// the sorted recipients of the failed mails. Its message counts them in the user's words:
//
//   "2 courriers électroniques sur 3 ont été envoyés avec succès."
//   "Un courrier électronique sur 3 n'a pas pu être envoyé."
//   "Le destinataire concerné est eleve@lycee.fr."
//
// It is an error as soon as one mail failed. It also tells which mails of the batch, by position,
// the server accepted, so that a caller counts as sent only those. Whoever started the batch
// tells it once.
//
// Threads: one thread at a time, as every result.

#include "core/serialisation/Resultat.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <set>

namespace orv {

class TResultatEnvoiCourriersHtml : public TResultat
{
public:
    QString GetStrMessage() override;
    bool GetEstUneErreur() override { return FNombreEchecs > 0; }

    // A mail the server accepted; its position in the batch, when given, is remembered.
    void NouveauSucces(int32_t AIndiceCourrier = -1)
    {
        ++FNombreSucces;
        if (AIndiceCourrier >= 0)
            FAcceptes.insert(AIndiceCourrier);
    }
    // A failed mail: its message as a child error, its recipients among those concerned.
    void NouvelEchec(const QString& AMessage, const QStringList& ADestinataires);

    int32_t NombreSucces() const { return FNombreSucces; }
    // The message of the last failed mail; empty when none failed.
    const QString& DernierEchec() const { return FDernierEchec; }
    int32_t NombreEchecs() const { return FNombreEchecs; }
    // Whether the server accepted the mail at that position of the batch (from 0).
    bool EstAccepte(int32_t AIndiceCourrier) const { return FAcceptes.count(AIndiceCourrier) != 0; }
    QStringList DestinatairesConcernes() const { return {FDestinatairesConcernes.begin(), FDestinatairesConcernes.end()}; }

private:
    int32_t FNombreSucces = 0;
    int32_t FNombreEchecs = 0;
    std::set<QString> FDestinatairesConcernes;
    std::set<int32_t> FAcceptes;
    QString FDernierEchec;
};

} // namespace orv
