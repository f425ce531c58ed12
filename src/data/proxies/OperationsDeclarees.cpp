/*
 * Holds the signature-independent part of an operation list: a name count check, storage in
 * declaration order, and the search from a member function back to its index.
 */
#include "data/proxies/OperationsDeclarees.h"
#include "platform/rtl/Possede.h"

namespace orv {

TAdaptateurOperationDeclaree::TAdaptateurOperationDeclaree(const char* ANom, std::initializer_list<TNomParametre> ANoms,
                                                           size_t ANombreParametres)
    : FNom(QString::fromUtf8(ANom)), FNoms(ANoms)
{
    if (FNoms.size() != ANombreParametres)
        RefuserNomsParametres(FNom);
}

TAdaptateurOperationDeclaree::~TAdaptateurOperationDeclaree() = default;

void TOperationsService::AjouterAdaptateur(const char* ANom, Possede<const IAdaptateurOperation> AAdaptateur)
{
    // The position taken here is the operation's index, so the order of calls matters; copies of
    // the list share the adapter.
    FOperations.push_back({QString::fromUtf8(ANom), std::shared_ptr<const IAdaptateurOperation>(AAdaptateur.release())});
}

int32_t TOperationsService::IndiceDeMethode(const std::type_info& AType, const void* AMethode) const
{
    // The first match wins: a method declared at 2 and 5 gives 2.
    for (size_t i = 0; i < FOperations.size(); ++i)
        if (FOperations[i].Adaptateur->DeclareeAvec(AType, AMethode))
            return int32_t(i);
    return -1;
}

} // namespace orv
