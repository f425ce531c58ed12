#pragma once
// The rows of the print of the students of promotions (and of their TD and options): one list
// per resource under its heading (its name and head count, a blank row, the column titles) or
// one list of all the resources' students under the column titles alone. The lists are laid out
// in pages of a fixed number of rows (TPaginationLignesVides): a list that fits on a page is not
// cut, a longer one repeats its heading, marked continued, on each page, and with one list per
// page each list starts a page. Page n belongs to the resource of its first row.
//
//   TTableImpressionDiplomeEleve table;
//   RemplirTableImpressionDiplomeEleve(table, etudiants, {{classe, TypeGenreRessource::Classe, nom}}, parametres);
//
// Threads: the user-interface thread only.

#include "data/lignes/AffichageLignes.h"
#include "platform/rtl/DateTime.h"
#include "screens/impression/listes/MondeImpressionEleves.h"
#include "screens/impression/listes/PaginationLignesVides.h"
#include "screens/impression/listes/TableImpressionEleve.h"
#include "screens/listes/etudiants/ColonnesEleve.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

namespace orv {

class IMondeListesEtudiants;
enum class TypeGenreRessource : uint8_t;

enum class TypeGenreLigneDiplomeEleve : uint8_t { tiVide, tiEntete, tiColonne, tiListe, tiRubrique };

struct TypeImpressionDiplomeEleve : TypeImpressionEleve
{
    TypeGenreLigneDiplomeEleve Genre = TypeGenreLigneDiplomeEleve::tiVide;
    // The resource the row's list is of (kept by the blank rows after it).
    uint32_t NumeroRessource = 0;
    TypeGenreRessource GenreRessource{};
    QString StrEntree, StrSortie;
};

using TTableImpressionDiplomeEleve = TTableLignesImpression<TypeImpressionDiplomeEleve>;

// A printed resource: a promotion, a TD or an option.
struct TRessourceListeEleves
{
    uint32_t Numero = 0;
    TypeGenreRessource Genre{};
    QString Nom;
};

struct TParametresImpressionDiplomeEleve
{
    bool UneListeParRessource = true;
    bool UneListeParPage = true;
    int32_t LignesParPage = 60;
    // The students present at the chosen date unless the whole year is shown.
    bool AfficherSurTteLAnnee = true;
    TDateTime DateChoisie;
    TReglagesFamilleEleves Famille;
    TypeColonneEleve Tri1 = TypeColonneEleve::ColEleveNom;
    TypeColonneEleve Tri2 = TypeColonneEleve::ColElevePrenom;
    TEnsembleColonnesLignes Visibles;
};

// The texts emptied, the kind blank; the line number and the resource stay.
void ViderLigneImpression(TypeImpressionDiplomeEleve& ALigne);

void RemplirTableImpressionDiplomeEleve(TTableImpressionDiplomeEleve& ATable, IMondeListesEtudiants& AEtudiants,
                                        const std::vector<TRessourceListeEleves>& ARessources,
                                        const TParametresImpressionDiplomeEleve& AParametres);


} // namespace orv
