// The report: its printables, sources, target and options, its pages and their canvases, the
// blocks it lends, progress, persistence and the picture of a page. The generation loop is in
// GenerationRapport.cpp, the page frame in CadrePage.cpp.

#include "printing/moteur/Rapport.h"

#include "printing/moteur/EncodeurPng.h"
#include "printing/moteur/Messages.h"
#include "printing/moteur/internal/PageRapport.h"
#include "printing/moteur/internal/SousArbreOptions.h"

#include "printing/blocs/BlocImpression.h"
#include "printing/blocs/RepartiteurBloc.h"
#include "printing/blocs/ReservationRectsNumeroPage.h"
#include "printing/dessin/ExceptionsImpression.h"
#include "printing/dessin/ListeDocuments.h"
#include "printing/options/Marges.h"
#include "printing/options/OptionsRapport.h"
#include "printing/plateforme/CanevasImp.h"
#include "printing/plateforme/ConvertisseurUnitesImp.h"
#include "printing/plateforme/PageEnregistree.h"

#include "core/proprietes/Proprietes.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Possede.h"
#include "platform/system/MessagesEnAttente.h"
#include "runtime/traduction/ResourceString.h"

#include <QColor>
#include <QImage>
#include <QIODevice>
#include <QPainter>

#include <algorithm>

namespace orv {

namespace {

const QString CleOptionsRapport = QStringLiteral("OptionsRapport");

// Names count from 1: index 0 gives "Imprimable1". Saved options are therefore tied to a
// printable's position, and adding the printables in another order makes them read each other's
// settings.
QString CleImprimable(int32_t AIndice)
{
    return QStringLiteral("Imprimable") + QString::number(AIndice + 1);
}

} // namespace

TRapport::TRapport()
    : FBloc(FairePossede<TBlocImpression>()),
      FReservationRectsNumeroPage(FairePossede<TReservationRectsNumeroPage>()),
      FRepartiteurBloc(FairePossede<TRepartiteurBloc>()),
      FOptions(FairePossede<TOptionsRapport>())
{
    FSauvegardeOrientation = FOptions->Orientation;
}

TRapport::~TRapport()
{
    // The printables go first: their destructors may still ask the report.
    while (!FImprimables.empty())
        FImprimables.pop_back();
    // The printables hold plain pointers to the sources, so the sources are destroyed after them.
    FSourcesImprimable.clear();
    LibererTampon();
    LibererCanevasPages(false);
    LibererConvertisseur();
}

// ---- printables and sources

TImprimable& TRapport::AjouterImprimable(Possede<TImprimable> AImprimable)
{
    // A printable keeps its report as a reference fixed at construction, so it cannot be moved to
    // another one. The argument must not be null, as it is dereferenced here.
    if (&AImprimable->Rapport() != this)
        throw EInvalidOperation(QString::fromUtf8(KMsgImprimableAutreRapport));
    FImprimables.push_back(std::move(AImprimable));
    return *FImprimables.back();
}

Possede<TImprimable> TRapport::EnleverImprimable(const TImprimable& AImprimable)
{
    const auto it = std::find_if(FImprimables.begin(), FImprimables.end(),
                                 [&](const Possede<TImprimable>& i) { return i.get() == &AImprimable; });
    if (it == FImprimables.end())
        throw EInvalidOperation(QString::fromUtf8(KMsgImprimableInconnu));
    Possede<TImprimable> r = std::move(*it);
    FImprimables.erase(it);
    // The caller now owns the printable and may destroy it, so the report must not keep calling it
    // as the current one.
    if (FImprimableCourant == r.get())
        FImprimableCourant = nullptr;
    return r;
}

TImprimable* TRapport::GetImprimable(int32_t AIndice) const
{
    return AIndice >= 0 && AIndice < NombreImprimables() ? FImprimables[size_t(AIndice)].get() : nullptr;
}

int32_t TRapport::AjouterSourceImprimable(Possede<TSourceImprimable> ASourceImprimable)
{
    FSourcesImprimable.push_back(std::move(ASourceImprimable));
    return NombreSourcesImprimable() - 1;
}

void TRapport::ViderSourcesImprimable()
{
    // The printables' pointers are cleared first; otherwise they would point to sources destroyed
    // just below.
    for (const auto& i : FImprimables)
        if (i->SourceImprimable())
            i->SetSourceImprimable(nullptr);
    FSourcesImprimable.clear();
}

TSourceImprimable* TRapport::GetSourceImprimable(int32_t AIndice) const
{
    return AIndice >= 0 && AIndice < NombreSourcesImprimable() ? FSourcesImprimable[size_t(AIndice)].get() : nullptr;
}

// ---- target, options, helpers

void TRapport::SetCibleRapport(TCibleRapport* ACibleRapport, TypeCibleRapport ATypeCibleRapport)
{
    // Kept without ownership: the caller must keep the target alive while the report uses it. Null
    // is allowed, and operations that need a target then throw through CibleExige.
    FCibleCourante = ACibleRapport;
    FTypeCibleCourante = ATypeCibleRapport;
}

void TRapport::SetOptions(Possede<TOptionsRapport> AOptions)
{
    // A null is ignored, unlike in TImprimable::SetOptions. The constructor creates the options
    // and this test keeps them from being emptied, so the report dereferences FOptions without
    // checking.
    if (AOptions && AOptions.get() != FOptions.get())
        FOptions = std::move(AOptions);
}

void TRapport::SetRepartiteurBloc(Possede<TRepartiteurBloc> ARepartiteurBloc)
{
    if (ARepartiteurBloc)
        FRepartiteurBloc = std::move(ARepartiteurBloc);
}

TCibleRapport& TRapport::CibleExige() const
{
    if (!FCibleCourante)
        throw EInvalidOperation(QString::fromUtf8(KMsgRapportSansCible));
    return *FCibleCourante;
}

// ---- generation and delivery

void TRapport::ConfigurerCible()
{
    CibleExige().ConfigurerCible();
    // Sorting the two sides makes the result independent of the order they were in. 2970 by 2100
    // becomes 2100 by 2970 in portrait and stays as it is otherwise.
    const int32_t petit = std::min(FTaillePapier.width(), FTaillePapier.height());
    const int32_t grand = std::max(FTaillePapier.width(), FTaillePapier.height());
    FTaillePapier = FOptions->Orientation == TPrinterOrientation::poPortrait ? QSize(petit, grand) : QSize(grand, petit);
}

void TRapport::GenererPages()
{
    // The progress lets the user interface process its events: a print command reached that
    // way must not start a second generation over the pages of this one.
    if (FGenerationEnCours)
        throw EExceptionImpressionAnnoncee(LoadResString(ImpressionRapport_RS_GenerationEnCours));
    TCibleRapport& cible = CibleExige();
    cible.ConfigurerCible();
    LibererConvertisseur();
    FConvertisseur = cible.CreerConvertisseur();
    // A target may supply no converter of its own; the default one then takes its place, so that
    // lengths can still be converted.
    if (!FConvertisseur)
        FConvertisseur = FairePossede<TConvertisseurUnitesImp>();
    FPublication = FairePossede<TPublicationConvertisseur>(*FConvertisseur);
    // Raised only once the set-up has succeeded. An exception from the target before this point
    // leaves the flag down, and a later generation is not refused.
    FGenerationEnCours = true;
    try {
        Generer(false);
    } catch (...) {
        FGenerationEnCours = false;
        // After a failure no half-made page remains. After a success the pages, their canvases and
        // the converter all stay, since later calls such as TailleImagePage still use them.
        LibererPages();
        throw;
    }
    FGenerationEnCours = false;
}

bool TRapport::LireOptions(const TProprietes& AProprietes)
{
    FOptions->LireProps(SousArbreExige(AProprietes, CleOptionsRapport));
    // Each printable reads its own sub-tree inside the one passed to it, so the first finds its
    // options under Imprimable1, then OptionsImprimable. A missing sub-tree throws, and what was
    // read before it stays applied.
    for (int32_t i = 0; i < NombreImprimables(); ++i)
        FImprimables[size_t(i)]->LireOptions(SousArbreExige(AProprietes, CleImprimable(i)));
    return true;
}

bool TRapport::EcrireOptions(TProprietes& AProprietes)
{
    // Failure is reported by the result here, not by an exception as in LireOptions. Entries
    // written before the failure remain in the tree.
    try {
        FOptions->EcrireProps(SousArbrePourEcriture(AProprietes, CleOptionsRapport));
        for (int32_t i = 0; i < NombreImprimables(); ++i)
            FImprimables[size_t(i)]->EcrireOptions(SousArbrePourEcriture(AProprietes, CleImprimable(i)));
        return true;
    } catch (...) {
        return false;
    }
}

void TRapport::ValiderGenerationPage()
{
    // The canvases are only needed for drawing. The recorded pages stay, but GetCanevasPage and
    // CanevasCourant give null for them from now on.
    LibererCanevasPages(true);
}

void TRapport::LibererPages()
{
    LibererTampon();
    LibererCanevasPages(false);
    LibererConvertisseur();
    // The target is tested rather than demanded with CibleExige: this also runs while GenererPages
    // handles an exception, where a second one would hide the first.
    if (FCibleCourante)
        FCibleCourante->RestaurerModeImprimante();
    FImprimableCourant = nullptr;
    if (FCibleCourante)
        FCibleCourante->ListeDocuments().Clear();
}

void TRapport::LancerApercu()
{
    CibleExige().LancerApercu();
    ValiderGenerationPage();
}

void TRapport::LibererApercu()
{
    CibleExige().LibererApercu();
}

bool TRapport::Lancer()
{
    return CibleExige().Lancer();
}

void TRapport::SetRangePage(int32_t APremierePage, int32_t ADernierePage)
{
    TListeDocuments& documents = CibleExige().ListeDocuments();
    documents.SetPremierePage(APremierePage);
    documents.SetDernierePage(ADernierePage);
}

void TRapport::LibererConvertisseur()
{
    // The publication refers to the converter, so it has to go first.
    FPublication.reset();
    FConvertisseur.reset();
}

// ---- pages

TPageEnregistree* TRapport::GetPage(int32_t ANumeroPage) const
{
    // Page numbers start at 1 and the vector at 0; 0, negative numbers and numbers past the end
    // give null.
    return ANumeroPage >= 1 && ANumeroPage <= NumeroDernierePage() ? FPages[size_t(ANumeroPage - 1)]->Page.get()
                                                                    : nullptr;
}

TCanevasImp* TRapport::GetCanevasPage(int32_t ANumeroPage) const
{
    return ANumeroPage >= 1 && ANumeroPage <= NumeroDernierePage() ? FPages[size_t(ANumeroPage - 1)]->Canevas.get()
                                                                    : nullptr;
}

TCanevasImp* TRapport::CanevasCourant() const
{
    // An open buffer takes the drawing in place of the last page. CommencerPage opens one when a
    // page is to be repeated for cutting.
    if (FTampon)
        return FTampon->Canevas.get();
    return FPages.empty() ? nullptr : FPages.back()->Canevas.get();
}

void TRapport::AffecterPageDansStreamImage(uint32_t ANumeroPage, QIODevice& AFluxImage, bool AVersionImprimable) const
{
    (void)AVersionImprimable;
    // The number is compared unsigned before the conversion, so a huge value cannot turn into a
    // negative or valid page number. Page 0 is turned down by GetPage.
    const TPageEnregistree* page = ANumeroPage <= uint32_t(NumeroDernierePage()) ? GetPage(int32_t(ANumeroPage)) : nullptr;
    if (!page)
        return;
    EcrireImagePage(*page, TailleImagePage(ANumeroPage), AFluxImage);
}

QSize TRapport::TailleImagePage(uint32_t ANumeroPage) const
{
    const TPageEnregistree* page = ANumeroPage <= uint32_t(NumeroDernierePage()) ? GetPage(int32_t(ANumeroPage)) : nullptr;
    if (!page)
        return {};
    // At least one pixel each way, because an image with a zero side would be null and could not
    // be painted.
    const TConvertisseurUnitesImp& c = DonnerConvertisseurCourant();
    return QSize(std::max(1, c.PixelsEnPixelsEcranX(page->Taille().width())),
                 std::max(1, c.PixelsEnPixelsEcranY(page->Taille().height())));
}

QImage TRapport::ImagePage(const TPageEnregistree& APage, QSize ATaille)
{
    QImage image(ATaille, QImage::Format_RGB32);
    // A new QImage has undefined contents, so the paper is filled in before the page is replayed
    // over it.
    image.fill(Qt::white);
    QPainter peintre(&image);
    // Maps page pixels to image pixels: a page 4000 wide in an image of 400 is drawn at 0.1. The
    // lower bound of 1 avoids a division by zero for an empty page.
    peintre.scale(double(ATaille.width()) / std::max(1, APage.Taille().width()),
                  double(ATaille.height()) / std::max(1, APage.Taille().height()));
    APage.Rejouer(peintre, 1.0);
    // The painter has to let go of the image before it is returned.
    peintre.end();
    return image;
}

void TRapport::EcrireImagePage(const TPageEnregistree& APage, QSize ATaille, QIODevice& AFluxImage)
{
    const TStatutOu<QByteArray> png = EncoderImagePng(ImagePage(APage, ATaille));
    if (!png)
        throw EWriteError(QString::fromUtf8(KMsgImagePageNonEcrite).arg(png.Message()));
    // A write returns -1 on error and may also accept fewer bytes than given; both differ from the
    // full size and are treated as failures.
    if (AFluxImage.write(png.Valeur()) != png.Valeur().size())
        throw EWriteError(QString::fromUtf8(KMsgImagePageNonEcrite).arg(AFluxImage.errorString()));
}

void TRapport::OuvrirPage(bool ATampon)
{
    TPageEtCanevas nouvelle = CibleExige().CreerMetafileEtCanvas();
    if (!nouvelle.Page || !nouvelle.Canevas)
        throw EInvalidOperation(QString::fromUtf8(KMsgCibleSansPages));
    auto page = FairePossede<TPageRapport>();
    page->Page = std::move(nouvelle.Page);
    page->Canevas = std::move(nouvelle.Canevas);
    // The buffer stays outside FPages: it does not count as a page, and the flags of the last page
    // are left alone.
    if (ATampon) {
        FTampon = std::move(page);
        return;
    }
    FPages.push_back(std::move(page));
    // These two flags describe the last page in the list, which has just been replaced by a new
    // one.
    FDernierePageEnregistree = false;
    FDernierePageTerminee = false;
}

void TRapport::NouvellePage(bool APremierePage)
{
    if (!FPages.empty() && !APremierePage)
        TerminerPage();
    bool orientationChangee = false;
    if (FImprimableCourant) {
        // The current printable chooses the orientation, and the target has to know it before
        // OuvrirPage asks it for the new page.
        const TPrinterOrientation orientation = FImprimableCourant->GetOrientationCourante();
        orientationChangee = orientation != FOptions->Orientation;
        FOptions->Orientation = orientation;
        CibleExige().OrienterCible(orientation);
    }
    OuvrirPage(false);
    if (orientationChangee)
        CalculerZoneImprimable();
    // The first page in the list is opened but not begun here.
    if (FPages.size() > 1)
        CommencerPage();
}

void TRapport::CommencerPage()
{
    // A fresh buffer for each page, so that nothing drawn for the previous one is repeated on this
    // one.
    if (FOptions->NbRepetitionsPourMassicotage > 1) {
        LibererTampon();
        OuvrirPage(true);
    }
    // The previous page's heading may have moved the origin and reduced the size, so both start
    // again from the values kept for new pages.
    FOriginePage = FOriginePourNouvellePage;
    FTaillePage = FTaillePourNouvellePage;
    ReinitialiserPositionLibre();
    if (!FImprimableCourant)
        return;
    TBlocImpression* bloc = GetBloc(nullptr, FTaillePage, false);
    if (bloc) {
        try {
            FImprimableCourant->ImprimerEnTetePage(*bloc, FOriginePage, FTaillePage);
        } catch (...) {
            // The block is given back on failure as well; it would otherwise stay reserved and the
            // next GetBloc would throw.
            ReleaseBloc(bloc, false);
            throw;
        }
        ReleaseBloc(bloc, false);
    }
    // The heading has changed the origin and size, so the free position is set again below it. A
    // heading 300 pixels high moves the first row down by 300.
    ReinitialiserPositionLibre();
}

void TRapport::SupprimerDernierePage()
{
    if (FPages.empty())
        return;
    // The buffer holds drawing meant for the page being removed.
    LibererTampon();
    FPages.pop_back();
    // Every page before the last one was finished before the next was opened.
    FDernierePageEnregistree = true;
    FDernierePageTerminee = true;
}

void TRapport::LibererCanevasPages(bool AGarderPages)
{
    // A canvas draws on its page, so the canvases are released before the pages.
    for (const auto& p : FPages)
        p->Canevas.reset();
    if (!AGarderPages)
        FPages.clear();
}

void TRapport::LibererTampon()
{
    FTampon.reset();
}

// ---- blocks

TBlocImpression* TRapport::GetBloc(const TGouttieres* AGouttieres, QSize ATailleBloc, bool AForceAGauche)
{
    // There is a single block object, lent again and again. It must come back through ReleaseBloc
    // before the next request.
    if (FBlocEstReserve)
        throw EExceptionImpression(LoadResString(ImpressionRapport_RS_BlocVerrouille));
    // Saved so that ReleaseBloc can take the block back as if it had never been placed.
    FAnciennePosBlocLibre = FPosBlocLibre;
    FAnciennePosLigneLibreY = FPosLigneLibreY;
    const int32_t droitePage = FOriginePage.x() + FTaillePage.width();
    const int32_t basPage = FOriginePage.y() + FTaillePage.height();
    TRect r;
    r.Left = FPosBlocLibre.x();
    if (AGouttieres && r.Left > FOriginePage.x())
        r.Left += AGouttieres->HorizontalEnPixels();
    r.Top = FPosBlocLibre.y();
    if (AGouttieres && r.Top > FOriginePage.y())
        r.Top += AGouttieres->VerticalEnPixels();
    r.Right = r.Left + ATailleBloc.width();
    r.Bottom = r.Top + ATailleBloc.height();
    // First try: to the right of the last block. In a page 1000 wide with gutters of 20, blocks of
    // 480 by 300 take 0 to 480, then 500 to 980. A third would end at 1480, so it goes to a new
    // row at the left, 300 + 20 = 320 pixels down.
    if (!AForceAGauche && r.Right <= droitePage && r.Bottom <= basPage) {
        FPosBlocLibre.setX(r.Right);
        // The next row starts below the tallest block of this one, not below the last.
        FPosLigneLibreY = std::max(FPosLigneLibreY, r.Bottom);
    } else {
        r.Left = FOriginePage.x();
        r.Top = FPosLigneLibreY;
        if (AGouttieres && r.Top > FOriginePage.y())
            r.Top += AGouttieres->VerticalEnPixels();
        r.Right = r.Left + ATailleBloc.width();
        r.Bottom = r.Top + ATailleBloc.height();
        if (r.Right > droitePage || r.Bottom > basPage) {
            // No room on this page: the free position is untouched, null tells the caller so, and
            // -1 marks that there is no placement to undo.
            FAnciennePosLigneLibreY = -1;
            return nullptr;
        }
        // The row's top is stored without its gutter, because the next request adds the gutter
        // again. Storing r.Top would push each further block of the row down by one more gutter.
        FPosBlocLibre = QPoint(r.Right, FPosLigneLibreY);
        FPosLigneLibreY = r.Bottom;
    }
    TCanevasImp* canevas = CanevasCourant();
    if (!canevas)
        throw EInvalidOperation(QString::fromUtf8(KMsgCibleSansPages));
    // Removes the clipping left by earlier drawing, which could cut off the new block.
    canevas->SupprimerClip();
    FBloc->Reset(*canevas, r);
    FBlocEstReserve = true;
    return FBloc.get();
}

void TRapport::ReleaseBloc(TBlocImpression*& ABloc, bool AEstResteVierge)
{
    FBlocEstReserve = false;
    // A block left blank returns its space, so the next one can take the same place. A used block
    // clears the saved position with -1, and the caller's pointer is set to null in both cases.
    if (AEstResteVierge && FAnciennePosLigneLibreY >= 0) {
        FPosBlocLibre = FAnciennePosBlocLibre;
        FPosLigneLibreY = FAnciennePosLigneLibreY;
    } else
        FAnciennePosLigneLibreY = -1;
    ABloc = nullptr;
}

void TRapport::AppliquerBlocAdaptatif(const TBlocImpression& ABloc)
{
    // The next row will start right after what the block really used, not at the bottom that was
    // reserved for it.
    FPosLigneLibreY = ABloc.PremierPixelYLibre();
}

QSize TRapport::TailleLibrePage() const
{
    // What is left below the last row, over the full width. With the origin at 100, a height of
    // 1000 and the free row at 400, 700 pixels remain.
    return QSize(FTaillePage.width(), FTaillePage.height() + FOriginePage.y() - FPosLigneLibreY);
}

QSize TRapport::DecoupageRegulier(int32_t ANbBlocsX, int32_t ANbBlocsY, const TGouttieres* AGouttieres, QSize ATaille)
{
    // Counts below 1 become 1, which avoids dividing by zero.
    const int32_t nx = std::max(1, ANbBlocsX);
    const int32_t ny = std::max(1, ANbBlocsY);
    const int32_t gh = AGouttieres ? AGouttieres->HorizontalEnPixels() : 0;
    const int32_t gv = AGouttieres ? AGouttieres->VerticalEnPixels() : 0;
    // Gutters lie only between blocks, one fewer than the blocks. Three across 1000 pixels with
    // gutters of 20 give (1000 - 40) / 3 = 320; a remainder of the division stays unused at the
    // edge.
    return QSize((ATaille.width() - gh * (nx - 1)) / nx, (ATaille.height() - gv * (ny - 1)) / ny);
}

QSize TRapport::DecoupageRegulierDeLaPage(int32_t ANbBlocsX, int32_t ANbBlocsY, const TGouttieres* AGouttieres) const
{
    return DecoupageRegulier(ANbBlocsX, ANbBlocsY, AGouttieres, FTaillePage);
}

void TRapport::ReinitialiserPositionLibre()
{
    FPosBlocLibre = FOriginePage;
    FPosLigneLibreY = FOriginePage.y();
    // No earlier placement can be undone after a reset, as it would refer to the old origin.
    FAnciennePosLigneLibreY = -1;
}

// ---- progress

void TRapport::InitProgression(int32_t AMax)
{
    if (!FProgression)
        return;
    FProgression->SetValeurMin(0);
    FProgression->SetValeur(0);
    // A negative maximum is brought to 0 first, since converting it to unsigned would give a huge
    // one.
    FProgression->SetValeurMax(uint32_t(std::max(0, AMax)));
}

void TRapport::Progresser(int32_t AVariation)
{
    if (!FProgression)
        return;
    // Checked before the messages are processed, so an interruption asked for during that
    // processing takes effect at the next call. The exception then unwinds through GenererPages,
    // which frees the pages.
    if (FProgression->Interruption())
        throw EExceptionImpressionInterruption(LoadResString(ImpressionRapport_RS_Interruption));
    FProgression->Progresser(uint32_t(std::max(0, AVariation)));
    TraiterMessagesEnAttente();
}

void TRapport::TextInfoProgression(const QString& ATextInfo)
{
    if (FProgression)
        FProgression->SetTexteInfo(ATextInfo);
}

void TRapport::TitreInfoProgression(const QString& ATextTitre)
{
    if (FProgression)
        FProgression->SetChangeTitre(ATextTitre);
}

void TRapport::MasquerProgression()
{
    if (FProgression)
        FProgression->Masquer();
}

void TRapport::AfficherProgression()
{
    if (FProgression)
        FProgression->Afficher();
}

// ---- paper checks

bool TRapport::EstFormatA4() const
{
    // Tenths of a millimetre, with a tolerance of 1 cm on each side. The sheet has to stand
    // upright: 2970 by 2100 misses the height by 870 and is refused.
    return std::abs(FTaillePapier.height() - 2970) <= 100 && std::abs(FTaillePapier.width() - 2100) <= 100;
}

bool TRapport::EstFormatEnveloppeAutorise() const
{
    return FCibleCourante &&
           (FTypeCibleCourante == TypeCibleRapport::impCibleImprimante ||
            FTypeCibleCourante == TypeCibleRapport::impCiblePDF) &&
           FOptions->Orientation == TPrinterOrientation::poPortrait && EstFormatA4();
}

} // namespace orv
