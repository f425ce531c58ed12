// The frame of a report's pages: the usable area from the paper, the margins and the target,
// the header and footer drawn when a page ends, the copies of a page stamped on one sheet for
// cutting, and the page numbers written once every page is known.

#include "printing/moteur/Rapport.h"

#include "printing/moteur/internal/PageRapport.h"

#include "printing/blocs/BlocImpression.h"
#include "printing/blocs/RepartiteurBloc.h"
#include "printing/blocs/ReservationRectsNumeroPage.h"
#include "printing/dessin/DessinImp.h"
#include "printing/dessin/FontSauvegarde.h"
#include "printing/dessin/ListeDocuments.h"
#include "printing/dessin/TraceDebug.h"
#include "printing/options/OptionsCible.h"
#include "printing/options/OptionsRapport.h"
#include "printing/plateforme/ConvertisseurUnitesImp.h"

#include "platform/rtl/DateTime.h"
#include "platform/rtl/FormatSettings.h"
#include "platform/rtl/Possede.h"
#include "runtime/application/Horloge.h"

#include <QStringList>

#include <algorithm>
#include <cmath>

namespace orv {

namespace {

const QString FormatDateEntete = QStringLiteral("dd/mm/yyyy hh:mm");
const QString SeparateurEntete = QStringLiteral(" - ");
const QString MarqueCoupure = QStringLiteral(".");

} // namespace

// Works out where the body of a page starts and how large it is, from one copy's share of the
// paper less margins, header and footer. FTaillePage must hold the full size on entry: it serves
// as an upper bound and is then reduced, so starting from a previous result would take the header
// and footer off twice.
void TRapport::CalculerZoneImprimable()
{
    TOptionsRapport& o = *FOptions;
    TCibleRapport& cible = CibleExige();
    const TConvertisseurUnitesImp& conv = DonnerConvertisseurCourant();

    const int32_t hauteurEntete = o.EnTetePagePresente() ? o.PoliceEntete.TailleSouhaiteeEnPixels() : 0;
    // The unit comes first because the two heights set after it are in pixels; HautEnPixels and
    // BasEnPixels read them back further down.
    o.TaillesEnteteEtPied.Unite = TypeUniteImp::impPixel;
    o.TaillesEnteteEtPied.SetHaut(hauteurEntete);
    o.TaillesEnteteEtPied.SetBas(o.PolicePied.TailleSouhaiteeEnPixels());

    const QSize papier = cible.DonnerTaillePapier();
    FTaillePapier = QSize(static_cast<int32_t>(std::floor(conv.PixelsEnMillimetresX(papier.width()))),
                          static_cast<int32_t>(std::floor(conv.PixelsEnMillimetresY(papier.height()))));

    const QSize copies = FRepartiteurBloc->RepartirBlocs(o.NbRepetitionsPourMassicotage, o.Orientation);
    // The grid is at least 1 by 1, since its sides are used as divisors. With 2 copies across,
    // paper 2100 wide gives 1050 a copy, and a margin of 100 becomes 50.
    const int32_t nx = std::max(1, copies.width());
    const int32_t ny = std::max(1, copies.height());
    const int32_t largeurCopie = papier.width() / nx;
    const int32_t hauteurCopie = papier.height() / ny;
    const int32_t gauche = o.MargesPage.GaucheEnPixels() / nx;
    const int32_t droite = o.MargesPage.DroiteEnPixels() / nx;
    const int32_t haut = o.MargesPage.HautEnPixels() / ny;
    const int32_t bas = o.MargesPage.BasEnPixels() / ny;
    const TMarges& nonImprimable = cible.Options().MargesNonImprimable;
    const int32_t niGauche = nonImprimable.GaucheEnPixels();
    const int32_t niHaut = nonImprimable.HautEnPixels();
    const int32_t niDroite = nonImprimable.DroiteEnPixels();
    const int32_t niBas = nonImprimable.BasEnPixels();

    // On the right and at the bottom, the larger of the margin and the non-printable strip is
    // taken off.
    int32_t largeur = largeurCopie - std::max(droite, niDroite);
    int32_t hauteur = hauteurCopie - std::max(bas, niBas);
    // Device coordinates start at the printable part of the paper.
    QPoint origine(std::max(0, gauche - niGauche), std::max(0, haut - niHaut));
    // The left side loses the larger of the two as well, in two parts. With a margin of 100 and a
    // strip of 40, the origin is 60 and 40 + 60 = 100 is taken off; with a margin of 20, the
    // origin is 0 and the strip's 40 is taken off.
    largeur -= niGauche + origine.x();
    hauteur -= niHaut + origine.y();
    FTaillePage = QSize(std::min(FTaillePage.width(), largeur), std::min(FTaillePage.height(), hauteur));

    LibererTampon();
    if (TCanevasImp* c = CanevasCourant()) {
        const int32_t minimum = o.PolicePied.TailleMinEnPixels();
        // Without a usable minimum size in the footer font, the height falls back to one pica.
        c->Police.SetHauteurCaractere(minimum > 0 ? minimum : conv.PicasEnPixelsY(1));
    }

    const int32_t piedTextes =
        o.AvecPied ? o.PolicePied.TailleSouhaiteeEnPixels() * static_cast<int32_t>(o.Pied.size()) : 0;
    // The footer strip holds its margin plus one line per text, and at least the plain footer
    // height. With a margin of 20 and 3 lines of 30 it is 110; with no text it is max(20, 30) =
    // 30.
    FHauteurReelPiedPage =
        std::max(o.MargePiedPage.VerticalEnPixels() + piedTextes, o.TaillesEnteteEtPied.BasEnPixels());

    const int32_t entete = o.TaillesEnteteEtPied.HautEnPixels();
    // The origin goes below the header and the height loses both strips, so DessinerEntete draws
    // just above the body and DessinerPied just below it.
    origine.ry() += entete;
    FTaillePage.rheight() -= entete + FHauteurReelPiedPage;
    FOriginePage = origine;
    // Kept apart from the working values, so that TerminerPage and DessinerPied can return to the
    // full body zone before drawing.
    FOriginePourNouvellePage = origine;
    FTaillePourNouvellePage = FTaillePage;
    ReinitialiserPositionLibre();
}

void TRapport::EnregistrerDernierePage()
{
    if (FPages.empty() || FDernierePageEnregistree)
        return;
    // Set before the target is called, so the page is handed over once however often this is
    // reached. The flag must be false again for the next page to be registered.
    FDernierePageEnregistree = true;
    CibleExige().AjouterPageAuDocument(NumeroDernierePage());
}

void TRapport::TerminerPage()
{
    if (FPages.empty())
        return;
    // Registration comes before the header, which prints the number of pages registered so far as
    // this page's rank.
    EnregistrerDernierePage();
    // Printing may have gone on on this page after it was registered: it is framed only once.
    if (FDernierePageTerminee)
        return;
    FDernierePageTerminee = true;
    TCanevasImp& canevas = *CanevasCourant();
    {
        // The inner scope gives the font back while the canvas is still there:
        // RepeterPagePourMassicotage, called after it, destroys the buffer's canvas.
        TFontSauvegarde sauvegarde(canevas.Police);
        FOriginePage = FOriginePourNouvellePage;
        FTaillePage = FTaillePourNouvellePage;
        if (FOptions->EnTetePagePresente())
            DessinerEntete(canevas);
        DessinerPied(canevas);
    }
    RepeterPagePourMassicotage();
}

void TRapport::DessinerEntete(TCanevasImp& ACanvas)
{
    const TOptionsRapport& o = *FOptions;
    // An empty name or a size of 0 leaves the canvas font's own name or height in place.
    if (!o.PoliceEntete.Nom.isEmpty())
        ACanvas.Police.Nom = o.PoliceEntete.Nom;
    const int32_t taille = o.PoliceEntete.TailleSouhaiteeEnPixels();
    if (taille > 0)
        ACanvas.Police.Hauteur = -taille;
    QStringList droite;
    if (o.AvecDate)
        droite << FormatDateTime(FormatDateEntete, THorloge::Maintenant(), FormatSettingsFrancais());
    if (o.AvecPage) {
        const TCibleRapport& cible = CibleExige();
        const TListeDocuments& documents = cible.ListeDocuments();
        // The page has just been registered: the count is its rank in its document.
        const int32_t rang = cible.Options().UnDocumentParRessource ? documents.NombrePagesDocumentCourant()
                                                                     : documents.DocumentUnique().Pages().Count();
        droite << TReservationRectsNumeroPage::StrPage() + QStringLiteral(" %1").arg(rang);
    }
    if (o.AvecBase)
        droite << o.NomBase;
    // Empty parts are removed before joining, so an empty base name leaves no separator dangling
    // at the end.
    droite.removeAll(QString());
    const QString gauche = o.AvecEtab ? o.EnteteGauche : QString();
    const int32_t hauteur = o.TaillesEnteteEtPied.HautEnPixels();
    // The rectangle ends at the body's origin and rises by the header height that
    // CalculerZoneImprimable set aside.
    const TRect rect{FOriginePage.x(), FOriginePage.y() - hauteur, FOriginePage.x() + FTaillePage.width(),
                     FOriginePage.y()};
    if (o.DebugTrace)
        TTraceDebug::TraceZone(ACanvas, rect, clBlue, QStringLiteral("debug entete"));
    TDessinImp::EcrireTextesDroiteEtGaucheAjustes(ACanvas, rect, droite.join(SeparateurEntete), gauche,
                                                  o.PoliceEntete.TailleMinEnPixels(), taLeftJustify);
}

void TRapport::DessinerPied(TCanevasImp& ACanvas)
{
    const TOptionsRapport& o = *FOptions;
    FOriginePage = FOriginePourNouvellePage;
    FTaillePage = FTaillePourNouvellePage;
    // The bottom of the footer strip, from which the lines are counted upwards.
    const int32_t basPied = FOriginePage.y() + FTaillePage.height() + FHauteurReelPiedPage;
    TDessinImp::FixerPolice(ACanvas.Police, o.PolicePied.Nom, std::max(o.PolicePied.TailleMin, 1));
    ACanvas.Police.Couleur = clBlack;
    ACanvas.Police.Style = 0;
    if (!o.AvecPied || o.Pied.isEmpty())
        return;
    const int32_t h = o.PolicePied.TailleSouhaiteeEnPixels();
    ACanvas.Police.Hauteur = -h;
    const int32_t n = static_cast<int32_t>(o.Pied.size());
    for (int32_t i = 0; i < n; ++i) {
        // The last line rests on the bottom of the strip. With basPied at 1000, 3 lines and h at
        // 30, they span 910 to 940, 940 to 970 and 970 to 1000; in a strip of 110, the margin of
        // 20 stays free above them.
        const TRect ligne{FOriginePage.x(), basPied - (n - i) * h, FOriginePage.x() + FTaillePage.width(),
                          basPied - (n - i - 1) * h};
        TDessinImp::EcrireTexte(ACanvas, ligne, o.Pied[i], taLeftJustify, taCenter, true, MarqueCoupure);
    }
}

void TRapport::RepeterPagePourMassicotage()
{
    if (!FTampon)
        return;
    // The buffer goes whatever happens; its canvas first, which completes it.
    Possede<TPageRapport> tampon = std::move(FTampon);
    tampon->Canevas.reset();
    // The working zone becomes the whole target page from (0, 0), because the copies already
    // contain their own margins, header and footer. The body zone for later pages stays in
    // FOriginePourNouvellePage and FTaillePourNouvellePage.
    FTaillePage = CibleExige().DonnerTaillePage();
    // The arguments are those used in CalculerZoneImprimable, so the grid is the one the page was
    // sized for; a different grid would not match the copy's size.
    const QSize copies = FRepartiteurBloc->RepartirBlocs(FOptions->NbRepetitionsPourMassicotage, FOptions->Orientation);
    const int32_t nx = std::max(1, copies.width());
    const int32_t ny = std::max(1, copies.height());
    const QSize taille(FTaillePage.width() / nx, FTaillePage.height() / ny);
    FOriginePage = QPoint(0, 0);
    ReinitialiserPositionLibre();
    if (taille.width() <= 0 || taille.height() <= 0)
        return;
    // One block per cell: a 2 by 2 grid on a page of 2000 by 2800 asks for four blocks of 1000 by
    // 1400. The loop stops early if no block is given.
    for (int32_t n = 0; n < nx * ny; ++n) {
        TBlocImpression* bloc = GetBloc(nullptr, taille, false);
        if (!bloc)
            break;
        bloc->Canvas()->DessinerPage(*tampon->Page, QPoint(bloc->Rect().Left, bloc->Rect().Top));
        ReleaseBloc(bloc, false);
    }
}

// Writes the numbers into the rectangles reserved while printing. It has to run once the documents
// are complete, because the total of each one is part of the text and decides whether a number is
// written.
void TRapport::NumeroterPages()
{
    const TReservationRectsNumeroPage& reservations = *FReservationRectsNumeroPage;
    if (reservations.NombreElements() == 0)
        return;
    const TListeDocuments& documents = CibleExige().ListeDocuments();
    for (int32_t d = 0; d < documents.Count(); ++d) {
        const TDocument& document = *documents.GetDocument(d);
        const int32_t total = document.Pages().Count();
        int32_t rang = 0;
        for (const TPage& page : document.Pages()) {
            // Counted before the tests below, so a page left without a number still takes its
            // rank. The rank restarts with each document, whereas FNumeroPage finds the rectangle
            // and the canvas.
            ++rang;
            const TRect rect = reservations.RectDePage(page.FNumeroPage);
            TCanevasImp* canevas = GetCanevasPage(page.FNumeroPage);
            // A document of one page gets no number unless AvecPageDeDocumentUnique is set; a page
            // without a canvas or with an empty rectangle is passed over.
            if (!(reservations.AvecPageDeDocumentUnique || total > 1) || !canevas || rect.EstVide())
                continue;
            TFontSauvegarde sauvegarde(canevas->Police);
            canevas->Police.Nom = reservations.Police.Nom;
            canevas->Police.Hauteur = -reservations.Police.TailleSouhaiteeEnPixels();
            canevas->Police.Style = reservations.Style;
            if (FOptions->DebugTrace)
                TTraceDebug::TraceZone(*canevas, rect, clGreen, QStringLiteral("debug no page"));
            // The second page of five gives "2/5" with the total, "2" without; the label, if
            // wanted, goes in front.
            QString texte = reservations.AvecPageTotale ? QStringLiteral("%1/%2").arg(rang).arg(total)
                                                        : QString::number(rang);
            if (reservations.LibellePage)
                texte = TReservationRectsNumeroPage::StrPage() + QLatin1Char(' ') + texte;
            TDessinImp::EcrireTexteAjuste(*canevas, rect, texte, 1, reservations.Alignment(), taCenter, false,
                                          MarqueCoupure);
        }
    }
}

void TRapport::EffacerPageComplete()
{
    TCanevasImp* canevas = CanevasCourant();
    if (!canevas)
        return;
    const TConvertisseurUnitesImp& conv = DonnerConvertisseurCourant();
    const TRect papier{0, 0, conv.CentimetresEnPixelsX(FTaillePapier.width() / 100.0L),
                       conv.CentimetresEnPixelsY(FTaillePapier.height() / 100.0L)};
    TDessinImp::PeindreRect(*canevas, papier, clWhite);
}

} // namespace orv
