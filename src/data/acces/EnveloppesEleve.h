#pragma once
// The client-side wrappers of the student service: each calls one operation of IServiceEleve on
// the base handed in first and answers a TStatut: success, or failure with the service's reason
// (see Enveloppes.h). Nothing is shown: the screen or command that asked tells a failure once.
// Array operations take the array of student numbers after the base; an empty array calls nothing
// and succeeds.

#include "data/acces/StatutRefus.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/Statut.h"
#include "platform/rtl/StatutOu.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace orv {

class TBaseXi;

class TEnveloppesEleve
{
public:
    TEnveloppesEleve() = delete;
    using TTableau = std::vector<uint32_t>;

    // The new student's number, or the service's reason; the student cursor stays where it was.
    static TStatutOu<uint32_t> Creer(TBaseXi& ABase, const QString& ANom, const QString& APrenom, TDateTime ADateNaissance,
                                     bool ASexe);

    [[nodiscard]] static TStatut ModifierNom(TBaseXi& ABase, uint32_t ANumeroEleve, const QString& ANom);
    [[nodiscard]] static TStatut ModifierNomJF(TBaseXi& ABase, uint32_t ANumeroEleve, const QString& ANom);
    [[nodiscard]] static TStatut ModifierPrenom(TBaseXi& ABase, uint32_t ANumeroEleve, const QString& APrenom);
    [[nodiscard]] static TStatut ModifierNumeroNational(TBaseXi& ABase, uint32_t ANumeroEleve, const QString& ANumeroNational);
    [[nodiscard]] static TStatut ModifierDate(TBaseXi& ABase, uint32_t ANumeroEleve, TDateTime ADate);
    [[nodiscard]] static TStatut ModifierCivilite(TBaseXi& ABase, uint32_t ANumeroEleve, uint32_t ANumeroCivilite);
    [[nodiscard]] static TStatut ModifierLieu(TBaseXi& ABase, uint32_t ANumeroEleve, uint32_t ANumeroLieu);
    [[nodiscard]] static TStatut ModifierPays(TBaseXi& ABase, uint32_t ANumeroEleve, uint32_t ANumeroPays);
    [[nodiscard]] static TStatut ModifierModaliteAdmission(TBaseXi& ABase, uint32_t ANumeroEleve, uint32_t ANumeroModaliteAdmission);
    [[nodiscard]] static TStatut ModifierVille(TBaseXi& ABase, uint32_t ANumeroEleve, uint32_t ANumeroVille);
    [[nodiscard]] static TStatut ModifierProvinceAdresse(TBaseXi& ABase, uint32_t ANumeroEleve, uint32_t ANumeroProvince);
    [[nodiscard]] static TStatut ModifierPaysAdresse(TBaseXi& ABase, uint32_t ANumeroEleve, uint32_t ANumeroPays);
    [[nodiscard]] static TStatut ModifierSexe(TBaseXi& ABase, uint32_t ANumeroEleve, bool ASexe);
    [[nodiscard]] static TStatut ModifierRedoublant(TBaseXi& ABase, uint32_t ANumeroEleve, bool ARedoublant);
    [[nodiscard]] static TStatut ModifierPublication(TBaseXi& ABase, uint32_t ANumeroEleve, bool AEstPublie);
    [[nodiscard]] static TStatut ModifierDestinataireEnvoiInfo(TBaseXi& ABase, uint32_t ANumeroEleve, bool ADestinataireEnvoiInfo);
    [[nodiscard]] static TStatut ModifierCursus(TBaseXi& ABase, uint32_t ANumeroEleve, const QString& ACursus);
    [[nodiscard]] static TStatut ModifierEmail(TBaseXi& ABase, uint32_t ANumeroEleve, const QString& AEmail);
    [[nodiscard]] static TStatut ModifierMotDePasse(TBaseXi& ABase, uint32_t ANumeroEleve, const QString& AMotDePasse);
    // The answer's kind says whether the service refused the login as held by another student (a
    // duplicate).
    static TStatutRefus ModifierIdentifiantConnexion(TBaseXi& ABase, uint32_t ANumeroEleve, const QString& AIdentifiant);
    [[nodiscard]] static TStatut ModifierIdentifiant(TBaseXi& ABase, uint32_t ANumeroEleve, const QString& AIdentifiant);
    [[nodiscard]] static TStatut ModifierIdentifiantCAS(TBaseXi& ABase, uint32_t ANumeroEleve, const QString& AIdentifiantCAS);
    [[nodiscard]] static TStatut ModifierAdresse1(TBaseXi& ABase, uint32_t ANumeroEleve, const QString& AAdresse);
    [[nodiscard]] static TStatut ModifierAdresse2(TBaseXi& ABase, uint32_t ANumeroEleve, const QString& AAdresse);
    [[nodiscard]] static TStatut ModifierAdresse3(TBaseXi& ABase, uint32_t ANumeroEleve, const QString& AAdresse);
    [[nodiscard]] static TStatut ModifierAdresse4(TBaseXi& ABase, uint32_t ANumeroEleve, const QString& AAdresse);
    [[nodiscard]] static TStatut ModifierCodePostal(TBaseXi& ABase, uint32_t ANumeroEleve, const QString& ACodePostal);
    [[nodiscard]] static TStatut ModifierTelephoneFixe(TBaseXi& ABase, uint32_t ANumeroEleve, const QString& ATelephone);
    [[nodiscard]] static TStatut ModifierTelephonePortable(TBaseXi& ABase, uint32_t ANumeroEleve, const QString& ATelephone);
    [[nodiscard]] static TStatut ModifierTelephonePortableIndicatif(TBaseXi& ABase, uint32_t ANumeroEleve, const QString& AIndicatif);
    // A refusal fails with the service's message (no mobile number, for instance).
    [[nodiscard]] static TStatut ModifierReceptionSMS(TBaseXi& ABase, uint32_t ANumeroEleve, bool AAvecReceptionSMS);

    [[nodiscard]] static TStatut ModifierLieuTableau(TBaseXi& ABase, const TTableau& AEleves, uint32_t ANumeroLieu);
    [[nodiscard]] static TStatut ModifierPaysTableau(TBaseXi& ABase, const TTableau& AEleves, uint32_t ANumeroPays);
    [[nodiscard]] static TStatut ModifierModaliteAdmissionTableau(TBaseXi& ABase, const TTableau& AEleves, uint32_t ANumeroModaliteAdmission);
    [[nodiscard]] static TStatut ModifierProprioTableau(TBaseXi& ABase, const TTableau& AEleves, uint32_t ANumeroCopieUtilisateur);
    [[nodiscard]] static TStatut ModifierSexeTableau(TBaseXi& ABase, const TTableau& AEleves, bool ASexe);
    [[nodiscard]] static TStatut ModifierRedoublantTableau(TBaseXi& ABase, const TTableau& AEleves, bool ARedoublant);
    [[nodiscard]] static TStatut ModifierPublicationTableau(TBaseXi& ABase, const TTableau& AEleves, bool AEstPublie);
    [[nodiscard]] static TStatut ModifierDestinataireEnvoiInfoEleveTabeauPourTableau(TBaseXi& ABase, const TTableau& AEleves,
                                                                   bool ADestinataireEnvoiInfo);
    [[nodiscard]] static TStatut ModifierMotDePasseDuTableau(TBaseXi& ABase, const TTableau& AEleves, const QString& AMotDePasse);
    // Called so that every student's outcome comes back: the array goes on past a student refused,
    // and any refusal makes it a failure whose message is the messages of all of them, distinct
    // and sorted, each followed by a line break.
    [[nodiscard]] static TStatut ModifierReceptionSMSTableau(TBaseXi& ABase, const TTableau& AEleves, bool AAvecReceptionSMS);
    [[nodiscard]] static TStatut EffacerIdentifiantTableau(TBaseXi& ABase, const TTableau& AEleves);
    [[nodiscard]] static TStatut EffacerIdentifiantCASTableau(TBaseXi& ABase, const TTableau& AEleves);
    [[nodiscard]] static TStatut EffacerIdentifiantConnexionTableau(TBaseXi& ABase, const TTableau& AEleves);
    [[nodiscard]] static TStatut SupprimerTableau(TBaseXi& ABase, const TTableau& AEleves);
    [[nodiscard]] static TStatut SupprimerTous(TBaseXi& ABase);

    // A student's memberships (relation articles of promotions, TD groups and options): one
    // relation's entry or exit date, several relations' at once, their deletion.
    [[nodiscard]] static TStatut ModifierDateEntreeDansLaPromoEleve(TBaseXi& ABase, uint32_t ANumeroRelation, TDateTime ADate);
    [[nodiscard]] static TStatut ModifierDateSortieDansLaPromoEleve(TBaseXi& ABase, uint32_t ANumeroRelation, TDateTime ADate);
    [[nodiscard]] static TStatut ModifierDateEntreeDansTableauPromoEleve(TBaseXi& ABase, const TTableau& ARelations, TDateTime ADate);
    [[nodiscard]] static TStatut ModifierDateSortieDansTableauPromoEleve(TBaseXi& ABase, const TTableau& ARelations, TDateTime ADate);
    [[nodiscard]] static TStatut SupprimerTableauRelationsRessourceEleve(TBaseXi& ABase, const TTableau& ARelations);
};

} // namespace orv
