/*
 * Lists the students of the promotions or groups selected in the neighbouring list and lets them
 * be taken out of the promotions. The radios, the date field, a finished creation and a deletion
 * lead to ActualiserCadre, which rereads the relations beside, rebuilds title and columns, refills
 * FTableAffichage and restores the selection. Entrer has to run first, because it prepares the
 * table without which a rebuild returns at once. The frame reads the neighbour's entry in
 * SelectionsDesListes and writes its own students there through MemoriserSelection.
 * FSurActualisation stops one rebuild from starting inside another, and FPoseColonnes keeps sort
 * events from updating the selection while columns are being placed.
 */
#include "screens/listes/eleves/FicheAffEleves.h"

#include "controls/calendrier/SXbsSkinDateEdit.h"
#include "controls/cases/SXSkinRadioButton.h"
#include "controls/formes/SXSkinPanelTitre.h"
#include "controls/listes/OzMStringList.h"
#include "controls/listes/SaisieDynamique.h"
#include "controls/listeskinnee/AscenseurVListe.h"
#include "controls/listeskinnee/RestaurationVisibilite.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "controls/menus/SXSkinPopupMenu.h"
#include "data/lignes/SelectionSansEntetes.h"
#include "display/arbre/RegistreClassesCadres.h"
#include "display/cadres/EnregistrementEcranMonde.h"
#include "platform/rtl/Possede.h"
#include "presentation/cellules/ListeSkinneeCatalogue.h"
#include "presentation/colonnes/CatalogueColonnes.h"
#include "runtime/traduction/Dictionnaire.h"
#include "screens/dialogues/ControleNomme.h"
#include "screens/listes/eleves/ColonnesElevesLectureSeule.h"
#include "screens/listes/eleves/InfoColonneOVListeEtudiant.h"
#include "screens/listes/eleves/MondeElevesDePromotions.h"
#include "screens/listes/etudiants/AffichageListeEtudiant.h"
#include "screens/listes/etudiants/MondeListesEtudiants.h"
#include "users/parametres/InfosListes.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QScopedValueRollback>
#include <QStyle>

#include <algorithm>
#include <utility>

namespace orv {

using CE = TypeColonneEleve;

// The order matters: the title panel exists before CreerListe receives it, and FListe gets its
// handlers only after that call. The list is handed to FMonde last, once its handlers are in
// place.
TFicheAffEleves::TFicheAffEleves(QWidget* AProprietaire, IMondeElevesDePromotions& AMonde)
    : TFicheElevesLectureSeule(AProprietaire, AMonde)
{
    setObjectName(QString::fromLatin1(NomClasse));
    FPanelTitreEleve = FairePossede<TSXSkinPanelTitre>(this).release(); // owned by the frame
    FPanelTitreEleve->setObjectName(QStringLiteral("PanelTitreEleve"));
    FPanelTitreEleve->SetTypeTitre(EnumTypeTitre::TT_Principal);
    QFont gras = font();
    gras.setBold(true);
    FLabelTitre = new QLabel(FPanelTitreEleve);
    FLabelTitre->setObjectName(QStringLiteral("LabelTitre"));
    FLabelTitre->setFont(gras);
    // The two radios share group 0 and one click handler, which reads their state instead of being
    // told which was clicked. The starting state is set before OnClick is assigned, so it cannot
    // run the handler on a half-built frame.
    const auto radio = [&](const char* ANom, bool ACoche) {
        auto* bouton = ControleNomme<TSXSkinRadioButton>(FPanelTitreEleve, ANom); // owned by the title
        bouton->setFont(gras);
        bouton->SetGroupeIndex(0);
        bouton->InitialiserChecked(ACoche);
        bouton->OnClick = [this](TSXCustomCBRB&) { BtnAffectationClick(); };
        return bouton;
    };
    FBtnTous = radio("BtnTous", false);
    FBtnALaDate = radio("BtnALaDate", true);
    FDateEditAffectation = FairePossede<TSXbsSkinDateEdit>(FPanelTitreEleve).release(); // owned by the title
    FDateEditAffectation->setObjectName(QStringLiteral("DateEditAffectation"));
    FDateEditAffectation->OnDateChange = [this] { DateEditAffectationChange(); };
    FLabelOrdonnesPar = new QLabel(Txt_(u"SupConstOrdonnesPar"), FPanelTitreEleve);
    FLabelOrdonnesPar->setObjectName(QStringLiteral("LabelOrdonnesPar"));
    FLabelOrdonnesPar->hide();

    FLabelMessageAucuneSelection = new QLabel(this);
    FLabelMessageAucuneSelection->setObjectName(QStringLiteral("LabelMessageAucuneSelection"));
    FLabelMessageAucuneSelection->setAlignment(Qt::AlignCenter);
    FLabelMessageAucuneSelection->setWordWrap(true);
    FLabelMessageAucuneSelection->setFont(gras);
    FLabelMessageAucuneSelection->hide();

    // These are the widest options; CreerColonnes narrows them on each rebuild according to
    // rights, view and neighbouring list.
    CreerListe(FPanelTitreEleve, this, QStringLiteral("ListeEleve"), AvecMultiSelec | AvecCreation | AvecSuppression,
               Disposition.HauteurLigne);
    FCBOrdonnerRubriques->hide();
    TOzMStringList* grille = FListe->Liste();
    grille->LibelleCreationCourt = Txt_(u"SupAffRessourceAjouter");
    grille->LibelleCreationLong = Txt_(u"EcrAffElevesAjouter");
    FListe->SurRequeteCreation = [this](TSXSkinListe*, const TListCoord&) { return ListeEleveSurRequeteCreation(); };
    FListe->SurRequeteSuppression = [this](TSXSkinListe*, const TListCoord& C) {
        return ListeEleveSurRequeteSuppression(C.Y);
    };
    FListe->SurTerminerCreation = [this](TOzMStringList*) {
        ListeEleveSurTerminerCreation();
        return true;
    };
    FListe->SurTerminerEdition = [this](TOzMStringList*) {
        MettreAJourSelection(true);
        FMonde.MettreAJourListePrimaire(RelationsACote());
    };
    FListe->SurTrierColonnes = [this](TSXSkinListe*, uint8_t ATris) { ListeEleveSurTrierColonnes(ATris); };
    FListe->PopupContextuel()->OnInitBeforePopup = [this](TSXPopupMenu*) { PreparerMenuContextuel(); };
    FMonde.DefinirListe(FListe);
}

TFicheAffEleves::~TFicheAffEleves()
{
    // FMonde holds the list's pointer since the constructor, so it is withdrawn before the list is
    // released.
    FMonde.DefinirListe(nullptr);
    LibererListe();
}

void TFicheAffEleves::Enregistrer(TRegistreClassesCadres& ARegistre, TFournisseurMonde AMonde)
{
    EnregistrerEcranMonde<TFicheAffEleves>(ARegistre, NomClasse, AMonde);
}

// Other kinds of list are folded into GL_Aucune. RelationsACote then returns an empty vector, and
// ActualiserCadre shows the message instead of the students.
TypeGenreListe TFicheAffEleves::GenreListeACote() const
{
    const TypeGenreListe genre = GenreListeCourant();
    return genre == TypeGenreListe::GL_Classe || genre == TypeGenreListe::GL_Groupe ? genre : TypeGenreListe::GL_Aucune;
}

// Read again at each call and returned by value, so a vector already taken does not change when
// the selection beside does.
std::vector<uint32_t> TFicheAffEleves::RelationsACote() const
{
    const TypeGenreListe genre = GenreListeACote();
    if (genre == TypeGenreListe::GL_Aucune)
        return {};
    return SelectionsDesListes()[size_t(genre)].Selection.CopierVersTableau();
}

// Gives an empty vector while the table does not exist, so a caller may ask before the frame has
// been entered.
std::vector<uint32_t> TFicheAffEleves::GetEtudiantsSelectionnes() const
{
    return FTableAffichage ? FTableAffichage->GetEtudiantsSelectionnes() : std::vector<uint32_t>();
}

bool TFicheAffEleves::GetTousLesEtudiants() const
{
    return FBtnTous->Checked();
}

TDateTime TFicheAffEleves::GetDateChoisie() const
{
    return FDateEditAffectation->Date();
}

// ---- the composition's operations

void TFicheAffEleves::GetTailleNecessaire(const TypeInfoRetaillage& AInfo, QPoint& ATaille, bool& AAffichageFixe)
{
    // The width class is held to 1..7, then turned into an index: class 4 reads index 3 and gives
    // 850, class 0 is treated as 1 and gives 400, class 9 as 7 and gives 1300. The height in
    // ATaille stays as the caller set it.
    const size_t classe = size_t(std::clamp<int32_t>(AInfo.IndiceLargeur, 1, 7) - 1);
    ATaille.setX(Disposition.LargeursNecessaires[classe]);
    AAffichageFixe = true;
}

// In a 900 by 400 area the title takes 24 pixels, the list starts at 28 with a height of 372, and
// the message stands at (400 - 24 + 6) / 2 = 191. AjusterTailleListe comes last because it may
// narrow the full width given here to the list.
void TFicheAffEleves::RedimensionnerCadre(const TypeInfoRetaillage&, QPoint, TRectangle ARect)
{
    setGeometry(ARect.Gauche, ARect.Haut, ARect.Largeur(), ARect.Hauteur());
    const int32_t titre = Disposition.HauteurTitre;
    FPanelTitreEleve->setGeometry(0, 0, width(), titre);
    FListe->setGeometry(0, titre + Disposition.EcartListe, width(),
                             std::max(0, height() - titre - Disposition.EcartListe));
    FLabelMessageAucuneSelection->setGeometry(0, (height() - titre + 6) / 2, width(), Disposition.HauteurMessage);
    AjusterTailleListe();
}

void TFicheAffEleves::AjusterTailleListe()
{
    // isHidden looks at the list's own flag, not at whether it is on screen. A list whose parent
    // is not shown yet therefore counts as visible and is shown again at the end.
    const bool visible = !FListe->isHidden();
    FListe->setVisible(false);
    QFont police = FListe->font();
    police.setPointSize(Disposition.TaillePolice);
    FListe->setFont(police);
    const int32_t ascenseur = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    // Without room beyond the scroll bar there is nothing to fit, and the size is left alone.
    if (FListe->width() - ascenseur > 0) {
        FListe->SetDefaultRowHeight(Disposition.HauteurLigne);
        const int32_t largeur = FListe->LargeurTotale() + ascenseur;
        // The limit is the frame's width, not the list's current one, so a list narrowed earlier
        // can widen again. With columns and scroll bar totalling 616 in a frame of 900 the list
        // takes 616; with 1016 it takes 900.
        FListe->resize(largeur < width() ? largeur : width(), FListe->height());
    }
    FListe->setVisible(visible);
}

void TFicheAffEleves::Entrer()
{
    // The table comes first because RemplirTable uses it unchecked, and the date is set before the
    // fill, which reads it from the field.
    PreparerTable(true);
    // The date: today, held within the school year.
    const TDateTime premiere = FMonde.PremiereDate();
    const TDateTime derniere = FMonde.DerniereDate();
    FDateEditAffectation->SetMinDate(premiere);
    FDateEditAffectation->SetMaxDate(derniere);
    TDateTime jour = FMonde.Aujourdhui();
    // A last date of zero sets no upper limit. With bounds 46000 and 46300, day 46350 becomes
    // 46300; with a last date of 0 it stays 46350. A day before the first date is raised to it in
    // both cases.
    if (jour < premiere)
        jour = premiere;
    else if (derniere.Valeur() != 0 && jour > derniere)
        jour = derniere;
    FDateEditAffectation->InitDate(jour);
    RemplirTable();
    ReprendreSelectionEntree();
    EvaluerBoutonCumul();
}

// Refills the rows from the state of the controls, so radios and date must be settled before the
// call. The relations beside are first turned into resources by FMonde; the columns are not
// touched.
void TFicheAffEleves::RemplirTable()
{
    FTableAffichage->InitialiserPourEtudiantsDePromo(FMonde.RessourcesDesRelations(RelationsACote()),
                                                     FBtnTous->Checked(), FDateEditAffectation->Date(),
                                                     FMonde.IdentFamillePourCumul(), FMonde.RangFamilleCourante(),
                                                     FSurAffichageCumulRubriques);
}

// The parameter is ignored: each call does the whole rebuild. A call made before the table exists,
// or during another rebuild, returns without effect.
void TFicheAffEleves::ActualiserCadre(bool)
{
    if (!FTableAffichage || FSurActualisation)
        return;
    // Declared before the rollback and so destroyed after it: FSurActualisation is written back
    // while this reference is still held.
    const IPtr<IInterface> garde = GardeVie();
    const QScopedValueRollback<bool> actualisation(FSurActualisation, true);
    EvaluerBoutonCumul();
    FListe->DeselectionnerLignes();
    FPanelBtnFamille->hide();
    const TypeGenreListe genre = GenreListeACote();
    const std::vector<uint32_t> relations = RelationsACote();
    // With nothing selected beside, the method leaves before the columns and the table are
    // touched. Only GL_Groupe has its own text; GL_Aucune shares the one for promotions.
    if (relations.empty()) {
        FListe->hide();
        FPanelTitreEleve->hide();
        FLabelMessageAucuneSelection->setText(Txt_(genre == TypeGenreListe::GL_Groupe
                                                       ? u"EcrAffPartiesSelectionnezUnGroupe"
                                                       : u"EcrAffPartiesSelectionnezUneClasseOuPartie"));
        FLabelMessageAucuneSelection->show();
        AjusterTailleListe();
        return;
    }
    FPanelTitreEleve->show();
    FListe->show();
    FLabelMessageAucuneSelection->hide();
    QString titre;
    // A single relation is titled by name, taken from the entry's NoElementSelectionne and not
    // from the relation itself, so both must be kept in step by whoever fills the entry. Several
    // are titled by their number.
    FEnMultiSelection = relations.size() > 1;
    if (!FEnMultiSelection)
        titre = FMonde.NomRessource(SelectionsDesListes()[size_t(genre)].NoElementSelectionne);
    else
        titre = FMonde.TexteNombreElements(genre, FMonde.RessourcesDesRelations(relations));
    titre += QStringLiteral(" - ") + Txt_(u"EcrAffPartiesElevesDuGroupe");
    if (FMonde.GestionParEleves()) {
        // Several resources: only the students assigned at a date.
        if (FEnMultiSelection) {
            // Changed before CreerColonnes and RemplirTable, which both read the radios. The date
            // field may still be disabled from an earlier click on BtnTous, so it is enabled here
            // as well.
            FBtnALaDate->InitialiserChecked(true);
            FBtnTous->InitialiserChecked(false);
            FDateEditAffectation->setEnabled(true);
        }
        FBtnTous->setVisible(!FEnMultiSelection);
    }
    FLabelOrdonnesPar->setVisible(FSurAffichageCumulRubriques);
    FCBOrdonnerRubriques->setVisible(FSurAffichageCumulRubriques);
    RemplirComboFamilles();
    // Placed after the visibility changes above, because the layout leaves no gap for a hidden
    // BtnTous.
    DisposerTitre(titre);
    CreerColonnes();
    RemplirTable();
    // Deselects again after the fill: a row number kept from the old content could now belong to
    // another student. The selection is then restored on the new rows.
    FListe->DeselectionnerLignes();
    ReprendreSelectionEntree();
    // CreerColonnes adjusted the row count before the refill, so it is done again for the new
    // rows.
    AjusterNombreLignes();
    MettreAJourSelection(true);
    AjusterTailleListe();
}

// Lays the controls out from left to right, x being the next free position. With a title 160 wide
// and BtnTous 130 wide, BtnALaDate starts at 290, or at 160 when BtnTous is hidden. Controls 17
// high in a title of 24 get a top of (24 - 17) / 2 = 3.
void TFicheAffEleves::DisposerTitre(const QString& ATitre)
{
    const QString texte = QStringLiteral("   ") + ATitre;
    FLabelTitre->setText(texte);
    const int32_t hauteur = Disposition.HauteurTitre;
    const int32_t largeurTitre = FLabelTitre->fontMetrics().horizontalAdvance(texte) + 40;
    FLabelTitre->setGeometry(0, 0, largeurTitre, hauteur);
    FBtnTous->SetCaption(Txt_(u"SupAffEleveTousLesEleves"));
    FBtnALaDate->SetCaption(Txt_(u"SupAffElevesEtudiantsAffectesAu"));
    const int32_t h = Disposition.HauteurControlesTitre;
    const int32_t haut = (hauteur - h) / 2;
    int32_t x = largeurTitre;
    FBtnTous->adjustSize();
    FBtnALaDate->adjustSize();
    // isVisibleTo asks whether the button would show if the panel did, which gives the right
    // layout even before the panel is on screen.
    if (FBtnTous->isVisibleTo(FPanelTitreEleve)) {
        FBtnTous->move(x, (hauteur - FBtnTous->height()) / 2);
        x += FBtnTous->width();
    }
    FBtnALaDate->move(x, (hauteur - FBtnALaDate->height()) / 2);
    x += FBtnALaDate->width() + Disposition.EcartDate;
    FDateEditAffectation->setGeometry(x, haut, Disposition.LargeurDate, h);
    x += Disposition.LargeurDate + Disposition.EcartLabel;
    const int32_t largeurLabel = FLabelOrdonnesPar->fontMetrics().horizontalAdvance(FLabelOrdonnesPar->text()) + 4;
    FLabelOrdonnesPar->setGeometry(x, haut, largeurLabel, h);
    x += largeurLabel + Disposition.EcartDate;
    FCBOrdonnerRubriques->setGeometry(x, haut, Disposition.LargeurCombo, h);
}

void TFicheAffEleves::CreerColonnes()
{
    // Columns are placed while the table still holds the rows of the previous fill. Until this
    // method ends, a sort event is carried over but does not update the selection.
    const QScopedValueRollback<bool> pose(FPoseColonnes, true);
    FListe->setVisible(false);
    TOzMStringList* grille = FListe->Liste();
    TOzMOptions options = AvecMultiSelec | AvecCreation | AvecSuppression;
    bool suppression = true;
    bool fantome = true;
    // Consultation removes both the deletion and the full-name text of the rows; a missing right
    // removes the deletion alone. Neither removes the creation row: ListeEleveSurRequeteCreation
    // refuses the request instead.
    if (FMonde.Consultation()) {
        suppression = false;
        fantome = false;
    } else if (!FMonde.Droit(TypeDroitListeEtudiants::Modification)) {
        suppression = false;
    }
    const bool groupes = GenreListeACote() == TypeGenreListe::GL_Groupe;
    const bool tous = FBtnTous->Checked();
    // Beside groups nothing is assigned or taken out; over the whole year nothing is assigned.
    if (groupes)
        suppression = false;
    if (!suppression)
        options &= ~AvecSuppression;
    if (groupes || tous)
        options &= ~AvecCreation;
    grille->SetOzMOptions(options);
    // The creation row is the last fixed row, so there are two fixed rows with it and one without.
    // The row count is raised first so that at least one ordinary row remains below them, 3 rows
    // for 2 fixed.
    const int32_t fixes = (options & AvecCreation) != 0 ? 2 : 1;
    FListe->SetRowCount(std::max(FListe->RowCount(), fixes + 1));
    FListe->SetFixedRows(fixes);
    // The empty notification clears a handler left by an earlier rebuild, for instance when the
    // list beside goes from promotions to groups.
    FListe->SurSuppression = suppression ? TSXSkinListe::TNotification([this](TSXSkinListe*) { ListeEleveSurSuppression(); })
                                              : TSXSkinListe::TNotification();
    if (fantome)
        FListe->SurAccederInfoFantome = [this](TSXSkinListe*, int32_t, int32_t ARow) {
            TypeAffichageListeEtudiant L;
            // A negative rank is raised to 0 before the conversion, as -1 would otherwise become
            // 4294967295.
            if (!FTableAffichage || !FTableAffichage->GetElementDeRang(uint32_t(std::max(0, RangDeLigne(ARow))), true, L))
                return QString();
            return L.Affiche().NomComplet;
        };
    else
        FListe->SurAccederInfoFantome = nullptr;

    IPtr<IRestaurationVisibilite> masque = FListe->SupprimerColonnes(true);
    static constexpr TColonneEleveLectureSeule Connexion[] = {
        {CE::ColEleveMotDePasse, 150, u"SupConstMot_de_passe3"},
        {CE::ColEleveIdentifiantCAS, 140, u"SupConstHintListeIdentifiantCAS"},
        {CE::ColEleveIdentifiantConnexion, 140}};
    static constexpr TColonneEleveLectureSeule Dates[] = {{CE::ColEleveDateEntree, 65}, {CE::ColEleveDateSortie, 65}};
    AjouterColonnes(ColonnesIdentiteEleves());
    AjouterColonnes(Connexion);
    // At a date the students' assignment; over the year, beside promotions, their dates in them.
    if (FBtnALaDate->Checked())
        AjouterColonnes(ColonnesAffectationEleves());
    // Beside groups over the year neither this block nor the assignment block is added.
    if (tous && !groupes)
        AjouterColonnes(Dates);
    AjouterColonnes(ColonnesSuiteEleves());
    AjusterNombreLignes();
    FListe->setVisible(true);
    MettreAJourColonnesEcran(false);
    // On the creation row the name comes first.
    if (const int32_t nom = FListe->NumeroColonneParNom(NomColonneEleve(CE::ColEleveNom)); nom >= 1)
        grille->DefinirOrdreCreation(nom, 1);
    grille->DefinirOrdreCreation(0, 2);
}

// ---- selection

void TFicheAffEleves::MemoriserSelection()
{
    // Writes three things that belong together: the set of students, the selection by family when
    // the entry holds one, and the first selected student, 0 when there is none. The table must
    // exist.
    TypeInfosListe& entree = EntreeEleves();
    std::vector<uint32_t> eleves = FTableAffichage->GetEtudiantsSelectionnes();
    TEMPLATE_ENSEMBLE<uint32_t> selection;
    selection.AffecterValeurs(eleves);
    entree.Selection = selection;
    if (entree.SelectionParFamille)
        FTableAffichage->RenseignerSelectionFamille(*entree.SelectionParFamille);
    entree.NoElementSelectionne = eleves.empty() ? 0 : FTableAffichage->NumeroPremierEtudiantSelectionne();
}

// Selects in the grid first, then reads the selected lines back, counted from 1, and gives them to
// the table. MemoriserSelection is not called, so the published entry keeps its earlier students.
void TFicheAffEleves::SelectionnerToutesLesLignes()
{
    if (!FTableAffichage)
        return;
    SelectionnerRangs(*FListe, int32_t(FTableAffichage->NombreArticlesVisibles()));
    std::vector<uint32_t> lignes;
    for (int32_t i = 1; i <= FListe->NombreLignesSelectionnees(); ++i)
        lignes.push_back(FListe->LigneSelectionnee(i));
    FTableAffichage->SetSelection(lignes);
    FListe->Liste()->update();
}

// ---- requests

bool TFicheAffEleves::ListeEleveSurRequeteCreation()
{
    return !FMonde.Consultation() && FMonde.Droit(TypeDroitListeEtudiants::Modification);
}

bool TFicheAffEleves::ListeSurRequeteSelection(int32_t ARow)
{
    if (!TFicheElevesLectureSeule::ListeSurRequeteSelection(ARow))
        return false;
    TypeAffichageListeEtudiant L;
    TypeEleve lu;
    // The row may be older than the base, so the student is read again. When the reading fails,
    // the rows are rebuilt and the selection refused, since ARow no longer designates the same
    // line. A rank without an element is accepted.
    if (FTableAffichage->GetElementDeRang(uint32_t(RangDeLigne(ARow)), false, L) && !FMonde.Lignes().Eleve(L.Numero, lu)) {
        const IPtr<IInterface> garde = GardeVie();
        FMonde.Message(Txt_(u"SupConstArticleNExistePlus"), QString());
        ActualiserCadre(true);
        return false;
    }
    return true;
}

bool TFicheAffEleves::ListeEleveSurRequeteSuppression(int32_t ARow)
{
    return LigneHorsEntete<TypeAffichageListeEtudiant>(FTableAffichage.get(), RangDeLigne(ARow));
}

void TFicheAffEleves::ListeEleveSurTerminerCreation()
{
    // The table holds the date used for the assignment. It goes to the field before the rebuild,
    // which reads the field and would otherwise refill at the former date.
    if (FTableAffichage)
        FDateEditAffectation->InitDate(FTableAffichage->DateChoisie());
    ActualiserCadre(true);
}

// Taking the selected students out of the resources shown: from a date, or as if they had
// never been in them. The rows are built again whatever the service did.
void TFicheAffEleves::ListeEleveSurSuppression()
{
    // Rights are checked again here because the menu entry is disabled in consultation only, not
    // for a missing modification right.
    if (!FTableAffichage || FMonde.Consultation() || !FMonde.Droit(TypeDroitListeEtudiants::Modification)
        || GenreListeACote() == TypeGenreListe::GL_Groupe)
        return;
    const IPtr<IInterface> garde = GardeVie();
    // The date and the view shown are only proposals: ConfirmerSortie receives both variables and
    // may change them, and the values it leaves decide which removal runs.
    TDateTime date = FDateEditAffectation->Date();
    bool aLaDate = FBtnALaDate->Checked();
    const std::vector<uint32_t> eleves = FTableAffichage->GetEtudiantsSelectionnes();
    if (FListe->NombreLignesSelectionnees() == 0 || eleves.empty() || RelationsACote().empty())
        return;
    if (!FMonde.ConfirmerSortie(date, aLaDate))
        return;
    const std::vector<uint32_t> ressources = FTableAffichage->RessourcesSelectionnees();
    TStatut statut = TStatut::Succes();
    FMonde.ExecuterSousAttente([&] {
        statut = aLaDate ? FMonde.SortirElevesALaDate(eleves, date, ressources) : FMonde.RetirerEleves(eleves, ressources);
    });
    if (!statut) {
        QString message = Txt_(u"EcrAffElevesErreurSuppression");
        if (!statut.Message().isEmpty())
            message += QLatin1Char('\n') + statut.Message();
        FMonde.Message(message, QString());
    }
    // The field follows the confirmed date only when the dated view is on show. With 46300
    // displayed and 46310 confirmed it moves to 46310, where the students are already out.
    if (FBtnALaDate->Checked() && aLaDate)
        FDateEditAffectation->InitDate(date);
    ActualiserCadre(true);
    FMonde.MettreAJourListePrimaire(RelationsACote());
}

// ---- sorting, columns

void TFicheAffEleves::ListeEleveSurTrierColonnes(uint8_t ATrisChanges)
{
    // ReporterTri stands first in the condition so that the sort is carried over even while
    // columns are being placed; only the update of the selection is held back.
    if (ReporterTri(ATrisChanges) && !FPoseColonnes)
        MettreAJourSelection(true);
}

// ---- buttons and menu

void TFicheAffEleves::BtnAffectationClick()
{
    FDateEditAffectation->setEnabled(!FBtnTous->Checked());
    ActualiserCadre(false);
}

void TFicheAffEleves::DateEditAffectationChange()
{
    // A date being typed is not one yet.
    if (FDateEditAffectation->Date().Valeur() == 0)
        return;
    ActualiserCadre(false);
}

void TFicheAffEleves::PreparerMenuContextuel()
{
    TSXSkinPopupMenu* menu = FListe->PopupContextuel();
    // The same menu object serves each opening, so without this the entries would pile up.
    // Clearing also deletes the actions the menu owns, and their connections with them.
    menu->clear();
    // Nothing while an in-place input was open, nor beside groups.
    if (TerminerSaisieDynamique(false) || GenreListeACote() == TypeGenreListe::GL_Groupe) {
        // MenuAdded is called on this path too, with an empty menu.
        menu->MenuAdded();
        return;
    }
    QAction* tout = menu->addAction(Txt_(u"SupConstToutSelectionner"));
    QObject::connect(tout, &QAction::triggered, menu, [this] { SelectionnerToutesLesLignes(); });
    QAction* retirer = menu->addAction(Txt_(u"SupConstSupprimer_la_sélection4"));
    retirer->setEnabled(!FMonde.Consultation());
    QObject::connect(retirer, &QAction::triggered, menu, [this] { ListeEleveSurSuppression(); });
    menu->MenuAdded();
}

} // namespace orv
