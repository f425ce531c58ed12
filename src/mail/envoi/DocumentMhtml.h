#pragma once
// TDocumentMhtml: an MHTML document (RFC 2557): an HTML page and its images in one
// multipart/related MIME text, the printable version of a mailed printout. It is always written
// as multipart/related, even with the page alone.
//
//   TDocumentMhtml d(QStringLiteral("VersionImprimable1"));
//   d.SetContenuHtml(TCourrierHtml::DebutHTML("Emploi du temps") + balises + TCourrierHtml::FinHTML());
//   const QString texte = d.EnChaine({}, true);      // begins with "MIME-Version: 1.0"
//
// Threads: one thread at a time.

#include "mail/mime/ObjetMime.h"

namespace orv {

class TDocumentMhtml : public TObjetMime
{
public:
    explicit TDocumentMhtml(const QString& ASeparateur);

    // The page, stored with every character beyond ASCII as its HTML entity, read back with
    // those entities turned into characters again, as the page of an HTML mail.
    QString ContenuHtml() const;
    void SetContenuHtml(const QString& AHtml);

    TObjetMime* SectionHtml() const { return FSectionHtml; }

private:
    TObjetMime* FSectionHtml = nullptr;
};

} // namespace orv
