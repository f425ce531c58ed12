#pragma once
// TVisuMessage: the civility, names and address pieces of one kind of person (teacher, student,
// parent) by number, over the display queries of the base handed in; the merge fields read
// people through it. Every text is empty for a number that names no person of the kind.
//
//   Possede<TVisuMessage> v = TVisuMessage::DonnerVisuMessage(base, GIM_Parent);
//   v->NomIndividuNumero(n, true, true);     // "Mme Durand Claire"

#include "domain/messages/EnumerationsMessages.h"
#include "platform/rtl/Possede.h"
#include "timetable/visu/ModeNomEtPrenom.h"

#include <QString>

#include <cstdint>

namespace orv {

class TBaseXiOV;
struct IRequetesVisuIndividuMessage;

class TVisuMessage
{
public:
    explicit TVisuMessage(const IRequetesVisuIndividuMessage* ARequetes) : FRequetes(ARequetes) {}

    // The accessor of a kind; nullptr for a kind outside the three or a base without its queries.
    static Possede<TVisuMessage> DonnerVisuMessage(const TBaseXiOV& ABase, TypeGenreIndividuMessage AGenre);

    QString CiviliteIndividuNumero(uint32_t ANumero) const;
    QString Adresse1IndividuNumero(uint32_t ANumero) const;
    QString Adresse2IndividuNumero(uint32_t ANumero) const;
    QString Adresse3IndividuNumero(uint32_t ANumero) const;
    QString Adresse4IndividuNumero(uint32_t ANumero) const;
    QString CodePostalIndividuNumero(uint32_t ANumero) const;
    QString VilleIndividuNumero(uint32_t ANumero) const;
    QString PaysIndividuNumero(uint32_t ANumero) const;
    QString NomEtPrenomIndividuNumero(uint32_t ANumero, TypeModeNomEtPrenom AMode) const;
    QString NomIndividuNumero(uint32_t ANumero) const { return NomEtPrenomIndividuNumero(ANumero, TypeModeNomEtPrenom::MNP_Nom); }
    QString NomPrenomIndividuNumero(uint32_t ANumero) const
    {
        return NomEtPrenomIndividuNumero(ANumero, TypeModeNomEtPrenom::MNP_Nom_Prenom);
    }
    QString PrenomIndividuNumero(uint32_t ANumero) const
    {
        return NomEtPrenomIndividuNumero(ANumero, TypeModeNomEtPrenom::MNP_Prenom);
    }
    // Civility and first name as asked: MNP_Civ_Nom_Prenom, MNP_Nom_Prenom, MNP_Civ_Nom or MNP_Nom.
    QString NomIndividuNumero(uint32_t ANumero, bool AAvecPrenom, bool AAvecCivilite) const;

private:
    const IRequetesVisuIndividuMessage* FRequetes;
};

} // namespace orv
