/*
 * Lays a model's visible columns on a skinned list and keeps the shown order in FOrdre, a
 * permutation of row indices, so sorting leaves the rows themselves in place. Painting, cell texts
 * and the print table all reach a row through FOrdre, which Ordonner rebuilds on a sort or a
 * change of rows. The columns and the list's events refer back to the model, so Quitter takes them
 * off before the model dies or moves to another list.
 */
#include "presentation/cellules/ModeleListe.h"

#include "controls/listes/OzMStringList.h"
#include "controls/listeskinnee/RestaurationVisibilite.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "controls/socle/Canevas.h"
#include "platform/rtl/Possede.h"

#include <algorithm>

namespace orv {

namespace {

// One shown column of a model: its title and cells as the model paints them.
class TColonneModele : public TInfoColonneOVCommun
{
public:
    TColonneModele(const TModeleListeCommun& AModele, size_t AColonne, const QString& ANom, int32_t ALargeur)
        : TInfoColonneOVCommun(ANom, ALargeur), FModele(AModele), FColonne(AColonne)
    {
        Editable = false;
    }

    void DessinerCellule(int32_t ACol, int32_t ARow, QRect& ARect, TListOzMDrawState AState) override
    {
        TCanevas* canevas = OzmStringList ? OzmStringList->Canevas() : nullptr;
        // Turns a grid row into a rank from 1: with 2 fixed rows, row 2 is rank 1, while header
        // row 1 gives rank 0, hence -1 and nothing painted.
        const int32_t ligne = FModele.IndiceDeRang(ARow - (OzmStringList ? OzmStringList->FixedRows() : 0) + 1);
        if (!canevas || ligne < 0)
            return;
        TypeInfosCelluleListe cellule;
        InitialiserParametresCellule(cellule, ACol, ARow, ARect, AState);
        FModele.DessinerCellule(FColonne, *this, *canevas, cellule, size_t(ligne));
        RestituerParametresCellule(ARect, cellule);
    }

    void DessinerCelluleTitre(int32_t, int32_t, QRect& ARect, TListOzMDrawState) override
    {
        if (TCanevas* canevas = OzmStringList ? OzmStringList->Canevas() : nullptr) {
            canevas->Police.setBold(true);
            AfficherTitre(*canevas, ARect, FModele.Titre(FColonne));
        }
    }

private:
    // A reference, so a column must not outlive its model; Quitter removes the columns for that
    // reason.
    const TModeleListeCommun& FModele;
    // The descriptor's index, not the position on the list: with descriptor 1 hidden, the second
    // column laid holds 2.
    size_t FColonne;
};

} // namespace

TModeleListeCommun::TModeleListeCommun() = default;

TModeleListeCommun::~TModeleListeCommun()
{
    // The derived model is already destroyed at this point, so Quitter must not call the virtual
    // functions it implements.
    Quitter();
}

void TModeleListeCommun::Quitter()
{
    if (FListe) {
        // Both handlers capture the model; cleared first, they cannot call it while the columns
        // are being removed.
        FListe->SurTrierColonnes = nullptr;
        FListe->SurInverserTri = nullptr;
        // Its columns read the model: they go with it.
        (void)FListe->SupprimerColonnes(false);
    }
    FListe = nullptr;
}

TSXSkinListe* TModeleListeCommun::Liste() const
{
    return FListe.data();
}

void TModeleListeCommun::Poser(TSXSkinListe& AListe)
{
    if (FListe != &AListe)
        Quitter();
    FListe = &AListe;
    // Held by name until Poser returns; if the result were dropped, this hold would end before the
    // new columns and rows are in place.
    const IPtr<IRestaurationVisibilite> masque = AListe.SupprimerColonnes(true);
    AListe.Liste()->SetFixedCols(0);
    for (size_t c = 0; c < NombreColonnes(); ++c)
        if (Visible(c))
            AListe.AjouterColonne(FairePossede<TColonneModele>(*this, c, NomColonne(c), Largeur(c)));
    // A sort column that is still shown keeps its direction. Otherwise the first shown column
    // takes over, ascending; with no column shown the name is empty and the rows stay in the given
    // order.
    if (IndiceColonne(FColonneTri) < 0) {
        const QStringList montrees = ColonnesMontrees();
        FColonneTri = montrees.isEmpty() ? QString() : montrees.front();
        FDecroissant = false;
    }
    AListe.SetNombreTris(1);
    AListe.DefinirColonneTri(1, FColonneTri);
    // The sort cursor moved to another column sorts on it; left on its column, the order turns.
    AListe.SurTrierColonnes = [this](TSXSkinListe* L, TSXSkinListe::TypeTrisChanges) { Trier(L->NomColonneTri(1)); };
    AListe.SurInverserTri = [this](TSXSkinListe*, TSXSkinListe::TypeTrisChanges) { Trier(FColonneTri, !FDecroissant); };
    // Must come before the row count, which is taken from FOrdre.
    Ordonner();
    AListe.InitialiserNombreLignes(int32_t(FOrdre.size()), 0);
}

void TModeleListeCommun::Trier(const QString& ANom, bool ADecroissant)
{
    if (IndiceColonne(ANom) < 0)
        return;
    // ANom may be FColonneTri itself, when the order is turned round; assigning a QString to
    // itself is harmless.
    FColonneTri = ANom;
    FDecroissant = ADecroissant;
    Ordonner();
    if (FListe)
        FListe->Liste()->viewport()->update();
}

int32_t TModeleListeCommun::IndiceDeRang(int32_t ARang) const
{
    // With FOrdre {2, 0, 1}, rank 1 gives row 2 and rank 3 gives row 1; ranks 0 and 4 give -1. The
    // lower bound is tested first because a negative rank cast to size_t would become huge.
    return ARang >= 1 && size_t(ARang) <= FOrdre.size() ? int32_t(FOrdre[size_t(ARang) - 1]) : -1;
}

QStringList TModeleListeCommun::ColonnesMontrees() const
{
    QStringList noms;
    for (size_t c = 0; c < NombreColonnes(); ++c)
        if (Visible(c))
            noms.append(NomColonne(c));
    return noms;
}

TTableauListe TModeleListeCommun::Tableau() const
{
    TTableauListe t;
    // The visible columns are chosen once, so entry i of the titles, widths, alignments and each
    // row's texts belongs to the same column.
    std::vector<size_t> colonnes;
    for (size_t c = 0; c < NombreColonnes(); ++c)
        if (Visible(c)) {
            colonnes.push_back(c);
            t.Titres.append(Titre(c));
            t.Largeurs.push_back(Largeur(c));
            t.Alignements.push_back(Alignement(c));
        }
    t.Lignes.reserve(FOrdre.size());
    for (size_t ligne : FOrdre) {
        QStringList textes;
        for (size_t c : colonnes)
            textes.append(Texte(c, ligne));
        t.Lignes.push_back(std::move(textes));
    }
    return t;
}

QString TModeleListeCommun::TitreColonne(const QString& ANom) const
{
    const int32_t c = IndiceColonne(ANom);
    return c < 0 ? QString() : Titre(size_t(c));
}

int32_t TModeleListeCommun::LargeurColonne(const QString& ANom) const
{
    const int32_t c = IndiceColonne(ANom);
    return c < 0 ? 0 : Largeur(size_t(c));
}

uint32_t TModeleListeCommun::AlignementColonne(const QString& ANom) const
{
    const int32_t c = IndiceColonne(ANom);
    return c < 0 ? 0 : Alignement(size_t(c));
}

QString TModeleListeCommun::TexteCellule(const QString& ANom, int32_t ARang) const
{
    const int32_t c = IndiceColonne(ANom);
    const int32_t ligne = IndiceDeRang(ARang);
    return c < 0 || ligne < 0 ? QString() : Texte(size_t(c), size_t(ligne));
}

void TModeleListeCommun::LignesChangees()
{
    Ordonner();
    if (FListe)
        FListe->InitialiserNombreLignes(int32_t(FOrdre.size()), 0);
}

int32_t TModeleListeCommun::IndiceColonne(const QString& ANom) const
{
    // A hidden column counts as unknown, so it can be neither sorted on nor read by name.
    for (size_t c = 0; c < NombreColonnes(); ++c)
        if (Visible(c) && NomColonne(c) == ANom)
            return int32_t(c);
    return -1;
}

void TModeleListeCommun::Ordonner()
{
    // Restarts from the given order each time; otherwise rows with equal keys would keep traces of
    // the previous sort.
    FOrdre.resize(NombreDeLignes());
    for (size_t i = 0; i < FOrdre.size(); ++i)
        FOrdre[i] = i;
    const int32_t colonne = IndiceColonne(FColonneTri);
    if (colonne < 0)
        return;
    // Stable: rows of equal keys keep the order they were given in, whichever way the sort goes.
    const size_t c = size_t(colonne);
    std::stable_sort(FOrdre.begin(), FOrdre.end(), [this, c](size_t A, size_t B) {
        // Descending swaps the arguments instead of negating the result, which would put equal
        // keys before each other and break std::stable_sort's ordering rule. Keys b, a, b give
        // rows 1, 0, 2 ascending and 0, 2, 1 descending.
        return FDecroissant ? Avant(c, B, A) : Avant(c, A, B);
    });
}

} // namespace orv
