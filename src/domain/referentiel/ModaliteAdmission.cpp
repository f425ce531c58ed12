/*
 * Describes the admission-mode record and finds a mode's number from its label through the unique
 * label index. The label is a short string of bounded length, in the record as in the search.
 */
#include "domain/referentiel/ModaliteAdmission.h"

#include "values/types/DescripteurType.h"

namespace orv {

const TTypeInfo* TypeModaliteAdmission::TypeInfo()
{
    // Built on the first call and kept for the whole run, so the returned pointer stays valid.
    static const TTypeInfo ti = ORV_RECORD(TypeModaliteAdmission, 126,
                                           ORV_CHAMP(TypeModaliteAdmission, Ident, TypeInfoCardinal()),
                                           ORV_CHAMP(TypeModaliteAdmission, Libelle, TypeInfoChaineCourte<60>()));
    return &ti;
}

uint32_t TXiModaliteAdmission_Base::NumeroArticleDeLibelle(const TypeChaineCourte<60>& ALibelle)
{
    TypeModaliteAdmission masque;
    // A text over 60 characters was already cut when ALibelle was built, just as a stored label
    // is.
    masque.Libelle = ALibelle;
    return FIndexParLibelle->TrouverNumero(masque);
}

// The client-server instances of the tables above and their meta-classes, made here once.
template class TOperationsTypeesXi<TypeModaliteAdmission, TXiClientServeur_>;
template class TXiClientServeur<TypeModaliteAdmission>;
ORV_TABLE_XI_DEFINIE(TXiModaliteAdmission_Base, TXiClientServeur<TypeModaliteAdmission>)
ORV_TABLE_XI_DEFINIE(TXiModaliteAdmission, TXiModaliteAdmission_Base)

} // namespace orv
