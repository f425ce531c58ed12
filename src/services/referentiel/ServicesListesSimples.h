#pragma once
// The services of the short reference lists that persons, subjects and families point to:
// civilities, countries, provinces, places, professions, family situations, parental links,
// admission modes, establishment kinds, sub-families, subject incompatibilities, the items of the
// internet publication, and the receiver of web entries (which accepts everything). Each is one
// thin class over its table; its checks come from its row of ReglesListesSimples.h and its
// deletion rule is told on its Supprimer.
//
//   IPtr<IServiceCivilite> s = DonnerServiceCivilite(base->ListeProxies());
//   uint32_t m = 0;
//   s->Creer("Mademoiselle", m);   // kept as "Madem"
//   s->Supprimer(m);               // its teachers and students get the empty civility first
//
// The services that own the pointing records (teachers, students, parents, student–parent
// relations) are taken from the base's service list when there is a record to hand over; a
// deletion that cannot hand them over is refused and undone.
//
// The data services of the timetable base:
// **The reference-data services** (`services/referentiel`): the short reference lists are one
// family over `TServiceListeSimple`; each member's checks are one row of `ReglesListesSimples.h`
// (modifiable, exists, deletable, own transaction) and its deletion rule is written beside it: the
// records that point to a deleted article are handed to their owning service (teachers, students,
// parents, student–parent relations), taken from the base's service list only when there is a
// record to hand over, or the deletion is refused while a query says the article is in use. The
// array deletions of the lists open no enclosing transaction. `CreerServicesReferentiel` creates
// them with the families, the subjects, the establishments, the print formats and the six parameter
// services. **Decisions:** a deletion whose pointing records exist and whose owning service the
// list does not hold (or does not offer the operation) is refused and undone rather than leaving
// dangling numbers; the operations these services call on the persons' services
// (`ModifierCiviliteTableau`, `ModifierProfessionTableau`, `ModifierSituationTableau`,
// `ModifierTelephonePortableIndicatifTableau`) are those of the persons' interfaces
// (`data/acces/ServicesEleves.h`, `ServicesPersonnes.h`, where `IServiceRelationEleveResponsable`
// is declared too); the establishment's creation from a rank and an RNE is `CreerAvecRangEtRNE`, so
// that services offering only the initial articles' `Creer` hide nothing; kind 0 given to an
// establishment stores the kind table's empty article, which stands for "no kind"; the default SMS
// prefix is compared raw ("+33" differs from "33") so that the persons' prefixes are rewritten,
// while the block itself keeps its digits and sends no order for the same digits; a subject "not
// deletable" is one that does not exist, that its table keeps or that a course teaches (booking
// requests name no subject); the school header's logo is given as the picture's bytes. The
// task-journal extension is absent: deleting old journals does nothing.

#include "data/acces/ServicesReferentiels.h"
#include "domain/referentiel/ServiceCivilite.h"
#include "services/referentiel/InterfacesReferentiel.h"
#include "services/referentiel/ServiceListeSimple.h"
#include "storage/publication/ServicePublicationSurInternet.h"
#include "storage/referentiel/ServicesReferentiel.h"

namespace orv {

class TServiceCiviliteOV : public TServiceListeSimple, public virtual IServiceCivilite
{
public:
    using TServiceListeSimple::TServiceListeSimple;
    ORV_INTERFACES(TServiceListeSimple, IServiceCivilite)
    void Creer(const QString& ANom, uint32_t& ANumeroCree) override;
    void ModifierNom(uint32_t ANumeroCivilite, const QString& ANom) override;
    // The teachers and students with this civility get the table's empty civility.
    void Supprimer(uint32_t ANumeroCivilite) override;
    IPtr<IResultat> SupprimerTableau(const TNumeros& ATableauCivilites, TOption AOption) override;

protected:
    void DefinirProxies() override;
};

class TServicePaysOV : public TServiceListeSimple, public virtual IServicePays
{
public:
    using TServiceListeSimple::TServiceListeSimple;
    ORV_INTERFACES(TServiceListeSimple, IServicePays)
    void Creer(const QString& ANom, const QString& ANationalite, const QString& ACode, uint32_t& ANumeroCree) override;
    void ModifierNom(uint32_t ANumeroPays, const QString& ANomPays) override;
    void ModifierNationalite(uint32_t ANumeroPays, const QString& ANationalitePays) override;
    void ModifierCode(uint32_t ANumeroPays, const QString& ACodePays) override;
    // Refused while a student, parent, resource or place refers to the country.
    void Supprimer(uint32_t ANumeroPays) override;

protected:
    void DefinirProxies() override;
};

class TServiceProvinceOV : public TServiceListeSimple, public virtual IServiceProvince
{
public:
    using TServiceListeSimple::TServiceListeSimple;
    ORV_INTERFACES(TServiceListeSimple, IServiceProvince)
    void Creer(const QString& ANom, uint32_t& ANumeroCree) override;
    void Modifier(uint32_t ANumeroProvince, const QString& ANomProvince) override;
    // Refused while the province is in use.
    void Supprimer(uint32_t ANumeroProvince) override;

protected:
    void DefinirProxies() override;
};

class TServiceLieuOV : public TServiceListeSimple, public virtual IServiceLieu
{
public:
    using TServiceListeSimple::TServiceListeSimple;
    ORV_INTERFACES(TServiceListeSimple, IServiceLieu)
    // The country must exist (0 allowed).
    void Creer(const QString& ALibelle, uint32_t ANumeroPays, uint32_t& ANumeroCree) override;
    void ModifierLibelle(uint32_t ANumeroLieu, const QString& ALibelle) override;
    void ModifierPays(uint32_t ANumeroLieu, uint32_t ANumeroPays) override;
    IPtr<IResultat> ModifierPaysTableau(const TTableauNumeros& ATableauLieux, uint32_t ANumeroPays,
                                        TypeOptionOperationTableau AOption) override;
    // Refused while the place is in use.
    void Supprimer(uint32_t ANumeroLieu) override;

protected:
    void DefinirProxies() override;
};

class TServiceProfessionOV : public TServiceListeSimple, public virtual IServiceProfession
{
public:
    using TServiceListeSimple::TServiceListeSimple;
    ORV_INTERFACES(TServiceListeSimple, IServiceProfession)
    void CreerSurModele(TypeProfession& AProfession, uint32_t& ANumeroCree) override;
    void Creer(const QString& ALibelle, uint32_t& ANumeroCree) override;
    void ModifierLibelle(uint32_t ANumeroProfession, const QString& ALibelle) override;
    // The parents with this profession get profession 0.
    void Supprimer(uint32_t ANumeroProfession) override;
    IPtr<IResultat> SupprimerTableau(const TTableauNumeros& ATableauProfessions, TypeOptionOperationTableau AOption) override;

protected:
    void DefinirProxies() override;
};

class TServiceSituationOV : public TServiceListeSimple, public virtual IServiceSituation
{
public:
    using TServiceListeSimple::TServiceListeSimple;
    ORV_INTERFACES(TServiceListeSimple, IServiceSituation)
    void CreerSurModele(TypeSituation& ASituation, uint32_t& ANumeroCree) override;
    void Creer(const QString& ALibelle, uint32_t& ANumeroCree) override;
    void ModifierLibelle(uint32_t ANumeroSituation, const QString& ALibelle) override;
    // The parents in this situation get situation 0.
    void Supprimer(uint32_t ANumeroSituation) override;
    IPtr<IResultat> SupprimerTableau(const TTableauNumeros& ATableauSituations, TypeOptionOperationTableau AOption) override;

protected:
    void DefinirProxies() override;
};

class TServiceLienParenteOV : public TServiceListeSimple, public virtual IServiceLienParente
{
public:
    using TServiceListeSimple::TServiceListeSimple;
    ORV_INTERFACES(TServiceListeSimple, IServiceLienParente)
    void CreerSurModele(TypeLienParente& ALienParente, uint32_t& ANumeroCree) override;
    void Creer(const QString& ALibelle, uint32_t& ANumeroCree) override;
    void ModifierLibelle(uint32_t ANumeroLienParente, const QString& ALibelle) override;
    void Modifier(uint32_t ANumeroLienParente, TypeLienParente& ALienParente) override;
    // The student–parent relations with this link get link 0.
    void Supprimer(uint32_t ANumeroLienParente) override;
    IPtr<IResultat> SupprimerTableau(const TTableauNumeros& ATableauLiensParente, TypeOptionOperationTableau AOption) override;

protected:
    void DefinirProxies() override;
};

class TServiceModaliteAdmissionOV : public TServiceListeSimple, public virtual IServiceModaliteAdmission
{
public:
    using TServiceListeSimple::TServiceListeSimple;
    ORV_INTERFACES(TServiceListeSimple, IServiceModaliteAdmission)
    void Creer(const QString& ALibelle, uint32_t& ANumeroCree) override;
    void ModifierLibelle(uint32_t ANumeroModaliteAdmission, const QString& ALibelleModalite) override;
    // The students admitted this way get mode 0.
    void Supprimer(uint32_t ANumeroModaliteAdmission) override;

protected:
    void DefinirProxies() override;
};

class TServiceGenreEtablissementOV : public TServiceListeSimple, public virtual IServiceGenreEtablissement
{
public:
    using TServiceListeSimple::TServiceListeSimple;
    ORV_INTERFACES(TServiceListeSimple, IServiceGenreEtablissement)
    void CreerSurModele(TypeGenreEtablissement& AGenre, uint32_t& ANumeroCree) override;
    void Creer(const QString& ALibelle, uint32_t& ANumero) override;
    void ModifierLibelle(uint32_t ANumeroGenre, const QString& ALibelle) override;
    // Destroyed alone: the establishments that name it keep the number.
    void Supprimer(uint32_t ANumeroGenre) override;

protected:
    void DefinirProxies() override;
};

class TServiceSousFamilleOV : public TServiceListeSimple, public virtual IServiceSousFamille
{
public:
    using TServiceListeSimple::TServiceListeSimple;
    ORV_INTERFACES(TServiceListeSimple, IServiceSousFamille)
    // The family must exist (0 refused).
    void Creer(const QString& ANom, uint32_t ANumeroFamille, uint32_t& ANumero) override;
    void ModifierNom(uint32_t ANumeroSousFamille, const QString& ANom) override;
    // Its assignments are destroyed with it.
    void Supprimer(uint32_t ANumeroSousFamille) override;
    IPtr<IResultat> SupprimerTableau(const std::vector<uint32_t>& ATableauSousFamilles,
                                     TypeOptionOperationTableau AOption) override;

protected:
    void DefinirProxies() override;
};

class TServiceIncompatibiliteMatieresOV : public TServiceListeSimple, public virtual IServiceIncompatibiliteMatieres
{
public:
    using TServiceListeSimple::TServiceListeSimple;
    ORV_INTERFACES(TServiceListeSimple, IServiceIncompatibiliteMatieres)
    void Creer(uint32_t ANumeroMatiere1, uint32_t ANumeroMatiere2, uint32_t& ANumeroCree) override;
    void RendreCompatible(uint32_t ANumeroMatiere1, uint32_t ANumeroMatiere2) override;
    void Supprimer(uint32_t ANumeroRelationMatieres) override;
    IPtr<IResultat> SupprimerTableau(const std::vector<uint32_t>& ATableauRelations,
                                     TypeOptionOperationTableau AOption) override;

protected:
    void DefinirProxies() override;
};

class TServicePublicationSurInternetOV : public TServiceListeSimple, public virtual IServicePublicationSurInternet
{
public:
    using TServiceListeSimple::TServiceListeSimple;
    ORV_INTERFACES(TServiceListeSimple, IServicePublicationSurInternet)
    void Creer(uint32_t AIdentPere, const QString& ANom, uint32_t AIndice, const QString& AValeur,
               TypeHttpVariable ATypeVariable, uint32_t& ANumero, bool APublie, bool AModifie) override;
    void ModifierValeur(uint32_t ANumero, const QString& AValeur, bool AModifie) override;
    void ModifierIndice(uint32_t ANumero, uint32_t AIndice) override;
    void ModifierPublie(uint32_t ANumero, bool APublie, bool AModifie) override;
    void Supprimer(uint32_t ANumero) override;

protected:
    void DefinirProxies() override;
};

class TServicePointNetOV : public TServiceOV, public virtual IServicePointNet
{
public:
    using TServiceOV::TServiceOV;
    ORV_INTERFACES(TServiceOV, IServicePointNet)
    // Success, and nothing changed.
    IPtr<IResultat> TraiterSaisiesNet(const QString& AXMSaisies, const QByteArray& ADictionnaireFlux) override;

protected:
    void DefinirProxies() override;
};

} // namespace orv
