/*
 * Builds an MHTML document around an HTML section created in the constructor, so the page comes
 * before any image added later.
 */
#include "mail/envoi/DocumentMhtml.h"

#include "core/outils/EntitesSgml.h"
#include "mail/mime/EntitesHtml.h"
#include "mail/mime/LignesHtml.h"
#include "platform/rtl/Exception.h"

namespace orv {

TDocumentMhtml::TDocumentMhtml(const QString& ASeparateur)
    : TObjetMime(QStringLiteral("multipart/related; type=\"text/html\"; boundary=\"%1\"").arg(ASeparateur), QString())
{
    // Must be the same value as the boundary written in the media type above, or readers could not
    // split the parts.
    SetSeparateur(ASeparateur);
    SetReduireSiUneSeuleSection(false);
    FSectionHtml = AjouterSection(QStringLiteral("text/html; charset=\"us-ascii\""), QStringLiteral("7bit"));
}

QString TDocumentMhtml::ContenuHtml() const
{
    const QString stocke = FSectionHtml->Contenu();
    try {
        return RemplacerEntitesParCaracteres(stocke, DonnerEntitesHtml(), true);
    } catch (const EConvertError&) {
        // When an entity cannot be converted, the page is returned as stored, entities included.
        return stocke;
    }
}

void TDocumentMhtml::SetContenuHtml(const QString& AHtml)
{
    // Encoding comes before cutting because entities lengthen the lines.
    FSectionHtml->SetContenu(CouperLignesHtml(EncoderEnAsciiHtml(AHtml)));
}

} // namespace orv
