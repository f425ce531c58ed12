#pragma once
// The options of each output target of a report: what the user chose for the printer, the PDF
// files, the e-mails and the iCalendar files, and the printer's non-printable margins. LireProps
// and EcrireProps keep the persisted ones under their stored keys, the base class's first.
// The printer and e-mail options measure the non-printable margins of the default printer when
// they are made; without a printer they are 0.
//
//   TOptionsCibleImprimante options(ImprimantesSysteme());
//   options.LireProps(props);
//
// The print engine: pages, units, drawing, settings, blocks and reports:
// The print settings (`printing/options`) are plain option objects with their defaults: fonts
// (`TPoliceImpression`), margins and gutters in one unit (`TMarges` and its kin, read in pixels of
// the pages being generated), the report's and printables' options, each target's options with the
// page size of the targets that make pictures (`TRenduImage`), the common print options and the
// label sheet options. They read and write their keys in property trees (docs/formats.md, "Print
// settings") through one set of helpers (`ProprietesOptions.h`, which the printables deriving their
// own options use too): a key is read only when present, written always. The printer and e-mail
// options measure the non-printable margins of the default printer handed in (`IImprimantes`);
// without a printer they are 0 and the options are made all the same. The e-mail settings of the
// common options are kept as the sub-tree the settings hold, for the mail layer to read; the user's
// "PropsImpression" tree is handed in to
// `LireOptionsImpressionCommunes`/`EcrireOptionsImpressionCommunes`. The blocks (`printing/blocs`)
// are the rectangles a page lends to a printable: rows of cells under a reference line, a reserve,
// optional columns (`TColonnesImprimable`), framing refused outside the block with the user's
// message (`EExceptionImpressionAnnoncee`); the distributor of copies on a sheet and the
// page-number reservations stand beside them. The report engine (`printing/moteur`) is one print
// job: a `TRapport` owns its printables (`CreerImprimable<T>`, in printing order), the sources fed
// through them and its options, and points at a target it does not own (the print dialogs keep one
// target of each kind in a `TListeCibleRapport`). `GenererPages` asks the target for its converter,
// publishes it until `LibererPages`, then walks every source through every printable: the printable
// says how it wants the page cut (`DonnerDecoupagePage`), the report lends it blocks from left to
// right and top to bottom (`GetBloc`, one block at a time), gives a blank block's room back, and
// opens a page from the target (`CreerMetafileEtCanvas`, a recording and its canvas) when nothing
// more fits. A page is registered with the target's documents when the printable that printed it
// hands over (so that it joins that printable's document), and framed once when it really ends:
// header and footer, then the copies for cutting stamped on the sheet (`TCanevasImp::DessinerPage`,
// which includes a recorded page at an origin); page numbers are written into the rectangles the
// printables reserved once every page is known. Failures: nothing printed raises "Aucune donnée à
// imprimer !", an element that cannot be printed (`EExceptionImpressionErreur`) stays blank, a
// source abandoned (`EAbortImpressionSource`) lets the next one follow, anything else releases the
// pages and the converter and puts the orientation back before it goes on. `Progresser` lets the
// user interface process its events (`TraiterMessagesEnAttente`) and raises the interruption the
// progress window reports; a second generation asked meanwhile is refused with the user's message.
// Tests generate onto `test::TCibleEnregistreuse` (A4 at 600 pixels per inch, pages kept by
// `Lancer`) and read what was drawn where, or replay the pages into a PDF file read back with
// `pdftotext`.
//
// **Report targets (printing/cibles).** Where a confirmed print dialog sends the pages. The printer
// (`IImprimanteCourante`, `ImprimanteCouranteSysteme()` over one `QPrinter` in high resolution kept
// for the default printer, a recording fake `test::TImprimanteEssai` in tests) is read and written
// through one value of the settings a job changes (`TReglagesImprimante`: paper number, copies,
// collation, resolution, orientation) and prints through jobs (`ITravailImpression`: a painter, new
// sheets, end or drop). `TCibleRapportImprimante` saves the settings when a generation starts,
// writes its options into them, and puts them back when the report releases its pages, only when
// the default printer is still the one they were saved from; pages are recorded at the printer's
// resolution on its printable area and replayed on the job's painter, a landscape page on a sheet
// in portrait turned with `QPainter::rotate(-90)` and shifted down by the sheet's height. A job
// larger than the options' alert limit asks first (No raises the silent interruption); one job per
// document is titled "<job>_<document>"; any failure drops the job and the pages are released
// whatever happens. `TCibleRapportMailImprimante` holds the e-mail options and borrows the printer
// target's. `TCibleRapportEcran` (preview, page pictures) lays the image options' format out at the
// printer's resolution when a printer is installed, else the screen's; `TCibleRapportPDF` derives
// from it and needs no printer: `TPDFSarvex` draws the recorded pages through `QPdfWriter` into
// memory (fonts embedded, page sizes snapped to the standard formats), then libqpdf sets /Author
// and /Producer and, for a PDF that may not be modified, the standard security handler (AES-256, a
// random owner password a file, no user password, printing allowed or not); a file is written aside
// and put in place whole. A name met twice in a job gets "_2", "_3"; a document that fails leaves
// no file, the failures are named in one message at the end and `Lancer` answers false; without the
// save question the files go into the options' folder. The save and folder questions and the
// opening of a folder come through `IDialoguesCible` (`DialoguesCibleSysteme()` over
// `TSXDialogueFichiers`). `TCibleRapportIcal` asks its derived class for the list, the writer and
// the course filter and writes the calendars into the chosen folder. Tests read the PDF files back
// with `pdfinfo`, `pdftotext`, `pdffonts` and `qpdf` (`scripts/setup` installs poppler-utils, qpdf
// and libqpdf-dev).

#include "printing/options/Marges.h"
#include "printing/options/RenduImage.h"
#include "printing/plateforme/Imprimantes.h"

#include <QList>
#include <QString>

#include <cstdint>

namespace orv {

class TProprietes;

class TOptionsCible
{
public:
    virtual ~TOptionsCible() = default;

    TMarges MargesNonImprimable;
    bool UnDocumentParRessource = false;
    // Ask before a printout of more than LimiteAlerteCible pages.
    bool DeclencherAlerteCible = false;
    int32_t LimiteAlerteCible = 0;

    virtual void LireProps(const TProprietes& AProps);
    virtual void EcrireProps(TProprietes& AProps) const;
    // What the source's class shares with this one.
    virtual void Assign(const TOptionsCible& ASource);
};

class TOptionsCibleImprimante : public TOptionsCible
{
public:
    explicit TOptionsCibleImprimante(const IImprimantes& AImprimantes);

    int32_t NbCopies = 1;
    // The Windows paper number (9 for A4), 0 for none.
    int16_t FormatPapier = 0;
    bool CopiesTriees = false;
    int16_t Qualite = 0;
    // The paper formats the printer offers, with their numbers.
    QList<TFormatPapierImprimante> FormatPapierDisponible;
    bool NoirEtBlanc = false;

    // The printer's physical offsets in centimetres, rounded up to a tenth of a millimetre, the
    // right and bottom ones taken equal to the left and top ones; 0 without a printer.
    void CalculerMargesNonImprimable(const IImprimantes& AImprimantes);
    // The name of the first available format of the number FormatPapier, empty when none.
    QString GetTexteFormatPapier() const;

    void LireProps(const TProprietes& AProps) override;
    void EcrireProps(TProprietes& AProps) const override;
    void Assign(const TOptionsCible& ASource) override;
};

class TOptionsCibleImage : public TOptionsCible
{
public:
    TOptionsCibleImage();

    TRenduImage RenduImage;

    // Both custom sizes, through their bounds.
    void SetTailles(int32_t ATailleX, int32_t ATailleY);
    // A size between screen millimetres and screen pixels on one axis (millimetres rounded).
    static int32_t ConvertirTaille(int32_t ATaille, TypeUniteConversion AConversion, TypeAxeImp AAxe);

    void LireProps(const TProprietes& AProps) override;
    void EcrireProps(TProprietes& AProps) const override;
};

class TOptionsCiblePDF : public TOptionsCibleImage
{
public:
    TOptionsCiblePDF();

    QString Repertoire;
    bool OuvertureDossier = false;
    bool ConfirmationRepertoire = true;
    bool PDFModifiable = false;
    bool PDFImprimable = true;

    void LireProps(const TProprietes& AProps) override;
    void EcrireProps(TProprietes& AProps) const override;
    void Assign(const TOptionsCible& ASource) override;
};

// The kinds of documents attached to e-mails, as bits of one stored byte.
enum TypeExtensionDocument : uint8_t
{
    impTypeMHTML = 1u << 0,
    impTypePDF = 1u << 1,
    impTypeICAL = 1u << 2,
};
using TypeExtensionsDocument = uint8_t;

class TOptionsCibleEmail : public TOptionsCibleImage
{
public:
    explicit TOptionsCibleEmail(const IImprimantes& AImprimantes);

    bool ApercuDansEditeur = false;
    bool AjusterDansEditeur = true;
    TypeExtensionsDocument Documents = impTypePDF;
    bool GestionFuseauHoraire = false;
    bool PDFModifiable = false;
    bool PDFImprimable = true;

    void LireProps(const TProprietes& AProps) override;
    void EcrireProps(TProprietes& AProps) const override;
};

class TOptionsCibleICAL : public TOptionsCibleImage
{
public:
    bool AjoutDateNomFichier = false;
    QString Repertoire;
    bool GestionFuseauHoraire = false;
    bool OuvertureDossier = false;
    bool IgnorerCalendrierVide = false;
    bool ConfirmationRepertoire = true;
    bool NomFichierAvecUID = false;
    bool NomFichierAvecCleUnique = true;

    void LireProps(const TProprietes& AProps) override;
    void EcrireProps(TProprietes& AProps) const override;
};

} // namespace orv
