#pragma once
// TResultatEnvoiCourriersHtml: what a batch of mails answers: how many left, how many failed,
// one child error per failed mail (the SMTP client's message, which names its recipients) and
// the sorted recipients of the failed mails. Its message counts them in the user's words:
//
//   "2 courriers électroniques sur 3 ont été envoyés avec succès."
//   "Un courrier électronique sur 3 n'a pas pu être envoyé."
//   "Le destinataire concerné est eleve@lycee.fr."
//
// It is an error as soon as one mail failed. Whoever started the batch tells it once.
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

    void NouveauSucces() { ++FNombreSucces; }
    // A failed mail: its message as a child error, its recipients among those concerned.
    void NouvelEchec(const QString& AMessage, const QStringList& ADestinataires);

    int32_t NombreSucces() const { return FNombreSucces; }
    int32_t NombreEchecs() const { return FNombreEchecs; }
    QStringList DestinatairesConcernes() const { return {FDestinatairesConcernes.begin(), FDestinatairesConcernes.end()}; }

private:
    int32_t FNombreSucces = 0;
    int32_t FNombreEchecs = 0;
    std::set<QString> FDestinatairesConcernes;
};

} // namespace orv
