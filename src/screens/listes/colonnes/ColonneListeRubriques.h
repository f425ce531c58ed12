#pragma once
// TColonneListeRubriques: what a column of a resource list under families holds whatever its
// kind (teachers, rooms, promotions, groups): its catalogue entry (its titles; a column the
// catalogue does not know keeps its list and name), the rank of a grid row, the creation row,
// the family header drawn as one bold band across the row, and the titles that carry a panel —
// the family title after the family button, the occupation titles after their choice's button,
// each panel placed over its title cell or hidden when the cell is narrower. A kind's column
// derives from it through TColonneListeGenre (ColonneListeGenre.h: the row table, world and
// descriptor it holds) and gives its cells, as a table of descriptors and the few it paints
// itself, and what a print of the list reads of it (IColonneImprimee): the catalogue's title,
// and the text and format its descriptor gives.
// Threads: the user-interface thread only.

#include "data/lignes/AffichageLignes.h"
#include "presentation/cellules/ColonneImprimee.h"
#include "presentation/colonnes/InfosColonne.h"
#include "screens/listes/colonnes/InfoColonneOVListeRessource.h"

class QWidget;

namespace orv {

class TCatalogueColonnes;
class TSXSkinListe;

// The panels the family and occupancy titles place over themselves (each may be null).
struct TPanneauxTitres
{
    QWidget* Famille = nullptr;
    QWidget* OccupationAnnuelle = nullptr;
    QWidget* OccupationPeriode = nullptr;
    // How far right of its title's left edge a panel stands.
    int32_t Decalage = 0;
};

// What a kind's column is made with: the kind's row table, list, world and column, its width,
// title hint and whether it may be edited, and the panels its titles carry (a kind's alias
// names the three types: TParametresColonneListeSalle...).
template <class TTable, class TMonde, class TCol>
struct TParametresColonneListe
{
    TTable& Table;
    TSXSkinListe& Liste;
    TMonde& Monde;
    TCol Genre{};
    int32_t Largeur = 0;
    QString HintCelluleTitre;
    bool Editable = false;
    // The panels the family and occupancy titles place over themselves (may be null).
    QWidget* PanelBtnFamille = nullptr;
    QWidget* PanelBtnOccupationAnnuelle = nullptr;
    QWidget* PanelBtnOccupationPeriode = nullptr;
};

// The column's place: its list, stored name, width, title hint and whether it may be edited.
struct TPlaceColonneListe
{
    TypeEnumereListe Liste;
    QString Nom;
    int32_t Largeur = 0;
    QString Hint;
    bool Editable = false;
};

// How a column's title is drawn: the catalogue's title, or one of the titles the lists share.
enum class TypeTitreColonne : uint8_t { Catalogue, Famille, OccupationAnnuelle, OccupationPeriode, Presence, Oeil };

class TColonneListeRubriques : public TInfoColonneOVListeRessource, public IColonneImprimee
{
public:
    TColonneListeRubriques(const TPlaceColonneListe& APlace, IMondeColonnesRessource& AMonde,
                           IEnveloppesColonnesRessource& AEnveloppes, TDialoguesColonnesRessource ADialogues,
                           TCatalogueColonnes* ACatalogue, TPanneauxTitres APanneaux = {});

    const TypeInfosColonne& InfosColonne() const { return FInfosColonne; }

    // IColonneImprimee: the catalogue's title the header shows at the column's width; a kind's
    // column gives its cells' format and texts, none by default.
    QString TitreImprime() const override { return TitreImprimeDeColonne(*this, FInfosColonne); }
    uint32_t FormatImprime() const override { return 0; }
    QString TexteImprime(int32_t) const override { return {}; }

protected:
    // The title cell drawn in bold as its kind says.
    void DessinerTitreSelon(TypeTitreColonne ATitre, int32_t ACol, int32_t ARow, QRect& ARect, TListOzMDrawState AState);
    // The grouping family's name, which the family title shows.
    virtual QString NomFamilleCourante() const { return {}; }
    IMondeColonnesRessource& Commun() const { return FCommun; }
    // The row's rank (from 1) of that grid row.
    int32_t Rang(int32_t ARow) const;
    bool SurLigneCreation() const;
    // The list's row count set to that number of rows, its selected row kept in view.
    static void CompterLignes(TSXSkinListe& AListe, uint32_t ANombre);
    void PlacerPanel(QWidget* APanel, const QRect& ARect, bool AAGauche);
    // The family header: every column paints the same band, so that the header reads as one line.
    void DessinerBandeauRubrique(TCanevas& ACanevas, TypeInfosCelluleListe& ACellule, const QRect& ARect,
                                 const TSXSkinListe& AListe, const QString& ATexte) const;
    // The family title after the family button (placed on the first title row).
    void DessinerTitreFamille(TCanevas& ACanevas, int32_t ACol, int32_t ARow, const QRect& ARect,
                              const QString& ANomFamille);
    // An occupation title after its choice's button: neither covers the other.
    void DessinerTitreOccupation(TCanevas& ACanevas, int32_t ACol, int32_t ARow, const QRect& ARect,
                                 bool AAnnuelle);

    TypeInfosColonne FInfosColonne;
    TPanneauxTitres FPanneaux;

private:
    IMondeColonnesRessource& FCommun;
};

// Whether the input, done on the row of rank ARang, goes on down to the next row: there is one
// among the ANombre shown, and it is no family header nor a row AAccepte refuses (a row the
// table cannot read is let through).
template <class TLigne, class TTable, class TAccepte>
bool LigneSuivanteSaisissable(TTable& ATable, int32_t ARang, uint32_t ANombre, TAccepte AAccepte)
{
    if (ARang < 0 || uint32_t(ARang) >= ANombre)
        return false;
    TLigne suivante;
    if (!ATable.GetElementDeRang(uint32_t(ARang) + 1, false, suivante))
        return true;
    return suivante.FNiveauCumul != NiveauEnteteRubrique && AAccepte(suivante);
}

template <class TLigne, class TTable>
bool LigneSuivanteSaisissable(TTable& ATable, int32_t ARang, uint32_t ANombre)
{
    return LigneSuivanteSaisissable<TLigne>(ATable, ARang, ANombre, [](const TLigne&) { return true; });
}

} // namespace orv
