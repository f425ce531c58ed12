#include "mail/courrier/ConvertisseurWPRichTextMhtml.h"

#include "mail/mime/EntitesHtml.h"
#include "mail/mime/LignesHtml.h"
#include "mail/mime/ObjetMime.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFragment>
#include <QUrl>

#include <memory>
#include <vector>

namespace orv {

namespace {

// The picture a fragment shows, drawn on a white picture of its own size.
QImage ImageDuFragment(const QTextDocument& ADocument, const QTextImageFormat& AFormat)
{
    const QVariant v = ADocument.resource(QTextDocument::ImageResource, QUrl(AFormat.name()));
    QImage source = v.value<QImage>();
    if (source.isNull())
        source = v.value<QPixmap>().toImage();
    if (source.isNull())
        return {};
    QImage image(source.size(), QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.drawImage(0, 0, source);
    return image;
}

} // namespace

void TConvertisseurWPRichTextMhtml::Convertir(const QTextDocument& ATexteRiche, TObjetMime& ADocumentMhtml,
                                              bool AExpliciterDisposition)
{
    // The pictures are renamed in a copy: the letter keeps its own names.
    std::unique_ptr<QTextDocument> copie(ATexteRiche.clone());
    struct TRenommage
    {
        int Position;
        int Longueur;
        QTextImageFormat Format;
    };
    std::vector<TRenommage> renommages;
    for (QTextBlock b = copie->begin(); b.isValid(); b = b.next()) {
        for (QTextBlock::iterator it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (!fragment.isValid() || !fragment.charFormat().isImageFormat())
                continue;
            QTextImageFormat format = fragment.charFormat().toImageFormat();
            // A text object without a picture is left alone.
            const QImage image = ImageDuFragment(ATexteRiche, format);
            if (image.isNull())
                continue;
            const QString nom = QStringLiteral("Image%1").arg(ADocumentMhtml.NombreSections());
            QByteArray png;
            QBuffer tampon(&png);
            tampon.open(QIODevice::WriteOnly);
            image.save(&tampon, "PNG");
            TObjetMime* section = ADocumentMhtml.AjouterSection(QStringLiteral("image/png"), QStringLiteral("base64"));
            if (AExpliciterDisposition)
                section->AjouterEntete(QStringLiteral("Content-Disposition: inline"));
            section->AjouterEntete(QStringLiteral("Content-ID: <%1>").arg(nom));
            section->SetContenu(TObjetMime::EncoderEnBase64(png));
            format.setName(QStringLiteral("cid:") + nom);
            renommages.push_back({fragment.position(), fragment.length(), format});
        }
    }
    for (const TRenommage& r : renommages) {
        QTextCursor c(copie.get());
        c.setPosition(r.Position);
        c.setPosition(r.Position + r.Longueur, QTextCursor::KeepAnchor);
        c.setCharFormat(r.Format);
    }
    // Unicode to the end: every character beyond ASCII becomes its entity, none is lost to a
    // code page on the way.
    QString html = copie->toHtml();
    // The document type is the one of the mail's page, written below.
    if (html.startsWith(QLatin1String("<!DOCTYPE"))) {
        const qsizetype fin = html.indexOf(u'>');
        html.remove(0, fin + 1);
        while (html.startsWith(u'\n') || html.startsWith(u'\r'))
            html.remove(0, 1);
    }
    // Each paragraph is one line of the writer's HTML: a long one is broken as any mail page is.
    html = CouperLignesHtml(EncoderEnAsciiHtml(html));
    if (ADocumentMhtml.NombreSections() > 0)
        ADocumentMhtml.Sections(0)->SetContenu(
            QStringLiteral("<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0 Transitional//EN\">\r\n") + html);
}

} // namespace orv
