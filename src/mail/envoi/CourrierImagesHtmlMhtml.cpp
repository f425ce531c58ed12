/*
 * Gathers images for a printable page apart from those of the mail body, then attaches page and
 * images as one MHTML document. Each added image leaves a MIME part in FVersionImprimable and its
 * markup in FBalisesImgVersionImprimable, tied by the image identifier. The title and all images
 * must be set before Finaliser, which turns the document into text.
 */
#include "mail/envoi/CourrierImagesHtmlMhtml.h"

#include "mail/envoi/Messages.h"

namespace orv {

// The prefix keeps the inner document's boundary apart from the separator given to the mail, since
// one multipart text ends up inside the other: "1" gives "VersionImprimable1".
TCourrierImagesHtmlMhtml::TCourrierImagesHtmlMhtml(const QString& ASeparateur)
    : TCourrierImagesHtml(ASeparateur), FVersionImprimable(QStringLiteral("VersionImprimable") + ASeparateur),
      FNomVersionImprimable(envoi::NomVersionImprimableDefaut())
{
}

QString TCourrierImagesHtmlMhtml::TypeMediaVersionImprimable()
{
    // The space before ";" keeps the line whole when the header is folded.
    return QStringLiteral("text/mhtml ; Cf. https://www.rfc-editor.org/rfc/rfc2557.txt");
}

void TCourrierImagesHtmlMhtml::SetNomVersionImprimable(const QString& ANom)
{
    FNomVersionImprimable = NomFichierPieceJointe(ANom);
}

TObjetMime* TCourrierImagesHtmlMhtml::AjouterImageVersionImprimable(QIODevice* AImage, const QString& ATypeMedia,
                                                                    const QString& AIdentifiantImage,
                                                                    const QString& AInfoBulle, const QString& ALegende,
                                                                    bool AReduireImage)
{
    TObjetMime* partie = FVersionImprimable.AjouterSection(
        ATypeMedia + QStringLiteral("; name=\"%1\"").arg(AIdentifiantImage), QStringLiteral("base64"));
    // The header puts the identifier in angle brackets; the page's markup refers to it without
    // them, as in "cid:impression1".
    partie->AjouterEntete(QStringLiteral("Content-ID: <%1>").arg(AIdentifiantImage));
    partie->AjouterEntete(QStringLiteral("Content-Description: ") + AIdentifiantImage);
    partie->AjouterEntete(QStringLiteral("Content-Location: ") + AIdentifiantImage);
    if (AImage)
        partie->SetContenu(EncoderEnBase64(AImage));
    FBalisesImgVersionImprimable += BalisesImage(AIdentifiantImage, AInfoBulle, ALegende, AReduireImage);
    return partie;
}

// To be called once: a further call would attach the document again.
void TCourrierImagesHtmlMhtml::Finaliser()
{
    TCourrierImagesHtml::Finaliser();
    FVersionImprimable.SetContenuHtml(DebutHTML(Titre()) + FBalisesImgVersionImprimable + FinHTML());
    // 7bit is enough because the page is stored as ASCII with entities and the images as base64
    // text.
    TObjetMime* piece = AjouterSection(TypeMediaVersionImprimable(), QStringLiteral("7bit"));
    piece->AjouterEntete(QStringLiteral("Content-Disposition: attachment; filename=\"%1\"").arg(FNomVersionImprimable));
    piece->SetContenu(FVersionImprimable.EnChaine({}, true));
}

} // namespace orv
