/*
 * Gives the letter templates' screens plain functions over the template services: each wraps one
 * service call in a lambda and lets the wrapper turn its outcome into a status. Creation, changes
 * and deletion use the OV interface, while reading a document back uses the Serveur interface. The
 * lambdas refer to the caller's arguments without copying them, so nothing may keep a lambda after
 * the routine returns. A last function turns a template's origin into its label and needs no base.
 */
#include "mail/modeles/ClientLettresTypes.h"

#include "data/acces/Enveloppes.h"
#include "mail/modeles/Messages.h"
#include "services/messages/ServicesServeurMessages.h"
#include "storage/messages/ServicesMessages.h"
#include "timetable/base/BaseXiOV.h"

namespace orv {

TStatutOu<uint32_t> CreerLettreType(TBaseXiOV& ABase, const QString& ANomFichier, TFluxSerialisable* AStreamFichier,
                        TypeOrigineCreationLettreType AOrigineCreation, const QString& ALibelle,
                        TypeCategorieMessage ACategorie, double ADateCreation,
                        TypeGenreIndividuMessage AGenreDestinataire, TypeGenreIndividuMessage AGenreCible,
                        const TypeOptionsVisibiliteMessage& AOptionsVisibilite)
{
    // Two results are possible: a number written to n, or a failure with its message. A service
    // that returns normally but leaves the number at 0 counts as a failure too.
    return enveloppes::Creer<IServiceLettreTypeOV>(ABase, [&](IServiceLettreTypeOV& s, uint32_t& n) {
        s.Creer(ANomFichier, AStreamFichier, AOrigineCreation, ALibelle, ACategorie, ADateCreation, AGenreDestinataire,
                AGenreCible, AOptionsVisibilite, n);
    });
}

TStatut SupprimerLettreType(TBaseXiOV& ABase, uint32_t ANumeroLettreType)
{
    return enveloppes::Modifier<IServiceLettreTypeOV>(ABase,
        [&](IServiceLettreTypeOV& s) { s.Supprimer(ANumeroLettreType); });
}

TStatut ModifierNomFichierLettreType(TBaseXiOV& ABase, uint32_t ANumeroLettreType, const QString& ANomFichier)
{
    return enveloppes::Modifier<IServiceLettreTypeOV>(ABase,
        [&](IServiceLettreTypeOV& s) { s.ModifierNomFichier(ANumeroLettreType, ANomFichier); });
}

TStatut ModifierLettreTypeProposeeParDefaut(TBaseXiOV& ABase, uint32_t ANumeroLettreType, bool AProposeeParDefaut)
{
    return enveloppes::Modifier<IServiceLettreTypeOV>(ABase,
        [&](IServiceLettreTypeOV& s) { s.ModifierProposeeParDefaut(ANumeroLettreType, AProposeeParDefaut); });
}

TStatut ModifierLettresTypesProposeesParDefaut(TBaseXiOV& ABase, const std::vector<uint32_t>& ANumerosLettresTypes,
                                               bool AProposeeParDefaut)
{
    // Unlike the single-template routine, this lambda returns the service's own result to the
    // wrapper. The numbers are given both to the wrapper and to the service, and the two must stay
    // the same array.
    return enveloppes::Tableau<IServiceLettreTypeOV>(ABase,
        ANumerosLettresTypes, [&](IServiceLettreTypeOV& s, TypeOptionOperationTableau AOption) {
            return s.ModifierProposeeParDefautTableau(ANumerosLettresTypes, AProposeeParDefaut, AOption);
        });
}

TStatut ModifierStreamFichierLettreType(TBaseXiOV& ABase, uint32_t ANumeroLettreType, TFluxSerialisable* AStreamFichier,
                                        bool AFichierPhysiqueSeulement)
{
    return enveloppes::Modifier<IServiceLettreTypeOV>(ABase, [&](IServiceLettreTypeOV& s) {
        s.ModifierStreamFichier(ANumeroLettreType, AStreamFichier, AFichierPhysiqueSeulement);
    });
}

TStatut ModifierEnregistrementStreamFichierLettreType(TBaseXiOV& ABase, uint32_t ANumeroLettreType, TFluxSerialisable* AStreamFichier)
{
    return enveloppes::Modifier<IServiceLettreTypeOV>(ABase,
        [&](IServiceLettreTypeOV& s) { s.ModifierEnregistrementStreamFichier(ANumeroLettreType, AStreamFichier); });
}

TStatut RecupererStreamLettreType(TBaseXiOV& ABase, uint32_t ANumeroLettreType, Possede<TFluxSerialisable>& AStreamFichier)
{
    // Modifier serves here although nothing is changed, because the call yields no number: the
    // document travels through the reference AStreamFichier.
    return enveloppes::Modifier<IServiceLettreTypeServeur>(ABase,
        [&](IServiceLettreTypeServeur& s) { s.RecupererStreamFichier(ANumeroLettreType, AStreamFichier); });
}

QString LibelleOrigineCreationLettreType(TypeOrigineCreationLettreType AOrigine)
{
    using O = TypeOrigineCreationLettreType;
    // There is no default case, so a compiler that warns about unhandled enumerators can point
    // here when an origin is added.
    switch (AOrigine) {
    case O::OCLT_Utilisateur:
        return LoadResString(modeles::Type_OrigineCreationLettreType_RS_Utilisateur);
    // Two origins share one label: OCLT_Pre_EnsMotDePasse and OCLT_Pre_EtuMotDePasse both read
    // "Mot de passe", so the text cannot be turned back into an origin.
    case O::OCLT_Pre_EnsMotDePasse:
    case O::OCLT_Pre_EtuMotDePasse:
        return LoadResString(modeles::Type_OrigineCreationLettreType_RS_MotDePasse);
    case O::OCLT_Pre_EtuReleveAbs:
    case O::OCLT_Pre_ParReleveAbs:
        return LoadResString(modeles::Type_OrigineCreationLettreType_RS_ReleveAbsences);
    }
    // Reached by a value that matches no case, such as 9 cast to the enumeration.
    return QString();
}

} // namespace orv
