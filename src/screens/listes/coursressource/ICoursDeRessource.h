#pragma once
// What the courses-of-resource screen, its printouts and the course-summary export ask of the
// courses-of-resource table: a construction with their inputs, the lines in display order and
// the text of a line in each column. A line number from before the last construction, or one
// that names nothing, reads as "no line": false and empty texts.
//
//   ICoursDeRessource& c = ...;
//   if (c.Construire(numeros, presentation, profondeur, deploiement, semaines, debut, fin))
//       for (uint32_t n : c.LignesAffichees(true))
//           ecrire(c.Texte(n, TypeColonneCoursDeRessource::Ressources));
//
// Threads: the user-interface thread only.

#include "data/sql/Couleur.h"
#include "platform/rtl/DateTime.h"
#include "users/parametres/EnumerationsParametresUtilisateur.h"
#include "values/temps/Domaine.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace orv {

struct TypeAffichageCoursDeRessource;

enum class TypeColonneCoursDeRessource : uint8_t {
    Ressources,
    Etudiants,
    TypeEtMatiere,
    Matiere,
    AutresRessources,
    Salles,
    Duree,
    EcartPonderation,
    DureePonderee,
    DureeCursusCourt,
    DureeCursus,
    EcartCursusCourt,
    EcartCursus,
};

class ICoursDeRessource
{
public:
    virtual ~ICoursDeRessource() = default;

    // Rebuilds the table; false when refused (a construction runs) or interrupted.
    virtual bool Construire(const std::vector<uint32_t>& ANumeros, TypeGenreAffichageCoursDeRessource APresentation,
                            uint32_t AProfondeur, TypeDeploiementCoursDeRessource ADeploiement,
                            const TypeDomaine& ASemaines, TDateTime ADateDebut, TDateTime ADateFin) = 0;
    // Frees the table (the screen is left).
    virtual void Liberer() = 0;
    // The line numbers in display order: the extracted ones, or all.
    virtual std::vector<uint32_t> LignesAffichees(bool AExtraitesSeulement) = 0;
    virtual bool LireLigne(uint32_t ANumero, TypeAffichageCoursDeRessource& ALigne) = 0;
    // Shows or hides the line in the cumulated tree (its only field the screen writes); nothing
    // for a line that does not exist.
    virtual void DefinirExtrait(uint32_t ANumero, bool AExtrait) = 0;
    virtual QString Texte(uint32_t ANumero, TypeColonneCoursDeRessource AColonne) = 0;
    // The colour of the line's course type (0 without type, by subject family, or for no line).
    virtual TColor CouleurType(uint32_t ANumero) = 0;
    // The subject of the line (drawn with its name and colour mark), 0 without subject or line.
    virtual uint32_t NumeroMatiere(uint32_t ANumero) = 0;
};

} // namespace orv
