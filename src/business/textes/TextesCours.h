#pragma once
// The short texts that show a course in lists, course details, printed lists and merge fields:
// its place, teachers, public, rooms, grouping, memo lines, owner and last operation; and the
// switch that keeps the course store from stamping changes during bulk work.
//
//   QString t;
//   TCours::TexteSallesCours(base, cours, semaines, parametres, t, champsTri);   // "Labo(3), 101"
//
// Names inside one resource are joined by " - ", resources by ", ". The texts read the base
// handed in; the operations on a course given by number put its course cursor back. What the users layer gives (the user's sort
// fields of rooms, the wording of a user operation) comes through ITextesCoursUtilisateur,
// registered in the process registry of extensions; without it rooms keep the query's order
// and operations have no wording.
// Threads: the user-interface thread only.

#include "core/objet/DictionnaireExtensions.h"
#include "core/objet/IPtr.h"
#include "core/objet/Interface.h"
#include "domain/enums/Enumerations.h"
#include "timetable/visu/LibellesAffichage.h"
#include "timetable/visu/ParametresAffichage.h"
#include "values/temps/Domaine.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace orv {

class TBaseXiOV;

// What the course texts need of the users layer.
struct ITextesCoursUtilisateur : virtual IInterface
{
    ORV_INTERFACE("{E4BD119A-4324-4AA3-8B40-8EE508FE603D}")
    // The numbers of a category in the order of the user's sort fields (unchanged on the grid).
    virtual std::vector<uint32_t> TrierNumerosSelonChampsTri(TypeCategorieRessource ACategorie,
                                                             TypeGenreAffichage AGenre,
                                                             const std::vector<uint32_t>& ANumeros,
                                                             const TypeParamsChampTri& AChampsTri) = 0;
    // The wording of a user operation.
    virtual QString IntituleOperation(uint32_t ANumeroOperation) = 0;
};

inline IPtr<ITextesCoursUtilisateur> DonnerTextesCoursUtilisateur()
{
    return DonnerExtension<ITextesCoursUtilisateur>();
}

namespace TCours {

// Empty for a parent or a non-placeable course; the translation of "SupConstNon_placé3" for
// another unplaced course; else the day, a blank and the start label, then " - " and the end
// label of its last place with AAvecFin.
void TextePlaceCoursCourant(TBaseXiOV& ABase, bool AAvecFin, QString& ATexte);
void NomRegroupementCoursCourant(TBaseXiOV& ABase, QString& ATexte);
// Lines as a list of strings splits them (CR, LF or CR LF; no empty last line); 0 without memo.
uint32_t NombreLignesMemoCoursCourant(TBaseXiOV& ABase);
uint32_t NombreLignesMemoCours(TBaseXiOV& ABase, uint32_t ANumeroCours);
void TexteEnseignantsCoursCourant(TBaseXiOV& ABase, const TypeDomaine& ADomaine,
                                  const TypeParametresAffichage& AParametres,
                                  QString& ATexte);
void TexteEnseignantsCours(TBaseXiOV& ABase, uint32_t ANumeroCours, const TypeDomaine& ADomaine,
                           const TypeParametresAffichage& AParametres,
                           QString& ATexte);
// The groups of the course on the weeks (within its potential weeks); without group, its classes,
// parts and options; in display order. AGenres receives the genres met.
void TextePublicCoursCourant(TBaseXiOV& ABase, const TypeDomaine& ADomaine,
                             const TypeParametresAffichage& AParametresClasse,
                             const TypeParametresAffichage& AParametresGroupe, QString& ATexte,
                             TypeListeGenreRessource& AGenres);
void TextePublicCours(TBaseXiOV& ABase, uint32_t ANumeroCours, const TypeDomaine& ADomaine,
                      const TypeParametresAffichage& AParametresClasse,
                      QString& ATexte, TypeListeGenreRessource& AGenres, const TypeParametresAffichage& AParametresGroupe);
void TextePublicCoursSemaine(TBaseXiOV& ABase, uint32_t ANumeroCours, uint32_t ASemaine, bool AAvecGroupes,
                             QString& ATexte,
                             const TypeParametresAffichage& AParametresClasse,
                             const TypeParametresAffichage& AParametresGroupe);
// A room booked n times in a row is named once followed by "(n)"; with AAvecVirgule even the
// first name follows ", ". AProtegee tells whether one of the rooms is protected against the
// connected user.
void TexteSallesCoursCourant(TBaseXiOV& ABase, const TypeDomaine& ADomaine, const TypeParametresAffichage& AParametres,
                             const TypeParamsChampTri& AChampsTri, QString& ATexte, bool AAvecVirgule, bool& AProtegee);
void TexteSallesCoursCourantSelonParametres(TBaseXiOV& ABase, const TypeDomaine& ADomaine,
                                            const TypeParametresAffichage& AParametres,
                                            const TypeParamsChampTri& AChampsTri, QString& ATexte);
void TexteSallesCours(TBaseXiOV& ABase, uint32_t ANumeroCours, const TypeDomaine& ADomaine,
                      const TypeParametresAffichage& AParametres,
                      QString& ATexte, const TypeParamsChampTri& AChampsTri);
void NomProprietaireCoursCourant(TBaseXiOV& ABase, QString& ATexte);
void IntituleDerniereModificationCoursCourant(TBaseXiOV& ABase, QString& ATexte);
uint32_t NumeroSiteCoursCourant(TBaseXiOV& ABase);
// False suspends the stamping of course changes once more; true lifts one suspension (never
// below none).
void AutoriserMarquageModificationsCours(bool AAutoriser);

} // namespace TCours

} // namespace orv
