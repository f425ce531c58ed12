/*
 * Runs a report into recorded pages that tests can query, then offers ways to search those pages
 * or replay them. The target's orientation and paper give the printable size, which sizes each
 * page handed out for drawing. Lancer copies the finished pages and their document split before
 * releasing the report's own. The free functions work on such copies, either by scanning their
 * operations for texts or by replaying them through a painter into a PDF or an image.
 */
#include "printing/testing/CibleEnregistreuse.h"

#include "platform/rtl/Possede.h"
#include "printing/dessin/ListeDocuments.h"
#include "printing/moteur/Rapport.h"
#include "printing/options/Marges.h"
#include "printing/options/OptionsCible.h"
#include "printing/options/OptionsRapport.h"
#include "printing/plateforme/CanevasImp.h"
#include "printing/plateforme/ConvertisseurUnitesImp.h"

#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTransform>

#include <optional>
#include <variant>

namespace orv::test {

TCibleEnregistreuse::TCibleEnregistreuse(TRapport& ARapport, QSize APapierPortrait, int32_t AResolution)
    : TCibleRapport(ARapport, FairePossede<TOptionsCible>()), PapierPortrait(APapierPortrait),
      Resolution(AResolution)
{
}

QSize TCibleEnregistreuse::Papier() const
{
    return Orientation == TPrinterOrientation::poPortrait ? PapierPortrait : PapierPortrait.transposed();
}

QSize TCibleEnregistreuse::DonnerTaillePapier()
{
    // Asking for the paper size also refreshes the report's page size, so both follow the current
    // orientation.
    Rapport().SetTaillePage(DonnerTaillePage());
    return Papier();
}

QSize TCibleEnregistreuse::DonnerTaillePage()
{
    // The margins are read at this target's resolution, also outside a generation.
    const TConvertisseurUnitesImp propre(QSize(Resolution, Resolution));
    // The target's own converter is published only when none is current, and only until this
    // method returns. It is declared before the publication, so it outlives it.
    std::optional<TPublicationConvertisseur> publication;
    if (!ConvertisseurCourant())
        publication.emplace(propre);
    const TMarges& m = Options().MargesNonImprimable;
    const QSize papier = Papier();
    return QSize(papier.width() - m.GaucheEnPixels() - m.DroiteEnPixels(),
                 papier.height() - m.HautEnPixels() - m.BasEnPixels());
}

Possede<TConvertisseurUnitesImp> TCibleEnregistreuse::CreerConvertisseur()
{
    return FairePossede<TConvertisseurUnitesImp>(QSize(Resolution, Resolution));
}

TPageEtCanevas TCibleEnregistreuse::CreerMetafileEtCanvas()
{
    TPageEtCanevas r;
    r.Page = FairePossede<TPageEnregistree>(DonnerTaillePage(), Resolution);
    // The canvas draws on the page by reference, so the page must exist first and both are
    // returned together.
    r.Canevas = FairePossede<TCanevasImp>(*r.Page);
    return r;
}

void TCibleEnregistreuse::ConfigurerCible()
{
    Orientation = Rapport().Options().Orientation;
}

void TCibleEnregistreuse::OrienterCible(TPrinterOrientation AOrientation)
{
    Orientation = AOrientation;
    // Each call counts, even one that asks for the orientation already set; ConfigurerCible sets
    // it without counting.
    ++NombreOrientations;
}

bool TCibleEnregistreuse::Lancer()
{
    Rapport().GenererPages();
    Rapport().ValiderGenerationPage();
    // Clearing first makes a second run replace the earlier result. Page numbers start at 1, so
    // page n lands in Pages[n - 1].
    Pages.clear();
    Documents.clear();
    for (int32_t n = 1; n <= Rapport().NumeroDernierePage(); ++n)
        Pages.push_back(*Rapport().GetPage(n));
    for (int32_t d = 0; d < ListeDocuments().Count(); ++d) {
        const TDocument& document = *ListeDocuments().GetDocument(d);
        TDocumentEnregistre e;
        e.Nom = document.Nom();
        for (const TPage& page : document.Pages())
            e.Pages.push_back(page.FNumeroPage);
        Documents.push_back(e);
    }
    // The copies above must be complete by now, since the report's pages are given up here.
    Rapport().LibererPages();
    return true;
}

QStringList TextesPage(const TPageEnregistree& APage)
{
    QStringList r;
    for (const TOperationPage& op : APage.Operations())
        if (const auto* t = std::get_if<TOpTexte>(&op))
            r << t->Texte;
    return r;
}

int32_t CompterTexte(const TPageEnregistree& APage, const QString& ATexte)
{
    // The match is on the whole text: looking for "Page 1" does not count "Page 10".
    return static_cast<int32_t>(OperationsTexte(APage, ATexte).size());
}

std::vector<TOpTexte> OperationsTexte(const TPageEnregistree& APage, const QString& ATexte)
{
    std::vector<TOpTexte> r;
    for (const TOperationPage& op : APage.Operations())
        if (const auto* t = std::get_if<TOpTexte>(&op); t && t->Texte == ATexte)
            r.push_back(*t);
    return r;
}

std::vector<QPoint> PositionsTexte(const TPageEnregistree& APage, const QString& ATexte)
{
    std::vector<QPoint> r;
    QTransform transformation;
    for (const TOperationPage& op : APage.Operations()) {
        if (const auto* t = std::get_if<TOpTransformation>(&op))
            transformation = t->Transformation;
        else if (const auto* texte = std::get_if<TOpTexte>(&op); texte && texte->Texte == ATexte)
            r.push_back(transformation.map(texte->Origine));
    }
    return r;
}

bool EcrirePdf(const std::vector<TPageEnregistree>& APages, const QString& AChemin)
{
    if (APages.empty())
        return false;
    QPdfWriter pdf(AChemin);
    const TPageEnregistree& premiere = APages.front();
    pdf.setResolution(premiere.PixelsParPouce());
    const auto taillePage = [](const TPageEnregistree& APage) {
        // Pixels become points at 72 to the inch: 4960 by 7016 pixels at 600 per inch gives 595.2
        // by 841.92 points.
        return QPageSize(QSizeF(APage.Taille().width() * 72.0 / APage.PixelsParPouce(),
                                APage.Taille().height() * 72.0 / APage.PixelsParPouce()),
                         QPageSize::Point);
    };
    // The first page's size and the zero margins must be set before the painter begins, as that
    // opens the first page.
    pdf.setPageSize(taillePage(premiere));
    pdf.setPageMargins(QMarginsF());
    QPainter p;
    if (!p.begin(&pdf))
        return false;
    for (size_t i = 0; i < APages.size(); ++i) {
        if (i > 0) {
            // A new size applies from the next page on, so it is set before newPage.
            pdf.setPageSize(taillePage(APages[i]));
            if (!pdf.newPage())
                return false;
        }
        // The PDF keeps the first page's resolution, so others are scaled to it: a 300 per inch
        // page in a 600 per inch file is replayed at 2.
        APages[i].Rejouer(p, double(pdf.resolution()) / APages[i].PixelsParPouce());
    }
    return p.end();
}

namespace {

QString Executer(const QString& AProgramme, const QStringList& AArguments)
{
    const QString chemin = QStandardPaths::findExecutable(AProgramme);
    if (chemin.isEmpty())
        return QString();
    QProcess processus;
    processus.start(chemin, AArguments);
    // A program that is not found, does not start or runs beyond 30 seconds gives an empty string,
    // as does one that prints nothing; the exit code is not looked at.
    if (!processus.waitForFinished(30000))
        return QString();
    return QString::fromUtf8(processus.readAllStandardOutput());
}

} // namespace

int32_t NombrePagesPdf(const QString& AChemin)
{
    // The multiline option lets the pattern match at the start of any output line. Empty output
    // matches nothing and so gives -1.
    const QRegularExpression pages(QStringLiteral("^Pages:\\s+(\\d+)"), QRegularExpression::MultilineOption);
    const QRegularExpressionMatch m = pages.match(Executer(QStringLiteral("pdfinfo"), {AChemin}));
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

QImage ImagePage(const TPageEnregistree& APage, QSize APapier600)
{
    // Dividing by 6 goes from 600 to 100 pixels per inch, rounded: 4960 by 7016 becomes 827 by
    // 1169. The replay factor below must stay the same ratio.
    QImage image(APapier600 / 6, QImage::Format_RGB32);
    // A new image holds undefined pixels, so it is filled before anything is drawn.
    image.fill(Qt::white);
    QPainter peintre(&image);
    APage.Rejouer(peintre, 100.0 / 600.0);
    return image;
}

} // namespace orv::test
