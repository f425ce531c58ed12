#include "printing/etiquettes/ImpressionEtiquettes.h"

#include "controls/socle/TypesBoiteMessage.h"
#include "core/proprietes/Proprietes.h"
#include "printing/apercu/LancerApercu.h"
#include "printing/cibles/CibleRapportImprimante.h"
#include "printing/dessin/ExceptionsImpression.h"
#include "printing/etiquettes/ImprimableEtiquettes.h"
#include "printing/moteur/CibleRapport.h"
#include "printing/options/OptionsCible.h"
#include "printing/options/OptionsEtiquette.h"
#include "printing/options/OptionsRapport.h"
#include "runtime/application/Dialogues.h"

namespace orv {

namespace {

const QString CleCibleImprimante = QStringLiteral("CibleEtiquetteImprimante");

} // namespace

TImpressionEtiquettes::TImpressionEtiquettes(const TIdentiteRapportOV& AIdentite, IImprimanteCourante& AImprimante)
    : FRapport(FairePossede<TRapportOV>(AIdentite)), FCibles(FairePossede<TListeCibleRapport>())
{
    TCibleRapport& imprimante =
        FCibles->AjouterCible(FairePossede<TCibleRapportImprimante>(*FRapport, AImprimante), TypeCibleRapport::impCibleImprimante);
    FRapport->SetCibleRapport(&imprimante, TypeCibleRapport::impCibleImprimante);
    FImprimable = &FRapport->CreerImprimable<TImprimableEtiquettes>(imprimante.Options().MargesNonImprimable);
    FImprimable->OptionsEtiquette().RenduEtiquette().SetPadding(imprimante.Options().MargesNonImprimable);
    Alerte = [](const QString& ATitre, const QString& ATexte) {
        DonnerDialoguesApplication().OzmMessage(ATexte, ATitre, TOzMMsgDlgType::MDTAlerte, MDBOK);
    };
    AfficherApercu = [](TRapport& ARapport) { return AfficherApercuRapport(ARapport, nullptr); };
    Imposer();
}

void TImpressionEtiquettes::Imposer()
{
    TOptionsRapport& o = FRapport->Options();
    o.NomDuJob = QStringLiteral("Etiquettes");
    o.AvecDate = false;
    o.AvecPied = false;
    o.AvecEtab = false;
    o.AvecPage = false;
    o.MargePiedPage.SetVertical(0);
    o.TaillesEnteteEtPied.SetHaut(0);
    o.TaillesEnteteEtPied.SetBas(0);
    OptionsEtiquette().Police.TailleMin = 1;
    AdapterMargesAuxEtiquettes();
    AdapterGouttieresAuxEtiquettes();
}

TImpressionEtiquettes::~TImpressionEtiquettes()
{
    FRapport->SetCibleRapport(nullptr, TypeCibleRapport::impCibleAucune);
}

TOptionsImprimableEtiquette& TImpressionEtiquettes::OptionsEtiquette() const
{
    return FImprimable->OptionsEtiquette();
}

QSize TImpressionEtiquettes::Papier() const
{
    const QSize papier = FRapport->TaillePapier();
    if (!papier.isEmpty())
        return papier;
    return FRapport->Options().Orientation == TPrinterOrientation::poPortrait ? QSize(2100, 2970) : QSize(2970, 2100);
}

TGeometrieEtiquettes TImpressionEtiquettes::Geometrie() const
{
    return TGeometrieEtiquettes(OptionsEtiquette(), Papier());
}

void TImpressionEtiquettes::LireOptions(const TProprietes& AProprietes)
{
    struct TApres
    {
        TImpressionEtiquettes& Moteur;
        ~TApres() { Moteur.Imposer(); }
    } apres{*this};
    (void)FRapport->LireOptions(AProprietes);
    if (const TProprietes* cibles = AProprietes.Get(CleCibleImprimante, static_cast<TProprietes*>(nullptr)))
        FCibles->LireOptions(*cibles);
    FRapport->ConfigurerCible();
}

void TImpressionEtiquettes::EcrireOptions(TProprietes& AProprietes)
{
    AProprietes.Vider();
    (void)FRapport->EcrireOptions(AProprietes);
    auto cibles = FairePossede<TProprietes>();
    FCibles->EcrireOptions(*cibles);
    AProprietes.Affecter(CleCibleImprimante, TypeValeurProp::DepuisProprietes(std::move(cibles)));
}

bool TImpressionEtiquettes::EstPlancheEtiquetteEnAdequation(TSensEtiquettes ASens) const
{
    return Geometrie().EnAdequation(ASens);
}

bool TImpressionEtiquettes::SontTaillesEnAdequation()
{
    TRenduEtiquette& e = OptionsEtiquette().RenduEtiquette();
    if (TCibleRapport* cible = FCibles->GetCible(TypeCibleRapport::impCibleImprimante))
        e.SetMinimalPadding(cible->Options().MargesNonImprimable);
    const TGeometrieEtiquettes g = Geometrie();
    const int32_t paddingX = int32_t((e.Padding.Gauche() + e.Padding.Droite()) * 100.0L);
    const int32_t paddingY = int32_t((e.Padding.Haut() + e.Padding.Bas()) * 100.0L);
    return g.EnAdequation(TSensEtiquettes::Horizontal) && g.EnAdequation(TSensEtiquettes::Vertical) && e.Largeur10eMM > paddingX &&
           e.Hauteur10eMM > paddingY;
}

void TImpressionEtiquettes::AdapterGouttieresAuxEtiquettes()
{
    OptionsEtiquette().GouttieresBlocs.Assign(OptionsEtiquette().RenduPlanche().Gouttieres);
}

void TImpressionEtiquettes::AdapterMargesAuxEtiquettes()
{
    FRapport->Options().MargesPage.Assign(OptionsEtiquette().RenduPlanche().Marges);
}

bool TImpressionEtiquettes::LancerImpression(const std::vector<QStringList>& AAdresses, bool AApercu)
{
    if (AAdresses.empty())
        return false;
    if (!SontTaillesEnAdequation()) {
        if (Alerte)
            Alerte(QStringLiteral("Impression impossible !"),
                   QStringLiteral("Les tailles respectives de la planche, des étiquettes et des gouttières ne sont pas en "
                                  "adéquation.\r\nIl est impératif de les redéfinir."));
        return false;
    }
    AdapterMargesAuxEtiquettes();
    AdapterGouttieresAuxEtiquettes();
    FImprimable->Adresses = AAdresses;
    try {
        if (AApercu)
            return AfficherApercu && AfficherApercu(*FRapport);
        return FRapport->Lancer();
    } catch (const std::exception& e) {
        FRapport->LibererCanevasPages(true);
        if (!TExceptionImpression::Traiter(e))
            throw;
    }
    return false;
}

} // namespace orv
