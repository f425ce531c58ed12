#pragma once
// TColonneListeGenre: the column of one kind of resource list (teachers, rooms, promotions,
// groups) over the kind's row table. It holds what every kind's column holds — its column of
// the kind's enumeration, its descriptor in the kind's table, the row table, the skinned list and
// the kind's world, as every list kind's column does (TColonneDescripteursGenre, over
// TColonneListeRubriques) — and does what they all do the same way: paints a row's cell (in a kind listed
// under families, a family header as one bold band across the row; else as its descriptor says), answers a print of the list
// with its descriptor's format and texts (for the rows the list shows, and for any row of the kind a print gathers), brings the rows of edited relations up to date with
// the list's row count, paints the title cell as the kind's particular titles say (the catalogue's
// text for the other columns), and makes the resource typed on the creation row. A kind's column
// derives from it, gives its descriptor table and its particular titles
// (static constexpr TTitreParticulier TitresParticuliers[]), and paints and edits the rest itself.
//
//   class TInfoColonneOVListeSalle
//       : public TColonneListeGenre<TypeAffichageListeSalle, TAffichageListeSalle, IMondeListeSalle,
//                                   TypeColonneSalle, TInfoColonneOVListeSalle> { ... };
//
// The member functions read the kind's row table and world whole: they are instantiated in the
// kind's column source, which includes both.
// Threads: the user-interface thread only.

#include "data/lignes/AffichageLignes.h"
#include "platform/rtl/StatutOu.h"
#include "presentation/cellules/CelluleDeLigne.h"
#include "presentation/cellules/ColonneDescripteursGenre.h"
#include "presentation/cellules/DescripteurColonne.h"
#include "runtime/traduction/Dictionnaire.h"
#include "screens/listes/colonnes/ColonneListeRubriques.h"
#include "screens/listes/colonnes/CreationRessourceSaisie.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace orv {

// What the creation row made: whether a resource was made, its number and its own relation's.
struct TRessourceCreee
{
    bool Creee = false;
    uint32_t Ressource = 0;
    uint32_t Relation = 0;

    explicit operator bool() const { return Creee; }
};

template <class TLigne, class TTable, class TMonde, class TCol, class TColonne>
class TColonneListeGenre
    : public TColonneDescripteursGenre<TColonneListeRubriques, TLigne, TTable, TMonde, TCol, TColonne>
{
    using TGenre = TColonneDescripteursGenre<TColonneListeRubriques, TLigne, TTable, TMonde, TCol, TColonne>;

public:
    using TParametres = TParametresColonneListe<TTable, TMonde, TCol>;
    using typename TGenre::TTableDescripteursGenre;
    using typename TGenre::TDescripteurGenre;

    // A column whose title is not the catalogue's text, and the title it shows.
    struct TTitreParticulier
    {
        TCol Colonne;
        TypeTitreColonne Titre;
    };

protected:
    // What the column reads of its bases (through a dependent base: named here).
    using TGenre::Colonne;
    using TGenre::FDescripteur;
    using TGenre::FGenre;
    using TGenre::FListe;
    using TGenre::FMonde;
    using TGenre::FTableAffichage;
    using TColonneListeRubriques::Commun;
    using TColonneListeRubriques::CompterLignes;
    using TColonneListeRubriques::DessinerBandeauRubrique;
    using TColonneListeRubriques::DessinerTitreSelon;

public:
    // A row's cell: a family header as the band every column paints, else as the descriptor says;
    // a cell without descriptor as the kind says.
    void DessinerCellule(int32_t ACol, int32_t ARow, QRect& ARect, TListOzMDrawState AState) override
    {
        DessinerCelluleDeLigne<TLigne>(
            *this, ACol, ARow, ARect, AState, TCelluleSansLigne::Laissee,
            [&](int32_t ARang, TLigne& L) { return ARang >= 1 && FTableAffichage.GetElementDeRang(uint32_t(ARang), true, L); },
            [&](TCanevas& canevas, TypeInfosCelluleListe& cellule, const TLigne& L) {
                // A kind listed under families: its rows carry their family's name.
                if constexpr (requires { L.Rubriques; }) {
                    if (L.FNiveauCumul == NiveauEnteteRubrique) {
                        DessinerBandeauRubrique(canevas, cellule, ARect, FListe, L.Rubriques);
                        return;
                    }
                }
                if (FDescripteur)
                    DessinerSelonDescripteur(*FDescripteur, *this, canevas, cellule, L, Colonne());
                else if (FSansDescripteur == TCelluleSansLigne::Vide)
                    canevas.RemplirRectangle(cellule.Rect);
            });
    }

    void DessinerCelluleTitre(int32_t ACol, int32_t ARow, QRect& ARect, TListOzMDrawState AState) override
    {
        TypeTitreColonne titre = TypeTitreColonne::Catalogue;
        for (const TTitreParticulier& t : TColonne::TitresParticuliers)
            if (t.Colonne == FGenre)
                titre = t.Titre;
        DessinerTitreSelon(titre, ACol, ARow, ARect, AState);
    }

    // The table's rows of those relations brought up to date, the list's row count following.
    virtual void MettreAJourLignesEtNombre(const std::vector<uint32_t>& ARelations)
    {
        FTableAffichage.MettreAJourLignes(ARelations);
        CompterLignes(FListe, FTableAffichage.NombreArticlesVisibles());
    }

protected:
    // The column of AParametres.Genre in the kind's list, named by ANom, with its panels; its
    // cells from ADescripteurs; a cell without descriptor painted empty or left (ASansDescripteur).
    TColonneListeGenre(TypeEnumereListe AListe, QString (*ANom)(TCol), const TParametres& P, TPanneauxTitres APanneaux,
                       const TTableDescripteursGenre& ADescripteurs, TCelluleSansLigne ASansDescripteur)
        : TGenre(P.Genre, ADescripteurs, P.Table, P.Liste, P.Monde,
                 TPlaceColonneListe{AListe, ANom(P.Genre), P.Largeur, P.HintCelluleTitre, P.Editable}, P.Monde.Colonnes(),
                 P.Monde.Enveloppes(), P.Monde.Dialogues(), P.Monde.Catalogue(), APanneaux),
          FSansDescripteur(ASansDescripteur)
    {
    }

    // What a kind says of the in-place edit of its rows' cells (EditerCelluleDeLigne).
    struct TEditionLigne
    {
        // The row's resource still in the base (asked of a row that is no family heading).
        std::function<bool(const TLigne&)> Existe;
        // The cell's input, on a row (the table in its edit mode) or on the creation row.
        std::function<void(const TLigne&, TypeInfosEdition&)> Editer;
        // After the input on the creation row.
        std::function<void(TypeInfosEdition&)> Creer;
        // The table's count of the rows the walk goes down.
        std::function<uint32_t()> Nombre;
        // On a family heading, which takes no input: whether the table enters its edit mode
        // before the walk ends there, and whether the list's row count is set again after.
        bool ModeEditionSurEntete = false;
        bool RecompterSurEntete = false;
    };

    // The in-place edit of a cell as the kinds with their own creation row run it. The edit's
    // parameters are read from the list (the column the sort's or not) and written back once it
    // ends, the table leaving its edit mode unless the walk goes on. On a row: a row the list
    // holds no more ends the walk; one whose resource vanished is told, ends it and the current
    // display is refreshed; a family heading ends it; otherwise the table enters its edit mode.
    // Then the kind's input; on the creation row, its creation; on a row, the walk goes on down
    // to the next row that takes input, the selection dropped and the edited relation's rows
    // read again.
    void EditerCelluleDeLigne(int32_t ACol, int32_t ARow, TypeToucheDeValidation& AToucheFinale, bool& AContinuerEdition,
                              const TEditionLigne& ARegle)
    {
        TypeInfosEdition edition;
        this->InitialiserParametresEdition(edition, ACol, ARow, AToucheFinale, AContinuerEdition,
                                           FMonde.ColonneTri() == FGenre);
        const bool creation = this->SurLigneCreation();
        const auto fin = [&] {
            if (!edition.ContinuerEdition)
                FTableAffichage.SetModeEdition(false);
            this->RestituerParametresEdition(AToucheFinale, AContinuerEdition, edition);
        };
        TLigne L;
        const int32_t rang = this->Rang(ARow);
        if (!creation) {
            if (rang < 1 || !FTableAffichage.GetElementDeRang(uint32_t(rang), true, L)) {
                edition.ContinuerEdition = false;
                fin();
                return;
            }
            const bool entete = L.FNiveauCumul == NiveauEnteteRubrique;
            if (!entete && !ARegle.Existe(L)) {
                Commun().Message(Txt_(u"SupConstArticleNExistePlus"), QString());
                edition.ContinuerEdition = false;
                fin();
                FMonde.RafraichirAffichageCourant(true);
                return;
            }
            if (entete) {
                if (ARegle.ModeEditionSurEntete)
                    FTableAffichage.SetModeEdition(true);
                edition.ContinuerEdition = false;
                fin();
                if (ARegle.RecompterSurEntete)
                    FListe.InitialiserNombreLignes(int32_t(ARegle.Nombre()), 2);
                return;
            }
            FTableAffichage.SetModeEdition(true);
        }
        ARegle.Editer(L, edition);
        if (creation) {
            ARegle.Creer(edition);
            fin();
            return;
        }
        if (edition.ContinuerEdition)
            edition.ContinuerEdition = LigneSuivanteSaisissable<TLigne>(FTableAffichage, rang, ARegle.Nombre());
        FListe.DeselectionnerLignes();
        if (!edition.ContinuerEdition)
            FTableAffichage.SetModeEdition(false);
        this->MettreAJourLignesEtNombre({L.NumeroRelationRessources});
        fin();
    }

    // The three title panels the parameters carry.
    static TPanneauxTitres PanneauxDe(const TParametres& P)
    {
        return {P.PanelBtnFamille, P.PanelBtnOccupationAnnuelle, P.PanelBtnOccupationPeriode};
    }

    QString NomFamilleCourante() const override
    {
        if constexpr (requires(TMonde& AMonde) { AMonde.NomFamilleCourante(); })
            return FMonde.NomFamilleCourante();
        else
            return {};
    }

    // The record typed on the creation row made through ACreer (see CreerRessourceSaisie, whose
    // refusal is told): the resource and its own relation; nothing made when refused.
    TRessourceCreee CreerRessourceDeLaSaisie(TypeGenreRessource AGenre, const TypeRessource& ASaisie,
                                             const QString& ATexteExistante,
                                             const std::function<TStatutOu<uint32_t>()>& ACreer)
    {
        const TStatutOu<uint32_t> cree =
            CreerRessourceSaisie(Commun(), *FMonde.Base().XiRessource(), AGenre, ASaisie, ATexteExistante, ACreer);
        if (!cree)
            return {};
        const uint32_t ressource = cree.Valeur();
        return {true, ressource,
                FMonde.Base().XiRelationRessources()->NumeroArticleDeRessource1EtRessource2(ressource, ressource)};
    }

private:
    TCelluleSansLigne FSansDescripteur;
};

} // namespace orv
