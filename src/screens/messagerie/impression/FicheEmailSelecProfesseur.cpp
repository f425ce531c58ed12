/*
 * Draws and drives a two-column tick list over a TChoixProfesseursEmail that it holds by
 * reference. The base uses that object as its source of rows, the drawing callbacks read its rows
 * at each paint, and the clicks change it in place. Class rows and teacher rows share one vector,
 * told apart by EstClasse. A click on the title is handled by OnMouseDown, while the callback
 * given to Afficher toggles the source's current row. Validation is passed on to the source, whose
 * answer is returned to the base.
 */
#include "screens/messagerie/impression/FicheEmailSelecProfesseur.h"

#include "controls/listes/InfoColonne.h"
#include "controls/listes/OzMStringList.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "controls/selection/ImagesCoche.h"
#include "controls/skin/JeuxCouleurs.h"
#include "controls/socle/Canevas.h"
#include "screens/messagerie/impression/ChoixProfesseursEmail.h"
#include "runtime/traduction/TxtOuDefaut.h"

#include <QImage>
#include <QRect>

#include <algorithm>

namespace orv {

namespace {

constexpr int LargeurColonneCocheChoix = 25;
constexpr int LargeurColonneNomChoix = 300;
constexpr int LignesVisiblesMaxChoix = 20;
// What the form adds to the height of its lines.
constexpr int HauteurHorsLignesChoix = 73;
constexpr int32_t BlancChoix = 0x00FFFFFF;

// The row the list draws at ARow, below its title rows: null beyond the rows.
const TLigneChoixProfesseur* LigneChoix(const TChoixProfesseursEmail& AChoix, const TOzMStringList& AListe, int32_t ARow)
{
    const auto& lignes = AChoix.Lignes();
    const int32_t i = ARow - AListe.FixedRows();
    // With one fixed row, grid row 1 gives index 0 and the title row gives -1, hence null. The
    // pointer goes into the source's vector and is used only during the paint.
    return i >= 0 && size_t(i) < lignes.size() ? &lignes[size_t(i)] : nullptr;
}

// Fills the whole cell, so it must come before the tick or the text. The brush keeps ACouleur
// afterwards; each cell sets its own colour before filling.
void FondChoix(TCanevas& ACanevas, QRect& ARect, int32_t ACouleur)
{
    ACanevas.CouleurPinceau = ACouleur;
    ACanevas.RemplirRectangle(ARect);
}

} // namespace

// AChoix serves twice, as the base's source of rows and as FChoix, so both act on the same ticks.
TFicheEmailSelecProfesseur::TFicheEmailSelecProfesseur(TChoixProfesseursEmail& AChoix, QWidget* AParent)
    : TFicheSelectionAvecCoche(AChoix, AParent), FChoix(AChoix)
{
    setObjectName(QStringLiteral("FicheEmailSelecProfesseur"));
    hide();
    SetCaption(QStringLiteral("Choix des enseignants"));
    BoutonValider()->SetCaption(TxtOuDefaut(u"SupConstValider", QStringLiteral("Valider")));
    BoutonAnnuler()->SetCaption(TxtOuDefaut(u"SupConstAnnuler", QStringLiteral("Annuler")));
    TSXSkinListe& liste = *ListeSelection();
    TOzMStringList& grille = *liste.Liste();
    // Only an active class row is grey; an inactive class is white like the teachers.
    const auto fond = [](const TLigneChoixProfesseur& ALigne) {
        return ALigne.EstClasse && ALigne.Active ? JeuxCouleursGris().CouleurLight : BlancChoix;
    };

    // The names "1" and "2" identify the columns; the hint below compares against "2".
    auto coche = grille.CreerColonne(QStringLiteral("1"), LargeurColonneCocheChoix);
    coche->Editable = false;
    const auto dessinerCoche = [](TCanevas& ACanevas, const QRect& ARect) {
        const QImage& image = ImageCocheVerte();
        ACanevas.DessinerImage(ARect.left() + (ARect.width() - image.width()) / 2,
                               ARect.top() + (ARect.height() - image.height()) / 2, image);
    };
    // fond and dessinerCoche are captured by value, since the drawer runs after the constructor's
    // locals are gone.
    coche->ProcedureDrawCell = [this, fond, dessinerCoche](TOzMStringList* L, int32_t, int32_t ARow, QRect& ARect,
                                                          TListOzMDrawState) {
        TCanevas* canevas = L->Canevas();
        const TLigneChoixProfesseur* ligne = LigneChoix(FChoix, *L, ARow);
        if (!canevas || !ligne)
            return;
        FondChoix(*canevas, ARect, fond(*ligne));
        if (ligne->Selectionne)
            dessinerCoche(*canevas, ARect);
    };
    // The title shows the tick while at least one row is ticked.
    coche->ProcedureDrawCellTitre = [this, dessinerCoche](TOzMStringList* L, int32_t, int32_t, QRect& ARect, TListOzMDrawState) {
        TCanevas* canevas = L->Canevas();
        const auto& lignes = FChoix.Lignes();
        // False for an empty list, whose title then has no tick.
        if (canevas && std::any_of(lignes.begin(), lignes.end(), [](const TLigneChoixProfesseur& l) { return l.Selectionne; }))
            dessinerCoche(*canevas, ARect);
    };
    liste.AjouterColonne(std::move(coche));

    auto nom = grille.CreerColonne(QStringLiteral("2"), LargeurColonneNomChoix);
    nom->Editable = false;
    nom->ProcedureDrawCell = [this, fond](TOzMStringList* L, int32_t, int32_t ARow, QRect& ARect, TListOzMDrawState) {
        TCanevas* canevas = L->Canevas();
        const TLigneChoixProfesseur* ligne = LigneChoix(FChoix, *L, ARow);
        if (!canevas || !ligne)
            return;
        FondChoix(*canevas, ARect, fond(*ligne));
        // The font belongs to the canvas and outlasts this cell: without the copy put back at the
        // end, the bold of a class would carry over to the cells drawn next.
        const QFont avant = canevas->Police;
        if (ligne->EstClasse && ligne->Active) {
            canevas->Police.setBold(true);
            canevas->Police.setItalic(ligne->Italique);
        }
        canevas->DessinerTexte(ARect.adjusted(3, 0, 0, 0), DT_LEFT | DT_VCENTER | DT_SINGLELINE, ligne->Nom);
        canevas->Police = avant;
    };
    nom->ProcedureDrawCellTitre = [](TOzMStringList* L, int32_t, int32_t, QRect& ARect, TListOzMDrawState) {
        if (TCanevas* canevas = L->Canevas())
            canevas->DessinerTexte(ARect.adjusted(3, 0, 0, 0), DT_LEFT | DT_VCENTER | DT_SINGLELINE,
                                   TxtOuDefaut(u"SupConstNom", QStringLiteral("Nom")));
    };
    liste.AjouterColonne(std::move(nom));
    // Under the title row; a click on the title ticks every row when none is, else unticks them all.
    liste.SetFixedRows(1);
    liste.OnMouseDown = [this](TSXSkinListe* L, Qt::MouseButton ABouton, Qt::KeyboardModifiers, int32_t AX, int32_t AY) {
        // Only the title row is handled here, whichever column is clicked; clicks on other rows
        // are left to the base.
        const TListCoord c = L->Liste()->MouseCoord(AX, AY);
        if (ABouton != Qt::LeftButton || c.X < 0 || c.Y != 0)
            return;
        FChoix.BasculerTout();
        L->Liste()->viewport()->update();
    };
    // Pointing at a row shows its text whole.
    liste.SurAccederHint = [this](TSXSkinListe*, int32_t, int32_t ALigne, QString& ANomCol, int32_t&) -> QString {
        const auto& lignes = FChoix.Lignes();
        return ANomCol == QLatin1String("2") && ALigne >= 1 && size_t(ALigne) <= lignes.size()
                   ? lignes[size_t(ALigne - 1)].Nom.trimmed()
                   : QString();
    };
    // An empty list still gets one row and 35 rows are held to 20; the title row adds one, so the
    // form is 2 to 21 row heights tall plus the fixed part. The width stays as it was.
    const int lignes = std::clamp(int(FChoix.Lignes().size()), 1, LignesVisiblesMaxChoix);
    resize(width(), (lignes + 1) * liste.RowHeights(0) + HauteurHorsLignesChoix);
}

// Returns the result of Afficher as it is, to be compared with ResultatOk and not converted to
// mrOk.
int32_t TFicheEmailSelecProfesseur::Executer()
{
    return Afficher({},
                    [this] {
                        // Toggling a class changes its teachers' rows too, so the whole view is
                        // repainted rather than one cell.
                        FChoix.BasculerCourante();
                        ListeSelection()->Liste()->viewport()->update();
                    },
                    [this] { return FChoix.Valider(); }, false);
}

} // namespace orv
