/*
 * Binds an address-book form to its rows: the grid's callbacks draw straight from FLignes, and the
 * mouse, sort, edit and delete handlers change FLignes, then repaint or recount. The two tables
 * given at construction are written only on validation, so cancelling has nothing to undo in them.
 * Grid rows, ranks and FLignes indices number the same rows differently, by the fixed rows or by
 * one, and each handler converts before it touches FLignes. A creation passes through two cells:
 * EditerNom holds the name, then EditerEmail makes the row.
 */
#include "screens/messagerie/impression/FicheEmailListeDestinataire.h"

#include "controls/boutons/SXbsSkinButton.h"
#include "controls/editioncellule/SaisieEnPlace.h"
#include "controls/listes/InfoColonne.h"
#include "controls/listes/OzMStringList.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "controls/selection/ImagesCoche.h"
#include "controls/socle/Canevas.h"
#include "controls/socle/MessageOzm.h"
#include "controls/socle/TypesBoiteMessage.h"
#include "runtime/traduction/TxtOuDefaut.h"

#include <QApplication>
#include <QImage>
#include <QRect>

#include <algorithm>
#include <utility>

namespace orv {

namespace {

// The three column widths add up to 485; the constructor adds 40 to get the form's width, 525.
constexpr int LargeurColonneCocheCarnet = 25;
constexpr int LargeurColonneNomCarnet = 200;
constexpr int LargeurColonneEmailCarnet = 260;
constexpr int LignesVisiblesCarnet = 15;
constexpr int HauteurHorsLignesCarnet = 73;
constexpr int32_t LongueurMaxNom = 50;
constexpr int32_t LongueurMaxEmail = 75;

// Turns a grid row into a row of the book. With two fixed rows, grid row 2 gives index 0, while
// rows 0 and 1 and those past the last give null. The pointer goes into the vector of rows, so it
// must not be kept across a sort, an edit or a deletion.
const TListeDestinatairesEmail::TLigne* LigneCarnet(const TListeDestinatairesEmail& ALignes, const TOzMStringList& AListe,
                                                    int32_t ARow)
{
    const int32_t i = ARow - AListe.FixedRows();
    return i >= 0 && i < ALignes.NombreLignes() ? &ALignes.Lignes()[size_t(i)] : nullptr;
}

// Centres the tick by halving the space left over: an image 16 wide in a cell 25 wide starts 4
// from the left edge.
void DessinerCocheCarnet(TCanevas& ACanevas, const QRect& ARect)
{
    const QImage& image = ImageCocheVerte();
    ACanevas.DessinerImage(ARect.left() + (ARect.width() - image.width()) / 2,
                           ARect.top() + (ARect.height() - image.height()) / 2, image);
}

} // namespace

void TFicheEmailListeDestinataire::SignalerDoublon()
{
    QApplication::beep();
    (void)OzmMessage(true, TListeDestinatairesEmail::MsgDestinataireDejaPresent(), QString(), TOzMMsgDlgType::MDTAlerte,
                     MDBOK);
}

// The form is its own source of rows. The base receives *this before the source part and the
// members are constructed, so its constructor must only keep the reference and not call back.
TFicheEmailListeDestinataire::TFicheEmailListeDestinataire(TTableEmailDestinataires& ACommun,
                                                           TTableEmailDestinataires& ACoches, QWidget* AParent)
    : TFicheSelectionAvecCoche(*this, AParent), FCommun(ACommun), FCoches(ACoches)
{
    setObjectName(QStringLiteral("FicheEmailListeDestinataire"));
    hide();
    SetCaption(QStringLiteral("Liste des destinataires"));
    BoutonValider()->SetCaption(TxtOuDefaut(u"SupConstValider", QStringLiteral("Valider")));
    BoutonAnnuler()->SetCaption(TxtOuDefaut(u"SupConstAnnuler", QStringLiteral("Annuler")));
    // Filled once, here, and before the size is worked out from the row count below. A second
    // Executer on the same form starts from the rows as the first one left them.
    FLignes.Remplir(FCommun, FCoches);
    TSXSkinListe& liste = *ListeSelection();
    TOzMStringList& grille = *liste.Liste();

    auto coche = grille.CreerColonne(QStringLiteral("ColSelection"), LargeurColonneCocheCarnet);
    // Ticks change through OnMouseDown, not through a cell editor.
    coche->Editable = false;
    // The row is looked up at each paint, so a sort or a toggle needs only a repaint to show.
    coche->ProcedureDrawCell = [this](TOzMStringList* L, int32_t, int32_t ARow, QRect& ARect, TListOzMDrawState) {
        TCanevas* canevas = L->Canevas();
        const TListeDestinatairesEmail::TLigne* ligne = LigneCarnet(FLignes, *L, ARow);
        if (canevas && ligne && ligne->Selectionne)
            DessinerCocheCarnet(*canevas, ARect);
    };
    // The title shows the tick when every row is ticked.
    coche->ProcedureDrawCellTitre = [this](TOzMStringList* L, int32_t, int32_t, QRect& ARect, TListOzMDrawState) {
        // ToutesCochees is false for an empty book, so its title carries no tick.
        if (TCanevas* canevas = L->Canevas(); canevas && FLignes.ToutesCochees())
            DessinerCocheCarnet(*canevas, ARect);
    };
    // The column is handed over here, so its callbacks are set beforehand and coche is not used
    // afterwards.
    liste.AjouterColonne(std::move(coche));

    // Makes the cell drawer of either text column. AEmail is captured by value because the drawer
    // runs long after this call has returned.
    const auto texte = [this](bool AEmail) {
        return [this, AEmail](TOzMStringList* L, int32_t, int32_t ARow, QRect& ARect, TListOzMDrawState) {
            TCanevas* canevas = L->Canevas();
            const TListeDestinatairesEmail::TLigne* ligne = LigneCarnet(FLignes, *L, ARow);
            if (canevas && ligne)
                canevas->DessinerTexte(ARect.adjusted(3, 0, 0, 0), DT_LEFT | DT_VCENTER | DT_SINGLELINE,
                                       AEmail ? ligne->Email : ligne->Nom);
        };
    };
    // The text is copied into the drawer, which outlives the temporary string it is made from.
    const auto titre = [](const QString& ATexte) {
        return [ATexte](TOzMStringList* L, int32_t, int32_t, QRect& ARect, TListOzMDrawState) {
            if (TCanevas* canevas = L->Canevas())
                canevas->DessinerTexte(ARect.adjusted(3, 0, 0, 0), DT_LEFT | DT_VCENTER | DT_SINGLELINE, ATexte);
        };
    };
    auto nom = grille.CreerColonne(QStringLiteral("ColNom"), LargeurColonneNomCarnet);
    nom->ProcedureDrawCell = texte(false);
    nom->ProcedureDrawCellTitre = titre(TxtOuDefaut(u"SupConstNom", QStringLiteral("Nom")));
    // While an entry is made, the creation row shows the name held for it.
    nom->ProcedureDrawCellCreation = [this](TOzMStringList* L, int32_t, int32_t, QRect& ARect, TListOzMDrawState) {
        if (TCanevas* canevas = L->Canevas(); canevas && !FNomEnCreation.isEmpty())
            canevas->DessinerTexte(ARect.adjusted(3, 0, 0, 0), DT_LEFT | DT_VCENTER | DT_SINGLELINE, FNomEnCreation);
    };
    nom->ProcedureEdition = [this](TOzMStringList* L, int32_t ACol, int32_t ARow, TypeToucheDeValidation& ATouche,
                                   bool& AContinuer) { EditerNom(*L, ACol, ARow, ATouche, AContinuer); };
    liste.AjouterColonne(std::move(nom));
    auto email = grille.CreerColonne(QStringLiteral("ColEmail"), LargeurColonneEmailCarnet);
    email->ProcedureDrawCell = texte(true);
    email->ProcedureDrawCellTitre = titre(QStringLiteral("E-mail"));
    email->ProcedureEdition = [this](TOzMStringList* L, int32_t ACol, int32_t ARow, TypeToucheDeValidation& ATouche,
                                     bool& AContinuer) { EditerEmail(*L, ACol, ARow, ATouche, AContinuer); };
    liste.AjouterColonne(std::move(email));

    // The title row, then the creation row; names and addresses edited in place, the selected
    // row deleted.
    grille.SetOzMOptions(AvecModification | AvecCreation | AvecSuppression);
    // The creation row counts as a fixed row: index i of the book sits at grid row i + 2, and the
    // edit methods recognise a creation by ARow == FixedRows() - 1.
    liste.SetFixedRows(2);
    grille.LibelleCreationCourt = TxtOuDefaut(u"SupConstNouveau1", QStringLiteral("Nouveau"));
    grille.LibelleCreationLong = QStringLiteral("Cliquer ici pour créer un nouveau destinataire");
    liste.SurRequeteCreation = [](TSXSkinListe*, const TListCoord&) { return true; };
    // With three rows in the book, grid rows 2 to 4 can be modified; the title and creation rows
    // cannot.
    liste.SurRequeteModification = [this](TSXSkinListe* L, const TListCoord& C) {
        return C.Y - L->FixedRows() >= 0 && C.Y - L->FixedRows() < FLignes.NombreLignes();
    };
    // Takes a copy of the test just above, so it has to come after that assignment.
    liste.SurRequeteSuppression = liste.SurRequeteModification;
    liste.SurSuppression = [this](TSXSkinListe*) { SupprimerSelection(); };
    // A click in the tick column toggles its row; on its title, it ticks every row unless all
    // are, then unticks them all.
    liste.OnMouseDown = [this](TSXSkinListe* L, Qt::MouseButton ABouton, Qt::KeyboardModifiers, int32_t AX, int32_t AY) {
        TOzMStringList& g = *L->Liste();
        // Grid columns count from 0 and displayed columns from 1, hence the + 1 below. Testing the
        // column's name rather than its position keeps the click right wherever the column is
        // displayed.
        const TListCoord c = g.MouseCoord(AX, AY);
        if (ABouton != Qt::LeftButton || c.X < 0 || g.NomColonneAffichee(c.X + 1) != QLatin1String("ColSelection"))
            return;
        // Row 1, the creation row, meets neither condition: a click there toggles nothing.
        if (c.Y == 0)
            FLignes.BasculerTout();
        else if (c.Y >= g.FixedRows())
            FLignes.Basculer(c.Y - g.FixedRows());
        // The whole view is repainted because one toggle can also change the tick in the title.
        g.viewport()->update();
    };
    // One sort mark: on the address, address then name; anywhere else, name then address with
    // the mark back on the name.
    liste.SetNombreTris(1);
    // Matches the order Remplir has already given the rows, so no sort is needed here.
    liste.DefinirColonneTri(1, QStringLiteral("ColNom"));
    liste.SurTrierColonnes = [this](TSXSkinListe* L, TSXSkinListe::TypeTrisChanges) {
        const bool parEmail = L->NomColonneTri(1) == QLatin1String("ColEmail");
        FLignes.Trier(parEmail ? TListeDestinatairesEmail::TypeTri::ParEmailNom : TListeDestinatairesEmail::TypeTri::ParNomEmail);
        // The tick column has no order of its own, so the mark must not stay on it.
        if (!parEmail)
            L->DefinirColonneTri(1, QStringLiteral("ColNom"));
        L->Liste()->viewport()->update();
    };
    // Pointing at a name or an address shows it whole.
    liste.SurAccederHint = [this](TSXSkinListe*, int32_t, int32_t ALigne, QString& ANomCol, int32_t&) -> QString {
        if (ALigne < 1 || ALigne > FLignes.NombreLignes())
            return {};
        const TListeDestinatairesEmail::TLigne& l = FLignes.Lignes()[size_t(ALigne - 1)];
        if (ANomCol == QLatin1String("ColNom"))
            return l.Nom;
        if (ANomCol == QLatin1String("ColEmail"))
            return l.Email;
        return {};
    };
    // The title, the creation row and at least three rows below the sort mark's strip.
    const int lignes = std::clamp(FLignes.NombreLignes(), 3, LignesVisiblesCarnet);
    // A book of 40 rows is held to 15, which gives 17 row heights with the title and creation
    // rows; an empty book gives 3 + 2.
    resize(LargeurColonneCocheCarnet + LargeurColonneNomCarnet + LargeurColonneEmailCarnet + 40,
           (lignes + 2) * liste.RowHeights(0) + liste.PanelTri()->height() + HauteurHorsLignesCarnet);
}

bool TFicheEmailListeDestinataire::SaisirDansCellule(TOzMStringList& AListe, int32_t ACol, int32_t ARow, int32_t ALongueurMax,
                                                     TypeToucheDeValidation& ATouche, QString& ATexte)
{
    if (!SaisirTexteDansCellule(&AListe, ACol, ARow, ALongueurMax, true, false, nullptr, ATouche, ATexte))
        return false;
    // Trimmed before the callers look at it, so an address made only of blanks counts as empty in
    // EditerEmail.
    ATexte = ATexte.trimmed();
    return true;
}

void TFicheEmailListeDestinataire::Actualiser()
{
    // The rows counted again keep the table's order; the list draws them from it.
    RecompterLignes();
}

// Serves the creation row and the book's rows. A creation adds nothing yet: the name is held and
// AContinuer is set, the only case where it comes back true. An empty name is accepted in both
// cases.
void TFicheEmailListeDestinataire::EditerNom(TOzMStringList& AListe, int32_t ACol, int32_t ARow,
                                            TypeToucheDeValidation& ATouche, bool& AContinuer)
{
    AContinuer = false;
    const int32_t i = ARow - AListe.FixedRows();
    const bool creation = ARow == AListe.FixedRows() - 1;
    QString nom = creation ? QString() : (i >= 0 && i < FLignes.NombreLignes() ? FLignes.Lignes()[size_t(i)].Nom : QString());
    if (!creation && (i < 0 || i >= FLignes.NombreLignes()))
        return;
    if (!SaisirDansCellule(AListe, ACol, ARow, LongueurMaxNom, ATouche, nom)) {
        // A cancelled input also drops a name held earlier, so the creation row stops showing it.
        FNomEnCreation.clear();
        return;
    }
    if (creation) {
        // Held while the address is typed.
        FNomEnCreation = nom;
        AContinuer = true;
        return;
    }
    // On success the rows are sorted again, so i may then denote another row; on refusal the row
    // keeps its old name.
    if (!FLignes.ModifierNom(i, nom))
        SignalerDoublon();
    Actualiser();
}

void TFicheEmailListeDestinataire::EditerEmail(TOzMStringList& AListe, int32_t ACol, int32_t ARow,
                                              TypeToucheDeValidation& ATouche, bool& AContinuer)
{
    AContinuer = false;
    const int32_t i = ARow - AListe.FixedRows();
    const bool creation = ARow == AListe.FixedRows() - 1;
    if (!creation && (i < 0 || i >= FLignes.NombreLignes()))
        return;
    QString email = creation ? QString() : FLignes.Lignes()[size_t(i)].Email;
    // Taken and cleared before the input starts: a cancelled, empty or refused address leaves no
    // name behind for the next creation.
    const QString nom = std::exchange(FNomEnCreation, QString());
    if (!SaisirDansCellule(AListe, ACol, ARow, LongueurMaxEmail, ATouche, email))
        return;
    if (creation) {
        // An empty address gives up the creation quietly; Creer would refuse it and bring up the
        // duplicate message.
        if (email.isEmpty())
            return;
        if (!FLignes.Creer(nom, email))
            SignalerDoublon();
    } else if (email != FLignes.Lignes()[size_t(i)].Email && !FLignes.ModifierEmail(i, email)) {
        SignalerDoublon();
    }
    Actualiser();
}

void TFicheEmailListeDestinataire::SupprimerSelection()
{
    TSXSkinListe& liste = *ListeSelection();
    if (liste.NombreLignesSelectionnees() < 1)
        return;
    FLignes.Supprimer(int32_t(liste.LigneSelectionnee(1)) - 1);
    Actualiser();
}

// The argument is ignored: every row counts, extracted or not.
int32_t TFicheEmailListeDestinataire::NombreLignes(bool)
{
    return FLignes.NombreLignes();
}

bool TFicheEmailListeDestinataire::AccederAuRang(uint32_t ARang, bool)
{
    // Ranks count from 1: rank 1 is index 0. Rank 0 or one past the end leaves -1, meaning no
    // current row, and answers false.
    FCourante = ARang >= 1 && int32_t(ARang) <= FLignes.NombreLignes() ? int32_t(ARang - 1) : -1;
    return FCourante >= 0;
}

void TFicheEmailListeDestinataire::RestaurerCourant()
{
    // Saves and restores nest like a stack; a restore without a matching save leaves the current
    // row alone.
    if (FPile.empty())
        return;
    FCourante = FPile.back();
    FPile.pop_back();
}

int32_t TFicheEmailListeDestinataire::Executer()
{
    // Drops a name left over from an earlier showing.
    FNomEnCreation.clear();
    // The validation callback is the only place where the two tables are written, and it always
    // answers true.
    const int32_t r = Afficher({}, {},
                               [this] {
                                   FLignes.Valider(FCommun, FCoches);
                                   return true;
                               },
                               false);
    return r == ResultatOk ? mrOk : mrCancel;
}

} // namespace orv
