#pragma once
// The client-side wrappers of the student service: each calls one operation of IServiceEleve on
// the open base and answers a TStatut: success, or failure with the service's reason (see
// Enveloppes.h). Nothing is shown: the screen or command that asked tells a failure once. Array
// operations take the array of student numbers first; an empty array calls nothing and succeeds.

#include "platform/rtl/DateTime.h"
#include "platform/rtl/Statut.h"
#include "platform/rtl/StatutOu.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace orv {

class TEnveloppesEleve
{
public:
    TEnveloppesEleve() = delete;
    using TTableau = std::vector<uint32_t>;

    // The new student's number, or the service's reason; the student cursor stays where it was.
    static TStatutOu<uint32_t> Creer(const QString& ANom, const QString& APrenom, TDateTime ADateNaissance,
                                     bool ASexe);

    [[nodiscard]] static TStatut ModifierNom(uint32_t ANumeroEleve, const QString& ANom);
    [[nodiscard]] static TStatut ModifierNomJF(uint32_t ANumeroEleve, const QString& ANom);
    [[nodiscard]] static TStatut ModifierPrenom(uint32_t ANumeroEleve, const QString& APrenom);
    [[nodiscard]] static TStatut ModifierNumeroNational(uint32_t ANumeroEleve, const QString& ANumeroNational);
    [[nodiscard]] static TStatut ModifierDate(uint32_t ANumeroEleve, TDateTime ADate);
    [[nodiscard]] static TStatut ModifierCivilite(uint32_t ANumeroEleve, uint32_t ANumeroCivilite);
    [[nodiscard]] static TStatut ModifierLieu(uint32_t ANumeroEleve, uint32_t ANumeroLieu);
    [[nodiscard]] static TStatut ModifierPays(uint32_t ANumeroEleve, uint32_t ANumeroPays);
    [[nodiscard]] static TStatut ModifierModaliteAdmission(uint32_t ANumeroEleve, uint32_t ANumeroModaliteAdmission);
    [[nodiscard]] static TStatut ModifierVille(uint32_t ANumeroEleve, uint32_t ANumeroVille);
    [[nodiscard]] static TStatut ModifierProvinceAdresse(uint32_t ANumeroEleve, uint32_t ANumeroProvince);
    [[nodiscard]] static TStatut ModifierPaysAdresse(uint32_t ANumeroEleve, uint32_t ANumeroPays);
    [[nodiscard]] static TStatut ModifierSexe(uint32_t ANumeroEleve, bool ASexe);
    [[nodiscard]] static TStatut ModifierRedoublant(uint32_t ANumeroEleve, bool ARedoublant);
    [[nodiscard]] static TStatut ModifierPublication(uint32_t ANumeroEleve, bool AEstPublie);
    [[nodiscard]] static TStatut ModifierDestinataireEnvoiInfo(uint32_t ANumeroEleve, bool ADestinataireEnvoiInfo);
    [[nodiscard]] static TStatut ModifierCursus(uint32_t ANumeroEleve, const QString& ACursus);
    [[nodiscard]] static TStatut ModifierEmail(uint32_t ANumeroEleve, const QString& AEmail);
    [[nodiscard]] static TStatut ModifierMotDePasse(uint32_t ANumeroEleve, const QString& AMotDePasse);
    // ADoublon (when given): whether the service refused the login as held by another student.
    [[nodiscard]] static TStatut ModifierIdentifiantConnexion(uint32_t ANumeroEleve, const QString& AIdentifiant,
                                                              bool* ADoublon = nullptr);
    [[nodiscard]] static TStatut ModifierIdentifiant(uint32_t ANumeroEleve, const QString& AIdentifiant);
    [[nodiscard]] static TStatut ModifierIdentifiantCAS(uint32_t ANumeroEleve, const QString& AIdentifiantCAS);
    [[nodiscard]] static TStatut ModifierAdresse1(uint32_t ANumeroEleve, const QString& AAdresse);
    [[nodiscard]] static TStatut ModifierAdresse2(uint32_t ANumeroEleve, const QString& AAdresse);
    [[nodiscard]] static TStatut ModifierAdresse3(uint32_t ANumeroEleve, const QString& AAdresse);
    [[nodiscard]] static TStatut ModifierAdresse4(uint32_t ANumeroEleve, const QString& AAdresse);
    [[nodiscard]] static TStatut ModifierCodePostal(uint32_t ANumeroEleve, const QString& ACodePostal);
    [[nodiscard]] static TStatut ModifierTelephoneFixe(uint32_t ANumeroEleve, const QString& ATelephone);
    [[nodiscard]] static TStatut ModifierTelephonePortable(uint32_t ANumeroEleve, const QString& ATelephone);
    [[nodiscard]] static TStatut ModifierTelephonePortableIndicatif(uint32_t ANumeroEleve, const QString& AIndicatif);
    // A refusal fails with the service's message (no mobile number, for instance).
    [[nodiscard]] static TStatut ModifierReceptionSMS(uint32_t ANumeroEleve, bool AAvecReceptionSMS);

    [[nodiscard]] static TStatut ModifierLieuTableau(const TTableau& AEleves, uint32_t ANumeroLieu);
    [[nodiscard]] static TStatut ModifierPaysTableau(const TTableau& AEleves, uint32_t ANumeroPays);
    [[nodiscard]] static TStatut ModifierModaliteAdmissionTableau(const TTableau& AEleves, uint32_t ANumeroModaliteAdmission);
    [[nodiscard]] static TStatut ModifierProprioTableau(const TTableau& AEleves, uint32_t ANumeroCopieUtilisateur);
    [[nodiscard]] static TStatut ModifierSexeTableau(const TTableau& AEleves, bool ASexe);
    [[nodiscard]] static TStatut ModifierRedoublantTableau(const TTableau& AEleves, bool ARedoublant);
    [[nodiscard]] static TStatut ModifierPublicationTableau(const TTableau& AEleves, bool AEstPublie);
    [[nodiscard]] static TStatut ModifierDestinataireEnvoiInfoEleveTabeauPourTableau(const TTableau& AEleves,
                                                                   bool ADestinataireEnvoiInfo);
    [[nodiscard]] static TStatut ModifierMotDePasseDuTableau(const TTableau& AEleves, const QString& AMotDePasse);
    // Called so that every student's outcome comes back: the array goes on past a student refused,
    // and any refusal makes it a failure whose message is the messages of all of them, distinct
    // and sorted, each followed by a line break.
    [[nodiscard]] static TStatut ModifierReceptionSMSTableau(const TTableau& AEleves, bool AAvecReceptionSMS);
    [[nodiscard]] static TStatut EffacerIdentifiantTableau(const TTableau& AEleves);
    [[nodiscard]] static TStatut EffacerIdentifiantCASTableau(const TTableau& AEleves);
    [[nodiscard]] static TStatut EffacerIdentifiantConnexionTableau(const TTableau& AEleves);
    [[nodiscard]] static TStatut SupprimerTableau(const TTableau& AEleves);
    [[nodiscard]] static TStatut SupprimerTous();

    // A student's memberships (relation articles of promotions, TD groups and options): one
    // relation's entry or exit date, several relations' at once, their deletion.
    [[nodiscard]] static TStatut ModifierDateEntreeDansLaPromoEleve(uint32_t ANumeroRelation, TDateTime ADate);
    [[nodiscard]] static TStatut ModifierDateSortieDansLaPromoEleve(uint32_t ANumeroRelation, TDateTime ADate);
    [[nodiscard]] static TStatut ModifierDateEntreeDansTableauPromoEleve(const TTableau& ARelations, TDateTime ADate);
    [[nodiscard]] static TStatut ModifierDateSortieDansTableauPromoEleve(const TTableau& ARelations, TDateTime ADate);
    [[nodiscard]] static TStatut SupprimerTableauRelationsRessourceEleve(const TTableau& ARelations);
};

} // namespace orv
