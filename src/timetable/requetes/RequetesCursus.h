#pragma once
// TRequetesCursus: cursus, modules and their subjects: total durations, the cursus data of a
// resource, the subjects of an element (a cursus or a module), subjects or modules common to
// several elements, label checks.
// Reads the base's tables and never changes them; holds references it does not own. Reads of
// articles that must exist raise EExceptionArticleInexistant; the others skip what is missing.

#include "data/basexi/BaseXi.h"
#include "domain/cursus/GenreApport.h"
#include "values/conteneurs/Ensemble.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace orv {

class TXiApportCursus;
class TXiCursus;
class TXiLibelleMatiereCursus;
class TXiMatiereCursus;
class TXiModule;
class TXiPersonnalisationCursus;
class TXiRelationCursusModule;
class TXiRessourceCursus;

class TRequetesCursus : public TRequetesXi
{
public:
    TRequetesCursus(TXiCursus* AXiCursus,
        TXiModule* AXiModule,
        TXiRelationCursusModule* AXiRelationCursusModule,
        TXiMatiereCursus* AXiMatiereCursus,
        TXiApportCursus* AXiApportCursus,
        TXiPersonnalisationCursus* AXiPersonnalisationCursus,
        TXiRessourceCursus* AXiRessourceCursus,
        TXiLibelleMatiereCursus* AXiLibelleMatiereCursus);

    using TEnsembleCardinal = TEMPLATE_ENSEMBLE<uint32_t>;

    // Durations: the quotas of the readable contributions of a subject-cursus; summed over a
    // module's subject-cursus; over a cursus's modules and its own subject-cursus.
    int32_t DureeTotaleMatiereCursus(uint32_t ANumeroMatiereCursus) const;
    int32_t DureeTotaleModule(uint32_t ANumeroModule) const;
    int32_t DureeTotaleCursus(uint32_t ANumeroCursus) const;
    // The quota × 36 of the first contribution of the resource (NumerosApportsCursusDeRessource)
    // of that course type and subject; 0 when none.
    int32_t DureeMatiereDeTypeDansCursusDeRessource(uint32_t ANumeroRessource, uint32_t ANumeroMatiere,
                                                    uint32_t ANumeroType) const;

    // The contributions chosen by the personalisations of each cursus of the resource, in that
    // order, duplicates kept (contributions that no longer exist left out).
    std::vector<uint32_t> NumerosApportsCursusDeRessource(uint32_t ANumeroRessource) const;
    // The subject-cursus of the resource-cursus's cursus and of its modules; empty when it
    // cannot be read.
    TEnsembleCardinal NumerosMatiereCursusDeRessourceCursus(uint32_t ANumeroRessourceCursus) const;
    // The subjects of the resource's contributions.
    TEnsembleCardinal NumerosMatieresDesCursusDeLaRessource(uint32_t ANumeroRessource) const;
    // The subject of the contribution's subject-cursus; 0 when it cannot be read.
    uint32_t NumeroMatiereDeLApportCursus(uint32_t ANumeroApportCursus) const;

    // The subjects of a module, or of a cursus (with those of its modules when AAvecHorsModules).
    TEnsembleCardinal NumerosMatieresDeLElementDuGenre(uint32_t ANumeroElement, TypeGenreApport AGenre,
                                                       bool AAvecHorsModules) const;
    // The same, keeping the subjects whose subject-cursus in the element itself is compulsory.
    TEnsembleCardinal NumerosMatieresObligatoiresDeLElementDuGenre(uint32_t ANumeroElement, TypeGenreApport AGenre,
                                                                   bool AAvecHorsModules) const;
    // The subjects of the element (and of a cursus's modules unless AUniquementHorsModules) whose
    // subject-cursus has that nature and, when optional, exactly that label (case counts).
    TEnsembleCardinal NoMatieresDeLElementDuGenreDeNatureEtLibelle(uint32_t ANumeroElement, TypeGenreApport AGenre,
                                                                   TypeNatureApport ANature, const QString& ALibelle,
                                                                   bool AUniquementHorsModules) const;
    // The subjects (modules of a cursus included) common to every element; empty for none.
    TEnsembleCardinal MatieresCommunesAuxElementsDuGenre(const std::vector<uint32_t>& ANumerosElements,
                                                         TypeGenreApport AGenre) const;
    // The modules common to every cursus; empty for none.
    TEnsembleCardinal ModulesCommunsAuxCursus(const std::vector<uint32_t>& ANumerosCursus) const;
    // Whether the subject is found by NoMatieresDeLElementDuGenreDeNatureEtLibelle in every
    // element (true for none).
    bool LaMatiereEstDansTousLesElementsDuGenre(uint32_t ANumeroMatiere, TypeGenreApport AGenreApport,
                                                TypeNatureApport ANature, const QString& ALibelle,
                                                const std::vector<uint32_t>& AListeElements,
                                                bool AUniquementHorsModules) const;
    // Whether the module belongs to every cursus (true for none).
    bool LeModuleEstDansTousLesCursus(uint32_t ANumeroModule, const std::vector<uint32_t>& AListeCursus) const;
    // Whether the subject-cursus is the cursus's own or one of its modules'.
    bool LaMatiereCursusEstDansLeCursus(uint32_t ANumeroCursus, uint32_t ANumeroMatiereCursus) const;

    // Whether every element has a subject-cursus of the genre (a cursus's modules' too unless
    // AUniquementHorsModules) carrying a label of that text.
    bool LeLibelleMatCursusEstDansTsLesElements(const QString& ALibelle, const std::vector<uint32_t>& AListeElements,
                                                TypeGenreApport AGenre, bool AUniquementHorsModules) const;
    // The label of the element's first optional subject-cursus whose label has that text (case
    // ignored); 0 when none.
    uint32_t NumeroLibelleMatiereAuChoixDeNomPourLElementDuGenre(uint32_t ANumeroElement, TypeGenreApport AGenre,
                                                                 const QString& ALibelle) const;
    // The element, and its genre, of the first subject-cursus carrying the label; 0 and
    // ApportModule when none does.
    uint32_t NumeroElementDeLibelleMatiereCursus(uint32_t ALibelle) const;
    TypeGenreApport GenreApportDeLibelleMatiereCursus(uint32_t ALibelle) const;
    // Whether every label (false for none), or one label, is carried by a subject-cursus of the
    // subject.
    bool TousLesLibellesOntLaMatiere(const std::vector<uint32_t>& ANumsLibelles, uint32_t ANumeroMatiere) const;
    bool AuMoinsUnLibelleALaMatiere(const std::vector<uint32_t>& ANumsLibelles, uint32_t ANumeroMatiere) const;

    // Checks before cursus data change: whether a cursus (or a module of one) has the subject,
    // or a subject-cursus carrying a label of that text; the same for one module.
    bool VerificationMatiereExisteDansLesCursus(uint32_t ANumeroMatiere,
                                                const std::vector<uint32_t>& ATableauCursus) const;
    bool VerificationLibelleExisteDansLesCursus(const QString& ALibelle,
                                                const std::vector<uint32_t>& ATableauCursus) const;
    bool VerificationLibelleExisteDansLeModule(const QString& ALibelle, uint32_t ANumeroModule) const;

protected:
    TXiCursus* FXiCursus;
    TXiModule* FXiModule;
    TXiRelationCursusModule* FXiRelationCursusModule;
    TXiMatiereCursus* FXiMatiereCursus;
    TXiApportCursus* FXiApportCursus;
    TXiPersonnalisationCursus* FXiPersonnalisationCursus;
    TXiRessourceCursus* FXiRessourceCursus;
    TXiLibelleMatiereCursus* FXiLibelleMatiereCursus;

private:
    // The subject-cursus of the element of the genre.
    std::vector<uint32_t> MatieresCursusDe(uint32_t ANumeroElement, TypeGenreApport AGenre) const;
    // The subject-cursus of the element, and of a cursus's modules when AAvecModules.
    std::vector<uint32_t> MatieresCursusAvecModules(uint32_t ANumeroElement, TypeGenreApport AGenre,
                                                    bool AAvecModules) const;
    std::vector<uint32_t> ModulesDuCursus(uint32_t ANumeroCursus) const;
    // Whether one of the subject-cursus (each must exist) carries one of the labels.
    bool PorteUnLibelle(const std::vector<uint32_t>& AMatieresCursus, const std::vector<uint32_t>& ALibelles) const;
};

} // namespace orv
