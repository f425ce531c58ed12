/*
 * Shows the selected students' absence grids by month above a list of the active month's absences.
 * ActualiserCadre hands the students to the grids; an activated tab or a committed range then
 * leads to ActiverMois, which refills FTableAffichage, remakes the columns and lays the rows. The
 * selection is held by the list, by the table and by the program-wide entry of this list kind,
 * which SurSelection and MemoriserSelection keep in step. Justifying, choosing templates and
 * sending act on the selected absences, then MettreAJourLignesDe shows the result. The table is
 * null until a month is first activated, so handlers test it.
 */
#include "screens/absences/grille/FicheAffichageGrilleAbsence.h"

#include "screens/absences/grille/FrameGrilleAbsence.h"
#include "screens/absences/grille/InfoColonneOVListeGrilleAbsenceEleve.h"
#include "screens/absences/grille/MoisAbsences.h"
#include "screens/absences/grille/MondeGrilleAbsence.h"
#include "screens/absences/EnvoiAbsences.h"
#include "screens/absences/Messages.h"
#include "screens/absences/SelectionAbsences.h"
#include "screens/absences/MondeListeAbsenceEleve.h"
#include "screens/listes/etudiants/AffichageListeGrilleAbsenceEleve.h"
#include "screens/planning/cadres/FrameEnsembleGrille.h"

#include "controls/boutons/SXFlatBoutonImage.h"
#include "controls/listes/OzMStringList.h"
#include "controls/listes/SaisieDynamique.h"
#include "controls/listeskinnee/AscenseurVListe.h"
#include "controls/listeskinnee/RestaurationVisibilite.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "controls/menus/SXSkinPopupMenu.h"
#include "controls/mobilier/SXSkinSplitter.h"
#include "controls/socle/MessageOzm.h"
#include "domain/temps/ParametresTemps.h"
#include "grid/absences/InfoCommuneGrilleCoursEmploiDate.h"
#include "platform/rtl/Possede.h"
#include "runtime/traduction/Dictionnaire.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/parametres/RequetesParametresTemps.h"
#include "timetable/requetes/RequetesAbsenceEleve.h"
#include "users/parametres/InfosListes.h"
#include "users/parametres/ParametresUtilisateur.h"

#include <QApplication>
#include <QEvent>
#include <QResizeEvent>

#include <algorithm>

namespace orv {

using CG = TypeColonneGrilleAbsenceEleve;

namespace {

// Where the list's height is kept in the user's settings: the panel's name, then "Height".
const QString CheminHauteurListe = QStringLiteral("PanelListeHeight");

// Answers a reference into the program-wide table, so what is written through it is seen by
// whoever reads the entry of this list kind.
TypeInfosListe& EntreeMois()
{
    return InfosListes()[size_t(TypeGenreListe::GL_GrilleAbsence)];
}

} // namespace

TFicheAffichageGrilleAbsence::TFicheAffichageGrilleAbsence(QWidget* AProprietaire, IMondeGrilleAbsence& AMonde,
                                                           const TReglagesAffichageGrilleAbsence& AReglages)
    : TImplFrameAffichageClientGraphique(AProprietaire), FMonde(AMonde), FReglages(AReglages),
      FService(FMonde.ServiceAbsences())
{
    setObjectName(QString::fromLatin1(NomClasse));
    FSplitter = FairePossede<TSXSkinSplitter>(Qt::Vertical, this).release(); // owned by the frame
    FSplitter->setHandleWidth(FReglages.HauteurSeparateur);
    FSplitter->setChildrenCollapsible(false);
    FPanelGrille = FairePossede<QWidget>(FSplitter).release(); // owned by the splitter
    FPanelGrille->setObjectName(QStringLiteral("PanelGrille"));
    FPanelListe = FairePossede<QWidget>(FSplitter).release(); // owned by the splitter
    FPanelListe->setObjectName(QStringLiteral("PanelListe"));
    FSplitter->addWidget(FPanelGrille);
    FSplitter->addWidget(FPanelListe);
    // The grids and the list follow their panels, which the bar sizes when it likes.
    FPanelGrille->installEventFilter(this);
    FPanelListe->installEventFilter(this);
    // Extra height goes to the grids alone; the list keeps its own when the frame grows.
    FSplitter->setStretchFactor(0, 1);
    FSplitter->setStretchFactor(1, 0);

    // The set takes ownership of this object, so the raw pointer must be taken before the move.
    // FCommune is valid as long as the set lives.
    auto commune = FairePossede<TInfoCommuneGrilleCoursEmploiDate>(&FMonde.Base(), TypeAbonnes{}, FMonde.PreferencesGrille());
    FCommune = commune.get();
    FEnsembleFrameGrille = FairePossede<TFrameEnsembleGrille>(FPanelGrille, std::move(commune), &FMonde.Base(),
                                                              &FMonde.Parametres(), FMonde.Cadres())
                               .release(); // owned by the panel
    FEnsembleFrameGrille->setGeometry(FPanelGrille->rect());
    // Owned by the set, which it joins when made.
    FFrameGrille = FairePossede<TFrameGrilleAbsence>(FEnsembleFrameGrille, TypeGenreElementGrille::geg_Eleve,
                                                     FService.get(), FMonde.Absences().Consultation())
                       .release();
    FFrameGrille->SurRefus = [this](const QString& ARefus) { FMonde.DireRefus(ARefus); };
    FFrameGrille->OnActiverOnglet.push_back([this](int32_t AOnglet) { ActiverMois(AOnglet); });
    // The destructor removes this subscription by building the same callback again; the two
    // expressions must stay identical.
    FCommune->SurCommitIndispo().Add(TCallbackCommitIndispo::De<&TFicheAffichageGrilleAbsence::SurCommitIndispo>(this));

    FListe = FairePossede<TSXSkinListe>(FPanelListe).release(); // owned by the panel
    FListe->setObjectName(QStringLiteral("ListeGrilleAbsenceEleve"));
    TOzMStringList* grille = FListe->Liste();
    grille->SetOzMOptions(AvecMultiSelec | AvecModification);
    grille->SetFixedCols(0);
    grille->ShowOzMHint = true;
    // Row 0 is the title row, which is why data rows are numbered from 1 everywhere below.
    FListe->SetFixedRows(1);
    FListe->SetDefaultRowHeight(FReglages.HauteurLigne);
    FListe->SetNombreTris(1);
    // Asked at each edit, so read-only access holds even for a column made editable.
    FListe->SurRequeteModification = [this](TSXSkinListe*, const TListCoord&) {
        return !FMonde.Absences().Consultation();
    };
    // The key button on the right bar opens the column customisation.
    FListe->SetAvecBouton(TBoutonListe::Cle, true);
    FListe->SetHintBouton(TBoutonListe::Cle, Txt_(u"SupConstPersonnaliserLesColonnesDeLaListe"));
    FListe->SurSelection = [this](TSXSkinListe*) { SurSelection(); };
    FListe->SurAutoriserHint = [this](TSXSkinListe*, int32_t ALigne, const QString& ANomCol) {
        // A negative row is brought to 0 before the cast, which would otherwise turn it into a
        // huge unsigned number.
        return FTableAffichage && FTableAffichage->AutoriserHint(ANomCol, uint32_t(std::max(0, ALigne)));
    };
    FListe->OnMouseMove = [this](TSXSkinListe*, Qt::KeyboardModifiers, int32_t AX, int32_t AY) {
        TInfoColonneOVListeAbsence::MettreAJourCurseur(*FListe, FMonde.Absences().Consultation(), AX, AY);
    };
    FListe->SurTailleColonneChangee = [this](TSXSkinListe*, int32_t) { SurTailleColonneChangee(); };
    FListe->OnColumnMoved = [this](TSXSkinListe*, int32_t, int32_t) { SurTailleColonneChangee(); };
    // The send panels lie over the column titles, so they are hidden before a scroll would leave
    // them in the wrong place; the repaint that follows it lets the titles show them again.
    FListe->OnPreTopLeftChanged = [this](TSXSkinListe*, const TListCoord&, const TListCoord&) {
        FPanelBtnLettre->hide();
        FPanelBtnSMS->hide();
    };
    FListe->OnTopLeftChanged = [this](TSXSkinListe*) { FListe->Liste()->viewport()->update(); };
    FListe->OnBoutonCleClick = [this](TSXSkinListe*) { SurBoutonCle(); };
    CreerDefautPopupListe();
    FPanelBtnLettre = CreerPanelEnvoiAbsences(FListe, QStringLiteral("PanelBtnLettre"), QStringLiteral("EnvoiCourrier"),
                                              absences::MsgHintEnvoiLettre(), FBtnLettre, [this] { BtnLettreClick(); });
    FPanelBtnSMS = CreerPanelEnvoiAbsences(FListe, QStringLiteral("PanelBtnSMS"), QStringLiteral("EnvoiSMS"),
                                           absences::MsgHintEnvoiSMS(), FBtnSMS, [this] { BtnSMSClick(); });
    FListe->SurAccederHint = [this](TSXSkinListe*, int32_t, int32_t ALigne, QString& ANomCol, int32_t&) {
        return FTableAffichage ? FTableAffichage->GetHint(ANomCol, std::max(0, ALigne)) : QString();
    };
    FListe->SurParseur = [this](TSXSkinListe*, const QString& AChaine) {
        // Without a table the search answers -1, no row.
        return FTableAffichage ? FTableAffichage->GetRangPourParseur(AChaine) : -1;
    };
    // The height kept from an earlier session, or the default of the settings; a negative value
    // counts as 0.
    FHauteurListe = std::max(0, FMonde.Parametres().AffichageGrilleAbsence.Get(CheminHauteurListe, FReglages.HauteurListe));
    // Qt emits this signal when the handle is moved, not on setSizes, so Disposer can size the
    // panels without overwriting the height the user chose.
    QObject::connect(FSplitter, &QSplitter::splitterMoved, FSplitter, [this](int, int) { SurSeparateurDeplace(); });
    // The list stays hidden until ActiverMois has a month and at least one student to show.
    FPanelListe->hide();
    MettreAJourBoutonsEnvoi();
    Disposer();
}

TFicheAffichageGrilleAbsence::~TFicheAffichageGrilleAbsence()
{
    // The height is written even if the bar was not moved in this session.
    FMonde.Parametres().AffichageGrilleAbsence.Affecter(CheminHauteurListe, TypeValeurProp::DepuisInteger(FHauteurListe));
    // FCommune is still alive here: the set that owns it is a child widget, deleted by the base
    // destructor after this body.
    FCommune->SurCommitIndispo().Remove(
        TCallbackCommitIndispo::De<&TFicheAffichageGrilleAbsence::SurCommitIndispo>(this));
    // The columns read the table: they go first.
    Possede<TSXSkinListe> liste(std::exchange(FListe, nullptr));
    // Left to Qt, the list would be deleted with the child widgets, after the member
    // FTableAffichage is gone. Deleting it here also takes it off its parent, so it is not deleted
    // twice, and FListe is already null should a late event reach eventFilter.
    liste.reset();
}

// ---- IAffichageListeOV: the month list as the printing and the mail merge reach it

void TFicheAffichageGrilleAbsence::InitialiserListe()
{
    CreerColonnes();
}

// Goes through AbsencesSelectionnees, so asking for the selection also reads the selected rows
// again from the base.
TEMPLATE_ENSEMBLE<uint32_t> TFicheAffichageGrilleAbsence::GetSelection()
{
    TEMPLATE_ENSEMBLE<uint32_t> r;
    r.AffecterValeurs(AbsencesSelectionnees());
    return r;
}

void TFicheAffichageGrilleAbsence::CreerDefautPopupListe()
{
    PoserMenuAbsences(*FListe, [this] { return EntreesMenu(); });
}

// FTableAffichage must exist, since each column keeps working on it; ActiverMois makes it before
// calling here. The former columns are dropped first, so the call can be repeated.
void TFicheAffichageGrilleAbsence::CreerColonnes()
{
    IMondeListeAbsenceEleve& absences = FMonde.Absences();
    (void)FListe->SupprimerColonnes(true);
    // Brings the class into the range of the width table: a negative one takes the first widths,
    // one that is too large the last.
    const size_t classe =
        std::min<size_t>(size_t(std::max(0, absences.ClasseResolution())), NombreGenresResolution - 1);
    const auto ajouter = [&](CG AGenre, const QString& AHint, bool AEditable) {
        const int32_t largeur = int32_t(TColonnesGrilleAbsenceEleve::Tailles[size_t(AGenre)][classe]);
        auto colonne = FairePossede<TInfoColonneOVListeGrilleAbsenceEleve>(
            *FTableAffichage, *FListe, absences, AGenre, largeur, AHint, AEditable, FPanelBtnLettre, FPanelBtnSMS);
        // Justifying from the cell changes the colours of the grids too, which are therefore
        // refreshed after the edit.
        if (AGenre == CG::ColGrilleAbsenceEleveJustif)
            colonne->OnEdition.push_back([this] { FEnsembleFrameGrille->Actualiser(); });
        FListe->AjouterColonne(std::move(colonne));
    };
    // With a single student the name would be the same on every row, so the column appears from
    // two students on.
    if (FEleves.size() > 1)
        ajouter(CG::ColGrilleAbsenceEleveEtudiant, QString(), false);
    ajouter(CG::ColGrilleAbsenceEleveDateHeur, QString(), false);
    ajouter(CG::ColGrilleAbsenceEleveHCours, Txt_(u"EcrSaisieAbsencesMoisHintHCours"), false);
    if (absences.AvecCoursPresenceObligatoire())
        ajouter(CG::ColGrilleAbsenceEleveHOblig, Txt_(u"EcrSaisieAbsencesMoisHintHOblig"), false);
    // Sending cells need both write access and their own right, while the justification needs
    // write access only.
    const bool consultation = absences.Consultation();
    ajouter(CG::ColGrilleAbsenceEleveCourrier, QString(),
            !consultation && absences.Droit(TypeDroitAbsences::ImpressionsOuMails));
    ajouter(CG::ColGrilleAbsenceEleveSms, QString(), !consultation && absences.Droit(TypeDroitAbsences::EmissionSMS));
    ajouter(CG::ColGrilleAbsenceEleveJustif, QString(), !consultation);
    MettreAJourColonnes();
}

// The stored layout is applied first, then the sort on date and time is set, whatever the user's
// settings hold. The table is told the visible columns last, and the send buttons follow since
// they depend on them.
void TFicheAffichageGrilleAbsence::MettreAJourColonnes()
{
    FMonde.AppliquerColonnes(*FListe);
    FListe->DefinirColonneTri(1, TColonneGrilleAbsenceEleveHelper::NomColonne(CG::ColGrilleAbsenceEleveDateHeur));
    if (FTableAffichage)
        FTableAffichage->SetColAbsencesElevesVisibles(FMonde.ColonnesVisibles());
    MettreAJourBoutonsEnvoi();
}

// Also serves to refill the current month. Hiding the panel first means that a negative tab simply
// leaves no list on screen.
void TFicheAffichageGrilleAbsence::ActiverMois(int32_t AOnglet)
{
    FPanelListe->hide();
    if (AOnglet < 0)
        return;
    TBaseXiOV& base = FMonde.Base();
    const TBornesMois bornes = BornesMois(base.ParametresTemps()->PremiereDate(), AOnglet);
    FDebut = base.FactoryTypeSemaineEtPlace()->GetSemaineEtPlace(bornes.Debut);
    // The end bound is exclusive while the table expects the last place included, hence the step
    // back. An end on place 60 of a week becomes place 59.
    FFin = base.FactoryTypeSemaineEtPlace()->GetSemaineEtPlace(bornes.Fin);
    // The last place before the end date.
    FFin.Reculer(1);
    // Made once and filled again for each month; the columns refer to this object, so it is not
    // replaced.
    if (!FTableAffichage) {
        FTableAffichage = FairePossede<TAffichageListeGrilleAbsenceEleve>(
            FMonde.Absences().Lignes(), CG::ColGrilleAbsenceEleveDateHeur, FMonde.ColonnesVisibles());
    }
    // The absences selected stay so while the month shows them (a painted range or a
    // justification refills the list).
    const std::vector<uint32_t> selection = FTableAffichage->GetAbsenceElevesSelectionnees();
    // The selection was read just before because this call replaces the rows it is based on.
    FTableAffichage->Initialiser(FEleves, FDebut.Semaine, FDebut.Place, FFin.Semaine, FFin.Place);
    // The columns depend on the number of students, which may have changed since the last filling.
    CreerColonnes();
    FListe->DeselectionnerLignes();
    FListe->InitialiserNombreLignes(int32_t(FTableAffichage->NombreArticlesVisibles()), 1);
    // The selection is restored by absence number, not by row, as rows move: an absence on row 3
    // is found again on row 2 if one above it has gone. The list then takes its rows from the
    // table.
    FTableAffichage->SetSelectionSelonAbsenceEleves(selection);
    for (uint32_t rang : FTableAffichage->GetSelection())
        FListe->AjouterSelection(rang);
    FPanelListe->setVisible(!FEleves.empty());
    // Kept by the world, so ActualiserGrilles opens the same month next time.
    FMonde.OngletMoisCourant() = AOnglet;
    // Absences that left the month have dropped out of the selection, so the shared entry must be
    // written again.
    MemoriserSelection();
    MettreAJourBoutonsEnvoi();
    Disposer();
}

void TFicheAffichageGrilleAbsence::SurCommitIndispo()
{
    ActiverMois(FFrameGrille->GetNumeroOnglet());
}

void TFicheAffichageGrilleAbsence::ActualiserCadre(bool)
{
    // The grids of every month are made again: the user waits behind the box.
    FMonde.ExecuterAvecPatience(Txt_(u"EcrAffEmploiDateMessageAttente"), [this] { ActualiserGrilles(); });
}

// The order matters: the tab and FEleves must be set before the grids get their resources, because
// that step activates the tab and ActiverMois reads both.
void TFicheAffichageGrilleAbsence::ActualiserGrilles()
{
    // A reference to the world's own value: the first month chosen here is stored at once. A
    // negative value means that none has been chosen yet.
    int32_t& onglet = FMonde.OngletMoisCourant();
    if (onglet < 0)
        onglet = OngletMoisInitial(FMonde.Base().ParametresTemps()->PremiereDate(), FMonde.Aujourdhui(),
                                   FFrameGrille->NombreMoisDansLaBase());
    FFrameGrille->SetNumeroOnglet(onglet);
    FEleves = FMonde.ElevesSelectionnes();
    std::vector<TypeRessourceEx> ressources;
    for (uint32_t e : FEleves)
        ressources.push_back(CreerRessourceEx(TypeGenreRessourceEx::EleveEx, e));
    FEnsembleFrameGrille->ActualiserRessourcesEtDomaine(ressources, {}, DomainePlein);
    // No tab fires without a student: the list still follows.
    if (FEleves.empty())
        ActiverMois(onglet);
}

void TFicheAffichageGrilleAbsence::GetTailleNecessaire(const TypeInfoRetaillage& AInfo, QPoint& ATaille,
                                                       bool& AAffichageFixe)
{
    // IndiceLargeur counts from 1 and is held to the widths available: with three widths, 0 gives
    // the first and 5 the third. LargeursNecessaires must not be empty.
    const size_t i = size_t(std::clamp<int32_t>(AInfo.IndiceLargeur, 1, int32_t(FReglages.LargeursNecessaires.size())) - 1);
    ATaille.setX(FReglages.LargeursNecessaires[i]);
    AAffichageFixe = false;
}

void TFicheAffichageGrilleAbsence::RedimensionnerCadre(const TypeInfoRetaillage&, QPoint, TRectangle ARect)
{
    setGeometry(ARect.Gauche, ARect.Haut, ARect.Largeur(), ARect.Hauteur());
}

void TFicheAffichageGrilleAbsence::resizeEvent(QResizeEvent* AEvenement)
{
    TImplFrameAffichageClientGraphique::resizeEvent(AEvenement);
    Disposer();
}

void TFicheAffichageGrilleAbsence::Disposer()
{
    FSplitter->setGeometry(rect());
    // isHidden tells whether the panel itself was hidden, so the sizes are also set while the
    // frame is not yet on screen, when isVisible would still be false.
    if (!FPanelListe->isHidden()) {
        // The list keeps its height; the grid takes the rest.
        const int32_t liste = std::min(FHauteurListe, std::max(0, height() - FSplitter->handleWidth()));
        // With a height of 600, a bar of 6 and a list of 200, the grids get 394. In a height of
        // 150 the list is cut to 144 and the grids get 0, but FHauteurListe keeps 200 for when
        // there is room again.
        FSplitter->setSizes({std::max(0, height() - FSplitter->handleWidth() - liste), liste});
    }
    FEnsembleFrameGrille->setGeometry(FPanelGrille->rect());
    FListe->setGeometry(FPanelListe->rect());
}

// The panels are also resized by the splitter without a resize of the frame, so their contents are
// fitted here. The pointers are tested because an event can come while the list is already being
// destroyed. The event is passed on, not consumed.
bool TFicheAffichageGrilleAbsence::eventFilter(QObject* AObjet, QEvent* AEvenement)
{
    if (AEvenement->type() == QEvent::Resize) {
        if (AObjet == FPanelGrille && FEnsembleFrameGrille)
            FEnsembleFrameGrille->setGeometry(FPanelGrille->rect());
        else if (AObjet == FPanelListe && FListe)
            FListe->setGeometry(FPanelListe->rect());
    }
    return TImplFrameAffichageClientGraphique::eventFilter(AObjet, AEvenement);
}

void TFicheAffichageGrilleAbsence::SurSeparateurDeplace()
{
    // The only place where the user's choice replaces the height; the destructor stores it.
    FHauteurListe = FPanelListe->height();
    FEnsembleFrameGrille->setGeometry(FPanelGrille->rect());
    FListe->setGeometry(FPanelListe->rect());
}

// ---- selection

std::vector<uint32_t> TFicheAffichageGrilleAbsence::AbsencesSelectionnees()
{
    return AbsencesSelectionneesRelues(FTableAffichage.get());
}

// Answers the absences last memorised, without reading the base, unlike AbsencesSelectionnees.
std::vector<uint32_t> TFicheAffichageGrilleAbsence::ListeAbsencesSelectionnees()
{
    return EntreeMois().Selection.CopierVersTableau();
}

void TFicheAffichageGrilleAbsence::MemoriserSelection()
{
    TypeInfosListe& entree = EntreeMois();
    const std::vector<uint32_t> absences = AbsencesSelectionnees();
    entree.Selection.AffecterValeurs(absences);
    // Without a table the absences are empty, so testing them first also keeps the null table from
    // being used.
    entree.NoElementSelectionne = absences.empty() ? 0 : FTableAffichage->NumeroPremiereAbsenceEleveSelectionnee();
}

// Carries the list's selection to the table, then to the shared entry; in this order, as
// MemoriserSelection asks the table.
void TFicheAffichageGrilleAbsence::SurSelection()
{
    if (!FTableAffichage)
        return;
    std::vector<uint32_t> lignes;
    // Positions in the selection count from 1, as the rows do.
    for (int32_t i = 1; i <= FListe->NombreLignesSelectionnees(); ++i)
        lignes.push_back(FListe->LigneSelectionnee(i));
    FTableAffichage->SetSelection(lignes);
    MemoriserSelection();
}

void TFicheAffichageGrilleAbsence::ToutSelectionner()
{
    SelectionnerToutesLesAbsences(*FListe, FTableAffichage.get());
    // This selects in the list only; the call that follows brings the table and the shared entry
    // up to date.
    SurSelection();
    FListe->Liste()->update();
}

// Reads the given absences again and lays all the rows anew, since a change may alter their number
// or order. Unlike ActiverMois it keeps the month, the columns and the shared entry as they are.
void TFicheAffichageGrilleAbsence::MettreAJourLignesDe(const std::vector<uint32_t>& AAbsences)
{
    if (!FTableAffichage)
        return;
    // The lines are laid again; the absences stay selected.
    const std::vector<uint32_t> selection = FTableAffichage->GetAbsenceElevesSelectionnees();
    FTableAffichage->MettreAJourLignes(AAbsences);
    FListe->DeselectionnerLignes();
    FListe->InitialiserNombreLignes(int32_t(FTableAffichage->NombreArticlesVisibles()), 1);
    FTableAffichage->SetSelectionSelonAbsenceEleves(selection);
    for (uint32_t rang : FTableAffichage->GetSelection())
        FListe->AjouterSelection(rang);
    MettreAJourBoutonsEnvoi();
    FListe->Liste()->update();
}

// ---- columns

void TFicheAffichageGrilleAbsence::SurTailleColonneChangee()
{
    // Serves both a resized and a moved column: the whole layout is stored each time.
    FMonde.EnregistrerColonnes(*FListe);
}

void TFicheAffichageGrilleAbsence::SurBoutonCle()
{
    // When ending the cell input in progress answers true, the click is dropped and the dialog
    // does not open.
    if (TerminerSaisieDynamique(false))
        return;
    // The customisation dialog works on the list of the program's current kind.
    const TypeGenreListe ancien = GenreListeCourant();
    // The current kind is program-wide, so the former one is put back as soon as the dialog
    // closes, or other lists would work on this one's columns.
    DefinirGenreListeCourant(TypeGenreListe::GL_GrilleAbsence);
    FMonde.PersonnaliserColonnes(*FListe);
    DefinirGenreListeCourant(ancien);
    MettreAJourColonnes();
}

// ---- the pop-up menu

std::vector<TypeEntreeMenuAbsences> TFicheAffichageGrilleAbsence::EntreesMenu()
{
    if (TerminerSaisieDynamique(false) || !FTableAffichage)
        return {};
    // The month's list offers no deletion.
    IMondeListeAbsenceEleve& absences = FMonde.Absences();
    return EntreesMenuAbsencesDe(*this, *FTableAffichage, absences, Txt_(u"SupConstToutSelectionner"),
                                 !absences.Consultation(), {});
}

// Tests the access itself, so a call that does not come from the menu changes nothing in
// consultation either.
void TFicheAffichageGrilleAbsence::Justifier(bool AReglee)
{
    if (FMonde.Absences().Consultation() || !FTableAffichage)
        return;
    const std::vector<uint32_t> absences = AbsencesSelectionnees();
    if (absences.empty())
        return;
    // A failure does not mean that nothing changed: the absences the service accepted are
    // justified, and the message names the first refusal.
    const TStatut statut = FMonde.Absences().ModifierReglementTableau(absences, AReglee);
    // The rows and the grid's colours show the base as it is, whatever was refused.
    MettreAJourLignesDe(absences);
    FEnsembleFrameGrille->Actualiser();
    // Told last, so that behind the box the rows and grids already show what was really stored.
    if (!statut) {
        QApplication::beep();
        OzmMessage(true, statut.Message(), QString(), TOzMMsgDlgType::MDTAlerte, MDBOK);
    }
}

void TFicheAffichageGrilleAbsence::ChoisirModeles(TypeMediaMessage AMedia)
{
    const std::vector<uint32_t> absences = AbsencesSelectionnees();
    // The rows are read again only when a template changed.
    if (FMonde.Absences().ChoisirModeles(absences, AMedia))
        MettreAJourLignesDe(absences);
    FListe->Liste()->update();
}

void TFicheAffichageGrilleAbsence::Envoyer(TypeMediaMessage AMedia)
{
    if (!FTableAffichage)
        return;
    // One selected absence with a template for this medium is enough to go on; with none, the user
    // is told and nothing is sent.
    if (!FTableAffichage->AuMoinsUnEltSelectionneAUnModeleMedia(AMedia)) {
        DireEnvoiImpossible(AMedia);
        return;
    }
    const std::vector<uint32_t> absences = AbsencesSelectionnees();
    // A sending that went through changes what the sending cells show, so the rows are read again.
    if (FMonde.Absences().EnvoyerMessages(absences, AMedia))
        MettreAJourLignesDe(absences);
    FListe->Liste()->update();
}

// ---- the send buttons

void TFicheAffichageGrilleAbsence::MettreAJourBoutonsEnvoi()
{
    IMondeListeAbsenceEleve& absences = FMonde.Absences();
    const TEnsembleColonnesLignes visibles = FMonde.ColonnesVisibles();
    const bool lignes = FTableAffichage && FTableAffichage->NombreArticlesVisibles() > 0;
    const bool eleves = !FEleves.empty();
    // Can hide a panel but does not show one: a visible button inside a hidden panel waits for its
    // column title. Enabling needs the button visible, at least one row, and the medium's own
    // condition.
    const auto regler = [lignes, eleves](TSXFlatBoutonImage* ABouton, QWidget* APanel, bool AVisible, bool AActif) {
        ABouton->setVisible(AVisible);
        ABouton->setEnabled(AVisible && lignes && AActif);
        // Shown by the title of its column once placed there.
        if (!AVisible || !eleves)
            APanel->hide();
    };
    // The letters have no condition beyond the right and the visible column; the printer is
    // checked at the click.
    regler(FBtnLettre, FPanelBtnLettre,
           absences.Droit(TypeDroitAbsences::ImpressionsOuMails) && visibles.Contient(CG::ColGrilleAbsenceEleveCourrier),
           true);
    // Shown with the right; enabled only when the SMS command applies to the grid.
    regler(FBtnSMS, FPanelBtnSMS,
           absences.Droit(TypeDroitAbsences::EmissionSMS) && visibles.Contient(CG::ColGrilleAbsenceEleveSms),
           absences.EnvoiSMSDisponible());
    FListe->Liste()->update();
}

void TFicheAffichageGrilleAbsence::BtnLettreClick()
{
    // The input is ended first, so the printer is not checked, nor its absence told, when the
    // click is dropped.
    if (TerminerSaisieDynamique(false) || !FMonde.Absences().VerifierImprimante())
        return;
    Publiposter(TypeMediaMessage::MM_Lettre);
}

void TFicheAffichageGrilleAbsence::BtnSMSClick()
{
    if (TerminerSaisieDynamique(false))
        return;
    Publiposter(TypeMediaMessage::MM_SMS);
}

// Both buttons end here. An empty month opens no dialog.
void TFicheAffichageGrilleAbsence::Publiposter(TypeMediaMessage AMedia)
{
    if (!FTableAffichage || FTableAffichage->NombreArticlesVisibles() == 0)
        return;
    // Passes the selected absences and all those shown, as the user chooses between them in the
    // dialog.
    FMonde.Absences().Publiposter(AMedia, AbsencesSelectionnees(), FTableAffichage->GetAbsencesAffichees());
    // The mail merge does not report what it did and may have covered every row, so all the rows
    // are read again, not just the selected ones.
    MettreAJourLignesDe(FTableAffichage->GetAbsencesAffichees());
}

} // namespace orv
