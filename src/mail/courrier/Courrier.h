#pragma once
// TCourrier: a letter, that is a rich-text body (a QTextDocument: a screen editor's, or a hidden
// one the letter makes) and its structure (label, recipient kind, category, layout flags, date,
// whether it may be edited). It reads and writes the letter stream that letter templates (".COU")
// and archived letters (".ACP", ".ACO", ".ACR") hold, merges its tags for one recipient through
// its catalogue of merge fields, and inserts the address block of window envelopes. The page
// (paper, orientation, margins) is kept beside the body and travels in its RTF.
//
// Letter stream, little-endian, versions 200 to 203 (written as 203 by the binary formatter):
//   version (4), sub-version (4), label (4-byte count then UTF-8; a count of 0 or below is the
//   empty label), recipient kind (4), category (4), layout flags (3 bytes: page numbers,
//   establishment header, window envelope; version 200 lacks the first), creation date
//   (double), modifiable (1), then the body as RTF to the end.
//
//   TCourrierOV lettre(contexte);            // a hidden document
//   lettre.LireCourrier(&flux);
//   lettre.PubliposterDestinataire(destinataire, true);
//   lettre.EcrireCourrier(&archive);
//
// Threads: the user-interface thread.

#include "mail/courrier/MiseEnPagesCourrier.h"
#include "mail/courrier/StructureCourrier.h"
#include "mail/rubriques/TypesRubriques.h"
#include "platform/richtext/PageRtf.h"
#include "platform/rtl/Possede.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <vector>

class QTextCursor;
class QTextDocument;

namespace orv {

class TCanevasImp;
class TDestinataire;
class TObjetMime;
class TRubriques;
class TRubriquesCourrier;
class TStream;

class TCourrier : public IBaliseInstanciable
{
public:
    // ADocument: the body an editor shows (not owned); without one, a hidden document is made
    // when ACreerDocumentSiNul, else the letter has no body (it reads and writes its header only).
    TCourrier(QTextDocument* ADocument, bool ACreerDocumentSiNul);
    ~TCourrier() override;
    TCourrier(const TCourrier&) = delete;
    TCourrier& operator=(const TCourrier&) = delete;

    // ---- the letter stream

    // False without a stream, for a version this letter does not read (nothing changed then), and
    // for a body that is not RTF. A stream that ends inside the header raises the formatter's
    // read error, before anything is changed.
    virtual bool LireCourrier(TStream* AStream);
    // Version 203, sub-version 0, then the body as RTF; false without a stream.
    bool EcrireCourrier(TStream* AStream);
    // A template of the letter-template service, by number; false when it could not be fetched.
    virtual bool LireCourrierDeLettreTypeNumero(uint32_t ANoLettreType) = 0;

    // ---- merging

    // Reads the recipient's template, initialises the catalogue for it and replaces every tag;
    // the header is then painted when AAvecLogo and the letter asks for it.
    bool PubliposterDestinataire(TDestinataire& ADestinataire, bool AAvecLogo);
    void InitRubriques();
    // Every occurrence of the field's tag replaced by its value, computed once: a text, or a table
    // (a table without rows or columns only removes the tag). Envelope and signature tags stay.
    bool ChercheEtRemplaceBalise(TRubriqueItem& ARubriqueItem) override;
    // «AOldBalise» replaced by the names, each as its tag followed by a space (the last without),
    // a name equal to CR LF giving a line break; true when one was replaced.
    bool RemplaceNomBalise(const QString& AOldBalise, const QStringList& ANoms);
    bool EffaceNomBalise(const QString& AOldBalise);
    // The letter as the HTML section (the document's first, made by the caller) and one PNG
    // section per picture of an MHTML document.
    void TraduireEnMhtml(TObjetMime& ADocumentMhtml, bool AExpliciterDisposition);
    // The address block of a window envelope above the text, the tags from ARubriques or, when
    // none is given, from the catalogue's family of the recipient.
    void InsererEnveloppeAdresse(TRubriques* ARubriques);
    // The signature tag's own insertion: nothing for these letters.
    virtual void InsererSignature() {}

    // ---- editing

    // The bold, italic and underline shortcuts of the editor: AKey, a control character (Ctrl+G
    // is 7), plus 64 compared with the first letter of their translated keys; on a match the
    // attribute of ACurseur's writing format (its selection, or what is typed next) is switched
    // and AKey cleared. True when it was a shortcut.
    bool GereRaccourci(QChar& AKey, QTextCursor& ACurseur) const;

    // ---- painting

    // What the letter paints over its pages: the envelope window when laid out for one, the
    // establishment header when Logo.
    TPeintureFiligrane Filigrane() const;
    // The header on page 0; nothing here.
    virtual void EcrireLogo(TCanevasImp& ACanvas, int APage, int AXRes, int AYRes, bool AImpression) const;

    // ---- state

    // The body or the footer changed, or a layout flag was set, since the letter was read.
    bool CourrierModifier() const;
    // The letter as just stored: not modified any more.
    void MarquerEnregistre();
    void Actualiser();
    QTextDocument* Document() const { return FDocument; }
    // The footer of every page, a document of the letter's own; null when the letter has no body.
    QTextDocument* Pied() const { return FPied.get(); }
    TRubriquesCourrier& RubriquesCourrier();
    const TypeStructureCourrier& Structure() const { return FStructure; }
    TPageRtf& Page() { return FPage; }
    const TPageRtf& Page() const { return FPage; }

    bool Logo() const { return FAvecLogo; }
    void SetLogo(bool A) { FAvecLogo = A; }
    bool EnteteEtablissement() const { return FStructure.MiseEnPage.AvecEnteteEtablissement; }
    void SetEnteteEtablissement(bool A);
    bool EnveloppeAFenetre() const { return FStructure.MiseEnPage.EstEnveloppeAFenetre; }
    void SetEnveloppeAFenetre(bool A);
    bool NumerotationPages() const { return FStructure.MiseEnPage.AvecNumeroPages; }
    void SetNumerotationPages(bool A);
    int32_t _GenreDestinataire() const { return FStructure._GenreDestinataire; }
    void Set_GenreDestinataire(int32_t A) { FStructure._GenreDestinataire = A; }
    int32_t _Categorie() const { return FStructure._Categorie; }
    void Set_Categorie(int32_t A) { FStructure._Categorie = A; }
    const QString& Libelle() const { return FStructure.Libelle; }
    void SetLibelle(const QString& A) { FStructure.Libelle = A; }
    bool EstModifiable() const { return FStructure.EstModifiable; }
    void SetEstModifiable(bool A) { FStructure.EstModifiable = A; }
    double DateCreation() const { return FStructure.DateCreation; }
    void SetDateCreation(double A) { FStructure.DateCreation = A; }
    int32_t NumeroVersion() const { return FStructure.NumeroVersion; }
    int32_t NumeroSousVersion() const { return FStructure.NumeroSousVersion; }

    // Lengths in centimetres to twips: round(cm × 566.929).
    static int32_t CmEnTwips(double ACm);

protected:
    using TFonctionLecture = std::function<bool(TStream&)>;
    struct TypeLectureVersionCourrier
    {
        int32_t NumeroVersionATraiter;
        TFonctionLecture FctLectureVersion;
    };

    virtual Possede<TRubriquesCourrier> CreerRubriquesCourrier() = 0;
    virtual void PreparerConversionMhtml() {}
    // Tag conversions of letters of older versions: none is needed today.
    virtual void RemplacerBalisesVersion201() {}
    virtual void RemplacerBalisesVersion202() {}
    void RemplacerBalisesDepuisVersion(int32_t ANumeroVersion);

    // Version from the first 4 bytes, read from position 0; the stream is left there.
    static int32_t LireNumeroVersion(TStream& AStream);
    // The readers of the table, searched from the start; false for a version without one.
    bool LireSelonTable(TStream& AStream, int32_t AVersion, const std::vector<TypeLectureVersionCourrier>& ATable);
    // The new structure, then the rest of the stream as the body (when the letter has one).
    bool AppliquerLecture(const TypeStructureCourrier& AStructure, TStream& AStream);

private:
    bool LireVersion20x(TStream& AStream, int32_t AVersion);
    int RemplacerTexte(const QString& ABalise, const QString& ATexte);

    // The hidden document the letter made, when it made one.
    Possede<QTextDocument> FDocumentPropre;
    Possede<QTextDocument> FPied;
    Possede<TRubriquesCourrier> FRubriquesCourrier;
    bool FAvecLogo = false;
    QTextDocument* FDocument = nullptr;
    TypeStructureCourrier FStructure;
    TPageRtf FPage;
    bool FEstStructureModifiee = false;
};

} // namespace orv
