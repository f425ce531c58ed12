/*
 * Reads two texts from the establishment table of the base handed in, through a lookup by number
 * that may yield no article, so both methods test the pointer before reading a field.
 */
#include "mail/publipostage/EtablissementMessage.h"

#include "domain/etablissements/Etablissement.h"
#include "mail/publipostage/internal/ArticleParNumero.h"
#include "timetable/base/BaseXiOV.h"

namespace orv {

QString TEtablissement::StrNomEtablissementPrincipal(const TBaseXiOV& ABase)
{
    TXiEtablissement* table = ABase.XiEtablissement();
    // The table itself is tested first because the number to look up is read from it.
    const TypeEtablissement* e =
        table ? publipostage::ArticleParNumero<TypeEtablissement>(table, table->FNumeroEtablissementPrincipal) : nullptr;
    return e && !e->Nom.isEmpty() ? e->Nom : TXiEtablissement::NomEtablissementParDefaut();
}

QString TEtablissement::StrNumeroRNE(const TBaseXiOV& ABase, uint32_t ANumeroEtablissement)
{
    const TypeEtablissement* e = publipostage::ArticleParNumero<TypeEtablissement>(ABase.XiEtablissement(), ANumeroEtablissement);
    return e ? e->NumeroRNE : QString();
}

} // namespace orv
