#pragma once
// The failures of stored data and of the client-server layer: EExceptionNet and its family, all
// serialisable results-carrying exceptions (EResultat), read back as their own class.

#include "core/objet/MetaClasseHorsLigne.h"
#include "core/serialisation/Erreur.h"
#include "core/serialisation/Resultat.h"

namespace orv {

ORV_EXCEPTION_SERIALISABLE(EExceptionNet, EResultat)
// The user abandoned the operation.
ORV_EXCEPTION_SERIALISABLE(EExceptionAbandonUtilisateur, EExceptionNet)
// A stored or transmitted value could not be read / written.
ORV_EXCEPTION_SERIALISABLE(EExceptionDeserializationNetDonnee, EExceptionNet)
ORV_EXCEPTION_SERIALISABLE(EExceptionSerializationNetDonnee, EExceptionNet)
ORV_EXCEPTION_SERIALISABLE(EExceptionLectureStream, EExceptionNet)
ORV_EXCEPTION_SERIALISABLE(EExceptionLectureFichier, EExceptionNet)
ORV_EXCEPTION_SERIALISABLE(EExceptionFormatFichierInconnu, EExceptionNet)
ORV_EXCEPTION_SERIALISABLE(EExceptionFichierManquant, EExceptionNet)
// Commands found while reading a converted base.
ORV_EXCEPTION_SERIALISABLE(EExceptionLectureCommandesSurConversion, EExceptionNet)
ORV_EXCEPTION_SERIALISABLE(EExceptionEcritureFichier, EExceptionNet)
ORV_EXCEPTION_SERIALISABLE(EExceptionEcritureFichierPhysique, EExceptionEcritureFichier)
ORV_EXCEPTION_SERIALISABLE(EExceptionEcritureDisqueNonPret, EExceptionEcritureFichier)
ORV_EXCEPTION_SERIALISABLE(EExceptionEcritureCommande, EExceptionNet)
ORV_EXCEPTION_SERIALISABLE(EExceptionSerialisationArticle, EExceptionNet)
ORV_EXCEPTION_SERIALISABLE(EExceptionDeserialisationArticle, EExceptionNet)
ORV_EXCEPTION_SERIALISABLE(EExceptionVerrouillageFichier, EExceptionNet)
ORV_EXCEPTION_SERIALISABLE(EExceptionControlePostLecture, EExceptionNet)

// Why the reading of a base is abandoned. Not serialised: its ordinal is never stored.
enum class TypeCauseAbandonLecture : uint8_t {
    PasDErreur, DateModifiee, FinFormation, VersionUlterieure, VersionTropAncienne,
    BaseNonConsultable, ResterSilencieux, ErreurInconnue, CommandeSurConversion
};

class EExceptionAbandonLecture : public EExceptionNet
{
public:
    ORV_META_CLASSE_DECLAREE(EExceptionAbandonLecture, EExceptionNet)
    // An abort with no message, no result and cause PasDErreur (also what a reader makes).
    EExceptionAbandonLecture() = default;
    explicit EExceptionAbandonLecture(IResultat*) {}
    // As EResultat(AErreur), with the cause.
    EExceptionAbandonLecture(TypeCauseAbandonLecture ACause, IErreur* AErreur);
    const char* NomClasse() const override { return "EExceptionAbandonLecture"; }
    [[noreturn]] void Relancer() const override { throw *this; }

    TypeCauseAbandonLecture FCause = TypeCauseAbandonLecture::PasDErreur;
    QString FTitre;
};

// Marker of the failures after which the server must stop.
struct IArretServeurNecessaire : virtual IInterface
{
    ORV_INTERFACE("{511D0675-E0BC-4961-9430-12E78C7B8C2E}")
};

class EExceptionArretServeurNecessaire : public EExceptionNet, public virtual IArretServeurNecessaire
{
public:
    ORV_META_CLASSE_DECLAREE(EExceptionArretServeurNecessaire, EExceptionNet)
    using EExceptionNet::EExceptionNet;
    EExceptionArretServeurNecessaire() = default;
    const char* NomClasse() const override { return "EExceptionArretServeurNecessaire"; }
    [[noreturn]] void Relancer() const override { throw *this; }

protected:
    bool TrouverInterface(const TGUID& AIID, IInterface** AObjet) override;
};

// Declares every class of the family in the meta-information registry (readers find them).
void DeclarerExceptionsNet();

} // namespace orv
