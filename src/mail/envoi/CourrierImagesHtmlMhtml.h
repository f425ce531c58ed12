#pragma once
// TCourrierImagesHtmlMhtml: a mail whose body shows a printout's pages as images and which also
// carries a printable version: an MHTML document holding the same pages as images made for
// printing, attached as a file. Images are added to the body and to the printable version each
// on its own; Finaliser (called once by the batch) builds both pages and attaches the document.
//
//   TCourrierImagesHtmlMhtml* c = lot.AjouterCourrierImagesHtmlMhtml();
//   c->AjouterImageCorpsEMail(&ecran, "image/png", "page1", "Page 1", {}, true);
//   c->AjouterImageVersionImprimable(&impression, "image/png", "impression1", "Page 1", {}, true);
//
// Threads: one thread at a time.

#include "mail/envoi/DocumentMhtml.h"
#include "mail/mime/CourrierImagesHtml.h"

namespace orv {

class TCourrierImagesHtmlMhtml : public TCourrierImagesHtml
{
public:
    explicit TCourrierImagesHtmlMhtml(const QString& ASeparateur);

    // An image part of the printable version (its base64 text; none leaves it empty), without
    // disposition, and its markup after the other printable images'.
    TObjetMime* AjouterImageVersionImprimable(QIODevice* AImage, const QString& ATypeMedia,
                                              const QString& AIdentifiantImage, const QString& AInfoBulle,
                                              const QString& ALegende, bool AReduireImage);

    // The body page, then the printable page (its images, no introduction), attached as
    // NomVersionImprimable after the parts already there.
    void Finaliser() override;

    const TDocumentMhtml& VersionImprimable() const { return FVersionImprimable; }
    const QString& NomVersionImprimable() const { return FNomVersionImprimable; }
    // Stored as attachment names are: without characters beyond ASCII nor ?*,"~/\<>:|, spaces
    // made "_".
    void SetNomVersionImprimable(const QString& ANom);

    // The media type of the attached document, with the address of RFC 2557.
    static QString TypeMediaVersionImprimable();

private:
    TDocumentMhtml FVersionImprimable;
    QString FNomVersionImprimable;
    QString FBalisesImgVersionImprimable;
};

} // namespace orv
