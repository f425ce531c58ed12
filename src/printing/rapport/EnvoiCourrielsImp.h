#pragma once
// What a mail target of the printing hands the mail floor: the mails built for the printed
// resources (recipient, subject, HTML body, attached documents and the pictures the body shows),
// sent by whoever implements IEnvoiCourrielsImp: the mail floor over the user's SMTP settings,
// a test over a recording sender. The printing floor neither opens a connection nor encodes a
// message.
//
//   TCourrielImp c;
//   c.Destinataire = QStringLiteral("durand@lycee.fr");
//   c.Pieces.push_back({QStringLiteral("Durand.pdf"), QStringLiteral("application/pdf"), pdf});
//   envoi.Envoyer({c});
//
// Threads: the user-interface thread only.

#include "timetable/parametres/ParametresParametresTaches.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <vector>

namespace orv {

struct TPieceJointeImp
{
    QString Nom;
    QString TypeMime;
    QByteArray Contenu;
    // A picture the body shows (referred to as "cid:" + Nom) rather than an attachment.
    bool DansLeCorps = false;
};

struct TCourrielImp
{
    // The printed resource the mail is about, and its genre.
    uint32_t NumeroRessource = 0;
    TypeGenreRessourceGrilleImp Genre = TypeGenreRessourceGrilleImp::ProfesseurImp;
    QString Destinataire;
    QString NomDestinataire;
    QString Sujet;
    QString CorpsHtml;
    std::vector<TPieceJointeImp> Pieces;
};

class IEnvoiCourrielsImp
{
public:
    virtual ~IEnvoiCourrielsImp() = default;
    // Sends the mails; the number actually sent.
    virtual int32_t Envoyer(const std::vector<TCourrielImp>& ACourriels) = 0;
};

} // namespace orv
