/*
 * Drives the course list screen: it builds the grid and its columns, and keeps three copies of the
 * selection in step, namely the grid's highlighted rows, the display table's selection and the
 * shared list entry for courses. A user selection goes from the grid to the table, then through
 * GererSelectionListeCours into the course sheet and the shared entry; MettreAJourSelection
 * carries it back from the table to the grid. Rebuilds read the shared entry, so the selection
 * outlives a new sort or grouping. InitialiserListe must run before the handlers that dereference
 * the table. Handlers that can process pending events first hold a reference from GardeVie.
 */
#include "screens/cours/liste/EcrListeCours.h"

#include "controls/boutons/PanelBoutonImage.h"
#include "controls/boutons/SXFlatBoutonImage.h"
#include "controls/socle/CacheImages.h"
#include "data/lignes/SelectionSansEntetes.h"
#include "display/cadres/BoutonCumul.h"
#include "display/cadres/EnregistrementEcranMonde.h"
#include "display/principal/BoutonOeil.h"
#include "display/composition/CompositionListe.h"
#include "display/composition/SXCompositionAffichage.h"
#include "controls/listes/OzMStringList.h"
#include "controls/listes/SaisieDynamique.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "controls/listeskinnee/InfosLibelle.h"
#include "controls/listeskinnee/RestaurationVisibilite.h"
#include "display/arbre/RegistreClassesCadres.h"
#include "controls/listeskinnee/AscenseurVListe.h"
#include "data/xi/XiCourant.h"
#include "domain/cours/Cours.h"
#include "domain/matieres/Famille.h"
#include "operations/cours/SelectionFicheCours.h"
#include "platform/rtl/Possede.h"
#include "presentation/cellules/ListeSkinneeCatalogue.h"
#include "presentation/colonnes/CatalogueColonnes.h"
#include "operations/cours/SuppressionDuplicationCours.h"
#include "operations/fiche/EvenementsFicheCours.h"
#include "operations/fiche/FicheCours.h"
#include "operations/fiche/ListesCoursFiche.h"
#include "runtime/traduction/Dictionnaire.h"
#include "screens/cours/lignes/AffichageListeCours.h"
#include "screens/cours/lignes/ContexteAffichageListeCours.h"
#include "screens/cours/liste/BoiteInfosExportLumerel.h"
#include "screens/cours/liste/FamillesPourCumul.h"
#include "screens/cours/liste/InfoColonneOVListeCours.h"
#include "screens/cours/liste/MondeListeCours.h"
#include "screens/cours/liste/PartiesListeCours.h"
#include "screens/cours/liste/RectangleListeCours.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/requetes/RequetesCours.h"
#include "users/parametres/InfosListes.h"

#include <QComboBox>
#include <QLabel>
#include <QCursor>
#include <QTimer>

#include <algorithm>
#include <memory>
#include <optional>
#include <set>
#include <utility>

namespace orv {

using KC = TypeColonneCours;

namespace {

// The title strip takes 24 pixels and the gap under it 6, so RetaillerAffichage starts the list 30
// pixels down.
constexpr int32_t HauteurLigneListeCours = 19;
constexpr int32_t HauteurTitreListeCours = 24;
constexpr int32_t EcartTitreListeCours = 6;
// Bit flags for the sort keys that changed: 2 for the first key, 4 for the second, so 6 means both
// must be sorted again.
constexpr uint8_t RetriPremiereCle = 2;
constexpr uint8_t RetriSecondeCle = 4;
// The press that opens the export info box must last this long (ms).
constexpr int KDelaiInfosExport = 10;

// Returned by reference: writing through it changes the selection shared with whatever else reads
// this entry, so a copy must not be kept where an update is meant.
TypeInfosListe& EntreeCours()
{
    return SelectionsDesListes()[size_t(TypeGenreListe::GL_Cours)];
}

std::vector<uint32_t> VersVecteur(const TEMPLATE_ENSEMBLE<uint32_t>& AEnsemble)
{
    return AEnsemble.CopierVersTableau();
}

TEMPLATE_ENSEMBLE<uint32_t> VersEnsemble(const std::vector<uint32_t>& AListe)
{
    TEMPLATE_ENSEMBLE<uint32_t> r;
    r.AffecterValeurs(AListe);
    return r;
}

} // namespace

// Takes the list from the shared entry rather than from a screen instance, so it can be called
// with no course screen open. With no registered list, or a hidden one, the result is an empty
// rectangle. Otherwise it is in global screen coordinates.
QRect RectangleEcranListeCours()
{
    TypeInfosListe& entree = EntreeCours();
    TSXSkinListe* liste = entree.FInfosListe ? entree.FInfosListe->Liste() : nullptr;
    if (!liste || !liste->isVisible())
        return {};
    return QRect(liste->mapToGlobal(QPoint(0, 0)), liste->size());
}

// Counts the courses that still exist and are not sons, so a family listed with its father counts
// once: a father, its two sons and a simple course give 2. Numbers of deleted courses are passed
// over, while a number listed twice counts twice.
int32_t NombreCoursSansFils(TBaseXiOV& ABase, const std::vector<uint32_t>& ACours)
{
    return int32_t(std::count_if(ACours.begin(), ACours.end(), [&](uint32_t c) {
        return ABase.XiCours()->Existe(c) && !ABase.XiCours()->EstFils(c);
    }));
}

TFicheListeCours2::TFicheListeCours2(QWidget* AProprietaire, IMondeListeCours& AMonde)
    : TImplFrameAffichageListe(AProprietaire), FMonde(AMonde)
{
    // The kind chosen here is the key for everything kept per list: visible columns, widths,
    // column order and customisation. It has to be set before InitialiserListe, which reads the
    // visible columns under it.
    FListeAffichageCours = FMonde.GroupeDeTravail() == QLatin1String("PLANNINGS")
                               ? TypeEnumereListe::ListeAffichageCours
                               : TypeEnumereListe::ListeAffichageCoursPourAbsences;
    DefinirGenreListeCourant(TypeGenreListe::GL_Cours);

    FTitre = new QLabel(Txt_(u"SupConstCours1"), this);
    FTitre->setObjectName(QStringLiteral("PanelTitreCours"));
    FCBOrdonnerRubriques = new QComboBox(this);
    FCBOrdonnerRubriques->setObjectName(QStringLiteral("CBOrdonnerRubriques"));
    FCBOrdonnerRubriques->hide();
    QObject::connect(FCBOrdonnerRubriques, &QComboBox::currentIndexChanged, this,
                     [this](int AIndex) { CBOrdonnerRubriquesChange(AIndex); });
    // Ownership goes to this widget as Qt parent, and the member is then a plain pointer. The
    // destructor takes it back to choose the moment of deletion.
    FListeCours = FairePossede<TSXSkinListe>(this).release(); // owned by the screen
    FListeCours->setObjectName(QStringLiteral("ListeCours"));
    TOzMStringList* grille = FListeCours->Liste();
    // The deletion option is left out here because it depends on a right; InitialiserListeCours
    // adds it when the columns are built.
    grille->SetOzMOptions(AvecMultiSelec | AvecModification);
    // The user sizes and moves the columns by their titles; both are kept in the column catalogue.
    grille->SetOptions(grille->Options() | goColSizing | goColMoving);
    grille->SetFixedCols(0);
    FListeCours->SetDefaultRowHeight(HauteurLigneListeCours);
    // Two sort keys, matching the numbers 1 and 2 passed to ColonneTri, DefinirColonneTri and
    // DefinirLibelleTri.
    FListeCours->SetNombreTris(2);
    // The key button on the right panel opens the column customisation.
    FListeCours->SetAvecBouton(TBoutonListe::Cle, true);
    FListeCours->SetHintBouton(TBoutonListe::Cle, Txt_(u"SupConstPersonnaliserLesColonnesDeLaListe"));

    FPanelBtnFamille = CreerPanelBoutonImage(FListeCours, QStringLiteral("PanelBtnFamille"),
                                             DonnerImageDepuisCache(QStringLiteral("choixFamille")),
                                             [this] { BtnFamilleClick(); });
    FPanelBtnFamille->hide();

    FMonde.CreerBoutonOeilListe(FBoutonOeil, *FListeCours, 0);
    // Read before the button is evaluated just below, since EvaluerBoutonCumul passes this value
    // on as the state to show.
    FSurAffichageCumulRubriques = FMonde.AffichageParCumul();
    FBtnCumul = AjouterBoutonCumulListeCours(*FListeCours, [this] { BoutonCumulClick(); });
    EvaluerBoutonCumul();

    // The list's events.
    FListeCours->SurSelection = [this](TSXSkinListe*) { ListeCoursSurSelection(); };
    FListeCours->SurRequeteSelection = [this](TSXSkinListe*, const TListCoord& C) {
        return ListeCoursSurRequeteSelection(C.Y);
    };
    FListeCours->SurRequeteModification = [this](TSXSkinListe*, const TListCoord& C) {
        return ListeCoursSurRequeteModification(C.X, C.Y);
    };
    FListeCours->SurTrierColonnes = [this](TSXSkinListe*, uint8_t ATris) { ListeCoursSurTrierColonnes(ATris); };
    FListeCours->SurSuppression = [this](TSXSkinListe*) { ListeCoursSurSuppression(); };
    // The end of a cell edit rewrites the grid's rows from the table and runs the whole selection
    // path again, then scrolls back to the selected row.
    FListeCours->SurTerminerEdition = [this](TOzMStringList*) {
        MettreAJourSelection(true);
        FListeCours->Liste()->AfficherLigneSelectionnee();
    };
    // Ctrl is recorded at each move and press because the selection event carries no modifiers;
    // GererSelectionListeCours reads the flag later.
    FListeCours->OnMouseMove = [this](TSXSkinListe*, Qt::KeyboardModifiers AModif, int32_t, int32_t) {
        FCtrlEnfonce = (AModif & Qt::ControlModifier) != 0;
    };
    FListeCours->OnMouseUp = [this](TSXSkinListe*, Qt::MouseButton ABouton, Qt::KeyboardModifiers, int32_t AX,
                                    int32_t AY) {
        if (ABouton != Qt::LeftButton)
            return;
        const TListCoord cellule = FListeCours->Liste()->MouseCoord(AX, AY);
        // The title click is handled only if ListeCoursMouseUp returned true. It returns false
        // after finding a vanished course and asking for a refresh, and opening a menu on top of
        // that would act on outdated rows. The row test keeps the click to the fixed title rows.
        if (ListeCoursMouseUp(cellule.Y, false) && cellule.Y >= 0 && cellule.Y < FListeCours->Liste()->FixedRows())
            ListeCoursClicTitre(cellule.X);
    };
    // Only a flag is set: the release that ends the double click reads and clears it in
    // ListeCoursMouseUp, so that a rubric header is not toggled a second time.
    FListeCours->OnDblClick = [this](TSXSkinListe*) { FDoubleClicEnCours = true; };
    FListeCours->OnMouseDown = [this](TSXSkinListe*, Qt::MouseButton ABouton, Qt::KeyboardModifiers AModif, int32_t AX,
                                      int32_t AY) {
        // The selection this press makes follows the Ctrl held now, not at the mouse's last move.
        FCtrlEnfonce = (AModif & Qt::ControlModifier) != 0;
        if (ABouton == Qt::LeftButton)
            ListeCoursMouseDown(AX, AY);
    };
    FTimerInfosExport = FairePossede<QTimer>();
    FTimerInfosExport->setSingleShot(true);
    FTimerInfosExport->setInterval(KDelaiInfosExport);
    QObject::connect(FTimerInfosExport.get(), &QTimer::timeout, this, [this] { AfficherInfosExportLumerel(); });
    BrancherBullesListeCours(*FListeCours, [this] { return FTableAffichage.get(); });
    // The search by typed text needs the table; before InitialiserListe has run it answers -1.
    FListeCours->SurParseur = [this](TSXSkinListe*, const QString& AChaine) {
        return FTableAffichage ? FTableAffichage->GetRangPourParseur(AChaine) : -1;
    };
    FListeCours->SurAccederInfoFantome = [](TSXSkinListe*, int32_t, int32_t) { return Txt_(u"SupConstSélection2"); };
    FListeCours->SurAfficherInfos = [this](TSXSkinListe*) { AfficherInfosListeCours(); };
    FListeCours->OnBoutonCleClick = [this](TSXSkinListe*) {
        // When TerminerSaisie returns true the customisation is not opened. Otherwise the layout
        // is applied again from the catalogue once the dialog call returns.
        if (TerminerSaisie())
            return;
        FMonde.PersonnaliserColonnes(*FListeCours, FListeAffichageCours);
        MettreAJourColonnesTri(false);
    };
    // The family button panel floats over the grid at a fixed place, so after a scroll it would
    // sit over another cell.
    FListeCours->OnTopLeftChanged = [this](TSXSkinListe*) { FPanelBtnFamille->hide(); };
    FListeCours->OnColumnMoved = [this](TSXSkinListe*, int32_t, int32_t) { ListeCoursColumnMoved(); };
    FListeCours->SurTailleColonneChangee = [this](TSXSkinListe*, int32_t ANumero) {
        ListeCoursSurTailleColonneChangee(ANumero);
    };
    // This event does not belong to the screen and keeps a pointer to it, so the destructor has to
    // remove the same delegate or a later notification would reach a destroyed object.
    DonnerEvenementReactualiserSurTraitementCours().Add(
        TReactualiserSurTraitementCoursEvent::De<&TFicheListeCours2::SurCoursTraites>(this));
}

// The order matters here: first the sources of late calls are cut (the shared event and the
// timer), then what the screen had displayed elsewhere is hidden, and the list is deleted last,
// while the display table its columns refer to is still alive.
TFicheListeCours2::~TFicheListeCours2()
{
    DonnerEvenementReactualiserSurTraitementCours().Remove(
        TReactualiserSurTraitementCoursEvent::De<&TFicheListeCours2::SurCoursTraites>(this));
    FTimerInfosExport->stop();
    if (FBoiteInfosExport)
        FMonde.MasquerBoiteInfosExport();
    // The eye takes its button out of the list: it goes first.
    FBoutonOeil.reset();
    DefinirGenreListeCourant(TypeGenreListe::GL_Aucune);
    FMonde.Operations().Ecrans.MasquerFicheCours();
    // The columns reach the table: they go with the list first.
    Possede<TSXSkinListe> liste(std::exchange(FListeCours, nullptr));
    liste.reset();
}

void TFicheListeCours2::Enregistrer(TRegistreClassesCadres& ARegistre, TFournisseurMonde AMonde)
{
    EnregistrerEcranMonde<TFicheListeCours2>(ARegistre, NomClasse, AMonde);
}

void TFicheListeCoursAppelOblig::Enregistrer(TRegistreClassesCadres& ARegistre, TFournisseurMonde AMonde)
{
    EnregistrerEcranMonde<TFicheListeCoursAppelOblig>(ARegistre, NomClasse, AMonde);
}

// The screen stays while one of its handlers runs: a waiting box processes the pending events, in
// which the display may drop its last reference to it (a refresh that rebuilds the display). A
// frame nobody references is its owner's to free and needs no guard.
IPtr<IAffichageListeOV> TFicheListeCours2::GardeVie()
{
    // Callers keep the result in a local named garde up to the end of the handler; a temporary
    // would be released at once and protect nothing. With a zero count the result is empty and the
    // callers go on the same way.
    if (CompteurReferences() == 0)
        return {};
    return IPtr<IAffichageListeOV>(static_cast<IAffichageListeOV*>(this));
}

// Turns a zero-based grid column into the list's one-based display position, then into the column
// behind it, so moved columns are followed: grid column 0 asks for position 1. The result is null
// if the column is not of the course list's type, and callers must test it.
const TInfoColonneOVListeCours* TFicheListeCours2::ColonneAffichee(int32_t ACol) const
{
    TOzMStringList* grille = FListeCours->Liste();
    return dynamic_cast<const TInfoColonneOVListeCours*>(grille->Colonne(grille->NumeroColonneAffichee(ACol + 1)));
}

// Ranks in the display table start at 1 on the first row under the titles. With one fixed row,
// grid row 1 gives rank 1, row 0 gives 0 and row -1 gives -1. Callers clamp with max(0, ...)
// before converting to unsigned, otherwise -1 would become a huge rank.
int32_t TFicheListeCours2::RangDeLigne(int32_t ARow) const
{
    return ARow - FListeCours->Liste()->FixedRows() + 1;
}

bool TFicheListeCours2::ExisteFamilleCours() const
{
    return !FMonde.Base().XiFamille()->NumerosArticlesDuGenre(TypeGenreFamilles::GF_Cours).empty();
}

void TFicheListeCours2::EvaluerBoutonCumul()
{
    PoserBoutonCumul(*FBtnCumul, ExisteFamilleCours(), FSurAffichageCumulRubriques, FMonde);
}

// A true result makes the key button and the grouping button give up their action; the handlers
// that only need the edit closed ignore it.
bool TFicheListeCours2::TerminerSaisie()
{
    return TerminerSaisieDynamique(false);
}

// ---- building

void TFicheListeCours2::InitialiserListe()
{
    // While this is set, ListeCoursSurTrierColonnes returns without sorting, so the sort keys set
    // during the build do not start a second sort of a table that was just created with them.
    FSurActivation = true;
    RemplirComboRubriques();
    // The table and its context are created once. A later call keeps them and rebuilds the grid
    // columns and row count around the same table.
    if (!FTableAffichage) {
        FContexteTable = FairePossede<TContexteAffichageListeCours>(FMonde.Base(), FMonde.ParametresClient(),
                                                                    FMonde.RubriquesDeployees());
        // An empty function means no protection rule was supplied, and the context then keeps its
        // own default.
        if (std::function<bool(uint32_t)> protege = FMonde.CoursProtege())
            FContexteTable->CoursProtege = std::move(protege);
        // The table is told which columns are visible when it is created, as a set of column
        // indexes converted from the world's typed set.
        TEnsembleColonnesLignes visibles;
        const TypeEnsembleColonnesCours colonnes = FMonde.ColonnesVisibles(FListeAffichageCours);
        for (int32_t c = 0; c < TColonnesCours::Nombre; ++c)
            if (colonnes.Contient(TypeColonneCours(c)))
                visibles.Inclure(c);
        FTableAffichage = FairePossede<TAffichageListeCours>(*FContexteTable, FMonde.ColonneTri(1),
                                                             FMonde.ColonneTri(2), visibles);
    }
    // The table must exist by this point: the row count comes from it, and AjouterColonne
    // dereferences it for each column.
    FListeCours->InitialiserNombreLignes(int32_t(FTableAffichage->NombreArticlesVisibles()), 2);
    InitialiserListeCours();
    // The selection is only drawn, not processed: passing true would reload the course sheet
    // during activation.
    MettreAJourSelection(false);
    FSurActivation = false;
    if (AfficherFicheApresSelection())
        FMonde.Operations().Ecrans.AfficherFicheCours(false);
}

void TFicheListeCoursAppelOblig::InitialiserListe()
{
    // The base version may show the course sheet at its end, so hiding it has to come after that
    // call, not before.
    TFicheListeCours2::InitialiserListe();
    FMonde.Operations().Ecrans.MasquerFicheCours();
}

// Starts from the column's technical name as its labels, so a column the catalogue does not know
// still has a title. When the catalogue finds the name, its record replaces the whole structure,
// not just the empty fields.
void TFicheListeCours2::AjouterColonne(TypeColonneCours AGenre, int32_t ALargeur, const QString& AHint, bool AEditable)
{
    TypeInfosColonne infos;
    infos.Liste = FListeAffichageCours;
    infos.NomColonne = QString::fromLatin1(TColonnesCours::Noms[size_t(AGenre)]);
    infos.LibelleCourt = infos.NomColonne;
    infos.LibelleLong = infos.NomColonne;
    // The search positions the catalogue on the record and Courant reads it, so nothing that moves
    // the catalogue may come between the two.
    if (TCatalogueColonnes* catalogue = FMonde.Catalogue();
        catalogue && catalogue->ChercherInfosColonneParNom(FListeAffichageCours, infos.NomColonne))
        infos = catalogue->Courant();
    auto colonne = FairePossede<TInfoColonneOVListeCours>(TParametresColonneListeCours{
        *FTableAffichage, *FListeCours, FMonde, FPanelBtnFamille, AGenre, infos, ALargeur, AHint, false, AEditable});
    FListeCours->AjouterColonne(std::move(colonne));
}

// Gives the course columns in the order they are added, leaving out those whose feature or right
// is absent. ACursusToujours forces the cursus column in even when the presence data says it is
// not used; this screen passes false. Nothing is created here, so the definitions can be used
// without a grid.
std::vector<TColonneListeCoursDefinie> ColonnesDefiniesListeCours(IMondeListeCours& AMonde, bool ACursusToujours)
{
    std::vector<TColonneListeCoursDefinie> r;
    const auto ajouter = [&r](KC AGenre, int32_t ALargeur, const QString& AHint, bool AEditable) {
        r.push_back({AGenre, ALargeur, AHint, AEditable});
    };
    const auto hint = [](const char16_t* ACle) { return Txt_(ACle); };
    const TPresenceColonnesListeCours presence = AMonde.PresenceColonnes();
    ajouter(KC::ColCoursRegroupement, 42, hint(u"EcrCoursNumeroGroupe"), true);
    ajouter(KC::ColCoursDuree, 42, hint(u"EcrListeCoursHintDuree"), true);
    ajouter(KC::ColCoursPeriode, 18, hint(u"EcrListeCoursHintDuAuPeriode"), false);
    ajouter(KC::ColCoursPeriodeAnnuelle, 18, hint(u"EcrListeCoursHintDuAuAnnuel"), false);
    ajouter(KC::ColCoursJourHeure, 18, QString(), true);
    ajouter(KC::ColCoursMobile, 18, hint(u"EcrCoursHintMobilite"), true);
    ajouter(KC::ColCoursNbSeance, 18, hint(u"EcrListeCoursNombreSeance"), true);
    ajouter(KC::ColCoursFractionnement, 18, hint(u"EcrCoursHintFractionnement"), true);
    ajouter(KC::ColCoursTypologie, 18, hint(u"EcrCoursHintTypologie"), true);
    ajouter(KC::ColCoursEtat, 18, hint(u"EcrCoursHintEtat"), true);
    ajouter(KC::ColCoursFamille, 50,
                   hint(u"EcrMatiereHintFamilleMatiere1") + QLatin1Char(' ') + hint(u"EcrMatiereHintFamilleCours"), true);
    // Only the hint depends on the colour mode: 1 gives the type hint, 2 the site hint, and any
    // other value the subject hint.
    const int32_t couleur = AMonde.GenreAffichageCouleurCours();
    ajouter(KC::ColCoursCouleur, 18,
                   hint(couleur == 1   ? u"EcrListeCoursHintCouleurType"
                        : couleur == 2 ? u"EcrListeCoursHintCouleurSite"
                                       : u"EcrListeCoursHintCouleurMatiere"),
                   false);
    ajouter(KC::ColCoursMatiere, 92, QString(), true);
    if (AMonde.DroitEnseignantsConsult())
        ajouter(KC::ColCoursProf, 92, QString(), false);
    ajouter(KC::ColCoursClasse, 92, QString(), false);
    ajouter(KC::ColCoursSalle, 92, QString(), false);
    if (presence.Site)
        ajouter(KC::ColCoursSite, 18, hint(u"EcrCoursHintSite"), true);
    ajouter(KC::ColCoursPond, 68, hint(u"EcrCoursHintPonderation"), true);
    if (presence.PonderationT2)
        ajouter(KC::ColCoursPondT2, 68, hint(u"EcrCoursHintPonderationT2"), true);
    ajouter(KC::ColCoursEff, 42, hint(u"EcrCoursHintEffectifDuCours"), true);
    ajouter(KC::ColCoursEffCalcule, 42,
                   hint(presence.GestionParEleves ? u"EcrCoursHintEffectifCalculeDuCoursAvecEleves"
                                                  : u"EcrCoursHintEffectifCalculeDuCours"),
                   false);
    ajouter(KC::ColCoursDureePlaceeSurPeriode, 92, hint(u"EcrCoursHintDureeSurPeriode"), false);
    ajouter(KC::ColCoursDureeAnnuelle, 92, hint(u"EcrCoursHintDureeAnnuelle"), false);
    ajouter(KC::ColCoursProprietaire, 45, hint(u"EcrCoursHintProprietaire"), true);
    ajouter(KC::ColCoursProfil, 250, hint(u"EcrListeCoursHintProfilUtilisation"), false);
    if (presence.DemandeReservation)
        ajouter(KC::ColCoursDemandeReservation, 18, hint(u"EcrListeCoursHintDemandeReservation"), false);
    ajouter(KC::ColCoursMemo, 180, QString(), true);
    ajouter(KC::ColCoursCreateur, 45, hint(u"EcrCoursHintCreateur"), false);
    ajouter(KC::ColCoursDernierModifiant, 45, hint(u"EcrCoursCodeDernierModifiant"), false);
    ajouter(KC::ColCoursDateModif, 120, hint(u"EcrCoursDateDernierModifiant"), false);
    ajouter(KC::ColCoursDerniereModif, 180, hint(u"EcrCoursDerniereModif"), false);
    if (presence.Pause)
        ajouter(KC::ColCoursRespecterPause, 45, hint(u"EcrListeCoursHintPause"), true);
    ajouter(KC::ColCoursStatusExportLumerel, 55, hint(u"EcrListeCoursHintStatusExportLumerel"), true);
    ajouter(KC::ColCoursNbSeancesPlacables, 55, hint(u"SupColonNbSeancesPlacablesLong"), false);
    ajouter(KC::ColCoursAppelOblig, 55, hint(u"EcrListeCoursHintAppelObligatoire"), false);
    if (presence.Cursus || ACursusToujours)
        ajouter(KC::ColCoursCursus, 55, QString(), true);

    return r;
}

void TFicheListeCours2::InitialiserListeCours()
{
    // The returned object is held in a local to the end of the method, so it is released only
    // after the new columns are in place and the sort is set.
    IPtr<IRestaurationVisibilite> masque = FListeCours->SupprimerColonnes(true);
    TOzMStringList* grille = FListeCours->Liste();
    // The deletion option is cleared and then set again from the current right, so a right
    // withdrawn since the last build takes effect.
    TOzMOptions options = grille->OzMOptions() & ~AvecSuppression;
    if (FMonde.DroitSuppressionCours())
        options |= AvecSuppression;
    grille->SetOzMOptions(options);

    for (const TColonneListeCoursDefinie& c : ColonnesDefiniesListeCours(FMonde, false))
        AjouterColonne(c.Genre, c.Largeur, c.Hint, c.Editable);

    // The sort is named by the columns' technical names, so it has to be set after the columns
    // have been added.
    FListeCours->DefinirLibelleTri(1, Txt_(u"EcrCoursTri1"));
    FListeCours->DefinirLibelleTri(2, Txt_(u"EcrCoursTri2"));
    FListeCours->DefinirColonneTri(1, QString::fromLatin1(TColonnesCours::Noms[size_t(FMonde.ColonneTri(1))]));
    FListeCours->DefinirColonneTri(2, QString::fromLatin1(TColonnesCours::Noms[size_t(FMonde.ColonneTri(2))]));
    FDrapeauxRetriCours = RetriPremiereCle | RetriSecondeCle;
    MettreAJourColonnesTri(false);
}

// Applies the catalogue's layout to the list, or just the sort when AUniquementLeTri is true. The
// family panel is hidden because the columns under it may have moved.
void TFicheListeCours2::MettreAJourColonnesTri(bool AUniquementLeTri)
{
    FMonde.AppliquerColonnes(*FListeCours, FListeAffichageCours, AUniquementLeTri);
    FPanelBtnFamille->hide();
}

// Fills the combo and FTabFamilles together. CBOrdonnerRubriquesChange passes the combo's index
// along with that table, so the two must be filled by the same call.
void TFicheListeCours2::RemplirComboRubriques()
{
    RemplirComboFamillesPourCumul(FMonde, *FCBOrdonnerRubriques, FTabFamilles);
}

// The list is rebuilt only if the choice was accepted as a change; on a false result the table and
// the selection stay as they are.
void TFicheListeCours2::CBOrdonnerRubriquesChange(int32_t AIndex)
{
    if (ChoisirFamillePourCumul(FMonde, FTabFamilles, AIndex))
        ActualiserListeCours(true);
}

void TFicheListeCours2::BtnFamilleClick()
{
    (void)TerminerSaisie();
    FMonde.ChoisirFamilleDansPopUp(FPanelBtnFamille->mapToGlobal(QPoint(0, FPanelBtnFamille->height())));
    ActualiserListeCours(true);
}

// A left click released on the family column's title opens the family menu under that title.
void TFicheListeCours2::ListeCoursClicTitre(int32_t ACol)
{
    // ColonneAffichee follows the displayed order, so the family title is recognised wherever the
    // user has moved it. Clicks on other titles do nothing here.
    const TInfoColonneOVListeCours* colonne = ColonneAffichee(ACol);
    if (!colonne || colonne->Genre() != KC::ColCoursFamille)
        return;
    TOzMStringList* grille = FListeCours->Liste();
    const QRect titre = grille->CellRect(ACol, 0);
    // The hints are switched off while the menu is open and put back to their previous value,
    // which may itself have been off.
    const bool hints = grille->ShowOzMHint;
    grille->ShowOzMHint = false;
    FMonde.ChoisirFamilleDansPopUp(grille->viewport()->mapToGlobal(titre.bottomLeft()));
    grille->ShowOzMHint = hints;
    ActualiserListeCours(true);
}

// The new width is kept for the current screen-size class in the user's column catalogue.
void TFicheListeCours2::ListeCoursSurTailleColonneChangee(int32_t ANumero)
{
    TCatalogueColonnes* catalogue = FMonde.Catalogue();
    if (!catalogue || !FTableAffichage)
        return;
    // A negative resolution class is brought to 0, so the width is then stored under the first
    // class.
    ReporterLargeurColonne(*catalogue, *FListeCours, FListeAffichageCours, ANumero,
                           TypeGenreResolution(std::max<int32_t>(0, int32_t(FMonde.ClasseResolution()))));
}

// The columns' new order is kept as their ranks in the user's column catalogue.
void TFicheListeCours2::ListeCoursColumnMoved()
{
    if (TCatalogueColonnes* catalogue = FMonde.Catalogue()) {
        // The catalogue works on its own view of a list; this adapter lends it the grid for the
        // duration of the call and owns nothing beyond it.
        TListeSkinneeCatalogue controle(*FListeCours);
        catalogue->ReporterOrdreColonnes(controle, FListeAffichageCours);
    }
    FPanelBtnFamille->hide();
}

// Rebuilds the table's rows for the current family and grouping, then restores the selection from
// the shared entry. The entry is the source because initialising the table again may change the
// ranks, while course numbers stay valid.
void TFicheListeCours2::ActualiserListeCours(bool AGererSelection)
{
    if (!FTableAffichage)
        return;
    const IPtr<IAffichageListeOV> garde = GardeVie();
    EvaluerBoutonCumul();
    RemplirComboRubriques();
    const bool interrompu = FMonde.ExecuterAvecPatienceInterruptible(Txt_(u"SupTriEnCours"), [&] {
        FTableAffichage->Initialiser(FMonde.IdentFamillePourCumul(), FMonde.RangFamilleCourante(),
                                     FSurAffichageCumulRubriques, false);
        // The grid's old highlights are dropped first: they are row positions, and would point at
        // other courses once the rows are rebuilt.
        FListeCours->DeselectionnerLignes();
        TypeInfosListe& entree = EntreeCours();
        // The selection by family is optional and passed as a raw pointer, null when the entry has
        // none. It is written by GererSelectionListeCours after each processed selection.
        FTableAffichage->SetSelectionSelonRelationFamille(entree.SelectionParFamille.get(),
                                                          VersVecteur(entree.Selection), true);
        FListeCours->InitialiserNombreLignes(int32_t(FTableAffichage->NombreArticlesVisibles()), 2);
        MettreAJourSelection(AGererSelection);
    });
    // Reported after the waiting call has returned, not from inside the work.
    if (interrompu)
        FMonde.ConstructionInterrompue();
}

void TFicheListeCours2::MettreAJourLignes()
{
    MettreAJourLignesDe(VersVecteur(EntreeCours().Selection), true);
}

// Updates only the given courses, then sets the row count again because rows can appear or go, and
// finally redraws the selection. The row count must come before the redraw, so that every selected
// rank has a row to highlight.
void TFicheListeCours2::MettreAJourLignesDe(const std::vector<uint32_t>& ANumeros, bool AActualiserSelection)
{
    if (!FTableAffichage)
        return;
    FTableAffichage->MettreAJourLignes(ANumeros, false, true, false);
    FListeCours->InitialiserNombreLignes(int32_t(FTableAffichage->NombreArticlesVisibles()), 2);
    MettreAJourSelection(AActualiserSelection);
}

// ARect is passed by reference and the composition may change it, so the widget's geometry is set
// after that step. With no composition data, only the geometry is applied.
void TFicheListeCours2::RetaillerAffichage(const TypeInfoRetaillage* AInfo, QRect& ARect)
{
    // The composition's size class: font, row height, the catalogue's widths of that class, and
    // a frame never wider than its columns.
    if (AInfo) {
        TCatalogueColonnes* catalogue = FMonde.Catalogue();
        const TypeEnumereListe genre = FListeAffichageCours;
        // The function gives the catalogue's width for a column in the requested size class. A
        // class beyond the table falls back on its last entry: with 3 widths, class 5 reads index
        // 2. An unknown column or a width of 0 gives no value, which keeps 0 from being taken as a
        // real width.
        AppliquerCompositionListe(
            *FListeCours,
            [catalogue, genre](const QString& ANom, uint8_t AGenreTaille) -> std::optional<int32_t> {
                if (!catalogue || !catalogue->ChercherInfosColonneParNom(genre, ANom))
                    return std::nullopt;
                const TypeTableauTaille& tailles = catalogue->Courant().Taille;
                const uint32_t largeur = tailles[std::min<size_t>(AGenreTaille, tailles.size() - 1)];
                return largeur > 0 ? std::optional<int32_t>(int32_t(largeur)) : std::nullopt;
            },
            *AInfo, ARect);
    }
    setGeometry(ARect);
    FTitre->setGeometry(0, 0, ARect.width(), HauteurTitreListeCours);
    // The list gets what is left under the title: a height of 300 leaves 270, and a height under
    // 30 leaves 0 rather than a negative size.
    FListeCours->setGeometry(0, HauteurTitreListeCours + EcartTitreListeCours, ARect.width(),
                             std::max(0, ARect.height() - HauteurTitreListeCours - EcartTitreListeCours));
}

// Reading the selection also updates the rows of the selected courses. The selection is read a
// second time afterwards because that update can change which courses the table still holds.
TEMPLATE_ENSEMBLE<uint32_t> TFicheListeCours2::GetSelection()
{
    if (!FTableAffichage)
        return {};
    const std::vector<uint32_t> cours = FTableAffichage->GetCoursSelectionnes();
    FTableAffichage->MettreAJourLignes(cours, false, true, false);
    return VersEnsemble(FTableAffichage->GetCoursSelectionnes());
}

// Selects by course number. The rows are updated before the selection is set, so that the courses
// can be found in the table, and the row count follows before the grid is redrawn. The sheet and
// the shared entry are not written here, since MettreAJourSelection is called with false.
void TFicheListeCours2::SetSelection(const TEMPLATE_ENSEMBLE<uint32_t>& ASelection)
{
    if (!FTableAffichage)
        return;
    const std::vector<uint32_t> cours = VersVecteur(ASelection);
    FTableAffichage->MettreAJourLignes(cours, false, false, false);
    FTableAffichage->SetSelectionSelonCours(cours);
    FListeCours->InitialiserNombreLignes(int32_t(FTableAffichage->NombreArticlesVisibles()), 2);
    MettreAJourSelection(false);
    FListeCours->Liste()->AfficherLigneSelectionnee();
}

void TFicheListeCours2::ToutSelectionnerAvecPeres(bool AAvecPeres)
{
    if (!FTableAffichage)
        return;
    // Suspends the Ctrl rule in GererSelectionListeCours. Ctrl may still be recorded as held when
    // everything is selected, and the rule would then take families back out of the selection. The
    // flag must be cleared only after MettreAJourSelection(true).
    FSurToutSelectionner = true;
    FTableAffichage->ToutSelectionner(AAvecPeres);
    MettreAJourSelection(true);
    FSurToutSelectionner = false;
    FListeCours->Liste()->AfficherLigneSelectionnee();
    FListeCours->update();
}

void TFicheListeCours2::CreerDefautPopupListe()
{
    FListeCours->AjouterMenuGeneral({5, 7, 8, 9, 46});
}

// Gives the course numbers in the order of the table's selected ranks, whereas GetSelection
// returns a set. It is empty before the list is initialised.
std::vector<uint32_t> TFicheListeCours2::GetSelectionTriee()
{
    std::vector<uint32_t> r;
    if (!FTableAffichage)
        return r;
    for (uint32_t rang : FTableAffichage->GetSelection())
        r.push_back(FTableAffichage->NumeroDuRang(rang));
    return r;
}

// ---- selection

void TFicheListeCours2::MettreAJourSelection(bool AGererSelection)
{
    // Copies one way, from the table to the grid: whatever was highlighted in the grid alone is
    // lost. The table must exist. With AGererSelection true the course sheet and the shared entry
    // are then brought up to date as well.
    FListeCours->DeselectionnerLignes();
    for (uint32_t rang : FTableAffichage->GetSelection())
        FListeCours->AjouterSelection(rang);
    FListeCours->Liste()->update();
    if (AGererSelection)
        GererSelectionListeCours();
}

void TFicheListeCours2::ListeCoursSurSelection()
{
    const IPtr<IAffichageListeOV> garde = GardeVie();
    // The opposite direction to MettreAJourSelection: the user's highlighted rows, without the
    // rubric headers, become the table's selection. This has to come first, because
    // GererSelectionListeCours reads the table.
    PrendreSelectionSansEntetes<TypeAffichageListeCours>(*FListeCours, *FTableAffichage);
    GererSelectionListeCours();
    TContexteOperationsCours ops = FMonde.Operations();
    // The calendar follows the sheet only when it holds exactly one course. The count is taken
    // after processing, so a father selected with its sons does not qualify.
    if (ops.Fiche && ops.Fiche->Cours.size() == 1)
        FMonde.SynchroniserCalendrierFicheCours();
}

// Compares the courses on the sheet, which are the previous selection, with the table's new one,
// applies the family rules for Ctrl, and then loads the result into the sheet.
void TFicheListeCours2::GererSelectionListeCours()
{
    const IPtr<IAffichageListeOV> garde = GardeVie();
    TContexteOperationsCours ops = FMonde.Operations();
    // Copied now because loading the selection resets the sheet, and the rules below need its
    // earlier content.
    const std::vector<uint32_t> surFiche =
        ops.Fiche ? std::vector<uint32_t>(ops.Fiche->Cours.begin(), ops.Fiche->Cours.end()) : std::vector<uint32_t>();
    const int32_t n = int32_t(surFiche.size());
    const int32_t r = FListeCours->NombreLignesSelectionnees();
    // Without this step a course taken out with Ctrl would come back, since
    // ChargerSelectionDansFiche adds the sons of every selected father.
    if (FCtrlEnfonce && !FSurToutSelectionner) {
        TBaseXiOV& base = FMonde.Base();
        const std::vector<uint32_t> s = FTableAffichage->GetCoursSelectionnes();
        const std::set<uint32_t> selection(s.begin(), s.end());
        std::set<uint32_t> aEnlever;
        for (uint32_t c : surFiche) {
            if (!base.XiCours()->Existe(c))
                continue;
            const TypeCours cours = base.XiCours()->Get(c);
            if (cours.ParenteCours == TypeParenteCours::CoursPere) {
                const std::vector<uint32_t> fils = base.RequetesCours()->ListeFils(c);
                const bool tousFils = std::all_of(fils.begin(), fils.end(),
                                                  [&](uint32_t f) { return selection.contains(f); });
                // A father still selected while one son is not is removed. With P, F1 and F2 on
                // the sheet, Ctrl-clicking F1 leaves P and F2, so P goes and F2 stays alone.
                if (selection.contains(c) && !tousFils)
                    aEnlever.insert(c);
                else if (!selection.contains(c) && r > 1 && fils.size() > 1)
                    aEnlever.insert(fils.begin(), fils.end());
            } else if (cours.ParenteCours == TypeParenteCours::CoursFils && !selection.contains(c)
                       && cours.Compactabilite.Contient(TypeGenreCompactabilite::NonCompactable)) {
                aEnlever.insert(c);
                aEnlever.insert(base.RequetesCours()->NumeroPere(c));
            }
        }
        if (!aEnlever.empty()) {
            FTableAffichage->EnleverCoursDeLaSelection({aEnlever.begin(), aEnlever.end()});
            // False, because the sheet is loaded just below; true would call this method again
            // from within itself.
            MettreAJourSelection(false);
        }
    }
    // The waiting box is used only when the number of selected rows differs from the number of
    // courses on the sheet by more than the threshold. Both counts were taken before the Ctrl
    // rules were applied.
    if (std::abs(r - n) <= KEcartSelectionSansPatience)
        ChargerSelectionDansFiche();
    else
        FMonde.ExecuterAvecPatience(Txt_(u"EcrCoursSelectionEnCours"), [this] { ChargerSelectionDansFiche(); });
    TypeInfosListe& entree = EntreeCours();
    // Recorded last, once the selection has its final content; ActualiserListeCours uses it to
    // restore the selection after a rebuild.
    if (entree.SelectionParFamille)
        FTableAffichage->RenseignerSelectionFamille(*entree.SelectionParFamille);
}

// Makes the table's selection the content of the sheet and of the shared entry, completed with the
// sons of the selected fathers. Selecting only P, father of F1 and F2, gives P, F1 and F2 in all
// three places.
void TFicheListeCours2::ChargerSelectionDansFiche()
{
    TContexteOperationsCours ops = FMonde.Operations();
    if (ops.Fiche)
        ops.Fiche->Reinitialiser(ops.Parametres.DomaineAffichage());
    const std::vector<uint32_t> selectionnes = FTableAffichage->GetCoursSelectionnes();
    std::set<uint32_t> ensemble(selectionnes.begin(), selectionnes.end());
    // 0 is the number of a row that stands for no course, and it must not reach the sheet or the
    // shared entry.
    ensemble.erase(0);
    const bool change = AjouterFilsDesCoursPeres(FMonde.Base(), ensemble);
    EntreeCours().Selection = VersEnsemble({ensemble.begin(), ensemble.end()});
    SelectionnerEnsembleCoursDansFicheCours(ops, ensemble, true, false);
    const std::vector<uint32_t> liste(ensemble.begin(), ensemble.end());
    // The table has to receive the completed set as well. In grouped display the missing sons are
    // added to the existing selection; otherwise the selection is set again from the course
    // numbers.
    if (FSurAffichageCumulRubriques)
        FTableAffichage->AjouterFilsALaSelectionSiBesoin(liste);
    else
        FTableAffichage->SetSelectionSelonCours(liste);
    // The grid already shows the right rows unless sons were added, so it is redrawn only in that
    // case.
    if (change) {
        MettreAJourSelection(false);
        FListeCours->update();
    }
    // With an empty selection, the entry's current element and the base's current course keep
    // their previous values.
    if (!ensemble.empty()) {
        uint32_t courant = FTableAffichage->NumeroPremierCoursSelectionne();
        TBaseXiOV& base = FMonde.Base();
        // When the first selected row is a son whose father is also selected, the father becomes
        // the current course, so a family is represented by its father.
        if (courant != 0 && base.XiCours()->Existe(courant) && base.XiCours()->EstFils(courant)) {
            const uint32_t pere = base.RequetesCours()->NumeroPere(courant);
            if (ensemble.contains(pere))
                courant = pere;
        }
        if (courant != 0 && base.XiCours()->Existe(courant))
            (void)base.XiCours()->_Courant()->Acceder(courant);
        EntreeCours().NoElementSelectionne = courant;
    }
    FMonde.RafraichirAffichageCourant(false);
    if (AfficherFicheApresSelection())
        ops.Ecrans.AfficherFicheCours(false);
}

// Decides whether a row may be selected. Rows with no element are accepted, rubric headers are
// refused, and a course that no longer exists is refused after an alert and a full refresh, which
// takes the outdated row away.
bool TFicheListeCours2::ListeCoursSurRequeteSelection(int32_t ARow)
{
    TypeAffichageListeCours L;
    if (!FTableAffichage->GetElementDeRang(uint32_t(std::max(0, RangDeLigne(ARow))), false, L))
        return true;
    if (L.FNiveauCumul == NiveauEnteteRubrique)
        return false;
    if (L.Numero != 0 && !FMonde.Base().XiCours()->Existe(L.Numero)) {
        FMonde.Alerte(Txt_(u"SupConstArticleNExistePlus"));
        FMonde.RafraichirAffichageCourant(true);
        return false;
    }
    return true;
}

// Rows that are not courses cannot be edited. The day and hour column answers true even without
// the right to modify courses; every other column depends on that right.
bool TFicheListeCours2::ListeCoursSurRequeteModification(int32_t ACol, int32_t ARow)
{
    TypeAffichageListeCours L;
    if (!FTableAffichage->GetElementDeRang(uint32_t(std::max(0, RangDeLigne(ARow))), false, L) || L.Numero == 0)
        return false;
    const auto* colonne = dynamic_cast<const TInfoColonneOVListeCours*>(
        ColonneAffichee(ACol));
    if (colonne && colonne->Genre() == KC::ColCoursJourHeure)
        return true;
    return FMonde.DroitModificationCours();
}

// ---- sort

void TFicheListeCours2::ListeCoursSurTrierColonnes(uint8_t ATrisChanges)
{
    (void)TerminerSaisie();
    // During InitialiserListe the sort keys are being set, not changed by the user, so there is
    // nothing to sort again.
    if (FSurActivation || !FTableAffichage)
        return;
    const IPtr<IAffichageListeOV> garde = GardeVie();
    FMonde.ExecuterAvecPatience(Txt_(u"SupTriEnCours"), [&] {
        if ((ATrisChanges & RetriPremiereCle) != 0) {
            const KC colonne = TColonneCoursHelper::ChercherTypeColonne(FListeCours->NomColonneTri(1));
            FMonde.DefinirColonneTri(1, colonne);
            FTableAffichage->SetColTri1(colonne);
            FDrapeauxRetriCours = RetriPremiereCle;
            // The key is written a second time, as read back from the table, so the stored value
            // is the one the table really uses if it did not keep the requested column.
            FMonde.DefinirColonneTri(1, FTableAffichage->ColTri1());
        }
        if ((ATrisChanges & RetriSecondeCle) != 0) {
            const KC colonne = TColonneCoursHelper::ChercherTypeColonne(FListeCours->NomColonneTri(2));
            FMonde.DefinirColonneTri(2, colonne);
            FTableAffichage->SetColTri2(colonne);
            FDrapeauxRetriCours |= RetriSecondeCle;
            FMonde.DefinirColonneTri(2, FTableAffichage->ColTri2());
        }
        // The sort changes the ranks, so the grid's highlights have to be placed again from the
        // table.
        MettreAJourSelection(true);
    });
    FListeCours->Liste()->AfficherLigneSelectionnee();
}

// ---- deletion

void TFicheListeCours2::ListeCoursSurSuppression()
{
    const IPtr<IAffichageListeOV> garde = GardeVie();
    TContexteOperationsCours ops = FMonde.Operations();
    if (!ops.Fiche)
        return;
    // The courses come from the sheet, not from the highlighted rows, and sons whose father is
    // also there are left out so that a family is not handled twice.
    const std::vector<uint32_t> cours = ListerCoursFicheSansFilsRedondants(*ops.Fiche);
    if (cours.empty())
        return;
    // When the deletion returns false the rows are left alone. Otherwise the same numbers are
    // passed to the table, which updates their rows and the selection.
    if (SupprimerCoursFiche(ops, cours))
        MettreAJourLignesDe(cours, true);
}

// ---- mouse and buttons

bool TFicheListeCours2::ListeCoursMouseUp(int32_t ARow, bool ADoubleClic)
{
    TBaseXiOV& base = FMonde.Base();
    const std::vector<uint32_t> selection = VersVecteur(EntreeCours().Selection);
    for (uint32_t c : selection) {
        if (!base.XiCours()->Existe(c)) {
            // The alert is shown only for a single selected course; with several, the refresh
            // alone brings the list up to date.
            if (selection.size() == 1)
                FMonde.Alerte(Txt_(u"SupConstArticleNExistePlus"));
            FMonde.RafraichirAffichageCourant(true);
            return false;
        }
    }
    // The release closes the export info box, at once or at the end of its building.
    FIlFautDetruireLaBoiteInfos = false;
    // While the box is being built it cannot be hidden yet: the request is noted, and
    // AfficherInfosExportLumerel honours it at its end.
    if (FOnPeutDetruireLaBoiteInfos) {
        FTimerInfosExport->stop();
        if (FBoiteInfosExport) {
            FBoiteInfosExport = false;
            FMonde.MasquerBoiteInfosExport();
        }
    } else {
        FIlFautDetruireLaBoiteInfos = true;
    }
    // Puts back the option that ListeCoursMouseDown takes away on a press over the export icon.
    if (FMonde.DroitSuppressionCours())
        FListeCours->Liste()->SetOzMOptions(FListeCours->Liste()->OzMOptions() | AvecSuppression);
    // A double click brings two releases. The first has already toggled the rubric, so toggling on
    // the second would put it back as it was.
    const bool doubleClic = ADoubleClic || FDoubleClicEnCours;
    FDoubleClicEnCours = false;
    if (doubleClic || !FTableAffichage)
        return true;
    TypeAffichageListeCours L;
    if (FTableAffichage->GetElementDeRang(uint32_t(std::max(0, RangDeLigne(ARow))), false, L)
        && L.FNiveauCumul == NiveauEnteteRubrique) {
        FTableAffichage->PloyerOuDeployerLaRubriqueNumero(L.FNumeroRubrique, !L.FRubriqueDeployee);
        // Folding or unfolding changes the number of visible rows, so the count is set before the
        // selection is placed on the new ranks.
        FListeCours->InitialiserNombreLignes(int32_t(FTableAffichage->NombreArticlesVisibles()), 1);
        MettreAJourSelection(true);
    }
    return true;
}

void TFicheListeCours2::ListeCoursMouseDown(int32_t AX, int32_t AY)
{
    // A press is ignored while a double click is in progress or while an export box is shown,
    // being built or already armed, so two boxes cannot overlap.
    if (!FTableAffichage || FDoubleClicEnCours || FBoiteInfosExport || !FOnPeutDetruireLaBoiteInfos
        || FTimerInfosExport->isActive())
        return;
    TOzMStringList* grille = FListeCours->Liste();
    const TListCoord cellule = grille->MouseCoord(AX, AY);
    const TInfoColonneOVListeCours* colonne = ColonneAffichee(cellule.X);
    TypeAffichageListeCours L;
    if (!colonne || colonne->Genre() != KC::ColCoursStatusExportLumerel
        || !FTableAffichage->GetElementDeRang(uint32_t(std::max(0, RangDeLigne(cellule.Y))), false, L)
        || L.FNiveauCumul == NiveauEnteteRubrique || L.Numero == 0)
        return;
    // The icon sits at the right end of the cell.
    const QRect rect = grille->CellRect(cellule.X, cellule.Y);
    const int32_t largeurIcone = DonnerImageDepuisCache(QStringLiteral("i+Vert")).width() + 2;
    // Only a press on the icon counts. With a 16 pixel icon the zone is 18 pixels: for a cell
    // whose right edge is at 200, presses from x = 182 on are accepted.
    if (AX < rect.right() - largeurIcone)
        return;
    const TBoiteInfosExportLumerel boite =
        BoiteInfosExportLumerel(FMonde.InfosExportLumerel(L.Numero), L.Cours.StatusExportationLumerel);
    // With nothing to show for this course, the press remains an ordinary click and the deletion
    // option is left on.
    if (boite.Genre == TBoiteInfosExportLumerel::TGenre::Aucune)
        return;
    grille->SetOzMOptions(grille->OzMOptions() & ~AvecSuppression);
    FTimerInfosExport->start();
}

bool TFicheListeCours2::InfosExportArmees() const
{
    return FTimerInfosExport->isActive();
}

void TFicheListeCours2::AfficherInfosExportLumerel()
{
    // The button must still be down: the release stops the timer.
    if (!FTimerInfosExport->isActive() || !FTableAffichage)
        return;
    FTimerInfosExport->stop();
    // Sons are left out of the count, so a father selected with its sons is one course and can
    // have its box. Any other number of courses, or a course that no longer exists, shows nothing.
    const std::vector<uint32_t> selection = FTableAffichage->GetCoursSelectionnesSansCoursFils();
    if (selection.size() != 1 || !FMonde.Base().XiCours()->Existe(selection.front()))
        return;
    const uint32_t cours = selection.front();
    const IPtr<IAffichageListeOV> garde = GardeVie();
    // From here to the end of the building, a mouse release only leaves a request to close. The
    // flag must be set back on every path, or later releases would never hide the box.
    FOnPeutDetruireLaBoiteInfos = false;
    const TBoiteInfosExportLumerel boite = BoiteInfosExportLumerel(
        FMonde.InfosExportLumerel(cours), FMonde.Base().XiCours()->Get(cours).StatusExportationLumerel);
    if (boite.Genre != TBoiteInfosExportLumerel::TGenre::Aucune) {
        // At the cursor, never below the list.
        const QRect liste(FListeCours->mapToGlobal(QPoint(0, 0)), FListeCours->size());
        const QPoint curseur = QCursor::pos();
        FBoiteInfosExport =
            FMonde.AfficherBoiteInfosExport(cours, boite, QPoint(curseur.x(), std::min(curseur.y(), liste.bottom())));
    }
    FOnPeutDetruireLaBoiteInfos = true;
    // The button was released during the building, so the box is hidden as soon as it is complete.
    if (FIlFautDetruireLaBoiteInfos && FBoiteInfosExport) {
        FBoiteInfosExport = false;
        FMonde.MasquerBoiteInfosExport();
    }
    FIlFautDetruireLaBoiteInfos = false;
}

// Returns the cursor code for a cell, 0 where there is nothing particular: rubric headers, rows
// without an element, and other columns. The day and hour column gives 1 anywhere in the cell; the
// export column gives 24 only over the icon and only if the course's status is not the
// non-exported one.
int32_t TFicheListeCours2::CurseurSurCellule(int32_t ACol, int32_t ARow, bool ASurIconeInfo)
{
    TypeAffichageListeCours L;
    if (!FTableAffichage || !FTableAffichage->GetElementDeRang(uint32_t(std::max(0, RangDeLigne(ARow))), false, L)
        || L.FNiveauCumul == NiveauEnteteRubrique)
        return 0;
    const auto* colonne = ColonneAffichee(ACol);
    if (!colonne)
        return 0;
    if (colonne->Genre() == KC::ColCoursJourHeure)
        return 1;
    if (colonne->Genre() == KC::ColCoursStatusExportLumerel && ASurIconeInfo
        && L.Cours.StatusExportationLumerel != TypeStatusExportationLumerel::SLM_NonExporte)
        return 24;
    return 0;
}

void TFicheListeCours2::BoutonCumulClick()
{
    if (TerminerSaisie()) {
        // The click is abandoned, so the button is set back to the state the list is really in.
        FBtnCumul->SetDown(FSurAffichageCumulRubriques);
        return;
    }
    // The new state is the opposite of what the table shows, not of the button or the member, so
    // all three agree afterwards. With no table yet, the grouped display is turned on.
    FSurAffichageCumulRubriques = !(FTableAffichage && FTableAffichage->AffichageParCumul());
    FMonde.DefinirAffichageParCumul(FSurAffichageCumulRubriques);
    MontrerBoutonCumul(*FBtnCumul, FSurAffichageCumulRubriques);
    ActualiserListeCours(true);
    FListeCours->Liste()->AfficherLigneSelectionnee();
}

// Called through the shared event after courses have been processed anywhere. The rows are updated
// without reloading the sheet, and AConcernee is only ever set to true, so an answer given by
// another subscriber is not erased.
void TFicheListeCours2::SurCoursTraites(bool& AConcernee, const std::vector<uint32_t>& ACours)
{
    if (!FTableAffichage)
        return;
    MettreAJourLignesDe(ACours, false);
    AConcernee = true;
}

void TFicheListeCours2::AfficherInfosListeCours()
{
    // The title and the counters belong to the tabs that show the course list as their own.
    const QString onglet = FMonde.OngletCourant();
    if (!FTableAffichage || (onglet != QLatin1String("COURS") && onglet != QLatin1String("GESTIONAPPELS")))
        return;
    // Fathers are not counted: a father, its two sons and a simple course show 3. Courses deleted
    // since the selection are passed over too.
    int32_t nonPeres = 0;
    TBaseXiOV& base = FMonde.Base();
    for (uint32_t c : VersVecteur(EntreeCours().Selection))
        if (base.XiCours()->Existe(c) && !base.XiCours()->EstPere(c))
            ++nonPeres;
    FListeCours->LibelleSelection().SetCaption(QString::number(nonPeres));
    const TypeCompteursCours n = FMonde.CompteursCours();
    // Goes from the narrowest count to the widest, for instance "12 / 40   (55)": extracted
    // courses within the period, visible courses within the period, then all visible courses.
    FListeCours->LibelleExtraction().SetCaption(QStringLiteral("%1 / %2   (%3)")
                                                    .arg(n.NbVisiblesDansDomaineExtraits)
                                                    .arg(n.NbVisiblesDansDomaine)
                                                    .arg(n.NbVisibles));
    if (FSurAffichageCumulRubriques) {
        FTitre->setText(Txt_(u"EcrListeCoursTitreOrdonneesPar"));
        // The combo is placed from the measured width of the translated title, 6 pixels after it,
        // so the text has to be set before this line. The early return below keeps that title from
        // being replaced.
        const int32_t apres = FTitre->x() + FTitre->fontMetrics().horizontalAdvance(FTitre->text()) + 6;
        FCBOrdonnerRubriques->setGeometry(apres, 2, 160, HauteurTitreListeCours - 4);
        FCBOrdonnerRubriques->show();
        return;
    }
    FCBOrdonnerRubriques->hide();
    FTitre->setText(TitreListeCours(n));
}

QString TFicheListeCours2::Titre() const
{
    return FTitre->text();
}

// Tests the counters from the narrowest to the widest and names the first reason for an empty
// list. With 0, 40 and 55 no course is extracted; with 0, 0 and 55 none falls in the period; with
// three zeros none has been created. The order of the tests must be kept.
QString TitreListeCours(const TypeCompteursCours& ACompteurs)
{
    if (ACompteurs.NbVisiblesDansDomaineExtraits > 0)
        return Txt_(u"SupConstCours1");
    if (ACompteurs.NbVisiblesDansDomaine > 0)
        return Txt_(u"EcrListeCoursAucunCoursExtrait");
    if (ACompteurs.NbVisibles > 0)
        return Txt_(u"EcrListeCoursAucunCoursSurPeriode");
    return Txt_(u"EcrCoursAucunCoursCree");
}

} // namespace orv
