#include "data/acces/EnveloppesEleve.h"

#include "data/acces/Enveloppes.h"
#include "data/base/RefusDoublon.h"
#include "data/acces/ServicesEleves.h"

namespace orv {

using enveloppes::Modifier;
using enveloppes::Tableau;

TStatutOu<uint32_t> TEnveloppesEleve::Creer(const QString& ANom, const QString& APrenom, TDateTime ADateNaissance,
                                            bool ASexe)
{
    return enveloppes::Creer<IServiceEleve>(
        [&](IServiceEleve& s, uint32_t& n) { s.Creer(ANom, APrenom, ADateNaissance, ASexe, n); });
}

TStatut TEnveloppesEleve::ModifierNumeroNational(uint32_t ANumeroEleve, const QString& ANumeroNational)
{
    return Modifier<IServiceEleve>([&](IServiceEleve& s) { return s.ModifierNumeroNational(ANumeroEleve, ANumeroNational); });
}

TStatut TEnveloppesEleve::ModifierDate(uint32_t ANumeroEleve, TDateTime ADate)
{
    return Modifier<IServiceEleve>([&](IServiceEleve& s) { s.ModifierDate(ANumeroEleve, ADate); });
}

TStatut TEnveloppesEleve::ModifierReceptionSMS(uint32_t ANumeroEleve, bool AAvecReceptionSMS)
{
    return Modifier<IServiceEleve>([&](IServiceEleve& s) { return s.ModifierReceptionSMS(ANumeroEleve, AAvecReceptionSMS); });
}

TStatut TEnveloppesEleve::ModifierNom(uint32_t ANumeroEleve, const QString& AValeur)
{
    return Modifier<IServiceEleve>([&](IServiceEleve& s) { s.ModifierNom(ANumeroEleve, AValeur); });
}

TStatut TEnveloppesEleve::ModifierNomJF(uint32_t ANumeroEleve, const QString& AValeur)
{
    return Modifier<IServiceEleve>([&](IServiceEleve& s) { s.ModifierNomJF(ANumeroEleve, AValeur); });
}

TStatut TEnveloppesEleve::ModifierPrenom(uint32_t ANumeroEleve, const QString& AValeur)
{
    return Modifier<IServiceEleve>([&](IServiceEleve& s) { s.ModifierPrenom(ANumeroEleve, AValeur); });
}

TStatut TEnveloppesEleve::ModifierCursus(uint32_t ANumeroEleve, const QString& AValeur)
{
    return Modifier<IServiceEleve>([&](IServiceEleve& s) { s.ModifierCursus(ANumeroEleve, AValeur); });
}

TStatut TEnveloppesEleve::ModifierEmail(uint32_t ANumeroEleve, const QString& AValeur)
{
    return Modifier<IServiceEleve>([&](IServiceEleve& s) { s.ModifierEmail(ANumeroEleve, AValeur); });
}

TStatut TEnveloppesEleve::ModifierMotDePasse(uint32_t ANumeroEleve, const QString& AValeur)
{
    return Modifier<IServiceEleve>([&](IServiceEleve& s) { s.ModifierMotDePasse(ANumeroEleve, AValeur); });
}

TStatut TEnveloppesEleve::ModifierIdentifiantConnexion(uint32_t ANumeroEleve, const QString& AValeur, bool* ADoublon)
{
    if (ADoublon)
        *ADoublon = false;
    return Modifier<IServiceEleve>([&](IServiceEleve& s) {
        try {
            s.ModifierIdentifiantConnexion(ANumeroEleve, AValeur);
        } catch (...) {
            // Read before the wrapper turns the refusal into its reason.
            if (ADoublon)
                *ADoublon = EstRefusDoublon(std::current_exception());
            throw;
        }
    });
}

TStatut TEnveloppesEleve::ModifierIdentifiant(uint32_t ANumeroEleve, const QString& AValeur)
{
    return Modifier<IServiceEleve>([&](IServiceEleve& s) { s.ModifierIdentifiant(ANumeroEleve, AValeur); });
}

TStatut TEnveloppesEleve::ModifierIdentifiantCAS(uint32_t ANumeroEleve, const QString& AValeur)
{
    return Modifier<IServiceEleve>([&](IServiceEleve& s) { s.ModifierIdentifiantCAS(ANumeroEleve, AValeur); });
}

TStatut TEnveloppesEleve::ModifierAdresse1(uint32_t ANumeroEleve, const QString& AValeur)
{
    return Modifier<IServiceEleve>([&](IServiceEleve& s) { s.ModifierAdresse1(ANumeroEleve, AValeur); });
}

TStatut TEnveloppesEleve::ModifierAdresse2(uint32_t ANumeroEleve, const QString& AValeur)
{
    return Modifier<IServiceEleve>([&](IServiceEleve& s) { s.ModifierAdresse2(ANumeroEleve, AValeur); });
}

TStatut TEnveloppesEleve::ModifierAdresse3(uint32_t ANumeroEleve, const QString& AValeur)
{
    return Modifier<IServiceEleve>([&](IServiceEleve& s) { s.ModifierAdresse3(ANumeroEleve, AValeur); });
}

TStatut TEnveloppesEleve::ModifierAdresse4(uint32_t ANumeroEleve, const QString& AValeur)
{
    return Modifier<IServiceEleve>([&](IServiceEleve& s) { s.ModifierAdresse4(ANumeroEleve, AValeur); });
}

TStatut TEnveloppesEleve::ModifierCodePostal(uint32_t ANumeroEleve, const QString& AValeur)
{
    return Modifier<IServiceEleve>([&](IServiceEleve& s) { s.ModifierCodePostal(ANumeroEleve, AValeur); });
}

TStatut TEnveloppesEleve::ModifierTelephoneFixe(uint32_t ANumeroEleve, const QString& AValeur)
{
    return Modifier<IServiceEleve>([&](IServiceEleve& s) { s.ModifierTelephoneFixe(ANumeroEleve, AValeur); });
}

TStatut TEnveloppesEleve::ModifierTelephonePortable(uint32_t ANumeroEleve, const QString& AValeur)
{
    return Modifier<IServiceEleve>([&](IServiceEleve& s) { s.ModifierTelephonePortable(ANumeroEleve, AValeur); });
}

TStatut TEnveloppesEleve::ModifierTelephonePortableIndicatif(uint32_t ANumeroEleve, const QString& AValeur)
{
    return Modifier<IServiceEleve>([&](IServiceEleve& s) { s.ModifierTelephonePortableIndicatif(ANumeroEleve, AValeur); });
}

TStatut TEnveloppesEleve::ModifierCivilite(uint32_t ANumeroEleve, uint32_t AValeur)
{
    return Modifier<IServiceEleve>([&](IServiceEleve& s) { s.ModifierCivilite(ANumeroEleve, AValeur); });
}

TStatut TEnveloppesEleve::ModifierLieu(uint32_t ANumeroEleve, uint32_t AValeur)
{
    return Modifier<IServiceEleve>([&](IServiceEleve& s) { s.ModifierLieu(ANumeroEleve, AValeur); });
}

TStatut TEnveloppesEleve::ModifierPays(uint32_t ANumeroEleve, uint32_t AValeur)
{
    return Modifier<IServiceEleve>([&](IServiceEleve& s) { s.ModifierPays(ANumeroEleve, AValeur); });
}

TStatut TEnveloppesEleve::ModifierModaliteAdmission(uint32_t ANumeroEleve, uint32_t AValeur)
{
    return Modifier<IServiceEleve>([&](IServiceEleve& s) { s.ModifierModaliteAdmission(ANumeroEleve, AValeur); });
}

TStatut TEnveloppesEleve::ModifierVille(uint32_t ANumeroEleve, uint32_t AValeur)
{
    return Modifier<IServiceEleve>([&](IServiceEleve& s) { s.ModifierVille(ANumeroEleve, AValeur); });
}

TStatut TEnveloppesEleve::ModifierProvinceAdresse(uint32_t ANumeroEleve, uint32_t AValeur)
{
    return Modifier<IServiceEleve>([&](IServiceEleve& s) { s.ModifierProvinceAdresse(ANumeroEleve, AValeur); });
}

TStatut TEnveloppesEleve::ModifierPaysAdresse(uint32_t ANumeroEleve, uint32_t AValeur)
{
    return Modifier<IServiceEleve>([&](IServiceEleve& s) { s.ModifierPaysAdresse(ANumeroEleve, AValeur); });
}

TStatut TEnveloppesEleve::ModifierSexe(uint32_t ANumeroEleve, bool AValeur)
{
    return Modifier<IServiceEleve>([&](IServiceEleve& s) { s.ModifierSexe(ANumeroEleve, AValeur); });
}

TStatut TEnveloppesEleve::ModifierRedoublant(uint32_t ANumeroEleve, bool AValeur)
{
    return Modifier<IServiceEleve>([&](IServiceEleve& s) { s.ModifierRedoublant(ANumeroEleve, AValeur); });
}

TStatut TEnveloppesEleve::ModifierPublication(uint32_t ANumeroEleve, bool AValeur)
{
    return Modifier<IServiceEleve>([&](IServiceEleve& s) { s.ModifierPublication(ANumeroEleve, AValeur); });
}

TStatut TEnveloppesEleve::ModifierDestinataireEnvoiInfo(uint32_t ANumeroEleve, bool AValeur)
{
    return Modifier<IServiceEleve>([&](IServiceEleve& s) { s.ModifierDestinataireEnvoiInfo(ANumeroEleve, AValeur); });
}

TStatut TEnveloppesEleve::ModifierLieuTableau(const TTableau& AEleves, uint32_t AValeur)
{
    return Tableau<IServiceEleve>(AEleves,
                                  [&](IServiceEleve& s, TypeOptionOperationTableau o) { return s.ModifierLieuTableau(AEleves, AValeur, o); });
}

TStatut TEnveloppesEleve::ModifierPaysTableau(const TTableau& AEleves, uint32_t AValeur)
{
    return Tableau<IServiceEleve>(AEleves,
                                  [&](IServiceEleve& s, TypeOptionOperationTableau o) { return s.ModifierPaysTableau(AEleves, AValeur, o); });
}

TStatut TEnveloppesEleve::ModifierModaliteAdmissionTableau(const TTableau& AEleves, uint32_t AValeur)
{
    return Tableau<IServiceEleve>(AEleves,
                                  [&](IServiceEleve& s, TypeOptionOperationTableau o) { return s.ModifierModaliteAdmissionTableau(AEleves, AValeur, o); });
}

TStatut TEnveloppesEleve::ModifierProprioTableau(const TTableau& AEleves, uint32_t AValeur)
{
    return Tableau<IServiceEleve>(AEleves,
                                  [&](IServiceEleve& s, TypeOptionOperationTableau o) { return s.ModifierProprioTableau(AEleves, AValeur, o); });
}

TStatut TEnveloppesEleve::ModifierSexeTableau(const TTableau& AEleves, bool AValeur)
{
    return Tableau<IServiceEleve>(AEleves,
                                  [&](IServiceEleve& s, TypeOptionOperationTableau o) { return s.ModifierSexeTableau(AEleves, AValeur, o); });
}

TStatut TEnveloppesEleve::ModifierRedoublantTableau(const TTableau& AEleves, bool AValeur)
{
    return Tableau<IServiceEleve>(AEleves,
                                  [&](IServiceEleve& s, TypeOptionOperationTableau o) { return s.ModifierRedoublantTableau(AEleves, AValeur, o); });
}

TStatut TEnveloppesEleve::ModifierPublicationTableau(const TTableau& AEleves, bool AValeur)
{
    return Tableau<IServiceEleve>(AEleves,
                                  [&](IServiceEleve& s, TypeOptionOperationTableau o) { return s.ModifierPublicationTableau(AEleves, AValeur, o); });
}

TStatut TEnveloppesEleve::ModifierDestinataireEnvoiInfoEleveTabeauPourTableau(const TTableau& AEleves, bool AValeur)
{
    return Tableau<IServiceEleve>(AEleves,
                                  [&](IServiceEleve& s, TypeOptionOperationTableau o) { return s.ModifierDestinataireEnvoiInfoEleveTabeauPourTableau(AEleves, AValeur, o); });
}

TStatut TEnveloppesEleve::ModifierMotDePasseDuTableau(const TTableau& AEleves, const QString& AValeur)
{
    return Tableau<IServiceEleve>(AEleves,
                                  [&](IServiceEleve& s, TypeOptionOperationTableau o) { return s.ModifierMotDePasseDuTableau(AEleves, AValeur, o); });
}

TStatut TEnveloppesEleve::EffacerIdentifiantTableau(const TTableau& AEleves)
{
    return Tableau<IServiceEleve>(AEleves, [&](IServiceEleve& s, TypeOptionOperationTableau o) { return s.EffacerIdentifiantTableau(AEleves, o); });
}

TStatut TEnveloppesEleve::EffacerIdentifiantCASTableau(const TTableau& AEleves)
{
    return Tableau<IServiceEleve>(AEleves, [&](IServiceEleve& s, TypeOptionOperationTableau o) { return s.EffacerIdentifiantCASTableau(AEleves, o); });
}

TStatut TEnveloppesEleve::EffacerIdentifiantConnexionTableau(const TTableau& AEleves)
{
    return Tableau<IServiceEleve>(AEleves, [&](IServiceEleve& s, TypeOptionOperationTableau o) { return s.EffacerIdentifiantConnexionTableau(AEleves, o); });
}

TStatut TEnveloppesEleve::SupprimerTableau(const TTableau& AEleves)
{
    return Tableau<IServiceEleve>(AEleves, [&](IServiceEleve& s, TypeOptionOperationTableau o) { return s.SupprimerTableau(AEleves, o); });
}

TStatut TEnveloppesEleve::ModifierReceptionSMSTableau(const TTableau& AEleves, bool AAvecReceptionSMS)
{
    // The account comes back also when every student went through; a student refused makes the
    // change a failure told with the refused students' reasons.
    return Tableau<IServiceEleve>(AEleves, [&](IServiceEleve& s, TypeOptionOperationTableau) {
        return s.ModifierReceptionSMSTableau(AEleves, AAvecReceptionSMS,
                                             TypeOptionOperationTableau::OOT_ContinuerSiErreurRetourSucces);
    });
}

TStatut TEnveloppesEleve::SupprimerTous()
{
    return Modifier<IServiceEleve>([](IServiceEleve& s) { return s.SupprimerTous(enveloppes::KOptionTableau); });
}

TStatut TEnveloppesEleve::ModifierDateEntreeDansLaPromoEleve(uint32_t ANumeroRelation, TDateTime ADate)
{
    return Modifier<IServiceEleve>([&](IServiceEleve& s) { s.ModifierDateEntreeDansLaPromoEleve(ANumeroRelation, ADate); });
}

TStatut TEnveloppesEleve::ModifierDateSortieDansLaPromoEleve(uint32_t ANumeroRelation, TDateTime ADate)
{
    return Modifier<IServiceEleve>([&](IServiceEleve& s) { s.ModifierDateSortieDansLaPromoEleve(ANumeroRelation, ADate); });
}

TStatut TEnveloppesEleve::ModifierDateEntreeDansTableauPromoEleve(const TTableau& ARelations, TDateTime ADate)
{
    return Tableau<IServiceEleve>(ARelations, [&](IServiceEleve& s, TypeOptionOperationTableau o) {
        return s.ModifierDateEntreeDansTableauPromoEleve(ARelations, ADate, o);
    });
}

TStatut TEnveloppesEleve::ModifierDateSortieDansTableauPromoEleve(const TTableau& ARelations, TDateTime ADate)
{
    return Tableau<IServiceEleve>(ARelations, [&](IServiceEleve& s, TypeOptionOperationTableau o) {
        return s.ModifierDateSortieDansTableauPromoEleve(ARelations, ADate, o);
    });
}

TStatut TEnveloppesEleve::SupprimerTableauRelationsRessourceEleve(const TTableau& ARelations)
{
    return Tableau<IServiceEleve>(ARelations, [&](IServiceEleve& s, TypeOptionOperationTableau o) {
        return s.SupprimerTableauRelationsRessourceEleve(ARelations, o);
    });
}

} // namespace orv
