/*
 * Runs the list of archived sent letters for one kind of recipient, taken from the current tab.
 * Period, dates, level and sort columns live in the world's settings: handlers save them there,
 * then ActualiserListe has ConstruireLignes remake the table's rows and Construire remake the
 * columns, mirror the selection and publish it. The table holds the real selection and the skinned
 * list only displays it. FSurRafraichissement mutes selection and date events while code changes
 * the controls. InitialiserListe creates the table, and handlers that run before it do nothing.
 */
#include "screens/messagerie/archives/FicheListeLettresEnvoyees.h"

#include "controls/boutons/SXbsSkinButton.h"
#include "controls/listes/OzMStringList.h"
#include "controls/listeskinnee/InfosLibelle.h"
#include "controls/listeskinnee/RestaurationVisibilite.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "controls/menus/MenuContextuel.h"
#include "controls/saisie/SXbsSkinComboBox.h"
#include "display/cadres/EnregistrementEcranMonde.h"
#include "display/composition/CompositionListe.h"
#include "domain/temps/JourOV.h"
#include "domain/temps/JoursOuvres.h"
#include "domain/temps/ParametresTemps.h"
#include "mail/courrier/Courrier.h"
#include "platform/rtl/Format.h"
#include "presentation/colonnes/TitresColonnes.h"
#include "runtime/traduction/Dictionnaire.h"
#include "screens/dialogues/ControleNomme.h"
#include "screens/messagerie/archives/AffichageListeLettresEnvoyees.h"
#include "screens/messagerie/archives/InfoColonneOVListeLettresEnvoyees.h"
#include "screens/messagerie/archives/MondeArchivesCourriers.h"
#include "screens/messagerie/editeur/FrameRichTextWPToolsOV.h"
#include "screens/periode/PeriodeComboDate.h"
#include "users/parametres/InfosListes.h"
#include "values/temps/MethodesCalendrier.h"

#include <QAction>
#include <QLabel>
#include <QRadioButton>

#include <algorithm>
#include <cmath>
#include <utility>

namespace orv {

namespace {

using Col = TypeColonneArchiveCourrier;
using G = TypeGenreIndividuMessage;

// Heights and gaps that RetaillerAffichage stacks from top to bottom. Title 24, dates 26 and gap
// 12 put the top of the list at 62.
constexpr int32_t HauteurLigneLettresEnvoyees = 19;
constexpr int32_t HauteurTitreLettresEnvoyees = 24;
constexpr int32_t HauteurDatesLettresEnvoyees = 26;
constexpr int32_t EcartListeLettresEnvoyees = 12;
constexpr int32_t HauteurBoutonLettresEnvoyees = 26;
constexpr int32_t EcartBoutonsLettresEnvoyees = 6;
// Width handed to each column when InitialiserColonnes creates it.
constexpr int32_t LargeurColonneLettreEnvoyeeInitiale = 50;
constexpr int32_t LargeurLabelDate = 24;
constexpr int32_t LignesComboDates = 6;

// Turns a list of letter numbers into the set type that GetSelection must return.
TEMPLATE_ENSEMBLE<uint32_t> Ensemble(const std::vector<uint32_t>& AListe)
{
    TEMPLATE_ENSEMBLE<uint32_t> r;
    r.AffecterValeurs(AListe);
    return r;
}

// The column of that catalogue name; Bidon (no sort) for an unknown name.
Col ColonneDeNomArchive(const QString& ANom)
{
    // The search starts at 1, so no name is matched to index 0. Names come from saved settings and
    // from the displayed grid, so a name without a match is an expected case.
    for (int32_t c = 1; c < NombreColonnesArchiveCourrier; ++c)
        if (ANom == QLatin1String(NomColonneArchiveCourrier(Col(c))))
            return Col(c);
    return Col::ColArcCourrierBidon;
}

// The date of the working day at that entry of a day combo for that week; 0 without one.
TDateTime DateDeLEntree(const TParametresTemps& AGrille, uint32_t ASemaine, int AEntree)
{
    // Week 0 stands for no active week, and a negative entry for a combo with nothing chosen.
    if (ASemaine == 0 || AEntree < 0)
        return TDateTime();
    // Entries count working days only. With Monday, Tuesday and Thursday worked, entry 2 passes
    // Monday at 0 and Tuesday at 1, skips Wednesday without counting it, and gives Thursday.
    int rang = 0;
    for (TypeJourOV jour = JourLundi; jour <= JourDimanche; ++jour) {
        if (!AGrille.JoursOuvres().EstUnJourOuvre(jour))
            continue;
        if (rang == AEntree)
            return TJourOV::DateDuJourOVEtDeLaSemaineNumero(jour, int32_t(ASemaine), AGrille.PremiereDate());
        ++rang;
    }
    // Reached when the entry lies past the last working day of the week.
    return TDateTime();
}

// Drops the time of day so that dates compare by day: 45000.75 becomes 45000.
double Jour(TDateTime ADate) { return std::floor(ADate.Valeur()); }

// One week as a domain, so that it can be intersected with the active weeks.
TypeDomaine DomaineDeLaSemaine(uint32_t ASemaine)
{
    TypeDomaine d;
    d.Ajouter(ASemaine);
    return d;
}

} // namespace

// Reads the tab, creates the controls and wires their handlers, but builds neither table nor
// columns. Those wait for InitialiserListe, which is why the handlers test FTableAffichage before
// using it.
TFicheListeLettresEnvoyees::TFicheListeLettresEnvoyees(QWidget* AProprietaire, IMondeArchivesCourriers& AMonde)
    : TImplFrameAffichageListe(AProprietaire), FMonde(AMonde)
{
    setObjectName(QString::fromLatin1(NomClasse));
    // The destructor registers null again, so the world does not keep a pointer to a destroyed
    // list.
    FMonde.DefinirListeLettresEnvoyees(this);
    // A selection left by an earlier screen is emptied. InitialiserListe later takes up whatever
    // is published between now and then.
    FMonde.PublierLettresEnvoyeesSelectionnees({});
    FFichiersAbsents = FMonde.FichiersArchivesAbsents();
    const QString onglet = FMonde.OngletCourant();
    FOngletConnu = true;
    // FGenre must be settled before any settings are read, since they are kept by kind. ETUDIANTS
    // and PARENTS set it, PROFESSEURS keeps its declared value, and another tab clears
    // FOngletConnu so that InitialiserListe builds nothing.
    if (onglet == QLatin1String("ETUDIANTS"))
        FGenre = G::GIM_Etudiant;
    else if (onglet == QLatin1String("PARENTS"))
        FGenre = G::GIM_Parent;
    else
        FOngletConnu = onglet == QLatin1String("PROFESSEURS");
    // RetaillerAffichage applies the saved column composition only while this kind is current.
    DefinirGenreListeCourant(TypeGenreListe::GL_ArchiveCourrier);

    FPanelTitre = ControleNomme<QWidget>(this, "PanelTitreLettresEnvoyees");
    FRBPeriodeActive = new QRadioButton(QStringLiteral("Ceux de la période active"), FPanelTitre);
    FRBPeriodeActive->setObjectName(QStringLiteral("RBPeriodeActive"));
    FRBTous = new QRadioButton(QStringLiteral("Tous"), FPanelTitre);
    FRBTous->setObjectName(QStringLiteral("RBTous"));

    FPanelDates = ControleNomme<QWidget>(this, "PanelDates");
    FLabelDu = LibelleNomme(FPanelDates, "LabelDu", Txt_(u"SupConstDu"));
    FLabelAu = LibelleNomme(FPanelDates, "LabelAu", Txt_(u"SupConstAu"));
    FComboDateDebut = ControleNomme<TSXbsSkinComboBox>(FPanelDates, "ComboDateDebut");
    FComboDateDebut->SetDropDownCount(LignesComboDates);
    // Filling the combos may fire this too; PeriodeModifiable drops such calls while
    // FSurRafraichissement is raised.
    FComboDateDebut->OnChange = [this] { ComboDateDebutChange(); };
    FComboDateFin = ControleNomme<TSXbsSkinComboBox>(FPanelDates, "ComboDateFin");
    FComboDateFin->SetDropDownCount(LignesComboDates);
    FComboDateFin->OnChange = [this] { ComboDateFinChange(); };

    FListeLettresEnvoyees = ControleNomme<TSXSkinListe>(this, "ListeLettresEnvoyees");
    TOzMStringList* grille = FListeLettresEnvoyees->Liste();
    // Deletion is added to these options later, in InitialiserColonnes.
    grille->SetOzMOptions(AvecMultiSelec | AvecModification);
    grille->SetFixedCols(0);
    grille->ShowOzMHint = true;
    FListeLettresEnvoyees->SetDefaultRowHeight(HauteurLigneLettresEnvoyees);

    FPanelBoutons = ControleNomme<QWidget>(this, "PanelBoutons");
    FBtnSupprimer = ControleNomme<TSXbsSkinButton>(FPanelBoutons, "BtnSupprimer");
    FBtnSupprimer->SetCaption(Txt_(u"EcrListeArchiveCourrierSupprimerLaSelection"));
    FBtnSupprimer->OnClick = [this] { SupprimerLettresEnvoyees(); };
    FBtnReimprimer = ControleNomme<TSXbsSkinButton>(FPanelBoutons, "BtnReimprimer");
    FBtnReimprimer->SetCaption(Txt_(u"EcrListeArchiveCourrierReimprimerLaSelection"));
    FBtnReimprimer->OnClick = [this] { (void)ReimprimerSelection(); };

    FListeLettresEnvoyees->SurSelection = [this](TSXSkinListe*) { ListeSurSelection(); };
    FListeLettresEnvoyees->SurRequeteSelection = [this](TSXSkinListe*, const TListCoord& C) {
        return ListeSurRequeteSelection(C.Y);
    };
    // A click on a cell folds its row (the columns' edit procedure); letters are not edited.
    FListeLettresEnvoyees->SurRequeteModification = [this](TSXSkinListe*, const TListCoord&) {
        return FTableAffichage && FTableAffichage->EstVueCumulee();
    };
    // Only letter rows can be deleted, not the cumulative ones. The clamp to 0 keeps a negative
    // rank from becoming a huge unsigned number in the cast.
    FListeLettresEnvoyees->SurRequeteSuppression = [this](TSXSkinListe*, const TListCoord& C) {
        TypeAffichageListeLettresEnvoyees L;
        return FTableAffichage && FTableAffichage->GetElementDeRang(uint32_t(std::max(0, RangDeLigne(C.Y))), false, L)
               && !L.EstLigneCumul;
    };
    FListeLettresEnvoyees->SurSuppression = [this](TSXSkinListe*) { SupprimerLettresEnvoyees(); };
    // Folding a row changes which rows are on show, so the table's selection is laid on the list
    // again.
    FListeLettresEnvoyees->SurTerminerEdition = [this](TOzMStringList*) { MettreAJourSelectionListe(); };
    FListeLettresEnvoyees->SurAfficherInfos = [this](TSXSkinListe*) { AfficherInfos(); };
    FListeLettresEnvoyees->SurParseur = [this](TSXSkinListe*, const QString& AChaine) {
        return FTableAffichage ? FTableAffichage->GetRangPourParseur(AChaine) : -1;
    };
    // The table's full text of the cell under the pointer (the list names its column).
    FListeLettresEnvoyees->SurAccederHint = [this](TSXSkinListe*, int32_t, int32_t ALigne, QString& ANomCol, int32_t&) {
        // Row 0 is the title and has no hint. The row serves directly as the rank because
        // InitialiserColonnes sets one fixed row.
        return FTableAffichage && ALigne > 0 ? FTableAffichage->GetHint(ANomCol, uint32_t(ALigne)) : QString();
    };
    FListeLettresEnvoyees->SurAccederInfoFantome = [this](TSXSkinListe*, int32_t, int32_t ARow) -> QString {
        TypeAffichageListeLettresEnvoyees L;
        // GetElementDeRang gets true where the row's texts or record are read, as here, and false
        // where only its number or its cumulative state matters.
        if (!FTableAffichage || !FTableAffichage->GetElementDeRang(uint32_t(std::max(0, RangDeLigne(ARow))), true, L)
            || L.EstLigneCumul)
            return {};
        return QStringLiteral("%1 - %2").arg(L.Destinataire, L.Modele);
    };
    FListeLettresEnvoyees->SurTrierColonnes = [this](TSXSkinListe*, TSXSkinListe::TypeTrisChanges ATris) { TrierColonnes(ATris); };
    FListeLettresEnvoyees->OnBoutonNiveauClick = [this](TSXSkinListe*) { BoutonNiveauClick(); };
    FListeLettresEnvoyees->OnMouseUp = [this](TSXSkinListe*, Qt::MouseButton, Qt::KeyboardModifiers, int32_t, int32_t) {
        // A letter deleted meanwhile by another session.
        const std::vector<uint32_t> selection = FMonde.LettresEnvoyeesSelectionnees();
        // The loop runs on a copy, since the refresh may publish another selection. One vanished
        // letter is enough to refresh everything, hence the break.
        for (uint32_t n : selection) {
            if (!FMonde.LettreEnvoyeeExiste(n)) {
                // The message is given only when the vanished letter was the whole selection; with
                // several selected the refresh alone shows it.
                if (selection.size() == 1)
                    FMonde.Message(Txt_(u"SupConstArticleNExistePlus"), QString());
                FMonde.RafraichirAffichageCourant(true);
                break;
            }
        }
    };

    TMenuContextuel* menu = FListeLettresEnvoyees->MenuContextuel();
    QAction* reimprimer = menu->AjouterMenuItem(1, 1);
    reimprimer->setText(QStringLiteral("Réimprimer"));
    QObject::connect(reimprimer, &QAction::triggered, this, [this] { (void)ReimprimerSelection(); });
    QAction* supprimer = menu->AjouterMenuItem(1, 2);
    supprimer->setText(QStringLiteral("Supprimer"));
    QObject::connect(supprimer, &QAction::triggered, this, [this] { SupprimerLettresEnvoyees(); });
    // The menu items copy the buttons' state at each opening, so the rules of EvaluerBoutons,
    // including a reprint forbidden from outside, hold for both.
    menu->OnBeforePopup = [this, reimprimer, supprimer](TMenuContextuel*) {
        reimprimer->setEnabled(FBtnReimprimer->isEnabled());
        supprimer->setEnabled(FBtnSupprimer->isEnabled());
    };

    const TypeReglagesArchiveCourriers reglages = FMonde.Reglages(FGenre);
    // A saved level above the deepest one is brought down to NiveauCumulLettre.
    FNiveauAffichageListe = int32_t(std::min<uint32_t>(reglages.Niveau, NiveauCumulLettre));
    // The clicked signal comes from the user's clicks and not from setChecked, so setting the
    // radio buttons here or in ChangerPeriode does not start these handlers.
    QObject::connect(FRBPeriodeActive, &QRadioButton::clicked, this, [this] { RBPeriodeActiveClick(); });
    QObject::connect(FRBTous, &QRadioButton::clicked, this, [this] { RBTousClick(); });
    FRBPeriodeActive->setChecked(reglages.SurPeriode);
    FRBTous->setChecked(!reglages.SurPeriode);
    // There is no table yet, so the selection is empty and both buttons start disabled.
    EvaluerBoutons();
}

TFicheListeLettresEnvoyees::~TFicheListeLettresEnvoyees()
{
    TypeReglagesArchiveCourriers reglages = FMonde.Reglages(FGenre);
    // The level is saved in period mode only. In the other mode RBTousClick has already saved it
    // and set FNiveauAffichageListe to 0, and writing that 0 would lose the level to come back to.
    if (reglages.SurPeriode) {
        reglages.Niveau = uint32_t(FNiveauAffichageListe);
        FMonde.DefinirReglages(FGenre, reglages);
    }
    DefinirGenreListeCourant(TypeGenreListe::GL_Aucune);
    FMonde.DefinirListeLettresEnvoyees(nullptr);
    // The columns reach the table: they go with the list first.
    Possede<TSXSkinListe> liste(std::exchange(FListeLettresEnvoyees, nullptr));
    // Left to Qt, this child would be deleted by the base class destructor, after the member
    // FTableAffichage is gone.
    liste.reset();
}

void TFicheListeLettresEnvoyees::Enregistrer(TRegistreClassesCadres& ARegistre, TFournisseurMonde AMonde)
{
    EnregistrerEcranMonde<TFicheListeLettresEnvoyees>(ARegistre, NomClasse, AMonde);
}

// Gives a handler a counted reference to hold while it calls the world, whose refresh may release
// this frame. With a count of 0 the frame is owned in another way, and taking then dropping a
// reference could end its life, so an empty pointer is returned.
IPtr<IAffichageListeOV> TFicheListeLettresEnvoyees::GardeVie()
{
    if (CompteurReferences() == 0)
        return {};
    return IPtr<IAffichageListeOV>(static_cast<IAffichageListeOV*>(this));
}

// Turns a grid row into the table's rank, which starts at 1 under the fixed rows. With one fixed
// row, row 1 is rank 1 and the title row gives 0; callers clamp the result before casting it to
// unsigned.
int32_t TFicheListeLettresEnvoyees::RangDeLigne(int32_t ARow) const
{
    return ARow - FListeLettresEnvoyees->Liste()->FixedRows() + 1;
}

bool TFicheListeLettresEnvoyees::SurPeriode()
{
    return FMonde.Reglages(FGenre).SurPeriode;
}

std::vector<uint32_t> TFicheListeLettresEnvoyees::LettresSelectionnees() const
{
    return FTableAffichage ? FTableAffichage->GetLettresEnvoyeesSelectionnees() : std::vector<uint32_t>();
}

// ---- building

void TFicheListeLettresEnvoyees::InitialiserListe()
{
    // An unknown tab leaves the table null, and the other methods then have nothing to work on.
    if (!FOngletConnu)
        return;
    // The table is made once; a later call keeps it and only rebuilds rows and columns.
    if (!FTableAffichage) {
        const TypeReglagesArchiveCourriers reglages = FMonde.Reglages(FGenre);
        // Every column from index 1 counts as visible at first. MettreAJourColonnes narrows this
        // to what the grid really displays.
        TEnsembleColonnesLignes visibles;
        for (int32_t c = 1; c < NombreColonnesArchiveCourrier; ++c)
            visibles.Inclure(Col(c));
        FTableAffichage = FairePossede<TAffichageListeLettresEnvoyees>(FMonde, FGenre, 0, visibles,
                                                                       ColonneDeNomArchive(reglages.NomColTri2),
                                                                       ColonneDeNomArchive(reglages.NomColTri1));
    }
    FAvecReconstruction = true;
    // A new table has no selection of its own, so it starts from the letters published in the
    // world. ActualiserListe uses the table's selection instead.
    ConstruireLignes(FMonde.LettresEnvoyeesSelectionnees());
    Construire();
}

void TFicheListeLettresEnvoyees::ActualiserListe()
{
    if (!FTableAffichage)
        return;
    // Construire publishes, which can make the world refresh the display, so the frame is held
    // until the end.
    const IPtr<IAffichageListeOV> garde = GardeVie();
    // The selection is carried over as letter numbers, read before the rows are remade, because
    // ranks lose their meaning with the new rows.
    ConstruireLignes(LettresSelectionnees());
    Construire();
    FFichiersAbsents = FMonde.FichiersArchivesAbsents();
}

// The rows by period (level and saved dates, the combos filled) or one plain row a letter, the
// letters of ASelection selected.
void TFicheListeLettresEnvoyees::ConstruireLignes(const std::vector<uint32_t>& ASelection)
{
    // Raised until the end, so that clearing rows and filling combos is not taken for the user's
    // doing.
    FSurRafraichissement = true;
    FListeLettresEnvoyees->DeselectionnerLignes();
    const bool periode = SurPeriode();
    if (periode) {
        // Must come before the settings are read below, since filling the combos can correct the
        // dates and save them.
        RemplirCombosDates();
        // Only students get a cumulative level; others pass 0. For an end date of 45003 the upper
        // bound is 45003.999999999, so a letter sent at 45003.75 is kept and one sent at 45004.0
        // is not.
        const TypeReglagesArchiveCourriers reglages = FMonde.Reglages(FGenre);
        // The end day is included whole: letters carry their time of sending.
        FTableAffichage->Initialiser(FGenre == G::GIM_Etudiant ? FNiveauAffichageListe : 0, Jour(reglages.DateDebut),
                                     Jour(reglages.DateFin) + 1.0 - 1e-9);
    } else {
        // Without a period the dates have no use: the combos are emptied and each letter of this
        // kind is listed.
        FComboDateDebut->InitClear();
        FComboDateFin->InitClear();
        FTableAffichage->Initialiser(FMonde.NumerosLettresEnvoyees(FGenre));
    }
    FPanelDates->setEnabled(periode);
    // In period mode a combo can still be empty, for example with no active week, and then stays
    // disabled.
    FComboDateDebut->setEnabled(periode && FComboDateDebut->count() > 0);
    FComboDateFin->setEnabled(periode && FComboDateFin->count() > 0);
    FTableAffichage->SetSelectionSelonLettresEnvoyees(ASelection);
    FSurRafraichissement = false;
}

// Second half of a rebuild, run after ConstruireLignes. Columns come first, then the row count,
// then the selection, which needs those rows to exist, and publishing comes last.
void TFicheListeLettresEnvoyees::Construire()
{
    if (FAvecReconstruction)
        InitialiserColonnes();
    FListeLettresEnvoyees->InitialiserNombreLignes(int32_t(FTableAffichage->NombreArticlesVisibles()), 2);
    // Left raised after each pass, so the next Construire rebuilds the columns as well.
    FAvecReconstruction = true;
    MettreAJourSelectionListe();
    Publier();
}

// Fills both date combos from the active weeks and saves the dates that result. The first combo
// offers days of the first active week, the second days of the last one.
void TFicheListeLettresEnvoyees::RemplirCombosDates()
{
    TypeReglagesArchiveCourriers reglages = FMonde.Reglages(FGenre);
    const TParametresTemps& grille = FMonde.Grille();
    const TypeDomaine semaines = FMonde.SemainesActives();
    // Week 0 tells the combos that no week is active; the domain is not asked for its first or
    // last week when empty.
    const uint32_t premiere = semaines.EstVide() ? 0 : semaines.PremiereSemaine();
    const uint32_t derniere = semaines.EstVide() ? 0 : semaines.DerniereSemaine();
    // Not lowered here: ConstruireLignes, which calls this method, lowers it once the rows are
    // ready.
    FSurRafraichissement = true;
    InitialiserComboDate(*FComboDateDebut, grille, grille.JoursOuvres().RecupererLePremierJourOuvre(), premiere, TDateTime(),
                         reglages.DateDebut);
    // Filled second because it takes the start date, as settled by the first combo, as its lower
    // limit.
    InitialiserComboDate(*FComboDateFin, grille, grille.JoursOuvres().RecupererLeDernierJourOuvre(), derniere,
                         reglages.DateDebut, reglages.DateFin);
    FMonde.DefinirReglages(FGenre, reglages);
}

void TFicheListeLettresEnvoyees::InitialiserColonnes()
{
    const bool periode = SurPeriode();
    const bool eleves = FGenre == G::GIM_Etudiant;
    // Tells the columns that rows are plain. It is false only for students, in period mode, at a
    // level other than 0.
    const bool sansCumul = !eleves || FTableAffichage->NiveauCumul() == 0 || !periode;
    TOzMStringList* grille = FListeLettresEnvoyees->Liste();
    // Added to the present options, so that those set by the constructor are kept.
    grille->SetOzMOptions(grille->OzMOptions() | AvecSuppression);
    FListeLettresEnvoyees->SetFixedRows(1);

    // Level buttons on the students' tab in period mode only.
    if (eleves && periode) {
        FListeLettresEnvoyees->SetNombreNiveaux(NiveauCumulLettre);
        FListeLettresEnvoyees->SetAvecBoutonSansCumul(true);
        FListeLettresEnvoyees->DefinirHintNiveau(0, Txt_(u"EcrListeArchiveCourrierHintBtnCumul"));
        FListeLettresEnvoyees->DefinirHintNiveau(1, Txt_(u"EcrListeArchiveCourrierHintBtnNiv1"));
        FListeLettresEnvoyees->DefinirHintNiveau(2, Txt_(u"EcrListeArchiveCourrierHintBtnNiv2"));
        FListeLettresEnvoyees->DefinirHintNiveau(3, Txt_(u"EcrListeArchiveCourrierHintBtnNiv3"));
        // The button follows the kept level, including after a return to period mode.
        FListeLettresEnvoyees->SetNiveauCourant(FNiveauAffichageListe);
    } else {
        // Also removes the buttons when a students' list leaves period mode.
        FListeLettresEnvoyees->SetNombreNiveaux(0);
    }

    // Two sort cursors on plain rows; the cumulative view keeps its grouping.
    const bool avecTris = FTableAffichage->NiveauCumul() == 0 || !FTableAffichage->EstVueCumulee();
    FListeLettresEnvoyees->SetNombreTris(avecTris ? 2 : 0);
    FListeLettresEnvoyees->DefinirLibelleTri(1, Txt_(u"SupConstTri1"));
    FListeLettresEnvoyees->DefinirLibelleTri(2, Txt_(u"SupConstTri2"));

    // The returned object is held in masque until the method ends, past the adding of the new
    // columns and the call to show.
    IPtr<IRestaurationVisibilite> masque = FListeLettresEnvoyees->SupprimerColonnes(true);
    std::vector<Col> colonnes;
    // Teachers get recipient, date, model and category. Parents also get the target column, and
    // students the class in front, plus the cumulative column when the view is folded by level.
    if (eleves)
        colonnes.push_back(Col::ColArcCourrierClasse);
    colonnes.push_back(Col::ColArcCourrierDestinataire);
    if (FGenre == G::GIM_Parent)
        colonnes.push_back(Col::ColArcCourrierCible);
    colonnes.insert(colonnes.end(), {Col::ColArcCourrierDate, Col::ColArcCourrierModele, Col::ColArcCourrierCategorie});
    if (eleves && periode && FTableAffichage->EstVueCumulee())
        colonnes.push_back(Col::ColArcCourrierCumul);
    for (Col genre : colonnes) {
        TypeInfosColonne infos;
        infos.Liste = TypeEnumereListe::ListeAffichageArchiveCourrier;
        // The result of the title search is ignored: a column without catalogue titles is still
        // added under its name.
        infos.NomColonne = QString::fromLatin1(NomColonneArchiveCourrier(genre));
        (void)TitresColonneParNom(infos.NomColonne, infos);
        // The list takes ownership of the column, which refers to the table; the table must
        // therefore outlive the list's columns, as the destructor ensures.
        FListeLettresEnvoyees->AjouterColonne(FairePossede<TInfoColonneOVListeLettresEnvoyees>(
            *FTableAffichage, infos, LargeurColonneLettreEnvoyeeInitiale, genre, sansCumul, FFichiersAbsents,
            *FListeLettresEnvoyees));
    }
    // The sort cursors name columns, so they are placed after the columns have been added.
    if (avecTris) {
        const TypeReglagesArchiveCourriers reglages = FMonde.Reglages(FGenre);
        FListeLettresEnvoyees->DefinirColonneTri(1, reglages.NomColTri1);
        FListeLettresEnvoyees->DefinirColonneTri(2, reglages.NomColTri2);
    }
    MettreAJourColonnes();
    FListeLettresEnvoyees->show();
    FListeLettresEnvoyees->update();
}

// Tells the table which columns the grid now displays, reading their names at positions 1 to
// ColCount. Names outside the catalogue are ignored.
void TFicheListeLettresEnvoyees::MettreAJourColonnes()
{
    if (!FTableAffichage)
        return;
    TEnsembleColonnesLignes visibles;
    TOzMStringList* grille = FListeLettresEnvoyees->Liste();
    for (int32_t p = 1; p <= grille->ColCount(); ++p) {
        const Col c = ColonneDeNomArchive(grille->NomColonneAffichee(p));
        if (c != Col::ColArcCourrierBidon)
            visibles.Inclure(c);
    }
    // Compared first, so that the table is told only of a real change.
    if (!(visibles == FTableAffichage->ColonnesVisibles()))
        FTableAffichage->SetColonnesVisibles(visibles);
}

// Light refresh for the letters published in the world: rows, count and displayed selection.
// Columns are not rebuilt and nothing is published, so the rest of the display is left alone.
void TFicheListeLettresEnvoyees::MettreAJourLignes()
{
    if (!FTableAffichage)
        return;
    FTableAffichage->MettreAJourLignes(FMonde.LettresEnvoyeesSelectionnees());
    FListeLettresEnvoyees->InitialiserNombreLignes(int32_t(FTableAffichage->NombreArticlesVisibles()), 2);
    MettreAJourSelectionListe();
}

// Lays out title, dates, list and buttons by hand within ARect. Sizes are clamped at 0, so a very
// small frame gives empty controls rather than negative ones.
void TFicheListeLettresEnvoyees::RetaillerAffichage(const TypeInfoRetaillage* AInfo, QRect& ARect)
{
    // Skipped without composition data or when another list is current. It runs before the layout,
    // which reads ARect afterwards.
    if (AInfo && GenreListeCourante() == TypeGenreListe::GL_ArchiveCourrier)
        AppliquerCompositionListe(
            *FListeLettresEnvoyees,
            [this](const QString& ANom, uint8_t AGenreTaille) { return FMonde.LargeurCatalogueColonne(ANom, AGenreTaille); },
            *AInfo, ARect);
    setGeometry(ARect);
    const int32_t l = ARect.width();
    FPanelTitre->setGeometry(0, 0, l, HauteurTitreLettresEnvoyees);
    const int32_t demi = l / 2;
    FRBPeriodeActive->setGeometry(4, 2, std::max(0, demi - 4), HauteurTitreLettresEnvoyees - 4);
    FRBTous->setGeometry(demi, 2, std::max(0, l - demi), HauteurTitreLettresEnvoyees - 4);
    FPanelDates->setGeometry(0, HauteurTitreLettresEnvoyees, l, HauteurDatesLettresEnvoyees);
    // For a width of 400 each combo gets (400 - 48 - 8) / 2 = 172. The first spans 26 to 198, the
    // second label starts at 202, and the second combo spans 226 to 398.
    const int32_t combo = std::max(0, (l - 2 * LargeurLabelDate - 8) / 2);
    FLabelDu->setGeometry(2, 4, LargeurLabelDate, HauteurDatesLettresEnvoyees - 8);
    FComboDateDebut->setGeometry(LargeurLabelDate + 2, 2, combo, HauteurDatesLettresEnvoyees - 4);
    FLabelAu->setGeometry(LargeurLabelDate + combo + 6, 4, LargeurLabelDate, HauteurDatesLettresEnvoyees - 8);
    FComboDateFin->setGeometry(2 * LargeurLabelDate + combo + 6, 2, combo, HauteurDatesLettresEnvoyees - 4);
    // Two buttons of 26, each with its gap of 6, make 64; in a height of 400 the panel starts at
    // 336.
    const int32_t boutons = 2 * (HauteurBoutonLettresEnvoyees + EcartBoutonsLettresEnvoyees);
    FPanelBoutons->setGeometry(0, std::max(0, ARect.height() - boutons), l, boutons);
    const int32_t largeurBouton = std::max(0, l - 2 * EcartBoutonsLettresEnvoyees);
    FBtnSupprimer->setGeometry(EcartBoutonsLettresEnvoyees, 0, largeurBouton, HauteurBoutonLettresEnvoyees);
    FBtnReimprimer->setGeometry(EcartBoutonsLettresEnvoyees, HauteurBoutonLettresEnvoyees + EcartBoutonsLettresEnvoyees,
                                largeurBouton, HauteurBoutonLettresEnvoyees);
    // With a height of 400 the list starts at 62 and gets 400 - 62 - 64 - 6 = 268, ending at 330,
    // one gap above the buttons.
    const int32_t haut = HauteurTitreLettresEnvoyees + HauteurDatesLettresEnvoyees + EcartListeLettresEnvoyees;
    FListeLettresEnvoyees->setGeometry(0, haut, l, std::max(0, ARect.height() - haut - boutons - EcartBoutonsLettresEnvoyees));
}

TEMPLATE_ENSEMBLE<uint32_t> TFicheListeLettresEnvoyees::GetSelection()
{
    if (!FTableAffichage)
        return {};
    // The selected letters' rows are brought up to date first, and the selection is then read
    // again for the result.
    FTableAffichage->MettreAJourLignes(LettresSelectionnees());
    return Ensemble(LettresSelectionnees());
}

void TFicheListeLettresEnvoyees::SetSelection(const TEMPLATE_ENSEMBLE<uint32_t>& ASelection)
{
    if (!FTableAffichage)
        return;
    // The rows of these letters are updated before they are selected, so that the selection is
    // placed on current rows. The list is then resized, mirrored and published.
    const std::vector<uint32_t> numeros = ASelection.CopierVersTableau();
    FTableAffichage->MettreAJourLignes(numeros);
    FTableAffichage->SetSelectionSelonLettresEnvoyees(numeros);
    FListeLettresEnvoyees->InitialiserNombreLignes(int32_t(FTableAffichage->NombreArticlesVisibles()), 2);
    MettreAJourSelectionListe();
    Publier();
}

// Gives the selected letters in the order of their ranks. A letter shown under two classes has two
// rows but appears once, and rows without a letter are left out: ranks holding 12, 0, 15 and 12
// give 12, 15.
std::vector<uint32_t> TFicheListeLettresEnvoyees::GetSelectionTriee()
{
    std::vector<uint32_t> r;
    if (!FTableAffichage)
        return r;
    for (uint32_t rang : FTableAffichage->GetSelection())
        if (const uint32_t n = FTableAffichage->NumeroDuRang(rang); n != 0 && std::find(r.begin(), r.end(), n) == r.end())
            r.push_back(n);
    return r;
}

void TFicheListeLettresEnvoyees::CreerDefautPopupListe()
{
    // The menu's two items are made with the list; their state follows the buttons at opening.
    FListeLettresEnvoyees->AjouterMenuGeneral({4});
}

// ---- selection

void TFicheListeLettresEnvoyees::MettreAJourSelectionListe()
{
    if (!FTableAffichage)
        return;
    // The former value is put back at the end, rather than false, because the caller may itself be
    // in the middle of a muted change.
    const bool avant = FSurRafraichissement;
    FSurRafraichissement = true;
    FListeLettresEnvoyees->DeselectionnerLignes();
    // Selecting rows by code would come back through ListeSurSelection without the flag raised
    // above.
    for (uint32_t rang : FTableAffichage->GetSelection())
        FListeLettresEnvoyees->AjouterSelection(rang);
    FListeLettresEnvoyees->Liste()->update();
    FSurRafraichissement = avant;
}

// Publishes the selection and asks for a refresh only when the single letter on show changes.
// Selecting 12 refreshes and selecting 12 again does not; going to 12 and 15 resets FMonoSelection
// to 0 and refreshes, so a later return to 12 refreshes again.
void TFicheListeLettresEnvoyees::Publier()
{
    const std::vector<uint32_t> selection = LettresSelectionnees();
    FMonde.PublierLettresEnvoyeesSelectionnees(selection);
    if (selection.size() != 1) {
        FMonoSelection = 0;
        FMonde.RafraichirAffichageCourant(false);
    } else if (selection.front() != FMonoSelection) {
        // A letter that no longer exists is remembered as 0 and causes no refresh here.
        FMonoSelection = FMonde.LettreEnvoyeeExiste(selection.front()) ? selection.front() : 0;
        if (FMonoSelection != 0)
            FMonde.RafraichirAffichageCourant(false);
    }
    EvaluerBoutons();
    AfficherInfos();
}

void TFicheListeLettresEnvoyees::ListeSurSelection()
{
    // Ignores selection changes made by the code itself.
    if (FSurRafraichissement || !FTableAffichage)
        return;
    std::vector<uint32_t> lignes;
    // The list numbers its selected rows from 1.
    for (int32_t i = 1; i <= FListeLettresEnvoyees->NombreLignesSelectionnees(); ++i)
        lignes.push_back(FListeLettresEnvoyees->LigneSelectionnee(i));
    // Every row of the designated letters, under each of their classes.
    FTableAffichage->SetSelection(lignes);
    // The table may have selected more rows than were clicked, so the list is made to show them.
    // That call mutes events, so it does not come back here.
    if (FTableAffichage->EstVueCumulee())
        MettreAJourSelectionListe();
    Publier();
}

bool TFicheListeLettresEnvoyees::ListeSurRequeteSelection(int32_t ARow)
{
    TypeAffichageListeLettresEnvoyees L;
    // A row the table does not know, such as the title, is not refused here.
    if (!FTableAffichage || !FTableAffichage->GetElementDeRang(uint32_t(std::max(0, RangDeLigne(ARow))), false, L))
        return true;
    // A cumulative row stands for a group and cannot be selected as a letter.
    if (L.EstLigneCumul)
        return false;
    // The letter may have been deleted since the rows were built. The user is told, the display is
    // refreshed and the selection refused.
    if (!FMonde.LettreEnvoyeeExiste(L.Numero)) {
        FMonde.Message(Txt_(u"SupConstArticleNExistePlus"), QString());
        FMonde.RafraichirAffichageCourant(true);
        return false;
    }
    return true;
}

// Sets both buttons from the rights and the selection. AReimpressionInterdite lets a caller that
// knows the archive is missing refuse the reprint whatever the other conditions say.
void TFicheListeLettresEnvoyees::EvaluerBoutons(bool AReimpressionInterdite)
{
    const std::vector<uint32_t> selection = LettresSelectionnees();
    bool reimprimer = !AReimpressionInterdite && FMonde.DroitImpressions() && !selection.empty();
    // The archive is looked for only when one item is selected. For several, the button stays
    // available and ReimprimerSelection passes over the letters it cannot print.
    if (reimprimer && FTableAffichage && FTableAffichage->NombreSelectionnes() == 1)
        reimprimer = FMonde.FichierLettreTypePresent(selection.front()) || FMonde.ArchiveEnregistree(selection.front());
    FBtnReimprimer->setEnabled(reimprimer);
    // Deletion depends on the selection and on not being in consultation, not on the printing
    // right.
    FBtnSupprimer->setEnabled(!selection.empty() && !FMonde.Consultation());
}

void TFicheListeLettresEnvoyees::AfficherInfos()
{
    if (!FTableAffichage)
        return;
    FListeLettresEnvoyees->LibelleExtraction().SetCaption(QString::number(FTableAffichage->NombreArticlesVisibles()));
    // Counted from the table's letters, not from the rows highlighted in the list.
    FListeLettresEnvoyees->LibelleSelection().SetCaption(QString::number(LettresSelectionnees().size()));
}

// ---- period, dates, levels and sorting

void TFicheListeLettresEnvoyees::ChangerPeriode(bool ASurPeriode)
{
    // Saved before ActualiserListe, because the rebuilding of rows and columns reads the mode from
    // the settings and not from the radio buttons.
    TypeReglagesArchiveCourriers reglages = FMonde.Reglages(FGenre);
    reglages.SurPeriode = ASurPeriode;
    FMonde.DefinirReglages(FGenre, reglages);
    FRBPeriodeActive->setChecked(ASurPeriode);
    FRBTous->setChecked(!ASurPeriode);
    FAvecReconstruction = true;
    ActualiserListe();
    FMonde.RafraichirAffichageCourant(false);
}

void TFicheListeLettresEnvoyees::RBPeriodeActiveClick()
{
    // The settings still hold the old mode here, so a click on the option already in force does
    // nothing.
    if (!FTableAffichage || SurPeriode())
        return;
    const IPtr<IAffichageListeOV> garde = GardeVie();
    const TypeReglagesArchiveCourriers reglages = FMonde.Reglages(FGenre);
    // Takes back the level that RBTousClick saved when period mode was left.
    FNiveauAffichageListe = int32_t(std::min<uint32_t>(reglages.Niveau, NiveauCumulLettre));
    // The selection keeps the letters the period shows.
    const TypeDomaine semaines = FMonde.SemainesActives();
    const TParametresTemps& grille = FMonde.Grille();
    std::vector<uint32_t> gardees;
    // A letter stays selected if its day lies between the two dates and its week is active. With
    // dates 45000 to 45004, one sent at 45004.6 counts as day 45004 and passes. The week must be
    // above 0 before it is cast to unsigned.
    for (uint32_t n : LettresSelectionnees()) {
        const double date = FMonde.LettreEnvoyee(n).DateEnvoi;
        const int32_t semaine = TMethodesCalendrier::NumeroSemaine(TDateTime(date), grille.PremiereDate(), false);
        if (std::floor(date) >= Jour(reglages.DateDebut) && std::floor(date) <= Jour(reglages.DateFin) && semaine > 0
            && !(semaines & DomaineDeLaSemaine(uint32_t(semaine))).EstVide())
            gardees.push_back(n);
    }
    // Set on the table before the change of mode, since ActualiserListe carries over the selection
    // it finds there.
    FTableAffichage->SetSelectionSelonLettresEnvoyees(gardees);
    ChangerPeriode(true);
}

void TFicheListeLettresEnvoyees::RBTousClick()
{
    if (!FTableAffichage || !SurPeriode())
        return;
    const IPtr<IAffichageListeOV> garde = GardeVie();
    // The level is kept for the return to period mode.
    TypeReglagesArchiveCourriers reglages = FMonde.Reglages(FGenre);
    reglages.Niveau = uint32_t(FNiveauAffichageListe);
    FMonde.DefinirReglages(FGenre, reglages);
    // Reset only after being saved above. The destructor relies on this and does not save the
    // level outside period mode.
    FNiveauAffichageListe = 0;
    ChangerPeriode(false);
}

void TFicheListeLettresEnvoyees::BoutonNiveauClick()
{
    if (!FTableAffichage)
        return;
    const IPtr<IAffichageListeOV> garde = GardeVie();
    // The button's level is held between 0, the plain view, and NiveauCumulLettre, the deepest
    // one.
    FNiveauAffichageListe = std::clamp(FListeLettresEnvoyees->NiveauCourant(), 0, NiveauCumulLettre);
    // Folded levels hide letters: nothing stays selected there.
    if (FNiveauAffichageListe == NiveauCumulClasse || FNiveauAffichageListe == NiveauCumulEleve) {
        // Emptied in the table because ActualiserListe would otherwise carry the selection over to
        // the folded rows.
        FTableAffichage->SetSelectionSelonLettresEnvoyees({});
        FMonde.PublierLettresEnvoyeesSelectionnees({});
    }
    TypeReglagesArchiveCourriers reglages = FMonde.Reglages(FGenre);
    reglages.Niveau = uint32_t(FNiveauAffichageListe);
    FMonde.DefinirReglages(FGenre, reglages);
    FAvecReconstruction = true;
    ActualiserListe();
    FMonde.RafraichirAffichageCourant(false);
}

// Guards both date handlers. It refuses while code is filling the combos, before the table exists
// and when no week is active, so that after true the caller may ask ASemaines for its first or
// last week.
bool TFicheListeLettresEnvoyees::PeriodeModifiable(TypeDomaine& ASemaines)
{
    if (FSurRafraichissement || !FTableAffichage)
        return false;
    ASemaines = FMonde.SemainesActives();
    return !ASemaines.EstVide();
}

void TFicheListeLettresEnvoyees::ComboDateDebutChange()
{
    TypeDomaine semaines;
    if (!PeriodeModifiable(semaines))
        return;
    // The entry is a day of the first active week, as this combo was filled from that week.
    TypeReglagesArchiveCourriers reglages = FMonde.Reglages(FGenre);
    // A start after the end moves the end with it when the combos are filled again.
    reglages.DateDebut = DateDeLEntree(FMonde.Grille(), semaines.PremiereSemaine(), FComboDateDebut->ItemIndex());
    FMonde.DefinirReglages(FGenre, reglages);
    // Fills the combos again from the saved dates, then remakes the rows and publishes.
    ActualiserListe();
}

void TFicheListeLettresEnvoyees::ComboDateFinChange()
{
    TypeDomaine semaines;
    if (!PeriodeModifiable(semaines))
        return;
    TypeReglagesArchiveCourriers reglages = FMonde.Reglages(FGenre);
    // Entries of this combo are days of the last active week, unlike those of the start combo.
    const TDateTime fin = DateDeLEntree(FMonde.Grille(), semaines.DerniereSemaine(), FComboDateFin->ItemIndex());
    // An end before the start is raised to it: with a start of 45003, choosing 45001 gives 45003,
    // a period of one day.
    reglages.DateFin = fin.Valeur() < reglages.DateDebut.Valeur() ? reglages.DateDebut : fin;
    FMonde.DefinirReglages(FGenre, reglages);
    ActualiserListe();
}

void TFicheListeLettresEnvoyees::TrierColonnes(uint8_t ATris)
{
    if (!FTableAffichage)
        return;
    TypeReglagesArchiveCourriers reglages = FMonde.Reglages(FGenre);
    // Kept as letter numbers, since sorting moves the rows and the old ranks would point at other
    // letters.
    const std::vector<uint32_t> selection = LettresSelectionnees();
    // Bit 1 of ATris marks a change of the first sort cursor and bit 2 one of the second, so 6
    // means both. A cursor that did not move keeps its saved column.
    if (ATris & (1u << 1)) {
        reglages.NomColTri1 = FListeLettresEnvoyees->NomColonneTri(1);
        FTableAffichage->SetColTri1(ColonneDeNomArchive(reglages.NomColTri1));
    }
    if (ATris & (1u << 2)) {
        reglages.NomColTri2 = FListeLettresEnvoyees->NomColonneTri(2);
        FTableAffichage->SetColTri2(ColonneDeNomArchive(reglages.NomColTri2));
    }
    FMonde.DefinirReglages(FGenre, reglages);
    // The same letters are selected at their new ranks. As the set of letters is unchanged,
    // nothing is published.
    FTableAffichage->SetSelectionSelonLettresEnvoyees(selection);
    MettreAJourSelectionListe();
    FListeLettresEnvoyees->Liste()->update();
}

// ---- commands

void TFicheListeLettresEnvoyees::SupprimerLettresEnvoyees()
{
    // Checked again here because the list's own delete request and the menu also lead to this
    // method, not just the button.
    if (!FTableAffichage || FMonde.Consultation())
        return;
    const std::vector<uint32_t> selection = LettresSelectionnees();
    if (selection.empty())
        return;
    const IPtr<IAffichageListeOV> garde = GardeVie();
    if (selection.size() == 1) {
        if (!FMonde.Confirmer(Txt_(u"EcrListeArchiveCourrierConfirmezSuppressionArchive")))
            return;
        // When a single deletion fails, nothing has changed, so rows and selection are left as
        // they are.
        if (const TStatut statut = FMonde.SupprimerLettreEnvoyee(selection.front()); !statut) {
            FMonde.Bip();
            FMonde.Message(Txt_(u"SupConstLettreTypeErreurSuppression") + QStringLiteral("\n") + statut.Message(), QString());
            return;
        }
    } else {
        // The number of letters is put into the question, so the user sees how much will go.
        if (!FMonde.Confirmer(Format(Txt_(u"EcrListeArchiveCourrierConfirmationMultiSuppression"), {int32_t(selection.size())})))
            return;
        // A failure is told once; the rows show what is left.
        if (const TStatut statut = FMonde.SupprimerLettresEnvoyees(selection); !statut) {
            FMonde.Bip();
            FMonde.Message(Txt_(u"SupConstLettreTypeErreurSuppression") + QStringLiteral("\n") + statut.Message(), QString());
        }
    }
    // After several deletions this part runs even on failure, since some letters may be gone. The
    // rows of all the chosen letters are updated and the selection is then emptied.
    FSurRafraichissement = true;
    FListeLettresEnvoyees->DeselectionnerLignes();
    FTableAffichage->MettreAJourLignes(selection);
    FTableAffichage->SetSelectionSelonLettresEnvoyees({});
    FSurRafraichissement = false;
    FAvecReconstruction = true;
    FListeLettresEnvoyees->InitialiserNombreLignes(int32_t(FTableAffichage->NombreArticlesVisibles()), 2);
    MettreAJourSelectionListe();
    // With nothing selected this resets FMonoSelection, refreshes the display and disables both
    // buttons.
    Publier();
}

// Prints the archives of the selected letters after confirmation and returns how many were
// printed. It returns 0 without a table, without the printing right or when the user declines.
int32_t TFicheListeLettresEnvoyees::ReimprimerSelection()
{
    if (!FTableAffichage || !FMonde.DroitImpressions())
        return 0;
    // Rows that are all cumulative select no letter: the user is told that nothing was printed.
    const std::vector<uint32_t> rangs = FTableAffichage->GetSelection();
    const IPtr<IAffichageListeOV> garde = GardeVie();
    if (!FMonde.Confirmer(Txt_(u"EcrListeArchiveCourrierConfirmationMultiImpression")))
        return 0;
    // Read once, so the same right applies to the whole job.
    const bool administrateur = FMonde.EstAdministrateurDuProfilCourant();
    int32_t imprimees = 0;
    int32_t protegees = 0;
    // The job works on the local counters by reference, and they are read right after this call
    // for the message and the result.
    FMonde.ExecuterSousAttente(Txt_(u"SupConstTraitement_en_cours...6"), [&] {
        // The job's own editor frame, never shown.
        Possede<TFrameRichTextWPToolsOV> cadre = FairePossede<TFrameRichTextWPToolsOV>(this, FMonde.ContexteRubriques());
        // The frame serves only to hold each letter while it is printed, so it is hidden and not
        // editable.
        cadre->hide();
        cadre->SetSXOptionsRichText({});
        cadre->SetEditable(false);
        std::set<uint32_t> faites;
        for (uint32_t rang : rangs) {
            TypeAffichageListeLettresEnvoyees L;
            // Passes over cumulative rows, rows without a letter, letters already handled and
            // those whose archive file is known to be missing. None of these is counted as
            // protected.
            if (!FTableAffichage->GetElementDeRang(rang, true, L) || L.EstLigneCumul || L.Numero == 0
                || faites.count(L.Numero) != 0 || FFichiersAbsents.count(L.LettreEnvoyee.NumeroFichierExterne) != 0)
                continue;
            // Noted before the password test, so that a protected letter shown under two classes
            // is counted once.
            faites.insert(L.Numero);
            // A password letter is only for who may see it.
            if (!administrateur
                && EntierStockeEnEnum<TypeCategorieMessage>(L.LettreEnvoyee._Categorie) == TypeCategorieMessage::CM_MotDePasse) {
                ++protegees;
                continue;
            }
            // The same letter object is used on each turn and receives the next archive.
            TCourrier* lettre = cadre->Courrier();
            if (lettre && FMonde.LireArchive(L.Numero, *lettre) && FMonde.ImprimerLettre(*lettre))
                ++imprimees;
        }
    });
    // Protected letters take precedence in the message. For letter 12 on two rows, password letter
    // 15 and letter 18 without a file, a user who is no administrator gets 1 printed and 1
    // protected, and only the protected one is told.
    if (protegees > 0)
        FMonde.Message(Format(Txt_(u"EcrListeArchiveCourrierMotsDePasseNonReimprimes"), {protegees}), QString());
    else if (imprimees == 0)
        FMonde.Message(QStringLiteral("Les archives ne sont pas présentes sur le disque."),
                       QStringLiteral("Réimpression des archives sélectionnées impossible !"));
    return imprimees;
}

} // namespace orv
