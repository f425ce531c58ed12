#pragma once
// TRequetesClasses: classes (promotions), their parts (TD and Option), partitions and groups:
// the parts of a class (relations from the class to each part), the groups that contain a
// resource, the parts of a class under a sub-family of a family, shared calendars.
// Reads the base's tables and never changes them; holds references it does not own.

#include "data/basexi/BaseXi.h"
#include "values/conteneurs/EnsembleCardinal.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace orv {

class TXiRelationFamille;
class TXiRelationRessourcePartition;
class TXiRelationRessources;
class TXiRessource;

class TRequetesClasses : public TRequetesXi
{
public:
    TRequetesClasses(TXiRessource* AXiRessource, TXiRelationRessources* AXiRelationRessources,
                     TXiRelationFamille* AXiRelationFamille, TXiRelationRessourcePartition* AXiRelRessourcePartition);

    // The TD and Option parts of a class; empty for another resource.
    EnsembleCardinal ListeTdsOptionsDeClasseNumero(uint32_t ANumeroClasse) const;
    // The TD parts only.
    EnsembleCardinal ListeTdsDeClasseNumero(uint32_t ANumeroClasse) const;
    // The relations from the class to its parts; the resource must exist
    // (EExceptionArticleInexistant).
    EnsembleCardinal ListeRelationsTdsOptionsDeClasseNumero(uint32_t ANumeroClasse) const;
    // The other parts of the part's partition, ascending.
    std::vector<uint32_t> NumerosTDDeLaMemePartition(uint32_t ANumeroTD) const;
    // The groups containing a class or part (never the blank group), ascending.
    std::vector<uint32_t> ListeGroupesDeRessourceNumero(uint32_t ANumRessource) const;
    // Both must exist (EExceptionArticleInexistant).
    bool LaRessourceNumeroEstDansLeGroupeNumero(uint32_t ANumRessource, uint32_t ANumGroupe) const;
    // The parts of the class placed in that sub-family (rubric) of the family, for classes; rubric
    // 0 counts the parts in no sub-family of the family. The class must exist.
    int32_t NombreTDOptDeLaClassePourLaRubrique(uint32_t ANumeroClasse, uint32_t ANumeroFamille,
                                                uint32_t ANumeroRubrique) const;
    // A resource of the partition named exactly so (case and accents count).
    bool IlExisteUneRessourceDeNomEtPartition(const QString& ANomRessource, uint32_t ANumeroPartition) const;
    // The resources that exist all have the calendar of the first one.
    bool LesRessourcesOntLeMemeCalendrier(const std::vector<uint32_t>& ANumerosRessources) const;
    // The class of a part (0 without partition), the resource itself otherwise, 0 when missing.
    uint32_t NumeroMere(uint32_t ANumeroRessource) const;

protected:
    TXiRessource* FXiRessource;
    TXiRelationRessources* FXiRelationRessources;
    TXiRelationFamille* FXiRelationFamille;
    TXiRelationRessourcePartition* FXiRelRessourcePartition;

private:
    // The relations from the class to its parts, in index order, while AGarder accepts their
    // genre.
    template <class Garder, class F>
    void ParcourirParties(uint32_t AClasse, Garder AGarder, F AAction) const;
};

} // namespace orv
