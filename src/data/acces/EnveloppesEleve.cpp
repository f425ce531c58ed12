#include "data/acces/EnveloppesEleve.h"

#include "data/acces/Enveloppes.h"
#include "data/acces/ServicesEleves.h"

namespace orv {

using enveloppes::Modifier;
using enveloppes::Tableau;

bool TEnveloppesEleve::Creer(const QString& ANom, const QString& APrenom, TDateTime ADateNaissance, bool ASexe,
                             uint32_t* ANumeroCree)
{
    uint32_t numero = 0;
    const bool ok = enveloppes::Creer<IServiceEleve>(QStringLiteral("TXiEleve"), numero, [&](IServiceEleve& s, uint32_t& n) {
        s.Creer(ANom, APrenom, ADateNaissance, ASexe, n);
    });
    if (ANumeroCree)
        *ANumeroCree = numero;
    return ok;
}

bool TEnveloppesEleve::ModifierNumeroNational(uint32_t ANumeroEleve, const QString& ANumeroNational)
{
    return Modifier<IServiceEleve>([&](IServiceEleve& s) { return s.ModifierNumeroNational(ANumeroEleve, ANumeroNational); });
}

bool TEnveloppesEleve::ModifierDate(uint32_t ANumeroEleve, TDateTime ADate)
{
    return Modifier<IServiceEleve>([&](IServiceEleve& s) { s.ModifierDate(ANumeroEleve, ADate); });
}

bool TEnveloppesEleve::ModifierReceptionSMS(uint32_t ANumeroEleve, bool AAvecReceptionSMS, QString& AMessage)
{
    return enveloppes::ModifierAvecMessage<IServiceEleve>(
        AMessage, [&](IServiceEleve& s) { return s.ModifierReceptionSMS(ANumeroEleve, AAvecReceptionSMS); });
}

bool TEnveloppesEleve::ModifierNom(uint32_t ANumeroEleve, const QString& AValeur)
{
    return Modifier<IServiceEleve>([&](IServiceEleve& s) { s.ModifierNom(ANumeroEleve, AValeur); });
}

bool TEnveloppesEleve::ModifierNomJF(uint32_t ANumeroEleve, const QString& AValeur)
{
    return Modifier<IServiceEleve>([&](IServiceEleve& s) { s.ModifierNomJF(ANumeroEleve, AValeur); });
}

bool TEnveloppesEleve::ModifierPrenom(uint32_t ANumeroEleve, const QString& AValeur)
{
    return Modifier<IServiceEleve>([&](IServiceEleve& s) { s.ModifierPrenom(ANumeroEleve, AValeur); });
}

bool TEnveloppesEleve::ModifierCursus(uint32_t ANumeroEleve, const QString& AValeur)
{
    return Modifier<IServiceEleve>([&](IServiceEleve& s) { s.ModifierCursus(ANumeroEleve, AValeur); });
}

bool TEnveloppesEleve::ModifierEmail(uint32_t ANumeroEleve, const QString& AValeur)
{
    return Modifier<IServiceEleve>([&](IServiceEleve& s) { s.ModifierEmail(ANumeroEleve, AValeur); });
}

bool TEnveloppesEleve::ModifierMotDePasse(uint32_t ANumeroEleve, const QString& AValeur)
{
    return Modifier<IServiceEleve>([&](IServiceEleve& s) { s.ModifierMotDePasse(ANumeroEleve, AValeur); });
}

bool TEnveloppesEleve::ModifierIdentifiantConnexion(uint32_t ANumeroEleve, const QString& AValeur)
{
    return Modifier<IServiceEleve>([&](IServiceEleve& s) { s.ModifierIdentifiantConnexion(ANumeroEleve, AValeur); });
}

bool TEnveloppesEleve::ModifierIdentifiant(uint32_t ANumeroEleve, const QString& AValeur)
{
    return Modifier<IServiceEleve>([&](IServiceEleve& s) { s.ModifierIdentifiant(ANumeroEleve, AValeur); });
}

bool TEnveloppesEleve::ModifierIdentifiantCAS(uint32_t ANumeroEleve, const QString& AValeur)
{
    return Modifier<IServiceEleve>([&](IServiceEleve& s) { s.ModifierIdentifiantCAS(ANumeroEleve, AValeur); });
}

bool TEnveloppesEleve::ModifierAdresse1(uint32_t ANumeroEleve, const QString& AValeur)
{
    return Modifier<IServiceEleve>([&](IServiceEleve& s) { s.ModifierAdresse1(ANumeroEleve, AValeur); });
}

bool TEnveloppesEleve::ModifierAdresse2(uint32_t ANumeroEleve, const QString& AValeur)
{
    return Modifier<IServiceEleve>([&](IServiceEleve& s) { s.ModifierAdresse2(ANumeroEleve, AValeur); });
}

bool TEnveloppesEleve::ModifierAdresse3(uint32_t ANumeroEleve, const QString& AValeur)
{
    return Modifier<IServiceEleve>([&](IServiceEleve& s) { s.ModifierAdresse3(ANumeroEleve, AValeur); });
}

bool TEnveloppesEleve::ModifierAdresse4(uint32_t ANumeroEleve, const QString& AValeur)
{
    return Modifier<IServiceEleve>([&](IServiceEleve& s) { s.ModifierAdresse4(ANumeroEleve, AValeur); });
}

bool TEnveloppesEleve::ModifierCodePostal(uint32_t ANumeroEleve, const QString& AValeur)
{
    return Modifier<IServiceEleve>([&](IServiceEleve& s) { s.ModifierCodePostal(ANumeroEleve, AValeur); });
}

bool TEnveloppesEleve::ModifierTelephoneFixe(uint32_t ANumeroEleve, const QString& AValeur)
{
    return Modifier<IServiceEleve>([&](IServiceEleve& s) { s.ModifierTelephoneFixe(ANumeroEleve, AValeur); });
}

bool TEnveloppesEleve::ModifierTelephonePortable(uint32_t ANumeroEleve, const QString& AValeur)
{
    return Modifier<IServiceEleve>([&](IServiceEleve& s) { s.ModifierTelephonePortable(ANumeroEleve, AValeur); });
}

bool TEnveloppesEleve::ModifierTelephonePortableIndicatif(uint32_t ANumeroEleve, const QString& AValeur)
{
    return Modifier<IServiceEleve>([&](IServiceEleve& s) { s.ModifierTelephonePortableIndicatif(ANumeroEleve, AValeur); });
}

bool TEnveloppesEleve::ModifierCivilite(uint32_t ANumeroEleve, uint32_t AValeur)
{
    return Modifier<IServiceEleve>([&](IServiceEleve& s) { s.ModifierCivilite(ANumeroEleve, AValeur); });
}

bool TEnveloppesEleve::ModifierLieu(uint32_t ANumeroEleve, uint32_t AValeur)
{
    return Modifier<IServiceEleve>([&](IServiceEleve& s) { s.ModifierLieu(ANumeroEleve, AValeur); });
}

bool TEnveloppesEleve::ModifierPays(uint32_t ANumeroEleve, uint32_t AValeur)
{
    return Modifier<IServiceEleve>([&](IServiceEleve& s) { s.ModifierPays(ANumeroEleve, AValeur); });
}

bool TEnveloppesEleve::ModifierModaliteAdmission(uint32_t ANumeroEleve, uint32_t AValeur)
{
    return Modifier<IServiceEleve>([&](IServiceEleve& s) { s.ModifierModaliteAdmission(ANumeroEleve, AValeur); });
}

bool TEnveloppesEleve::ModifierVille(uint32_t ANumeroEleve, uint32_t AValeur)
{
    return Modifier<IServiceEleve>([&](IServiceEleve& s) { s.ModifierVille(ANumeroEleve, AValeur); });
}

bool TEnveloppesEleve::ModifierProvinceAdresse(uint32_t ANumeroEleve, uint32_t AValeur)
{
    return Modifier<IServiceEleve>([&](IServiceEleve& s) { s.ModifierProvinceAdresse(ANumeroEleve, AValeur); });
}

bool TEnveloppesEleve::ModifierPaysAdresse(uint32_t ANumeroEleve, uint32_t AValeur)
{
    return Modifier<IServiceEleve>([&](IServiceEleve& s) { s.ModifierPaysAdresse(ANumeroEleve, AValeur); });
}

bool TEnveloppesEleve::ModifierSexe(uint32_t ANumeroEleve, bool AValeur)
{
    return Modifier<IServiceEleve>([&](IServiceEleve& s) { s.ModifierSexe(ANumeroEleve, AValeur); });
}

bool TEnveloppesEleve::ModifierRedoublant(uint32_t ANumeroEleve, bool AValeur)
{
    return Modifier<IServiceEleve>([&](IServiceEleve& s) { s.ModifierRedoublant(ANumeroEleve, AValeur); });
}

bool TEnveloppesEleve::ModifierPublication(uint32_t ANumeroEleve, bool AValeur)
{
    return Modifier<IServiceEleve>([&](IServiceEleve& s) { s.ModifierPublication(ANumeroEleve, AValeur); });
}

bool TEnveloppesEleve::ModifierDestinataireEnvoiInfo(uint32_t ANumeroEleve, bool AValeur)
{
    return Modifier<IServiceEleve>([&](IServiceEleve& s) { s.ModifierDestinataireEnvoiInfo(ANumeroEleve, AValeur); });
}

bool TEnveloppesEleve::ModifierLieuTableau(const TTableau& AEleves, uint32_t AValeur)
{
    return Tableau<IServiceEleve>(AEleves,
                                  [&](IServiceEleve& s, TypeOptionOperationTableau o) { return s.ModifierLieuTableau(AEleves, AValeur, o); });
}

bool TEnveloppesEleve::ModifierPaysTableau(const TTableau& AEleves, uint32_t AValeur)
{
    return Tableau<IServiceEleve>(AEleves,
                                  [&](IServiceEleve& s, TypeOptionOperationTableau o) { return s.ModifierPaysTableau(AEleves, AValeur, o); });
}

bool TEnveloppesEleve::ModifierModaliteAdmissionTableau(const TTableau& AEleves, uint32_t AValeur)
{
    return Tableau<IServiceEleve>(AEleves,
                                  [&](IServiceEleve& s, TypeOptionOperationTableau o) { return s.ModifierModaliteAdmissionTableau(AEleves, AValeur, o); });
}

bool TEnveloppesEleve::ModifierProprioTableau(const TTableau& AEleves, uint32_t AValeur)
{
    return Tableau<IServiceEleve>(AEleves,
                                  [&](IServiceEleve& s, TypeOptionOperationTableau o) { return s.ModifierProprioTableau(AEleves, AValeur, o); });
}

bool TEnveloppesEleve::ModifierSexeTableau(const TTableau& AEleves, bool AValeur)
{
    return Tableau<IServiceEleve>(AEleves,
                                  [&](IServiceEleve& s, TypeOptionOperationTableau o) { return s.ModifierSexeTableau(AEleves, AValeur, o); });
}

bool TEnveloppesEleve::ModifierRedoublantTableau(const TTableau& AEleves, bool AValeur)
{
    return Tableau<IServiceEleve>(AEleves,
                                  [&](IServiceEleve& s, TypeOptionOperationTableau o) { return s.ModifierRedoublantTableau(AEleves, AValeur, o); });
}

bool TEnveloppesEleve::ModifierPublicationTableau(const TTableau& AEleves, bool AValeur)
{
    return Tableau<IServiceEleve>(AEleves,
                                  [&](IServiceEleve& s, TypeOptionOperationTableau o) { return s.ModifierPublicationTableau(AEleves, AValeur, o); });
}

bool TEnveloppesEleve::ModifierDestinataireEnvoiInfoEleveTabeauPourTableau(const TTableau& AEleves, bool AValeur)
{
    return Tableau<IServiceEleve>(AEleves,
                                  [&](IServiceEleve& s, TypeOptionOperationTableau o) { return s.ModifierDestinataireEnvoiInfoEleveTabeauPourTableau(AEleves, AValeur, o); });
}

bool TEnveloppesEleve::ModifierMotDePasseDuTableau(const TTableau& AEleves, const QString& AValeur)
{
    return Tableau<IServiceEleve>(AEleves,
                                  [&](IServiceEleve& s, TypeOptionOperationTableau o) { return s.ModifierMotDePasseDuTableau(AEleves, AValeur, o); });
}

bool TEnveloppesEleve::EffacerIdentifiantTableau(const TTableau& AEleves)
{
    return Tableau<IServiceEleve>(AEleves, [&](IServiceEleve& s, TypeOptionOperationTableau o) { return s.EffacerIdentifiantTableau(AEleves, o); });
}

bool TEnveloppesEleve::EffacerIdentifiantCASTableau(const TTableau& AEleves)
{
    return Tableau<IServiceEleve>(AEleves, [&](IServiceEleve& s, TypeOptionOperationTableau o) { return s.EffacerIdentifiantCASTableau(AEleves, o); });
}

bool TEnveloppesEleve::EffacerIdentifiantConnexionTableau(const TTableau& AEleves)
{
    return Tableau<IServiceEleve>(AEleves, [&](IServiceEleve& s, TypeOptionOperationTableau o) { return s.EffacerIdentifiantConnexionTableau(AEleves, o); });
}

bool TEnveloppesEleve::SupprimerTableau(const TTableau& AEleves)
{
    return Tableau<IServiceEleve>(AEleves, [&](IServiceEleve& s, TypeOptionOperationTableau o) { return s.SupprimerTableau(AEleves, o); });
}

bool TEnveloppesEleve::ModifierReceptionSMSTableau(const TTableau& AEleves, bool AAvecReceptionSMS, QString& AMessages)
{
    AMessages.clear();
    if (AEleves.empty())
        return true;
    return Modifier<IServiceEleve>([&](IServiceEleve& s) {
        IPtr<IResultat> r = s.ModifierReceptionSMSTableau(AEleves, AAvecReceptionSMS,
                                                          TypeOptionOperationTableau::OOT_ContinuerSiErreurRetourSucces);
        AMessages = enveloppes::MessagesDesDescendants(r.get());
        return r;
    });
}

bool TEnveloppesEleve::SupprimerTous()
{
    return Modifier<IServiceEleve>([](IServiceEleve& s) { return s.SupprimerTous(enveloppes::KOptionTableau); });
}

bool TEnveloppesEleve::ModifierDateEntreeDansLaPromoEleve(uint32_t ANumeroRelation, TDateTime ADate)
{
    return Modifier<IServiceEleve>([&](IServiceEleve& s) { s.ModifierDateEntreeDansLaPromoEleve(ANumeroRelation, ADate); });
}

bool TEnveloppesEleve::ModifierDateSortieDansLaPromoEleve(uint32_t ANumeroRelation, TDateTime ADate)
{
    return Modifier<IServiceEleve>([&](IServiceEleve& s) { s.ModifierDateSortieDansLaPromoEleve(ANumeroRelation, ADate); });
}

bool TEnveloppesEleve::ModifierDateEntreeDansTableauPromoEleve(const TTableau& ARelations, TDateTime ADate)
{
    return Tableau<IServiceEleve>(ARelations, [&](IServiceEleve& s, TypeOptionOperationTableau o) {
        return s.ModifierDateEntreeDansTableauPromoEleve(ARelations, ADate, o);
    });
}

bool TEnveloppesEleve::ModifierDateSortieDansTableauPromoEleve(const TTableau& ARelations, TDateTime ADate)
{
    return Tableau<IServiceEleve>(ARelations, [&](IServiceEleve& s, TypeOptionOperationTableau o) {
        return s.ModifierDateSortieDansTableauPromoEleve(ARelations, ADate, o);
    });
}

bool TEnveloppesEleve::SupprimerTableauRelationsRessourceEleve(const TTableau& ARelations)
{
    return Tableau<IServiceEleve>(ARelations, [&](IServiceEleve& s, TypeOptionOperationTableau o) {
        return s.SupprimerTableauRelationsRessourceEleve(ARelations, o);
    });
}

bool TEnveloppesEleve::ModifierCursus(uint32_t ANumeroEleve, const QString& ACursus, QString& ARaison)
{
    return enveloppes::ModifierAvecRaison<IServiceEleve>(
        ARaison, [&](IServiceEleve& s) { s.ModifierCursus(ANumeroEleve, ACursus); });
}

bool TEnveloppesEleve::ModifierRedoublant(uint32_t ANumeroEleve, bool ARedoublant, QString& ARaison)
{
    return enveloppes::ModifierAvecRaison<IServiceEleve>(
        ARaison, [&](IServiceEleve& s) { s.ModifierRedoublant(ANumeroEleve, ARedoublant); });
}

bool TEnveloppesEleve::ModifierModaliteAdmission(uint32_t ANumeroEleve, uint32_t ANumeroModaliteAdmission,
                                                 QString& ARaison)
{
    return enveloppes::ModifierAvecRaison<IServiceEleve>(
        ARaison, [&](IServiceEleve& s) { s.ModifierModaliteAdmission(ANumeroEleve, ANumeroModaliteAdmission); });
}

} // namespace orv
