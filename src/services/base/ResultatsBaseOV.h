#pragma once
// The refusals of the timetable base's data services, one class per refusal, each a fixed
// message; every one is an error, TResultatBaseAnnulationElementAffecteAAutreElement is also a
// cancellation (raised as EResultatAnnulation, with the message of
// TResultatBaseElementAffecteAAutreElement). The three kinds that concern a default article
// derive from TResultatBaseArticleParDefaut and carry its table; the message of
// TResultatBaseModifArticleParDefautFamilles is the translation of
// "ModificationGenreFamilleArticleParDefautInterdit". None adds a field: each crosses the
// client-server boundary by its class name inside the raised result.
//
//   CreerPartage<TResultatBaseArticleProtege>()->DeclencherException();   // EResultat
//
// The six refusals of the room service are those of business/ressources/ResultatsSalles.h.

#include "core/objet/MetaClasseHorsLigne.h"
#include "data/base/ResultatsBase.h"

namespace orv {

class TResultatBaseArticleProtege : public TResultatBase
{
public:
    ORV_META_CLASSE_DECLAREE(TResultatBaseArticleProtege, TResultatBase)
    TResultatBaseArticleProtege() = default;
    QString GetStrMessage() override;
};

// An identifier or login another article holds already: a duplicate (IResultatDoublon).
class TResultatBaseIdentifiantDejaAffecte : public TResultatBase, public virtual IResultatDoublon
{
public:
    ORV_META_CLASSE_DECLAREE(TResultatBaseIdentifiantDejaAffecte, TResultatBase)
    TResultatBaseIdentifiantDejaAffecte() = default;
    ORV_INTERFACES(TResultatBase, IResultatDoublon)
    QString GetStrMessage() override;
};

class TResultatBaseCreationTDOuOptionSansPartition : public TResultatBase
{
public:
    ORV_META_CLASSE_DECLAREE(TResultatBaseCreationTDOuOptionSansPartition, TResultatBase)
    TResultatBaseCreationTDOuOptionSansPartition() = default;
    QString GetStrMessage() override;
};

class TResultatBaseMatiereExisteDansCursus : public TResultatBase
{
public:
    ORV_META_CLASSE_DECLAREE(TResultatBaseMatiereExisteDansCursus, TResultatBase)
    TResultatBaseMatiereExisteDansCursus() = default;
    QString GetStrMessage() override;
};

class TResultatBaseLibelleMatiereExisteDansCursus : public TResultatBase
{
public:
    ORV_META_CLASSE_DECLAREE(TResultatBaseLibelleMatiereExisteDansCursus, TResultatBase)
    TResultatBaseLibelleMatiereExisteDansCursus() = default;
    QString GetStrMessage() override;
};

class TResultatBaseLiensPartieEntreClasseEtTDOption : public TResultatBase
{
public:
    ORV_META_CLASSE_DECLAREE(TResultatBaseLiensPartieEntreClasseEtTDOption, TResultatBase)
    TResultatBaseLiensPartieEntreClasseEtTDOption() = default;
    QString GetStrMessage() override;
};

class TResultatBaseIncompatibiliteAffiliationLiensPartie : public TResultatBase
{
public:
    ORV_META_CLASSE_DECLAREE(TResultatBaseIncompatibiliteAffiliationLiensPartie, TResultatBase)
    TResultatBaseIncompatibiliteAffiliationLiensPartie() = default;
    QString GetStrMessage() override;
};

class TResultatBaseIncompatibiliteOzmLiensPartie : public TResultatBase
{
public:
    ORV_META_CLASSE_DECLAREE(TResultatBaseIncompatibiliteOzmLiensPartie, TResultatBase)
    TResultatBaseIncompatibiliteOzmLiensPartie() = default;
    QString GetStrMessage() override;
};

class TResultatBaseElementAffecteAAutreElement : public TResultatBase
{
public:
    ORV_META_CLASSE_DECLAREE(TResultatBaseElementAffecteAAutreElement, TResultatBase)
    TResultatBaseElementAffecteAAutreElement() = default;
    QString GetStrMessage() override;
};

class TResultatBaseAnnulationElementAffecteAAutreElement : public TResultatBase
{
public:
    ORV_META_CLASSE_DECLAREE(TResultatBaseAnnulationElementAffecteAAutreElement, TResultatBase)
    TResultatBaseAnnulationElementAffecteAAutreElement() = default;
    QString GetStrMessage() override;
    bool GetEstAnnulation() override { return true; }
};

class TResultatBaseModificationHorsDomaine : public TResultatBase
{
public:
    ORV_META_CLASSE_DECLAREE(TResultatBaseModificationHorsDomaine, TResultatBase)
    TResultatBaseModificationHorsDomaine() = default;
    QString GetStrMessage() override;
};

class TResultatBaseCompactageImpossible : public TResultatBase
{
public:
    ORV_META_CLASSE_DECLAREE(TResultatBaseCompactageImpossible, TResultatBase)
    TResultatBaseCompactageImpossible() = default;
    QString GetStrMessage() override;
};

class TResultatBaseFractionnementImpossible : public TResultatBase
{
public:
    ORV_META_CLASSE_DECLAREE(TResultatBaseFractionnementImpossible, TResultatBase)
    TResultatBaseFractionnementImpossible() = default;
    QString GetStrMessage() override;
};

class TResultatBaseModifArticleParDefautFamilles : public TResultatBaseArticleParDefaut
{
public:
    ORV_META_CLASSE_DECLAREE(TResultatBaseModifArticleParDefautFamilles, TResultatBaseArticleParDefaut)
    TResultatBaseModifArticleParDefautFamilles() = default;
    using TResultatBaseArticleParDefaut::TResultatBaseArticleParDefaut;
    QString GetStrMessage() override;
};

class TResultatBaseSMSimpossibleSansNoTelephone : public TResultatBaseArticleParDefaut
{
public:
    ORV_META_CLASSE_DECLAREE(TResultatBaseSMSimpossibleSansNoTelephone, TResultatBaseArticleParDefaut)
    TResultatBaseSMSimpossibleSansNoTelephone() = default;
    using TResultatBaseArticleParDefaut::TResultatBaseArticleParDefaut;
    QString GetStrMessage() override;
};

class TResultatBaseReceptionEmailimpossibleSansEmail : public TResultatBaseArticleParDefaut
{
public:
    ORV_META_CLASSE_DECLAREE(TResultatBaseReceptionEmailimpossibleSansEmail, TResultatBaseArticleParDefaut)
    TResultatBaseReceptionEmailimpossibleSansEmail() = default;
    using TResultatBaseArticleParDefaut::TResultatBaseArticleParDefaut;
    QString GetStrMessage() override;
};

// A name the user must give, empty once trimmed (ValeursSaisies.h).
class TResultatBaseNomObligatoire : public TResultatBase
{
public:
    ORV_META_CLASSE_DECLAREE(TResultatBaseNomObligatoire, TResultatBase)
    TResultatBaseNomObligatoire() = default;
    QString GetStrMessage() override;
};

// An e-mail address without its "@" between a name and a domain.
class TResultatBaseEmailInvalide : public TResultatBase
{
public:
    ORV_META_CLASSE_DECLAREE(TResultatBaseEmailInvalide, TResultatBase)
    TResultatBaseEmailInvalide() = default;
    QString GetStrMessage() override;
};

// A date of birth before 1900 or after today.
class TResultatBaseDateNaissanceInvalide : public TResultatBase
{
public:
    ORV_META_CLASSE_DECLAREE(TResultatBaseDateNaissanceInvalide, TResultatBase)
    TResultatBaseDateNaissanceInvalide() = default;
    QString GetStrMessage() override;
};

class TResultatBaseAffectationSiteParDefaut : public TResultatBase
{
public:
    ORV_META_CLASSE_DECLAREE(TResultatBaseAffectationSiteParDefaut, TResultatBase)
    TResultatBaseAffectationSiteParDefaut() = default;
    QString GetStrMessage() override;
};

// Registers the classes by name (the module initialiser calls it).
void InitialiserUnite_ResultatsBaseOV();

} // namespace orv
