#pragma once
// TParametresBaseOV: the base of every parameter block of the application's bases (time grid,
// configuration, teacher statuses and the others). A typed parameter set that also describes
// itself to the SQL export: by default it has no SQL table (GetInfosStructure answers false)
// and exports one record.
//
// Each block keeps its fields as public members named as stored (F...): its stored layout reads
// and writes them directly. Every other change goes through the block's setters, which back the
// block up for the open transactions, send a modification command and, for some, publish the
// change (see TParametresBase).

#include "core/objet/MetaClasse.h"
#include "data/sql/StructureTable.h"
#include "values/types/ParametresBase.h"

namespace orv {

class TParametresBaseOV : public TParametresBase, public virtual IGestionStructureParam
{
public:
    ORV_META_CLASSE(TParametresBaseOV, TParametresBase)
    ORV_INTERFACES(TParametresBase, IGestionStructureParam)

    bool GetInfosStructure(TAssociationStringObject& AStructuresTable, TStructureTable* AInfos) override;
    void GetValeursStructure(TDictionnaireStructureChamp& AChamps, int32_t ANumeroEnregistrement) override;
    int32_t NombreEnregistrements() override;

protected:
    // Publishes the change of one field to the subscribers of parameter blocks, after
    // modification, under AClef; nothing when the block has no publisher.
    void PublierApresModification(const QString& AClef, void* AValeur);
};

} // namespace orv
