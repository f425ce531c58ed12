/*
 * Keeps the position of a printed list as two indices, one for its elements and one for its
 * columns, which Avancer moves until EstEpuise. The flags of PositionnementBloc choose which index
 * moves first. The plain list finds its current slice from the column widths and the visible
 * width. The list that walks its columns rebuilds Colonnes() for the page in InitialiserColonnes,
 * which must run before Avancer, because the horizontal step is the number of walked columns found
 * there.
 */
#include "printing/listesimprimables/ListeImprimable.h"

#include "printing/blocs/BlocImpression.h"
#include "printing/dessin/ExceptionsImpression.h"

#include <algorithm>

namespace orv {

TListe::TListe(Possede<TColonnesImprimableListe> AColonnesImprimable) : FColonnes(std::move(AColonnesImprimable))
{
    // Called from a constructor, this runs the version of this class, not an override: a derived
    // list has to set its own fields itself.
    Vider();
}

TListe::TListe() : TListe(FairePossede<TColonnesImprimableListe>()) {}

TListe::TListe(int32_t ANombreElementsVertical) : TListe()
{
    NombreElementsVertical = ANombreElementsVertical;
}

TListe::~TListe() = default;

// Columns, number of rows and positioning are kept, so the same list can be walked again.
void TListe::Vider()
{
    IndiceParcoursHorizontal = 0;
    IndiceParcoursVertical = 0;
    Pages.clear();
}

void TListe::InitialiserParcoursHorizontal(int32_t AInitDepartHorizontal)
{
    IndiceParcoursHorizontal = AInitDepartHorizontal;
}

void TListe::InitialiserParcoursVertical(int32_t AInitDepartVertical)
{
    IndiceParcoursVertical = AInitDepartVertical;
}

bool TListe::MarcheHorizontale() const
{
    return (PositionnementBloc &
            (impActionSautHorizontalAvantSautVertical | impActionSautVerticalAvantSautHorizontal)) != 0;
}

int32_t TListe::NombreColonnesTranche() const
{
    const TColonnesImprimableListe& colonnes = Colonnes();
    int32_t nombre = 0;
    int32_t largeur = 0;
    // The width is tested before the column is added. With columns of 100 and a visible width of
    // 250 the slice holds 3, the last one cut. A column wider than the page still counts as one,
    // so the walk moves on.
    for (int32_t i = DebutTranche(); i < colonnes.GetNbColonnes() && largeur < colonnes.LargeurVisible();
         ++i) {
        largeur += colonnes.GetLargeurColonne(i);
        ++nombre;
    }
    return nombre;
}

bool TListe::EstEpuiseHorizontal() const
{
    if (!MarcheHorizontale())
        return true;
    // True as soon as the current slice reaches the last column, while that slice is still the
    // current one: with 5 columns, position 3 and a slice of 2, 3 + 2 >= 5.
    return IndiceParcoursHorizontal + NombreColonnesTranche() >= Colonnes().GetNbColonnes();
}

bool TListe::EstEpuiseVertical() const
{
    // True once the index has passed the last element: 10 rows end at index 10, or at 11 with a
    // footer, which is element 10.
    return IndiceParcoursVertical >= NombreElementsVertical + (AvecPiedDeListe ? 1 : 0);
}

bool TListe::EstDernierVertical(bool AAvecPiedDeListe) const
{
    return IndiceParcoursVertical + 1 >= NombreElementsVertical + (AAvecPiedDeListe && AvecPiedDeListe ? 1 : 0);
}

void TListe::Avancer()
{
    // A row is printed on every slice before the next row (horizontal first), or every row of a
    // slice before the next slice (vertical first).
    if (PositionnementBloc & impActionSautHorizontalAvantSautVertical) {
        // With 2 rows and 2 slices: row 0 on both slices, then row 1 on both.
        if (!EstEpuiseHorizontal()) {
            AvancerHorizontal();
        } else if (!EstDernierVertical(true)) {
            IndiceParcoursHorizontal = 0;
            AvancerVertical();
        } else {
            // The horizontal index stays on the last slice: put back to 0, it would make
            // EstEpuiseHorizontal false again and the list would never be exhausted.
            AvancerVertical();
        }
    } else if (PositionnementBloc & impActionSautVerticalAvantSautHorizontal) {
        // The rows stop on the last one while slices remain, then start again at 0 for the next
        // slice. They pass the end after the last slice, which exhausts the list.
        if (!EstDernierVertical(true)) {
            AvancerVertical();
        } else if (!EstEpuiseHorizontal()) {
            IndiceParcoursVertical = 0;
            AvancerHorizontal();
        } else {
            AvancerVertical();
        }
    } else {
        AvancerVertical();
    }
}

void TListe::AvancerHorizontal()
{
    IndiceParcoursHorizontal += NombreColonnesTranche();
}

void TListe::AvancerVertical()
{
    ++IndiceParcoursVertical;
}

bool TListe::ListeDeDocumentIdentique(const TListe& AListe) const
{
    (void)AListe;
    return true;
}

QString TListe::GetNomDocument() const
{
    return QString();
}

QString TListe::StrTitreListe(const TOptionsImprimableListe& AOptions) const
{
    (void)AOptions;
    return QString();
}

void TListe::InitialiserParcours(int32_t AInitDepartHorizontal, int32_t AInitDepartVertical)
{
    InitialiserParcoursHorizontal(AInitDepartHorizontal);
    InitialiserParcoursVertical(AInitDepartVertical);
}

bool TListe::EstEpuise() const
{
    // Both directions must be finished. Without a walking flag the horizontal one is by
    // definition, so the rows alone decide.
    return IgnorerListe || (EstEpuiseVertical() && EstEpuiseHorizontal());
}

bool TListe::ParcoursEnCours() const
{
    // False before the first step as well as after the last.
    return !EstEpuise() && (IndiceParcoursHorizontal > 0 || IndiceParcoursVertical > 0);
}

bool TListe::ParcoursSurPiedDeListe() const
{
    return AvecPiedDeListe && IndiceParcoursVertical == NombreElementsVertical;
}

std::vector<int32_t> TListe::GetIndicesColonnes() const
{
    std::vector<int32_t> indices;
    const int32_t nombre = NombreColonnesTranche();
    indices.reserve(size_t(nombre));
    for (int32_t i = 0; i < nombre; ++i)
        indices.push_back(DebutTranche() + i);
    return indices;
}

TRect TListe::GetColonneDeLigne(const TBlocImpression& ABloc, int32_t ANumCol, int32_t ANumLigne,
                                int32_t ANbLignes) const
{
    TRect r = ABloc.GetCellulesParNombre(ANumLigne, ANumCol, ANbLignes, 1);
    // Cells are placed as if all columns started at the block's left edge. For a slice whose first
    // column lies at 300, a column from 400 to 500 comes back to 100 to 200.
    const int32_t decalage = Colonnes().GetPositionColonne(DebutTranche());
    r.Left -= decalage;
    r.Right -= decalage;
    r.Right = std::min(r.Right, ABloc.Rect().Right);
    return r;
}

// ---- TListeParcoursColonnes

int32_t TListeParcoursColonnes::NombreColonnesParcourues() const
{
    // Counted from the composed page: 7 columns with one fixed on each side make 5 walked ones.
    return Colonnes().GetNbColonnes() - ColonnesFixesGauche.GetNbColonnes() - ColonnesFixesDroite.GetNbColonnes();
}

void TListeParcoursColonnes::InitialiserColonnes(TBlocImpression& ABloc)
{
    // The sets are asked for while there is no column to walk, then kept for the following pages.
    if (ColonnesAParcourir.GetNbColonnes() == 0)
        DefinirColonnesAParcourir(ABloc);
    TColonnesImprimableListe& page = Colonnes();
    page.SupprimerColonnes();
    // The right fixed columns are added last, so their width is set aside before the others are
    // placed.
    const int32_t droite = ColonnesFixesDroite.LargeurDesColonnes();
    for (int32_t i = 0; i < ColonnesFixesGauche.GetNbColonnes(); ++i)
        page.AjouterColonne().Clone(ColonnesFixesGauche.GetColonneParNum(i));
    const int32_t nombre = ColonnesAParcourir.GetNbColonnes();
    int32_t i = IndiceParcoursHorizontal;
    if (i >= 0 && i < nombre) {
        const TColonneImprimable* colonne = &ColonnesAParcourir.GetColonneParNum(i);
        // Refusing here guarantees that the loop below places at least one column. Otherwise the
        // horizontal step would be 0 and the walk would stay on the same slice.
        if (page.LargeurDesColonnes() + colonne->LargeurEnPixels + droite > page.LargeurVisible())
            throw EExceptionImpressionImpossibleEspace(QString());
        int32_t ajoutees = 0;
        // With 1000 visible, 200 fixed on the left, 100 on the right and walked columns of 300,
        // two are placed (500, then 800, within 900) and a third would reach 1100.
        while (page.LargeurDesColonnes() + colonne->LargeurEnPixels <= page.LargeurVisible() - droite && i < nombre) {
            page.AjouterColonne().Clone(*colonne);
            ++ajoutees;
            ++i;
            if (i < nombre)
                colonne = &ColonnesAParcourir.GetColonneParNum(i);
            if (NombreMaxColonnesAParcourirParBloc > 0 && ajoutees >= NombreMaxColonnesAParcourirParBloc)
                break;
        }
    }
    for (int32_t j = 0; j < ColonnesFixesDroite.GetNbColonnes(); ++j)
        page.AjouterColonne().Clone(ColonnesFixesDroite.GetColonneParNum(j));
}

bool TListeParcoursColonnes::EstEpuiseHorizontal() const
{
    // Unlike the plain list, true once the index has passed the last walked column, not while the
    // last slice is current.
    return IndiceParcoursHorizontal >= ColonnesAParcourir.GetNbColonnes();
}

void TListeParcoursColonnes::AvancerHorizontal()
{
    IndiceParcoursHorizontal += NombreColonnesParcourues();
}

void TListeParcoursColonnes::Avancer()
{
    if (PositionnementBloc & impActionSautVerticalAvantSautHorizontal) {
        // Every row of a slice before the next slice.
        if (!EstEpuiseVertical()) {
            // Rows remain, so the next page shows the same slice, whose start the marker holds.
            IndiceParcoursHorizontal = MarqueurParcoursHorizontal;
        } else if (!EstEpuiseHorizontal()) {
            AvancerHorizontal();
            // After the last slice the row index is left at its end, so that both directions are
            // exhausted.
            if (!EstEpuiseHorizontal()) {
                MarqueurParcoursHorizontal = IndiceParcoursHorizontal;
                IndiceParcoursVertical = 0;
            }
        }
        return;
    }
    // A band of rows on every slice, then the next band.
    if (!EstEpuiseHorizontal())
        AvancerHorizontal();
    // For bands of 40 rows on 2 slices: the first slice stops at 40, kept in Fin, and the rows go
    // back to 0 for the second. That one stops at 40 too, so the next band starts at row 40 on the
    // first slice.
    if (!EstEpuiseHorizontal()) {
        MarqueurParcoursHorizontal = IndiceParcoursHorizontal;
        MarqueurParcoursVertical.Fin = IndiceParcoursVertical;
        IndiceParcoursVertical = MarqueurParcoursVertical.Debut;
    } else if (!EstEpuiseVertical()) {
        if (IndiceParcoursVertical == MarqueurParcoursVertical.Fin) {
            MarqueurParcoursVertical.Debut = IndiceParcoursVertical;
            IndiceParcoursHorizontal = 0;
        } else {
            // The rows did not stop at Fin, so the last slice goes on from where they are. With a
            // single slice Fin and the marker are still 0, and this restarts at the first column.
            IndiceParcoursHorizontal = MarqueurParcoursHorizontal;
        }
    }
}

} // namespace orv
