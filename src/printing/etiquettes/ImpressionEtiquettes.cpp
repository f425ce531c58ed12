/*
 * Runs a label print: it builds a report with a printer target and one printable, loads and saves
 * their settings, checks the sheet, then sends it to the printer or a preview. The sheet's options
 * are the source of the margins and gutters, which are copied into the report's side at
 * construction, after settings are read and again before a launch. The size checks use a geometry
 * object built from the current options and paper. A failed check stops the job before the report
 * is launched.
 */
#include "printing/etiquettes/ImpressionEtiquettes.h"

#include "controls/socle/TypesBoiteMessage.h"
#include "core/proprietes/Proprietes.h"
#include "printing/cibles/CibleRapportImprimante.h"
#include "printing/communs/TableRessourcesImp.h"
#include "printing/dessin/ExceptionsImpression.h"
#include "printing/etiquettes/ImprimableEtiquette.h"
#include "printing/etiquettes/RenduEtiquetteOV.h"
#include "printing/etiquettes/SourcesEtiquettes.h"
#include "printing/moteur/CibleRapport.h"
#include "printing/options/OptionsCible.h"
#include "printing/options/OptionsEtiquette.h"
#include "printing/options/OptionsRapport.h"
#include "runtime/application/Dialogues.h"

#include <cmath>

namespace orv {

namespace {

// Shared by LireOptions and EcrireOptions: with another key, printer settings already saved would
// no longer be found.
const QString CleCibleImprimante = QStringLiteral("CibleEtiquetteImprimante");

} // namespace

TImpressionEtiquettes::TImpressionEtiquettes(const TIdentiteRapportOV& AIdentite, IImprimanteCourante& AImprimante,
                                             const TBaseXiOV* ABase)
    : FRapport(FairePossede<TRapportOV>(AIdentite)), FCibles(FairePossede<TListeCibleRapport>())
{
    // The target comes before the printable, whose label rendering is built from this target's
    // non-printable margins.
    TCibleRapport& imprimante =
        FCibles->AjouterCible(FairePossede<TCibleRapportImprimante>(*FRapport, AImprimante), TypeCibleRapport::impCibleImprimante);
    FRapport->SetCibleRapport(&imprimante, TypeCibleRapport::impCibleImprimante);
    // The concrete types given here are what make the casts in RenduEtiquette and Ressources
    // valid.
    FImprimable = &FRapport->CreerImprimable<TImprimableEtiquette>(
        FairePossede<TRenduEtiquetteOV>(imprimante.Options().MargesNonImprimable), FairePossede<TRessourceEtiquettes>(ABase));
    Alerte = [](const QString& ATitre, const QString& ATexte) {
        DonnerDialoguesApplication().OzmMessage(ATexte, ATitre, TOzMMsgDlgType::MDTAlerte, MDBOK);
    };
    // Needs FImprimable, through which the label options are reached.
    Imposer();
}

TImpressionEtiquettes::~TImpressionEtiquettes()
{
    // FCibles is destroyed before FRapport, being declared after it, so the report must let go of
    // its target first.
    FRapport->SetCibleRapport(nullptr, TypeCibleRapport::impCibleAucune);
}

QString TImpressionEtiquettes::MsgTaillesIncoherentes()
{
    return QStringLiteral("Les tailles respectives de la planche, des étiquettes et des gouttières ne sont pas en "
                          "adéquation.\r\nIl est impératif de les redéfinir.");
}

void TImpressionEtiquettes::Imposer()
{
    TOptionsRapport& o = FRapport->Options();
    o.NomDuJob = QStringLiteral("Etiquettes");
    o.AvecDate = false;
    o.AvecPage = false;
    o.AvecBase = false;
    o.AvecEtab = false;
    o.AvecPied = false;
    o.Pied.clear();
    // The geometry counts only paper, margins and gutters, so header and footer must take no
    // height from the page.
    o.MargePiedPage.SetVertical(0);
    o.TaillesEnteteEtPied.SetHaut(0);
    o.TaillesEnteteEtPied.SetBas(0);
    o.PolicePied.TailleSouhaitee = 0;
    o.PolicePied.TailleMin = 0;
    OptionsEtiquette().Police.TailleMin = 1;
    AdapterMargesAuxEtiquettes();
    AdapterGouttieresAuxEtiquettes();
}

TOptionsImprimableEtiquette& TImpressionEtiquettes::OptionsEtiquette() const
{
    return FImprimable->OptionsEtiquette();
}

TRenduEtiquetteOV& TImpressionEtiquettes::RenduEtiquette() const
{
    return static_cast<TRenduEtiquetteOV&>(OptionsEtiquette().RenduEtiquette());
}

TRessourceEtiquettes& TImpressionEtiquettes::Ressources() const
{
    return static_cast<TRessourceEtiquettes&>(FImprimable->SourcesEtiquettes());
}

QSize TImpressionEtiquettes::Papier() const
{
    // QSize counts as empty as soon as one side is zero or less.
    const QSize papier = FRapport->TaillePapier();
    if (!papier.isEmpty())
        return papier;
    return FRapport->Options().Orientation == TPrinterOrientation::poPortrait ? QSize(2100, 2970) : QSize(2970, 2100);
}

TGeometrieEtiquettes TImpressionEtiquettes::Geometrie() const
{
    // The result refers to the live options but holds a copy of the paper size, so it does not
    // follow a later change of paper.
    return TGeometrieEtiquettes(OptionsEtiquette(), Papier());
}

void TImpressionEtiquettes::LireOptions(const TProprietes& AProprietes)
{
    // The destructor runs on a normal return and also when a read throws, so the fixed settings
    // replace whatever was read, even in part.
    struct TApres
    {
        TImpressionEtiquettes& Travail;
        ~TApres() { Travail.Imposer(); }
    } apres{*this};
    (void)FRapport->LireOptions(AProprietes);
    // Without this key the pointer is null and the target keeps its present options.
    if (const TProprietes* cibles = AProprietes.Get(CleCibleImprimante, static_cast<TProprietes*>(nullptr)))
        FCibles->LireOptions(*cibles);
    FRapport->ConfigurerCible();
}

void TImpressionEtiquettes::EcrireOptions(TProprietes& AProprietes)
{
    // Whatever the tree held before is lost, including entries that do not belong to this job.
    AProprietes.Vider();
    (void)FRapport->EcrireOptions(AProprietes);
    auto cibles = FairePossede<TProprietes>();
    FCibles->EcrireOptions(*cibles);
    // The subtree is moved into the tree, so it must be filled before this line and not used after
    // it.
    AProprietes.Affecter(CleCibleImprimante, TypeValeurProp::DepuisProprietes(std::move(cibles)));
}

void TImpressionEtiquettes::AdapterMargesAuxEtiquettes()
{
    // This is a copy: a later change to the sheet's margins reaches the report only through
    // another call.
    FRapport->Options().MargesPage.Assign(OptionsEtiquette().RenduPlanche().Marges);
}

void TImpressionEtiquettes::AdapterGouttieresAuxEtiquettes()
{
    // The report separates the blocks of a row by the horizontal block gap: the sheet's gap
    // between two columns (its vertical gutter), and two rows by the sheet's horizontal one.
    TOptionsImprimableEtiquette& o = OptionsEtiquette();
    const TGouttieres& planche = o.RenduPlanche().Gouttieres;
    o.GouttieresBlocs.Unite = planche.Unite;
    // The names cross over: a sheet with a vertical gutter of 0.5 and a horizontal one of 0.2
    // gives blocks 0.5 horizontally and 0.2 vertically.
    o.GouttieresBlocs.SetHorizontal(planche.Vertical());
    o.GouttieresBlocs.SetVertical(planche.Horizontal());
}

bool TImpressionEtiquettes::EstPlancheEtiquetteEnAdequation(TSensEtiquettes ASens) const
{
    return Geometrie().EnAdequation(ASens);
}

bool TImpressionEtiquettes::EstPlancheEtiquetteEnAdequationDansMargeErreur(TSensEtiquettes ASens) const
{
    return Geometrie().EnAdequationDansMargeErreur(ASens);
}

bool TImpressionEtiquettes::SontTaillesEnAdequation()
{
    // The check also changes the label's paddings, which is why the method is not const.
    TRenduEtiquette& e = OptionsEtiquette().RenduEtiquette();
    if (TCibleRapport* cible = FCibles->GetCible(TypeCibleRapport::impCibleImprimante))
        e.SetPadding(cible->Options().MargesNonImprimable);
    if (!EstPlancheEtiquetteEnAdequation(TSensEtiquettes::Horizontal) || !EstPlancheEtiquetteEnAdequation(TSensEtiquettes::Vertical))
        return false;
    // Rounds to the nearest tenth, unlike the geometry's truncation: 4.26 mm gives 43.
    const auto dixiemes = [](long double AMillimetres) { return int32_t(std::lround(double(AMillimetres * 10.0L))); };
    // The comparison is strict: paddings of 50 and 50 on a side of 100 leave no room and are
    // refused.
    return dixiemes(e.Padding.GaucheEnMillimetres() + e.Padding.DroiteEnMillimetres()) < e.Largeur10eMM &&
           dixiemes(e.Padding.HautEnMillimetres() + e.Padding.BasEnMillimetres()) < e.Hauteur10eMM;
}

bool TImpressionEtiquettes::LancerImpression(const TTableRessourcesImp* ATableRessources, bool AViaApercu)
{
    // Nobody to print ends the job without an alert, unlike an incoherent sheet.
    if (!ATableRessources || ATableRessources->NbElements() == 0)
        return false;
    Ressources().SetRessources(ATableRessources);
    if (!SontTaillesEnAdequation()) {
        if (Alerte)
            Alerte(QStringLiteral("Impression impossible !"), MsgTaillesIncoherentes());
        return false;
    }
    // Each direction has its own flag: three labels of 706 across 2100 set the first, while a
    // column that fits without the tolerance leaves the second false.
    FImprimable->TaillesXEnAdequationDansMargeErreur = EstPlancheEtiquetteEnAdequationDansMargeErreur(TSensEtiquettes::Horizontal);
    FImprimable->TaillesYEnAdequationDansMargeErreur = EstPlancheEtiquetteEnAdequationDansMargeErreur(TSensEtiquettes::Vertical);
    // The caller can change the sheet through OptionsEtiquette() at any time, so both copies are
    // renewed before launching.
    AdapterMargesAuxEtiquettes();
    AdapterGouttieresAuxEtiquettes();
    try {
        // With no preview function set, this returns false and does not fall back to the printer.
        if (AViaApercu)
            return AfficherApercu && AfficherApercu(*FRapport);
        return FRapport->Lancer();
    } catch (const std::exception& e) {
        // Done before the error is sorted, so the pages are released whether it is handled or
        // raised again.
        FRapport->LibererPages();
        if (!TExceptionImpression::Traiter(e))
            throw;
    }
    // Reached only after a failure that Traiter has handled.
    return false;
}

} // namespace orv
