/*
 * Turns the student operations of IServiceEleve into calls that answer a status instead of
 * raising. The methods keep no state: each hands the base and a lambda to enveloppes::Creer,
 * Modifier or Tableau, which looks up the service, runs the lambda at most once and turns an
 * exception or an erroneous result into a failure. Lambdas that need the arguments capture them by
 * reference, which holds because the call ends before the method returns. No value is checked at
 * this level, so a refusal has to come from the service.
 */
#include "data/acces/EnveloppesEleve.h"

#include "data/acces/Enveloppes.h"
#include "data/acces/ServicesEleves.h"
#include "data/acces/StatutRefus.h"

#include <utility>

namespace orv {

using enveloppes::Modifier;
using enveloppes::Tableau;

TStatutOu<uint32_t> TEnveloppesEleve::Creer(TBaseXi& ABase, const QString& ANom, const QString& APrenom, TDateTime ADateNaissance,
                                            bool ASexe)
{
    // Qualified because the bare name Creer would find this member first. The service writes the
    // new number through n, which starts at 0; if it is still 0 after the call, the answer is a
    // failure even though nothing was raised.
    return enveloppes::Creer<IServiceEleve>(ABase,
        [&](IServiceEleve& s, uint32_t& n) { s.Creer(ANom, APrenom, ADateNaissance, ASexe, n); });
}

TStatut TEnveloppesEleve::ModifierNumeroNational(TBaseXi& ABase, uint32_t ANumeroEleve, const QString& ANumeroNational)
{
    // The return matters: Modifier examines a result only when the lambda hands it back. Without
    // it the lambda would be void, and a refusal carried by the result would read as a success.
    return Modifier<IServiceEleve>(ABase, [&](IServiceEleve& s) { return s.ModifierNumeroNational(ANumeroEleve, ANumeroNational); });
}

TStatut TEnveloppesEleve::ModifierDate(TBaseXi& ABase, uint32_t ANumeroEleve, TDateTime ADate)
{
    // Nothing is handed back, so Modifier takes its void branch: the change succeeds unless the
    // look-up or the call raises. The other single changes whose lambda has no return work the
    // same way.
    return Modifier<IServiceEleve>(ABase, [&](IServiceEleve& s) { s.ModifierDate(ANumeroEleve, ADate); });
}

TStatut TEnveloppesEleve::ModifierReceptionSMS(TBaseXi& ABase, uint32_t ANumeroEleve, bool AAvecReceptionSMS)
{
    return Modifier<IServiceEleve>(ABase, [&](IServiceEleve& s) { return s.ModifierReceptionSMS(ANumeroEleve, AAvecReceptionSMS); });
}

TStatut TEnveloppesEleve::ModifierNom(TBaseXi& ABase, uint32_t ANumeroEleve, const QString& AValeur)
{
    return Modifier<IServiceEleve>(ABase, [&](IServiceEleve& s) { s.ModifierNom(ANumeroEleve, AValeur); });
}

TStatut TEnveloppesEleve::ModifierNomJF(TBaseXi& ABase, uint32_t ANumeroEleve, const QString& AValeur)
{
    return Modifier<IServiceEleve>(ABase, [&](IServiceEleve& s) { s.ModifierNomJF(ANumeroEleve, AValeur); });
}

TStatut TEnveloppesEleve::ModifierPrenom(TBaseXi& ABase, uint32_t ANumeroEleve, const QString& AValeur)
{
    return Modifier<IServiceEleve>(ABase, [&](IServiceEleve& s) { s.ModifierPrenom(ANumeroEleve, AValeur); });
}

TStatut TEnveloppesEleve::ModifierCursus(TBaseXi& ABase, uint32_t ANumeroEleve, const QString& AValeur)
{
    return Modifier<IServiceEleve>(ABase, [&](IServiceEleve& s) { s.ModifierCursus(ANumeroEleve, AValeur); });
}

TStatut TEnveloppesEleve::ModifierEmail(TBaseXi& ABase, uint32_t ANumeroEleve, const QString& AValeur)
{
    return Modifier<IServiceEleve>(ABase, [&](IServiceEleve& s) { s.ModifierEmail(ANumeroEleve, AValeur); });
}

TStatut TEnveloppesEleve::ModifierMotDePasse(TBaseXi& ABase, uint32_t ANumeroEleve, const QString& AValeur)
{
    return Modifier<IServiceEleve>(ABase, [&](IServiceEleve& s) { s.ModifierMotDePasse(ANumeroEleve, AValeur); });
}

TStatutRefus TEnveloppesEleve::ModifierIdentifiantConnexion(TBaseXi& ABase, uint32_t ANumeroEleve, const QString& AValeur)
{
    // The flag lives outside the lambda because Modifier absorbs whatever is raised and answers a
    // bare status. It must start false: when the service look-up fails, the lambda never runs and
    // nothing else sets it.
    bool doublon = false;
    TStatut statut = Modifier<IServiceEleve>(ABase, [&](IServiceEleve& s) {
        AppelNotantDoublon(doublon, [&] { s.ModifierIdentifiantConnexion(ANumeroEleve, AValeur); });
    });
    // The flag is read in a statement of its own, after Modifier has returned; written as two
    // arguments of one call, the change and the test could run in either order. Aucun does not
    // mean success: a base without the service gives a failed status with Aucun.
    return TStatutRefus(std::move(statut), doublon ? TypeRefus::Doublon : TypeRefus::Aucun);
}

TStatut TEnveloppesEleve::ModifierIdentifiant(TBaseXi& ABase, uint32_t ANumeroEleve, const QString& AValeur)
{
    // Unlike the connection identifier, this one answers a plain status: the caller gets the
    // reason as text, with no Doublon to test.
    return Modifier<IServiceEleve>(ABase, [&](IServiceEleve& s) { s.ModifierIdentifiant(ANumeroEleve, AValeur); });
}

TStatut TEnveloppesEleve::ModifierIdentifiantCAS(TBaseXi& ABase, uint32_t ANumeroEleve, const QString& AValeur)
{
    return Modifier<IServiceEleve>(ABase, [&](IServiceEleve& s) { s.ModifierIdentifiantCAS(ANumeroEleve, AValeur); });
}

TStatut TEnveloppesEleve::ModifierAdresse1(TBaseXi& ABase, uint32_t ANumeroEleve, const QString& AValeur)
{
    // Each address line is a separate service call with its own status. If a caller changes all
    // four and the third fails, the first two stay changed, as nothing here undoes them.
    return Modifier<IServiceEleve>(ABase, [&](IServiceEleve& s) { s.ModifierAdresse1(ANumeroEleve, AValeur); });
}

TStatut TEnveloppesEleve::ModifierAdresse2(TBaseXi& ABase, uint32_t ANumeroEleve, const QString& AValeur)
{
    return Modifier<IServiceEleve>(ABase, [&](IServiceEleve& s) { s.ModifierAdresse2(ANumeroEleve, AValeur); });
}

TStatut TEnveloppesEleve::ModifierAdresse3(TBaseXi& ABase, uint32_t ANumeroEleve, const QString& AValeur)
{
    return Modifier<IServiceEleve>(ABase, [&](IServiceEleve& s) { s.ModifierAdresse3(ANumeroEleve, AValeur); });
}

TStatut TEnveloppesEleve::ModifierAdresse4(TBaseXi& ABase, uint32_t ANumeroEleve, const QString& AValeur)
{
    return Modifier<IServiceEleve>(ABase, [&](IServiceEleve& s) { s.ModifierAdresse4(ANumeroEleve, AValeur); });
}

TStatut TEnveloppesEleve::ModifierCodePostal(TBaseXi& ABase, uint32_t ANumeroEleve, const QString& AValeur)
{
    return Modifier<IServiceEleve>(ABase, [&](IServiceEleve& s) { s.ModifierCodePostal(ANumeroEleve, AValeur); });
}

TStatut TEnveloppesEleve::ModifierTelephoneFixe(TBaseXi& ABase, uint32_t ANumeroEleve, const QString& AValeur)
{
    return Modifier<IServiceEleve>(ABase, [&](IServiceEleve& s) { s.ModifierTelephoneFixe(ANumeroEleve, AValeur); });
}

TStatut TEnveloppesEleve::ModifierTelephonePortable(TBaseXi& ABase, uint32_t ANumeroEleve, const QString& AValeur)
{
    return Modifier<IServiceEleve>(ABase, [&](IServiceEleve& s) { s.ModifierTelephonePortable(ANumeroEleve, AValeur); });
}

TStatut TEnveloppesEleve::ModifierTelephonePortableIndicatif(TBaseXi& ABase, uint32_t ANumeroEleve, const QString& AValeur)
{
    return Modifier<IServiceEleve>(ABase, [&](IServiceEleve& s) { s.ModifierTelephonePortableIndicatif(ANumeroEleve, AValeur); });
}

TStatut TEnveloppesEleve::ModifierCivilite(TBaseXi& ABase, uint32_t ANumeroEleve, uint32_t AValeur)
{
    // The value is a number here, not text, and goes to the service as it is, 0 included.
    return Modifier<IServiceEleve>(ABase, [&](IServiceEleve& s) { s.ModifierCivilite(ANumeroEleve, AValeur); });
}

TStatut TEnveloppesEleve::ModifierLieu(TBaseXi& ABase, uint32_t ANumeroEleve, uint32_t AValeur)
{
    return Modifier<IServiceEleve>(ABase, [&](IServiceEleve& s) { s.ModifierLieu(ANumeroEleve, AValeur); });
}

TStatut TEnveloppesEleve::ModifierPays(TBaseXi& ABase, uint32_t ANumeroEleve, uint32_t AValeur)
{
    return Modifier<IServiceEleve>(ABase, [&](IServiceEleve& s) { s.ModifierPays(ANumeroEleve, AValeur); });
}

TStatut TEnveloppesEleve::ModifierModaliteAdmission(TBaseXi& ABase, uint32_t ANumeroEleve, uint32_t AValeur)
{
    return Modifier<IServiceEleve>(ABase, [&](IServiceEleve& s) { s.ModifierModaliteAdmission(ANumeroEleve, AValeur); });
}

TStatut TEnveloppesEleve::ModifierVille(TBaseXi& ABase, uint32_t ANumeroEleve, uint32_t AValeur)
{
    return Modifier<IServiceEleve>(ABase, [&](IServiceEleve& s) { s.ModifierVille(ANumeroEleve, AValeur); });
}

TStatut TEnveloppesEleve::ModifierProvinceAdresse(TBaseXi& ABase, uint32_t ANumeroEleve, uint32_t AValeur)
{
    return Modifier<IServiceEleve>(ABase, [&](IServiceEleve& s) { s.ModifierProvinceAdresse(ANumeroEleve, AValeur); });
}

TStatut TEnveloppesEleve::ModifierPaysAdresse(TBaseXi& ABase, uint32_t ANumeroEleve, uint32_t AValeur)
{
    return Modifier<IServiceEleve>(ABase, [&](IServiceEleve& s) { s.ModifierPaysAdresse(ANumeroEleve, AValeur); });
}

TStatut TEnveloppesEleve::ModifierSexe(TBaseXi& ABase, uint32_t ANumeroEleve, bool AValeur)
{
    return Modifier<IServiceEleve>(ABase, [&](IServiceEleve& s) { s.ModifierSexe(ANumeroEleve, AValeur); });
}

TStatut TEnveloppesEleve::ModifierRedoublant(TBaseXi& ABase, uint32_t ANumeroEleve, bool AValeur)
{
    return Modifier<IServiceEleve>(ABase, [&](IServiceEleve& s) { s.ModifierRedoublant(ANumeroEleve, AValeur); });
}

TStatut TEnveloppesEleve::ModifierPublication(TBaseXi& ABase, uint32_t ANumeroEleve, bool AValeur)
{
    return Modifier<IServiceEleve>(ABase, [&](IServiceEleve& s) { s.ModifierPublication(ANumeroEleve, AValeur); });
}

TStatut TEnveloppesEleve::ModifierDestinataireEnvoiInfo(TBaseXi& ABase, uint32_t ANumeroEleve, bool AValeur)
{
    return Modifier<IServiceEleve>(ABase, [&](IServiceEleve& s) { s.ModifierDestinataireEnvoiInfo(ANumeroEleve, AValeur); });
}

TStatut TEnveloppesEleve::ModifierLieuTableau(TBaseXi& ABase, const TTableau& AEleves, uint32_t AValeur)
{
    // AEleves is given twice, to Tableau for its emptiness test and to the service through the
    // lambda; both must be the same array, or the test would guard the wrong one. With {12, 15,
    // 20} the service is called once with three numbers, not three times.
    return Tableau<IServiceEleve>(ABase, AEleves,
                                  [&](IServiceEleve& s, TypeOptionOperationTableau o) { return s.ModifierLieuTableau(AEleves, AValeur, o); });
}

TStatut TEnveloppesEleve::ModifierPaysTableau(TBaseXi& ABase, const TTableau& AEleves, uint32_t AValeur)
{
    // The option o is KOptionTableau, which asks the service to go on after a refusal. With {12,
    // 15, 20} and 15 refused, the answer is a failure with the reason for 15, though 12 and 20 may
    // have been changed.
    return Tableau<IServiceEleve>(ABase, AEleves,
                                  [&](IServiceEleve& s, TypeOptionOperationTableau o) { return s.ModifierPaysTableau(AEleves, AValeur, o); });
}

TStatut TEnveloppesEleve::ModifierModaliteAdmissionTableau(TBaseXi& ABase, const TTableau& AEleves, uint32_t AValeur)
{
    return Tableau<IServiceEleve>(ABase, AEleves,
                                  [&](IServiceEleve& s, TypeOptionOperationTableau o) { return s.ModifierModaliteAdmissionTableau(AEleves, AValeur, o); });
}

TStatut TEnveloppesEleve::ModifierProprioTableau(TBaseXi& ABase, const TTableau& AEleves, uint32_t AValeur)
{
    return Tableau<IServiceEleve>(ABase, AEleves,
                                  [&](IServiceEleve& s, TypeOptionOperationTableau o) { return s.ModifierProprioTableau(AEleves, AValeur, o); });
}

TStatut TEnveloppesEleve::ModifierSexeTableau(TBaseXi& ABase, const TTableau& AEleves, bool AValeur)
{
    // One value serves the whole array; students who need different values take one call per
    // value.
    return Tableau<IServiceEleve>(ABase, AEleves,
                                  [&](IServiceEleve& s, TypeOptionOperationTableau o) { return s.ModifierSexeTableau(AEleves, AValeur, o); });
}

TStatut TEnveloppesEleve::ModifierRedoublantTableau(TBaseXi& ABase, const TTableau& AEleves, bool AValeur)
{
    return Tableau<IServiceEleve>(ABase, AEleves,
                                  [&](IServiceEleve& s, TypeOptionOperationTableau o) { return s.ModifierRedoublantTableau(AEleves, AValeur, o); });
}

TStatut TEnveloppesEleve::ModifierPublicationTableau(TBaseXi& ABase, const TTableau& AEleves, bool AValeur)
{
    return Tableau<IServiceEleve>(ABase, AEleves,
                                  [&](IServiceEleve& s, TypeOptionOperationTableau o) { return s.ModifierPublicationTableau(AEleves, AValeur, o); });
}

TStatut TEnveloppesEleve::ModifierDestinataireEnvoiInfoEleveTabeauPourTableau(TBaseXi& ABase, const TTableau& AEleves, bool AValeur)
{
    return Tableau<IServiceEleve>(ABase, AEleves,
                                  [&](IServiceEleve& s, TypeOptionOperationTableau o) { return s.ModifierDestinataireEnvoiInfoEleveTabeauPourTableau(AEleves, AValeur, o); });
}

TStatut TEnveloppesEleve::ModifierMotDePasseDuTableau(TBaseXi& ABase, const TTableau& AEleves, const QString& AValeur)
{
    // The same password is sent for the whole array, so the students for whom it goes through end
    // up sharing it.
    return Tableau<IServiceEleve>(ABase, AEleves,
                                  [&](IServiceEleve& s, TypeOptionOperationTableau o) { return s.ModifierMotDePasseDuTableau(AEleves, AValeur, o); });
}

TStatut TEnveloppesEleve::EffacerIdentifiantTableau(TBaseXi& ABase, const TTableau& AEleves)
{
    // Clearing takes no value, only the students. An empty array clears nothing and succeeds; it
    // does not stand for all students.
    return Tableau<IServiceEleve>(ABase, AEleves, [&](IServiceEleve& s, TypeOptionOperationTableau o) { return s.EffacerIdentifiantTableau(AEleves, o); });
}

TStatut TEnveloppesEleve::EffacerIdentifiantCASTableau(TBaseXi& ABase, const TTableau& AEleves)
{
    return Tableau<IServiceEleve>(ABase, AEleves, [&](IServiceEleve& s, TypeOptionOperationTableau o) { return s.EffacerIdentifiantCASTableau(AEleves, o); });
}

TStatut TEnveloppesEleve::EffacerIdentifiantConnexionTableau(TBaseXi& ABase, const TTableau& AEleves)
{
    return Tableau<IServiceEleve>(ABase, AEleves, [&](IServiceEleve& s, TypeOptionOperationTableau o) { return s.EffacerIdentifiantConnexionTableau(AEleves, o); });
}

TStatut TEnveloppesEleve::SupprimerTableau(TBaseXi& ABase, const TTableau& AEleves)
{
    // A failure does not mean that nothing was deleted: with {4, 7, 9} and only 7 refused, 4 and 9
    // may be gone. The caller should reread its list after either outcome.
    return Tableau<IServiceEleve>(ABase, AEleves, [&](IServiceEleve& s, TypeOptionOperationTableau o) { return s.SupprimerTableau(AEleves, o); });
}

TStatut TEnveloppesEleve::ModifierReceptionSMSTableau(TBaseXi& ABase, const TTableau& AEleves, bool AAvecReceptionSMS)
{
    // The account comes back also when every student went through; a student refused makes the
    // change a failure told with the refused students' reasons.
    return Tableau<IServiceEleve>(ABase, AEleves, [&](IServiceEleve& s, TypeOptionOperationTableau) {
        // The option Tableau offers is left unnamed because this operation is given another one.
        // Success or failure is still decided by StatutDeTableau from the account.
        return s.ModifierReceptionSMSTableau(AEleves, AAvecReceptionSMS,
                                             TypeOptionOperationTableau::OOT_ContinuerSiErreurRetourSucces);
    });
}

TStatut TEnveloppesEleve::SupprimerTous(TBaseXi& ABase)
{
    // Modifier fits here because there is no array whose emptiness could skip the call, so the
    // option is passed by hand. The outcome is read by StatutDeResultat: a failure tells the
    // result's own message, else its first child's, and not the reason of each refused student.
    return Modifier<IServiceEleve>(ABase, [](IServiceEleve& s) { return s.SupprimerTous(enveloppes::KOptionTableau); });
}

TStatut TEnveloppesEleve::ModifierDateEntreeDansLaPromoEleve(TBaseXi& ABase, uint32_t ANumeroRelation, TDateTime ADate)
{
    // The number is a relation's, not a student's. Both are plain uint32_t, so the compiler does
    // not catch a mix-up.
    return Modifier<IServiceEleve>(ABase, [&](IServiceEleve& s) { s.ModifierDateEntreeDansLaPromoEleve(ANumeroRelation, ADate); });
}

TStatut TEnveloppesEleve::ModifierDateSortieDansLaPromoEleve(TBaseXi& ABase, uint32_t ANumeroRelation, TDateTime ADate)
{
    // Entry and exit dates change separately, and their order is not checked here. Moving a stay
    // from days 1-10 to days 20-30 entry first passes through entry 20 with exit 10; exit first
    // avoids that.
    return Modifier<IServiceEleve>(ABase, [&](IServiceEleve& s) { s.ModifierDateSortieDansLaPromoEleve(ANumeroRelation, ADate); });
}

TStatut TEnveloppesEleve::ModifierDateEntreeDansTableauPromoEleve(TBaseXi& ABase, const TTableau& ARelations, TDateTime ADate)
{
    return Tableau<IServiceEleve>(ABase, ARelations, [&](IServiceEleve& s, TypeOptionOperationTableau o) {
        // The emptiness test bears on the relations here, and the one date goes to all of them.
        return s.ModifierDateEntreeDansTableauPromoEleve(ARelations, ADate, o);
    });
}

TStatut TEnveloppesEleve::ModifierDateSortieDansTableauPromoEleve(TBaseXi& ABase, const TTableau& ARelations, TDateTime ADate)
{
    return Tableau<IServiceEleve>(ABase, ARelations, [&](IServiceEleve& s, TypeOptionOperationTableau o) {
        return s.ModifierDateSortieDansTableauPromoEleve(ARelations, ADate, o);
    });
}

TStatut TEnveloppesEleve::SupprimerTableauRelationsRessourceEleve(TBaseXi& ABase, const TTableau& ARelations)
{
    return Tableau<IServiceEleve>(ABase, ARelations, [&](IServiceEleve& s, TypeOptionOperationTableau o) {
        // These are relation numbers too: student numbers passed by mistake would be read as
        // relations. A partial removal answers a failure, as for the student arrays.
        return s.SupprimerTableauRelationsRessourceEleve(ARelations, o);
    });
}

} // namespace orv
