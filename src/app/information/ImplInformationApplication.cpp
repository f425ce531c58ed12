/*
 * Keeps the product identifier and version given at construction and formats versions through
 * TypeVersion; the other fields keep their defaults until a derived class sets them.
 */
#include "app/information/ImplInformationApplication.h"

namespace orv {

TInformationApplication::TInformationApplication(const QString& AIDNomProduit, const TypeVersion& AVersion)
    : FVersion(AVersion), FIDNomProduit(AIDNomProduit)
{
}

QString TInformationApplication::NumeroVersionEnChaine(const TypeVersion& AVersion, int32_t ANiveau,
                                                        const QString& ALibelleForce)
{
    return AVersion.EnChaine(true, ANiveau, ALibelleForce);
}

} // namespace orv
