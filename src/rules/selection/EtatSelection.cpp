/*
 * Builds and resets the state a selection dialog works on, and maps a selection kind to a resource
 * genre and then to a family genre. The constructor and ReinitialiserOptionsSelection both go
 * through InitialiserOptionsSelectionParGenre, so a fresh state and a reset one hold the same
 * option records. The two mapping functions chain: the result of the first feeds the second.
 */
#include "rules/selection/EtatSelection.h"

#include "platform/rtl/Possede.h"
#include "rules/selection/SourceSelection.h"
#include "rules/selection/XiSelection.h"

namespace orv {

TEtatSelection::TEtatSelection() : XiSelection(FairePossede<TXiSelection>())
{
    InitialiserOptionsSelectionParGenre(OptionsSelectionParGenre);
}

// Defined here because the header only forward-declares TXiSelection, and freeing the table needs
// the full type.
TEtatSelection::~TEtatSelection() = default;

TXiSelection& TEtatSelection::RecreerTable()
{
    // A reference taken earlier from Table() dangles after this assignment and must be taken
    // again.
    XiSelection = FairePossede<TXiSelection>();
    return *XiSelection;
}

void InitialiserOptionsSelectionParGenre(TypeOptionsSelectionParGenre& AOptions)
{
    using G = TypeGenreSelection;
    // The records are wiped first, so flags and sort ranks left by the user do not survive, and a
    // kind not named below keeps the plain defaults.
    for (TypeSelectionDuGenre& o : AOptions)
        o = TypeSelectionDuGenre{};
    auto o = [&](G AGenre) -> TypeSelectionDuGenre& { return AOptions[size_t(AGenre)]; };

    TypeSelectionDuGenre& m = o(G::SelectionMatieres);
    m.AvecMenuTri = m.AvecBtnExtrait = m.AvecBtnCursus = m.AvecBtnMatiereDuProf = true;

    TypeSelectionDuGenre& p = o(G::SelectionProfesseurs);
    p.AvecMenuTri = p.AvecBtnLibre = p.AvecBtnExtrait = p.AvecBtnIntervenant = p.AvecBtnProfDeLaMatiere = true;
    p.UniquementLibres = p.UniquementExtraites = p.UniquementCapacites = true;

    TypeSelectionDuGenre& g = o(G::SelectionGroupes);
    g.AvecBtnLibre = g.AvecBtnExtrait = g.UniquementLibres = g.UniquementExtraites = g.UniquementCapacites = true;

    for (G genre : {G::SelectionClasses, G::SelectionTD, G::SelectionOptions}) {
        TypeSelectionDuGenre& c = o(genre);
        c.AvecMenuTri = c.AvecBtnLibre = c.AvecBtnExtrait = true;
        c.UniquementLibres = c.UniquementExtraites = c.UniquementCapacites = true;
    }

    TypeSelectionDuGenre& s = o(G::SelectionSalles);
    s.AvecMenuTri = s.AvecBtnLibre = s.AvecBtnExtrait = s.AvecBtnCapacite = s.AvecFenetreFamille = true;
    s.UniquementTouteFamille = s.UniquementLibres = s.UniquementExtraites = s.UniquementSiteCompatible = true;

    o(G::SelectionComposantes).AvecMenuTri = o(G::SelectionComposantes).AvecBtnExtrait = true;
    o(G::SelectionComposantesPourEleves).AvecMenuTri = true;
}

void ReinitialiserOptionsSelection(TEtatSelection& AEtat)
{
    TEtatSelection& e = AEtat;
    // FamilleDuTri, NombreRubriquesCreees and the weekly excesses are not touched by this reset.
    InitialiserOptionsSelectionParGenre(e.OptionsSelectionParGenre);
    e.RubriquesOuvertes.clear();
    e.AucuneRessourceLibre = true;
    e.RappelerFicheSelection = false;
    e.RecreerTable();
}

TypeGenreRessource GenreRessourceDeSelection(TypeGenreSelection AGenre)
{
    using G = TypeGenreSelection;
    using R = TypeGenreRessource;
    switch (AGenre) {
    case G::SelectionProfesseurs: return R::Professeur;
    case G::SelectionGroupes: return R::Groupe;
    case G::SelectionTD: return R::TD;
    case G::SelectionOptions: return R::Option;
    case G::SelectionSalles: return R::Salle;
    // Subjects land here too, so a caller that must tell them from classes tests for them first.
    default: return R::Classe;
    }
}

TypeGenreFamilles GenreFamilleDeGenreRessource(TypeGenreRessource AGenre)
{
    switch (AGenre) {
    case TypeGenreRessource::Salle: return TypeGenreFamilles::GF_Salles;
    case TypeGenreRessource::Professeur: return TypeGenreFamilles::GF_Professeurs;
    // Groups, TD and options share the class families: SelectionTD gives R::TD, then GF_Classes.
    default: return TypeGenreFamilles::GF_Classes;
    }
}

} // namespace orv
