#pragma once
// The rows of the teaching-team print: one list per promotion or room, or one list for all of
// them. A list is its heading (the resources' names cut into lines of the page, a blank line),
// the table's title line, then the shown lines of the teaching team. The lists are laid out in
// pages of a fixed number of rows: a list shorter than a page is not cut unless one list a page
// is asked, a page that starts inside a list repeats its title line (and, with one list per
// resource, its names marked continued). A resource whose team shows no line prints nothing.
// One list for all has at least as many lines as resources: empty undrawn lines make up the
// difference. Page n belongs to the resource of its first row.
//
//   TTableImpressionEquipe table;
//   RemplirTableImpressionEquipe(table, ressources, parametres);
//
// Threads: the user-interface thread only.

#include "domain/enums/Enumerations.h"
#include "screens/impression/listes/MondeImpressionEquipePedagogique.h"
#include "screens/impression/listes/TableLignesImpression.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace orv {

enum class TypeMarqueurEquipe : uint8_t { LigneRessource, LigneTabEntete, LigneTabRessource, Vide };

struct TypeImpressionEquipe
{
    // The row's key in the table.
    uint32_t NumeroLigne = 0;
    TypeMarqueurEquipe Marqueur = TypeMarqueurEquipe::Vide;
    // The resource of a one-resource list: set on its names lines, carried by the rows after.
    uint32_t NumeroRessource = 0;
    TypeGenreRessource InfosGenre = TypeGenreRessource::Classe;
    // One line of the resources' names.
    QString StrRessource;
    // The teacher, the subject and the duration, or the column titles.
    QString StrEnsNom;
    QString StrEnsMatiere;
    QString StrEnsDuree;
    // 1 the teacher, 2 with a subject, 3 with a personalised subject.
    uint32_t Niveau = 1;
    // The team line is drawn (a padding line of one list for all is not).
    bool BCadre = true;
};

using TTableImpressionEquipe = TTableLignesImpression<TypeImpressionEquipe>;

struct TParametresTableEquipe
{
    bool UneListeParRessource = true;
    bool UneListeParPage = true;
    int32_t LignesParPage = 60;
    // The genre of a row that names no resource (promotion or room, by the list printed).
    TypeGenreRessource GenreParDefaut = TypeGenreRessource::Classe;
    // Appended to the names of a heading repeated on a new page (" Suite").
    QString MarqueSuite;
    QString TitreNom;
    QString TitreMatiere;
    QString TitreDuree;
    // The shown lines of the team of those resources together.
    std::function<std::vector<TLigneEquipeImp>(const std::vector<TRessourceEquipeImp>&)> Equipe;
    // The names text cut into lines of the page (unset: one line).
    std::function<QStringList(const QString&)> DecouperNoms;
};

// 90 minutes give "1h30".
QString TexteDureeEquipe(uint32_t AMinutes);

void RemplirTableImpressionEquipe(TTableImpressionEquipe& ATable, const std::vector<TRessourceEquipeImp>& ARessources,
                                  const TParametresTableEquipe& AParametres);

// The resource of the first row of page APage; none past the rows or for a list of all.
std::optional<uint32_t> RessourceDeLaPageEquipe(const TTableImpressionEquipe& ATable, int32_t APage,
                                                int32_t ALignesParPage);

} // namespace orv
