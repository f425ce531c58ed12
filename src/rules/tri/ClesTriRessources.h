#pragma once
// The sort key of each column of the teacher, class, group and room lists: one table per
// column type, one function per column (74, 25, 11 and 19), each reading the resource being
// sorted through TContexteCleTri. A function that answers nothing leaves the row's previous
// key (the placeholder columns).
//
// Ranks are positions, from 1, in an index of the resource table; the name rank is the rank
// by genre, name and code, the code rank by genre, code and name. Keys that sort "after every
// other" add the number of resources, or use 2147483647.
//
//   TContexteCleTri c{base, parametres, &cfa};
//   c.Positionner(professeur);
//   std::optional<int32_t> cle = ClesTriProfs()[size_t(TypeColonneProf::ColProfCode)](c);
//
// Threads: the user-interface thread only.

#include "domain/ressources/Ressource.h"
#include "rules/noms/NomsRessources.h"
#include "users/parametres/ColonnesListesRessources.h"

#include <QStringList>

#include <array>
#include <cstdint>
#include <functional>
#include <optional>

namespace orv {

class TBaseXiOV;
class TControleCFA;
struct IParametresUtilisateurClient;

inline constexpr int32_t CleTriVide = -2147483647;
inline constexpr int32_t CleTriMax = 2147483647;

class TContexteCleTri
{
public:
    TContexteCleTri(TBaseXiOV& ABase, const IParametresUtilisateurClient& AParametres, TControleCFA* ACFA = nullptr);

    // The resource whose keys are asked next.
    void Positionner(uint32_t ARessource);

    TBaseXiOV& Base;
    const IParametresUtilisateurClient& Parametres;
    // The teachers' apprenticeship figures, computed by Positionner; none: those keys are 0.
    TControleCFA* CFA;
    // Actualised quotas rather than stored ones (the user's choice).
    bool Actualise = false;
    uint32_t Numero = 0;
    TypeRessource R;
    int32_t NombreRessources = 0;
    // A class row of one of its parts (a TD or an option).
    bool LignePartie = false;
    // The resource-visibility record of a resource: its flag, nothing without a record (the
    // visible keys then keep the row's key); none given: no record.
    std::function<std::optional<bool>(uint32_t)> EstVisible;
    // On the display "OCCUPATION", the row totals of its occupancy list; empty on another
    // display (the period occupation is then read).
    TTotalOccupation TotalOccupation;
    // Whether a resource is protected against the connected user; by default the open base's
    // protections.
    std::function<bool(uint32_t)> ProtegeePourUtilisateurConnecte;
    // The head-count of a resource computed from its students over the weeks; by default the
    // base's table of computed head-counts.
    std::function<uint32_t(uint32_t, const TypeDomaine&)> EffectifCalcule;
    // The long labels of classes or rooms in alphabetical order, and the resource's own, given
    // by the sort that needs them.
    QStringList LibellesLongs;
    QString LibelleLong;

    int32_t RangNom() const;
    int32_t RangCode() const;
    int32_t RangNomPrenomCode() const;
    bool AvecCode() const { return !R.Code.trimmed().isEmpty(); }
};

using TCleTri = std::optional<int32_t> (*)(const TContexteCleTri&);

const std::array<TCleTri, TColonnesListe<TypeColonneProf>::Nombre>& ClesTriProfs();
const std::array<TCleTri, TColonnesListe<TypeColonneClasse>::Nombre>& ClesTriClasses();
const std::array<TCleTri, TColonnesListe<TypeColonneGroupe>::Nombre>& ClesTriGroupes();
const std::array<TCleTri, TColonnesListe<TypeColonneSalle>::Nombre>& ClesTriSalles();

// The family key of an element of that kind: its sub-families' ranks (four at most, each
// below 100) in the family of the user's current rank for the kind, else a key after every
// element filed there, in name order.
int32_t ValeurTriFamille(const TContexteCleTri& AContexte, uint32_t AElement, TypeGenreFamilles AGenre);

} // namespace orv
