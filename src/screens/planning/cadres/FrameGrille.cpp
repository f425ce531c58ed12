/*
 * Implements a planning frame: a Qt widget that stacks a title bar, an optional message and one
 * course grid, and belongs to an ensemble of such frames. The ensemble holds what the frames
 * share: user parameters, the multi-grid with its selection, the common grid data and the context
 * that opens dialogs. Resources and weeks enter through SetRessourcesEtDomaine or a drop, go into
 * the grid's model, decide which title buttons exist, and end in a refresh of the whole ensemble.
 * ActualiserFrame then resizes the model, restores the selection and decides what is visible.
 * Model abilities are found by dynamic_cast, so a grid whose model lacks one skips that action.
 */
#include "screens/planning/cadres/FrameGrille.h"

#include "screens/planning/cadres/FrameEnsembleGrille.h"
#include "screens/planning/config/FicheConfigurationPlanning.h"
#include "screens/planning/grille/FournisseurPopupGrilleCours.h"
#include "screens/planning/grille/OptionsGrilleCours.h"
#include "screens/planning/grille/SXGrilleCours.h"
#include "screens/planning/indispo/InfoGrilleIndispoCours.h"

#include "business/parcours/Parcours.h"
#include "controls/boutons/SXFlatBoutonImage.h"
#include "controls/formes/SXSkinPanelTitre.h"
#include "controls/grillemodele/InfoCommuneGrille.h"
#include "controls/grillemodele/InfoCours.h"
#include "controls/grillemodele/RangeurBlocsParCliques.h"
#include "controls/grillevue/GabaritDeplacement.h"
#include "controls/grillevue/MultiGrille.h"
#include "grid/cours/ContexteGrilleCours.h"
#include "grid/cours/InfoCommuneGrilleCours.h"
#include "domain/cours/Cours.h"
#include "domain/cours/RelationCours.h"
#include "domain/ressources/Ressource.h"
#include "grid/cours/RessourcesLiees.h"
#include "grid/standard/DetailSelectionGrille.h"
#include "grid/standard/InfoGrilleStd.h"
#include "platform/rtl/Possede.h"
#include "runtime/traduction/Dictionnaire.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/requetes/RequetesDemandeReservation.h"
#include "timetable/requetes/RequetesSalles.h"
#include "timetable/visu/RequetesVisuEleve.h"
#include "timetable/visu/RequetesVisuRessources.h"
#include "users/parametres/ParametresUtilisateur.h"

#include <QApplication>
#include <QCursor>
#include <QLabel>
#include <QScopedValueRollback>

#include <algorithm>
#include <climits>
#include <set>

namespace orv {

namespace {

const QString MessageDomaineVide = QStringLiteral("Sélectionnez au moins une semaine dans la période active");
const QString HintCoursNonPlaces = QStringLiteral("Afficher les cours non placés");
const QString HintAucunCoursNonPlaces = QStringLiteral("Aucun cours non placés");
const QString NomBoutonCoursNonPlaces = QStringLiteral("A01CoursNonPlaces");
// Passed as ATag when the frame has a single grid that needs no tag. INT32_MIN keeps zero and the
// ordinary negative numbers free for real tags.
constexpr int32_t SansTag = INT32_MIN;

// Ties one title button to one linked-resource preference. The table below drives creation, state,
// hint and click handling alike, so a new button needs a row here and a matching slot in
// FListeBouton.
struct TypeBoutonRessourceLiee
{
    // Mask used inside the frame to say which buttons are visible or enabled. It is a different
    // numbering from Element, and the two must not be exchanged.
    uint8_t Bit;
    const char16_t* Nom;
    // Position of the preference in the user's set: code shifts by this value, whereas it tests
    // Bit directly as a mask.
    TypeParametreCoursAAfficherRessourceLiee Element;
    const char16_t* Image;
    int Groupe;
    // Translation key for the pressed state, where a click would hide the linked courses; HintHaut
    // is its counterpart for the raised state, where a click would show them.
    const char16_t* HintBas;
    const char16_t* HintHaut;
};

using E = TypeParametreCoursAAfficherRessourceLiee;
// Row order matters: the constructor copies the names into FListeBouton by index, and
// BoutonRessourceLiee later pairs row i with name i. Groupe differs in every row, so no two
// buttons share a group.
const TypeBoutonRessourceLiee BoutonsRessourceLiee[6] = {
    {cBoutonClasseAjoutPartie, u"A02ClasseAjoutPartie", E::carl_ClasseAvecParties, u"AfficherCoursPromo+TD", 1,
     u"EcrAffGrilleZoomMasquerParties", u"EcrAffGrilleZoomAfficherParties"},
    {cBoutonPartieAjoutClasse, u"A03PartieAjoutClasse", E::carl_PartiesAvecClasse, u"AfficherCoursTD+Promo", 2,
     u"EcrAffGrilleZoomMasquerClasses", u"EcrAffGrilleZoomAfficherClasses"},
    {cBoutonPartieAjoutPartieLiee, u"A04PartieAjoutPartieLie", E::carl_PartiesAvecPartieLiee, u"AfficherCoursTD+TD", 3,
     u"SupFrameGrilleMasquerPartiesLiees", u"SupFrameGrilleAfficherPartiesLiees"},
    {cBoutonGroupeAjoutComposante, u"A05GroupeAjoutComposante", E::carl_GroupeAvecComposantes,
     u"AfficherCoursGroupe+Promo+TD", 4, u"EcrAffGrilleZoomMasquerComposantes", u"EcrAffGrilleZoomAfficherComposantesG"},
    {cBoutonGroupeSalleAjoutSalle, u"A06GroupeSalleAjoutSalle", E::carl_GroupeSalleAvecSalle,
     u"AfficherCoursGroupe+Promo+TD", 5, u"SupFrameGrilleMasquerSalleGroupeSalle",
     u"SupFrameGrilleAfficherSalleGroupeSalle"},
    {cBoutonSalleAjoutDemande, u"A07SalleAjoutDemande", E::carl_SalleAvecDemande, u"AfficherCours+DemandeReservation",
     6, u"SupFrameGrilleMasquerDemandeDeSalle", u"SupFrameGrilleAfficherDemandeDeSalle"},
};

// A name that is not a button's maps to the first element.
const TypeBoutonRessourceLiee& BoutonDeNom(const QString& ANom)
{
    for (const TypeBoutonRessourceLiee& b : BoutonsRessourceLiee)
        if (ANom == QStringView(b.Nom))
            return b;
    return BoutonsRessourceLiee[0];
}

uint8_t BitsRessourceLiee(const TParametresUtilisateur& AParametres)
{
    // Only the first byte of the set is read, so this works for preferences whose element value is
    // below 8. SetCoursAAfficherRessourceLiee is given a byte with the same layout.
    return AParametres.CoursAAfficherRessourceLiee().Octets[0];
}

void AppliquerHint(TSXFlatBoutonImage& ABouton, const TypeBoutonRessourceLiee& ADescription)
{
    // Depends on the button's current Down state, so it has to run again after each change of that
    // state.
    ABouton.setToolTip(Txt_(ABouton.Down() ? ADescription.HintBas : ADescription.HintHaut));
}

TypeGenreElementGrille GenreElementDe(TypeGenreRessourceEx AGenre)
{
    switch (AGenre) {
    case TypeGenreRessourceEx::GroupeEx: return TypeGenreElementGrille::geg_Groupe;
    case TypeGenreRessourceEx::ClasseEx:
    case TypeGenreRessourceEx::PartieEx: return TypeGenreElementGrille::geg_Classe;
    case TypeGenreRessourceEx::SalleEx: return TypeGenreElementGrille::geg_Salle;
    case TypeGenreRessourceEx::EleveEx: return TypeGenreElementGrille::geg_Eleve;
    // Any kind not listed above, an unforeseen one included, is treated as a teacher.
    default: return TypeGenreElementGrille::geg_Professeur;
    }
}

// Leading blanks and control characters removed.
QString SansBlancsDeTete(const QString& ATexte)
{
    int i = 0;
    // 0x20 is the space, so tabs and line breaks go too, while a non-breaking space (0xA0) stops
    // the scan. For example, a tab and a space followed by "B12" give i = 2 and the result "B12";
    // a text made only of blanks gives an empty string.
    while (i < ATexte.size() && ATexte[i].unicode() <= 0x20)
        ++i;
    return ATexte.mid(i);
}

} // namespace

// Builds the title and the message but no grid: CreerGrille does that in a separate call, which is
// why most methods test FGrille for null first.
TFrameGrille::TFrameGrille(TFrameEnsembleGrille* AOwner, TypeGenreElementGrille AGenreElementGrille)
    : QWidget(AOwner), FEnsemble(AOwner), FGenreElementGrille(AGenreElementGrille)
{
    FLabelMessageAucuneSelection = new QLabel(this);
    FLabelMessageAucuneSelection->hide();
    FLabelMessageAucuneSelection->setAutoFillBackground(false);
    QFont police(QStringLiteral("Arial"), 8);
    police.setBold(true);
    FLabelMessageAucuneSelection->setFont(police);
    FLabelMessageAucuneSelection->setWordWrap(true);
    FLabelMessageAucuneSelection->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    FTitrePlanning = FairePossede<TSXSkinPanelTitre>(this).release(); // owned by the frame
    FTitrePlanning->SetBouton(EnumBoutonTitre::BasculeCours, false);
    FTitrePlanning->SetBouton(EnumBoutonTitre::Aide, false);
    FTitrePlanning->SetBouton(EnumBoutonTitre::Configuration, false);
    // The table must have at least as many rows as FListeBouton has slots, since its rows are read
    // with this index.
    for (size_t i = 0; i < FListeBouton.size(); ++i)
        FListeBouton[i] = QString::fromUtf16(BoutonsRessourceLiee[i].Nom);
    InitialiserBoutonsTitre();
    setFont(QFont(QStringLiteral("Arial"), 9));
    // Registration comes last, when the title, the message and the button names exist, so the
    // ensemble never receives a half-built frame. Until then the frame has no number in the
    // ensemble, and EstLaPremiereFrame should not be relied on.
    FEnsemble->AjouterFrameGrille(this);
}

// Nothing is deleted by hand: the title, the message and the grid are children of this widget, and
// Qt destroys children with their parent.
TFrameGrille::~TFrameGrille() = default;

TBaseXiOV* TFrameGrille::XiB() const
{
    return FEnsemble->XiB();
}

bool TFrameGrille::EstLaPremiereFrame() const
{
    return FEnsemble->GetNumeroGrille(this) == 0;
}

// ---- building

Possede<TOptionsGrille> TFrameGrille::CreerOptionsGrille()
{
    auto options = FairePossede<TOptionsGrilleCours>(FEnsemble->Contexte().JeuCouleurs());
    options->Comportement.LibellesHorairesEditables = FEnsemble->Contexte().LibellesHorairesEditables();
    return options;
}

void TFrameGrille::CreerGrille()
{
    // The old grid is destroyed before the new one is built, so two grids of this frame never
    // stand in the shared multi-grid together. FGrille is cleared first, so code that runs during
    // the destruction finds null and not a dying object.
    Possede<TSXGrilleCours> ancienne(FGrille);
    FGrille = nullptr;
    ancienne.reset();
    FGrille = ConstruireGrille(SansTag);
}

TSXGrilleCours* TFrameGrille::CreerVueGrille(Possede<TInfoGrille> AModele, TSXMultiGrille* AMultiGrille,
                                             bool ATranchesVerticales, Possede<TOptionsGrille> AOptions)
{
    // Owned by the frame.
    return FairePossede<TSXGrilleCours>(this, ATranchesVerticales, FairePossede<TRangeurBlocsParCliques>(),
                                        std::move(AOptions), AMultiGrille, std::move(AModele))
        .release();
}

void TFrameGrille::CreerActionneur(TInfoGrille& AModele)
{
    FEnsemble->Contexte().InstallerActionneur(AModele);
}

// Builds the model, sizes it, hands it to a new view, then attaches the actor and lets the context
// prepare the view. The caller stores the result; FGrille is not touched here.
TSXGrilleCours* TFrameGrille::ConstruireGrille(int32_t ATag)
{
    Possede<TOptionsGrille> options;
    bool verticales = false, hint = false;
    GetParametresGrille(options, verticales, hint);
    // GetParametresGrille may leave the options empty, which means that the default ones are
    // wanted.
    if (!options)
        options = CreerOptionsGrille();
    Possede<TInfoGrille> modele = CreerInfoGrille(FEnsemble->InfoCommune());
    DimensionnerInfoGrille(*modele, ATag);
    // The reference is taken before the owning pointer is moved into the view. Moving the pointer
    // leaves the model at the same address, so the actor can still be installed on it afterwards.
    TInfoGrille& m = *modele;
    TSXGrilleCours* vue = CreerVueGrille(std::move(modele), FEnsemble->MultiGrille(), verticales, std::move(options));
    CreerActionneur(m);
    FEnsemble->Contexte().PreparerVue(*vue);
    ApresPreparationVue(*vue);
    // With this attribute Qt shows tooltips even when the window is not the active one.
    vue->setAttribute(Qt::WA_AlwaysShowToolTips, hint);
    vue->setGeometry(ZoneGrilles());
    return vue;
}

// Applies fresh options and dimensions to an existing view instead of creating another one, so
// pointers to the view and its model stay valid. The steps mirror ConstruireGrille and should be
// kept in line with it.
void TFrameGrille::ReconfigurerGrille(TSXGrilleCours* AVue, int32_t ATag)
{
    if (AVue == nullptr)
        return;
    Possede<TOptionsGrille> options;
    bool verticales = false, hint = false;
    GetParametresGrille(options, verticales, hint);
    if (!options)
        options = CreerOptionsGrille();
    TInfoCommuneGrille& commune = *FEnsemble->InfoCommune();
    // The selected blocks are saved before the grid is emptied and restored once the new
    // dimensions are in force. Saving later would find the blocks gone, and restoring earlier
    // would mark a grid that is about to be rebuilt.
    Possede<TTranchesParCours> sauvegarde = commune.CreerSauvegardeBlocsMarques({TypeMarqueBloc::cBlocSelectionne});
    AVue->SetOptions(std::move(options));
    AVue->PreparerGrilleVide();
    AVue->setAttribute(Qt::WA_AlwaysShowToolTips, hint);
    AVue->SetTranchesVerticales(verticales);
    DimensionnerInfoGrille(AVue->InfoGrille(), ATag);
    AVue->ApresRedimensionnement();
    FEnsemble->MultiGrille()->RestaurerSauvegardeBlocsMarques(sauvegarde.get(), TypeMarqueBloc::cBlocSelectionne);
}

// ---- resources

void TFrameGrille::AppliquerModeleRessources(TSXGrilleCours& AVue, const std::vector<TypeRessourceEx>& ARessources,
                                             const TypeDomaine& ADomaine) const
{
    // A model without the resource interface, such as one driven by a list of courses, is left as
    // it is.
    if (IContexteGrilleRessourceStd* r = dynamic_cast<IContexteGrilleRessourceStd*>(&AVue.InfoGrille())) {
        r->SetRessourceGrille(ARessources, ADomaine);
        // During SetRessourcesEtDomaine the flag is set and the rebuild is left to the refresh
        // that follows. A direct call to AffecterRessourcesEtDomaine has no such refresh, so the
        // view is rebuilt here.
        if (!FDisposeeParActualisation)
            AVue.Reconstruire();
    }
}

void TFrameGrille::AffecterRessourcesEtDomaine(const std::vector<TypeRessourceEx>& ARessources, const TypeDomaine& ADomaine)
{
    if (FGrille)
        AppliquerModeleRessources(*FGrille, ARessources, ADomaine);
}

void TFrameGrille::SetRessourcesEtDomaine(const std::vector<TypeRessourceEx>& ARessources, const TypeDomaine& ADomaine)
{
    const std::vector<TypeRessourceEx> copie(ARessources);
    {
        // Laid out once, by the refresh below (ActualiserFrame rebuilds every grid of the frame),
        // and not twice: each layout costs the blocks of all the frame's courses.
        const QScopedValueRollback<bool> differee(FDisposeeParActualisation, true);
        AffecterRessourcesEtDomaine(copie, ADomaine);
    }
    // The flag is back to its former value by now, as the block above has ended. The buttons are
    // recreated before the refresh because it is ActualiserEtatBoutonsRessourceLiee, called during
    // that refresh, that presses or raises them according to the preference.
    uint8_t visibles = 0, actifs = 0;
    DeterminerBoutonsRessourceLiee(ARessources, visibles, actifs);
    CreerBoutonsRessourceLiee(visibles, actifs);
    FEnsemble->Actualiser();
}

void TFrameGrille::SetCoursGrille(const std::vector<uint32_t>& ANumerosCours, const TypeDomaine& ADomaine)
{
    // Counterpart of SetRessourcesEtDomaine for grids that show given courses. Without a grid
    // nothing happens, not even the ensemble's refresh; with a model of another type the courses
    // are ignored but the refresh still runs.
    if (FGrille == nullptr)
        return;
    if (auto* modele = dynamic_cast<TInfoGrilleIndispoCours*>(&FGrille->InfoGrille())) {
        modele->SetCoursGrille(ANumerosCours, ADomaine);
        FGrille->Reconstruire();
    }
    FEnsemble->Actualiser();
}

std::vector<TypeRessourceEx> TFrameGrille::GetRessources() const
{
    if (FGrille == nullptr)
        return {};
    if (auto* r = dynamic_cast<IContexteGrilleRessourceStd*>(&FGrille->InfoGrille()))
        return r->GetRessources();
    return {};
}

std::vector<TypeRessourceEx> TFrameGrille::GetRessourcesAssociees(const TypeDomaine&) const
{
    // Widens the grid's own resources by those the user's preference links to them, the same
    // expansion as the one used for unplaced courses. The domain argument is unnamed because it
    // plays no part in the result.
    TypeEnsembleCoursAAfficherRessourceLiee preference;
    preference.Bits = BitsRessourceLiee(*FEnsemble->ParametresUtilisateur());
    return AvecRessourcesLiees(*XiB(), GetRessources(), OptionsRessourcesLiees(preference, false));
}

// ---- refresh

void TFrameGrille::ActualiserFrame()
{
    // The order counts: the options step resizes the model, and the visibility step then asks that
    // model whether it is empty.
    PreparerActualisation();
    ReappliquerOptions();
    ActualiserAffichage();
}

void TFrameGrille::ReappliquerOptions()
{
    ReconfigurerGrille(FGrille, SansTag);
}

void TFrameGrille::ActualiserAffichage()
{
    ActualiserVisibilite(false);
    ActualiserEtatBoutonsRessourceLiee();
}

bool TFrameGrille::AucuneSelection() const
{
    // An empty grid counts as "no selection" in the first frame alone; a later frame with an empty
    // grid keeps its title and grid. An empty set of displayed weeks, on the other hand, hides the
    // grid in every frame.
    const bool modeleVide = FGrille == nullptr || FGrille->InfoGrille().EstVide();
    if (EstLaPremiereFrame() && modeleVide)
        return true;
    return FEnsemble->ParametresUtilisateur()->DomaineAffichage().EstVide();
}

QString TFrameGrille::GetMessageAucuneSemaine() const
{
    return MessageDomaineVide;
}

QString TFrameGrille::GetMessageAucuneRessource() const
{
    // Empty at this level, so GetMessage leaves its first line blank when the resource is what is
    // missing.
    return {};
}

QString TFrameGrille::GetMessage() const
{
    // A message set on the frame replaces the computed one entirely.
    if (!FMessageAucuneSelection.isEmpty())
        return FMessageAucuneSelection;
    QString texte;
    if (FGrille == nullptr || FGrille->InfoGrille().EstVide())
        texte = GetMessageAucuneRessource();
    // The line break is added in all cases, so the text about weeks always sits on the second
    // line, whether or not there is a text about resources above it.
    texte += QLatin1Char('\n');
    if (FEnsemble->ParametresUtilisateur()->DomaineAffichage().EstVide())
        texte += GetMessageAucuneSemaine();
    return texte;
}

QString TFrameGrille::GetTitre() const
{
    const std::vector<TypeRessourceEx> ressources = GetRessources();
    QString texte;
    if (ressources.empty())
        texte = QStringLiteral("???");
    else {
        // The kind is read from the first resource only, so a mixed list is named after its first
        // element. Three rooms, for example, give "3", a space and the plural of the room kind,
        // then " - " and the frame's own title.
        const TypeGenreElementGrille genre = GenreElementDe(ressources.front().Genre);
        if (ressources.size() == 1) {
            // A student's number is not a resource number.
            texte = genre == TypeGenreElementGrille::geg_Eleve
                        ? XiB()->RequetesVisuEleve()->StrNom(ressources.front().Numero)
                        : XiB()->RequetesVisuRessources()->StrNomRessource(ressources.front().Numero);
        } else {
            QString pluriel;
            LibellePlurielGenreRessource(int32_t(GenreRessourceExEnGenreRessource(ressources.front().Genre)), pluriel);
            texte = QString::number(ressources.size()) + QLatin1Char(' ') + pluriel;
        }
    }
    return SansBlancsDeTete(texte) + QStringLiteral(" - ") + FTitreFrame + QLatin1Char(' ');
}

void TFrameGrille::ActualiserVisibilite(bool AAvecTitre)
{
    const bool aucune = AucuneSelection();
    // Read before setVisible, to detect a change below. isVisibleTo(this) tells whether the title
    // would show if the frame did, so the comparison also holds while the frame itself is hidden.
    const bool titreAvant = FTitrePlanning->isVisibleTo(this);
    FLabelMessageAucuneSelection->setVisible(aucune && EstLaPremiereFrame());
    FTitrePlanning->setVisible(AAvecTitre || !aucune);
    if (FGrille)
        FGrille->setVisible(!aucune);
    FLabelMessageAucuneSelection->setText(GetMessage());
    FTitrePlanning->SetCaption(GetTitre());
    // The grids' zone starts under the title: a title that comes or goes moves it, or the grid
    // left where it was covers the title and its controls.
    if (FLabelMessageAucuneSelection->isVisibleTo(this) || FTitrePlanning->isVisibleTo(this) != titreAvant)
        Disposer();
}

// ---- layout

QRect TFrameGrille::ZoneGrilles() const
{
    // The grid takes what is left under the title, with 6 pixels between them, and above the foot.
    // In a frame 600 high with a title of 24 and a foot of 20, it starts at 30 and is 550 high.
    // The lower bound of 0 avoids a negative height when the frame is very small.
    const int haut = FTitrePlanning->isVisibleTo(this) ? FTitrePlanning->height() + 6 : 0;
    return QRect(0, haut, width(), std::max(0, height() - haut - HauteurPied()));
}

void TFrameGrille::Disposer()
{
    // The title is placed first because ZoneGrilles reads its height, which would otherwise be the
    // one from the previous layout.
    FTitrePlanning->setGeometry(0, 0, width(), std::max(FTitrePlanning->sizeHint().height(), 24));
    FLabelMessageAucuneSelection->setGeometry(0, height() / 2, width(), 100);
    if (FGrille)
        FGrille->setGeometry(ZoneGrilles());
}

void TFrameGrille::resizeEvent(QResizeEvent* AEvent)
{
    QWidget::resizeEvent(AEvent);
    Disposer();
}

// ---- linked-resource buttons

void TFrameGrille::DeterminerBoutonsRessourceLiee(const std::vector<TypeRessourceEx>& ARessources, uint8_t& AVisibles,
                                                  uint8_t& AActifs) const
{
    // Bits are only ever added after this reset, so the order of the resources does not matter.
    // AVisibles says which buttons exist, AActifs which of them can be clicked.
    AVisibles = AActifs = 0;
    bool groupe = false, classe = false, partie = false;
    std::vector<TypeRessourceEx> salles;
    for (const TypeRessourceEx& r : ARessources) {
        groupe |= r.Genre == TypeGenreRessourceEx::GroupeEx;
        classe |= r.Genre == TypeGenreRessourceEx::ClasseEx;
        partie |= r.Genre == TypeGenreRessourceEx::PartieEx;
        if (r.Genre == TypeGenreRessourceEx::SalleEx)
            salles.push_back(r);
    }
    // Every active bit is also made visible, so AActifs is always a subset of AVisibles.
    const auto ajouter = [&](uint8_t ABits, bool AActif) {
        AVisibles |= ABits;
        if (AActif)
            AActifs |= ABits;
    };
    if (groupe)
        ajouter(cBoutonGroupeAjoutComposante, true);
    // With a class alone and FEtendreBoutonSelectionCours set, the class button is enabled and the
    // two part buttons appear greyed. If a part is in the list as well, the next branch enables
    // those two, and the class button stays enabled because its bit is already set.
    if (classe) {
        ajouter(cBoutonClasseAjoutPartie, true);
        if (FEtendreBoutonSelectionCours)
            ajouter(cBoutonPartieAjoutClasse | cBoutonPartieAjoutPartieLiee, false);
    }
    if (partie) {
        ajouter(cBoutonPartieAjoutClasse | cBoutonPartieAjoutPartieLiee, true);
        if (FEtendreBoutonSelectionCours)
            ajouter(cBoutonClasseAjoutPartie, false);
    }
    if (!salles.empty()) {
        ajouter(cBoutonSalleAjoutDemande, true);
        // One group among the rooms is enough to offer this button for the whole list.
        const bool unGroupe = std::any_of(salles.begin(), salles.end(), [&](const TypeRessourceEx& s) {
            return XiB()->RequetesSalles()->EstUnGroupeDeSalles(s.Numero);
        });
        if (unGroupe)
            ajouter(cBoutonGroupeSalleAjoutSalle, true);
    }
}

TSXFlatBoutonImage* TFrameGrille::BoutonRessourceLiee(uint8_t ABit) const
{
    // Returns null both for an unknown bit and for a button the title does not currently hold.
    for (size_t i = 0; i < 6; ++i)
        if (BoutonsRessourceLiee[i].Bit == ABit)
            return FTitrePlanning->ChercherBoutonPerso(FListeBouton[i]);
    return nullptr;
}

void TFrameGrille::CreerBoutonsRessourceLiee(uint8_t AVisibles, uint8_t AActifs)
{
    // Buttons of the previous resources are removed first, so calling this again neither
    // duplicates a button nor leaves one that no longer applies.
    for (const QString& nom : FListeBouton)
        if (FTitrePlanning->BoutonPersoExiste(nom))
            FTitrePlanning->SupprimerUnBouton(nom);
    for (const TypeBoutonRessourceLiee& d : BoutonsRessourceLiee) {
        if (!(AVisibles & d.Bit))
            continue;
        TSXFlatBoutonImage* b = FTitrePlanning->AjouterUnBouton(-1, QString::fromUtf16(d.Nom));
        b->setObjectName(QString::fromUtf16(d.Nom));
        const QImage image = FEnsemble->Contexte().ImageSkin(QString::fromUtf16(d.Image));
        if (!image.isNull())
            b->SetGraphic(image);
        // With a group of its own and all-up allowed, each button toggles without affecting the
        // others.
        b->SetGroupIndex(d.Groupe);
        b->SetAllowAllUp(true);
        b->setEnabled((AActifs & d.Bit) != 0);
        b->OnClick = [this, b] { BoutonRessourceLieeClick(b); };
        AppliquerHint(*b, d);
    }
}

void TFrameGrille::ActualiserEtatBoutonsRessourceLiee()
{
    const uint8_t bits = BitsRessourceLiee(*FEnsemble->ParametresUtilisateur());
    for (const TypeBoutonRessourceLiee& d : BoutonsRessourceLiee)
        if (TSXFlatBoutonImage* b = FTitrePlanning->ChercherBoutonPerso(QString::fromUtf16(d.Nom))) {
            // The preference is read by shifting, not with d.Bit. With bits = 5 (binary 101), an
            // element of value 2 gives 1 and its button goes down, while an element of value 1
            // gives 0 and its button comes up.
            b->SetDown((bits >> uint8_t(d.Element)) & 1u);
            AppliquerHint(*b, d);
        }
}

void TFrameGrille::BoutonRessourceLieeClick(TSXFlatBoutonImage* ABouton)
{
    if (ABouton == nullptr)
        return;
    const TypeBoutonRessourceLiee& d = BoutonDeNom(ABouton->objectName());
    // The click inverts the stored preference and does not consult the button's own state. For an
    // element of value 2 the mask is 4: 5 becomes 1, and a second click brings back 5.
    const uint8_t bits = BitsRessourceLiee(*FEnsemble->ParametresUtilisateur()) ^ uint8_t(1u << uint8_t(d.Element));
    FEnsemble->SetCoursAAfficherRessourceLiee(bits);
    // The button is used again after the ensemble has taken the new preference, so that call must
    // not lead to CreerBoutonsRessourceLiee, which removes the buttons.
    AppliquerHint(*ABouton, d);
}

// ---- unplaced courses

void TFrameGrille::AjouterBoutonCoursNonPlaces()
{
    TSXFlatBoutonImage* b = FTitrePlanning->AjouterUnBouton(-1, NomBoutonCoursNonPlaces);
    b->setObjectName(NomBoutonCoursNonPlaces);
    const QImage image = FEnsemble->Contexte().ImageSkin(QStringLiteral("BtnCoursNonPlaces"));
    if (!image.isNull())
        b->SetGraphic(image);
    b->OnClick = [this] { AfficherCoursNonPlaceClick(); };
}

TSXFlatBoutonImage* TFrameGrille::BoutonCoursNonPlaces() const
{
    return FTitrePlanning->ChercherBoutonPerso(NomBoutonCoursNonPlaces);
}

// Answers whether at least one course is unplaced, stopping at the first one found. The search
// covers the resource and those linked to it by the user's preference, so changing that preference
// can change the answer.
bool TFrameGrille::CoursNonPlacesAAfficher(const TypeRessourceEx& ARessource, const TypeDomaine& ASemaines) const
{
    if (ARessource.EstInvalide())
        return false;
    TBaseXiOV& base = *XiB();
    TypeEnsembleCoursAAfficherRessourceLiee preference;
    preference.Bits = BitsRessourceLiee(*FEnsemble->ParametresUtilisateur());
    for (const TypeRessourceEx& r : AvecRessourcesLiees(base, {ARessource}, OptionsRessourcesLiees(preference, false))) {
        // Students are skipped because their number is not a resource number: looking it up among
        // the relations could match an unrelated resource.
        if (r.EstInvalide() || r.Genre == TypeGenreRessourceEx::EleveEx)
            continue;
        for (uint32_t n : base.XiRelationCours()->ListeRelationsDeRessource(r.Numero, ASemaines)) {
            TypeRelationCours rel;
            TypeCours c;
            // Relations lead to courses, and a relation or course that can no longer be read is
            // passed over. Two states count as unplaced: placement failed, or still to be placed.
            if (base.XiRelationCours()->TryGet(n, rel) && base.XiCours()->TryGet(rel.NumeroCours, c)
                && (c.Etat == TypeEtatCours::EnEchec || c.Etat == TypeEtatCours::APoser))
                return true;
        }
    }
    return false;
}

void TFrameGrille::ActualiserBoutonCoursNonPlaces()
{
    TSXFlatBoutonImage* b = BoutonCoursNonPlaces();
    // The button exists only where AjouterBoutonCoursNonPlaces was called; other frames stop here.
    if (b == nullptr)
        return;
    bool actif = false;
    TypeRessourceEx ressource;
    auto* contexte = FGrille ? dynamic_cast<IContexteGrilleRessourceStd*>(&FGrille->InfoGrille()) : nullptr;
    // The button is enabled only when the grid shows exactly one resource, since the click without
    // a menu item needs a single one as well.
    if (contexte && contexte->GetRessourceUnique(ressource))
        actif = CoursNonPlacesAAfficher(ressource, FEnsemble->ParametresUtilisateur()->DomaineAffichage());
    b->setEnabled(actif);
    b->setToolTip(actif ? HintCoursNonPlaces : HintAucunCoursNonPlaces);
    Disposer();
}

void TFrameGrille::AfficherCoursNonPlaceClick()
{
    AfficherCoursNonPlaceClick(nullptr);
}

void TFrameGrille::AfficherCoursNonPlaceClick(TMenuItemGrilleOV* AItem)
{
    TypeRessourceEx ressource;
    // The resource under the menu takes precedence over the grid's. The title button passes null
    // and falls back to the grid's single resource; with several resources, or none, nothing
    // opens.
    if (AItem != nullptr && !AItem->FRessourceEx.EstInvalide())
        ressource = AItem->FRessourceEx;
    else {
        auto* contexte = FGrille ? dynamic_cast<IContexteGrilleRessourceStd*>(&FGrille->InfoGrille()) : nullptr;
        if (contexte == nullptr || !contexte->GetRessourceUnique(ressource))
            return;
    }
    const TypeDomaine semaines = FEnsemble->ParametresUtilisateur()->DomaineAffichage();
    TypeEnsembleCoursAAfficherRessourceLiee preference;
    preference.Bits = BitsRessourceLiee(*FEnsemble->ParametresUtilisateur());
    std::vector<uint32_t> numeros;
    for (const TypeRessourceEx& r : AvecRessourcesLiees(*XiB(), {ressource}, OptionsRessourcesLiees(preference, false)))
        if (!r.EstInvalide())
            numeros.push_back(r.Numero);
    FEnsemble->Contexte().AfficherCoursNonPlaces(numeros, semaines);
}

// ---- selection

bool TFrameGrille::SelectionnerTousLesCoursEnabled() const
{
    return FGrille != nullptr && !FGrille->InfoGrille().Blocs().empty();
}

void TFrameGrille::SelectionnerTousLesCoursClick()
{
    if (FGrille == nullptr)
        return;
    // A course can have several blocks in the grid; the set keeps its number once and in ascending
    // order.
    std::set<uint32_t> cours;
    for (const TInfoBloc* b : FGrille->InfoGrille().Blocs())
        if (b->InfoCours)
            cours.insert(b->InfoCours->NumeroRef);
    // The selection is handed to the multi-grid shared by the frames, not to this grid alone,
    // hence the complete update that follows.
    FEnsemble->MultiGrille()->SetSelectionExterne(std::vector<uint32_t>(cours.begin(), cours.end()),
                                                  TypeMarqueBloc::cBlocSelectionne);
    FEnsemble->MultiGrille()->Actualiser(TypeMajGrille::cMajComplete, nullptr, nullptr);
}

Possede<TDetailSelectionGrille> TFrameGrille::CreerDetailSelection() const
{
    // Without a grid, or with a model that is not a standard one, the caller receives an empty
    // detail and not null.
    if (FGrille == nullptr)
        return FairePossede<TDetailSelectionGrille>();
    if (auto* m = dynamic_cast<const TInfoGrilleStd*>(&FGrille->InfoGrille()))
        return m->CreerDetailSelection({TypeMarqueBloc::cBlocSelectionne});
    return FairePossede<TDetailSelectionGrille>();
}

// ---- the grid's pop-up menus

void TFrameGrille::SelectionnerTousLesCoursClick(TMenuItemGrilleOV*)
{
    SelectionnerTousLesCoursClick();
}

void TFrameGrille::ConfigurationClick(TMenuItemGrilleOV*)
{
    ConfigurationClick();
}

void TFrameGrille::CoursPermutableClick(TMenuItemGrilleOV* AItem)
{
    // This command needs a block as well as a grid, whereas CoursPlacerALaPlaceClick starts from a
    // cell and also works where no course stands.
    if (AItem == nullptr || AItem->FInfoBloc == nullptr || FGrille == nullptr)
        return;
    (void)FEnsemble->MultiGrille()->MarquerPermutablesCours(FGrille, AItem->FInfoBloc, true);
}

void TFrameGrille::CoursPlacerALaPlaceClick(TMenuItemGrilleOV* AItem)
{
    if (AItem == nullptr || FGrille == nullptr)
        return;
    (void)FEnsemble->MultiGrille()->MarquerPermutablesPlace(FGrille, AItem->FCellule, true);
}

void TFrameGrille::AfficherCoursNonPlacerALaPlaceClick(TMenuItemGrilleOV* AItem)
{
    if (AItem == nullptr || FGrille == nullptr || AItem->FRessourceEx.EstInvalide())
        return;
    IContexteGrilleCours* contexte = FGrille->ContexteCours();
    if (contexte == nullptr)
        return;
    uint32_t place = 0;
    TypeDomaine semaines;
    // Both the place and the weeks come from the clicked cell, not from the weeks on display as in
    // AfficherCoursNonPlaceClick. The expansion to linked resources is the same in both.
    contexte->PositionEnPlaceEtDomaine(CelluleMasterEnPosition(AItem->FCellule), place, semaines);
    TypeEnsembleCoursAAfficherRessourceLiee preference;
    preference.Bits = BitsRessourceLiee(*FEnsemble->ParametresUtilisateur());
    std::vector<uint32_t> numeros;
    for (const TypeRessourceEx& r :
         AvecRessourcesLiees(*XiB(), {AItem->FRessourceEx}, OptionsRessourcesLiees(preference, false)))
        if (!r.EstInvalide())
            numeros.push_back(r.Numero);
    FEnsemble->Contexte().AfficherCoursPlacablesALaPlace(numeros, place, semaines);
}

bool TFrameGrille::CoursEnSelectionPartiel() const
{
    return FEnsemble->CoursEnSelectionPartiel();
}

void TFrameGrille::PlacerClick(TMenuItemGrilleOV* AItem)
{
    // The template's own slice; every operation that changes something asks first.
    if (AItem != nullptr && AItem->FGabaritDeplacement != nullptr)
        AItem->FGabaritDeplacement->Placer(false, true);
}

bool TFrameGrille::EstLieAUneDemandeDeReservation(uint32_t ACours) const
{
    TBaseXiOV* base = XiB();
    return base != nullptr && base->RequetesDemandeReservation() != nullptr
           && base->RequetesDemandeReservation()->EstLieAUneDemandeDeReservation(std::vector<uint32_t>{ACours});
}

// ---- drag and drop

bool TFrameGrille::OnDragAndDrop(const TypeRessourceEx& ARessource, const TypeDomaine& ADomaine)
{
    // A refusal is reported before anything changes. When accepted, the dropped resource replaces
    // the whole list, and the ensemble is told only after this frame has its new content.
    if (!DragAndDropAutoriser())
        return false;
    SetRessourcesEtDomaine({ARessource}, ADomaine);
    FEnsemble->ApresDragAndDrop(this, ARessource, ADomaine);
    return true;
}

bool TFrameGrille::DeposerRessource(const TypeRessourceEx& ARessource)
{
    if (ARessource.EstInvalide())
        return false;
    const TParametresUtilisateur* parametres = FEnsemble->ParametresUtilisateur();
    // The drop applies to the weeks on display, or to the full domain when there are no user
    // parameters.
    const TypeDomaine semaines = parametres ? parametres->DomaineAffichage() : DomainePlein;
    return DeposerRessourceSurGrille(*this, ARessource, semaines, FEnsemble->Contexte().ContexteDepot());
}

void TFrameGrille::GetCouleurFantomeDragAndDropGrille(QPoint, TypeObjetGraphiqueEmetteur AEmetteur, QColor& ACouleurFond,
                                                      QColor& ACouleurPolice) const
{
    int genre = FEnsemble->Contexte().ModificationAutorisee() ? 1 : 2;
    if (DragAndDropAutoriser())
        genre = EstLaPremiereFrame() && AEmetteur == TypeObjetGraphiqueEmetteur::oge_Liste ? 2 : 0;
    // Green to replace the first grid's resource, navy elsewhere, red when refused.
    ACouleurFond = genre == 0 ? QColor(0x00, 0x80, 0x00) : genre == 2 ? QColor(0x00, 0x00, 0x80) : QColor(0xFF, 0x00, 0x00);
    ACouleurPolice = QColor(Qt::white);
}

// ---- configuration and title buttons

TypeParametrageFicheConfigurationGrille TFrameGrille::GetParametrageConfiguration() const
{
    TypeParametrageFicheConfigurationGrille r;
    r.FAvecOngletGrille = true;
    r.FAvecOngletCours = true;
    r.FAvecHintGrilleVisible = false;
    r.FAvecOngletGrilleNombreJourMaximunVisible = true;
    r.FAfficherLesCoursVertical = TypeParametreUtilisateurVertical::puv_Planning;
    r.FTypeTranche = TypeParametreTranche::pt_Semaine;
    r.FAvecDureeHebdo = false;
    r.FTexteTranche = Txt_(u"SupConstHeures");
    r.FTexteHoraire = Txt_(u"SupAffRessource");
    return r;
}

void TFrameGrille::ActiverBoutonConfiguration(const QString& AHint)
{
    // An empty hint means that the frame has no configuration button; the constructor has switched
    // it off, and it stays so. ActiverBoutonAide follows the same rule with its identifier.
    if (AHint.isEmpty())
        return;
    FTitrePlanning->SetBouton(EnumBoutonTitre::Configuration, true);
    FTitrePlanning->SetHintBouton(EnumBoutonTitre::Configuration, AHint);
    FTitrePlanning->SetSurClic(EnumBoutonTitre::Configuration, [this] { ConfigurationClick(); });
}

void TFrameGrille::ActiverBoutonAide(const QString& AIdentifiant)
{
    if (AIdentifiant.isEmpty())
        return;
    FTitrePlanning->SetBouton(EnumBoutonTitre::Aide, true);
    FTitrePlanning->SetIdentifiantAide(AIdentifiant);
}

void TFrameGrille::ConfigurationClick()
{
    (void)FEnsemble->Contexte().OuvrirConfiguration(GetParametrageConfiguration());
}

std::vector<int32_t> TFrameGrille::GetJoursAAfficher() const
{
    const TypeEnsembleJoursOV jours = FEnsemble->ParametresUtilisateur()->EnsJoursAAfficherPlanning();
    std::vector<int32_t> r;
    // Days are tested from 1 to 7, so the result is in ascending order without duplicates. If the
    // set holds days 5 and 2, the list is 2, 5; an empty set gives an empty list.
    for (int32_t j = 1; j <= 7; ++j)
        if (jours.Contient(TypeJourOV(j)))
            r.push_back(j);
    return r;
}

void TFrameGrille::FixerTaillesPlanning(TOptionsGrille& AOptions) const
{
    // The number of visible ranges follows the user's number of planning days. INT32_MAX leaves
    // the maximum sizes unbounded, and the smallest slice depends on whether the days run
    // vertically.
    AOptions.Taille.MIN_PLAGES_VISIBLES = FEnsemble->ParametresUtilisateur()->NombreJoursPlanning();
    AOptions.Taille.MIN_TAILLE_HORAIRE = 1;
    AOptions.Taille.MAX_TAILLE_HORAIRE = INT32_MAX;
    AOptions.Taille.MIN_TAILLE_TRANCHE = JoursVerticaux() ? 23 : 15;
    AOptions.Taille.MAX_TAILLE_TRANCHE = INT32_MAX;
}

TFrameGrille* FrameGrilleSousPoint(QPoint APoint)
{
    // APoint is in screen coordinates. Qt returns the innermost widget there, often the grid or a
    // title button, so the search climbs through the parents to the nearest frame. Outside the
    // application's windows there is no widget and the result is null.
    for (QWidget* w = QApplication::widgetAt(APoint); w != nullptr; w = w->parentWidget())
        if (auto* f = dynamic_cast<TFrameGrille*>(w))
            return f;
    return nullptr;
}

TFrameGrille* FrameGrilleSousCurseur()
{
    return FrameGrilleSousPoint(QCursor::pos());
}

bool DeposerRessourceSousCurseur(const TypeRessourceEx& ARessource)
{
    TFrameGrille* frame = FrameGrilleSousCurseur();
    // False covers both cases: no frame under the cursor, and a frame that refused the resource.
    return frame != nullptr && frame->DeposerRessource(ARessource);
}

void InvaliderPanneauEtEnfants(QWidget* APanneau)
{
    if (APanneau == nullptr)
        return;
    // update() only schedules a repaint, so this returns before anything is drawn. Deeper
    // descendants are not asked explicitly, only the panel and its direct children.
    APanneau->update();
    for (QWidget* enfant : APanneau->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        enfant->update();
}

} // namespace orv
