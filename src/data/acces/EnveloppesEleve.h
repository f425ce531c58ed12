#pragma once
// The client-side wrappers of the student service: each calls one operation of IServiceEleve on
// the open base and answers whether it went through (see Enveloppes.h). Array operations take the
// array of student numbers first and are not called for an empty array.

#include "platform/rtl/DateTime.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace orv {

class TEnveloppesEleve
{
public:
    TEnveloppesEleve() = delete;
    using TTableau = std::vector<uint32_t>;

    // The new student becomes the current student of TXiEleve; ANumeroCree (when given) gets its
    // number, 0 on failure.
    [[nodiscard]] static bool Creer(const QString& ANom, const QString& APrenom, TDateTime ADateNaissance, bool ASexe,
                      uint32_t* ANumeroCree = nullptr);

    [[nodiscard]] static bool ModifierNom(uint32_t ANumeroEleve, const QString& ANom);
    [[nodiscard]] static bool ModifierNomJF(uint32_t ANumeroEleve, const QString& ANom);
    [[nodiscard]] static bool ModifierPrenom(uint32_t ANumeroEleve, const QString& APrenom);
    [[nodiscard]] static bool ModifierNumeroNational(uint32_t ANumeroEleve, const QString& ANumeroNational);
    [[nodiscard]] static bool ModifierDate(uint32_t ANumeroEleve, TDateTime ADate);
    [[nodiscard]] static bool ModifierCivilite(uint32_t ANumeroEleve, uint32_t ANumeroCivilite);
    [[nodiscard]] static bool ModifierLieu(uint32_t ANumeroEleve, uint32_t ANumeroLieu);
    [[nodiscard]] static bool ModifierPays(uint32_t ANumeroEleve, uint32_t ANumeroPays);
    [[nodiscard]] static bool ModifierModaliteAdmission(uint32_t ANumeroEleve, uint32_t ANumeroModaliteAdmission);
    [[nodiscard]] static bool ModifierVille(uint32_t ANumeroEleve, uint32_t ANumeroVille);
    [[nodiscard]] static bool ModifierProvinceAdresse(uint32_t ANumeroEleve, uint32_t ANumeroProvince);
    [[nodiscard]] static bool ModifierPaysAdresse(uint32_t ANumeroEleve, uint32_t ANumeroPays);
    [[nodiscard]] static bool ModifierSexe(uint32_t ANumeroEleve, bool ASexe);
    [[nodiscard]] static bool ModifierRedoublant(uint32_t ANumeroEleve, bool ARedoublant);
    [[nodiscard]] static bool ModifierPublication(uint32_t ANumeroEleve, bool AEstPublie);
    [[nodiscard]] static bool ModifierDestinataireEnvoiInfo(uint32_t ANumeroEleve, bool ADestinataireEnvoiInfo);
    [[nodiscard]] static bool ModifierCursus(uint32_t ANumeroEleve, const QString& ACursus);
    [[nodiscard]] static bool ModifierEmail(uint32_t ANumeroEleve, const QString& AEmail);
    [[nodiscard]] static bool ModifierMotDePasse(uint32_t ANumeroEleve, const QString& AMotDePasse);
    [[nodiscard]] static bool ModifierIdentifiantConnexion(uint32_t ANumeroEleve, const QString& AIdentifiant);
    [[nodiscard]] static bool ModifierIdentifiant(uint32_t ANumeroEleve, const QString& AIdentifiant);
    [[nodiscard]] static bool ModifierIdentifiantCAS(uint32_t ANumeroEleve, const QString& AIdentifiantCAS);
    [[nodiscard]] static bool ModifierAdresse1(uint32_t ANumeroEleve, const QString& AAdresse);
    [[nodiscard]] static bool ModifierAdresse2(uint32_t ANumeroEleve, const QString& AAdresse);
    [[nodiscard]] static bool ModifierAdresse3(uint32_t ANumeroEleve, const QString& AAdresse);
    [[nodiscard]] static bool ModifierAdresse4(uint32_t ANumeroEleve, const QString& AAdresse);
    [[nodiscard]] static bool ModifierCodePostal(uint32_t ANumeroEleve, const QString& ACodePostal);
    [[nodiscard]] static bool ModifierTelephoneFixe(uint32_t ANumeroEleve, const QString& ATelephone);
    [[nodiscard]] static bool ModifierTelephonePortable(uint32_t ANumeroEleve, const QString& ATelephone);
    [[nodiscard]] static bool ModifierTelephonePortableIndicatif(uint32_t ANumeroEleve, const QString& AIndicatif);
    // AMessage: the message of the operation's result (empty without one).
    [[nodiscard]] static bool ModifierReceptionSMS(uint32_t ANumeroEleve, bool AAvecReceptionSMS, QString& AMessage);

    [[nodiscard]] static bool ModifierLieuTableau(const TTableau& AEleves, uint32_t ANumeroLieu);
    [[nodiscard]] static bool ModifierPaysTableau(const TTableau& AEleves, uint32_t ANumeroPays);
    [[nodiscard]] static bool ModifierModaliteAdmissionTableau(const TTableau& AEleves, uint32_t ANumeroModaliteAdmission);
    [[nodiscard]] static bool ModifierProprioTableau(const TTableau& AEleves, uint32_t ANumeroCopieUtilisateur);
    [[nodiscard]] static bool ModifierSexeTableau(const TTableau& AEleves, bool ASexe);
    [[nodiscard]] static bool ModifierRedoublantTableau(const TTableau& AEleves, bool ARedoublant);
    [[nodiscard]] static bool ModifierPublicationTableau(const TTableau& AEleves, bool AEstPublie);
    [[nodiscard]] static bool ModifierDestinataireEnvoiInfoEleveTabeauPourTableau(const TTableau& AEleves,
                                                                   bool ADestinataireEnvoiInfo);
    [[nodiscard]] static bool ModifierMotDePasseDuTableau(const TTableau& AEleves, const QString& AMotDePasse);
    // Called so that every student's outcome comes back; AMessages: the messages of all of them,
    // distinct and sorted, each followed by a line break.
    [[nodiscard]] static bool ModifierReceptionSMSTableau(const TTableau& AEleves, bool AAvecReceptionSMS, QString& AMessages);
    [[nodiscard]] static bool EffacerIdentifiantTableau(const TTableau& AEleves);
    [[nodiscard]] static bool EffacerIdentifiantCASTableau(const TTableau& AEleves);
    [[nodiscard]] static bool EffacerIdentifiantConnexionTableau(const TTableau& AEleves);
    [[nodiscard]] static bool SupprimerTableau(const TTableau& AEleves);
    [[nodiscard]] static bool SupprimerTous();

    // A student's memberships (relation articles of promotions, TD groups and options): one
    // relation's entry or exit date, several relations' at once, their deletion.
    [[nodiscard]] static bool ModifierDateEntreeDansLaPromoEleve(uint32_t ANumeroRelation, TDateTime ADate);
    [[nodiscard]] static bool ModifierDateSortieDansLaPromoEleve(uint32_t ANumeroRelation, TDateTime ADate);
    [[nodiscard]] static bool ModifierDateEntreeDansTableauPromoEleve(const TTableau& ARelations, TDateTime ADate);
    [[nodiscard]] static bool ModifierDateSortieDansTableauPromoEleve(const TTableau& ARelations, TDateTime ADate);
    [[nodiscard]] static bool SupprimerTableauRelationsRessourceEleve(const TTableau& ARelations);

    // The schooling values, ARaison receiving the reason the service gave for a refusal.
    [[nodiscard]] static bool ModifierCursus(uint32_t ANumeroEleve, const QString& ACursus, QString& ARaison);
    [[nodiscard]] static bool ModifierRedoublant(uint32_t ANumeroEleve, bool ARedoublant, QString& ARaison);
    [[nodiscard]] static bool ModifierModaliteAdmission(uint32_t ANumeroEleve, uint32_t ANumeroModaliteAdmission,
                                                        QString& ARaison);
};

} // namespace orv
