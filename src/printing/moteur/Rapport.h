#pragma once
// One print job. A report holds its printables in printing order, the printable sources fed
// through them, its options and its current target. Generating its pages walks every source
// through every printable: the printable says how it wants the page cut, the report lends it
// blocks of the page one after the other, opens new pages when nothing more fits, and frames
// every page with its header, footer and page numbers (copies for cutting stamped on one sheet
// when asked). Pages are recordings (TPageEnregistree) that the target makes and then delivers.
//
//   TRapport rapport;
//   rapport.CreerImprimable<TImprimableGrille>(...);
//   rapport.AjouterSourceImprimable(FairePossede<TSourceGrille>(enseignant));
//   rapport.SetCibleRapport(&cible, TypeCibleRapport::impCiblePDF);
//   rapport.GenererPages();          // usually through cible.Lancer()
//   rapport.ValiderGenerationPage();
//   ... the target plays rapport.GetPage(1 .. NumeroDernierePage()) ...
//   rapport.LibererPages();
//
// While pages are generated the report publishes its target's unit converter
// (ConvertisseurCourant) until the pages are released, and lets the user interface process its
// pending events at each step of progress, so that the progress window can interrupt the job; a
// second generation asked meanwhile is refused.
//
// Threads: the user-interface thread only.
//
// The print engine: pages, units, drawing, settings, blocks and reports:
// Every printout is drawn once on recorded pages and played wherever it goes. A page
// (`TPageEnregistree`) is a list of drawing operations (lines, rectangles, fills, polygons,
// ellipses, text runs with their face, pixel size, styles, colour and angle, pictures, clips, world
// transformations) in device pixels of the page's reference device; `Rejouer(QPainter&, echelle)`
// plays it onto a `QImage`, a `QPdfWriter` or a `QPrinter`, the scale being the target's resolution
// over the reference's. The canvas that records it (`TCanevasImp`) holds the pen, the brush and the
// font the drawing routines set and restore, and measures texts with the font's measures at the
// page's resolution (unhinted, so every device lays a text out as it was measured); the measures
// are kept per face, size, style and resolution (`CacheMetriquesPolices.h`). Its drawing operations
// are virtual, so that a test canvas can fail in the middle of a text. Rectangles are `TRect`,
// right and bottom edges outside, never a `QRect` in the routines' arithmetic.
//
// The printers come through `IImprimantes` (`ImprimantesSysteme()` over `QPrinterInfo`/`QPrinter`,
// a fake in tests): the default printer's resolution, sheet, printable area (its top-left corner is
// the physical offset) and paper formats with their Windows paper numbers (`FormatsPapier.h`, over
// Qt's own numbering). No printer is a normal state: the default printer is absent and converters
// take the screen's resolution. `TConvertisseurUnitesImp` converts centimetres, inches, points and
// tenths of a millimetre to a device's pixels and screen pixels (rounding halves to even); a
// resolution of 0 or less is no device (the screen's, 96 in tests), so that no conversion divides
// by 0. While pages are generated the report publishes its converter for its lifetime
// (`TPublicationConvertisseur`); `DonnerConvertisseurCourant` raises outside a generation.
//
// `TDessinImp` is a namespace of drawing routines over that canvas; every routine that changes the
// pen, brush or font for its own drawing restores them through the guards of `FontSauvegarde.h`,
// also when drawing raises. The print failures are one family under `EExceptionImpression` (and
// `EAbortImpression` under the silent abort); a print command ends with
// `TExceptionImpression::Traiter`, which shows the user's message through the program's message box
// and answers whether it was a print failure. `TListeDocuments` splits a job's pages into named
// documents and the single document, with the page range. Tests measure with Liberation Sans
// (Arial's metrics) loaded from its files and substituted for "Arial"
// (`printing/testing/PolicesEssai.h`), at a reference resolution of 600.
//
// **Pinned fonts.** Tests and the screen tour never leave a font to the system's matching, so that
// reference pictures hold on any machine (one with the URW fonts of Xvfb or ImageMagick draws the
// same pixels): `scripts/setup` extracts DejaVu and Liberation Sans from their Debian packages into
// `/usr/local/share/orvanel/polices-essai` (never installed system-wide); the test main of widget
// tests and the tour load every file of it by path, draw every family the program names ("Arial",
// "Tahoma", "Verdana", "MS Sans Serif", "Times", "Courier"…) with the matching DejaVu face and set
// the application's font to DejaVu Sans 9 (`controls/testing/PolicesFigeesEssai.h`); print tests
// then draw "Arial" with Liberation Sans. A family the program starts naming goes into that list.

#include "core/objet/IPtr.h"
#include "platform/rtl/Possede.h"
#include "printing/moteur/CibleRapport.h"
#include "printing/moteur/Imprimable.h"
#include "printing/plateforme/Imprimantes.h"
#include "runtime/application/Progression.h"

#include <QPoint>
#include <QSize>
#include <QString>

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

class QIODevice;
class QImage;

namespace orv {

class TBlocImpression;
class TCanevasImp;
class TConvertisseurUnitesImp;
class TGouttieres;
class TOptionsRapport;
class TPageEnregistree;
class TProprietes;
class TPublicationConvertisseur;
class TRepartiteurBloc;
class TReservationRectsNumeroPage;

class TRapport
{
public:
    TRapport();
    virtual ~TRapport();
    TRapport(const TRapport&) = delete;
    TRapport& operator=(const TRapport&) = delete;

    // ---- printables and sources

    // A printable of that kind made on this report and held by it.
    template <class T, class... TArgs>
    T& CreerImprimable(TArgs&&... AArgs)
    {
        auto imprimable = FairePossede<T>(*this, std::forward<TArgs>(AArgs)...);
        T& r = *imprimable;
        AjouterImprimable(std::move(imprimable));
        return r;
    }
    // Takes a printable made on this report (EInvalidOperation for another report's) and puts it
    // last.
    TImprimable& AjouterImprimable(Possede<TImprimable> AImprimable);
    // Hands a printable back to the caller (EInvalidOperation when it is not this report's).
    Possede<TImprimable> EnleverImprimable(const TImprimable& AImprimable);
    // The printable at a position from 0, null at or past the end.
    TImprimable* GetImprimable(int32_t AIndice) const;
    int32_t NombreImprimables() const { return static_cast<int32_t>(FImprimables.size()); }
    // Appends a source (owned) and answers its position.
    int32_t AjouterSourceImprimable(Possede<TSourceImprimable> ASourceImprimable);
    void ViderSourcesImprimable();
    int32_t NombreSourcesImprimable() const { return static_cast<int32_t>(FSourcesImprimable.size()); }
    TSourceImprimable* GetSourceImprimable(int32_t AIndice) const;
    // The printable being printed: the last one made current, null before the first generation
    // and after LibererPages.
    TImprimable* ImprimableCourant() const { return FImprimableCourant; }

    // ---- target, options, helpers

    // The target (not owned) and its kind.
    void SetCibleRapport(TCibleRapport* ACibleRapport, TypeCibleRapport ATypeCibleRapport);
    // The target alone; the kind stays.
    void SetCibleRapport(TCibleRapport* ACibleRapport) { FCibleCourante = ACibleRapport; }
    TCibleRapport* CibleRapport() const { return FCibleCourante; }
    TypeCibleRapport GetTypeCibleRapport() const { return FTypeCibleCourante; }
    TOptionsRapport& Options() const { return *FOptions; }
    void SetOptions(Possede<TOptionsRapport> AOptions);
    TRepartiteurBloc& RepartiteurBloc() const { return *FRepartiteurBloc; }
    void SetRepartiteurBloc(Possede<TRepartiteurBloc> ARepartiteurBloc);
    // Where printables reserve the rectangles of their page numbers.
    TReservationRectsNumeroPage& ReservationRectsNumeroPage() const { return *FReservationRectsNumeroPage; }
    // The progress window, none by default.
    const IPtr<IProgression>& Progression() const { return FProgression; }
    void SetProgression(IPtr<IProgression> AProgression) { FProgression = std::move(AProgression); }
    bool GenerationEnCours() const { return FGenerationEnCours; }
    // The orientation of the options when the last generation started.
    TPrinterOrientation OrientationInitiale() const { return FSauvegardeOrientation; }

    // ---- generation and delivery

    // The target applies its options; the paper then has its smaller side across in portrait,
    // its larger side across in landscape.
    void ConfigurerCible();
    // Generates every page onto the current target. A generation asked while one runs is
    // refused (EExceptionImpressionAnnoncee) and changes nothing; when the generation fails the
    // pages and the converter are released and the exception goes on.
    void GenererPages();
    // The generation itself; AMiseEnPageSeule only lays out the first page's frame and heading
    // (the list reports measure a page so).
    virtual void Generer(bool AMiseEnPageSeule);
    // The options from the sub-tree "OptionsRapport", then each printable's from
    // "Imprimable1", "Imprimable2"...: a missing one raises the tree's error.
    virtual bool LireOptions(const TProprietes& AProprietes);
    // The same keys written; false, never raising, when the writing failed.
    virtual bool EcrireOptions(TProprietes& AProprietes);
    // The canvases are freed and the pages kept, ready to be played.
    void ValiderGenerationPage();
    // Pages, converter and documents released; the target's device restored. The report can
    // generate again.
    void LibererPages();
    void LancerApercu();
    void LibererApercu();
    bool Lancer();
    // The page range of the target's documents.
    void SetRangePage(int32_t APremierePage, int32_t ADernierePage);

    // ---- pages

    int32_t NumeroDernierePage() const { return static_cast<int32_t>(FPages.size()); }
    int32_t NombrePagesApercu() const { return NumeroDernierePage(); }
    // Page N (from 1) and its canvas, null past the last page (the canvas also once validated).
    TPageEnregistree* GetPage(int32_t ANumeroPage) const;
    TCanevasImp* GetCanevasPage(int32_t ANumeroPage) const;
    // The buffer canvas while a sheet of copies for cutting is being drawn, else the last page's.
    TCanevasImp* CanevasCourant() const;
    // Page N as a PNG picture at the screen's resolution; nothing for a page that does not
    // exist. AVersionImprimable does not change the picture.
    void AffecterPageDansStreamImage(uint32_t ANumeroPage, QIODevice& AFluxImage, bool AVersionImprimable) const;
    // The size of page N's picture at the screen's resolution; empty for a page that does not
    // exist. Reads the generation's converter: the generating thread only.
    QSize TailleImagePage(uint32_t ANumeroPage) const;
    // The page drawn on a white picture of ATaille (ImagePage) and written as PNG
    // (EncodeurPng.h). It reads the page alone (no report, no shared cache): several pages may be
    // drawn so on several threads at once, while nobody changes them.
    static QImage ImagePage(const TPageEnregistree& APage, QSize ATaille);
    static void EcrireImagePage(const TPageEnregistree& APage, QSize ATaille, QIODevice& AFluxImage);

    // Opens a page (finishing the current one unless APremierePage), in the current printable's
    // orientation; pages after the first are started at once.
    void NouvellePage(bool APremierePage);
    // The page's usable area, a buffer for copies when asked, then the current printable's
    // heading.
    void CommencerPage();
    void SupprimerDernierePage();
    // Frees every canvas, and every page unless AGarderPages.
    void LibererCanevasPages(bool AGarderPages);

    // ---- blocks, in pixels of the current page

    // Reserves the next block of that size: on the current row when it fits there (unless
    // AForceAGauche), else at the left of a new row; null when it fits nowhere. AGouttieres (may
    // be null) separates it from the blocks before. Raises EExceptionImpression while a block is
    // reserved.
    TBlocImpression* GetBloc(const TGouttieres* AGouttieres, QSize ATailleBloc, bool AForceAGauche);
    // Gives the block back; a block that stayed blank gives its room back too. ABloc becomes
    // null.
    void ReleaseBloc(TBlocImpression*& ABloc, bool AEstResteVierge);
    // The next row starts right under what the block used.
    void AppliquerBlocAdaptatif(const TBlocImpression& ABloc);
    // The usable width and the height left under the blocks placed so far.
    QSize TailleLibrePage() const;
    // One block of a regular cut of ATaille into columns and rows separated by the gutters.
    static QSize DecoupageRegulier(int32_t ANbBlocsX, int32_t ANbBlocsY, const TGouttieres* AGouttieres, QSize ATaille);
    QSize DecoupageRegulierDeLaPage(int32_t ANbBlocsX, int32_t ANbBlocsY, const TGouttieres* AGouttieres) const;
    // The next block starts again at the origin.
    void ReinitialiserPositionLibre();

    QPoint OriginePage() const { return FOriginePage; }
    void SetOriginePage(QPoint AValeur) { FOriginePage = AValeur; }
    QSize TaillePage() const { return FTaillePage; }
    // Targets with a printable area store it here when they give the paper size.
    void SetTaillePage(QSize AValeur) { FTaillePage = AValeur; }
    // In tenths of a millimetre (A4 portrait is 2100 x 2970).
    QSize TaillePapier() const { return FTaillePapier; }
    void SetTaillePapier(QSize AValeur) { FTaillePapier = AValeur; }
    int32_t PosLigneLibreY() const { return FPosLigneLibreY; }

    // ---- page frame

    // The usable area of a page from the paper, the margins, the target's non-printable margins,
    // the header and the footer, for one copy when a sheet carries several.
    void CalculerZoneImprimable();
    // Registers the last page with the target (once) and draws its header and footer (once),
    // then stamps the copies for cutting.
    void TerminerPage();
    // The whole buffer page stamped on the sheet as many times as copies were asked.
    void RepeterPagePourMassicotage();
    // The page numbers into the rectangles the printables reserved, per document.
    void NumeroterPages();
    // The whole paper painted white on the current canvas.
    void EffacerPageComplete();

    // ---- progress (nothing without a progress window)

    void InitProgression(int32_t AMax);
    // Raises EExceptionImpressionInterruption when the user asked to interrupt; otherwise moves
    // on and lets the user interface process its pending events.
    void Progresser(int32_t AVariation);
    void TextInfoProgression(const QString& ATextInfo);
    void TitreInfoProgression(const QString& ATextTitre);
    void MasquerProgression();
    void AfficherProgression();

    // ---- paper checks

    // Within 10 mm of A4 portrait, both limits included.
    bool EstFormatA4() const;
    // A4 portrait on the printer or in PDF.
    bool EstFormatEnveloppeAutorise() const;

private:
    struct TPageRapport;
    // What the printing of one source shares with the next.
    struct TEtatGeneration
    {
        TBlocImpression* Bloc = nullptr;
        bool BlocImprime = true;
        bool PageVierge = true;
        bool BlocRenvois = false;
        bool PageSupprimee = false;
        bool ImpressionEffectuee = false;
    };

    bool ImprimerSource(TSourceImprimable* ASource);
    // The loop of one printable over the current source; true when a block printed something.
    bool ImprimerBoucle(TImprimable& AImprimable);
    // The current block back as used, when one is held.
    void RelacherBlocCourant();
    // When the block asked for was refused, the whole usable page; its font takes the
    // printable's face.
    void ReserverBlocOuPageEntiere(TImprimable& AImprimable, TypePositionnementBloc APositionnement);
    // A page opened in the middle of a source (a block that does not fit, a forced break).
    void PageSuivanteDansLaBoucle(TImprimable& AImprimable, TypePositionnementBloc& APositionnement, QSize& ATaille);
    // The last page registered with the target when it is not yet.
    void EnregistrerDernierePage();
    void OuvrirPage(bool ATampon);
    TCibleRapport& CibleExige() const;
    void LibererConvertisseur();
    void LibererTampon();
    void DessinerEntete(TCanevasImp& ACanvas);
    void DessinerPied(TCanevasImp& ACanvas);

    Possede<TBlocImpression> FBloc;
    bool FBlocEstReserve = false;
    Possede<TPageRapport> FTampon;
    Possede<TReservationRectsNumeroPage> FReservationRectsNumeroPage;
    bool FGenerationEnCours = false;
    IPtr<IProgression> FProgression;
    std::vector<Possede<TImprimable>> FImprimables;
    std::vector<Possede<TSourceImprimable>> FSourcesImprimable;
    Possede<TRepartiteurBloc> FRepartiteurBloc;
    TCibleRapport* FCibleCourante = nullptr;
    TypeCibleRapport FTypeCibleCourante = TypeCibleRapport::impCibleAucune;
    Possede<TOptionsRapport> FOptions;
    TImprimable* FImprimableCourant = nullptr;
    std::vector<Possede<TPageRapport>> FPages;
    // The last page was registered with the target, and finished (framed).
    bool FDernierePageEnregistree = false;
    bool FDernierePageTerminee = false;
    QPoint FOriginePage;
    QSize FTaillePage;
    QPoint FOriginePourNouvellePage;
    QSize FTaillePourNouvellePage;
    QSize FTaillePapier;
    int32_t FHauteurReelPiedPage = 0;
    QPoint FPosBlocLibre;
    int32_t FPosLigneLibreY = 0;
    QPoint FAnciennePosBlocLibre;
    int32_t FAnciennePosLigneLibreY = -1;
    TPrinterOrientation FSauvegardeOrientation = TPrinterOrientation::poLandscape;
    TEtatGeneration FEtat;
    // The converter of the generation, published while pages exist (the publication goes
    // first).
    Possede<TConvertisseurUnitesImp> FConvertisseur;
    Possede<TPublicationConvertisseur> FPublication;
};

} // namespace orv
