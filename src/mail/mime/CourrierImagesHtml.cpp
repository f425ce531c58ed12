/*
 * Adds each image twice, as a base64 part named by its identifier and as an img block kept in
 * FBalisesImgCorpsEMail, which Finaliser later joins into the page.
 */
#include "mail/mime/CourrierImagesHtml.h"

#include "core/outils/EntitesSgml.h"

namespace orv {

TCourrierImagesHtml::TCourrierImagesHtml(const QString& ASeparateur)
    : TCourrierHtml(QStringLiteral("CorpsEMail") + ASeparateur)
{
}

TObjetMime* TCourrierImagesHtml::AjouterImageCorpsEMail(QIODevice* AImage, const QString& ATypeMedia,
                                                        const QString& AIdentifiantImage, const QString& AInfoBulle,
                                                        const QString& ALegende, bool AReduireImage)
{
    // The arg call binds to the literal alone, so a "%1" inside ATypeMedia would stay as it is.
    TObjetMime* partie =
        Corps()->AjouterSection(ATypeMedia + QStringLiteral("; name=\"%1\"").arg(AIdentifiantImage), QStringLiteral("base64"));
    partie->AjouterEntete(QStringLiteral("Content-Disposition: inline"));
    partie->AjouterEntete(QStringLiteral("Content-ID: <%1>").arg(AIdentifiantImage));
    partie->AjouterEntete(QStringLiteral("Content-Description: ") + AIdentifiantImage);
    partie->AjouterEntete(QStringLiteral("Content-Location: ") + AIdentifiantImage);
    // With no image the part stays without content, yet its headers and its markup are still
    // added.
    if (AImage)
        partie->SetContenu(EncoderEnBase64(AImage));

    // Blocks pile up in call order, which is the order the page shows them in.
    FBalisesImgCorpsEMail += BalisesImage(AIdentifiantImage, AInfoBulle, ALegende, AReduireImage);
    return partie;
}

QString TCourrierImagesHtml::BalisesImage(const QString& AIdentifiantImage, const QString& AInfoBulle,
                                          const QString& ALegende, bool AReduireImage)
{
    QString balises = QStringLiteral("    <div>\r\n");
    // Each value fills a literal of its own, so a "%1" typed in a tool tip or caption is never
    // replaced by a later arg.
    balises += QStringLiteral("      <img src=\"cid:%1\"\r\n").arg(EchapperCaracteresXML(AIdentifiantImage, true));
    balises += QStringLiteral("           alt=\"%1\"").arg(EchapperCaracteresXML(AInfoBulle, true));
    if (AReduireImage)
        balises += QStringLiteral("\r\n           width=\"100%\"");
    balises += QStringLiteral(">\r\n");
    if (!ALegende.isEmpty())
        balises += QStringLiteral("      <span>%1</span>\r\n").arg(EchapperCaracteresXML(ALegende, false));
    balises += QStringLiteral("    </div>\r\n");
    return balises;
}

void TCourrierImagesHtml::Finaliser()
{
    // The page takes the fields as they stand now: an image added later has its part but no markup
    // here. The introduction goes in as HTML, unescaped.
    SetContenuHtml(DebutHTML(Titre()) + FIntroductionHtml + FBalisesImgCorpsEMail + FinHTML());
}

} // namespace orv
