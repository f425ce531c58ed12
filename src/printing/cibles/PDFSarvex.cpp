/*
 * Builds a PDF in memory page by page, then rewrites it and delivers it in one go. BeginDoc opens
 * a buffer, DessinerPage creates the writer and painter at the first page and replays each
 * recorded page, and EndDoc closes them, runs the libqpdf pass and sends the bytes to the stream,
 * the memory copy or the file. The destination is read only at the end, so nothing reaches it from
 * a document that is abandoned or fails earlier.
 */
#include "printing/cibles/PDFSarvex.h"

#include "printing/cibles/internal/PasseFinalePDF.h"
#include "printing/dessin/ExceptionsImpression.h"
#include "printing/plateforme/PageEnregistree.h"

#include "core/outils/Chaines.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Possede.h"
#include "platform/system/FichierEntier.h"

#include <QBuffer>
#include <QFileInfo>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QRandomGenerator>

#include <exception>
#include <string>

namespace orv {

namespace {

// The page's size in points, snapped to a standard format within a few points, with the
// page's orientation.
QPageLayout MiseEnPage(const TPageEnregistree& APage)
{
    // Pixels to points: 4960 x 7016 at 600 per inch is multiplied by 0.12, giving 595.2 x 841.9,
    // which snaps to A4 (595 x 842).
    const double points = 72.0 / APage.PixelsParPouce();
    const QSizeF taille(APage.Taille().width() * points, APage.Taille().height() * points);
    const bool paysage = taille.width() > taille.height();
    // Standard formats are described upright, so a landscape size is turned before matching and
    // the orientation is given back through the layout.
    const QSizeF portrait = paysage ? taille.transposed() : taille;
    const QPageSize format(portrait, QPageSize::Point, QString(), QPageSize::FuzzyMatch);
    return QPageLayout(format, paysage ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF());
}

// 32 random bytes in hexadecimal: an owner password nobody knows, a new one in each file.
QByteArray MotDePasseProprietaire()
{
    QByteArray octets(32, Qt::Uninitialized);
    // Eight 32-bit values fill the 32 uninitialised bytes exactly; the length must stay a multiple
    // of 4. In hexadecimal they make 64 ASCII characters.
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32*>(octets.data()), octets.size() / 4);
    return octets.toHex();
}

} // namespace

// Member order matters: destruction runs backwards, so the painter goes before the writer it draws
// on, and the writer before its buffer.
struct TPDFSarvex::TDocumentEnCours
{
    QBuffer Tampon;
    Possede<QPdfWriter> Writer;
    QPainter Peintre;
    int32_t NombrePages = 0;
};

TPDFSarvex::TPDFSarvex() = default;

TPDFSarvex::~TPDFSarvex()
{
    Abandonner();
}

QString TPDFSarvex::NomAuteur()
{
    return QStringLiteral("Sarvex");
}

void TPDFSarvex::SetSortieFichier(bool AValeur)
{
    FSortieFichier = AValeur;
    if (!AValeur)
        NomFichier.clear();
}

void TPDFSarvex::SetStreamSortie(QIODevice* AStream)
{
    NomFichier.clear();
    FSortieFichier = false;
    FStreamSortie = AStream;
}

void TPDFSarvex::BeginDoc()
{
    Abandonner();
    if (!NomFichier.isEmpty()) {
        const QFileInfo info(NomFichier);
        // Cuts by length to keep the folder as typed, separator included: "/tmp/Emplois 6e A.pdf"
        // has 21 characters, its name 16, so "/tmp/" stays.
        const QString dossier = NomFichier.left(NomFichier.size() - info.fileName().size());
        NomFichier = dossier + NomDeFichierValide(info.fileName());
    }
    FDocument = FairePossede<TDocumentEnCours>();
    FDocument->Tampon.open(QIODevice::WriteOnly);
}

void TPDFSarvex::DessinerPage(const TPageEnregistree& APage)
{
    if (!FDocument)
        BeginDoc();
    TDocumentEnCours& d = *FDocument;
    const QPageLayout miseEnPage = MiseEnPage(APage);
    if (!d.Writer) {
        d.Writer = FairePossede<QPdfWriter>(&d.Tampon);
        d.Writer->setCreator(QStringLiteral("Orvanel"));
        d.Writer->setTitle(QFileInfo(NomFichier).completeBaseName());
        // The first page fixes the resolution for the whole document. It and the layout are set
        // before the painter begins, since beginning opens the first page.
        d.Writer->setResolution(APage.PixelsParPouce());
        d.Writer->setPageLayout(miseEnPage);
        if (!d.Peintre.begin(d.Writer.get()))
            throw EExceptionImpression(QStringLiteral("Le document PDF n'a pas pu être commencé."));
    } else {
        // The layout applies to the page opened next, so it comes before newPage.
        d.Writer->setPageLayout(miseEnPage);
        if (!d.Writer->newPage())
            throw EExceptionImpression(QStringLiteral("La page PDF n'a pas pu être ajoutée."));
    }
    d.Peintre.save();
    // Scales a page recorded at another resolution: 300 per inch in a 600 document is drawn at 2.
    // The save and restore around it keep its painter state from reaching the next page.
    APage.Rejouer(d.Peintre, double(d.Writer->resolution()) / APage.PixelsParPouce());
    d.Peintre.restore();
    ++d.NombrePages;
}

void TPDFSarvex::EndDoc()
{
    if (!FDocument || !FDocument->Writer)
        throw EExceptionImpression(QStringLiteral("Le document PDF n'a aucune page."));
    // Taken out of the field first, so a failure below still leaves no document in progress.
    Possede<TDocumentEnCours> document = std::move(FDocument);
    // Ending the painter makes the writer finish the PDF; the buffer is complete only after this.
    if (!document->Peintre.end())
        throw EExceptionImpression(QStringLiteral("Le document PDF n'a pas pu être terminé."));
    document->Tampon.close();
    Ecrire(PasseFinale(document->Tampon.data()));
}

void TPDFSarvex::Abandonner()
{
    if (!FDocument)
        return;
    if (FDocument->Peintre.isActive())
        FDocument->Peintre.end();
    FDocument.reset();
}

QByteArray TPDFSarvex::PasseFinale(const QByteArray& APdf) const
{
    try {
        TParametresPasseFinalePDF parametres;
        parametres.Auteur = NomAuteur().toStdString();
        parametres.Modifiable = FPDFModifiable;
        parametres.Imprimable = FPDFImprimable;
        if (!FPDFModifiable)
            parametres.MotDePasseProprietaire = MotDePasseProprietaire().toStdString();
        const std::string sortie = PasseFinalePDF(APdf.constData(), size_t(APdf.size()), parametres);
        return QByteArray(sortie.data(), qsizetype(sortie.size()));
    } catch (const Exception&) {
        // The program's own exceptions pass unchanged; those of libqpdf become printing exceptions
        // below, so callers handle one family.
        throw;
    } catch (const std::exception& e) {
        throw EExceptionImpression(QString::fromLocal8Bit(e.what()));
    }
}

void TPDFSarvex::Ecrire(const QByteArray& APdf)
{
    if (FStreamSortie) {
        // A short write counts as a failure too. The stream is tested first and so wins over a
        // file name.
        if (FStreamSortie->write(APdf) != APdf.size())
            throw EExceptionImpression(FStreamSortie->errorString());
        return;
    }
    if (!FSortieFichier || NomFichier.isEmpty()) {
        FContenu = APdf;
        return;
    }
    // Written aside and put in place once whole: until then an earlier file of that name stays
    // as it was, and a failure says why ("Disque plein" first).
    if (TStatut s = EnregistrerFichierEntier(NomFichier, APdf); !s)
        throw EExceptionImpression(s.Message());
}

} // namespace orv
