#pragma once
// What a list grouped under the sub-families of one kind's family reads besides its records (the
// subject list, the cursus and module lists): the family of an ident, the sub-families that hold a
// record and their names, the text of a record's sub-families, the users behind the owners and the
// user's unfolded headings. CompleterContexteFamillesListe fills what is left empty from the open
// base, the families being those of that kind; tests hand in their own.
//
//   struct TContexteAffichageListeMatiere : TContexteFamillesListe { ... };
//   CompleterContexteFamillesListe(contexte, base, TypeGenreFamilles::GF_Matieres);
//
// Threads: the user-interface thread only.

#include <QString>

#include <cstdint>
#include <functional>
#include <vector>

namespace orv {

class IRubriquesDeployees;
class TBaseXiOV;
enum class TypeGenreFamilles : uint8_t;

struct TContexteFamillesListe
{
    // The family of an ident (0 when none).
    std::function<uint32_t(uint32_t AIdentFamille)> NumeroFamilleDIdent;
    // The sub-families of the family that hold the record, ascending, each once.
    std::function<std::vector<uint32_t>(uint32_t AFamille, uint32_t AElement)> SousFamillesDElement;
    std::function<QString(uint32_t ASousFamille)> NomSousFamille;
    // The names of the record's sub-families in the family of that rank, joined by ", ".
    std::function<QString(uint32_t ARangFamille, uint32_t AElement)> TexteSousFamilles;
    // The user copy's original still is a user (a group) of the users base.
    std::function<bool(uint32_t ACopieUtilisateur)> CopieUtilisateurExiste;
    std::function<bool(uint32_t ACopieGroupe)> CopieGroupeExiste;
    // The user's unfolded headings of the kind's families, read and written.
    std::function<bool(uint32_t ARubrique)> RubriqueDeployee;
    IRubriquesDeployees* Rubriques = nullptr;
};

// ABase outlives the context.
void CompleterContexteFamillesListe(TContexteFamillesListe& AContexte, TBaseXiOV& ABase, TypeGenreFamilles AGenre);

} // namespace orv
