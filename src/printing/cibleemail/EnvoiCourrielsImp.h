#pragma once
// What a mail target of the printing hands the mail floor: the mails built for the printed
// resources (recipients by type, subject, introduction, the pages shown in the body and in the
// printable MHTML version, the attached documents), sent as one batch by whoever implements
// IEnvoiCourrielsImp: the mail floor over the user's SMTP settings, a test over a recording
// sender, or one at a time through a session as they are made (ISessionCourrielsImp). The
// printing floor neither opens a connection nor encodes a message; the sender forms
// the display addresses and refuses those a header cannot carry.
//
//   TCourrielImp c;
//   c.Destinataires.push_back({QStringLiteral("Hélène"), QStringLiteral("Durand"), QStringLiteral("durand@lycee.fr"),
//                              TypeDestinataireEmailImp::Direct});
//   c.Pieces.push_back({QStringLiteral("Durand.pdf"), QStringLiteral("application/pdf"), pdf});
//   envoi.Envoyer({c});
//
// Threads: the user-interface thread only.

#include "platform/rtl/Possede.h"
#include "platform/rtl/Statut.h"
#include "printing/cibleemail/OptionsEmailOV.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

namespace orv {

struct TDestinataireCourrielImp
{
    QString Prenom;
    QString Nom;
    QString Adresse;
    TypeDestinataireEmailImp Type = TypeDestinataireEmailImp::Direct;
};

// A page as a PNG image, in the body or in the printable version.
struct TImageCourrielImp
{
    QByteArray Png;
    QString Identifiant;
    QString Legende;
    bool Ajuster = false;
};

struct TPieceJointeImp
{
    QString Nom;
    QString TypeMime;
    QByteArray Contenu;
};

struct TCourrielImp
{
    // The printed resource the mail is about, its genre, and the kind of its recipients.
    uint32_t NumeroRessource = 0;
    TypeGenreRessourceGrilleImp Genre = TypeGenreRessourceGrilleImp::ProfesseurImp;
    TypeEmailDestinataireImp GenreDestinataire = impDestProfesseur;
    std::vector<TDestinataireCourrielImp> Destinataires;
    QString Sujet;
    // HTML shown before the pages.
    QString IntroductionHtml;
    std::vector<TImageCourrielImp> ImagesCorps;
    // The printable MHTML version: attached under its name when it holds images.
    QString NomVersionImprimable;
    std::vector<TImageCourrielImp> ImagesImprimables;
    std::vector<TPieceJointeImp> Pieces;
};

// A session of the sender: the mails handed one at a time as their pages are made, each sent at
// once on the one connection, the result told once at the end.
class ISessionCourrielsImp
{
public:
    virtual ~ISessionCourrielsImp() = default;
    // Sends the mail now. A mail refused (its addresses, the server) is counted and named in the
    // result; a failure answered is the session's own (cancelled, the connection lost or never
    // made): nothing more can be sent, its reason told by Terminer. The mails of the mailing are
    // still handed in, without their pages, so that each is counted as failed with its recipients.
    virtual TStatut Envoyer(const TCourrielImp& ACourriel) = 0;
    // The session's failure so far (a connection that could not be made): nothing is laid out
    // for a session that cannot send. Success here.
    virtual TStatut Statut() const { return {}; }
    // Ends the session and tells the user its result once; the number of mails sent, none when
    // the user cancelled the settings a batch sent at the end asked for (nothing was sent).
    virtual std::optional<int32_t> Terminer() = 0;
};

class IEnvoiCourrielsImp
{
public:
    virtual ~IEnvoiCourrielsImp() = default;
    // Whether grouped mails put every recipient in hidden copy, as the user's mail settings say
    // (the settings dialog may open first); none when the user cancelled it.
    virtual std::optional<bool> TousEnCopieCachee() = 0;
    // Sends the mails as one batch and tells the user its result; the number of mails sent,
    // none when the user cancelled the settings the batch asked for.
    virtual std::optional<int32_t> Envoyer(const std::vector<TCourrielImp>& ACourriels) = 0;
    // A session for mails handed one at a time, which carry a printable version when
    // AVersionImprimable; none when the user cancelled the settings. Here, a session that keeps
    // the mails and hands them to Envoyer as one batch at its end.
    virtual Possede<ISessionCourrielsImp> OuvrirSession(bool AVersionImprimable);
};

} // namespace orv
