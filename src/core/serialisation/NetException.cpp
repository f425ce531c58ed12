/*
 * Builds two members of the stored-data exception family, enters the family in the class registry
 * and defines the meta-classes of two of them. Library start-up calls DeclarerExceptionsNet after
 * the result and error classes it builds on, and before the streams, comparers and serialisers.
 */
#include "core/serialisation/NetException.h"

namespace orv {

// AErreur travels as its IResultat base, so the results go to EExceptionNet and only the cause is
// kept here; FTitre stays empty.
EExceptionAbandonLecture::EExceptionAbandonLecture(TypeCauseAbandonLecture ACause, IErreur* AErreur)
    : EExceptionNet(static_cast<IResultat*>(AErreur)), FCause(ACause)
{
}

bool EExceptionArretServeurNecessaire::TrouverInterface(const TGUID& AIID, IInterface** AObjet)
{
    // The marker is answered here because it is added beside EExceptionNet; the base's search
    // handles every other identifier.
    if (AIID == IArretServeurNecessaire::IID) {
        *AObjet = static_cast<IArretServeurNecessaire*>(this);
        return true;
    }
    return EExceptionNet::TrouverInterface(AIID, AObjet);
}

void DeclarerExceptionsNet()
{
    // Bases come before the classes derived from them. A class added to the header needs its own
    // line here.
    EnregistrerClasse<EExceptionNet>();
    EnregistrerClasse<EExceptionAbandonUtilisateur>();
    EnregistrerClasse<EExceptionDeserializationNetDonnee>();
    EnregistrerClasse<EExceptionSerializationNetDonnee>();
    EnregistrerClasse<EExceptionLectureStream>();
    EnregistrerClasse<EExceptionLectureFichier>();
    EnregistrerClasse<EExceptionFormatFichierInconnu>();
    EnregistrerClasse<EExceptionFichierManquant>();
    EnregistrerClasse<EExceptionLectureCommandesSurConversion>();
    EnregistrerClasse<EExceptionAbandonLecture>();
    EnregistrerClasse<EExceptionEcritureFichier>();
    EnregistrerClasse<EExceptionEcritureFichierPhysique>();
    EnregistrerClasse<EExceptionEcritureDisqueNonPret>();
    EnregistrerClasse<EExceptionEcritureCommande>();
    EnregistrerClasse<EExceptionSerialisationArticle>();
    EnregistrerClasse<EExceptionDeserialisationArticle>();
    EnregistrerClasse<EExceptionVerrouillageFichier>();
    EnregistrerClasse<EExceptionControlePostLecture>();
    EnregistrerClasse<EExceptionArretServeurNecessaire>();
}

// The meta-classes of the classes of NetException.h, made here once.
ORV_META_CLASSE_DEFINIE(EExceptionAbandonLecture, EExceptionNet)
ORV_META_CLASSE_DEFINIE(EExceptionArretServeurNecessaire, EExceptionNet)

} // namespace orv
