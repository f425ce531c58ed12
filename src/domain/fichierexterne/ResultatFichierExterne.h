#pragma once
// What the external files of a base share: the outcome of an action on a file and the result
// that carries it, and the description of a kind of external file (its folders and options).
//
//   TResultatFichierExterne::RaiseException(TypeCompteRenduActionFichierExterne::CRFEX_FichierVerrouille,
//                                           "C:\\x.doc");
//   // EResultat: "Le fichier externe est utilisé par un autre processus (C:\x.doc)"

#include "core/objet/MetaClasseHorsLigne.h"
#include "core/serialisation/Resultat.h"
#include "domain/enums/EnsembleEnum.h"

#include <QString>

#include <cstdint>

namespace orv {

enum class TypeCompteRenduActionFichierExterne : uint8_t {
    CRFEX_OK,
    CRFEX_ErreurIndetermine,
    CRFEX_FichierInexistant,
    CRFEX_FichierVerrouille,
    CRFEX_FichierDesynchroniseBase,
    CRFEX_ErreurCopieFlux,
    CRFEX_ArticleInexistant,
    CRFEX_ErreurCreationRepertoire,
    CRFEX_ErreurRenommageFichierPhysique,
    CRFEX_ErreurSuppressionFichierPhysique
};

// The message of an outcome; "Erreur indéterminée" for a value outside the enumeration.
QString MessageCompteRendu(TypeCompteRenduActionFichierExterne ACompteRendu);

enum class TypeOptionGenreFichierExterne : uint8_t {
    OGFEX_ASynchroniser,                // the files must stay in step with the base
    OGFEX_SuppressionFichiersObsoletes, // files on disk that no row lists may be deleted
    OGFEX_APublier                      // the files are to be published
};
using TypeOptionsGenreFichierExterne = TEnsembleEnum<TypeOptionGenreFichierExterne, 1>;

// One kind of external file: its folders and options.
class TInfosGenreFichierExterne
{
public:
    uint32_t Genre = 0;
    QString RepertoireRacinePrincipal;
    QString SousRepertoireGenre;
    QString SousRepertoireOriginaux;
    TypeOptionsGenreFichierExterne Options;

    // The main root joined with the kind's sub-folder (the main root itself without one); empty
    // without a main root.
    QString RepertoireRacine() const;
};

struct IResultatFichierExterne : virtual IInterface
{
    ORV_INTERFACE("{707DD6AE-5280-4A3D-B3D1-197CB0909B91}")
    virtual TypeCompteRenduActionFichierExterne GetCompteRendu() = 0;
};

class TResultatFichierExterne : public TResultat, public virtual IResultatFichierExterne
{
public:
    ORV_META_CLASSE_DECLAREE(TResultatFichierExterne, TResultat)
    TResultatFichierExterne() = default;
    TResultatFichierExterne(TypeCompteRenduActionFichierExterne ACompteRendu, const QString& AInfosComplementaires)
        : FInfosComplementaire(AInfosComplementaires), FCompteRendu(ACompteRendu)
    {
    }
    ORV_INTERFACES(TResultat, IResultatFichierExterne)

    // Raises the result (EResultat) with that outcome and extra information.
    [[noreturn]] static void RaiseException(TypeCompteRenduActionFichierExterne ACompteRendu,
                                            const QString& AInfosComplementaire = QString());

    // The outcome's message, followed by the extra information in parentheses when there is one.
    QString GetStrMessage() override;
    // Every outcome but CRFEX_OK.
    bool GetEstUneErreur() override;
    TypeCompteRenduActionFichierExterne GetCompteRendu() override { return FCompteRendu; }

    // The inherited part, the outcome as a 32-bit unsigned value, the extra information as a
    // string; reading takes the outcome from the low byte of the value read.
    void SerialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;
    void DeserialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;

    const QString& InfosComplementaires() const { return FInfosComplementaire; }
    TypeCompteRenduActionFichierExterne CompteRendu() const { return FCompteRendu; }

private:
    QString FInfosComplementaire;
    TypeCompteRenduActionFichierExterne FCompteRendu = TypeCompteRenduActionFichierExterne::CRFEX_OK;
};

// The outcome carried by a failure, when it is a file result (through EResultat); none otherwise.
bool CompteRenduDeException(const std::exception_ptr& AException, TypeCompteRenduActionFichierExterne& ACompteRendu);

} // namespace orv
