/*
 * Declares the admission-mode record and its table, whose label index is created along with each
 * table object.
 */
#pragma once
// Admission modes of students (at most 60 characters), unique.

#include "data/xi/XiClientServeurType.h"
#include "values/numerique/ChaineCourte.h"

namespace orv {

struct TypeModaliteAdmission
{
    uint32_t Ident = 0;
    TypeChaineCourte<60> Libelle;

    static const TTypeInfo* TypeInfo();
};

// Including files do not instantiate these templates themselves; they link to the instances made
// in the .cpp.
extern template class TOperationsTypeesXi<TypeModaliteAdmission, TXiClientServeur_>;
extern template class TXiClientServeur<TypeModaliteAdmission>;
class TXiModaliteAdmission_Base : public TXiClientServeur<TypeModaliteAdmission>
{
public:
    ORV_TABLE_XI(TXiModaliteAdmission_Base, TXiClientServeur<TypeModaliteAdmission>)

    uint32_t NumeroArticleDeLibelle(const TypeChaineCourte<60>& ALibelle);

    // The flag true makes the index refuse duplicates. The field is named by text, so renaming
    // Libelle means changing this string too.
    TIndexComparaison<TypeModaliteAdmission>* FIndexParLibelle = CreerIndex(true, {QStringLiteral("Libelle")});
};

class TXiModaliteAdmission : public TXiModaliteAdmission_Base
{
public:
    ORV_TABLE_XI(TXiModaliteAdmission, TXiModaliteAdmission_Base)
};

} // namespace orv
