/*
 * Lets the user tick course states in a list and hands the result back only on acceptance. The
 * ticks live in a table, apart from the working set FEtats: Remplir copies the set into the table,
 * Basculer changes table lines only, and Valider carries the changed lines back to the set.
 * ChoisirEtatsCours wires these three to the form's callbacks. The drawing lambdas read the same
 * table while painting, so they go through LireLigne, which puts the current line back.
 */
#include "editing/etatscours/ChoixEtatsCours.h"

#include "controls/listes/InfoColonne.h"
#include "controls/listes/OzMStringList.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "controls/selection/FicheSelectionAvecCoche.h"
#include "controls/selection/ImagesCoche.h"
#include "controls/socle/Canevas.h"
#include "data/selectioncoche/XiSelec.h"
#include "editing/etatscours/PresentationEtatsCours.h"
#include "runtime/traduction/Dictionnaire.h"

#include <QImage>
#include <QRect>

namespace orv {

namespace {

// Remplir casts the integers 0 to 4 to TypeEtatCours, so the enumeration must stay contiguous from
// 0 and this count must follow it.
constexpr int NombreEtatsCours = 5;
constexpr int LargeurColonneCoche = 25;
constexpr int LargeurColonneEtat = 180;
// The part of the state column its picture takes before the text.
constexpr int LargeurImageEtat = 30;
// What the form adds to the height of its five lines.
constexpr int HauteurHorsLignes = 73;

// The line the form's list draws at ARow (no title row: row 0 is rank 1), read without moving
// the table's current line, which the clicks use.
bool LireLigne(TXiSelec& ATable, int32_t ARow, TypeSelec& ALigne)
{
    ATable.SauverCourant();
    // Row 0 asks for rank 1 and row 4 for rank 5. Negative rows are refused first, because the
    // cast would turn row -2 into rank 4294967295. When no line is found, ALigne is left as it
    // was.
    const bool trouvee = ARow >= 0 && ATable.AccederAuRang(uint32_t(ARow + 1), false);
    if (trouvee)
        ALigne = ATable.Courant();
    ATable.RestaurerCourant();
    return trouvee;
}

} // namespace

TChoixEtatsCours::TChoixEtatsCours(const TypeEnsembleEtatCours& AEtats) : FTable(CreerXiSelec()), FEtats(AEtats)
{
    // Done before Remplir so that one line is ticked from the start; Basculer can then keep that
    // true by refusing to remove the last tick.
    if (FEtats.EstVide())
        FEtats.Inclure(TypeEtatCours::Pose);
    Remplir();
}

TChoixEtatsCours::~TChoixEtatsCours() = default;

void TChoixEtatsCours::Remplir()
{
    // Emptying first lets the form call this again without doubling the lines. Ticks not yet
    // validated are lost, since they are rebuilt from FEtats.
    FTable->Vider();
    for (int i = 0; i < NombreEtatsCours; ++i) {
        TypeSelec ligne;
        // NoElement keeps the enumeration value, which Valider casts back to a state, while NoTri
        // gives the display rank; the two orders need not agree.
        ligne.NoElement = uint8_t(i);
        ligne.NoTri = RangTriEtatCours(TypeEtatCours(i));
        ligne.EstCocheVert = FEtats.Contient(TypeEtatCours(i));
        ligne.EstExtrait = true;
        FTable->CreerArticle(ligne);
    }
}

void TChoixEtatsCours::Basculer()
{
    const uint32_t numero = FTable->_Courant()->Numero();
    TypeSelec ligne;
    if (numero == 0 || !FTable->TryGet(numero, ligne))
        return;
    // The count includes the clicked line itself, so 1 means it holds the only tick. With two
    // lines ticked the count is 2 and the untick goes ahead.
    if (ligne.EstCocheVert) {
        uint32_t cochees = 0;
        for (uint32_t n : FTable->NumerosArticles()) {
            TypeSelec autre;
            if (FTable->TryGet(n, autre) && autre.EstCocheVert)
                ++cochees;
        }
        // The only ticked line stays ticked: one state is always chosen.
        if (cochees <= 1)
            return;
    }
    ligne.EstCocheVert = !ligne.EstCocheVert;
    // A second click does not clear this flag: a line ticked then unticked is still visited by
    // Valider, which writes back what the set already held.
    ligne.AEteModifie = true;
    FTable->ModifierArticle(numero, ligne);
}

bool TChoixEtatsCours::Valider()
{
    for (uint32_t n : FTable->NumerosArticles()) {
        TypeSelec ligne;
        if (!FTable->TryGet(n, ligne) || !ligne.AEteModifie)
            continue;
        if (ligne.EstCocheVert)
            FEtats.Inclure(TypeEtatCours(ligne.NoElement));
        else
            FEtats.Exclure(TypeEtatCours(ligne.NoElement));
    }
    return true;
}

void TChoixEtatsCours::PreparerFiche(TFicheSelectionAvecCoche& AFiche)
{
    TSXSkinListe& liste = *AFiche.ListeSelection();
    TOzMStringList& grille = *liste.Liste();
    // The drawing lambdas keep a reference to this table, so the TChoixEtatsCours must outlive the
    // form's painting; ChoisirEtatsCours ensures it by declaring choix before fiche.
    TXiSelec& table = *FTable;

    auto coche = grille.CreerColonne(QStringLiteral("1"), LargeurColonneCoche);
    coche->Editable = false;
    coche->ProcedureDrawCell = [&table](TOzMStringList* L, int32_t, int32_t ARow, QRect& ARect, TListOzMDrawState) {
        TCanevas* canevas = L->Canevas();
        TypeSelec ligne;
        if (!canevas || !LireLigne(table, ARow, ligne))
            return;
        // The cell is filled before the tick is tested, so a line that has just been unticked
        // loses its old picture.
        canevas->RemplirRectangle(ARect);
        if (!ligne.EstCocheVert)
            return;
        const QImage& image = ImageCocheVerte();
        // Centres the picture in the cell: one 13 pixels wide in a cell of 25 starts (25 - 13) / 2
        // = 6 pixels from the left.
        canevas->DessinerImage(ARect.left() + (ARect.width() - image.width()) / 2,
                               ARect.top() + (ARect.height() - image.height()) / 2, image);
    };
    liste.AjouterColonne(std::move(coche));

    auto etat = grille.CreerColonne(QStringLiteral("2"), LargeurColonneEtat);
    etat->Editable = false;
    etat->ProcedureDrawCell = [&table](TOzMStringList* L, int32_t, int32_t ARow, QRect& ARect, TListOzMDrawState) {
        TCanevas* canevas = L->Canevas();
        TypeSelec ligne;
        if (!canevas || !LireLigne(table, ARow, ligne))
            return;
        canevas->RemplirRectangle(ARect);
        const TypeEtatCours e = TypeEtatCours(ligne.NoElement);
        DessinerImageEtatCours(e, QRect(ARect.left(), ARect.top(), LargeurImageEtat, ARect.height()), *canevas);
        canevas->DessinerTexte(ARect.adjusted(LargeurImageEtat, 0, 0, 0), DT_LEFT | DT_VCENTER | DT_SINGLELINE,
                               TexteEtatCours(e));
    };
    liste.AjouterColonne(std::move(etat));

    grille.SetOzMOptions(AvecModification);
    grille.SetOptions(grille.Options() | goHorzLine | goVertLine);
    AFiche.SetCaption(Txt_(u"SupAffSelectionEtatsCoursTitreFenetre"));
    AFiche.resize(AFiche.width(), NombreEtatsCours * liste.RowHeights(0) + HauteurHorsLignes);
}

bool ChoisirEtatsCours(TypeEnsembleEtatCours& AEtats, QWidget* AParent)
{
    TChoixEtatsCours choix(AEtats);
    TFicheSelectionAvecCoche fiche(choix.Table(), AParent);
    fiche.hide();
    choix.PreparerFiche(fiche);
    const int32_t resultat = fiche.Afficher([&choix] { choix.Remplir(); }, [&choix] { choix.Basculer(); },
                                            [&choix] { return choix.Valider(); }, false);
    if (resultat != TFicheSelectionAvecCoche::ResultatOk)
        return false;
    AEtats = choix.Etats();
    return true;
}

} // namespace orv
