#include "printing/cibles/CibleRapportImprimante.h"

#include "printing/cibles/Messages.h"
#include "printing/moteur/Messages.h"

#include "printing/dessin/ExceptionsImpression.h"
#include "printing/dessin/ListeDocuments.h"
#include "printing/moteur/Rapport.h"
#include "printing/options/OptionsCible.h"
#include "printing/options/OptionsRapport.h"
#include "printing/plateforme/CanevasImp.h"
#include "printing/plateforme/ConvertisseurUnitesImp.h"
#include "printing/plateforme/PageEnregistree.h"

#include "platform/rtl/Exception.h"
#include "platform/rtl/Possede.h"
#include "runtime/application/Dialogues.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <vector>

namespace orv {

namespace {

constexpr int16_t NumeroPapierA4 = 9;

// The printer's resolution; the screen's without a printer, so that nothing divides by 0.
QSize Resolution(const IImprimantes& AImprimantes)
{
    const std::optional<TInfosImprimante> infos = AImprimantes.ImprimanteParDefaut();
    return TConvertisseurUnitesImp(infos ? infos->PixelsParPouce : QSize()).PixelsPerInchPrinter();
}

} // namespace

TCibleRapportImprimante::TCibleRapportImprimante(TRapport& ARapport, IImprimanteCourante& AImprimante)
    : TCibleRapport(ARapport, FairePossede<TOptionsCibleImprimante>(AImprimante)), FImprimante(AImprimante)
{
    FOptionsImprimante = &static_cast<TOptionsCibleImprimante&>(Options());
}

TCibleRapportImprimante::TCibleRapportImprimante(TRapport& ARapport, IImprimanteCourante& AImprimante,
                                                 Possede<TOptionsCible> AOptionsPropres)
    : TCibleRapport(ARapport, std::move(AOptionsPropres)), FImprimante(AImprimante)
{
}

TOptionsCibleImprimante& TCibleRapportImprimante::OptionsImprimante() const
{
    if (!FOptionsImprimante)
        throw EInvalidOperation(QStringLiteral("La cible n'a pas d'options d'imprimante."));
    return *FOptionsImprimante;
}

QSize TCibleRapportImprimante::DonnerTaillePapier()
{
    Rapport().SetTaillePage(DonnerTaillePage());
    const std::optional<TInfosImprimante> infos = FImprimante.ImprimanteParDefaut();
    return infos ? infos->TaillePapier : QSize(0, 0);
}

void TCibleRapportImprimante::RestaurerModeImprimante()
{
    if (!FSauvegarde)
        return;
    const std::optional<TReglagesImprimante> courants = FImprimante.Reglages();
    // A printer changed meanwhile never receives the settings of another one.
    if (courants && courants->NomImprimante == FSauvegarde->NomImprimante)
        FImprimante.AppliquerReglages(*FSauvegarde);
    FSauvegarde.reset();
}

QSize TCibleRapportImprimante::DonnerTaillePage()
{
    const std::optional<TInfosImprimante> infos = FImprimante.ImprimanteParDefaut();
    return infos ? QSize(infos->RectPage.Largeur(), infos->RectPage.Hauteur()) : QSize(0, 0);
}

Possede<TConvertisseurUnitesImp> TCibleRapportImprimante::CreerConvertisseur()
{
    return FairePossede<TConvertisseurUnitesImp>(Resolution(FImprimante));
}

TPageEtCanevas TCibleRapportImprimante::CreerMetafileEtCanvas()
{
    TPageEtCanevas r;
    r.Page = FairePossede<TPageEnregistree>(DonnerTaillePage(), Resolution(FImprimante).height());
    r.Canevas = FairePossede<TCanevasImp>(*r.Page);
    return r;
}

QSize TCibleRapportImprimante::TaillePapierDixiemesMM(bool AArrondi) const
{
    const std::optional<TInfosImprimante> infos = FImprimante.ImprimanteParDefaut();
    if (!infos)
        return QSize(0, 0);
    const TConvertisseurUnitesImp convertisseur(infos->PixelsParPouce);
    const long double l = convertisseur.PixelsEnMillimetresX(infos->TaillePapier.width());
    const long double h = convertisseur.PixelsEnMillimetresY(infos->TaillePapier.height());
    if (AArrondi)
        return QSize(int(std::lround(double(l))), int(std::lround(double(h))));
    return QSize(int(std::floor(double(l))), int(std::floor(double(h))));
}

bool TCibleRapportImprimante::LireConfigurationCible()
{
    TOptionsCibleImprimante& options = OptionsImprimante();
    bool modifie = false;
    if (const std::optional<TReglagesImprimante> reglages = FImprimante.Reglages()) {
        options.NbCopies = reglages->NbCopies;
        options.Qualite = int16_t(std::clamp(reglages->Resolution, 0, int32_t(INT16_MAX)));
        options.CopiesTriees = reglages->CopiesTriees;
        modifie = reglages->FormatPapier != options.FormatPapier;
        options.FormatPapier = reglages->FormatPapier;
    }
    ChargerFormatsPapier(options.FormatPapierDisponible);
    ControlerConfigurationCible();
    Rapport().SetTaillePapier(TaillePapierDixiemesMM(true));
    return modifie;
}

void TCibleRapportImprimante::ControlerConfigurationCible()
{
    TOptionsCibleImprimante& options = OptionsImprimante();
    const QList<TFormatPapierImprimante>& formats = options.FormatPapierDisponible;
    if (formats.isEmpty())
        return;
    const auto offert = [&](int16_t ANumero) {
        return std::any_of(formats.begin(), formats.end(),
                           [&](const TFormatPapierImprimante& f) { return f.Numero == ANumero; });
    };
    if (offert(options.FormatPapier))
        return;
    options.FormatPapier = offert(NumeroPapierA4) ? NumeroPapierA4 : formats.first().Numero;
}

void TCibleRapportImprimante::ChargerFormatsPapier(QList<TFormatPapierImprimante>& AFormats) const
{
    const std::optional<TInfosImprimante> infos = FImprimante.ImprimanteParDefaut();
    if (!infos || infos->FormatsPapier.isEmpty())
        return;
    AFormats.clear();
    for (TFormatPapierImprimante f : infos->FormatsPapier) {
        f.Nom.truncate(64);
        AFormats.append(f);
    }
    std::stable_sort(AFormats.begin(), AFormats.end(),
                     [](const TFormatPapierImprimante& a, const TFormatPapierImprimante& b) { return a.Nom < b.Nom; });
}

void TCibleRapportImprimante::ConfigurerCible()
{
    FSauvegarde = FImprimante.Reglages();
    if (FSauvegarde) {
        const TOptionsCibleImprimante& options = OptionsImprimante();
        TReglagesImprimante reglages = *FSauvegarde;
        if (options.NbCopies > 0)
            reglages.NbCopies = options.NbCopies;
        // A positive quality is a resolution; the driver's named qualities keep the printer's.
        if (options.Qualite > 0)
            reglages.Resolution = options.Qualite;
        reglages.CopiesTriees = options.CopiesTriees;
        if (options.FormatPapier != 0)
            reglages.FormatPapier = options.FormatPapier;
        reglages.Orientation = Rapport().Options().Orientation;
        FImprimante.AppliquerReglages(reglages);
    }
    OrienterCible(Rapport().Options().Orientation);
}

void TCibleRapportImprimante::OrienterCible(TPrinterOrientation AOrientation)
{
    std::optional<TReglagesImprimante> reglages = FImprimante.Reglages();
    if (reglages && reglages->Orientation != AOrientation) {
        reglages->Orientation = AOrientation;
        FImprimante.AppliquerReglages(*reglages);
    }
    Rapport().SetTaillePapier(TaillePapierDixiemesMM(false));
    OptionsImprimante().CalculerMargesNonImprimable(FImprimante);
}

bool TCibleRapportImprimante::ImpressionRefusee(int32_t ANombrePages)
{
    const TOptionsCibleImprimante& options = OptionsImprimante();
    if (!options.DeclencherAlerteCible || options.LimiteAlerteCible <= 0 || ANombrePages <= options.LimiteAlerteCible)
        return false;
    const QString question = LoadResString(CiblesImpression_RS_ConfirmerGrandTravail)
                                 .replace(QStringLiteral("%d"), QString::number(ANombrePages));
    return DonnerDialoguesApplication().OzmMessage(question, LoadResString(CiblesImpression_RS_Attention),
                                                   TOzMMsgDlgType::MDTConfirmation, MDBYes | MDBNo) == mrNo;
}

bool TCibleRapportImprimante::Lancer()
{
    if (!FImprimante.ImprimanteParDefaut())
        throw EExceptionImpressionAnnoncee(LoadResString(CiblesImpression_RS_AucuneImprimante));
    try {
        if (Rapport().NumeroDernierePage() == 0) {
            Rapport().TitreInfoProgression(LoadResString(CiblesImpression_RS_GenerationEnCours));
            Rapport().GenererPages();
        }
        Rapport().ValiderGenerationPage();
        const TOptionsCibleImprimante& options = OptionsImprimante();
        const TListeDocuments& documents = ListeDocuments();
        const int32_t premiere = options.UnDocumentParRessource ? 1 : documents.NumeroPremierePage();
        const int32_t derniere = options.UnDocumentParRessource ? documents.NombrePagesTotal()
                                                                : documents.NumeroDernierePage();
        if (ImpressionRefusee(derniere - premiere + 1))
            throw EExceptionImpressionInterruption(LoadResString(ImpressionRapport_RS_Interruption));
        Rapport().InitProgression(derniere - premiere + 1);
        const QString nomDuJob = Rapport().Options().NomDuJob;
        bool imprime = false;
        if (!options.UnDocumentParRessource) {
            imprime = ImprimerDocument(documents.DocumentUnique(), nomDuJob, premiere, derniere);
        } else {
            for (int32_t d = 0; d < documents.Count(); ++d) {
                const TDocument& document = *documents.GetDocument(d);
                const QString titre = nomDuJob.trimmed().isEmpty()
                                          ? document.NomEnAscii()
                                          : nomDuJob + QLatin1Char('_') + document.NomEnAscii();
                imprime = ImprimerDocument(document, titre, premiere, derniere) || imprime;
            }
        }
        Rapport().LibererPages();
        return imprime;
    } catch (...) {
        Rapport().LibererPages();
        throw;
    }
}

bool TCibleRapportImprimante::ImprimerDocument(const TDocument& ADocument, const QString& ATitre, int32_t AFirst,
                                               int32_t ALast)
{
    std::vector<TPage> pages;
    for (const TPage& page : ADocument.Pages())
        if (page.FNumeroPage >= AFirst && page.FNumeroPage <= ALast)
            pages.push_back(page);
    if (pages.empty())
        return false;
    Possede<ITravailImpression> travail = FImprimante.CommencerTravail(ATitre);
    if (!travail)
        throw EExceptionImpressionAnnoncee(
            LoadResString(CiblesImpression_RS_ImprimanteRefuse).replace(QStringLiteral("%s"), ATitre));
    const std::optional<TReglagesImprimante> reglages = FImprimante.Reglages();
    const TPrinterOrientation orientationImprimante =
        reglages ? reglages->Orientation : TPrinterOrientation::poPortrait;
    const QString titreProgression =
        LoadResString(CiblesImpression_RS_Impression) + QLatin1Char(' ') + LoadResString(CiblesImpression_RS_EnCours);
    try {
        QPainter& peintre = travail->Peintre();
        for (size_t i = 0; i < pages.size(); ++i) {
            const TPageEnregistree* page = Rapport().GetPage(pages[i].FNumeroPage);
            if (i > 0 && !travail->NouvellePage())
                throw EExceptionImpressionAnnoncee(
                    LoadResString(CiblesImpression_RS_ImprimanteRefuse).replace(QStringLiteral("%s"), ATitre));
            Rapport().TitreInfoProgression(titreProgression);
            if (page) {
                peintre.save();
                // A page across the sheet: a quarter turn back about the origin, then down by
                // the sheet's height, so that the page's top-left corner lands at the sheet's
                // bottom-left corner.
                if (pages[i].FOrientation != orientationImprimante) {
                    peintre.translate(0, travail->TaillePage().height());
                    peintre.rotate(-90);
                }
                page->Rejouer(peintre, double(travail->Resolution()) / page->PixelsParPouce());
                peintre.restore();
            }
            Rapport().Progresser(1);
        }
        if (!travail->Terminer())
            throw EExceptionImpressionAnnoncee(
                LoadResString(CiblesImpression_RS_ImprimanteRefuse).replace(QStringLiteral("%s"), ATitre));
    } catch (...) {
        travail->Abandonner();
        throw;
    }
    return true;
}

} // namespace orv
