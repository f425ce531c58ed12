/*
 * Turns the code of the room-count check into the refusal to raise, and ties each refusal class to
 * its message and its meta-class. ResultatVerificationNombreSalles picks the class, and
 * GetStrMessage asks the ressources message functions for the text.
 * InitialiserUnite_ResultatsSalles must have run before a serialised refusal can be read back by
 * its class name.
 */
#include "business/ressources/ResultatsSalles.h"

#include "business/ressources/Messages.h"
#include "business/ressources/Salle.h"
#include "core/objet/MetaInfo.h"

namespace orv {

// The text is fetched at each call, not stored in the object, so a refusal read back from a stream
// gives the same message without carrying it.
QString TResultatBaseRessourceDansGroupe::GetStrMessage() { return ressources::MsgRessourceDansGroupe(); }
QString TResultatBaseRessourceErronnee::GetStrMessage() { return ressources::MsgRessourceErronnee(); }
QString TResultatBaseNombreSallesTropFaible::GetStrMessage() { return ressources::MsgNombreSallesTropFaible(); }
QString TResultatBasePlusDUneSalleUtilisee::GetStrMessage() { return ressources::MsgPlusDUneSalleUtilisee(); }
QString TResultatBasePlusDUneSalleSimultanee::GetStrMessage() { return ressources::MsgPlusDUneSalleSimultanee(); }
QString TResultatBaseGroupeDeSalleNonVide::GetStrMessage() { return ressources::MsgGroupeDeSalleNonVide(); }

// A null result means the change may go ahead, so callers must test it before use. For example,
// VerifGroupeDiminue gives null, while VerifGroupeNonVide gives a new
// TResultatBaseGroupeDeSalleNonVide.
IPtr<TResultatBase> ResultatVerificationNombreSalles(int32_t ACode)
{
    switch (ACode) {
    case VerifSalleInchangee:
    case VerifSalleDevientGroupe:
    case VerifGroupeAugmente:
    case VerifGroupeDiminue:
    case VerifGroupeDevientSalle:
        return nullptr;
    case VerifSalleDansUnGroupe:
        return CreerPartage<TResultatBaseRessourceDansGroupe>();
    case VerifNombreSallesTropFaible:
        return CreerPartage<TResultatBaseNombreSallesTropFaible>();
    case VerifPlusDUneSalleUtilisee:
        return CreerPartage<TResultatBasePlusDUneSalleUtilisee>();
    case VerifPlusDUneSalleSimultanee:
        return CreerPartage<TResultatBasePlusDUneSalleSimultanee>();
    case VerifGroupeNonVide:
        return CreerPartage<TResultatBaseGroupeDeSalleNonVide>();
    // VerifPasUneSalle has no case of its own and lands here with the unknown codes such as 11 or
    // -1. A new accepting code must therefore be added to the null list above, or it will refuse.
    default:
        return CreerPartage<TResultatBaseRessourceErronnee>();
    }
}

// A refusal class added to the switch needs its line here and its meta-class definition below as
// well.
void InitialiserUnite_ResultatsSalles()
{
    EnregistrerClasse<TResultatBaseRessourceDansGroupe>();
    EnregistrerClasse<TResultatBaseRessourceErronnee>();
    EnregistrerClasse<TResultatBaseNombreSallesTropFaible>();
    EnregistrerClasse<TResultatBasePlusDUneSalleUtilisee>();
    EnregistrerClasse<TResultatBasePlusDUneSalleSimultanee>();
    EnregistrerClasse<TResultatBaseGroupeDeSalleNonVide>();
}

// The meta-classes of the classes of ResultatsSalles.h, made here once.
ORV_META_CLASSE_DEFINIE(TResultatBaseRessourceDansGroupe, TResultatBase)
ORV_META_CLASSE_DEFINIE(TResultatBaseRessourceErronnee, TResultatBase)
ORV_META_CLASSE_DEFINIE(TResultatBaseNombreSallesTropFaible, TResultatBase)
ORV_META_CLASSE_DEFINIE(TResultatBasePlusDUneSalleUtilisee, TResultatBase)
ORV_META_CLASSE_DEFINIE(TResultatBasePlusDUneSalleSimultanee, TResultatBase)
ORV_META_CLASSE_DEFINIE(TResultatBaseGroupeDeSalleNonVide, TResultatBase)

} // namespace orv
