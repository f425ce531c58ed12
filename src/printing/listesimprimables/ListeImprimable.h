#pragma once
// One list to print and its walk. A list (TListe) is walked vertically over its elements (its
// rows, then its footer when it has one) and horizontally over column slices when its columns
// do not fit a page: the two walking flags of its positioning say which way first; without
// either it prints every column at once, cut at the block's right edge. A list that walks its
// columns page by page (TListeParcoursColonnes) repeats its left and right fixed columns on
// every page and spreads the others over as many pages as needed, band of rows by band of rows.
//
//   auto liste = FairePossede<TListe>(nombreLignes);
//   liste->PositionnementBloc = impActionForcerUtilisationTotalBloc;
//   sources.AjouterListe(std::move(liste), true);

#include "platform/rtl/Possede.h"
#include "printing/listesimprimables/ColonnesImprimableListe.h"
#include "printing/moteur/Imprimable.h"
#include "printing/plateforme/Rect.h"

#include <QString>

#include <cstdint>
#include <set>
#include <vector>

namespace orv {

class TBlocImpression;
class TOptionsImprimableListe;

class TListe
{
public:
    // Takes the column set over; walk at (0, 0), positioning impActionForcerUtilisationTotalBloc.
    explicit TListe(Possede<TColonnesImprimableListe> AColonnesImprimable);
    TListe();
    explicit TListe(int32_t ANombreElementsVertical);
    virtual ~TListe();
    TListe(const TListe&) = delete;
    TListe& operator=(const TListe&) = delete;

    TColonnesImprimableListe& Colonnes() const { return *FColonnes; }

    // The walk back to (0, 0), no page recorded.
    virtual void Vider();
    virtual void InitialiserParcoursHorizontal(int32_t AInitDepartHorizontal);
    virtual void InitialiserParcoursVertical(int32_t AInitDepartVertical);
    virtual bool EstEpuiseHorizontal() const;
    virtual bool EstEpuiseVertical() const;
    // The current element is the last row, or the footer when asked and the list has one.
    virtual bool EstDernierVertical(bool AAvecPiedDeListe) const;
    // One step of the walk, in the order the walking flags choose.
    virtual void Avancer();
    virtual void AvancerHorizontal();
    virtual void AvancerVertical();
    // Whether the list belongs to the same document as AListe (true: a single document).
    virtual bool ListeDeDocumentIdentique(const TListe& AListe) const;
    virtual QString GetNomDocument() const;
    virtual QString StrTitreListe(const TOptionsImprimableListe& AOptions) const;

    void InitialiserParcours(int32_t AInitDepartHorizontal, int32_t AInitDepartVertical);
    bool EstEpuise() const;
    bool ParcoursEnCours() const;
    bool ParcoursSurPiedDeListe() const;
    // The columns of the current slice: their numbers in the whole column set.
    std::vector<int32_t> GetIndicesColonnes() const;
    // How many columns the current slice holds: counted while the widths counted so far stay
    // below the visible width, so the column crossing the right edge is included.
    int32_t NombreColonnesTranche() const;
    // The cells of column ANumCol (a number in the whole set) over ANbLignes lines, moved so that
    // the current slice starts at the block's left edge, cut at its right edge.
    TRect GetColonneDeLigne(const TBlocImpression& ABloc, int32_t ANumCol, int32_t ANumLigne, int32_t ANbLignes) const;

    TypePositionnementBloc PositionnementBloc = impActionForcerUtilisationTotalBloc;
    // An ignored list counts as exhausted.
    bool IgnorerListe = false;
    // The pages the list printed on.
    std::set<int32_t> Pages;
    int32_t IndiceParcoursHorizontal = 0;
    int32_t IndiceParcoursVertical = 0;
    // Rows, without the footer.
    int32_t NombreElementsVertical = 0;
    bool AvecPiedDeListe = false;

protected:
    // Where the current slice starts in Colonnes(): the walk position for a list that holds all
    // its columns.
    virtual int32_t DebutTranche() const { return IndiceParcoursHorizontal; }

private:
    bool MarcheHorizontale() const;

    Possede<TColonnesImprimableListe> FColonnes;
};

// The rows of the current band: the first one, and where its first slice stopped.
struct TMarqueurParcoursVertical
{
    int32_t Debut = 0;
    int32_t Fin = 0;
};

class TListeParcoursColonnes : public TListe
{
public:
    using TListe::TListe;

    TColonnesImprimableListe ColonnesFixesGauche;
    TColonnesImprimableListe ColonnesFixesDroite;
    // Spread over the pages; IndiceParcoursHorizontal counts these.
    TColonnesImprimableListe ColonnesAParcourir;
    // At most this many walked columns a page (0: no limit).
    int32_t NombreMaxColonnesAParcourirParBloc = 0;
    TMarqueurParcoursVertical MarqueurParcoursVertical;
    int32_t MarqueurParcoursHorizontal = 0;

    // Asks for the three column sets on the first block, then composes the columns of the page
    // in Colonnes(); raises EExceptionImpressionImpossibleEspace when not even one walked column
    // fits between the fixed ones.
    void InitialiserColonnes(TBlocImpression& ABloc);

    bool EstEpuiseHorizontal() const override;
    // Called once a page: the next slice of the same rows, or the next band of rows.
    void Avancer() override;
    void AvancerHorizontal() override;

protected:
    // Fills the three column sets, in pixels of the block's target.
    virtual void DefinirColonnesAParcourir(TBlocImpression& ABloc) = 0;
    // Colonnes() holds the page's columns alone (rebuilt for each page), so the slice starts at
    // its first column whatever the walk position.
    int32_t DebutTranche() const override { return 0; }

private:
    int32_t NombreColonnesParcourues() const;
};

} // namespace orv
