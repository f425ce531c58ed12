/*
 * Picks the set of display queries that matches a kind of person, then answers each request for a
 * text by passing the number to that set. The choice is made once, at creation, so the other
 * methods never test the kind. The accessor keeps a plain pointer to queries obtained from the
 * base, so they must outlive it.
 */
#include "mail/publipostage/VisuMessage.h"

#include "timetable/base/BaseXiOV.h"
#include "timetable/visu/RequetesVisuEleve.h"
#include "timetable/visu/RequetesVisuIndividuMessage.h"
#include "timetable/visu/RequetesVisuProfesseur.h"
#include "timetable/visu/RequetesVisuResponsable.h"

namespace orv {

Possede<TVisuMessage> TVisuMessage::DonnerVisuMessage(const TBaseXiOV& ABase, TypeGenreIndividuMessage AGenre)
{
    // Stays null when no case matches, which is how an unknown kind reaches the empty result
    // below.
    const IRequetesVisuIndividuMessage* r = nullptr;
    switch (AGenre) {
    case TypeGenreIndividuMessage::GIM_Enseignant:
        r = ABase.RequetesVisuProfesseur();
        break;
    case TypeGenreIndividuMessage::GIM_Etudiant:
        r = ABase.RequetesVisuEleve();
        break;
    case TypeGenreIndividuMessage::GIM_Parent:
        r = ABase.RequetesVisuResponsable();
        break;
    }
    // No accessor is built over null queries, and the methods below rely on that: they use
    // FRequetes without testing it.
    return r ? FairePossede<TVisuMessage>(r) : Possede<TVisuMessage>();
}

QString TVisuMessage::CiviliteIndividuNumero(uint32_t ANumero) const { return FRequetes->StrCivilite(ANumero); }
QString TVisuMessage::Adresse1IndividuNumero(uint32_t ANumero) const { return FRequetes->StrAdresse1(ANumero); }
QString TVisuMessage::Adresse2IndividuNumero(uint32_t ANumero) const { return FRequetes->StrAdresse2(ANumero); }
QString TVisuMessage::Adresse3IndividuNumero(uint32_t ANumero) const { return FRequetes->StrAdresse3(ANumero); }
QString TVisuMessage::Adresse4IndividuNumero(uint32_t ANumero) const { return FRequetes->StrAdresse4(ANumero); }
QString TVisuMessage::CodePostalIndividuNumero(uint32_t ANumero) const { return FRequetes->StrCodePostal(ANumero); }
QString TVisuMessage::VilleIndividuNumero(uint32_t ANumero) const { return FRequetes->StrVille(ANumero); }
QString TVisuMessage::PaysIndividuNumero(uint32_t ANumero) const { return FRequetes->StrPays(ANumero); }

QString TVisuMessage::NomEtPrenomIndividuNumero(uint32_t ANumero, TypeModeNomEtPrenom AMode) const
{
    return FRequetes->StrNomEtPrenom(ANumero, AMode);
}

QString TVisuMessage::NomIndividuNumero(uint32_t ANumero, bool AAvecPrenom, bool AAvecCivilite) const
{
    using M = TypeModeNomEtPrenom;
    // First name without civility, for example, gives MNP_Nom_Prenom; neither gives MNP_Nom.
    const M mode = AAvecPrenom ? (AAvecCivilite ? M::MNP_Civ_Nom_Prenom : M::MNP_Nom_Prenom)
                               : (AAvecCivilite ? M::MNP_Civ_Nom : M::MNP_Nom);
    return NomEtPrenomIndividuNumero(ANumero, mode);
}

} // namespace orv
