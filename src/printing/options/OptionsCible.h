#pragma once
// The options of each output target of a report: what the user chose for the printer, the PDF
// files, the e-mails and the iCalendar files, and the printer's non-printable margins. LireProps
// and EcrireProps keep the persisted ones under their stored keys, the base class's first.
// The printer and e-mail options measure the non-printable margins of the default printer when
// they are made; without a printer they are 0.
//
//   TOptionsCibleImprimante options(ImprimantesSysteme());
//   options.LireProps(props);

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
