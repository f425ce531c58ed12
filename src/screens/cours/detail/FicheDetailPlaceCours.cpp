/*
 * Builds and runs the window that lists course occurrences, draws its cells and routes edits to
 * the callbacks of the context. AfficherDetailPlacesCours drives it in a fixed order: Definir
 * stores the request, Construire makes the columns and rows, Executer shows the window, and the
 * context's display refresh follows once the window is destroyed. Cells, hints and edits turn a
 * grid row into a table line with LigneDeRangee and read the occurrence from FTableAffichage.
 * FListeColonnes holds the rank, width and visibility of each column, is updated when the user
 * moves or resizes one, and is saved on closing. After an edit, Construire compares the new row
 * count with the previous one, and a difference leaves the window on its closing message.
 */
#include "screens/cours/detail/FicheDetailPlaceCours.h"

#include "business/calendriers/Calendriers.h"
#include "controls/boutons/SXbsSkinButton.h"
#include "controls/formes/FormulaireApplication.h"
#include "controls/listes/OzMStringList.h"
#include "controls/listeskinnee/AscenseurVListe.h"
#include "controls/listeskinnee/RestaurationVisibilite.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "controls/skin/IGestionSkin.h"
#include "controls/socle/Canevas.h"
#include "controls/socle/TypesBoiteMessage.h"
#include "core/proprietes/Proprietes.h"
#include "editing/etatscours/PresentationEtatsCours.h"
#include "platform/rtl/Possede.h"
#include "presentation/cellules/InfoColonneOVClientGraphique.h"
#include "runtime/traduction/Dictionnaire.h"
#include "screens/colonnes/ChoixColonnesListe.h"
#include "screens/colonnes/ColonnesListe.h"
#include "screens/cours/detail/AffichageDetailPlaceCours.h"
#include "screens/cours/detail/DetailPlaceCours.h"
#include "screens/cours/lignes/TextesPlaceCours.h"

#include <QLabel>
#include <QLocale>
#include <QCloseEvent>
#include <QResizeEvent>

#include <algorithm>

namespace orv {

namespace {

// These names must equal the Nom entries of ColonnesDetailPlaceCours letter for letter. Painting,
// editing and hints choose their branch by comparing them, so a renamed column would fall into the
// default branch.
const QString ColJourHeureDate = QStringLiteral("JourHeureDate");
const QString ColDuree = QStringLiteral("Duree");
const QString ColType = QStringLiteral("Type");
const QString ColMemo = QStringLiteral("Memo");
const QString ColContenu = QStringLiteral("Contenu");
// Both keys hold client-zone sizes, without frame or title; Construire reads them and
// EnregistrerReglages writes them.
const QString CleHauteur = QStringLiteral("HauteurFenetre");
const QString CleLargeur = QStringLiteral("LargeurFenetre");

// The layout figures of the window and its cells.
struct TDimensionsDetail
{
    int TaillePolice = 9;
    int HauteurLigne = 19;
    // Offsets inside the first column for a placed occurrence: the day at 0, the date at 30, the
    // time at 30 + 45 = 75, which leaves 65 of the default width of 140.
    int DecalageDate = 30;
    int DecalageHeure = 45;
    int LargeurImageEtat = 15;
    int MargeTrombone = 3;
    int MargeContenu = 4;
    // Used below the button, to its right, and between the button and the list.
    int MargeBas = 5;
    // The Fermer button's size: a skinned button has no size hint to place it by.
    int LargeurBouton = 75;
    int HauteurBouton = 26;
    // Counted in QChar units, before the blanks at both ends are removed.
    int LongueurMemoMax = 255;
    // A stored width of 0 is applied as 5, so a visible column keeps some width.
    int LargeurMinimale = 5;
};

const TDimensionsDetail& Dimensions()
{
    static const TDimensionsDetail d;
    return d;
}

QString TexteDate(const TDateTime& ADate)
{
    // The French locale is fixed here, so month names do not follow the system's language.
    return QLocale(QLocale::French).toString(ADate.VersQDate(), QStringLiteral("dd MMM"));
}

// Only these two states have a day, date and time to show; an occurrence in another state is
// described by its week.
bool EstPlace(TypeEtatCours AEtat) { return AEtat == TypeEtatCours::Impose || AEtat == TypeEtatCours::Pose; }

// Spaces and control characters off both ends.
QString Nettoyer(const QString& ATexte)
{
    qsizetype debut = 0, fin = ATexte.size();
    // isSpace covers tabs and line breaks; the test below 32 adds the other control characters.
    // Blanks inside the text stay.
    auto blanc = [](QChar c) { return c.isSpace() || c.unicode() < 32; };
    while (debut < fin && blanc(ATexte.at(debut)))
        ++debut;
    // Stopping at debut matters for a text made only of blanks: both indexes then meet and the
    // result is empty.
    while (fin > debut && blanc(ATexte.at(fin - 1)))
        --fin;
    return ATexte.mid(debut, fin - debut);
}

// One column of the list. It keeps no row data: each paint or edit asks the window for the current
// line, so a rebuild of the table needs no update here. FFiche is a reference, so a column must
// not outlive its window.
class TInfoColonneDetailPlaceCours : public TInfoColonneOVClientGraphique
{
public:
    TInfoColonneDetailPlaceCours(TFicheDetailPlaceCours& AFiche, const QString& ANom, int32_t ALargeur, bool AEditable)
        : TInfoColonneOVClientGraphique(ANom, ALargeur), FFiche(AFiche)
    {
        Editable = AEditable;
    }

    void DessinerCelluleTitre(int32_t, int32_t, QRect& ARect, TListOzMDrawState) override
    {
        if (TCanevas* canevas = OzmStringList ? OzmStringList->Canevas() : nullptr)
            AfficherTitre(*canevas, ARect, TTextesPlaceCours::TitreColonneDetailPlaceCours(Nom));
    }
    void DessinerCellule(int32_t ACol, int32_t ARow, QRect& ARect, TListOzMDrawState AState) override
    {
        TCanevas* canevas = OzmStringList ? OzmStringList->Canevas() : nullptr;
        // 0 stands for a title row or a row beyond the table, and nothing is drawn for it.
        const uint32_t ligne = FFiche.LigneDeRangee(ARow);
        if (!canevas || ligne == 0)
            return;
        const TypeAffichageDetailPlaceCours r = FFiche.Table().GetIndexTri(ligne);
        TypeInfosCelluleListe cellule;
        // Paired with RestituerParametresCellule at the end of the method. The early return is
        // placed above this call so that both run or neither does.
        InitialiserParametresCellule(cellule, ACol, ARow, ARect, AState);
        canevas->CouleurPolice = CouleurEtatCours(r.EtatCours);
        // A rounded duration is read-only in its own cell only; the same row can still be edited
        // elsewhere. Editer makes the same test before opening the duration dialog.
        const bool lectureSeule = !Editable || (Nom == ColDuree && r.DureeArrondie);
        const uint32_t format = DT_LEFT | DT_VCENTER | DT_SINGLELINE;
        const TDimensionsDetail& d = Dimensions();
        if (Nom == ColJourHeureDate) {
            // The cell is first drawn with an empty text, then the separate pieces are drawn over
            // it at their offsets.
            AfficherChaine(*canevas, cellule, lectureSeule, QString(), format);
            if (EstPlace(r.EtatCours)) {
                canevas->DessinerTexte(ARect, format, r.Jour);
                canevas->DessinerTexte(ARect.adjusted(d.DecalageDate, 0, 0, 0), format, TexteDate(r.Date));
                canevas->DessinerTexte(ARect.adjusted(d.DecalageDate + d.DecalageHeure, 0, 0, 0), format, r.Heure);
            } else {
                // The state image takes the first 15 units and the week text starts right after
                // it. Contexte().Base is dereferenced here, so it must be set.
                DessinerImageEtatCours(r.EtatCours, QRect(ARect.left(), ARect.top(), d.LargeurImageEtat, ARect.height()),
                                       *canevas);
                canevas->DessinerTexte(ARect.adjusted(d.LargeurImageEtat, 0, 0, 0), format,
                                       TexteSemaineAvecDates(*FFiche.Contexte().Base, r.NumeroSemaine));
            }
        } else if (Nom == ColDuree) {
            // Assigned for both outcomes rather than only switched on, so an italic left by
            // another cell cannot carry over.
            canevas->Police.setItalic(r.DureeArrondie);
            AfficherChaine(*canevas, cellule, lectureSeule, r.Duree, format);
        } else if (Nom == ColMemo) {
            // The underline tells the user that the memo in the cell differs from the text the
            // hint shows.
            canevas->Police.setUnderline(r.Memo != r.MemoSur2Lignes);
            AfficherChaine(*canevas, cellule, lectureSeule, r.Memo, format);
        } else if (Nom == ColContenu) {
            // Wraps over several lines; Construire has raised the row to the height this needs.
            AfficherChaineMultiLigne(*canevas, cellule, lectureSeule, r.Contenu, DT_LEFT);
        } else {
            // The remaining columns take their text from Hint, so a change to a text there also
            // changes the cell.
            AfficherChaine(*canevas, cellule, lectureSeule, FFiche.Hint(Nom, ligne), format);
        }
        RestituerParametresCellule(ARect, cellule);
    }
    void AppliquerProcedureEdition(int32_t, int32_t ARow, TypeToucheDeValidation&, bool& AContinuer) override
    {
        // Set before the row is checked, so it is also false for a row with no occurrence. Editer
        // may rebuild all the rows before it returns.
        AContinuer = false;
        if (const uint32_t ligne = FFiche.LigneDeRangee(ARow))
            FFiche.Editer(Nom, ligne);
    }
    bool EditableAvecProcedureEdition() const override { return Editable; }

private:
    TFicheDetailPlaceCours& FFiche;
};

} // namespace

// The order here is the default order of the columns, and the widths are those ChoisirColonnes can
// put back. Together they come to 1100.
const std::vector<TDefinitionColonneDetail>& ColonnesDetailPlaceCours()
{
    static const std::vector<TDefinitionColonneDetail> colonnes = {
        {"JourHeureDate", 140, false}, {"Duree", 40, true},    {"Type", 80, true},
        {"Matiere", 125, false},       {"Enseignant", 125, false}, {"Diplome", 125, false},
        {"Salle", 125, false},         {"Memo", 170, true},    {"Contenu", 170, true},
    };
    return colonnes;
}

// Creates the widgets and connects their events, but makes no column or row: Definir and then
// Construire must follow. The context is kept by reference, by the window and by its table, so it
// must outlive both.
TFicheDetailPlaceCours::TFicheDetailPlaceCours(const TContexteDetailPlaceCours& AContexte, QWidget* AParent)
    : TSXSkinFormArrondie(AParent), FContexte(AContexte),
      FTableAffichage(FairePossede<TAffichageDetailPlaceCours>(AContexte)), FListeColonnes(FairePossede<TColonnes>())
{
    SetCaption(Txt_(u"EcrDetailPlaceCoursTitreFenetre"));
    SetFermer(true);
    SetResizeable(true);
    OnBoutonFermerTitreClick = [this] { Fermer(); };

    // release() gives up the Possede's ownership because the widget is built with Client() as its
    // Qt parent, which deletes it.
    ListeDetail = FairePossede<TSXSkinListe>(Client()).release();
    ListeDetail->Liste()->SetOzMOptions(AvecModification);
    // The user sizes and moves the columns by their titles; the column list keeps both.
    ListeDetail->Liste()->SetOptions(ListeDetail->Liste()->Options() | goColSizing | goColMoving);
    ListeDetail->SetFixedRows(1);
    ListeDetail->SetAvecBouton(TBoutonListe::Cle, true);
    ListeDetail->OnBoutonCleClick = [this](TSXSkinListe*) { ChoisirColonnes(); };
    ListeDetail->SurRequeteModification = [this](TSXSkinListe*, const TListCoord&) {
        // Remembers the first selected line, or 0 for none, before an edit starts, so that
        // Construire can select it again after the rebuild.
        FLigneSelectionne = ListeDetail->NombreLignesSelectionnees() > 0 ? ListeDetail->LigneSelectionnee(1) : 0;
        return true;
    };
    // The current row count is passed as the expected one: an edit that changes it leads to the
    // closing message.
    ListeDetail->SurTerminerEdition = [this](TOzMStringList*) { Construire(FAncienNombreLignes); };
    ListeDetail->SurAutoriserHint = [](TSXSkinListe*, int32_t, const QString& ANomCol) { return ANomCol == ColMemo; };
    ListeDetail->SurAccederHint = [this](TSXSkinListe*, int32_t ACol, int32_t ARow, QString& ANomCol, int32_t&) {
        // Two conversions: the hint's row to a row of the grid, then that row to a line of the
        // table. A line of 0 ends in an empty text.
        return Hint(ANomCol, LigneDeRangee(ListeDetail->LigneGrilleDuHint(ARow)));
    };
    ListeDetail->OnColumnMoved = [this](TSXSkinListe*, int32_t, int32_t) {
        TColonne* c = nullptr;
        // Moving one column shifts others, so the position of each is read again.
        for (bool ok = FListeColonnes->GetPremiereColonne(c); ok; ok = FListeColonnes->GetColonneSuivante(c))
            c->Rang = uint32_t(std::max(0, ListeDetail->Liste()->PositionOrdreColonneParNom(c->NomIdent)));
    };
    ListeDetail->SurTailleColonneChangee = [this](TSXSkinListe*, int32_t) {
        TColonne* c = nullptr;
        for (bool ok = FListeColonnes->GetPremiereColonne(c); ok; ok = FListeColonnes->GetColonneSuivante(c))
            c->Largeur = uint32_t(std::max(0, ListeDetail->Liste()->LargeurColonneParNom(c->NomIdent)));
    };

    BtnFermer = FairePossede<TSXbsSkinButton>(Client()).release();
    BtnFermer->SetCaption(Txt_(u"SupConstFermer1"));
    BtnFermer->SetCancel(true);
    BtnFermer->SetModalResult(mrCancel);
    BtnFermer->OnClick = [this] { Fermer(); };

    LabelMessageFermer = FairePossede<QLabel>(Client()).release();
    LabelMessageFermer->setAlignment(Qt::AlignCenter);
    LabelMessageFermer->setWordWrap(true);
    LabelMessageFermer->setText(QStringLiteral("Cette modification nécesite de fermer le détail pour le réafficher."));
    LabelMessageFermer->hide();
}

// Defined here rather than in the header, which only declares the types held by the two Possede
// members; deleting them needs the complete types.
TFicheDetailPlaceCours::~TFicheDetailPlaceCours() = default;

void TFicheDetailPlaceCours::Definir(const std::vector<uint32_t>& ACours, const std::vector<TypeDomaine>& ADomaines,
                                     bool AAvecCoursSurFerie, bool AAvecCoursNonPlaces)
{
    FTableauCoursInitial = ACours;
    FTableauDomaineInitial = ADomaines;
    // Makes both arrays the same length. With three courses and one set of weeks, the last two
    // courses get DomaineVide; surplus sets are cut off.
    FTableauDomaineInitial.resize(FTableauCoursInitial.size(), DomaineVide);
    FAvecCoursSurFerie = AAvecCoursSurFerie;
    FAvecCoursNonPlaces = AAvecCoursNonPlaces;
}

uint32_t TFicheDetailPlaceCours::LigneDeRangee(int32_t ARow) const
{
    const int32_t ligne = ARow - ListeDetail->FixedRows() + 1;
    return ligne >= 1 && uint32_t(ligne) <= FTableAffichage->NombreLignes() ? uint32_t(ligne) : 0;
}

// isHidden reads the label's own state. isVisible would also be false while the window itself is
// not yet shown.
bool TFicheDetailPlaceCours::MessageFermerAffiche() const { return !LabelMessageFermer->isHidden(); }

void TFicheDetailPlaceCours::ConstruireColonnes()
{
    // The list is hidden while its columns change, then put back in the state it had, which may
    // already be hidden.
    const bool visible = !ListeDetail->isHidden();
    ListeDetail->hide();
    const TDimensionsDetail& d = Dimensions();
    QFont police = ListeDetail->font();
    police.setPointSize(d.TaillePolice);
    ListeDetail->setFont(police);
    ListeDetail->SetDefaultRowHeight(d.HauteurLigne);
    // Both lists are emptied together, because the loop below adds one entry to each per column:
    // one that draws, one that keeps the layout.
    ListeDetail->SupprimerColonnes(false);
    FListeColonnes->SupprimerColonnes();
    uint32_t rang = 1;
    for (const TDefinitionColonneDetail& c : ColonnesDetailPlaceCours()) {
        const QString nom = QString::fromLatin1(c.Nom);
        ListeDetail->AjouterColonne(FairePossede<TInfoColonneDetailPlaceCours>(*this, nom, c.Largeur, c.Editable));
        FListeColonnes->AjouterColonne(nom, TTextesPlaceCours::TitreColonneDetailPlaceCours(nom), QString(), rang++, true,
                                       false, uint32_t(c.Largeur));
    }
    // Applied after the defaults are in place, so that saved values replace them.
    if (FContexte.Reglages)
        FListeColonnes->SetTProprietesPourSauvegarde(*FContexte.Reglages);
    AppliquerColonnes();
    ListeDetail->setVisible(visible);
}

void TFicheDetailPlaceCours::AppliquerColonnes()
{
    TOzMStringList* liste = ListeDetail->Liste();
    std::vector<TColonne*> ordre;
    TColonne* c = nullptr;
    for (bool ok = FListeColonnes->GetPremiereColonne(c); ok; ok = FListeColonnes->GetColonneSuivante(c))
        ordre.push_back(c);
    // Stable, so columns of equal rank keep the order of FListeColonnes: ranks 5, 2, 5 put the
    // second column first, then the first, then the third. Only the pointers are sorted.
    std::stable_sort(ordre.begin(), ordre.end(), [](const TColonne* A, const TColonne* B) { return A->Rang < B->Rang; });
    int32_t position = 1;
    for (TColonne* colonne : ordre) {
        // Positions are filled from 1 upwards in sorted order, so gaps or duplicates in the stored
        // ranks do not matter.
        liste->DeplacerColonneParNom(colonne->NomIdent, position++);
        liste->AfficherColonneParNom(colonne->NomIdent, colonne->Visible);
        liste->ModifierLargeurColonneParNom(colonne->NomIdent,
                                            std::max(int32_t(colonne->Largeur), Dimensions().LargeurMinimale));
    }
}

// Rebuilds the rows from the request kept by Definir and decides between the list and the closing
// message. FAncienNombreLignes is -1 until a first success. Once FFerme is set, later calls return
// at once.
void TFicheDetailPlaceCours::Construire(int32_t AAttendu)
{
    if (FFerme)
        return;
    // The columns are made once: a rebuild after an edit runs inside the edited column's own
    // procedure, which must not be freed under it.
    const bool premiere = FAncienNombreLignes == -1 && ListeDetail->Liste()->TotalColCount() == 0;
    if (premiere)
        ConstruireColonnes();
    const bool construit = TConstructionDetailPlaceCours::Construire(*FTableAffichage, FContexte, FTableauCoursInitial,
                                                                     FTableauDomaineInitial, FAvecCoursSurFerie,
                                                                     FAvecCoursNonPlaces);
    const int32_t nombre = int32_t(FTableAffichage->NombreLignes());
    // After 12 rows, an edit that leaves 11 fails this test although the rows were built. With -1,
    // zero rows are accepted too.
    if (construit && (AAttendu == -1 || AAttendu == nombre)) {
        FAncienNombreLignes = nombre;
        ListeDetail->DeselectionnerLignes();
        ListeDetail->InitialiserNombreLignes(nombre, 2, 1);
        // The remembered line is still in range, since a rebuild after an edit gets here only with
        // an unchanged row count.
        if (FLigneSelectionne != 0)
            ListeDetail->AjouterSelection(FLigneSelectionne);
        ListeDetail->show();
        LabelMessageFermer->hide();
        // Rows as high as their content's lines, never lower than before.
        const int32_t largeurContenu = ListeDetail->Liste()->LargeurColonneParNom(ColContenu);
        const QFontMetrics metriques(ListeDetail->font());
        for (uint32_t l = 1; l <= uint32_t(nombre); ++l) {
            const TypeAffichageDetailPlaceCours r = FTableAffichage->GetIndexTri(l);
            if (r.Contenu.isEmpty())
                continue;
            // The text is wrapped at the column's width less 4, and at least 1, so a very narrow
            // column still gives a valid width.
            const int lignes = int(TSXInfoColonneClientGraphique::DecomposerTexteAvecRetourChariot(
                                       r.Contenu, std::max(1, largeurContenu - Dimensions().MargeContenu), metriques)
                                       .size());
            const int32_t rangee = int32_t(l) + ListeDetail->FixedRows() - 1;
            // Three lines of content give 19 * 3 = 57.
            const int32_t hauteur = Dimensions().HauteurLigne * std::max(1, lignes);
            if (hauteur > ListeDetail->RowHeights(rangee))
                ListeDetail->SetRowHeights(rangee, hauteur);
        }
    } else {
        // The user has to close: the occurrences no longer match what the list showed.
        FFerme = true;
        ListeDetail->hide();
        LabelMessageFermer->show();
    }
    if (premiere) {
        // As wide as the list, unless the user's saved size says otherwise.
        if (const int32_t total = ListeDetail->LargeurTotale(); total > 0)
            RetaillerClient(total, Client()->height());
        const int hauteur = FContexte.Reglages ? FContexte.Reglages->Get(CleHauteur, int32_t(0)) : 0;
        const int largeur = FContexte.Reglages ? FContexte.Reglages->Get(CleLargeur, int32_t(0)) : 0;
        // Both saved values must be positive; a missing one reads as 0 and the width of the list
        // stands.
        if (hauteur > 0 && largeur > 0)
            RetaillerClient(largeur, hauteur);
    }
    // Called by hand because resizing to the same size sends no event, and the children must be
    // placed in that case too.
    QResizeEvent e(size(), size());
    resizeEvent(&e);
}

// Takes the size wanted for the client zone. If the form is 710 wide around a client zone of 700,
// asking for 900 resizes the form to 910.
void TFicheDetailPlaceCours::RetaillerClient(int ALargeur, int AHauteur)
{
    // The form keeps its frame and title around the client zone.
    resize(ALargeur + width() - Client()->width(), AHauteur + height() - Client()->height());
}

void TFicheDetailPlaceCours::resizeEvent(QResizeEvent* AEvent)
{
    TSXSkinFormArrondie::resizeEvent(AEvent);
    if (!ListeDetail)
        return;
    const int largeur = Client()->width();
    const int hauteurBouton = Dimensions().HauteurBouton;
    const int largeurBouton = std::max(Dimensions().LargeurBouton, BtnFermer->LargeurDuBouton());
    // In a client zone of 600 by 400 with a 75-wide button, the button lands at x 520, y 369, and
    // the list below gets a height of 364. The button comes first because the list's height is
    // taken from its position.
    BtnFermer->setGeometry(largeur - largeurBouton - Dimensions().MargeBas,
                           Client()->height() - hauteurBouton - Dimensions().MargeBas, largeurBouton, hauteurBouton);
    ListeDetail->setGeometry(0, 0, largeur, std::max(0, BtnFermer->y() - Dimensions().MargeBas));
    LabelMessageFermer->setGeometry(0, Client()->height() / 2 - 20, largeur, 40);
}

void TFicheDetailPlaceCours::Editer(const QString& ANomColonne, uint32_t ALigne)
{
    if (FFerme)
        return;
    // A copy, which stays valid while dialogs are open and when the rebuild empties the table.
    const TypeAffichageDetailPlaceCours r = FTableAffichage->GetIndexTri(ALigne);
    // Course 0 marks the empty record returned for a line outside the table.
    if (r.NumeroCours == 0)
        return;
    bool change = false;
    if (ANomColonne == ColDuree) {
        uint32_t duree = 0;
        // The order of the tests matters: the dialog opens only for an unrounded duration, and the
        // change is made only after a confirmed choice. A callback that is not set stops the
        // chain.
        if (!r.DureeArrondie && FContexte.ChoisirDuree && FContexte.ChoisirDuree(r.NumeroCours, duree)
            && FContexte.ModifierDuree)
            change = FContexte.ModifierDuree(r.NumeroCours, r.NumeroSemaine, duree);
    } else if (ANomColonne == ColType) {
        uint32_t typologie = 0;
        if (FContexte.ChoisirTypologie && FContexte.ChoisirTypologie(r.NumeroCours, typologie) && FContexte.ModifierTypologie)
            change = FContexte.ModifierTypologie(r.NumeroCours, r.NumeroSemaine, typologie);
    } else if (ANomColonne == ColMemo) {
        // Starts from the full text, not from the one shown in the cell, which may differ.
        QString memo = r.MemoSur2Lignes;
        // With no rights callback, the memo counts as editable.
        const bool editable = !FContexte.PeutModifierCours || FContexte.PeutModifierCours();
        // Without the right to modify, the memo still opens for reading but is not stored. The
        // text is cut to 255 before it is trimmed, so the stored memo can be shorter.
        if (FContexte.SaisirMemo && FContexte.SaisirMemo(editable, memo) && editable && FContexte.ModifierMemo)
            change = FContexte.ModifierMemo(r.NumeroCours, r.NumeroSemaine,
                                            Nettoyer(memo.left(Dimensions().LongueurMemoMax)));
    } else if (ANomColonne == ColContenu) {
        if (FContexte.AfficherDocuments)
            FContexte.AfficherDocuments(r.NumeroCours, r.NumeroSemaine);
    } else {
        // Columns without an edit leave here, before the rebuild.
        return;
    }
    (void)change;
    // Built again whatever happened: a change that added or removed occurrences shows the
    // closing message.
    Construire(FAncienNombreLignes);
}

void TFicheDetailPlaceCours::ChoisirColonnes()
{
    // Passed by reference: if still true after the dialog, the default widths are put back before
    // the columns are applied.
    bool largeurs = true;
    if (!ChoisirColonnesListe(*FListeColonnes, false, largeurs, this))
        return;
    if (largeurs) {
        for (const TDefinitionColonneDetail& d : ColonnesDetailPlaceCours())
            if (TColonne* c = FListeColonnes->GetColonneDIndex(FListeColonnes->GetIndexDeColonne(QString::fromLatin1(d.Nom))))
                c->Largeur = uint32_t(d.Largeur);
    }
    AppliquerColonnes();
    const int32_t total = ListeDetail->LargeurTotale();
    // The window is narrowed to fit the list but not widened: with a client zone of 1100, a list
    // of 900 shrinks it, while one of 1300 leaves it as it is.
    if (total > 0 && total < Client()->width())
        RetaillerClient(total, Client()->height());
}

// Gives the full text of a cell, for the hints and for the columns that DessinerCellule does not
// handle itself. A line outside the table or an unknown column gives an empty text.
QString TFicheDetailPlaceCours::Hint(const QString& ANomColonne, uint32_t ALigne)
{
    const TypeAffichageDetailPlaceCours r = FTableAffichage->GetIndexTri(ALigne);
    if (r.NumeroCours == 0)
        return {};
    if (ANomColonne == ColJourHeureDate)
        return EstPlace(r.EtatCours)
                   ? r.Jour + TexteDate(r.Date) + r.Heure
                   : Txt_(u"SupConstNon_placé3") + u' ' + TexteSemaineAvecDates(*FContexte.Base, r.NumeroSemaine);
    // A rounded duration is followed by the explanation of the rounding, which the cell shows only
    // as italics.
    if (ANomColonne == ColDuree)
        return r.DureeArrondie ? r.Duree + QStringLiteral(" : ") + Txt_(u"EcrDetailPlaceCoursExplicationArrondi") : r.Duree;
    if (ANomColonne == ColType)
        return r.Typologie;
    if (ANomColonne == QLatin1String("Matiere"))
        return r.Matiere;
    if (ANomColonne == QLatin1String("Enseignant"))
        return r.Professeurs;
    if (ANomColonne == QLatin1String("Diplome"))
        return r.Classes;
    if (ANomColonne == QLatin1String("Salle"))
        return r.Salles;
    if (ANomColonne == ColMemo)
        return r.MemoSur2Lignes;
    if (ANomColonne == ColContenu)
        return r.Contenu;
    return {};
}

// Can run more than once for the same window, since each call writes the current state. Without
// settings nothing is saved.
void TFicheDetailPlaceCours::EnregistrerReglages()
{
    if (!FContexte.Reglages)
        return;
    FListeColonnes->GetTProprietesPourSauvegarde(*FContexte.Reglages);
    FContexte.Reglages->Ajouter(CleHauteur, TypeValeurProp::DepuisInteger(Client()->height()));
    FContexte.Reglages->Ajouter(CleLargeur, TypeValeurProp::DepuisInteger(Client()->width()));
}

// The result does not depend on how the window was closed: edits have already been applied through
// the context by then.
int32_t TFicheDetailPlaceCours::Executer()
{
    Afficher();
    return mrCancel;
}

void TFicheDetailPlaceCours::closeEvent(QCloseEvent* AEvent)
{
    EnregistrerReglages();
    TSXSkinFormArrondie::closeEvent(AEvent);
}

// Saves the layout itself because hide() does not go through closeEvent.
void TFicheDetailPlaceCours::Fermer()
{
    EnregistrerReglages();
    hide();
}

void AfficherDetailPlacesCours(const TContexteDetailPlaceCours& AContexte, const std::vector<uint32_t>& ACours,
                               const std::vector<TypeDomaine>& ADomaines, bool AAvecCoursSurFerie,
                               bool AAvecCoursNonPlaces, QWidget* AParent)
{
    {
        // The inner block destroys the window before the display is refreshed, so the refresh does
        // not run with it still alive.
        TFicheDetailPlaceCours fiche(AContexte, AParent);
        fiche.Definir(ACours, ADomaines, AAvecCoursSurFerie, AAvecCoursNonPlaces);
        fiche.Construire(-1);
        fiche.Executer();
    }
    if (AContexte.ActualiserAffichageCourant)
        AContexte.ActualiserAffichageCourant();
}

// One course is treated as a list of one, so both entry points share the same steps and the final
// refresh.
void AfficherDetailPlaceCours(const TContexteDetailPlaceCours& AContexte, uint32_t ACours, const TypeDomaine& ADomaine,
                              bool AAvecCoursSurFerie, bool AAvecCoursNonPlaces, QWidget* AParent)
{
    AfficherDetailPlacesCours(AContexte, {ACours}, {ADomaine}, AAvecCoursSurFerie, AAvecCoursNonPlaces, AParent);
}

} // namespace orv
