/*
 * Shows the promotions, TD and options of one or more students at a chosen date and lets the user
 * change them. The columns paint each line from the table FTable; an edit goes back through their
 * Editer callback to EditerCellule, which changes the table and then resizes the list. A new date,
 * sort or filter rebuilds the table through Initialiser, and ActualiserNombreLignes must follow so
 * that the list has as many rows as the table shows. The marks are gathered from the table by
 * BtnValiderClick, which hands them to FMonde in one request. Ranks count from 1 below the header
 * rows, and 0 stands for no line.
 */
#include "screens/listes/dialogues/FicheSelectionPromoEtudiant.h"

#include "controls/boutons/SXbsSkinButton.h"
#include "controls/calendrier/SXbsSkinDateEdit.h"
#include "controls/cases/SXSkinCheckBox.h"
#include "controls/formes/SXPanelTitre.h"
#include "controls/listes/OzMStringList.h"
#include "controls/listeskinnee/RestaurationVisibilite.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "controls/socle/Canevas.h"
#include "domain/enums/Enumerations.h"
#include "platform/rtl/FormatSettings.h"
#include "platform/rtl/Possede.h"
#include "runtime/traduction/Dictionnaire.h"
#include "screens/listes/dialogues/FicheChoixChangementAffectation.h"
#include "screens/listes/dialogues/MondeSelectionPromoEtudiant.h"
#include "screens/listes/eleves/AffichageListePromosEtudiant.h"

#include <QEvent>
#include <QLabel>
#include <QMenu>

#include <algorithm>
#include <memory>
#include <utility>

namespace orv {

namespace {

// The dialog's layout: client area, bars, list and buttons.
struct TypeDispositionSelectionPromo
{
    // Only the height lasts: the constructor replaces the width by that of the list's columns once
    // they exist.
    QSize Client{804, 401};
    int HauteurEntete = 20;
    int HauteurTri = 24;
    int HauteurBoutons = 30;
    int HauteurLigne = 19;
    QSize Bouton{75, 25};
    QSize PanelDateEdit{105, 17};
    // Strip left free at the left of the changes column, in the title as in the cells, so that
    // their texts keep clear of it.
    int LargeurZoneFleche = 20;
};

// Built at the first call and shared by the dialog and its columns, so both measure from the same
// values.
const TypeDispositionSelectionPromo& DispositionSelectionPromo()
{
    static const TypeDispositionSelectionPromo d;
    return d;
}

struct TypeColonnePromosEtudiant
{
    const char* Nom;
    int32_t Largeur;
    const char* Hint;
    // True for the columns that make sense for one student only; CreerColonnes leaves them out
    // when several are open.
    bool UnSeulEtudiant;
};

// The order here is the order on screen. Nom is also the key by which the drawing and editing code
// tells columns apart, so a renamed column must be renamed there too. The widths add up to 660 for
// one student and 460 for several.
const TypeColonnePromosEtudiant KColonnesPromosEtudiant[] = {
    {"ColCocheVerte", 20,
     "Promotions, TD, Options affectées à l'étudiant à la date choisie. Cochez/décochez une ligne pour modifier "
     "l'affectation indépendamment de la date",
     false},
    {"ColChangementsAffectation", 150, "Double cliquez dans cette colonne pour changer l'affectation", false},
    {"ColPromotion", 250, "", false},
    {"ColEntree", 100, "", true},
    {"ColSortie", 100, "", true},
    {"ColNbEtudiant", 40, "", false},
};

QString TexteDatePromos(TDateTime ADate)
{
    return DateToStr(ADate, FormatSettingsFrancais());
}

// A std::set is walked in ascending order, so the result is sorted and free of duplicates.
std::vector<uint32_t> VersTableau(const std::set<uint32_t>& AEnsemble)
{
    return {AEnsemble.begin(), AEnsemble.end()};
}

} // namespace

// Text of a dated change. An entry bears the chosen date, an exit the day before it: for 10 March
// the texts give 10 March for an entry and 9 March for an exit. Without a change the text is
// empty.
QString TexteChangementPromo(TypeEtatChangementAffectation AEtat, TDateTime ADate)
{
    switch (AEtat) {
    case TypeEtatChangementAffectation::ECA_Entree:
        return QStringLiteral("entrée le ") + TexteDatePromos(ADate);
    case TypeEtatChangementAffectation::ECA_Sortie:
        return QStringLiteral("sortie le ") + TexteDatePromos(TDateTime(ADate.PartieDate().Valeur() - 1));
    case TypeEtatChangementAffectation::ECA_Aucun:
        break;
    }
    return {};
}

// ---- Columns ----

TInfoColonneOVListePromosEtudiant::TInfoColonneOVListePromosEtudiant(TAffichageListePromosEtudiant& ATable,
                                                                     const QString& ANom, int32_t ALargeur,
                                                                     const QString& AHint, bool AEditable,
                                                                     QWidget* APanelDateEdit)
    : TInfoColonneOVCommun(ANom, ALargeur, AHint), FTable(ATable), FPanelDateEdit(APanelDateEdit)
{
    Editable = AEditable;
}

// Paints one title over the two header rows. Everything is drawn when row 1 is painted, with the
// rectangle stretched upwards by the height of row 0; the call for row 0 draws nothing. The early
// return comes before InitialiserParametresCellule, which keeps that call paired with
// RestituerParametresCellule.
void TInfoColonneOVListePromosEtudiant::DessinerCelluleTitre(int32_t ACol, int32_t ARow, QRect& ARect,
                                                             TListOzMDrawState AState)
{
    TCanevas* canevas = OzmStringList ? OzmStringList->Canevas() : nullptr;
    if (!canevas || ARow != 1)
        return;
    TypeInfosCelluleListe cellule;
    InitialiserParametresCellule(cellule, ACol, ARow, ARect, AState);
    // The title covers both header rows.
    cellule.Rect.setTop(cellule.Rect.top() - OzmStringList->RowHeights(0));
    if (Nom == QLatin1String("ColChangementsAffectation")) {
        canevas->RemplirRectangle(cellule.Rect);
        const int gauche = cellule.Rect.left() + DispositionSelectionPromo().LargeurZoneFleche + 1;
        const int milieu = cellule.Rect.top() + cellule.Rect.height() / 2;
        AfficherTitre(*canevas, QRect(gauche, cellule.Rect.top(), cellule.Rect.right() - gauche, milieu - cellule.Rect.top()),
                      QStringLiteral("Changement au : "));
        if (FPanelDateEdit) {
            // The date field is placed while the title is painted, so it follows the column. It is
            // centred in what remains right of the arrow strip: for a title 150 wide starting at x
            // = 20, gauche is 41, right() is 169, and a field of 105 goes to 41 + (169 - 41 - 105)
            // / 2 = 52.
            const int largeur = FPanelDateEdit->width();
            FPanelDateEdit->move(gauche + (cellule.Rect.right() - gauche - largeur) / 2, milieu + 1);
            FPanelDateEdit->show();
        }
    } else {
        QString texte;
        if (Nom == QLatin1String("ColPromotion"))
            texte = Txt_(u"SupConstClasse");
        else if (Nom == QLatin1String("ColEntree"))
            texte = Txt_(u"SupConstEntree");
        else if (Nom == QLatin1String("ColSortie"))
            texte = Txt_(u"SupConstSortie");
        else if (Nom == QLatin1String("ColNbEtudiant"))
            texte = Txt_(u"SupColonEffEleveCourt");
        // This column has no text: a ticked mark serves as its title.
        if (Nom == QLatin1String("ColCocheVerte")) {
            canevas->RemplirRectangle(cellule.Rect);
            DessinerCocheVerte(*canevas, cellule, true);
        } else {
            AfficherTitre(*canevas, cellule.Rect, texte);
        }
    }
    RestituerParametresCellule(ARect, cellule);
}

// Paints one cell from the table's line. With two header rows, grid row 2 is rank 1, hence the +
// 1; a rank the table doesn't know leaves the cell unpainted. Each path after
// InitialiserParametresCellule ends with RestituerParametresCellule, the heading's early return
// included.
void TInfoColonneOVListePromosEtudiant::DessinerCellule(int32_t ACol, int32_t ARow, QRect& ARect,
                                                        TListOzMDrawState AState)
{
    TCanevas* canevas = OzmStringList ? OzmStringList->Canevas() : nullptr;
    TypeAffichageListePromosEtudiant ligne;
    if (!canevas || !FTable.GetElementDeRang(uint32_t(ARow - OzmStringList->FixedRows() + 1), true, ligne))
        return;
    TypeInfosCelluleListe cellule;
    InitialiserParametresCellule(cellule, ACol, ARow, ARect, AState);
    const bool selectionnee = (AState & EtatCelluleSelectionnee) != 0;
    if (ligne.NiveauCumul == 1) {
        // A heading is a band of the skin's light colour over the whole row.
        canevas->Police.setBold(true);
        canevas->CouleurPolice = 0;
        canevas->CouleurPinceau = CouleurCelluleNonEditable();
        canevas->RemplirRectangle(cellule.Rect);
        // The heading's text is drawn from the first column only; the other columns just continue
        // the band.
        if (ACol == 0)
            canevas->DessinerTexte(cellule.Rect.adjusted(2, 0, 0, 0), DT_LEFT, ligne.Rubriques);
        RestituerParametresCellule(ARect, cellule);
        return;
    }
    // A line can be changed by its tick or by a dated entry or exit. Each of the two cells takes
    // the non-editable colour when the other one holds the change. A selected line is left out so
    // that its selection colour stays visible.
    const bool cocheChangee = ligne.EtatCoche != ligne.EtatCocheDepart;
    if (Nom == QLatin1String("ColCocheVerte")) {
        if (!selectionnee && ligne.EtatChangement != TypeEtatChangementAffectation::ECA_Aucun)
            canevas->CouleurPinceau = CouleurCelluleNonEditable();
        // Mixte has a grey mark of its own; the other states come down to ticked or not ticked.
        if (ligne.EtatCoche == TypeEtatCochePromoEtudiant::Mixte)
            DessinerCocheGrise(*canevas, cellule, true);
        else
            DessinerCocheVerte(*canevas, cellule, ligne.EtatCoche == TypeEtatCochePromoEtudiant::Coche);
    } else if (Nom == QLatin1String("ColChangementsAffectation")) {
        if (!selectionnee && cocheChangee)
            canevas->CouleurPinceau = CouleurCelluleNonEditable();
        canevas->RemplirRectangle(cellule.Rect);
        if (ligne.EtatChangement != TypeEtatChangementAffectation::ECA_Aucun) {
            if (!selectionnee)
                canevas->CouleurPolice =
                    ligne.EtatChangement == TypeEtatChangementAffectation::ECA_Entree ? 0x00008000 : 0x000000FF;
            QRect texte = cellule.Rect;
            // Text starts 20 + 1 + 2 = 23 pixels from the cell's left edge, just inside the title,
            // which starts at 21.
            texte.setLeft(texte.left() + DispositionSelectionPromo().LargeurZoneFleche + 1 + 2);
            canevas->DessinerTexte(texte, DT_LEFT, TexteChangementPromo(ligne.EtatChangement, FTable.DateChoisie()));
        }
    } else if (Nom == QLatin1String("ColPromotion")) {
        // Resources other than a Classe are set back by four spaces, so they read as lying below
        // one.
        const QString retrait = ligne.GenreRessource == TypeGenreRessource::Classe ? QString() : QStringLiteral("    ");
        DessinerTexteCellule(*canevas, cellule, !selectionnee, DT_LEFT, retrait + ligne.NomPromo);
    } else {
        // The last choice takes every name not tested above, ColNbEtudiant today; a new column
        // without a branch of its own would show the head count.
        const QString texte = Nom == QLatin1String("ColEntree")   ? ligne.StrDateEntree
                              : Nom == QLatin1String("ColSortie") ? ligne.StrDateSortie
                                                                  : ligne.StrEffectifCalcule;
        DessinerTexteCellule(*canevas, cellule, true, DT_RIGHT, texte);
    }
    RestituerParametresCellule(ARect, cellule);
}

// Opens no editor in the cell: the work is passed to Editer with the rank and the column's name,
// and the edit is then declared over. Editer is tested because it is set only after the column is
// built.
void TInfoColonneOVListePromosEtudiant::AppliquerProcedureEdition(int32_t ACol, int32_t ARow,
                                                                  TypeToucheDeValidation& AToucheFinale, bool& AContinuer)
{
    TypeInfosEdition edition;
    InitialiserParametresEdition(edition, ACol, ARow, AToucheFinale, false, false);
    if (Editer && OzmStringList)
        Editer(uint32_t(ARow - OzmStringList->FixedRows() + 1), Nom);
    edition.ContinuerEdition = false;
    RestituerParametresEdition(AToucheFinale, AContinuer, edition);
}

// ---- Dialog ----

TFicheSelectionPromoEtudiant::TFicheSelectionPromoEtudiant(IMondeSelectionPromoEtudiant& AMonde,
                                                           std::vector<uint32_t> AEleves, QWidget* AParent)
    : TFicheValidee(AParent, QStringLiteral("TFICHESELECTIONPROMOETUDIANT")), FMonde(AMonde),
      FEleves(std::move(AEleves)), FColTri(QString::fromUtf16(KColCocheVerte))
{
    // The order below matters: the table must exist before Initialiser fills it, the columns keep
    // a reference to it, and the width of the dialog is known only when the columns are in the
    // list.
    const TypeDispositionSelectionPromo& d = DispositionSelectionPromo();
    SetIdentifiantAide(QStringLiteral("MFicheAffectationPromo"));
    QWidget* client = Client();

    // The date: today, kept within the school year.
    const TDateTime premiere = FMonde.PremiereDate().PartieDate();
    const TDateTime derniere = FMonde.DerniereDate().PartieDate();
    // Time of day is dropped so that whole days are compared. With a year ending on 5 July, a
    // dialog opened on 20 July starts on 5 July.
    TDateTime date = FMonde.Aujourdhui().PartieDate();
    if (date < premiere)
        date = premiere;
    else if (date > derniere)
        date = derniere;
    FDateChoisie = date;

    // Here and below, release() hands the new widget to its Qt parent, which deletes it; the
    // members are plain pointers that own nothing.
    auto* entete = FairePossede<QWidget>(client).release();
    entete->setObjectName(QStringLiteral("PanelEntete"));
    entete->setGeometry(0, 0, d.Client.width(), d.HauteurEntete);
    FCBUniquementExtraits = FairePossede<TSXSkinCheckBox>(entete).release();
    FCBUniquementExtraits->setObjectName(QStringLiteral("CBUniquementExtraits"));
    FCBUniquementExtraits->setGeometry(4, 1, 250, d.HauteurEntete - 2);
    FCBUniquementExtraits->SetCaption(Txt_(u"EcrSelecUniquementExtraits"));
    // Set before OnClick is assigned, so this first state can't reach CBUniquementExtraitsClick,
    // which needs the table created further down.
    FCBUniquementExtraits->InitialiserChecked(FMonde.UniquementExtraits());
    FCBUniquementExtraits->OnClick = [this](TSXCustomCBRB&) { CBUniquementExtraitsClick(); };

    FPanelTri = FairePossede<QWidget>(client).release();
    FPanelTri->setObjectName(QStringLiteral("PanelTri"));
    FPanelTri->setGeometry(0, d.HauteurEntete, d.Client.width(), d.HauteurTri);
    FLabelMenu = FairePossede<QLabel>(FPanelTri).release();
    FLabelMenu->setObjectName(QStringLiteral("LabelMenu"));
    FLabelMenu->setText(Txt_(u"EcrSelecTriPar"));
    FLabelMenu->adjustSize();
    FLabelMenu->move(2 + 16 + 4, (d.HauteurTri - 14) / 2);
    FLabelTri = FairePossede<QLabel>(FPanelTri).release();
    FLabelTri->setObjectName(QStringLiteral("LabelTri"));
    FLabelTri->setText(Txt_(u"FicheSelectionAvecCocheEtDeploieAffectation"));
    FLabelTri->adjustSize();
    FLabelTri->move(FLabelMenu->geometry().right() + 1 + 3, (d.HauteurTri - 14) / 2);
    for (QLabel* l : {FLabelMenu, FLabelTri})
        l->installEventFilter(this);
    // The bar and its labels have no click of their own: eventFilter catches the press on any of
    // the three and opens the sort menu.
    FPanelTri->installEventFilter(this);

    FListe = FairePossede<TSXSkinListe>(client).release();
    FListe->setObjectName(QStringLiteral("ListePromosEtudiant"));
    FListe->SetDefaultRowHeight(d.HauteurLigne);
    FListe->SetScrollBars(TScrollStyle::ssVertical);
    FListe->Liste()->ShowOzMHint = true;
    // Tells the table which line is current, but only when exactly one is selected; none or
    // several give 0.
    FListe->SurSelection = [this](TSXSkinListe* AListe) {
        // The list's selected rows are counted from 1.
        FTable->SetRangElementSelectionne(
            AListe->NombreLignesSelectionnees() == 1 ? AListe->LigneSelectionnee(1) : 0);
    };
    // Selects the current line again after an edit. The rank is read first: should clearing the
    // selection run SurSelection, that handler would store 0 in its place.
    FListe->SurTerminerEdition = [this](TOzMStringList*) {
        const uint32_t rang = FTable->RangElementSelectionne();
        FListe->DeselectionnerLignes();
        if (rang != 0)
            FListe->AjouterSelection(rang);
    };
    // Rows of 0 or less are refused before the cast, since -1 would turn into the rank 4294967295.
    FListe->SurAccederHint = [this](TSXSkinListe*, int32_t, int32_t ALigne, QString& ANomCol, int32_t&) {
        TypeAffichageListePromosEtudiant l;
        if (ALigne <= 0 || !FTable->GetElementDeRang(uint32_t(ALigne), true, l))
            return QString();
        return FTable->GetHint(ANomCol, l);
    };
    // Child of the grid itself, so the title can place it in cell coordinates. It stays hidden
    // until the title of its column is first painted.
    FPanelDateEdit = FairePossede<QWidget>(FListe->Liste()).release();
    FPanelDateEdit->setObjectName(QStringLiteral("PanelDateEdit"));
    FPanelDateEdit->resize(d.PanelDateEdit);
    FDateEdit = FairePossede<TSXbsSkinDateEdit>(FPanelDateEdit).release();
    FDateEdit->setObjectName(QStringLiteral("DateEditChangement"));
    FDateEdit->setGeometry(0, 0, d.PanelDateEdit.width(), d.PanelDateEdit.height());
    FDateEdit->SetMinDate(premiere);
    FDateEdit->SetMaxDate(derniere);
    FPanelDateEdit->hide();

    auto* boutons = FairePossede<QWidget>(client).release();
    boutons->setObjectName(QStringLiteral("PanelBoutons"));
    FBtnAnnuler = FairePossede<TSXbsSkinButton>(boutons).release();
    FBtnAnnuler->setObjectName(QStringLiteral("BtnAnnuler"));
    FBtnAnnuler->SetCaption(Txt_(u"SupConstAnnuler"));
    FBtnAnnuler->SetCancel(true);
    FBtnAnnuler->OnClick = [this] { Fermer(false); };
    FBtnValider = FairePossede<TSXbsSkinButton>(boutons).release();
    FBtnValider->setObjectName(QStringLiteral("BtnValider"));
    FBtnValider->SetCaption(Txt_(u"SupConstValider"));
    FBtnValider->SetDefault(true);
    FBtnValider->OnClick = [this] { BtnValiderClick(); };

    ActualiserTitre();
    // The table gets the same students that BtnValiderClick later puts in the request, so marks
    // and students always match.
    FTable = FairePossede<TAffichageListePromosEtudiant>(FMonde.Source(), FEleves);
    Initialiser(false);
    CreerColonnes();
    ActualiserNombreLignes(true);
    // The date goes in before OnDateChange is assigned; the other way round, filling the field
    // could rebuild the table just built.
    FDateEdit->InitDate(FDateChoisie);
    FDateEdit->OnDateChange = [this] { DateEditChangementChange(); };

    // The list below the bars, the buttons at the bottom; the width of the list's columns.
    const int largeur = std::max(FListe->LargeurTotale(), 2 * d.Bouton.width() + 10);
    const int hautListe = d.HauteurEntete + d.HauteurTri;
    // With the default layout the list starts at 20 + 24 = 44, is 401 - 44 - 30 = 327 high, and
    // the buttons' bar starts at 371.
    const int hauteurListe = d.Client.height() - hautListe - d.HauteurBoutons;
    entete->setGeometry(0, 0, largeur, d.HauteurEntete);
    FPanelTri->setGeometry(0, d.HauteurEntete, largeur, d.HauteurTri);
    FListe->setGeometry(0, hautListe, largeur, hauteurListe);
    boutons->setGeometry(0, hautListe + hauteurListe, largeur, d.HauteurBoutons);
    // Placed from the right edge: in a width of 660, Valider goes to x = 660 - 75 - 4 = 581 and
    // Annuler to 581 - 75 - 4 = 502.
    FBtnValider->setGeometry(largeur - d.Bouton.width() - 4, 2, d.Bouton.width(), d.Bouton.height());
    FBtnAnnuler->setGeometry(FBtnValider->x() - d.Bouton.width() - 4, 2, d.Bouton.width(), d.Bouton.height());
    // resize takes the outer size, so the borders, and the title bar when there is one, are added
    // to the client zone wanted.
    const QSize cadre(2 * BorderWidth(), 2 * BorderWidth() + (AvecTitre() ? Titre()->height() + 4 : 0));
    resize(QSize(largeur, d.Client.height()) + cadre);
}

// Left to Qt, the list would be deleted by the base class's destructor, after the member FTable is
// gone, and its columns would hold a dead reference. Deleting it here also removes it from its
// parent's children, so it isn't deleted twice.
TFicheSelectionPromoEtudiant::~TFicheSelectionPromoEtudiant()
{
    // The columns reach the table: they go with the list first.
    Possede<TSXSkinListe> liste(std::exchange(FListe, nullptr));
    liste.reset();
}

void TFicheSelectionPromoEtudiant::ActualiserTitre()
{
    SetCaption(QStringLiteral("Promotions, TD et Options au ") + TexteDatePromos(FDateChoisie));
}

// Rebuilds the table from the filter box, the sort and the date as they now stand, so callers set
// those first. The box means "only the extracted ones" while the table is told whether to take
// all, hence the negation. A new sort or filter keeps the selection; a new date drops it.
void TFicheSelectionPromoEtudiant::Initialiser(bool AConserverSelection)
{
    FTable->Initialiser(!FCBUniquementExtraits->Checked(), FColTri, FNoFamilleTri, FDateChoisie, AConserverSelection);
}

// Fills the list while it is hidden. The two fixed rows set here are what DessinerCelluleTitre
// relies on to stretch its titles over row 0.
void TFicheSelectionPromoEtudiant::CreerColonnes()
{
    FListe->hide();
    FListe->SetFixedRows(2);
    FListe->Liste()->SetFixedCols(0);
    // In consultation the list edits nothing: no mark can be made.
    FListe->Liste()->SetOzMOptions(FMonde.Consultation() ? TOzMOptions{} : TOzMOptions(AvecModification));
    (void)FListe->SupprimerColonnes(false);
    for (const TypeColonnePromosEtudiant& c : KColonnesPromosEtudiant) {
        if (c.UnSeulEtudiant && FEleves.size() != 1)
            continue;
        auto colonne = FairePossede<TInfoColonneOVListePromosEtudiant>(
            *FTable, QString::fromUtf8(c.Nom), c.Largeur, QString::fromUtf8(c.Hint), true, FPanelDateEdit);
        // Each column reports its edits to the same method, which sorts them out by column name.
        colonne->Editer = [this](uint32_t ARang, const QString& AColonne) { EditerCellule(ARang, AColonne); };
        FListe->AjouterColonne(std::move(colonne));
    }
    FListe->show();
}

// Gives the list the number of lines the table shows now. It has to follow whatever can fold,
// unfold or filter lines, or the list would keep the old count.
void TFicheSelectionPromoEtudiant::ActualiserNombreLignes(bool ADefiler)
{
    FListe->InitialiserNombreLignes(int32_t(FTable->NombreArticlesAffiches()), ADefiler ? 2 : 0);
}

// Acts on an edit according to the line and the column. On a heading, any column folds or unfolds
// it. On a promotion, ColPromotion folds or unfolds, ColCocheVerte flips the tick, and every other
// column, dates and head count included, opens the choice of an entry or exit.
void TFicheSelectionPromoEtudiant::EditerCellule(uint32_t ARang, const QString& AColonne)
{
    // Consultation is refused here as well as in the list's options, so no mark can be made by
    // another path.
    if (FMonde.Consultation())
        return;
    TypeAffichageListePromosEtudiant l;
    if (!FTable->GetElementDeRang(ARang, false, l))
        return;
    if (l.NiveauCumul == 1)
        FTable->PloyerOuDeployerLaRubriqueNumero(l.NumeroRubrique, !l.RubriqueDeployee);
    else if (AColonne == QLatin1String("ColPromotion"))
        FTable->PloyerOuDeployerRessourceNumero(l.NumeroRessource, !l.PromotionEstDeployee);
    else if (AColonne == QLatin1String("ColCocheVerte"))
        FTable->CocherOuDecocherLaPromoNumero(l.NumeroRessource);
    else
        FTable->EditerEntreeouSortie(l.NumeroRessource, [this](TDateTime ADate, bool& AEntrer) {
            TFicheChoixChangementAffectation fiche(this);
            fiche.SetCaption(QStringLiteral("Changements"));
            fiche.FDateChangement = ADate;
            // On cancel the answer is false and AEntrer is left as it was; it is written only when
            // the choice is accepted.
            if (!fiche.Executer())
                return false;
            AEntrer = fiche.FFaireEntrer;
            return true;
        });
    ActualiserNombreLignes(true);
}

// Moves the dialog to another day. FDateChoisie is set first because the title and the table both
// read it. A date of 0 or less, as from an emptied field, is ignored and the former day stays.
void TFicheSelectionPromoEtudiant::DateEditChangementChange()
{
    const TDateTime date = FDateEdit->Date().PartieDate();
    if (date.Valeur() <= 0)
        return;
    FDateChoisie = date;
    ActualiserTitre();
    Initialiser(false);
    ActualiserNombreLignes(false);
}

// Refilters with the selection kept, then hands the box's state to FMonde, where the constructor
// looks for its first state.
void TFicheSelectionPromoEtudiant::CBUniquementExtraitsClick()
{
    Initialiser(true);
    ActualiserNombreLignes(false);
    FMonde.DefinirUniquementExtraits(FCBUniquementExtraits->Checked());
}

// Entries of the sort menu as text and tag. The tag -10 stands for the separator, added only when
// there are families to follow it; a family's tag is its own number, which ChoixTri uses to find
// it again.
std::vector<std::pair<QString, int32_t>> TFicheSelectionPromoEtudiant::ItemsMenuTri() const
{
    std::vector<std::pair<QString, int32_t>> items{
        {Txt_(u"FicheSelectionAvecCocheEtDeploieAffectation"), KTriPromosAffectation},
        {Txt_(u"SupColonNomLong"), KTriPromosNom},
        {Txt_(u"SupColonEffEleveCourt"), KTriPromosEffectif}};
    const std::vector<std::pair<uint32_t, QString>> familles = FMonde.FamillesDePromotions();
    if (!familles.empty()) {
        items.emplace_back(QString(), -10);
        for (const auto& [numero, nom] : familles)
            items.emplace_back(nom, int32_t(numero));
    }
    return items;
}

void TFicheSelectionPromoEtudiant::OuvrirMenuTri()
{
    QMenu menu(this);
    for (const auto& [texte, tag] : ItemsMenuTri()) {
        if (tag == -10) {
            menu.addSeparator();
            continue;
        }
        // Copied to a plain variable because C++17 doesn't let a lambda capture a structured
        // binding.
        const int32_t choix = tag;
        menu.addAction(texte, [this, choix] { ChoixTri(choix); });
    }
    // Opens at the list's top left corner, right under the sort bar. The call blocks until the
    // menu closes, so the local menu outlives its actions.
    menu.exec(FListe->mapToGlobal(QPoint(0, 0)));
}

bool TFicheSelectionPromoEtudiant::eventFilter(QObject* AObjet, QEvent* AEvent)
{
    if (AEvent->type() == QEvent::MouseButtonPress && (AObjet == FPanelTri || AObjet == FLabelMenu || AObjet == FLabelTri)) {
        OuvrirMenuTri();
        // Returning true ends the press here; other events go on to the inherited filter.
        return true;
    }
    return TSXSkinFormArrondie::eventFilter(AObjet, AEvent);
}

void TFicheSelectionPromoEtudiant::ChoixTri(int32_t ATag)
{
    QString libelle;
    // Cleared first so that leaving a family sort doesn't carry its number into the next one.
    FNoFamilleTri = 0;
    if (ATag == KTriPromosEffectif) {
        FColTri = QString::fromUtf16(KColNbEtudiant);
        libelle = Txt_(u"SupColonEffEleveCourt");
    } else if (ATag == KTriPromosNom) {
        FColTri = QString::fromUtf16(KColPromotion);
        libelle = Txt_(u"SupColonNomLong");
    } else if (ATag == KTriPromosAffectation) {
        FColTri = QString::fromUtf16(KColCocheVerte);
        libelle = Txt_(u"FicheSelectionAvecCocheEtDeploieAffectation");
    } else if (ATag > 0) {
        // Sorting by name and by family share KColPromotion; FNoFamilleTri alone tells them apart.
        // Tag 7 sorts by family 7, and 0 means plain name order. If no family has that number, the
        // label is left empty.
        FColTri = QString::fromUtf16(KColPromotion);
        FNoFamilleTri = uint32_t(ATag);
        for (const auto& [numero, nom] : FMonde.FamillesDePromotions())
            if (numero == uint32_t(ATag))
                libelle = nom;
    } else {
        return;
    }
    Initialiser(true);
    ActualiserNombreLignes(false);
    FLabelTri->setText(libelle);
    FLabelTri->adjustSize();
}

// Turns the table's marks into one request: ticks apply to the whole year, entries and exits to
// the date the table was built for. The dialog closes as validated even when ModifierPromotions
// answers false, after the alert.
void TFicheSelectionPromoEtudiant::BtnValiderClick()
{
    const TypeEtatCochesPromos marques = FTable->GetEtatCoches();
    TypeChangementsPromosEleves c;
    c.Eleves = FEleves;
    c.Date = FTable->DateChoisie();
    c.AjouterSurAnnee = VersTableau(marques.PromosAAjouterSurAnnee);
    c.SupprimerSurAnnee = VersTableau(marques.PromosASupprimerSurAnnee);
    c.Entree = VersTableau(marques.PromosEntree);
    c.Sortie = VersTableau(marques.PromosSortie);
    // The students changed keep their change; one message tells that some could not be.
    if (!FMonde.ModifierPromotions(c))
        FMonde.Alerte(Txt_(u"EcrSelectionPromoEtudiantsErreurAffectations"));
    Fermer(true);
}

// AConfirme is set to false before anything else, so the caller reads a valid answer even when the
// list of students is empty and no dialog opens.
void OuvrirSelectionPromoEtudiant(IMondeSelectionPromoEtudiant& AMonde, const std::vector<uint32_t>& AEleves,
                                  bool& AConfirme)
{
    AConfirme = false;
    if (AEleves.empty())
        return;
    TFicheSelectionPromoEtudiant fiche(AMonde, AEleves);
    AConfirme = fiche.Executer();
}

} // namespace orv
