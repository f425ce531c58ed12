/*
 * Builds the presence print dialog, keeps the options of its two prints, the weeks list and the
 * calendar, and hands rows and options to the report. Changing the print updates FOptions and has
 * the report made again through RecreerRapport; CreerRapport then records in FModeRapport which
 * print that report serves. FBranches holds private copies of both prints' settings:
 * ChargerBranches fills them from the dialog's tree, ReglagesLus reads the options out of them and
 * EcrireOptionsFiche writes them back. LancerImpression passes the current state to the printable
 * just before printing.
 */
#include "screens/impression/presence/FicheImpDomaineDePresence.h"

#include "controls/boutons/SXbsSkinButton.h"
#include "controls/cases/SXSkinCheckBox.h"
#include "controls/cases/SXSkinRadioButton.h"
#include "controls/mobilier/ControlesFiche.h"
#include "controls/mobilier/PastillesCouleur.h"
#include "controls/mobilier/SXSkinGroupBox.h"
#include "core/proprietes/Proprietes.h"
#include "printing/options/ProprietesOptions.h"
#include "platform/rtl/Possede.h"
#include "printing/panneauliste/SXSkinImprimanteListe.h"
#include "printing/panneauliste/SXSkinListeParametrable.h"
#include "printing/rapportsliste/RapportOldListeOV.h"
#include "runtime/traduction/TxtOuDefaut.h"
#include "screens/impression/presence/GenreDomaineDePresence.h"
#include "screens/impression/presence/GestionnaireColonnesDomaineDePresence.h"
#include "screens/impression/presence/ImprimableDomaineDePresence.h"
#include "screens/impression/presence/MondeImpressionDomaineDePresence.h"

#include <QLabel>

namespace orv {

namespace {

using TD = TypeChoixDonneesImp;

// The swatches are written and read back under this one property name, so MontrerCouleurs,
// ChoixCouleur and CouleurPanneau must keep sharing it.
const char* const KProprieteCouleurPresence = "couleurDomaineDePresence";
constexpr int32_t KHauteurFichePresence = 670;

QLabel* Etiquette(QWidget* AParent, const char* ANom, const QString& ATexte, const QRect& AGeometrie)
{
    auto* l = FairePossede<QLabel>(AParent).release(); // owned by its parent
    l->setObjectName(QString::fromLatin1(ANom));
    l->setText(ATexte);
    l->setGeometry(AGeometrie);
    return l;
}

// Index of a print in FBranches: 0 for the weeks, 1 for the calendar. It must pair with
// CleBranche, which gives the settings key for the same flag.
size_t Branche(bool AEstCalendrier)
{
    return AEstCalendrier ? 1 : 0;
}

const QString& CleBranche(bool AEstCalendrier)
{
    return AEstCalendrier ? KBrancheCalendrierPresence : KBrancheSemainesPresence;
}

} // namespace

TFicheImpDomaineDePresence::TFicheImpDomaineDePresence(IMondeImpressionDomaineDePresence& AMonde,
                                                       const TGenreDomaineDePresence& AGenre, QWidget* AProprietaire)
    : TFicheImpressionListeDe(AMonde, {AGenre.NomFiche, AGenre.TitreFenetre.Texte(), AGenre.Liste, 1, false, KHauteurFichePresence},
                              AProprietaire),
      FMonde(AMonde), FGenre(AGenre)
{
    const TypeDecompteDonneesImp d = FMonde.Decompte();
    Decompter(d.GetDecompteChoix(TD::impSelection).Total(), d.GetDecompteChoix(TD::impExtraction),
              d.GetDecompteChoix(TD::impTout));
    // The genre's and the world's defaults stand until ReglagesLus reads a branch over them.
    FOptions.AvecNumeroSemaine = FGenre.AvecNumeroSemaineParDefaut;
    FOptions.CalendrierAImprimer = FGenre.CalendrierParDefaut;
    FOptions.Couleurs = FMonde.CouleursParDefaut();
    Construire();
}

TFicheImpDomaineDePresence::~TFicheImpDomaineDePresence() = default;

void TFicheImpDomaineDePresence::Construire()
{
    const QString semaines = TxtOuDefaut(u"ecrImpDiplomeDomaineDePresenceSemaine", QStringLiteral("Semaines de présence"));
    GBChoixImpression = Groupe(this, "GBChoixImpression",
                               TxtOuDefaut(u"SupImpressionChoisissezVotreImpression", QStringLiteral("Choisissez votre impression")),
                               QRect(0, 0, 515, 44));
    RBSemainePresence = Radio(GBChoixImpression, "RBSemainePresence", semaines, QRect(10, 18, 220, 18));
    RBCalendrier = Radio(GBChoixImpression, "RBCalendrier", FGenre.TitreCalendrier.Texte(), QRect(250, 18, 260, 18));
    // FAffichage mutes the handler while MettreAJourControles sets the buttons itself. The Checked
    // test lets only the button being turned on act, so one switch does not run twice.
    RBSemainePresence->OnClick = [this](TSXCustomCBRB& R) {
        if (!FAffichage && R.Checked())
            RBSemainePresenceClick();
    };
    RBCalendrier->OnClick = [this](TSXCustomCBRB& R) {
        if (!FAffichage && R.Checked())
            RBCalendrierClick();
    };

    GroupColorBox = Groupe(this, "GroupColorBox", EntreBlancs(TxtOuDefaut(u"SupConstCouleur1", QStringLiteral("Couleur"))),
                           QRect(0, 0, 515, 72));
    (void)Etiquette(GroupColorBox, "Label1", semaines, QRect(10, 20, 200, 18));
    (void)Etiquette(GroupColorBox, "Label2",
                    TxtOuDefaut(u"ecrImpDiplomeDomaineDePresenceFondAlterne", QStringLiteral("Fond alterné")),
                    QRect(10, 44, 200, 18));
    // Panel1 stands on the line of the presence colour; Panel2 and Panel3 share the line of the
    // alternating background. ChoixCouleur reads them back in this order.
    Panel1 = PastilleCouleur(GroupColorBox, "Panel1", QRect(215, 20, 40, 18));
    Panel2 = PastilleCouleur(GroupColorBox, "Panel2", QRect(215, 44, 40, 18));
    Panel3 = PastilleCouleur(GroupColorBox, "Panel3", QRect(260, 44, 40, 18));
    // The pointer p is captured by value, since the loop variable is gone when a swatch is
    // clicked.
    for (QWidget* p : {Panel1, Panel2, Panel3})
        SurClicPastille(p, [this, p] { ChoixCouleur(p); });
    Button1 = Controle<TSXbsSkinButton>(GroupColorBox, "Button1", QRect(320, 30, 180, 22));
    Button1->SetCaption(TxtOuDefaut(u"ecrImpDiplomeDomaineDePresenceRetablirCouleursDefaut",
                                    QStringLiteral("Rétablir les couleurs par défaut")));
    Button1->OnClick = [this] { Button1Click(); };

    GroupBoxContenuDetaille = Groupe(this, "GroupBoxContenuDetaille",
                                     EntreBlancs(TxtOuDefaut(u"SupImpressionContenu", QStringLiteral("Contenu"))),
                                     QRect(0, 0, 515, 72));
    RBMensuel = Radio(GroupBoxContenuDetaille, "RBMensuel", FGenre.Mensuel.Texte(), QRect(10, 18, 220, 18));
    RBAnnuel = Radio(GroupBoxContenuDetaille, "RBAnnuel", FGenre.Annuel.Texte(), QRect(250, 18, 220, 18));
    RBMensuel->OnClick = [this](TSXCustomCBRB& R) {
        if (!FAffichage && R.Checked())
            RBMensuelClick();
    };
    RBAnnuel->OnClick = [this](TSXCustomCBRB& R) {
        if (!FAffichage && R.Checked())
            RBAnnuelClick();
    };
    // Without this genre flag the box is not made and CheckBoxNumeroSemaine stays null, hence the
    // null tests wherever it is used.
    if (FGenre.AvecMoisAImprimer) {
        CheckBoxNumeroSemaine = Case(GroupBoxContenuDetaille, "CheckBoxNumeroSemaine",
                                     TxtOuDefaut(u"EcrImpCalendrierImprimerNumeroSemaine",
                                                 QStringLiteral("Imprimer le numéro des semaines")),
                                     QRect(10, 44, 300, 18));
        CheckBoxNumeroSemaine->OnClick = [this](TSXCustomCBRB&) {
            if (!FAffichage)
                CheckBoxNumeroSemaineClick();
        };
    }
    QRVCLImprimante1->AffectationPanelInsertion(TypePanelInsertion::PanelSurChoixDonnees, GBChoixImpression, TAlign::alClient);
    QRVCLImprimante1->AffectationOptions(GroupColorBox, TAlign::alTop);
    // The calendar's layout at the top-left of the same tab, in the colours' place: each print
    // shows its own.
    QRVCLImprimante1->AffectationOptions(GroupBoxContenuDetaille, TAlign::alNone);
    GroupBoxContenuDetaille->move(0, 0);
}

// Const because ReglagesRapport, itself const, calls it; the members it fills are mutable. The
// settings tree is recognised by its address, so the copies are made again only when OptionsFiche
// returns another tree.
void TFicheImpDomaineDePresence::ChargerBranches() const
{
    // The second test matters when there are no settings at all: both pointers are then null and
    // equal, yet the branches must still be made once, because other methods dereference them.
    TProprietes* reglages = OptionsFiche();
    if (reglages == FReglagesCharges && FBranches[0])
        return;
    FReglagesCharges = reglages;
    // A local copy, so that loading leaves FOptions alone; CreerRapport decides whether the saved
    // print is applied.
    bool estCalendrier = FOptions.EstCalendrier;
    // Both branches start as empty trees, so a branch missing from the settings gives an empty
    // tree and not a null pointer.
    for (size_t b = 0; b < FBranches.size(); ++b)
        FBranches[b] = FairePossede<TProprietes>();
    if (!reglages)
        return;
    AssurerBranchesDomaineDePresence(*reglages, estCalendrier);
    // Copies, not pointers into the dialog's tree: what is edited here reaches that tree only
    // through EcrireOptionsFiche.
    for (const bool calendrier : {false, true})
        if (const TProprietes* branche = reglages->Get(CleBranche(calendrier), static_cast<TProprietes*>(nullptr)))
            FBranches[Branche(calendrier)] = branche->CreerCopie();
    // Set once; a tree loaded later does not replace the first saved choice.
    if (!FEstCalendrierSauve)
        FEstCalendrierSauve = estCalendrier;
}

// Runs at the first showing and again after a change of print. The branches are loaded first
// because the saved choice of print comes with them, and that choice decides everything below.
Possede<TRapportListeOV> TFicheImpDomaineDePresence::CreerRapport(TServicesRapportListe AServices)
{
    ChargerBranches();
    // The print shown is the saved one at the first showing only; a print format applied
    // later gives its settings to the print shown.
    if (!FModeLu && FEstCalendrierSauve) {
        // Marked only once a saved choice exists, so a report made before there are settings does
        // not use up the single chance to apply it.
        FModeLu = true;
        FOptions.EstCalendrier = *FEstCalendrierSauve;
    }
    // From here the report's settings belong to this print. FOptions.EstCalendrier may move ahead
    // of it: after a click on the calendar it is true while FModeRapport is still false, so the
    // weeks report is saved in the weeks branch.
    FModeRapport = FOptions.EstCalendrier;
    auto rapport = FairePossede<TRapportOldListeOV>(FMonde.IdentiteRapport(), AServices);
    // FImprimable is set anew with each report; a pointer kept from an earlier report must not be
    // used after this.
    FImprimable = &rapport->CreerImprimable<TImprimableDomaineDePresence>(FMonde.Colonnes(), *SXSkinListeParametrable, FGenre);
    return rapport;
}

IPtr<TGestionnaireColonnes> TFicheImpDomaineDePresence::CreerGestionnaire()
{
    return GestionnaireListe(FGenre);
}

QString TFicheImpDomaineDePresence::TitrePage() const
{
    return FOptions.EstCalendrier ? FGenre.TitreCalendrier.Texte() : FGenre.TitreSemaines.Texte();
}

// Gives the report the copy of its own print's branch instead of the dialog's whole tree.
// FBranches keeps ownership, and the pointer ends when ChargerBranches loads another tree.
TProprietes* TFicheImpDomaineDePresence::ReglagesRapport() const
{
    ChargerBranches();
    return FBranches[Branche(FModeRapport)].get();
}

// Needs the branches already loaded, as it dereferences them directly. It goes by FModeRapport and
// not by the option, so that during a change of print the options land in the branch of the print
// being left.
void TFicheImpDomaineDePresence::EcrireOptionsFiche(TProprietes& AReglages)
{
    // The report has written its settings into its print's branch; the print's own follow.
    TProprietes& branche = *FBranches[Branche(FModeRapport)];
    if (FModeRapport)
        EcrireCalendrierDomaineDePresence(branche, FGenre, FOptions);
    else
        EcrireSemainesDomaineDePresence(branche, FOptions);
    // The choice saved is the new one, even when the branch just written is that of the former
    // print.
    EcrireOptionImp(AReglages, KCleEstCalendrierPresence, FOptions.EstCalendrier);
    // Both branches go back, including the one not shown, whose last settings would otherwise be
    // missing from the tree. The tree receives copies and the dialog keeps its own.
    for (const bool calendrier : {false, true})
        AReglages.Affecter(CleBranche(calendrier), TypeValeurProp::DepuisProprietes(FBranches[Branche(calendrier)]->CreerCopie()));
    // The tree now holds what the branches hold; noting its address spares ChargerBranches from
    // copying it back.
    FReglagesCharges = &AReglages;
}

// Brings the options and the controls in line with the branch of the report's print.
void TFicheImpDomaineDePresence::ReglagesLus()
{
    // Taken before loading, to tell whether this call brought in another tree. If CreerRapport or
    // ReglagesRapport loaded it already, the two pointers are equal and the report is not made to
    // read its options a second time.
    const TProprietes* avant = FReglagesCharges;
    ChargerBranches();
    TProprietes& branche = *FBranches[Branche(FModeRapport)];
    // A print format applied: the report reads its print's branch of it.
    if (avant != FReglagesCharges && RapportListe())
        (void)RapportListe()->LireOptions(branche);
    if (FModeRapport) {
        // The months offered to the calendar are those the displayed weeks cover, counted from the
        // first date of the year.
        const TAnneeCalendrier annee = FMonde.Annee();
        LireCalendrierDomaineDePresence(branche, FGenre, FMonde.DomaineAffichage().MoisCouverts(annee.PremiereDate), FOptions);
    } else {
        LireSemainesDomaineDePresence(branche, FMonde.CouleursParDefaut(), FOptions);
    }
    MettreAJourControles();
}

// The one place where the controls follow FOptions; the handlers change the options and come back
// here, directly or through a new report.
void TFicheImpDomaineDePresence::MettreAJourControles()
{
    const bool calendrier = FOptions.EstCalendrier;
    // Held true while the buttons are set, so that an OnClick raised by it does not change the
    // options being shown or start another report.
    FAffichage = true;
    RBSemainePresence->InitialiserChecked(!calendrier);
    RBCalendrier->InitialiserChecked(calendrier);
    RBMensuel->InitialiserChecked(FOptions.CalendrierAImprimer == TypeCalendrierAImprimer::Mensuel);
    RBAnnuel->InitialiserChecked(FOptions.CalendrierAImprimer == TypeCalendrierAImprimer::Annuel);
    if (CheckBoxNumeroSemaine)
        CheckBoxNumeroSemaine->InitialiserChecked(FOptions.AvecNumeroSemaine);
    FAffichage = false;
    // The two groups occupy the same place on the tab, so exactly one is visible.
    GroupColorBox->setVisible(!calendrier);
    GroupBoxContenuDetaille->setVisible(calendrier);
    RBMensuel->setEnabled(calendrier);
    RBAnnuel->setEnabled(calendrier);
    // Week numbers can be chosen for the monthly calendar only. In the annual layout the box is
    // greyed but keeps its tick.
    if (CheckBoxNumeroSemaine)
        CheckBoxNumeroSemaine->setEnabled(calendrier && FOptions.CalendrierAImprimer == TypeCalendrierAImprimer::Mensuel);
    SXSkinListeParametrable->setVisible(!calendrier);
    // A calendar a page: a document a resource may be asked.
    QRVCLImprimante1->SetAffichageUnDocumentParRessource(calendrier);
    QRVCLImprimante1->SetAffichagePDFUnDocumentParRessource(calendrier);
    MontrerCouleurs();
}

void TFicheImpDomaineDePresence::MontrerCouleurs()
{
    MontrerCouleurPastille(*Panel1, KProprieteCouleurPresence, FOptions.Couleurs.Presence);
    MontrerCouleurPastille(*Panel2, KProprieteCouleurPresence, FOptions.Couleurs.Fond1);
    MontrerCouleurPastille(*Panel3, KProprieteCouleurPresence, FOptions.Couleurs.Fond2);
}

// Reads the colour back from the swatch itself, which holds the current choice between clicks.
TColor TFicheImpDomaineDePresence::CouleurPanneau(const QWidget& APanneau)
{
    return TColor(CouleurPastille(APanneau, KProprieteCouleurPresence));
}

// Compared with the print of the report made, so asking for the print already shown does nothing.
// The option is set before RecreerRapport because CreerRapport takes the new print from it.
void TFicheImpDomaineDePresence::ChangerDImpression(bool AEstCalendrier)
{
    if (AEstCalendrier == FModeRapport)
        return;
    FOptions.EstCalendrier = AEstCalendrier;
    RecreerRapport();
}

void TFicheImpDomaineDePresence::RBSemainePresenceClick()
{
    // Weeks ticked gives false, the weeks list; not ticked gives true, the calendar.
    ChangerDImpression(!RBSemainePresence->Checked());
}

void TFicheImpDomaineDePresence::RBCalendrierClick()
{
    ChangerDImpression(RBCalendrier->Checked());
}

void TFicheImpDomaineDePresence::RBAnnuelClick()
{
    if (RBAnnuel->Checked())
        FOptions.CalendrierAImprimer = TypeCalendrierAImprimer::Annuel;
    // Refreshes the controls because the week number box is enabled or greyed according to the
    // layout.
    MettreAJourControles();
}

void TFicheImpDomaineDePresence::RBMensuelClick()
{
    if (RBMensuel->Checked())
        FOptions.CalendrierAImprimer = TypeCalendrierAImprimer::Mensuel;
    MettreAJourControles();
}

void TFicheImpDomaineDePresence::CheckBoxNumeroSemaineClick()
{
    if (CheckBoxNumeroSemaine)
        FOptions.AvecNumeroSemaine = CheckBoxNumeroSemaine->Checked();
}

// The new colour is put on the swatch first, then the three options are read from the three
// swatches, so no table linking swatch to option is needed. When ChoisirCouleur returns false the
// swatch is unchanged and the same three colours are read again. This relies on MontrerCouleurs
// having filled the swatches.
void TFicheImpDomaineDePresence::ChoixCouleur(QWidget* APanneau)
{
    if (!APanneau)
        return;
    TColor couleur = CouleurPanneau(*APanneau);
    if (FMonde.ChoisirCouleur(couleur))
        MontrerCouleurPastille(*APanneau, KProprieteCouleurPresence, couleur);
    FOptions.Couleurs = {CouleurPanneau(*Panel1), CouleurPanneau(*Panel2), CouleurPanneau(*Panel3)};
}

void TFicheImpDomaineDePresence::Button1Click()
{
    FOptions.Couleurs = FMonde.CouleursParDefaut();
    MontrerCouleurs();
}

// Fills the printable with fresh rows and options, then launches the report. The order matters:
// Init comes before the band is measured and before the lines are counted.
bool TFicheImpDomaineDePresence::LancerImpression(bool AApercu)
{
    QStringList colonnes;
    const int32_t n = SXSkinListeParametrable->NbColVisibleImpression();
    // Column positions run from 1 to n, and the names are passed on in the order of the print.
    for (int32_t p = 1; p <= n; ++p) {
        QString nom;
        SXSkinListeParametrable->NomColonneAffichee(p, nom);
        colonnes << nom;
    }
    // The lambda captures the world and not the dialog, so it stays valid as long as the world
    // does.
    IMondeImpressionDomaineDePresence& monde = FMonde;
    FImprimable->Init(FMonde.Lignes(QRVCLImprimante1->ChoixDonnees(), colonnes), FOptions, FMonde.Annee(),
                      [&monde](uint32_t ANumero) { return monde.JoursDePresence(ANumero); }, FMonde.CouleurJourPresent());
    // The rows a page measured first: a calendar takes them all.
    RapportListe()->RecupereInfosBande();
    // The count is asked for after the measuring because a calendar takes a full page of lines for
    // a resource: 3 resources at 40 rows a page make 120 lines.
    return RapportListe()->LancementImpression(AApercu, FImprimable->NombreLignesAImprimer());
}

} // namespace orv
