#pragma once
// Whether a selection command's change asks the current list to be sorted again: only when the
// user sorts that kind of list on the column the command changed (the teacher, class, group and
// room lists; other lists and fields never).
//
//   if (ListeARetrierApresCommande(TypeGenreListe::GL_Salle, TypeChampCommandeSelection::Site, tri))
//       liste->ActualiserListe();
//
// Threads: any.

#include <cstdint>

namespace orv {

enum class TypeGenreListe : uint8_t;
enum class TypeChampCommandeSelection : uint8_t;
struct TParametresUtilisateurAffichageTri;

[[nodiscard]] bool ListeARetrierApresCommande(TypeGenreListe AGenre, TypeChampCommandeSelection AChamp,
                                              const TParametresUtilisateurAffichageTri& ATri);

} // namespace orv
