#pragma once
// IServiceEleve: the student service (services/personnes writes every operation): the student
// records and the memberships of resources by periods. Article numbers are 32-bit numbers,
// arrays of students are arrays of numbers, and every array operation takes its option last and
// answers the operation's result (none when everything went through). The operations the client
// side does not call have bodies that report them absent, for the stand-ins of tests.

#include "core/serialisation/Resultat.h"
#include "data/acces/ServicesOV.h"
#include "platform/rtl/DateTime.h"
#include "values/conteneurs/ResultatOperationTableau.h"

#include <QString>

#include <array>
#include <cstdint>
#include <vector>

namespace orv {

using TTableauNumeros = std::vector<uint32_t>;

struct IServiceEleve : virtual IInterface
{
    ORV_INTERFACE("{C5C4A63A-79CB-4F2A-A4AC-56FDD62504F7}")
    // ASexe: true for female.
    virtual void Creer(const QString& ANom, const QString& APrenom, TDateTime ADate, bool ASexe,
                       uint32_t& ANumeroCree) = 0;
    virtual void ModifierCivilite(uint32_t ANumeroEleve, uint32_t ANumeroCivilite) = 0;
    virtual void ModifierNom(uint32_t ANumeroEleve, const QString& ANom) = 0;
    virtual void ModifierNomJF(uint32_t ANumeroEleve, const QString& ANom) = 0;
    virtual void ModifierPrenom(uint32_t ANumeroEleve, const QString& APrenom) = 0;
    virtual IPtr<IResultat> ModifierNumeroNational(uint32_t ANumeroEleve, const QString& ANumeroNational) = 0;
    virtual void ModifierDate(uint32_t ANumeroEleve, TDateTime ADate) = 0;
    virtual void ModifierLieu(uint32_t ANumeroEleve, uint32_t ANumeroLieu) = 0;
    virtual IPtr<IResultat> ModifierLieuTableau(const TTableauNumeros& ATableauEleves, uint32_t ANumeroLieu,
                                                TypeOptionOperationTableau AOption) = 0;
    virtual void ModifierPays(uint32_t ANumeroEleve, uint32_t ANumeroPays) = 0;
    virtual IPtr<IResultat> ModifierPaysTableau(const TTableauNumeros& ATableauEleves, uint32_t ANumeroPays,
                                                TypeOptionOperationTableau AOption) = 0;
    virtual void ModifierSexe(uint32_t ANumeroEleve, bool ASexe) = 0;
    virtual IPtr<IResultat> ModifierSexeTableau(const TTableauNumeros& ATableauEleves, bool ASexe,
                                                TypeOptionOperationTableau AOption) = 0;
    virtual void ModifierCursus(uint32_t ANumeroEleve, const QString& ACursus) = 0;
    virtual void ModifierRedoublant(uint32_t ANumeroEleve, bool ARedoublant) = 0;
    virtual IPtr<IResultat> ModifierRedoublantTableau(const TTableauNumeros& ATableauEleves, bool ARedoublant,
                                                      TypeOptionOperationTableau AOption) = 0;
    virtual void ModifierModaliteAdmission(uint32_t ANumeroEleve, uint32_t ANumeroModaliteAdmission) = 0;
    virtual IPtr<IResultat> ModifierModaliteAdmissionTableau(const TTableauNumeros& ATableauEleves,
                                                             uint32_t ANumeroModaliteAdmission,
                                                             TypeOptionOperationTableau AOption) = 0;
    virtual void ModifierEmail(uint32_t ANumeroEleve, const QString& AEmail) = 0;
    virtual void ModifierAdresse1(uint32_t ANumeroEleve, const QString& AAdresse1) = 0;
    virtual void ModifierAdresse2(uint32_t ANumeroEleve, const QString& AAdresse2) = 0;
    virtual void ModifierAdresse3(uint32_t ANumeroEleve, const QString& AAdresse3) = 0;
    virtual void ModifierAdresse4(uint32_t ANumeroEleve, const QString& AAdresse4) = 0;
    virtual void ModifierCodePostal(uint32_t ANumeroEleve, const QString& ACodePostal) = 0;
    virtual void ModifierVille(uint32_t ANumeroEleve, uint32_t ANumeroVille) = 0;
    virtual void ModifierPaysAdresse(uint32_t ANumeroEleve, uint32_t ANumeroPays) = 0;
    virtual void ModifierProvinceAdresse(uint32_t ANumeroEleve, uint32_t ANumeroProvince) = 0;
    virtual void ModifierTelephoneFixe(uint32_t ANumeroEleve, const QString& ATelephone) = 0;
    virtual void ModifierTelephonePortable(uint32_t ANumeroEleve, const QString& ATelephone) = 0;
    virtual void ModifierTelephonePortableIndicatif(uint32_t ANumeroEleve, const QString& AIndicatif) = 0;
    virtual IPtr<IResultat> ModifierProprioTableau(const TTableauNumeros& ATableauEleves,
                                                   uint32_t ANumeroCopieUtilisateur,
                                                   TypeOptionOperationTableau AOption) = 0;
    virtual IPtr<IResultat> ModifierReceptionSMS(uint32_t ANumeroEleve, bool AAvecReceptionSMS) = 0;
    virtual IPtr<IResultat> ModifierReceptionSMSTableau(const TTableauNumeros& ATableauEleves, bool AAvecReceptionSMS,
                                                        TypeOptionOperationTableau AOption) = 0;
    virtual void ModifierDestinataireEnvoiInfo(uint32_t ANumeroEleve, bool ADestinataireEnvoiInfo) = 0;
    virtual IPtr<IResultat> ModifierDestinataireEnvoiInfoEleveTabeauPourTableau(const TTableauNumeros& ATableauEleves,
                                                                               bool ADestinataireEnvoiInfo,
                                                                               TypeOptionOperationTableau AOption) = 0;
    virtual void ModifierIdentifiant(uint32_t ANumeroEleve, const QString& AIdentifiant) = 0;
    virtual void ModifierIdentifiantConnexion(uint32_t ANumeroEleve, const QString& AIdentifiant) = 0;
    virtual void ModifierMotDePasse(uint32_t ANumeroEleve, const QString& AMotDePasse) = 0;
    virtual IPtr<IResultat> ModifierMotDePasseDuTableau(const TTableauNumeros& ATableauEleves,
                                                        const QString& AMotDePasse,
                                                        TypeOptionOperationTableau AOption) = 0;
    virtual IPtr<IResultat> EffacerIdentifiantTableau(const TTableauNumeros& ATableauEleves,
                                                      TypeOptionOperationTableau AOption) = 0;
    virtual void ModifierIdentifiantCAS(uint32_t ANumeroEleve, const QString& AIdentifiantCAS) = 0;
    virtual IPtr<IResultat> EffacerIdentifiantCASTableau(const TTableauNumeros& ATableauEleves,
                                                         TypeOptionOperationTableau AOption) = 0;
    virtual IPtr<IResultat> EffacerIdentifiantConnexionTableau(const TTableauNumeros& ATableauEleves,
                                                               TypeOptionOperationTableau AOption) = 0;
    virtual void ModifierPublication(uint32_t ANumeroEleve, bool AEstPublie) = 0;
    virtual IPtr<IResultat> ModifierPublicationTableau(const TTableauNumeros& ATableauEleves, bool AEstPublie,
                                                       TypeOptionOperationTableau AOption) = 0;
    virtual IPtr<IResultat> SupprimerTableau(const TTableauNumeros& ATableauEleves,
                                             TypeOptionOperationTableau AOption) = 0;
    virtual IPtr<IResultat> SupprimerTous(TypeOptionOperationTableau AOption) = 0;
    // Ends the student's membership of the resource (with the part links made automatically
    // for it, when asked).
    virtual IPtr<IResultat> RetirerDeLaRessource(uint32_t /*ANumeroEleve*/, uint32_t /*ANumeroRessource*/,
                                                 bool /*ASupprimerLiensAuto*/, TypeOptionOperationTableau /*AOption*/)
    {
        OperationServiceAbsente("IServiceEleve", "RetirerDeLaRessource");
    }

    // The operations the client side does not call: their bodies report them absent until a
    // service writes them (the student service writes every one).
    virtual IPtr<IResultat> ModifierCiviliteTableau(const TTableauNumeros& /*ATableauEleves*/,
                                                    uint32_t /*ANumeroCivilite*/, TypeOptionOperationTableau /*AOption*/)
    {
        OperationServiceAbsente("IServiceEleve", "ModifierCiviliteTableau");
    }
    virtual IPtr<IResultat> ModifierVilleTableau(const TTableauNumeros& /*ATableauEleves*/, uint32_t /*ANumeroVille*/,
                                                 TypeOptionOperationTableau /*AOption*/)
    {
        OperationServiceAbsente("IServiceEleve", "ModifierVilleTableau");
    }
    virtual IPtr<IResultat> ModifierTelephonePortableIndicatifTableau(const TTableauNumeros& /*ATableauEleves*/,
                                                                      const QString& /*AIndicatif*/,
                                                                      TypeOptionOperationTableau /*AOption*/)
    {
        OperationServiceAbsente("IServiceEleve", "ModifierTelephonePortableIndicatifTableau");
    }
    virtual void ModifierProprio(uint32_t /*ANumeroEleve*/, uint32_t /*ANumeroCopieUtilisateur*/)
    {
        OperationServiceAbsente("IServiceEleve", "ModifierProprio");
    }
    // Passwords of ANbCaracteres characters drawn at random.
    virtual IPtr<IResultat> GenererAutomatiquementMotDePasseTableau(const TTableauNumeros& /*ATableau*/,
                                                                    uint32_t /*ANbCaracteres*/,
                                                                    TypeOptionOperationTableau /*AOption*/)
    {
        OperationServiceAbsente("IServiceEleve", "GenererAutomatiquementMotDePasseTableau");
    }
    virtual void Supprimer(uint32_t /*ANumeroEleve*/) { OperationServiceAbsente("IServiceEleve", "Supprimer"); }

    // Memberships: a period from ADateEntree (0: the year's start) to an open end. ANumeroCree
    // is the new period, 0 when an existing one was extended or moved instead.
    virtual void InsererDansLaRessource(uint32_t /*ANumeroEleve*/, uint32_t /*ANumeroRessource*/,
                                        TDateTime /*ADateEntree*/, uint32_t& /*ANumeroCree*/)
    {
        OperationServiceAbsente("IServiceEleve", "InsererDansLaRessource");
    }
    virtual IPtr<IResultat> InsererTableauDansLaRessource(const TTableauNumeros& /*ATableauEleves*/,
                                                          uint32_t /*ANumeroRessource*/, TDateTime /*ADateEntree*/,
                                                          TypeOptionOperationTableau /*AOption*/)
    {
        OperationServiceAbsente("IServiceEleve", "InsererTableauDansLaRessource");
    }
    virtual IPtr<IResultat> InsererTableauDansTableauRessource(const TTableauNumeros& /*ATableauEleves*/,
                                                               const TTableauNumeros& /*ATableauRessources*/,
                                                               TDateTime /*ADateEntree*/,
                                                               TypeOptionOperationTableau /*AOption*/)
    {
        OperationServiceAbsente("IServiceEleve", "InsererTableauDansTableauRessource");
    }
    virtual void ModifierDateEntreeDansLaPromoEleve(uint32_t /*ANoRelationRessourceEleve*/, TDateTime /*ADate*/)
    {
        OperationServiceAbsente("IServiceEleve", "ModifierDateEntreeDansLaPromoEleve");
    }
    virtual IPtr<IResultat> ModifierDateEntreeDansTableauPromoEleve(const TTableauNumeros& /*ATableauRelRessourcesEleves*/,
                                                                    TDateTime /*ADate*/,
                                                                    TypeOptionOperationTableau /*AOption*/)
    {
        OperationServiceAbsente("IServiceEleve", "ModifierDateEntreeDansTableauPromoEleve");
    }
    virtual void ModifierDateSortieDansLaPromoEleve(uint32_t /*ANoRelationRessourceEleve*/, TDateTime /*ADate*/)
    {
        OperationServiceAbsente("IServiceEleve", "ModifierDateSortieDansLaPromoEleve");
    }
    virtual IPtr<IResultat> ModifierDateSortieDansTableauPromoEleve(const TTableauNumeros& /*ATableauRelRessourcesEleves*/,
                                                                    TDateTime /*ADate*/,
                                                                    TypeOptionOperationTableau /*AOption*/)
    {
        OperationServiceAbsente("IServiceEleve", "ModifierDateSortieDansTableauPromoEleve");
    }
    // Periods wholly before ADateDebut go; bounds outside [ADateDebut, ADateFin] are opened.
    virtual void SupprimerPromotionsAffecteesHorsDate(TDateTime /*ADateDebut*/, TDateTime /*ADateFin*/)
    {
        OperationServiceAbsente("IServiceEleve", "SupprimerPromotionsAffecteesHorsDate");
    }
    virtual IPtr<IResultat> ModifierPromotionsTableau(const TTableauNumeros& /*ATableauEleves*/,
                                                      TDateTime /*ADateChangement*/,
                                                      const TTableauNumeros& /*ATabPromosAAjouterSurAnnee*/,
                                                      const TTableauNumeros& /*ATabPromosASupprimerSurAnnee*/,
                                                      const TTableauNumeros& /*ATabPromosEntree*/,
                                                      const TTableauNumeros& /*ATabPromosSortie*/,
                                                      TypeOptionOperationTableau /*AOption*/)
    {
        OperationServiceAbsente("IServiceEleve", "ModifierPromotionsTableau");
    }
    virtual IPtr<IResultat> RetirerTableauDeLaRessource(const TTableauNumeros& /*ATableauEleves*/,
                                                        uint32_t /*ANumeroRessource*/,
                                                        TypeOptionOperationTableau /*AOption*/)
    {
        OperationServiceAbsente("IServiceEleve", "RetirerTableauDeLaRessource");
    }
    virtual IPtr<IResultat> RetirerTableauDuTableauRessources(const TTableauNumeros& /*ATableauEleves*/,
                                                              const TTableauNumeros& /*ATableauRessources*/,
                                                              TypeOptionOperationTableau /*AOption*/)
    {
        OperationServiceAbsente("IServiceEleve", "RetirerTableauDuTableauRessources");
    }
    virtual IPtr<IResultat> SupprimerTableauRelationsRessourceEleve(const TTableauNumeros& /*ATableauRelationsRessourceEleve*/,
                                                                    TypeOptionOperationTableau /*AOption*/)
    {
        OperationServiceAbsente("IServiceEleve", "SupprimerTableauRelationsRessourceEleve");
    }
};

// The operations of IServiceEleve in slot order, for the report of service operations without a test.
inline constexpr std::array OperationsIServiceEleve{"Creer", "ModifierCivilite", "ModifierNom", "ModifierNomJF",
    "ModifierPrenom", "ModifierNumeroNational", "ModifierDate", "ModifierLieu", "ModifierLieuTableau", "ModifierPays",
    "ModifierPaysTableau", "ModifierSexe", "ModifierSexeTableau", "ModifierCursus", "ModifierRedoublant",
    "ModifierRedoublantTableau", "ModifierModaliteAdmission", "ModifierModaliteAdmissionTableau", "ModifierEmail",
    "ModifierAdresse1", "ModifierAdresse2", "ModifierAdresse3", "ModifierAdresse4", "ModifierCodePostal",
    "ModifierVille", "ModifierPaysAdresse", "ModifierProvinceAdresse", "ModifierTelephoneFixe",
    "ModifierTelephonePortable", "ModifierTelephonePortableIndicatif", "ModifierProprioTableau",
    "ModifierReceptionSMS", "ModifierReceptionSMSTableau", "ModifierDestinataireEnvoiInfo",
    "ModifierDestinataireEnvoiInfoEleveTabeauPourTableau", "ModifierIdentifiant", "ModifierIdentifiantConnexion",
    "ModifierMotDePasse", "ModifierMotDePasseDuTableau", "EffacerIdentifiantTableau", "ModifierIdentifiantCAS",
    "EffacerIdentifiantCASTableau", "EffacerIdentifiantConnexionTableau", "ModifierPublication",
    "ModifierPublicationTableau", "SupprimerTableau", "SupprimerTous", "RetirerDeLaRessource",
    "ModifierCiviliteTableau", "ModifierVilleTableau", "ModifierTelephonePortableIndicatifTableau", "ModifierProprio",
    "GenererAutomatiquementMotDePasseTableau", "Supprimer", "InsererDansLaRessource", "InsererTableauDansLaRessource",
    "InsererTableauDansTableauRessource", "ModifierDateEntreeDansLaPromoEleve",
    "ModifierDateEntreeDansTableauPromoEleve", "ModifierDateSortieDansLaPromoEleve",
    "ModifierDateSortieDansTableauPromoEleve", "SupprimerPromotionsAffecteesHorsDate", "ModifierPromotionsTableau",
    "RetirerTableauDeLaRessource", "RetirerTableauDuTableauRessources", "SupprimerTableauRelationsRessourceEleve"};

inline IPtr<IServiceEleve> DonnerServiceEleve(const TListeProxiesServicesInvocables* AListe)
{
    return DonnerServiceOV<IServiceEleve>(AListe);
}

} // namespace orv
