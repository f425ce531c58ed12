/*
 * Feeds the chosen resources to the grid sources and runs the report on one live options object,
 * which the week boxes and the contents' tree also write to. PreparerRapportEmploi comes first:
 * the print genre, sources, printable and rights it sets are what the other methods read. The tree
 * control must then exist before RemplirArbre fills it. A run changes those same options in place,
 * so ApercuOuImprimer takes a snapshot before adapting them and a local guard puts it back on
 * every way out.
 */
#include "screens/impression/emplois/FicheImpressionGrilleEmploi.h"

#include "printing/cadres/FrameImpGrilleChoixDonnees.h"
#include "screens/impression/emplois/ControlesFicheGrille.h"
#include "screens/impression/emplois/MondeImpressionEmploi.h"
#include "screens/impression/emplois/RapportFicheGrille.h"
#include "screens/impression/ical/ContenusEmploi.h"

#include "controls/composants/SXSkinTreeControl.h"
#include "platform/rtl/Possede.h"
#include "printing/communs/ConvertisseurGenreImp.h"
#include "printing/communs/ImpChoixRenduClient.h"
#include "printing/communs/OptionsImprimableEmploi.h"
#include "printing/communs/RessourcesAImprimer.h"
#include "printing/grillesimprimees/CoursDansGrilleOV.h"
#include "printing/grillesimprimees/ImprimableEmploi.h"
#include "printing/grillesimprimees/RessourcesGrilles.h"
#include "printing/moteur/CibleRapport.h"
#include "printing/options/OptionsCible.h"
#include "printing/rapport/CiblesRapportOV.h"
#include "printing/rapport/RapportOV.h"
#include "runtime/traduction/TxtOuDefaut.h"
#include "values/conteneurs/TableauIndices.h"

namespace orv {

TFicheImpressionGrilleEmploi::TFicheImpressionGrilleEmploi(IMondeImpressionEmploi& AMonde, TBaseXiOV& ABase, const QString& ANom,
                                                           const TDispositionFicheGrille& ADisposition, QWidget* AProprietaire)
    : TFicheImpressionGrille(AMonde, ABase, ANom, ADisposition, AProprietaire)
{
}

TFicheImpressionGrilleEmploi::~TFicheImpressionGrilleEmploi()
{
    // The contents' chooser refers to the report's tree: it goes first, and a click on the
    // tree reaches nothing after it.
    if (VCLTreeControl1)
        VCLTreeControl1->OnMouseUp = nullptr;
    FChoixRendu.reset();
}

// Dereferences the printable without a test, so it may be called only once PreparerRapportEmploi
// has run; handlers that can fire earlier check FImprimableEmploi first.
TOptionsImprimableEmploi& TFicheImpressionGrilleEmploi::OptionsEmploi() const
{
    return FImprimableEmploi->OptionsEmploi();
}

void TFicheImpressionGrilleEmploi::PreparerRapportEmploi()
{
    // Worked out first because both the rooms flag and the grid sources below depend on it. A
    // dialog opened on a course grid has to set FNumeroRessourceGrille before this call.
    FGenreImp = TConvertisseurGenreImp::GenreListeAvecOZMToGenreImp(FBase, FGenreListe, FNumeroRessourceGrille);
    FEtat.Salles = FGenreImp == TypeGenreRessourceGrilleImp::SalleImp;
    // One call gives both pointers: the printable is returned and FSources is filled by reference.
    // Nothing in this class deletes either.
    FImprimableEmploi = &CreerRapportGrilles<TImprimableEmploi>(FGenreImp, FSources);
    FDroits = FMonde.Droits();
}

void TFicheImpressionGrilleEmploi::AjouterCibleICAL()
{
    const bool genreICAL = FGenreListe == TypeGenreListe::GL_Professeur || FGenreListe == TypeGenreListe::GL_Classe ||
                           FGenreListe == TypeGenreListe::GL_Eleve || FGenreListe == TypeGenreListe::GL_Salle;
    // Both conditions must hold: a class list with the export right gets the target, while the
    // same list without the right, or another genre with it, leaves the target list unchanged. The
    // right is read from FDroits, so the rights must be loaded before this call.
    if (genreICAL && FDroits.ActivationExportOzmEnICal)
        FCibles->AjouterCible(FairePossede<TCibleRapportICALOV>(*FRapport, FMonde.Dialogues(), FMonde.OptionsCommunes(),
                                                               FMonde.LibellesUtilisateur()),
                              TypeCibleRapport::impCibleICAL);
}

void TFicheImpressionGrilleEmploi::ConstruireArbre(const QRect& AGeometrie)
{
    VCLTreeControl1 = ControleFiche<TSXSkinTreeControl>(GroupBoxInformationsCours, "VCLTreeControl1", AGeometrie);
    // The tree exists before its chooser does, so a click in between must do nothing; the
    // printable is tested too because OptionsEmploi relies on it.
    VCLTreeControl1->OnMouseUp = [this] {
        if (FChoixRendu && FImprimableEmploi)
            FChoixRendu->InitialiserRenduSelonTree(OptionsEmploi().RenduCoursOV());
    };
}

void TFicheImpressionGrilleEmploi::RemplirArbre(bool AAutresDiplomes, bool AAvecDateSeance)
{
    // A content registers once with its caption: the choice is made again each time.
    FChoixRendu = std::make_unique<TImpChoixRenduClient>(VCLTreeControl1);
    TImpChoixRenduClient& choix = *FChoixRendu;
    AjouterContenusEmploi(choix, FGenreImp, AAutresDiplomes, FMonde.AvecSitesActifs());
    if (AAvecDateSeance)
        choix.AjouterContenuDateSeance();
    // The contents are registered by now, so the nodes can be laid out and then ticked from the
    // rendering. This goes from options to tree, the reverse of a click, and so a rebuild keeps
    // the user's choices.
    TRenduCoursOV& rendu = OptionsEmploi().RenduCoursOV();
    choix.DeployerTree(rendu);
    VCLTreeControl1->FullExpand();
    choix.InitialiserTreeSelonRendu(rendu);
}

void TFicheImpressionGrilleEmploi::ConstruireCasesSemaines(QWidget* AGroupe, const QPoint& ASansCours, const QPoint& AMaximiser,
                                                           const QPoint& AEnNumero)
{
    CheckBoxSemaineSansCours =
        CaseFiche(AGroupe, "CheckBoxSemaineSansCours",
                  TxtOuDefaut(u"EcrImpressionEmploiIgnorerSemainesSansCours", QStringLiteral("Ignorer les semaines sans cours")),
                  ASansCours.x(), ASansCours.y(), 260);
    // The choice is stored twice, in the run's state that AdapterOptionsLancement receives and in
    // the grid options. Change both together or they will disagree.
    CheckBoxSemaineSansCours->OnClick = [this](TSXCustomCBRB& ACase) {
        FEtat.QueSemainesUtiles = ACase.Checked();
        OptionsEmploi().RenduGrille.SeulementTranchesUtiles = ACase.Checked();
    };
    CheckBoxMaximiserLigne =
        CaseFiche(AGroupe, "CheckBoxMaximiserLigne",
                  TxtOuDefaut(u"EcrImpressionEmploiMaximiserTailleLignes", QStringLiteral("Maximiser la taille des lignes")),
                  AMaximiser.x(), AMaximiser.y(), 260);
    CheckBoxMaximiserLigne->OnClick = [this](TSXCustomCBRB& ACase) { OptionsEmploi().OptimiserNbTranchesParPage = ACase.Checked(); };
    CheckBoxLibSemaineEnNumero = CaseFiche(AGroupe, "CheckBoxLibSemaineEnNumero",
                                           TxtOuDefaut(u"EcrImpressionEmploiNommerLesSemainesParLeurNumero",
                                                       QStringLiteral("Nommer les semaines par leur numéro")),
                                           AEnNumero.x(), AEnNumero.y(), 260);
    // Unlike the two boxes above, this one also redraws the sketch.
    CheckBoxLibSemaineEnNumero->OnClick = [this](TSXCustomCBRB& ACase) {
        OptionsEmploi().AvecLibelleSemaineEnNumero = ACase.Checked();
        ActualiserVisualisation();
    };
}

bool TFicheImpressionGrilleEmploi::ConfirmerEmailEmploi(bool AApercu)
{
    return ConfirmerEmail(AApercu, FGenreImp != TypeGenreRessourceGrilleImp::SalleImp, false);
}

void TFicheImpressionGrilleEmploi::PreparerEmail(const TTableauIndices&)
{
}

void TFicheImpressionGrilleEmploi::ApresLancement()
{
}

void TFicheImpressionGrilleEmploi::ApercuOuImprimer(bool AApercu)
{
    IListesImpression* listes = FMonde.Listes();
    // A second call during a run has to stop here: its snapshot would record the adapted options
    // as if they were the user's.
    if (!FRapport || !listes || FEnLancement)
        return;
    const TypeCibleRapport cible = CibleCourante();
    // The resources to print, handed to the grid sources.
    TTableauIndices ressources(16);
    RessourcesAImprimer(FBase, *listes, FFrameChoixDonnees->ChoixDonnees(), FGenreListe, ressources, FNumeroRessourceGrille);
    FSources->SetInfosSources(ressources);
    // A mailing the user does not confirm prints nothing and leaves the options alone.
    const bool mail = cible == TypeCibleRapport::impCibleMail;
    // PreparerEmail goes first so that what it prepares is there when the question is asked. On a
    // refusal the guard below does not exist yet, so ApresLancement is not called and an override
    // cannot count on it to undo PreparerEmail.
    if (mail) {
        PreparerEmail(ressources);
        if (!ConfirmerEmailEmploi(AApercu))
            return;
    }

    TOptionsImprimableEmploi& options = OptionsEmploi();
    // True only for a class list printed by selection. This and the next flag are set before the
    // snapshot, which therefore reads this run's state.
    FEtat.ClassesParSelection =
        FGenreListe == TypeGenreListe::GL_Classe && FFrameChoixDonnees->ChoixDonnees() == TypeChoixDonneesImp::impSelection;
    // The target is looked up for PDF alone; with the printer the pointer stays null and
    // UnDocumentParRessource becomes false, clearing a true left by an earlier PDF run.
    const auto* pdf = cible == TypeCibleRapport::impCiblePDF ? FCibles->GetCible(cible) : nullptr;
    FEtat.UnDocumentParRessource = pdf && pdf->Options().UnDocumentParRessource;
    const TInstantaneOptionsEmploi instantane = TInstantaneOptionsEmploi::Prendre(options, FEtat);
    const TypeOptionsFiltreCours filtre = options.FiltreCours;
    FEnLancement = true;
    // Whatever happens, the run's options give way to the user's, and the contents to the
    // ticked ones of the tree, enabled or not.
    struct TRestauration
    {
        TFicheImpressionGrilleEmploi& Fiche;
        const TInstantaneOptionsEmploi& Instantane;
        TypeOptionsFiltreCours Filtre;
        // Runs on a normal return and on an exception alike. The snapshot is held by reference,
        // which works because it is declared before the guard and so destroyed after it. An
        // ApresLancement override must not let an exception out, since leaving a destructor that
        // way ends the program.
        ~TRestauration()
        {
            TOptionsImprimableEmploi& o = Fiche.OptionsEmploi();
            Instantane.Restaurer(o, Fiche.FEtat);
            // Put back after the snapshot, so the filter saved at the start wins whatever
            // Restaurer wrote.
            o.FiltreCours = Filtre;
            Fiche.ApresLancement();
            if (Fiche.FChoixRendu)
                Fiche.FChoixRendu->InitialiserRenduSelonTreeCheck(o.RenduCoursOV());
            // Cleared last, so a print asked for from ApresLancement is still turned away.
            Fiche.FEnLancement = false;
        }
    } restauration{*this, instantane, filtre};
    // Done only once the guard stands, so a failure halfway through is undone as well.
    AdapterOptionsLancement(FRapport->Options(), options, FEtat);
    // The run prints the contents ticked and enabled in the tree.
    if (FChoixRendu)
        FChoixRendu->InitialiserRenduSelonTree(options.RenduCoursOV());
    // The callback passes false even when the run is a preview: ConfirmerEmailEmploi(true) above
    // let the preview open without asking, and the real question comes when the preview is ended
    // by printing.
    if (mail)
        LancerRapport(AApercu, TitrePatience(AApercu, cible), [this] { return ConfirmerEmailEmploi(false); });
    else
        LancerRapport(AApercu, TitrePatience(AApercu, cible));
}

} // namespace orv
