#include "printing/options/OptionsCible.h"

#include "printing/options/ProprietesOptions.h"
#include "printing/plateforme/ArrondiImpression.h"
#include "printing/plateforme/ConvertisseurUnitesImp.h"

#include <cmath>

namespace orv {

namespace {

// The image keys read from the sub-tree of older settings when there is one.
const QString SousArbreImageHTML = QStringLiteral("ImageHTML");

void LireTaillesImage(const TProprietes& AProps, const QString& APrefixe, TRenduImage& ARendu)
{
    LireOrdinalImp(AProps, CleOptionImp(APrefixe, "FormatDocument"), ARendu.FormatDocument,
                   TypeFormatDocument::impPersonnalise);
    int32_t x = ARendu.TailleDocumentPersonnaliseX();
    LireOptionImp(AProps, CleOptionImp(APrefixe, "TailleDocumentPersonnaliseX"), x);
    ARendu.SetTailleDocumentPersonnaliseX(x);
    int32_t y = ARendu.TailleDocumentPersonnaliseY();
    LireOptionImp(AProps, CleOptionImp(APrefixe, "TailleDocumentPersonnaliseY"), y);
    ARendu.SetTailleDocumentPersonnaliseY(y);
    LireOrdinalImp(AProps, CleOptionImp(APrefixe, "UniteDocumentPersonnalise"), ARendu.UniteDocumentPersonnalise,
                   TypeUniteImageImp::imgPixel);
}

// The four non-printable margins in centimetres from the printer's physical offsets, rounded up
// to a tenth of a millimetre or not; 0 without a printer.
void MesurerMargesNonImprimable(TMarges& AMarges, const IImprimantes& AImprimantes, bool AArrondirAuDessus)
{
    AMarges.Unite = TypeUniteImp::impCentimetre;
    const std::optional<TInfosImprimante> imprimante = AImprimantes.ImprimanteParDefaut();
    long double gauche = 0;
    long double haut = 0;
    if (imprimante) {
        const TConvertisseurUnitesImp c(imprimante->PixelsParPouce);
        const long double x = c.PixelsEnMillimetresX(imprimante->DecalagePhysique().x());
        const long double y = c.PixelsEnMillimetresY(imprimante->DecalagePhysique().y());
        gauche = (AArrondirAuDessus ? std::ceil(x) : x) / 100;
        haut = (AArrondirAuDessus ? std::ceil(y) : y) / 100;
    }
    AMarges.SetGauche(gauche);
    AMarges.SetHaut(haut);
    AMarges.SetDroite(gauche);
    AMarges.SetBas(haut);
}

} // namespace

// ---- TOptionsCible

void TOptionsCible::LireProps(const TProprietes& AProps)
{
    LireOptionImp(AProps, QStringLiteral("UnDocumentParRessource"), UnDocumentParRessource);
}

void TOptionsCible::EcrireProps(TProprietes& AProps) const
{
    EcrireOptionImp(AProps, QStringLiteral("UnDocumentParRessource"), UnDocumentParRessource);
}

void TOptionsCible::Assign(const TOptionsCible& ASource)
{
    MargesNonImprimable.Assign(ASource.MargesNonImprimable);
    UnDocumentParRessource = ASource.UnDocumentParRessource;
    DeclencherAlerteCible = ASource.DeclencherAlerteCible;
    LimiteAlerteCible = ASource.LimiteAlerteCible;
}

// ---- TOptionsCibleImprimante

TOptionsCibleImprimante::TOptionsCibleImprimante(const IImprimantes& AImprimantes)
{
    CalculerMargesNonImprimable(AImprimantes);
}

void TOptionsCibleImprimante::CalculerMargesNonImprimable(const IImprimantes& AImprimantes)
{
    MesurerMargesNonImprimable(MargesNonImprimable, AImprimantes, true);
}

QString TOptionsCibleImprimante::GetTexteFormatPapier() const
{
    for (const TFormatPapierImprimante& f : FormatPapierDisponible)
        if (f.Numero == FormatPapier)
            return f.Nom;
    return QString();
}

void TOptionsCibleImprimante::LireProps(const TProprietes& AProps)
{
    TOptionsCible::LireProps(AProps);
    LireOptionImp(AProps, QStringLiteral("CopiesTriees"), CopiesTriees);
    int32_t format = FormatPapier;
    LireOptionImp(AProps, QStringLiteral("FormatPapier"), format);
    if (format >= INT16_MIN && format <= INT16_MAX)
        FormatPapier = static_cast<int16_t>(format);
    LireOptionImp(AProps, QStringLiteral("NoirEtBlanc"), NoirEtBlanc);
}

void TOptionsCibleImprimante::EcrireProps(TProprietes& AProps) const
{
    TOptionsCible::EcrireProps(AProps);
    EcrireOptionImp(AProps, QStringLiteral("CopiesTriees"), CopiesTriees);
    EcrireOptionImp(AProps, QStringLiteral("FormatPapier"), int32_t(FormatPapier));
    EcrireOptionImp(AProps, QStringLiteral("NoirEtBlanc"), NoirEtBlanc);
}

void TOptionsCibleImprimante::Assign(const TOptionsCible& ASource)
{
    TOptionsCible::Assign(ASource);
    const auto* source = dynamic_cast<const TOptionsCibleImprimante*>(&ASource);
    if (!source)
        return;
    FormatPapierDisponible.append(source->FormatPapierDisponible);
    NbCopies = source->NbCopies;
    FormatPapier = source->FormatPapier;
    CopiesTriees = source->CopiesTriees;
    Qualite = source->Qualite;
    NoirEtBlanc = source->NoirEtBlanc;
}

// ---- TOptionsCibleImage

TOptionsCibleImage::TOptionsCibleImage()
{
    RenduImage.FormatDocument = TypeFormatDocument::impPersonnalise;
}

void TOptionsCibleImage::SetTailles(int32_t ATailleX, int32_t ATailleY)
{
    RenduImage.SetTailleDocumentPersonnaliseX(ATailleX);
    RenduImage.SetTailleDocumentPersonnaliseY(ATailleY);
}

int32_t TOptionsCibleImage::ConvertirTaille(int32_t ATaille, TypeUniteConversion AConversion, TypeAxeImp AAxe)
{
    // Screen sizes: any converter knows the screen.
    const TConvertisseurUnitesImp c;
    const bool abscisse = AAxe == TypeAxeImp::impAbscisse;
    if (AConversion == TypeUniteConversion::MillimetreEnPixel)
        return abscisse ? c.MillimetresEnPixelsEcranX(ATaille) : c.MillimetresEnPixelsEcranY(ATaille);
    return ArrondirImp(abscisse ? c.PixelsEcranXEnMillimetres(ATaille) : c.PixelsEcranYEnMillimetres(ATaille));
}

void TOptionsCibleImage::LireProps(const TProprietes& AProps)
{
    TOptionsCible::LireProps(AProps);
    LireTaillesImage(AProps, AProps.ProprieteExiste(SousArbreImageHTML) ? SousArbreImageHTML : QString(), RenduImage);
}

void TOptionsCibleImage::EcrireProps(TProprietes& AProps) const
{
    TOptionsCible::EcrireProps(AProps);
    EcrireOrdinalImp(AProps, QStringLiteral("FormatDocument"), RenduImage.FormatDocument);
    EcrireOptionImp(AProps, QStringLiteral("TailleDocumentPersonnaliseX"), RenduImage.TailleDocumentPersonnaliseX());
    EcrireOptionImp(AProps, QStringLiteral("TailleDocumentPersonnaliseY"), RenduImage.TailleDocumentPersonnaliseY());
    EcrireOrdinalImp(AProps, QStringLiteral("UniteDocumentPersonnalise"), RenduImage.UniteDocumentPersonnalise);
}

// ---- TOptionsCiblePDF

TOptionsCiblePDF::TOptionsCiblePDF()
{
    RenduImage.FormatDocument = TypeFormatDocument::impA4;
    RenduImage.UniteDocumentPersonnalise = TypeUniteImageImp::imgMillimetre;
}

void TOptionsCiblePDF::LireProps(const TProprietes& AProps)
{
    TOptionsCibleImage::LireProps(AProps);
    LireOptionImp(AProps, QStringLiteral("OuvertureDossier"), OuvertureDossier);
    LireOptionImp(AProps, QStringLiteral("PDFModifiable"), PDFModifiable);
    LireOptionImp(AProps, QStringLiteral("PDFImprimable"), PDFImprimable);
}

void TOptionsCiblePDF::EcrireProps(TProprietes& AProps) const
{
    TOptionsCibleImage::EcrireProps(AProps);
    EcrireOptionImp(AProps, QStringLiteral("OuvertureDossier"), OuvertureDossier);
    EcrireOptionImp(AProps, QStringLiteral("PDFModifiable"), PDFModifiable);
    EcrireOptionImp(AProps, QStringLiteral("PDFImprimable"), PDFImprimable);
}

void TOptionsCiblePDF::Assign(const TOptionsCible& ASource)
{
    TOptionsCible::Assign(ASource);
    const auto* source = dynamic_cast<const TOptionsCiblePDF*>(&ASource);
    if (!source)
        return;
    RenduImage.Assign(source->RenduImage);
    Repertoire = source->Repertoire;
    OuvertureDossier = source->OuvertureDossier;
    ConfirmationRepertoire = source->ConfirmationRepertoire;
}

// ---- TOptionsCibleEmail

TOptionsCibleEmail::TOptionsCibleEmail(const IImprimantes& AImprimantes)
{
    RenduImage.FormatDocument = TypeFormatDocument::impA4;
    RenduImage.UniteDocumentPersonnalise = TypeUniteImageImp::imgMillimetre;
    MesurerMargesNonImprimable(MargesNonImprimable, AImprimantes, false);
}

void TOptionsCibleEmail::LireProps(const TProprietes& AProps)
{
    TOptionsCibleImage::LireProps(AProps);
    LireOptionImp(AProps, QStringLiteral("ApercuDansEditeur"), ApercuDansEditeur);
    LireOptionImp(AProps, QStringLiteral("AjusterDansEditeur"), AjusterDansEditeur);
    const QString cleDocuments = QStringLiteral("Documents");
    if (AProps.ProprieteExiste(cleDocuments))
        Documents = AProps.GetAvecException(cleDocuments).EnSet().Octets[0] & (impTypeMHTML | impTypePDF | impTypeICAL);
    LireOptionImp(AProps, QStringLiteral("GestionFuseauHoraire"), GestionFuseauHoraire);
    LireOptionImp(AProps, QStringLiteral("PDFModifiable"), PDFModifiable);
    LireOptionImp(AProps, QStringLiteral("PDFImprimable"), PDFImprimable);
}

void TOptionsCibleEmail::EcrireProps(TProprietes& AProps) const
{
    TOptionsCibleImage::EcrireProps(AProps);
    EcrireOptionImp(AProps, QStringLiteral("ApercuDansEditeur"), ApercuDansEditeur);
    EcrireOptionImp(AProps, QStringLiteral("AjusterDansEditeur"), AjusterDansEditeur);
    const uint8_t documents = Documents;
    AProps.AffecterSet(QStringLiteral("Documents"), &documents, 1);
    EcrireOptionImp(AProps, QStringLiteral("GestionFuseauHoraire"), GestionFuseauHoraire);
    EcrireOptionImp(AProps, QStringLiteral("PDFModifiable"), PDFModifiable);
    EcrireOptionImp(AProps, QStringLiteral("PDFImprimable"), PDFImprimable);
}

// ---- TOptionsCibleICAL

void TOptionsCibleICAL::LireProps(const TProprietes& AProps)
{
    TOptionsCibleImage::LireProps(AProps);
    LireOptionImp(AProps, QStringLiteral("AjoutDateNomFichier"), AjoutDateNomFichier);
    LireOptionImp(AProps, QStringLiteral("GestionFuseauHoraire"), GestionFuseauHoraire);
    LireOptionImp(AProps, QStringLiteral("OuvertureDossier"), OuvertureDossier);
    LireOptionImp(AProps, QStringLiteral("IgnorerCalendrierVide"), IgnorerCalendrierVide);
    LireOptionImp(AProps, QStringLiteral("NomFichierAvecUID"), NomFichierAvecUID);
    LireOptionImp(AProps, QStringLiteral("NomFichierAvecCleUnique"), NomFichierAvecCleUnique);
}

void TOptionsCibleICAL::EcrireProps(TProprietes& AProps) const
{
    TOptionsCibleImage::EcrireProps(AProps);
    EcrireOptionImp(AProps, QStringLiteral("AjoutDateNomFichier"), AjoutDateNomFichier);
    EcrireOptionImp(AProps, QStringLiteral("GestionFuseauHoraire"), GestionFuseauHoraire);
    EcrireOptionImp(AProps, QStringLiteral("OuvertureDossier"), OuvertureDossier);
    EcrireOptionImp(AProps, QStringLiteral("IgnorerCalendrierVide"), IgnorerCalendrierVide);
    EcrireOptionImp(AProps, QStringLiteral("NomFichierAvecUID"), NomFichierAvecUID);
    EcrireOptionImp(AProps, QStringLiteral("NomFichierAvecCleUnique"), NomFichierAvecCleUnique);
}

} // namespace orv
