/*
 * Links a list report to the panel where the user chooses the target, the data and the options.
 * InitInterface fills the panel with targets according to the user's rights, LireOptions and
 * EcrireOptions carry settings between a property tree, the report and the panel, and
 * LancementImpression prepares margins, font and job name before a preview or a print. The panel
 * is optional: once set up it is tested before use, so the report also works without one. Target
 * kinds read from settings go through CibleAutorisee before they reach the panel.
 */
#include "printing/rapportsliste/RapportListeOV.h"

#include "core/proprietes/Proprietes.h"
#include "controls/saisie/SXbsSkinComboBox.h"
#include "printing/cibles/CibleRapportImprimante.h"
#include "printing/cibles/CibleRapportMailImprimante.h"
#include "printing/cibles/CibleRapportPDF.h"
#include "printing/listes/DecompteImp.h"
#include "printing/listesimprimables/ImprimableDeListes.h"
#include "printing/listesimprimables/OptionsImprimableListe.h"
#include "printing/moteur/CibleRapport.h"
#include "printing/options/OptionsCible.h"
#include "printing/options/OptionsRapport.h"
#include "printing/plateforme/ImprimanteCourante.h"
#include "printing/panneauliste/SXSkinImprimanteListe.h"
#include "printing/rapport/CiblesRapportOV.h"
#include "printing/rapportsliste/CibleAutorisee.h"
#include "runtime/patience/PatienceSkinnee.h"
#include "users/base/DroitsFonctionnels.h"

#include <algorithm>

namespace orv {

using TC = TypeCibleRapport;
using TD = TypeChoixDonneesImp;

namespace {

const QString CleChoixDonnees = QStringLiteral("OptionsInterface.ChoixDonnees");
const QString CleCibleImpression = QStringLiteral("OptionsInterface.CibleImpression");
// The branch above the two dotted keys, which lets EcrireOptions clear both values with one
// deletion.
const QString CleOptionsInterface = QStringLiteral("OptionsInterface");
const QString CleOptionsCibles = QStringLiteral("OptionsCibles");
// When this key is present, LireOptions tries the older layout first.
const QString CleAncienne = QStringLiteral("OptionsTSXSkinImprimante");

// A key the reading needs: its absence stops the reading.
const TProprietes& SousArbre(const TProprietes& AProps, const QString& ACle)
{
    return *AProps.GetAvecException(ACle).EnProprietes();
}

// GetAvecException is called only for its exception: Get alone would turn a missing key into 0.
// The two readers below work the same way, and the layout readers turn the exception into a false
// result.
int32_t EntierExige(const TProprietes& AProps, const QString& ACle)
{
    (void)AProps.GetAvecException(ACle);
    return AProps.Get(ACle, int32_t(0));
}

bool BooleenExige(const TProprietes& AProps, const QString& ACle)
{
    (void)AProps.GetAvecException(ACle);
    return AProps.Get(ACle, false);
}

QString ChaineExigee(const TProprietes& AProps, const QString& ACle)
{
    (void)AProps.GetAvecException(ACle);
    return AProps.Get(ACle, QString());
}

// The range is checked before the cast. A value such as -1 becomes impCibleAucune, which
// CibleAutorisee then replaces by the printer or by another target.
TC CibleDepuisEntier(int32_t AValeur)
{
    return AValeur >= 0 && AValeur <= int32_t(TC::impCiblePublication) ? TC(AValeur) : TC::impCibleAucune;
}

} // namespace

TRapportListeOV::TRapportListeOV(const TIdentiteRapportOV& AIdentite, TServicesRapportListe AServices)
    : TRapportOV(AIdentite), FServices(AServices)
{
    Options().AvecPied = false;
    Options().Pied.clear();
    Options().Orientation = TPrinterOrientation::poPortrait;
    // These margins take effect only in LancementImpression, when AppliquerMargesPageDefaut is
    // set.
    for (int slot = 0; slot < 4; ++slot)
        FMargesPageDefaut.SetMarge(slot, 1.0L);
    CreerPatience = [](TSXPatienceOptions AOptions) { return CreerPatienceSkinnee(QString(), AOptions); };
    // Without a preview service the hook is not set here, and a launch through the preview then
    // returns false.
    if (FServices.Apercu)
        AfficherApercu = [this](TRapport& ARapport, std::function<bool()> ADialogue) {
            return FServices.Apercu(ARapport, FServices.Proprietaire, std::move(ADialogue));
        };
}

TRapportListeOV::~TRapportListeOV()
{
    // The panel's targets go with the panel: the report forgets the current one.
    SetCibleRapport(nullptr, TC::impCibleAucune);
    // The panel may outlive the report, so it must drop its pointer to it.
    if (FImprimanteListe)
        FImprimanteListe->SetRapport(nullptr);
}

TSXSkinImprimanteListe* TRapportListeOV::ImprimanteListe() const
{
    return FImprimanteListe.data();
}

TypeCibleRapport TRapportListeOV::CibleAutorisee(TypeCibleRapport ACible) const
{
    // The orv:: prefix is required: inside the class the plain name finds this one-argument member
    // and not the free function.
    return orv::CibleAutorisee(ACible, FServices.Droits);
}

void TRapportListeOV::InitInterface(TSXSkinImprimanteListe& APanneau, Possede<TCibleRapportMailImprimante> ACibleMail)
{
    FImprimanteListe = &APanneau;
    // Must come before ViderCibles, since the report may still point to one of the targets which
    // that call takes out of the panel.
    SetCibleRapport(nullptr, TC::impCibleAucune);
    // The panel shows the current printer and measures its margins through the same printer.
    IImprimanteCourante& imprimante = FServices.Imprimante;
    APanneau.Imprimantes = &imprimante;
    // The lambda holds a reference to the printer service, which must live as long as the panel
    // can call it. No default printer gives an empty name.
    APanneau.NomImprimanteCourante = [&imprimante] {
        const std::optional<TInfosImprimante> i = imprimante.ImprimanteParDefaut();
        return i ? i->Nom : QString();
    };
    APanneau.ChoisirImprimanteCourante = [&imprimante](const QString& ANom) { (void)imprimante.ChoisirImprimante(ANom); };
    APanneau.ViderCibles();
    const TypeDroitsFonctionnels& d = FServices.Droits;
    // Both a supplied e-mail target and the e-mail right are needed. With these but no printing
    // right, the printer target is still added below, its last argument being false.
    const bool mail = ACibleMail && d.ActivationEnvoiMails;
    // An e-mail print needs the printer target even when the user may not print.
    if (d.ActivationImpressions || mail)
        APanneau.AjouterCible(FairePossede<TCibleRapportImprimanteOV>(*this, FServices.Imprimante, FServices.OptionsCommunes),
                              TC::impCibleImprimante, d.ActivationImpressions);
    if (d.ActivationGenerationPDF)
        APanneau.AjouterCible(
            FairePossede<TCibleRapportPDFOV>(*this, FServices.Imprimante, FServices.Dialogues, FServices.OptionsCommunes),
            TC::impCiblePDF, true);
    if (mail)
        APanneau.AjouterCible(std::move(ACibleMail), TC::impCibleMail, true);
    APanneau.SetRapport(this);
    // Has to follow the AjouterCible calls, because it also turns the document sizes held by the
    // PDF and e-mail targets it finds in the panel.
    SetOrientationPortraitParDefaut(true);
}

void TRapportListeOV::InitInterface(TSXSkinImprimanteListe& APanneau)
{
    InitInterface(APanneau, nullptr);
}

void TRapportListeOV::SetOrientationPortraitParDefaut(bool APortrait)
{
    Options().Orientation = APortrait ? TPrinterOrientation::poPortrait : TPrinterOrientation::poLandscape;
    if (!FImprimanteListe)
        return;
    // An entry is null when the panel has no such target, and the loop passes over it.
    TOptionsCibleImage* images[] = {FImprimanteListe->GetCiblePDF() ? &FImprimanteListe->GetCiblePDF()->OptionsPDF() : nullptr,
                                    FImprimanteListe->GetCibleMail() ? &FImprimanteListe->GetCibleMail()->OptionsEmail() : nullptr};
    for (TOptionsCibleImage* o : images) {
        if (!o)
            continue;
        TRenduImage& r = o->RenduImage;
        const int32_t l = r.TailleDocumentPersonnaliseX();
        const int32_t h = r.TailleDocumentPersonnaliseY();
        // Sorting the two sides instead of swapping them makes a repeated call harmless: 210 × 297
        // in landscape becomes 297 × 210 and stays so the second time.
        const int32_t petit = std::min(l, h);
        const int32_t grand = std::max(l, h);
        r.SetTailleDocumentPersonnaliseX(APortrait ? petit : grand);
        r.SetTailleDocumentPersonnaliseY(APortrait ? grand : petit);
    }
}

TImprimableListe& TRapportListeOV::GetImprimableListe() const
{
    // The cast is on a reference, so a first printable of another type throws std::bad_cast
    // instead of giving null. Printable 0 must exist.
    return dynamic_cast<TImprimableListe&>(*GetImprimable(0));
}

TOptionsImprimableListe& TRapportListeOV::GetOptionsImprimable() const
{
    return GetImprimableListe().OptionsListe();
}

TSXSkinListeParametrable* TRapportListeOV::GetListeParametrable() const
{
    return FImprimanteListe ? FImprimanteListe->ListeParametrable() : nullptr;
}

// ---- Settings ----

bool TRapportListeOV::LireOptions(const TProprietes& AProprietes)
{
    bool lu = false;
    try {
        // Puts the panel back on the printer, or on what the rights give in its place, so that
        // settings without a readable target do not keep the previous choice.
        if (FImprimanteListe)
            FImprimanteListe->AffecterCibleImpression(CibleAutorisee(TC::impCibleImprimante));
        const TProprietes* ancienne =
            AProprietes.ProprieteExiste(CleAncienne) ? AProprietes.GetAvecException(CleAncienne).EnProprietes() : nullptr;
        // If the older layout cannot be read to its end, the newer one is tried over whatever was
        // already applied.
        lu = ancienne && LireAncienneDisposition(*ancienne);
        if (!lu)
            lu = LireNouvelleDisposition(AProprietes);
    } catch (...) {
        // Reached by exceptions other than a missing property in the newer layout. The panel is
        // refreshed here too, as part of its settings may have changed.
        if (FImprimanteListe)
            FImprimanteListe->Actualiser();
        throw;
    }
    if (FImprimanteListe)
        FImprimanteListe->Actualiser();
    return lu;
}

// A missing key gives false, but values read before it stay applied. Without a panel the interface
// and target keys are not required.
bool TRapportListeOV::LireNouvelleDisposition(const TProprietes& AProprietes)
{
    try {
        TRapportOV::LireOptions(AProprietes);
        if (FImprimanteListe) {
            // A number outside the known choices is ignored and leaves the panel's data choice as
            // it was.
            const int32_t choix = EntierExige(AProprietes, CleChoixDonnees);
            if (choix >= 0 && choix <= int32_t(TD::impTout))
                FImprimanteListe->SetChoixDonnees(TD(choix));
            FImprimanteListe->AffecterCibleImpression(
                CibleAutorisee(CibleDepuisEntier(EntierExige(AProprietes, CleCibleImpression))));
            FImprimanteListe->ListeCibles().LireOptions(SousArbre(AProprietes, CleOptionsCibles));
        }
        return true;
    } catch (const EExceptionProprieteInexistante&) {
        return false;
    }
}

// Any standard exception ends this reading with false, not just a missing property, and
// LireOptions then goes on to the newer layout.
bool TRapportListeOV::LireAncienneDisposition(const TProprietes& A)
{
    try {
        if (FImprimanteListe) {
            // Selection wins over extraction, and neither means everything. The extraction key is
            // required only when selection is false.
            const TD choix = BooleenExige(A, QStringLiteral("Ressource.Selection"))    ? TD::impSelection
                             : BooleenExige(A, QStringLiteral("Ressource.Extraction")) ? TD::impExtraction
                                                                                        : TD::impTout;
            FImprimanteListe->SetChoixDonnees(choix);
            FImprimanteListe->AffecterCibleImpression(
                CibleAutorisee(CibleDepuisEntier(EntierExige(A, QStringLiteral("CibleImpression")))));
        }
        Options().LireProps(SousArbre(A, QStringLiteral("OptionsReport")));
        // Set after LireProps so that this key has the last word on the footer.
        Options().AvecPied = BooleenExige(A, QStringLiteral("OptionsReport.AvecPied"));
        TOptionsImprimableListe& liste = GetOptionsImprimable();
        liste.AvecTitre = BooleenExige(A, QStringLiteral("OptionsReport.AvecEntete"));
        liste.Titre = ChaineExigee(A, QStringLiteral("OptionsReport.TexteEntete"));
        // The footer is stored as one text and cut at each newline. An empty text gives one empty
        // line, not an empty list.
        Options().Pied = ChaineExigee(A, QStringLiteral("OptionsReport.TextePied")).split(QLatin1Char('\n'));
        liste.Police.TailleSouhaitee = EntierExige(A, QStringLiteral("OptionsReport.Police.TailleSouhaitee"));
        liste.Police.TailleMin = EntierExige(A, QStringLiteral("OptionsReport.Police.TailleMin"));
        liste.Police.Nom = ChaineExigee(A, QStringLiteral("OptionsReport.Police.Nom"));
        if (FImprimanteListe) {
            const std::pair<TC, const char*> cibles[] = {{TC::impCibleImprimante, "OptionsReport.CibleImprimante"},
                                                         {TC::impCiblePDF, "OptionsReport.CiblePDF"},
                                                         {TC::impCibleMail, "OptionsReport.CibleEmail"}};
            // A target's branch is required only if the panel holds that target, so its absence
            // does not stop a user who lacks the right to it.
            for (const auto& [genre, cle] : cibles)
                if (TCibleRapport* c = FImprimanteListe->ListeCibles().GetCible(genre))
                    c->LireOptions(SousArbre(A, QString::fromLatin1(cle)));
        }
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

bool TRapportListeOV::EcrireOptions(TProprietes& AProprietes)
{
    const bool ecrit = TRapportOV::EcrireOptions(AProprietes);
    // Without a panel, this method leaves the stored interface choices and target options alone.
    if (!FImprimanteListe)
        return ecrit;
    AProprietes.Supprimer(CleOptionsInterface, true);
    AProprietes.Affecter(CleChoixDonnees, TypeValeurProp::DepuisInteger(int32_t(FImprimanteListe->ChoixDonnees())));
    AProprietes.Affecter(CleCibleImpression, TypeValeurProp::DepuisInteger(int32_t(FImprimanteListe->CibleImpression())));
    AProprietes.Supprimer(CleOptionsCibles, true);
    // The empty branch must exist before the targets write into it, because GetAvecException
    // throws on a missing key. Deleting the old branch first keeps entries of absent targets from
    // surviving.
    AProprietes.Ajouter(CleOptionsCibles, TypeValeurProp::DepuisProprietes(FairePossede<TProprietes>()));
    FImprimanteListe->ListeCibles().EcrireOptions(*AProprietes.GetAvecException(CleOptionsCibles).EnProprietes());
    return ecrit;
}

// ---- Progress and launch ----

void TRapportListeOV::LancerProgression(TSXPatienceOptions AOptions)
{
    // An unset hook gives a null progression, which is still stored and so replaces the previous
    // one.
    IPtr<IProgression> p = CreerPatience ? CreerPatience(AOptions) : IPtr<IProgression>();
    SetProgression(p);
    if (p)
        p->Afficher();
}

void TRapportListeOV::ArreterProgression()
{
    // Hidden first, because the next call makes the report let go of it.
    if (const IPtr<IProgression>& p = Progression())
        p->Masquer();
    SetProgression(nullptr);
}

bool TRapportListeOV::LancementImpression(bool AViaApercu)
{
    // A direct print asks the dialogue here and stops if it is refused. For a preview the dialogue
    // is handed on to AfficherApercu instead; with no dialogue set, printing goes ahead.
    if (!AViaApercu && FDialogueImpression && !FDialogueImpression())
        return false;
    TMarges copie;
    copie.Assign(Options().MargesPage);
    // Puts the margins back on every way out, exceptions included. Its object is declared after
    // copie and is therefore destroyed before it, while the copy can still be read.
    struct TRestauration
    {
        TMarges& Marges;
        const TMarges& Copie;
        ~TRestauration() { Marges.Assign(Copie); }
    } restauration{Options().MargesPage, copie};
    if (AppliquerMargesPageDefaut)
        Options().MargesPage.Assign(FMargesPageDefaut);
    TImprimableListe& imprimable = GetImprimableListe();
    imprimable.PropagerPolice();
    // An empty job name takes the list title. Unlike the margins, it is not put back after the
    // launch.
    if (Options().NomDuJob.isEmpty())
        Options().NomDuJob = imprimable.OptionsListe().Titre;
    try {
        if (AViaApercu) {
            if (const IPtr<IProgression>& p = Progression())
                p->Masquer();
            // The copies list updated below counts from index 0: 3 copies select index 2, and 0
            // copies are held at index 0.
            const bool lance = AfficherApercu ? AfficherApercu(*this, FDialogueImpression) : false;
            // The copies chosen in the preview come back to the panel.
            if (GetTypeCibleRapport() == TC::impCibleImprimante && FImprimanteListe && FImprimanteListe->GetCibleImprimante())
                FImprimanteListe->ELabelCopies->InitIndex(
                    std::max(0, FImprimanteListe->GetCibleImprimante()->OptionsImprimante().NbCopies - 1));
            return lance;
        }
        return Lancer();
    } catch (...) {
        // Pages already built are released when a preview or a print throws, and the exception
        // then goes on to the caller.
        LibererPages();
        throw;
    }
}

} // namespace orv
