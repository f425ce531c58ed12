/*
 * Runs the frame laid over a shared selection box, through which modules or subjects are attached
 * to cursus, or subjects to modules. The box asks the frame for row counts, texts, marks, clicks,
 * sorts and typed searches, and the frame passes each request to one of two row lists, according
 * to FSurChoixMatieres. Marks live in those lists, so validation reads them there and sends them
 * to a service, telling failures through the Alerte callback. Two derived frames reuse it with the
 * kind switch hidden, and the free functions at the end build a frame and run the box over it.
 */
#include "screens/cursus/choix/ChoixElementsDuCursus.h"

#include "controls/cases/SXSkinCheckBox.h"
#include "controls/selection/SXSelec.h"
#include "controls/skin/IGestionSkin.h"
#include "core/serialisation/Resultat.h"
#include "core/serialisation/StatutResultat.h"
#include "data/acces/ServicesCursus.h"
#include "domain/matieres/Famille.h"
#include "domain/matieres/Matiere.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Possede.h"
#include "platform/rtl/RefusCumules.h"
#include "platform/rtl/StatutException.h"
#include "runtime/traduction/Dictionnaire.h"
#include "rules/ressources/ParametresUtilisateurClient.h"
#include "screens/cursus/SupAffCursus.h"
#include "screens/cursus/choix/AffichageSelecMatieres.h"
#include "screens/cursus/choix/AffichageSelecModules.h"
#include "screens/cursus/choix/FrameDecoSelecMatieresDuCursus.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/visu/RequetesVisuMatiere.h"
#include "values/conteneurs/ResultatOperationTableau.h"
#include "values/conteneurs/StatutTableau.h"

#include <QComboBox>
#include <QFont>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>

namespace orv {

namespace {

// The edit enforces this limit itself through setMaxLength, so validation has no length to check.
constexpr int32_t LongueurMaxLibelleAuChoix = 30;
constexpr int32_t LargeurFrameChoixCursus = 353;
constexpr int32_t HauteurFrameChoixModules = 52;
constexpr int32_t HauteurPanelNature = 67;
// The grey marks the rows that head others: modules in the module list, sort headings in the
// subject list. Rows beneath them are white.
constexpr int32_t CouleurLigneModule = 0x00E0E0E0;
constexpr int32_t CouleurLigneMatiere = 0x00FFFFFF;

} // namespace

// FMatieres is built from *FContexteMatieres, so the context has to be initialised before it. The
// widgets made here are released from their owning pointers because their Qt parent deletes them;
// a layout made without a parent gets one from addLayout. The subject list stays unfilled until
// the frame turns to subjects.
TFrameDecoSelecMatieresDuCursus::TFrameDecoSelecMatieresDuCursus(const TContexteChoixCursus& AContexte,
                                                                 const std::vector<uint32_t>& ACursus, QWidget* AParent)
    : TSXDecoSelecPack(AParent), C(AContexte), FSelectionCursus(ACursus),
      FContexteMatieres(FairePossede<TContexteSelecMatieres>(TContexteSelecMatieres{
          AContexte.Cursus.Base, AContexte.MatieresSelonExtraction, {}, {}, {}})),
      FModules(FairePossede<TAffichageSelecModules>(AContexte.Cursus, AContexte.ModuleVisible)),
      FMatieres(FairePossede<TAffichageSelecMatieres>(*FContexteMatieres))
{
    auto* colonne = FairePossede<QVBoxLayout>(this).release();
    auto* ligne = FairePossede<QHBoxLayout>().release();
    lblSelectionDes = FairePossede<QLabel>(Txt_(u"SupConstSelectionDes"), this).release();
    ligne->addWidget(lblSelectionDes);
    CBSelectionPourCursus = FairePossede<QComboBox>(this).release();
    CBSelectionPourCursus->setObjectName(QStringLiteral("CBSelectionPourCursus"));
    CBSelectionPourCursus->addItems({Txt_(u"SupConstModules3"), Txt_(u"SupConstMatieres")});
    ligne->addWidget(CBSelectionPourCursus, 1);
    colonne->addLayout(ligne);
    CheckBoxUniquementExtraites = FairePossede<TSXSkinCheckBox>(this).release();
    CheckBoxUniquementExtraites->SetCaption(Txt_(u"EcrSelecUniquementExtraites"));
    colonne->addWidget(CheckBoxUniquementExtraites);
    PanelObligatoireAuChoix = FairePossede<QWidget>(this).release();
    PanelObligatoireAuChoix->setFixedHeight(HauteurPanelNature);
    auto* nature = FairePossede<QVBoxLayout>(PanelObligatoireAuChoix).release();
    nature->addWidget(FairePossede<QLabel>(Txt_(u"EcrChoixMatieresDuModuleOblAuChoix"), PanelObligatoireAuChoix).release());
    // Both radio buttons share this panel as parent, which makes Qt treat them as one exclusive
    // group: checking one unchecks the other.
    rbObligatoire = FairePossede<QRadioButton>(Txt_(u"SupConstObligatoire"), PanelObligatoireAuChoix).release();
    rbAuChoix = FairePossede<QRadioButton>(Txt_(u"EcrChoixMatieresDuModuleRBAuChoix"), PanelObligatoireAuChoix).release();
    EditLibelleAuChoix = FairePossede<QLineEdit>(PanelObligatoireAuChoix).release();
    EditLibelleAuChoix->setMaxLength(LongueurMaxLibelleAuChoix);
    EditLibelleAuChoix->setEnabled(false);
    rbObligatoire->setChecked(true);
    nature->addWidget(rbObligatoire);
    auto* choix = FairePossede<QHBoxLayout>().release();
    choix->addWidget(rbAuChoix);
    choix->addWidget(EditLibelleAuChoix, 1);
    nature->addLayout(choix);
    colonne->addWidget(PanelObligatoireAuChoix);
    PanelObligatoireAuChoix->hide();
    resize(LargeurFrameChoixCursus, HauteurFrameChoixModules);

    // Connected after the items were added, because the first item put in an empty combo box moves
    // its index from -1 to 0 and would already call the handler during construction.
    QObject::connect(CBSelectionPourCursus, &QComboBox::currentIndexChanged, this, [this] { CBSelectionPourCursusChange(); });
    QObject::connect(rbObligatoire, &QRadioButton::clicked, this, [this] { RBNatureClick(); });
    QObject::connect(rbAuChoix, &QRadioButton::clicked, this, [this] { RBNatureClick(); });
    CheckBoxUniquementExtraites->OnClick = [this](TSXCustomCBRB&) { CheckBoxUniquementExtraitesClick(); };
    // The true asks for the rows that are not extracted as well, in agreement with the check box,
    // which starts unchecked; everywhere else this argument is the negation of its state.
    FModules->Initialiser(FSelectionCursus, true);
}

// Defined where both list classes are complete types, which an owning pointer needs in order to
// delete them.
TFrameDecoSelecMatieresDuCursus::~TFrameDecoSelecMatieresDuCursus() = default;

// Turns the frame to the kind picked in the combo box: refills that kind's list, shows or hides
// the nature panel, and fits the height, 52 for modules and 52 + 67 = 119 for subjects. The new
// list is filled before MettreAJour, since the refresh makes the box read its rows from here.
void TFrameDecoSelecMatieresDuCursus::CBSelectionPourCursusChange()
{
    const bool matieres = CBSelectionPourCursus->currentIndex() == 1;
    // An index change that leaves the kind as it was stops here, so the list is not refilled for
    // nothing.
    if (matieres == FSurChoixMatieres)
        return;
    FSurChoixMatieres = matieres;
    // Read afresh at each switch, because the check box may have changed while the other list was
    // shown and that list was not told.
    const bool avecNonExtraits = !CheckBoxUniquementExtraites->Checked();
    if (matieres) {
        // Subjects come back sorted by label, without a family (0), whatever sort was in use
        // before the switch.
        FMatieres->Initialiser(FSelectionCursus, FLibelles, FGenre, TypeColonneSelecMatiere::Libelle,
                               0, avecNonExtraits);
        // setChecked does not emit clicked, so RBNatureClick does not run and the label edit has
        // to be disabled by hand on the next line.
        rbObligatoire->setChecked(true);
        EditLibelleAuChoix->setEnabled(false);
        PanelObligatoireAuChoix->show();
        resize(width(), HauteurFrameChoixModules + HauteurPanelNature);
    } else {
        FModules->Initialiser(FSelectionCursus, avecNonExtraits);
        PanelObligatoireAuChoix->hide();
        resize(width(), HauteurFrameChoixModules);
    }
    // The box made room for the frame at its first height: told the new one, it lays the list
    // out below the frame instead of leaving it under the nature panel.
    if (TSXSelec* boite = Selec(); boite && boite->ControleParallele() == this)
        boite->AjouterControleParallele(this, Qt::Alignment(property("orvAlign").toInt()));
    MettreAJour(false);
}

// The label can be typed while the optional nature is checked. Going back to compulsory disables
// the edit but keeps its text, which returns if the planner changes their mind.
void TFrameDecoSelecMatieresDuCursus::RBNatureClick()
{
    EditLibelleAuChoix->setEnabled(rbAuChoix->isChecked());
}

// Filters the list on screen and leaves the other alone; that one takes the check box into account
// when CBSelectionPourCursusChange next fills it.
void TFrameDecoSelecMatieresDuCursus::CheckBoxUniquementExtraitesClick()
{
    if (FSurChoixMatieres)
        FMatieres->ReinitialiserSelonExtraction(!CheckBoxUniquementExtraites->Checked());
    else
        FModules->ReinitialiserSelonExtraction(!CheckBoxUniquementExtraites->Checked());
    MettreAJour(false);
}

// Gives the box its number of rows, headings included and folded rows left out. The two selection
// tables are emptied unless the box asks to keep them; they carry no choice here, since
// ValiderSelection ignores them and reads the marks from the lists.
bool TFrameDecoSelecMatieresDuCursus::RecalculerChoix(TSXSelec*, TTableauEntiers& ASelectionPlus,
                                                      TTableauEntiers& ASelectionMoins, int32_t& ANbChoix,
                                                      bool AConserverSelection)
{
    ANbChoix = FSurChoixMatieres ? FMatieres->NombreArticlesVisibles() : FModules->NombreArticlesVisibles();
    if (!AConserverSelection) {
        ASelectionPlus.clear();
        ASelectionMoins.clear();
    }
    return false;
}

// Box rows count from 0 and list ranks from 1, hence the ARow + 1 here and in the other row
// methods: box row 0 is rank 1. Title rows (negative), headings and ranks the list does not know
// all answer unchecked.
TypeEtatCoche TFrameDecoSelecMatieresDuCursus::GetCheckInitiale(TSXSelec*, int32_t ARow)
{
    if (ARow < 0)
        return TypeEtatCoche::cEtatDecoche;
    if (FSurChoixMatieres) {
        TypeAffichageSelecMatiere L;
        if (!FMatieres->GetElementDeRang(ARow + 1, L) || L.EstRubrique())
            return TypeEtatCoche::cEtatDecoche;
        // A subject may be in a mixed state, which the box has to show as such; a module is either
        // checked or not.
        return L.EtatCoche == TypeEtatCocheOV::Coche   ? TypeEtatCoche::cEtatCoche
               : L.EtatCoche == TypeEtatCocheOV::Mixte ? TypeEtatCoche::cEtatMixte
                                                       : TypeEtatCoche::cEtatDecoche;
    }
    TypeAffichageSelecModule L;
    return FModules->GetElementDeRang(ARow + 1, L) && !L.EstLigneMatiereDuModule && L.EstCoche ? TypeEtatCoche::cEtatCoche
                                                                                              : TypeEtatCoche::cEtatDecoche;
}

// Changes the list behind the clicked row, then has the box redraw from it. A negative row is the
// title and touches neither list. For subjects the column does not matter: a heading folds and a
// subject switches its mark.
bool TFrameDecoSelecMatieresDuCursus::OnRequeteClic(TSXSelec* ASender, int32_t ARow, int32_t ACol)
{
    if (ARow < 0)
        return true;
    const int32_t rang = ARow + 1;
    if (FSurChoixMatieres) {
        TypeAffichageSelecMatiere L;
        if (!FMatieres->GetElementDeRang(rang, L))
            return false;
        if (L.EstRubrique())
            FMatieres->PloyerOuDeployerLaRubriqueDeRang(rang);
        else
            FMatieres->CocherOuDecocherLElementDeRang(rang);
    } else {
        TypeAffichageSelecModule L;
        // A subject row does nothing; the module's name (the first column) folds, any other
        // column switches its mark.
        if (!FModules->GetElementDeRang(rang, L) || L.EstLigneMatiereDuModule)
            return false;
        if (ACol == 0)
            FModules->PloyerOuDeployerLaRubriqueDeRang(rang);
        else
            FModules->CocherOuDecocherLElementDeRang(rang);
    }
    // Folding changes the number of rows, so the box has to ask for its count and texts again
    // after the list has changed.
    if (ASender)
        ASender->MettreAJour(true);
    return false;
}

// Answers a choice among the sort captions that ExecuterBoiteChoixCursus lists: 0 is the name, 1
// the code, and from 2 on a family of subjects. Modules ignore it, as their list takes no sort
// from here.
int32_t TFrameDecoSelecMatieresDuCursus::OnChangeTri(TSXSelec* ASender, int32_t ANoOptionTri)
{
    if (!FSurChoixMatieres)
        return 0;
    TypeColonneSelecMatiere tri = TypeColonneSelecMatiere::Famille;
    uint32_t famille = 0;
    if (ANoOptionTri == 0)
        tri = TypeColonneSelecMatiere::Libelle;
    else if (ANoOptionTri == 1)
        tri = TypeColonneSelecMatiere::Code;
    else if (ASender)
        famille = C.Cursus.Base.XiFamille()->NumeroArticleDeNom(ASender->LibelleTri());
    // Sorting refills the whole list, so the label filter, the kind and the check box are passed
    // again with the new sort.
    FMatieres->Initialiser(FSelectionCursus, FLibelles, FGenre, tri, famille,
                           !CheckBoxUniquementExtraites->Checked());
    if (ASender)
        ASender->MettreAJour(false);
    return 0;
}

// Turns the list's rank back into a box row: rank 3 gives row 2. A rank below 1 means nothing was
// found and gives -2, which cannot be mistaken for a row or for the title at -1.
int32_t TFrameDecoSelecMatieresDuCursus::OnParseur(TSXSelec*, const QString& AChaine)
{
    const int32_t rang = FSurChoixMatieres ? FMatieres->GetRangPourParseur(AChaine) : FModules->GetRangPourParseur(AChaine);
    return rang < 1 ? -2 : rang - 1;
}

// Gives a cell's text and sets its font and background. The column plays no part, so each column
// of a row gets the same text. Negative rows give the title of the list on show, and a rank that
// the list does not know gives an empty text with font and brush left as they came.
QString TFrameDecoSelecMatieresDuCursus::GetTexte(TSXSelec*, int32_t, int32_t ARow, bool, QFont& AFont, int32_t& ABrush,
                                                  QRect&, uint32_t&, int32_t)
{
    if (ARow < 0)
        return FSurChoixMatieres ? Txt_(u"SupConstMatieres1") : Txt_(u"SupConstModules");
    if (FSurChoixMatieres) {
        TypeAffichageSelecMatiere L;
        if (!FMatieres->GetElementDeRang(ARow + 1, L))
            return {};
        AFont.setBold(L.EstRubrique());
        ABrush = L.EstRubrique() ? CouleurLigneModule : CouleurLigneMatiere;
        // A heading shows the value its subjects are grouped under, a subject its own name.
        return L.EstRubrique() ? L.ValeurLigneTri : L.NomEtCouleur.Nom;
    }
    TypeAffichageSelecModule L;
    if (!FModules->GetElementDeRang(ARow + 1, L))
        return {};
    AFont.setBold(!L.EstLigneMatiereDuModule);
    ABrush = L.EstLigneMatiereDuModule ? CouleurLigneMatiere : CouleurLigneModule;
    // The indent sets a subject apart from the module above it.
    return L.EstLigneMatiereDuModule ? QStringLiteral("    ") + L.NomEtCouleurMatiere.Nom : L.NomModule;
}

// The tables passed by the box are unused: what is sent comes from the marks held by the list on
// show.
bool TFrameDecoSelecMatieresDuCursus::ValiderSelection(TSXSelec*, const TTableauEntiers&, const TTableauEntiers&)
{
    return FSurChoixMatieres ? ValiderMatieres() : ValiderModules();
}

bool TFrameDecoSelecMatieresDuCursus::ValiderModules()
{
    // The box closes in every case; a failure is told once, with the reason of the refused
    // modules when the service gives one (it goes on past them and answers their account).
    TStatut statut = TStatut::Succes();
    IServiceCursus* service = C.ServiceCursus ? C.ServiceCursus() : nullptr;
    try {
        // A missing service is thrown as an exception without text, so that it ends in the same
        // catch and the same alert as a service that fails.
        if (!service)
            throw Exception();
        const IPtr<IResultat> resultat = service->AjouterModulesPourTableau(
            FSelectionCursus, FModules->NumerosModulesCochees(), TypeOptionOperationTableau::OOT_ContinuerSiErreur);
        // A call that returns normally may still carry refused modules, so its result is turned
        // into a status too.
        statut = StatutDeTableau(resultat.get(), MsgEchecSansRaison());
    } catch (const Exception&) {
        // std::current_exception has a value only while the exception is being handled, so the
        // status must be built inside the catch.
        statut = StatutDeException(std::current_exception(), MsgEchecSansRaison());
    }
    if (!statut && C.Alerte)
        C.Alerte(TexteAvecRaison(Txt_(u"SupContenuSelecModulesErreurSurAjout"), RaisonDonnee(statut)),
                 Txt_(u"SupConstAffectationImpossible"));
    return true;
}

// Chooses among four texts, by modules or cursus and by whether all or some subjects failed. With
// 3 subjects sent, 3 failures give the text for all and 1 failure the text for some. Nothing is
// said without a failure or without an alert callback.
void TFrameDecoSelecMatieresDuCursus::AlerterEchecsMatieres(int32_t AEchecs, int32_t ANombre, const QString& ARaison)
{
    if (AEchecs <= 0 || !C.Alerte)
        return;
    const bool modules = FGenre == TypeGenreApport::ApportModule;
    const QString message = AEchecs >= ANombre ? (modules ? Txt_(u"SupContenuSelecMatiereConfirmationTousModules")
                                                          : Txt_(u"SupContenuSelecMatiereConfirmationTousCursus"))
                                               : (modules ? Txt_(u"SupContenuSelecMatiereConfirmationCertainsModules")
                                                          : Txt_(u"SupContenuSelecMatiereConfirmationCertainsCursus"));
    C.Alerte(TexteAvecRaison(message, ARaison), Txt_(u"SupConstAffectationImpossible"));
}

// Checks the nature and its label, then sends the checked subjects with them. The label test comes
// before the test for an empty choice, so the optional nature without a label is refused even when
// no subject is checked.
bool TFrameDecoSelecMatieresDuCursus::ValiderMatieres()
{
    const std::vector<uint32_t> cochees = FMatieres->NumerosMatieresCochees();
    // Trimmed first, so a label made of spaces counts as empty and is refused below.
    const QString libelle = EditLibelleAuChoix->text().trimmed();
    const TypeNatureApport nature = rbAuChoix->isChecked() ? TypeNatureApport::NA_AuChoix : TypeNatureApport::NA_Obligatoire;
    if (nature == TypeNatureApport::NA_AuChoix && libelle.isEmpty()) {
        if (C.Alerte)
            C.Alerte(Txt_(u"EcrAffMatierePasDeLibelle"), Txt_(u"SupConstAffectationImpossible"));
        return false;
    }
    // With nothing checked there is nothing to send, and the validation succeeds without calling
    // the service.
    if (cochees.empty())
        return true;
    // The lambda captures the local variables by reference, which holds because EnvoyerMatieres
    // calls it before returning.
    return EnvoyerMatieres(int32_t(cochees.size()), [&](IServiceMatiereCursus& AService) {
        return AService.AjouterMatieresPourElementsDuGenre(cochees, FGenre, FSelectionCursus, nature, libelle, 0,
                                                           TypeOptionOperationTableau::OOT_ContinuerSiErreur);
    });
}

// Relies on the combo box signal: moving from index 0 to 1 runs CBSelectionPourCursusChange, which
// fills the subjects and shows the nature panel. FGenre must therefore be set before this call.
void TFrameDecoSelecMatieresDuCursus::MontrerMatieresAAjouter()
{
    CBSelectionPourCursus->setCurrentIndex(1);
    lblSelectionDes->hide();
    CBSelectionPourCursus->hide();
}

// Shows the subjects of given labels, with nature and label already settled, so the nature panel
// stays hidden. The signal is blocked because the usual handler would show that panel and enlarge
// the frame; the flag and the list are therefore set by hand.
void TFrameDecoSelecMatieresDuCursus::MontrerMatieresDesLibelles(const std::vector<uint32_t>& ALibelles)
{
    FLibelles = ALibelles;
    // Set by hand because the handler that normally keeps it in step with the combo box is
    // blocked; every row method depends on it.
    FSurChoixMatieres = true;
    {
        const QSignalBlocker blocage(CBSelectionPourCursus);
        CBSelectionPourCursus->setCurrentIndex(1);
    }
    lblSelectionDes->hide();
    CBSelectionPourCursus->hide();
    PanelObligatoireAuChoix->hide();
    FMatieres->Initialiser(FSelectionCursus, FLibelles, FGenre, TypeColonneSelecMatiere::Libelle, 0,
                           true);
    MettreAJour(false);
}

// Sends two lists, the subjects now checked and those unchecked, since here a removal is a change
// as much as an addition. The call is skipped when both are empty.
bool TFrameDecoSelecMatieresDuCursus::ValiderMatieresDesLibelles()
{
    const std::vector<uint32_t> cochees = FMatieres->NumerosMatieresCochees();
    const std::vector<uint32_t> decochees = FMatieres->NumerosMatieresDecochees();
    if (cochees.empty() && decochees.empty())
        return true;
    return EnvoyerMatieres(int32_t(cochees.size()), [&](IServiceMatiereCursus& AService) {
        return AService.ModifierMatieresDesLibelles(cochees, decochees, FGenre, FLibelles,
                                                    TypeOptionOperationTableau::OOT_ContinuerSiErreur);
    });
}

// The subjects' change sent to the service: its failures told over ANombre subjects, with the
// service's reason; a refusal (or no service) told with the kind's text and its reason.
bool TFrameDecoSelecMatieresDuCursus::EnvoyerMatieres(
    int32_t ANombre, const std::function<IPtr<IResultat>(IServiceMatiereCursus&)>& AEnvoi)
{
    IServiceMatiereCursus* service = C.ServiceMatiereCursus ? C.ServiceMatiereCursus() : nullptr;
    try {
        if (!service)
            throw Exception();
        // The caller's function makes the actual call, so both validations share one handling of
        // failures.
        const IPtr<IResultat> resultat = AEnvoi(*service);
        // Partial failures are told but still answer true, since the other subjects went through.
        // A result that does not offer the table interface counts as having no failures to tell.
        if (const IPtr<IResultatOperationTableau> t = Supports<IResultatOperationTableau>(resultat.get());
            t && C.Alerte && t->NombreEchecs() > 0)
            AlerterEchecsMatieres(t->NombreEchecs(), ANombre,
                                  RaisonDonnee(StatutDeRefus(*resultat, MsgEchecSansRaison())));
    } catch (const Exception& E) {
        if (C.Alerte)
            C.Alerte(TexteAvecRaison(FGenre == TypeGenreApport::ApportModule
                                         ? Txt_(u"SupContenuSelecMatiereErreurLibelleModules")
                                         : Txt_(u"SupContenuSelecMatiereErreurLibelleCursus"),
                                     E.Message()),
                     Txt_(u"SupConstAffectationImpossible"));
        // Unlike ValiderModules, a refused call answers false here, so the validation is not taken
        // as done.
        return false;
    }
    return true;
}

TFrameDecoSelecMatieresCursusAuChoix::TFrameDecoSelecMatieresCursusAuChoix(const TContexteChoixCursus& AContexte,
                                                                           const std::vector<uint32_t>& ACursus,
                                                                           const std::vector<uint32_t>& ALibelles,
                                                                           TypeGenreApport AGenre, QWidget* AParent)
    : TFrameDecoSelecMatieresDuCursus(AContexte, ACursus, AParent)
{
    // FGenre has to be set before the list is filled, because MontrerMatieresDesLibelles passes it
    // on. The base constructor has already filled the module list, which this frame does not show.
    FGenre = AGenre;
    MontrerMatieresDesLibelles(ALibelles);
}

bool TFrameDecoSelecMatieresCursusAuChoix::ValiderSelection(TSXSelec*, const TTableauEntiers&, const TTableauEntiers&)
{
    return ValiderMatieresDesLibelles();
}

TFrameDecoSelecMatieresDuModule::TFrameDecoSelecMatieresDuModule(const TContexteChoixCursus& AContexte,
                                                                 const std::vector<uint32_t>& AModules, QWidget* AParent)
    : TFrameDecoSelecMatieresDuCursus(AContexte, AModules, AParent)
{
    // Set before MontrerMatieresAAjouter, whose index change fills the subjects for this kind.
    // FSelectionCursus holds module numbers in this frame.
    FGenre = TypeGenreApport::ApportModule;
    MontrerMatieresAAjouter();
}

namespace {

// Builds the box on the stack and runs the frame in it modally. The frame belongs to the caller
// and must outlive this call, as the box takes its rows from it.
void ExecuterBoiteChoixCursus(const TContexteChoixCursus& AContexte, TFrameDecoSelecMatieresDuCursus& AFrame,
                              const QString& ATitre)
{
    // Stays null when there is no skin manager; the box is then built without skin data.
    TSXbsSkinData* skin = nullptr;
    if (const IPtr<IGestionSkin> gestion = DonnerGestionSkin())
        skin = gestion->GetSkinDataParDefaut();
    TSXSelec boite(nullptr, QRect(), skin, ATitre);
    // This order is a contract with OnChangeTri: name at 0, code at 1, then the families of
    // subjects. Inserting a caption before the families would shift their meaning there.
    QStringList tris{Txt_(u"SupConstNom"), Txt_(u"SupConstCode")};
    TXiFamille* familles = AContexte.Cursus.Base.XiFamille();
    for (const uint32_t f : familles->NumerosArticlesDuGenre(TypeGenreFamilles::GF_Matieres)) {
        TypeFamille famille;
        if (familles->TryGet(f, famille))
            tris << famille.Nom;
    }
    // Sort 0 is preselected because both ways of showing the subjects first fill them by label.
    boite.SetLibellesTris(tris, 0);
    using O = TypeOptionSelec;
    (void)AFrame.ExecuterDeco(&boite,
                              {O::cSelecModale, O::cSelecAvecMultiSelection, O::cSelecAvecCheck,
                               O::cSelecResterSurPerteFocus, O::cSelecResizeable, O::cSelecSansColorierSelection,
                               O::cSelecAvecTri},
                              true, Qt::AlignTop);
}

} // namespace

// Splits the subjects by the user's extraction: 0 gives the extracted ones, any other value the
// rest. With 3 and 7 extracted out of 3, 5 and 7, the first answer is 3, 7 and the second is 5.
std::vector<uint32_t> MatieresSelonExtractionUtilisateur(TBaseXiOV& ABase, IParametresUtilisateurClient& AParametres,
                                                         int32_t AGenre)
{
    std::vector<uint32_t> extraites = AParametres.Extraits(TypeEnsembleExtraits::Matieres);
    // The sort serves twice: it gives the promised ascending order and it is what binary_search
    // below requires.
    std::sort(extraites.begin(), extraites.end());
    if (AGenre == 0)
        return extraites;
    std::vector<uint32_t> autres;
    for (const uint32_t m : ABase.XiMatiere()->FIndexParLibelleEtCodeMatiere->NumerosArticles())
        if (m != ABase.XiMatiere()->FNumeroArticleVide && !std::binary_search(extraites.begin(), extraites.end(), m))
            autres.push_back(m);
    // The index is not walked by number, so the remaining subjects are sorted before they are
    // returned.
    std::sort(autres.begin(), autres.end());
    return autres;
}

void ChoisirMatieresDesLibelles(const TContexteChoixCursus& AContexte, const std::vector<uint32_t>& ACursus,
                                const std::vector<uint32_t>& ALibelles, TypeGenreApport AGenre)
{
    // The frame is declared here so that it outlives the box, which is destroyed when
    // ExecuterBoiteChoixCursus returns.
    TFrameDecoSelecMatieresCursusAuChoix frame(AContexte, ACursus, ALibelles, AGenre);
    ExecuterBoiteChoixCursus(AContexte, frame, Txt_(u"EcrChoixMatieresDuModuleTitre"));
}

void ChoisirElementsDuCursus(const TContexteChoixCursus& AContexte, const std::vector<uint32_t>& ACursus)
{
    TFrameDecoSelecMatieresDuCursus frame(AContexte, ACursus);
    ExecuterBoiteChoixCursus(AContexte, frame, Txt_(u"EcrChoixMatieresDuCursusTitre"));
}

void ChoisirMatieresDuModule(const TContexteChoixCursus& AContexte, const std::vector<uint32_t>& AModules)
{
    TFrameDecoSelecMatieresDuModule frame(AContexte, AModules);
    ExecuterBoiteChoixCursus(AContexte, frame, Txt_(u"EcrChoixMatieresDuModuleTitre"));
}

} // namespace orv
