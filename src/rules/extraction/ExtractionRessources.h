#pragma once
// The extraction of everything that is not a course: teachers, classes, parts, groups and
// rooms (EstExtrait of their resource-relation records and of the classes' partitions),
// subjects, modules, cursus and parents (the connected user's sets). Like course marks they
// are display state written straight into memory, never sent to a service; the relation and
// resource cursors are put back after every walk.
//
//   TExtractionRessources e(contexte);
//   e.ExtraireRessources(1);   // "Extraire la sélection" on the current resource list
//
// Threads: the user-interface thread only.

#include "rules/extraction/ContexteExtraction.h"

#include "domain/enums/Enumerations.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace orv {

class TDateTime;
enum class TypeEnsembleExtraits : uint8_t;

class TExtractionRessources
{
public:
    explicit TExtractionRessources(const TContexteExtraction& AContexte) : C(AContexte) {}

    // One record: a room-group-to-room link carries the room's own record along, a
    // class-to-part link the class's partitions.
    void MarquerLigneRelationExtraite(uint32_t ANumeroRelation, bool AValeur);
    // A resource (marking: its mother) with its own record and, unless marking a folded
    // resource, its linked records.
    void MarquerRessourceExtraite(uint32_t ANumeroRessource, bool AValeur);

    // "Tout extraire" (0), "Extraire la sélection" (1), "Enlever la sélection" (2), "Ajouter
    // la sélection" (3: marks nothing), "Extraire les ressources présentes" (4) on the
    // current resource list.
    void ExtraireRessources(int32_t ATag);
    // The resources of the current list's genre busy on that day; the week joins the
    // displayed weeks.
    void ExtraireLesRessourcesDuJour(const TDateTime& ADate);

    // Every teacher whose T1 is over his limit in some week (AParCycle: in some cycle of
    // weeks) is extracted, every other teacher left out; then the display is refreshed.
    void ExtraireEnseignantsDepassementT1(bool AParCycle);

    // Marks exactly the resources of the current list's genre that are in the table.
    void ExtraireRessourcesDuTableau(const std::vector<uint32_t>& ARessources);
    // Only the groups holding one of these classes or parts are extracted.
    void ExtraireLesGroupesDeLaSelection(const std::vector<uint32_t>& ARessources);
    // The resources (and the students) of the course sheet's courses over the displayed
    // weeks, and their subjects; every other resource and student is unmarked.
    void ExtraireRessourcesDeSelectionCours();
    // The same for these courses (the rows selected in the services display).
    void ExtraireRessourcesDesCours(const std::vector<uint32_t>& ACours);
    // The items of the given sub-families: those of at least one, or of all of them.
    void ExtraireDonneesDeFamilles(const std::vector<uint32_t>& ASousFamilles, bool AAuMoinsUne);
    // After the list of that kind started or stopped showing components: the components'
    // records follow their mother's mark.
    void ActualiserExtractionComposantes(TypeGenreListe AListe);

    // After the check of the students in common between parts: exactly these courses become the
    // extracted courses (the sheet reloaded) and every group loses its mark but these.
    void ExtraireCoursEtGroupesConcernes(const std::vector<uint32_t>& ACours, const std::vector<uint32_t>& AGroupes);

    // Students: those with a placed course on that day; every student.
    void ExtraireLesElevesPresents(const TDateTime& ADate);
    bool EleveEstPresentLeJour(uint32_t ANumeroEleve, const TDateTime& ADate);
    void MarquerTousLesEleves(bool AValeur);
    void MarquerEleve(uint32_t ANumeroEleve, bool AValeur);

    // Subjects, modules, cursus and parents: 0 every item, 1 the list's selection, 2 the
    // selection taken out.
    void ExtraireEnsemble(TypeEnsembleExtraits AEnsemble, int32_t AType);
    void ExtraireMatieres(int32_t AType);
    void ExtraireModules(int32_t AType);
    void ExtraireCursus(int32_t AType);
    void ExtraireParents(int32_t AType);
    void MarquerMatiereExtraite(uint32_t ANumero, bool AValeur);
    void MarquerModuleExtrait(uint32_t ANumero, bool AValeur);
    void MarquerCursusExtrait(uint32_t ANumero, bool AValeur);
    void MarquerParentExtrait(uint32_t ANumero, bool AValeur);

    // Whether the list shows the record: a class-to-part link when the class is unfolded, a
    // room-group-to-room link when the group is; any other record.
    bool LigneRelationAffichable(uint32_t ANumeroRelation);

private:
    void MarquerLigneRelationEtLiees(uint32_t ANumeroRessource, bool AValeur);
    bool EstDeployee(uint32_t ANumeroRessource);
    void MarquerPartitionsExtraites(uint32_t ANumeroClasse, bool AValeur);
    // Each shown row of the genre with the resources it stands for, marked by the test.
    void MarquerSelon(TypeGenreRessource AGenre, const std::function<bool(uint32_t)>& ATest);
    uint32_t LigneDeRessource(uint32_t ANumeroRessource);
    std::vector<uint32_t> LignesLiees(uint32_t ANumeroRessource);
    std::vector<uint32_t> TousLesNumeros(TypeEnsembleExtraits AEnsemble);

    TContexteExtraction C;
};

} // namespace orv
