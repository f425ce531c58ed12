#pragma once
// The choice of the modules, or subjects, added to cursus, opened by the cursus detail's
// creation row: the shared selection box lists the modules not yet in every cursus; its frame
// switches it to the subjects, compulsory or optional under a label typed there. The base is
// changed through the cursus services when the box is validated.
//
//   ChoisirElementsDuCursus(contexte, {licence, master});
//   ChoisirMatieresDesLibelles(contexte, {licence}, {langues});   // the subjects behind a label
//
// Threads: the user-interface thread only.

#include "domain/cursus/GenreApport.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <vector>

namespace orv {

class TBaseXiOV;
struct IParametresUtilisateurClient;
struct IServiceCursus;
struct IServiceMatiereCursus;
struct TContexteCursus;

// What the choice reads and asks outside the box.
struct TContexteChoixCursus
{
    const TContexteCursus& Cursus;
    // The user's visibility filter of modules (empty: every module).
    std::function<bool(uint32_t)> ModuleVisible;
    // 0: the extracted subjects the user may see, 1: the others; ascending.
    std::function<std::vector<uint32_t>(int32_t)> MatieresSelonExtraction;
    std::function<IServiceCursus*()> ServiceCursus;
    std::function<IServiceMatiereCursus*()> ServiceMatiereCursus;
    // An alert with one OK button.
    std::function<void(const QString& AMessage, const QString& ATitre)> Alerte;
};

// What the boxes offer over an open base: the user's extracted subjects (AGenre 0) or the others
// (never the base's empty subject), ascending.
std::vector<uint32_t> MatieresSelonExtractionUtilisateur(TBaseXiOV& ABase, IParametresUtilisateurClient& AParametres,
                                                         int32_t AGenre);

void ChoisirElementsDuCursus(const TContexteChoixCursus& AContexte, const std::vector<uint32_t>& ACursus);
// The optional subjects of these choice labels of the cursus (or of the modules with
// ApportModule), chosen in the same box.
void ChoisirMatieresDesLibelles(const TContexteChoixCursus& AContexte, const std::vector<uint32_t>& ACursus,
                                const std::vector<uint32_t>& ALibelles,
                                TypeGenreApport AGenre = TypeGenreApport::ApportCursus);
// The subjects added to modules, from the module detail's creation row.
void ChoisirMatieresDuModule(const TContexteChoixCursus& AContexte, const std::vector<uint32_t>& AModules);

} // namespace orv
