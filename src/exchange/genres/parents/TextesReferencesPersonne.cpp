/*
 * Turns the reference numbers held in a person's record into text through one pattern: the number
 * is tested, the row is read from the base, and one of its texts is returned. Nothing is stored or
 * created.
 */
#include "exchange/genres/parents/TextesReferencesPersonne.h"

#include "domain/referentiel/Civilite.h"
#include "domain/referentiel/Lieu.h"
#include "domain/referentiel/ModaliteAdmission.h"
#include "domain/referentiel/Pays.h"
#include "domain/referentiel/Province.h"
#include "runtime/application/ApplicationOV.h"
#include "timetable/base/BaseXiOV.h"

namespace orv {

QString TexteCivilite(const TBaseXiOV& ABase, uint32_t ANumero)
{
    // Read only after TryGet has succeeded; 0 stops the test before the table is asked.
    TypeCivilite c;
    return ANumero != 0 && ABase.XiCivilite()->TryGet(ANumero, c) ? QString(c.Nom) : QString();
}

QString TexteLieu(const TBaseXiOV& ABase, uint32_t ANumero)
{
    TypeLieu l;
    return ANumero != 0 && ABase.XiLieu()->TryGet(ANumero, l) ? l.Libelle : QString();
}

QString TextePays(const TBaseXiOV& ABase, uint32_t ANumero)
{
    TypePays p;
    return ANumero != 0 && ABase.XiPays()->TryGet(ANumero, p) ? p.Nom : QString();
}

// Reads the same table of countries as TextePays but returns another text of the row, so one
// number serves both.
QString TexteNationalite(const TBaseXiOV& ABase, uint32_t ANumero)
{
    TypePays p;
    return ANumero != 0 && ABase.XiPays()->TryGet(ANumero, p) ? p.Nationalite : QString();
}

QString TexteProvince(const TBaseXiOV& ABase, uint32_t ANumero)
{
    TypeProvince p;
    return ANumero != 0 && ABase.XiProvince()->TryGet(ANumero, p) ? p.Nom : QString();
}

QString TexteModaliteAdmission(const TBaseXiOV& ABase, uint32_t ANumero)
{
    TypeModaliteAdmission m;
    return ANumero != 0 && ABase.XiModaliteAdmission()->TryGet(ANumero, m) ? QString(m.Libelle) : QString();
}

bool EstVersionItalienne()
{
    // The mask drops the top bit of the version before comparing, so a value with 0x80 set still
    // matches its country.
    return (VersionPaysCourante() & 0x7F) == uint8_t(TypePaysDistribution::ITALIE);
}

} // namespace orv
