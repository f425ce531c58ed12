/*
 * Builds the print dialog for course programmes, where the user prints either the programme of the
 * selected lines or those of a group of teachers. Radio and box handlers write to the printable's
 * options or to the data choice of the print panel, and those that change what is available call
 * Activer, which recomputes the enabled states. ReglagesLus does the opposite: it brings stored
 * options onto the controls, correcting choices that have become empty. At run time PreparerLignes
 * gets the programme numbers from ProgrammesAImprimer and passes them to the printable.
 */
#include "screens/impression/rapports/FicheImpProgramme.h"

#include "controls/cases/SXSkinCheckBox.h"
#include "controls/cases/SXSkinRadioButton.h"
#include "controls/mobilier/ControlesFiche.h"
#include "controls/mobilier/SXSkinGroupBox.h"
#include "controls/saisie/SansEvenement.h"
#include "printing/panneauliste/SXSkinImprimanteListe.h"
#include "screens/impression/rapports/MondeImpressionProgramme.h"
#include "printing/rapportsliste/RapportListeOV.h"
#include "runtime/traduction/TxtOuDefaut.h"

namespace orv {

namespace {

using TD = TypeChoixDonneesImp;

constexpr int32_t KHauteurFicheProgramme = 535;

} // namespace

TFicheImpProgramme::TFicheImpProgramme(IMondeImpressionProgramme& AMonde, QWidget* AProprietaire)
    : TFicheImpRapportListe(AMonde,
                            {QStringLiteral("ImpProgramme"), QStringLiteral("Impression des programmes des cours"),
                             QStringLiteral("Programmes des cours"), KHauteurFicheProgramme},
                            AProprietaire),
      FMonde(AMonde)
{
    // Must come before the rest of the constructor: the empty-data test, the number of selected
    // lines and the radio captions all read this count.
    DecompteModifiable() = FMonde.Decompte();
    if (Decompte().GetDecompteChoix(TD::impTout).Total() == 0)
        SignalerAucuneDonnee();
    // The world is asked for the selected lines only when a teacher is selected. The result counts
    // lines, not distinct programmes: three lines of one programme give 3, and the rest of the
    // class only tests whether it is above 0.
    FNbPrgSelectionne = Decompte().GetDecompteChoix(TD::impSelection).Total() == 0
                            ? 0
                            : int32_t(FMonde.ProgrammesDesLignesSelectionnees().size());
    // Builds the end of a caption from the count, for example " (2)" for two teachers.
    const auto nombre = [this](TD AChoix) {
        return QStringLiteral(" (") + QString::number(Decompte().GetDecompteChoix(AChoix).Total()) + u')';
    };
    GBChoixDonnees = Groupe(this, "GBChoixDonnees", TxtOuDefaut(u"EcrImpProgrammeDonnees", QStringLiteral("Données à imprimer")) + u' ',
                            QRect(0, 0, Largeur - 30, 96));
    RBLeProgramme = Controle<TSXSkinRadioButton>(GBChoixDonnees, "RBLeProgramme", QRect(10, 18, 400, 20));
    RBLeProgramme->SetCaption(TxtOuDefaut(u"EcrImpProgrammeLeProgramme", QStringLiteral("Uniquement le programme sélectionné")));
    RBEnseignant = Controle<TSXSkinRadioButton>(GBChoixDonnees, "RBEnseignant", QRect(10, 42, 400, 20));
    RBEnseignant->SetCaption(TxtOuDefaut(u"EcrImpProgrammeEnseignants", QStringLiteral("Les programmes des enseignants...")));
    // Apart from the two choices above: radio buttons of one parent exclude each other.
    auto* panneau = Controle<QWidget>(GBChoixDonnees, "PanelSElExtTous", QRect(20, 64, Largeur - 60, 24));
    RBSelection = Controle<TSXSkinRadioButton>(panneau, "RBSelection", QRect(10, 2, 150, 20));
    RBSelection->SetCaption(TxtOuDefaut(u"EcrImpProgrammeSelectionnes", QStringLiteral("Sélectionnés")) + nombre(TD::impSelection));
    RBExtraction = Controle<TSXSkinRadioButton>(panneau, "RBExtraction", QRect(165, 2, 150, 20));
    RBExtraction->SetCaption(TxtOuDefaut(u"EcrImpProgrammeExtraits", QStringLiteral("Extraits")) + nombre(TD::impExtraction));
    RBTout = Controle<TSXSkinRadioButton>(panneau, "RBTout", QRect(320, 2, 150, 20));
    RBTout->SetCaption(TxtOuDefaut(u"EcrImpProgrammeTous", QStringLiteral("Tous")) + nombre(TD::impTout));
    // Each handler acts only when its radio is ticked, so a notification from the one being
    // unticked changes nothing.
    for (TSXSkinRadioButton* rb : {RBLeProgramme, RBEnseignant})
        rb->OnClick = [this](TSXCustomCBRB& ARadio) {
            if (ARadio.Checked())
                RBChoixDonneesClick();
        };
    RBSelection->OnClick = [this](TSXCustomCBRB& R) { if (R.Checked()) ChoisirDonnees(TD::impSelection); };
    RBExtraction->OnClick = [this](TSXCustomCBRB& R) { if (R.Checked()) ChoisirDonnees(TD::impExtraction); };
    RBTout->OnClick = [this](TSXCustomCBRB& R) { if (R.Checked()) ChoisirDonnees(TD::impTout); };
    GBContenu = Groupe(this, "GBContenu", EntreBlancs(TxtOuDefaut(u"EcrImpProgrammeSautDePage", QStringLiteral("Saut de page"))),
                       QRect(0, 0, Largeur - 30, 44));
    CBSdpApresProf = Case(GBContenu, "CBSdpApresProf",
                          TxtOuDefaut(u"EcrImpProgrammeApresEnseignant", QStringLiteral("Après chaque enseignant")), QRect(10, 18, 220, 18));
    CBSdpApresProf->OnClick = [this](TSXCustomCBRB&) { CBSdpApresProfClick(); };
    CBSdpApresProg = Case(GBContenu, "CBSdpApresProg",
                          TxtOuDefaut(u"EcrImpProgrammeApresProgramme", QStringLiteral("Après chaque programme")), QRect(240, 18, 220, 18));
    CBSdpApresProg->OnClick = [this](TSXCustomCBRB&) { CBSdpApresProgClick(); };
    TSXSkinImprimanteListe& p = *QRVCLImprimante1;
    // The panel's own data choice is replaced by the radios above, but the panel still holds the
    // chosen value: ChoisirDonnees sets it there and ProgrammesAImprimer reads it back.
    p.SetAvecChoixDonnees(false);
    // Same height as GBChoixDonnees, which fills this place below; the two values have to change
    // together.
    p.SetHauteurPanel(TypePanelInsertion::PanelSurChoixDonnees, 96);
    TerminerPanneau();
    p.AffectationPanelInsertion(TypePanelInsertion::PanelSurChoixDonnees, GBChoixDonnees, TAlign::alClient);
    p.AffectationOptions(GBContenu, TAlign::alTop);
}

TFicheImpProgramme::~TFicheImpProgramme() = default;

TImprimableProgramme& TFicheImpProgramme::FaireImprimable(TRapportListeOV& ARapport)
{
    return ARapport.CreerImprimable<TImprimableProgramme>(FMonde.Source());
}

// Brings stored options onto the controls without raising clicks, so the options and the enabled
// states have to be brought into line here by hand.
void TFicheImpProgramme::ReglagesLus()
{
    if (!Imprimable())
        return;
    TOptionsProgramme& o = Imprimable()->OptionsProgramme();
    // Has to precede the next line, which reads the enabled state: a stored "selected programme"
    // is dropped when no line is selected now.
    RBLeProgramme->setEnabled(FNbPrgSelectionne > 0);
    const bool leProgramme = o.FPrgSelectionne && RBLeProgramme->isEnabled();
    CocherRadioSansClic(*RBLeProgramme, leProgramme);
    CocherRadioSansClic(*RBEnseignant, !leProgramme);
    CocherCaseSansClic(*CBSdpApresProf, o.FSdpApresEnseignant);
    CocherCaseSansClic(*CBSdpApresProg, o.FSdpApresProgramme);
    // Written back so that the option agrees with the radio shown, even when the stored choice
    // could not be kept.
    o.FPrgSelectionne = leProgramme;
    // The data choice falls back on a choice that holds teachers.
    const auto total = [this](TD AChoix) { return Decompte().GetDecompteChoix(AChoix).Total(); };
    TD choix = QRVCLImprimante1->ChoixDonnees();
    // The two tests run in this order so that the fallback can go two steps. With 0 selected, 0
    // extracted and 5 in all, the choice passes from selection to extraction, then to all; with 1
    // extracted it stops at extraction.
    if (choix == TD::impSelection && total(TD::impSelection) == 0)
        choix = TD::impExtraction;
    if (choix == TD::impExtraction && total(TD::impExtraction) == 0)
        choix = TD::impTout;
    QRVCLImprimante1->SetChoixDonnees(choix);
    CocherRadioSansClic(*RBSelection, choix == TD::impSelection);
    CocherRadioSansClic(*RBExtraction, choix == TD::impExtraction);
    CocherRadioSansClic(*RBTout, choix == TD::impTout);
    // Comes last because it reads the ticks set above.
    Activer();
}

// Recomputes every dependent enabled state from the ticks, and changes no tick or option, so a
// greyed box keeps its value for later.
void TFicheImpProgramme::Activer()
{
    const bool enseignants = RBEnseignant->Checked();
    CBSdpApresProf->setEnabled(enseignants);
    // Relies on the line before, since it reads the enabled state of CBSdpApresProf: with
    // RBLeProgramme chosen, that box is greyed, and this one follows even if the other is ticked.
    CBSdpApresProg->setEnabled(CBSdpApresProf->Checked() && CBSdpApresProf->isEnabled());
    RBSelection->setEnabled(enseignants && Decompte().GetDecompteChoix(TD::impSelection).Total() > 0);
    RBExtraction->setEnabled(enseignants && Decompte().GetDecompteChoix(TD::impExtraction).Total() > 0);
    // No count is tested here: a total of 0 was already reported by the constructor.
    RBTout->setEnabled(enseignants);
}

void TFicheImpProgramme::ChoisirDonnees(TypeChoixDonneesImp AChoix)
{
    QRVCLImprimante1->SetChoixDonnees(AChoix);
}

void TFicheImpProgramme::RBChoixDonneesClick()
{
    if (Imprimable())
        Imprimable()->OptionsProgramme().FPrgSelectionne = RBLeProgramme->Checked();
    // Called even without a printable, so the controls follow the radios in any case.
    Activer();
}

void TFicheImpProgramme::CBSdpApresProfClick()
{
    if (Imprimable())
        Imprimable()->OptionsProgramme().FSdpApresEnseignant = CBSdpApresProf->Checked();
    Activer();
}

// No other control depends on this box, so Activer is not needed.
void TFicheImpProgramme::CBSdpApresProgClick()
{
    if (Imprimable())
        Imprimable()->OptionsProgramme().FSdpApresProgramme = CBSdpApresProg->Checked();
}

// The order is that of first appearance, and a programme met again is skipped: lines giving 7, 7,
// 9 yield 7, 9. The list is empty when the teachers of the choice have no programme.
std::vector<uint32_t> TFicheImpProgramme::ProgrammesAImprimer()
{
    std::vector<uint32_t> programmes;
    // Offered only with selected lines; not the button's enabled state, which follows the
    // dialog's (the waiting box of a run disables it).
    if (RBLeProgramme->Checked() && FNbPrgSelectionne > 0) {
        for (const uint32_t p : FMonde.ProgrammesDesLignesSelectionnees())
            AjouterProgrammeUneFois(programmes, p);
        return programmes;
    }
    // The teachers come from the choice held by the panel at the time of the call, so a change of
    // radio counts for the next run without further work.
    for (const uint32_t e : FMonde.EnseignantsAImprimer(QRVCLImprimante1->ChoixDonnees()))
        for (const uint32_t p : FMonde.ProgrammesDeLEnseignant(e))
            AjouterProgrammeUneFois(programmes, p);
    return programmes;
}

bool TFicheImpProgramme::PreparerLignes()
{
    const std::vector<uint32_t> programmes = ProgrammesAImprimer();
    // An empty list or a missing printable refuses the run before Init is reached.
    if (programmes.empty() || !Imprimable())
        return false;
    Imprimable()->Init(programmes);
    return true;
}

} // namespace orv
