#pragma once
// The texts of the teacher and promotion lists that follow the user's choices handed in the
// list's context: names by the display labels, a teacher's diplomas, a resource's subjects with
// their colours, the occupancy values in the user's display kind and the visible flag.
//
//   const QString nom = NomEnseignantSelonLibelles(contexte, prof);
//   TListeNomEtCouleur matieres;
//   NomsEtCouleursMatieresRessource(contexte, prof, matieres);
//
// Reads the open base. Threads: the user-interface thread only.

#include <QString>

#include <cstdint>

namespace orv {

struct TContexteListesRessources;
struct TypeDomaine;
class TListeNomEtCouleur;

// The teacher's name by the user's labels of teachers in lists, parts joined by " - ".
QString NomEnseignantSelonLibelles(const TContexteListesRessources& AContexte, uint32_t AProfesseur);
// The name of a class, TD or option by the user's labels of promotions in lists.
QString NomClasseSelonGenreEtLibelles(const TContexteListesRessources& AContexte, uint32_t ARessource);
// The teacher's diplomas by the user's labels and sort fields: the promotions and parts, then the
// groups, joined by ", ".
QString StrDiplomesProfesseur(const TContexteListesRessources& AContexte, uint32_t AProfesseur);
// The resource's subjects, named by the user's labels and in the order of his sort fields, each
// with its colour.
void NomsEtCouleursMatieresRessource(const TContexteListesRessources& AContexte, uint32_t ARessource,
                                     TListeNomEtCouleur& ANomsEtCouleurs);
// An occupancy of AMinutes over the weeks as the user chose to read it (value and available
// time, rate, or the duration alone); empty for 0.
QString TexteOccupationListe(const TContexteListesRessources& AContexte, uint32_t ARessource, int32_t AMinutes,
                             const TypeDomaine& ASemaines);
// The resource's visible flag for the user (true when the context says nothing).
bool RessourceVisibleListe(const TContexteListesRessources& AContexte, uint32_t ARessource);

} // namespace orv
