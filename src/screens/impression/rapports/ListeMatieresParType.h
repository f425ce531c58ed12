#pragma once
// TListeMatieresParType: the shape shared by the printed lists of subjects with their credits
// and the contribution of each course type (the subjects of modules, the detail of cursus): the
// resources the list covers and their labels, text columns fixed on the left of every page, then
// the credits and one column a course type walked over as many pages as they need. Widths: W is
// " 9999h99 " in the bold list font; each fixed column a multiple of W, the others the visible
// width less the fixed ones shared by the course types and the credits, kept within W..2 W.
// A list of its own (TListeMatieresDe its kind of line) sets its fixed columns and reads its rows.
//
//   TListeMatieresModules(modules, source, blocs)
//       : TListeMatieresDe(modules, source.Types, source.LibelleModule, {{KColonneMatiere, 4}, ...}, blocs,
//                          source.Lignes)
//
// Threads: the user-interface thread only.

#include "printing/listesimprimables/ListeImprimable.h"
#include "screens/impression/rapports/TypeCoursImp.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace orv {

class TListeMatieresParType : public TListeParcoursColonnes
{
public:
    // A column fixed on the left: its identifier and its width in W.
    struct TColonneFixe
    {
        int32_t Identifiant = 0;
        int32_t Largeur = 0;
    };

    const std::vector<uint32_t>& Ressources() const { return FRessources; }
    const std::vector<TTypeCoursImp>& Types() const { return FTypes; }
    // The fixed columns take the identifiers 0..n-1, the credits n, the course type of rank k n+1+k.
    int32_t ColonneECTS() const { return int32_t(FColonnesFixes.size()); }
    int32_t ColonneType() const { return ColonneECTS() + 1; }
    // The course type of a column, none for another column.
    const TTypeCoursImp* TypeDeColonne(int32_t AIdentifiant) const;
    // The labels of the list's resources joined by ", ".
    QString Libelles() const;

protected:
    // The types and the labels outlive the list.
    TListeMatieresParType(const std::vector<uint32_t>& ARessources, const std::vector<TTypeCoursImp>& ATypes,
                          const std::function<QString(uint32_t)>& ALibelle, std::vector<TColonneFixe> AColonnesFixes,
                          bool ABlocsEntiers);

    void DefinirColonnesAParcourir(TBlocImpression& ABloc) override;

private:
    std::vector<uint32_t> FRessources;
    const std::vector<TTypeCoursImp>& FTypes;
    const std::function<QString(uint32_t)>& FLibelle;
    std::vector<TColonneFixe> FColonnesFixes;
};

// A list of subjects over its own kind of line, which it reads from its source for its
// resources when it is made.
template <class TLigne>
class TListeMatieresDe : public TListeMatieresParType
{
public:
    using TLecture = std::function<std::vector<TLigne>(const std::vector<uint32_t>& ARessources)>;

    const std::vector<TLigne>& Lignes() const { return FLignes; }

protected:
    TListeMatieresDe(const std::vector<uint32_t>& ARessources, const std::vector<TTypeCoursImp>& ATypes,
                     const std::function<QString(uint32_t)>& ALibelle, std::vector<TColonneFixe> AColonnesFixes,
                     bool ABlocsEntiers, const TLecture& ALignes)
        : TListeMatieresParType(ARessources, ATypes, ALibelle, std::move(AColonnesFixes), ABlocsEntiers)
    {
        if (ALignes)
            FLignes = ALignes(Ressources());
        NombreElementsVertical = int32_t(FLignes.size());
    }

private:
    std::vector<TLigne> FLignes;
};

} // namespace orv
