#pragma once
// The creation run of the course creation from a cursus: each checked course line with
// sessions and weeks gives ExCours courses of the resource, each made through the course
// service in its own transaction, then given its course type, its template and its cursus. A
// copy the service refuses is skipped and the run goes on; a copy that misses its type,
// template or cursus stays, and the account names it with the service's reasons.
//
//   const TypeBilanCreationCoursDuCursus b = CreerLesCours(base, lignes.Ressource(), lignes.Liste());
//   if (!b.EstComplet()) Information(TexteBilanCreationCoursDuCursus(b));
//
// Threads: the user-interface thread only.

#include <QString>
#include <QStringList>



#include <cstdint>
#include <vector>

namespace orv {

class TBaseXiOV;
class TListeAffichage;

struct TypeBilanCreationCoursDuCursus
{
    // Copies asked by the checked lines.
    int32_t Demandes = 0;
    // The courses made, in creation order.
    std::vector<uint32_t> Crees;
    // The courses made that lack their type, template or cursus, with what they lack.
    std::vector<uint32_t> Incomplets;
    QStringList DescriptionsIncomplets;
    // The distinct reasons the service gave for what it refused (a copy, a template, a cursus).
    QStringList Raisons;

    bool EstComplet() const { return int32_t(Crees.size()) == Demandes && Incomplets.empty(); }
};

// Runs under the connected user's course-creation operation; ARessource is the promotion, TD
// or option of the lines.
TypeBilanCreationCoursDuCursus CreerLesCours(TBaseXiOV& ABase, uint32_t ARessource, const TListeAffichage& ALignes);

// "3 cours créés sur les 4 demandés." and, on lines of their own, the courses left incomplete,
// then the service's reasons.
QString TexteBilanCreationCoursDuCursus(const TypeBilanCreationCoursDuCursus& ABilan);

} // namespace orv
