#pragma once
// The texts of parents: the name in a name mode (first names included), the address pieces of
// letters, and the list of a parent's students with their classes.

#include "data/basexi/BaseXi.h"
#include "timetable/visu/RequetesVisuIndividuMessage.h"

#include <QString>

#include <cstdint>

namespace orv {

class TXiCivilite;
class TXiEleve;
class TXiLieu;
class TXiPays;
class TXiRelationEleveResponsable;
class TXiRelationRessourceEleve;
class TXiResponsable;
class TXiRessource;
struct TypeAdresse;
struct TypeResponsable;

class TRequetesVisuResponsable : public TRequetesVisu, public virtual IRequetesVisuIndividuMessage
{
public:
    ORV_INTERFACES(TRequetesVisu, IRequetesVisuIndividuMessage)

    TRequetesVisuResponsable(TXiResponsable* AXiResponsable, TXiCivilite* AXiCivilite, TXiLieu* AXiLieu,
                             TXiPays* AXiPays, TXiRessource* AXiRessource, TXiEleve* AXiEleve,
                             TXiRelationEleveResponsable* AXiRelationEleveResponsable,
                             TXiRelationRessourceEleve* AXiRelationRessourceEleve);

    QString StrNomEtPrenom(const TypeResponsable& AResponsable, TypeModeNomEtPrenom AModeNomEtPrenom) const;
    QString StrNomEtPrenom(uint32_t ANumero, TypeModeNomEtPrenom AModeNomEtPrenom) const override;
    QString StrCivilite(uint32_t ANumero) const override;
    QString StrAdresse1(uint32_t ANumero) const override;
    QString StrAdresse2(uint32_t ANumero) const override;
    QString StrAdresse3(uint32_t ANumero) const override;
    QString StrAdresse4(uint32_t ANumero) const override;
    QString StrCodePostal(uint32_t ANumero) const override;
    QString StrVille(uint32_t ANumero) const override;
    QString StrDepartement(uint32_t ANumero) const override;
    QString StrPays(uint32_t ANumero) const override;
    // The parent's students in name order, "first name name", with AAvecPromotion followed by
    // two blanks and their classes in parentheses; joined with ", ".
    QString ListeEtudiants(uint32_t ANumeroResponsable, bool AAvecPromotion) const;

private:
    const TypeResponsable* Responsable(uint32_t ANumero) const;
    const TypeAdresse* Adresse(uint32_t ANumero) const;

    TXiResponsable* FTableResponsable;
    TXiCivilite* FTableCivilite;
    TXiLieu* FTableLieu;
    TXiPays* FTablePays;
    TXiRessource* FTableRessource;
    TXiEleve* FTableEleve;
    TXiRelationEleveResponsable* FTableRelationEleveResponsable;
    TXiRelationRessourceEleve* FTableRelationRessourceEleve;
};

} // namespace orv
