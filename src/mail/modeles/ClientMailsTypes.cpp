/*
 * Creates, edits and deletes e-mail templates through a single service interface, one service call
 * per routine. A template is built in steps: creation sets its category and label, then separate
 * calls fill the subject and the text. Each step has its own status, so a later one can fail and
 * leave the template partly filled.
 */
#include "mail/modeles/ClientMailsTypes.h"

#include "data/acces/Enveloppes.h"
#include "mail/modeles/Messages.h"
#include "services/messages/ServiceMailTypeOV.h"
#include "timetable/base/BaseXiOV.h"

namespace orv {

TStatutOu<uint32_t> CreerMailType(TBaseXiOV& ABase, TypeCategorieModeleMail ACategorie, const QString& ALibelle)
{
    return enveloppes::Creer<IServiceMailTypeOV>(ABase, [&](IServiceMailTypeOV& s, uint32_t& n) {
            // The origin is fixed here and not offered to the caller. Subject and text are the two
            // empty strings, and the default-made option set holds no option.
            s.Creer(TypeOrigineCreationMailType::OCMT_Utilisateur, ACategorie, ALibelle, QString(), QString(),
                    TypeOptionsVisibiliteMessage(), n);
        });
}

TStatut SupprimerMailType(TBaseXiOV& ABase, uint32_t ANumeroMailType)
{
    return enveloppes::Modifier<IServiceMailTypeOV>(ABase, [&](IServiceMailTypeOV& s) { s.Supprimer(ANumeroMailType); });
}

TStatut ModifierLibelleMailType(TBaseXiOV& ABase, uint32_t ANumeroMailType, const QString& ALibelle)
{
    return enveloppes::Modifier<IServiceMailTypeOV>(ABase,
        [&](IServiceMailTypeOV& s) { s.ModifierLibelle(ANumeroMailType, ALibelle); });
}

TStatut ModifierObjetMailType(TBaseXiOV& ABase, uint32_t ANumeroMailType, const QString& AObjet)
{
    return enveloppes::Modifier<IServiceMailTypeOV>(ABase,
        [&](IServiceMailTypeOV& s) { s.ModifierObjet(ANumeroMailType, AObjet); });
}

TStatut ModifierTexteMailType(TBaseXiOV& ABase, uint32_t ANumeroMailType, const QString& ATexte)
{
    return enveloppes::Modifier<IServiceMailTypeOV>(ABase,
        [&](IServiceMailTypeOV& s) { s.ModifierTexte(ANumeroMailType, ATexte); });
}

QString LibelleOrigineCreationMailType(TypeOrigineCreationMailType AOrigine)
{
    // The label is the letter templates' resource string, so changing that string changes both
    // lists.
    return AOrigine == TypeOrigineCreationMailType::OCMT_Utilisateur
               ? LoadResString(modeles::Type_OrigineCreationLettreType_RS_Utilisateur)
               : QString();
}

} // namespace orv
