#pragma once
// The texts of letters and SMS: the category of a letter template, a sent letter or an SMS
// template, and the name of a message's person from its number and kind.

#include "data/basexi/BaseXi.h"
#include "domain/messages/EnumerationsMessages.h"

#include <QString>

#include <cstdint>

namespace orv {

class TXiCivilite;
class TXiEleve;
class TXiLettreEnvoyee;
class TXiLettreType;
class TXiResponsable;
class TXiRessource;
class TXiSMSType;

// The pieces of a person's name while a message name is built.
struct TypeStructureNomDestinataire
{
    QString nom;
    QString prenom;
    QString civilite;
};

// The display text of a message category; empty for a value outside the enumeration.
QString TexteCategorieMessage(TypeCategorieMessage ACategorie);

class TRequetesVisuMessage : public TRequetesVisu
{
public:
    TRequetesVisuMessage(TXiLettreType* AXiLettreType, TXiLettreEnvoyee* AXiLettreEnvoyee, TXiSMSType* AXiSMSType,
                         TXiRessource* AXiRessource, TXiEleve* AXiEleve, TXiResponsable* AXiResponsable,
                         TXiCivilite* AXiCivilite);

    // Empty for an article that does not exist.
    QString CategorieLettreTypeNumero(uint32_t ANumero) const;
    QString CategorieLettreEnvoyeeNumero(uint32_t ANumero) const;
    QString CategorieSMSTypeNumero(uint32_t ANumero) const;
    // The name, with the first name and the civility when asked; empty pieces leave no blank.
    QString NomIndividuNumeroEtGenre(uint32_t ANumeroDestinataire, TypeGenreIndividuMessage AGenreDestinataire,
                                     bool AAvecPrenom, bool AAvecCivilite) const;
    QString NomIndividuNumeroEtGenre(uint32_t ANumeroDestinataire, TypeGenreIndividuMessage AGenreDestinataire) const;
    QString NomPrenomIndividuNumeroEtGenre(uint32_t ANumeroDestinataire,
                                           TypeGenreIndividuMessage AGenreDestinataire) const;

private:
    TypeStructureNomDestinataire PiecesDuNom(uint32_t ANumero, TypeGenreIndividuMessage AGenre,
                                             bool AAvecCivilite) const;

    TXiLettreType* FTableLettreType;
    TXiLettreEnvoyee* FTableLettreEnvoyee;
    TXiSMSType* FTableSMSType;
    TXiRessource* FTableRessource;
    TXiEleve* FTableEleve;
    TXiResponsable* FTableResponsable;
    TXiCivilite* FTableCivilite;
};

} // namespace orv
