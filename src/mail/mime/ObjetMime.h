#pragma once
// TObjetMime: one MIME entity (its header lines, its body or its child entities, the boundary
// between them) that writes the whole tree as the text of an Internet message, seven-bit clean.
// Every mail and every MHTML document of the program is built from it.
//
//   TObjetMime mail("multipart/mixed; boundary=\"S\"", QString());
//   mail.SetSeparateur("S");
//   TObjetMime* page = mail.AjouterSection("text/html; charset=\"us-ascii\"", "7bit");
//   page->SetContenu(html);
//   mail.AjouterSection("application/pdf; name=\"a.pdf\"", "base64")->SetContenu(TObjetMime::EncoderEnBase64(pdf));
//   const QString texte = mail.EnChaine({"Subject: Réunion"}, true);
//
// Writing: "MIME-Version: 1.0" first for the outermost entity, then the entity's own header lines
// and the further ones; each line folded at its parameter separators and its non-ASCII runs
// turned into encoded words (EntetesMime.h). A leaf writes an empty line and its content without
// its leading and trailing blanks; an entity with children writes each child after its boundary
// line and closes with the final boundary. An entity told to stand aside when it has one child
// (ReduireSiUneSeuleSection) writes that child in its place.
//
// Threads: an entity belongs to one thread at a time; writing changes nothing in it.
//
// `mail/mime` writes every message: `TObjetMime` turns a tree of MIME entities into seven-bit text
// (parameters folded at "; ", words beyond ASCII as RFC 2047 encoded words in UTF-8, a quoted name
// encoded whole, no encoded word beyond 75 characters, base64 in lines of 76); `TCourrierHtml` is
// the HTML mail (the page with every character beyond ASCII as its HTML 4.01 entity,
// `TEntitesHtml`; recipients by kind, hidden copies only in the envelope, each address once;
// attached files typed by their extension), `TCourrierImagesHtml` the mail whose page shows images
// by content identifier, and RFC 822 dates are written in a time zone handed in. Nothing a caller
// gives becomes a header line or a command: header values lose CR and LF, an address holding them
// or an angle bracket fails the mail with its name, and image captions and tool tips are escaped.

#include "platform/rtl/Possede.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

class QByteArray;
class QIODevice;

namespace orv {

class TObjetMime
{
public:
    // The first header is "Content-Type: " and the media type (its parameters included); a
    // second, "Content-Transfer-Encoding: " and ACodage, when ACodage is not empty.
    TObjetMime(const QString& ATypeMedia, const QString& ACodage);
    virtual ~TObjetMime();
    TObjetMime(const TObjetMime&) = delete;
    TObjetMime& operator=(const TObjetMime&) = delete;

    // Appends one header line (name, colon, value), without line end.
    void AjouterEntete(const QString& AEntete);
    // A new child after the others, made as the constructor makes one; the parent owns it.
    TObjetMime* AjouterSection(const QString& ATypeMedia, const QString& ACodage);

    // The entity as message text; AEntetesSupplementaires are written after its own header lines,
    // AConteneur is true for the outermost entity of a message.
    QString EnChaine(const QStringList& AEntetesSupplementaires, bool AConteneur) const;

    // The base64 text of the whole stream (read from its beginning), in lines of 76 characters
    // each ended by CR LF; empty for an empty stream or none.
    static QString EncoderEnBase64(QIODevice* AFlux);
    static QString EncoderEnBase64(const QByteArray& AOctets);

    QStringList Entetes() const { return FEntetes; }
    const QString& Contenu() const { return FContenu; }
    void SetContenu(const QString& AContenu) { FContenu = AContenu; }
    int32_t NombreSections() const { return int32_t(FSections.size()); }
    // The child at that position, from 0.
    TObjetMime* Sections(int32_t AIndex) const { return FSections.at(size_t(AIndex)).get(); }
    const QString& Separateur() const { return FSeparateur; }
    void SetSeparateur(const QString& ASeparateur) { FSeparateur = ASeparateur; }
    bool ReduireSiUneSeuleSection() const { return FReduireSiUneSeuleSection; }
    void SetReduireSiUneSeuleSection(bool AValeur) { FReduireSiUneSeuleSection = AValeur; }

private:
    void Ecrire(QString& ASortie, const QStringList& AEntetesSupplementaires, bool AConteneur) const;
    // An upper bound of the written length, so the text is allocated once.
    qsizetype TailleEstimee() const;

    QStringList FEntetes;
    QString FContenu;
    std::vector<Possede<TObjetMime>> FSections;
    QString FSeparateur;
    bool FReduireSiUneSeuleSection = false;
};

} // namespace orv
