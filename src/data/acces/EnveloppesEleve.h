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
    static bool Creer(const QString& ANom, const QString& APrenom, TDateTime ADateNaissance, bool ASexe,
                      uint32_t* ANumeroCree = nullptr);

    static bool ModifierNom(uint32_t ANumeroEleve, const QString& ANom);
    static bool ModifierNomJF(uint32_t ANumeroEleve, const QString& ANom);
    static bool ModifierPrenom(uint32_t ANumeroEleve, const QString& APrenom);
    static bool ModifierNumeroNational(uint32_t ANumeroEleve, const QString& ANumeroNational);
    static bool ModifierDate(uint32_t ANumeroEleve, TDateTime ADate);
    static bool ModifierCivilite(uint32_t ANumeroEleve, uint32_t ANumeroCivilite);
    static bool ModifierLieu(uint32_t ANumeroEleve, uint32_t ANumeroLieu);
    static bool ModifierPays(uint32_t ANumeroEleve, uint32_t ANumeroPays);
    static bool ModifierModaliteAdmission(uint32_t ANumeroEleve, uint32_t ANumeroModaliteAdmission);
    static bool ModifierVille(uint32_t ANumeroEleve, uint32_t ANumeroVille);
    static bool ModifierProvinceAdresse(uint32_t ANumeroEleve, uint32_t ANumeroProvince);
    static bool ModifierPaysAdresse(uint32_t ANumeroEleve, uint32_t ANumeroPays);
    static bool ModifierSexe(uint32_t ANumeroEleve, bool ASexe);
    static bool ModifierRedoublant(uint32_t ANumeroEleve, bool ARedoublant);
    static bool ModifierPublication(uint32_t ANumeroEleve, bool AEstPublie);
    static bool ModifierDestinataireEnvoiInfo(uint32_t ANumeroEleve, bool ADestinataireEnvoiInfo);
    static bool ModifierCursus(uint32_t ANumeroEleve, const QString& ACursus);
    static bool ModifierEmail(uint32_t ANumeroEleve, const QString& AEmail);
    static bool ModifierMotDePasse(uint32_t ANumeroEleve, const QString& AMotDePasse);
    static bool ModifierIdentifiantConnexion(uint32_t ANumeroEleve, const QString& AIdentifiant);
    static bool ModifierIdentifiant(uint32_t ANumeroEleve, const QString& AIdentifiant);
    static bool ModifierIdentifiantCAS(uint32_t ANumeroEleve, const QString& AIdentifiantCAS);
    static bool ModifierAdresse1(uint32_t ANumeroEleve, const QString& AAdresse);
    static bool ModifierAdresse2(uint32_t ANumeroEleve, const QString& AAdresse);
    static bool ModifierAdresse3(uint32_t ANumeroEleve, const QString& AAdresse);
    static bool ModifierAdresse4(uint32_t ANumeroEleve, const QString& AAdresse);
    static bool ModifierCodePostal(uint32_t ANumeroEleve, const QString& ACodePostal);
    static bool ModifierTelephoneFixe(uint32_t ANumeroEleve, const QString& ATelephone);
    static bool ModifierTelephonePortable(uint32_t ANumeroEleve, const QString& ATelephone);
    static bool ModifierTelephonePortableIndicatif(uint32_t ANumeroEleve, const QString& AIndicatif);
    // AMessage: the message of the operation's result (empty without one).
    static bool ModifierReceptionSMS(uint32_t ANumeroEleve, bool AAvecReceptionSMS, QString& AMessage);

    static bool ModifierLieuTableau(const TTableau& AEleves, uint32_t ANumeroLieu);
    static bool ModifierPaysTableau(const TTableau& AEleves, uint32_t ANumeroPays);
    static bool ModifierModaliteAdmissionTableau(const TTableau& AEleves, uint32_t ANumeroModaliteAdmission);
    static bool ModifierProprioTableau(const TTableau& AEleves, uint32_t ANumeroCopieUtilisateur);
    static bool ModifierSexeTableau(const TTableau& AEleves, bool ASexe);
    static bool ModifierRedoublantTableau(const TTableau& AEleves, bool ARedoublant);
    static bool ModifierPublicationTableau(const TTableau& AEleves, bool AEstPublie);
    static bool ModifierDestinataireEnvoiInfoEleveTabeauPourTableau(const TTableau& AEleves,
                                                                   bool ADestinataireEnvoiInfo);
    static bool ModifierMotDePasseDuTableau(const TTableau& AEleves, const QString& AMotDePasse);
    // Called so that every student's outcome comes back; AMessages: the messages of all of them,
    // distinct and sorted, each followed by a line break.
    static bool ModifierReceptionSMSTableau(const TTableau& AEleves, bool AAvecReceptionSMS, QString& AMessages);
    static bool EffacerIdentifiantTableau(const TTableau& AEleves);
    static bool EffacerIdentifiantCASTableau(const TTableau& AEleves);
    static bool EffacerIdentifiantConnexionTableau(const TTableau& AEleves);
    static bool SupprimerTableau(const TTableau& AEleves);
    static bool SupprimerTous();
};

} // namespace orv
