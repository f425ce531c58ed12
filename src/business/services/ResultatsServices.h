#pragma once
// The results the data services answer or raise for refusals and partial failures, each a fixed
// message with fixed error and cancellation flags:
//
//   class                                               error  cancellation
//   TResultatBaseAnnulationTraitementAvecErreur          yes    yes   (the article counts among the failures)
//   TResultatBaseAnnulationTraitementSansErreur          no     yes   (the article counts among the successes)
//   TResultatBaseDroitsInsuffisants                      yes    yes   (answers IResultatDroitsInsuffisant)
//   TResultatBaseSuppressionElementImpossible            yes    no
//   TResultatBaseModificationElementImpossible           yes    no
//   TResultatBaseModificationElementParDefautImpossible  yes    no
//   TResultatLettreOriginaleInexistante                  yes    no
//   TResultatRepertoireLettresOriginalesInexistant       yes    no
//   TResultatBaseLoginDejaUtilise                        yes    no
//   TResultatBase{Suppression,Modification,Creation}TableauPartielle: as TResultatOperationTableau
//
// A client that catches a raised result tells a refusal for lack of rights by asking the carried
// result for IResultatDroitsInsuffisant. The services of arrays make their partial results with
// the three factories and record the articles that failed through the editing interface:
//
//   IPtr<IEditionResultatOperationTableau> e = CreerResultatSuppressionTableauPartielle();
//   e->AjouterEchec(n);
//
// Every class but the two letter results is known by name, so that it crosses the client-server
// boundary as a serialised result; the letter results never leave the process that makes them.

#include "core/objet/MetaClasseHorsLigne.h"
#include "data/base/ResultatsBase.h"
#include "values/conteneurs/ResultatOperationTableau.h"

namespace orv {

// A refusal for lack of rights; no operation of its own, it is only asked for.
struct IResultatDroitsInsuffisant : virtual IInterface
{
    ORV_INTERFACE("{CFEC5AD5-A0C1-4902-93B7-CBCD2F51D278}")
};

class TResultatBaseAnnulationTraitementAvecErreur : public TResultatBase
{
public:
    ORV_META_CLASSE_DECLAREE(TResultatBaseAnnulationTraitementAvecErreur, TResultatBase)
    TResultatBaseAnnulationTraitementAvecErreur() = default;
    QString GetStrMessage() override;
    bool GetEstAnnulation() override { return true; }
};

class TResultatBaseAnnulationTraitementSansErreur : public TResultat
{
public:
    ORV_META_CLASSE_DECLAREE(TResultatBaseAnnulationTraitementSansErreur, TResultat)
    TResultatBaseAnnulationTraitementSansErreur() = default;
    QString GetStrMessage() override;
    bool GetEstAnnulation() override { return true; }
};

class TResultatBaseDroitsInsuffisants : public TResultatBaseAnnulationTraitementAvecErreur,
                                        public virtual IResultatDroitsInsuffisant
{
public:
    ORV_META_CLASSE_DECLAREE(TResultatBaseDroitsInsuffisants, TResultatBaseAnnulationTraitementAvecErreur)
    TResultatBaseDroitsInsuffisants() = default;
    ORV_INTERFACES(TResultatBaseAnnulationTraitementAvecErreur, IResultatDroitsInsuffisant)
    QString GetStrMessage() override;
};

class TResultatBaseSuppressionElementImpossible : public TResultatBase
{
public:
    ORV_META_CLASSE_DECLAREE(TResultatBaseSuppressionElementImpossible, TResultatBase)
    TResultatBaseSuppressionElementImpossible() = default;
    QString GetStrMessage() override;
};

class TResultatBaseModificationElementImpossible : public TResultatBase
{
public:
    ORV_META_CLASSE_DECLAREE(TResultatBaseModificationElementImpossible, TResultatBase)
    TResultatBaseModificationElementImpossible() = default;
    QString GetStrMessage() override;
};

class TResultatBaseModificationElementParDefautImpossible : public TResultatBase
{
public:
    ORV_META_CLASSE_DECLAREE(TResultatBaseModificationElementParDefautImpossible, TResultatBase)
    TResultatBaseModificationElementParDefautImpossible() = default;
    QString GetStrMessage() override;
};

// Not made by name: no meta-class of their own.
class TResultatLettreOriginaleInexistante : public TResultatBase
{
public:
    TResultatLettreOriginaleInexistante() = default;
    QString GetStrMessage() override;
};

class TResultatRepertoireLettresOriginalesInexistant : public TResultatBase
{
public:
    TResultatRepertoireLettresOriginalesInexistant() = default;
    QString GetStrMessage() override;
};

class TResultatBaseLoginDejaUtilise : public TResultatBase
{
public:
    ORV_META_CLASSE_DECLAREE(TResultatBaseLoginDejaUtilise, TResultatBase)
    TResultatBaseLoginDejaUtilise() = default;
    QString GetStrMessage() override;
};

class TResultatBaseSuppressionTableauPartielle : public TResultatOperationTableau
{
public:
    ORV_META_CLASSE_DECLAREE(TResultatBaseSuppressionTableauPartielle, TResultatOperationTableau)
    TResultatBaseSuppressionTableauPartielle() = default;
    QString GetStrMessage() override;
};

class TResultatBaseModificationTableauPartielle : public TResultatOperationTableau
{
public:
    ORV_META_CLASSE_DECLAREE(TResultatBaseModificationTableauPartielle, TResultatOperationTableau)
    TResultatBaseModificationTableauPartielle() = default;
    QString GetStrMessage() override;
};

class TResultatBaseCreationTableauPartielle : public TResultatOperationTableau
{
public:
    ORV_META_CLASSE_DECLAREE(TResultatBaseCreationTableauPartielle, TResultatOperationTableau)
    TResultatBaseCreationTableauPartielle() = default;
    QString GetStrMessage() override;
};

// A new, empty partial result of each kind, to be filled by the service.
[[nodiscard]] IPtr<IEditionResultatOperationTableau> CreerResultatSuppressionTableauPartielle();
[[nodiscard]] IPtr<IEditionResultatOperationTableau> CreerResultatModificationTableauPartielle();
[[nodiscard]] IPtr<IEditionResultatOperationTableau> CreerResultatCreationTableauPartielle();

// Registers the classes made by name (the module initialiser calls it).
void InitialiserUnite_ResultatsServices();

} // namespace orv
