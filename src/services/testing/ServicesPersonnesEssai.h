#pragma once
// For tests only: the world of the student and parent services. A timetable base of rank 0 (year
// from Monday 31 August 2026) with real transactions, the resource services and the student and
// parent services over the test's own service list, the rights handed in (all of them unless a
// test takes some away), and recorders of what the letters, SMS and absence services are asked.
// Made and undone with the object, so a test fixture simply derives from it:
//
//   class ServiceEleve : public ::testing::Test, public test::TMondePersonnesEssai {};

#include "data/acces/ServicesAbsences.h"
#include "business/testing/BaseEssaiRelations.h"
#include "core/objet/MetaInfo.h"
#include "data/acces/ServicesPersonnes.h"
#include "data/reseau/ListeProxiesServicesInvocables.h"
#include "data/testing/BaseXiEssai.h"
#include "domain/matieres/ServiceFamille.h"
#include "domain/messages/EnumerationsMessages.h"
#include "domain/referentiel/Calendrier.h"
#include "platform/rtl/Exception.h"
#include "services/base/ServiceOV.h"
#include "services/personnes/ServicesPersonnesOV.h"
#include "services/ressources/ServicesRessourcesOV.h"
#include "services/ressources/ServicesVoisins.h"
#include "services/testing/ServicesVoisinsEssai.h"
#include "timetable/base/BaseXiOV.h"

#include <QStringList>

namespace orv::test {

constexpr auto Continuer = TypeOptionOperationTableau::OOT_ContinuerSiErreur;

class TDroitsPersonnesEssai : public TObjetInterfacable, public virtual ISourceDroitsUtilisateur
{
public:
    ORV_INTERFACES(TObjetInterfacable, ISourceDroitsUtilisateur)
    TypeDroitsFonctionnels DroitsUtilisateurConnecte() override { return Droits; }
    TypeDroitsFonctionnels Droits = ConvertirEnsembleDroitsEnDroitsFonctionnels(MasqueComplet());
};

// The sent letters and SMS told that a person disappears; raises for the person named.
class TMessagesEnvoyesEssai : public TObjetInterfacable,
                              public virtual IServiceLettreEnvoyeeOV,
                              public virtual IServiceSMSEnvoyeOV
{
public:
    ORV_INTERFACES(TObjetInterfacable, IServiceLettreEnvoyeeOV, IServiceSMSEnvoyeOV)
    void GererSuppressionCibleOuDestinataire(TypeGenreIndividuMessage AGenre, uint32_t ANumero) override
    {
        Journal << QStringLiteral("%1 %2").arg(int(AGenre)).arg(ANumero);
        if (ANumero == RefuserPour)
            throw Exception(QStringLiteral("refus"));
    }
    QStringList Journal;
    uint32_t RefuserPour = 0; // the person whose disappearance is refused
};

// The family service as the deletions of persons call it: records the elements whose
// sub-families are taken away.
class TFamillesEssai : public TObjetInterfacable, public virtual IServiceFamille
{
public:
    ORV_INTERFACES(TObjetInterfacable, IServiceFamille)
    void Creer(const TypeGenresFamilles&, const QString&, uint32_t&) override {}
    void ModifierNom(uint32_t, const QString&) override {}
    void AjouterGenre(uint32_t, TypeGenreFamilles) override {}
    IPtr<IResultat> EnleverSousFamillesAElementDuGenre(TypeGenreFamilles AGenre, uint32_t ANumero, TOption) override
    {
        Journal << QStringLiteral("%1 %2").arg(int(AGenre)).arg(ANumero);
        return {};
    }
    QStringList Journal;
};

class TAbsencesEssai : public TObjetInterfacable, public virtual IServiceAbsenceEleve
{
public:
    explicit TAbsencesEssai(TBaseXiOV* ABase) : FBase(ABase) {}
    ORV_INTERFACES(TObjetInterfacable, IServiceAbsenceEleve)
    void AjouterPeriode(uint32_t, uint32_t, uint32_t, uint32_t, uint32_t, bool) override {}
    void SupprimerPeriode(uint32_t, uint32_t, uint32_t, uint32_t, uint32_t) override {}
    IPtr<IResultat> SupprimerTableau(const TNumeros& AAbsences, TypeOptionOperationTableau) override;

private:
    TBaseXiOV* FBase;
};

class TMondePersonnesEssai
{
public:
    TMondePersonnesEssai();
    ~TMondePersonnesEssai();
    TMondePersonnesEssai(const TMondePersonnesEssai&) = delete;
    TMondePersonnesEssai& operator=(const TMondePersonnesEssai&) = delete;

    // The message of the refusal the call raised; empty when it raised none.
    template <class F>
    static QString Refus(F&& AAppel)
    {
        try {
            AAppel();
        } catch (const Exception& e) {
            return e.Message();
        }
        return {};
    }
    template <class R>
    static QString Message()
    {
        return CreerPartage<R>()->GetStrMessage();
    }
    // The day of the year, from 0 for Monday 31 August 2026.
    static TDateTime Jour(int AJour);
    // The publication's password length.
    void DefinirLongueurMotDePasse(uint32_t ALongueur);

    TBaseEssaiVide F;
    TBaseXiOV& B = *F.Base;
    IPtr<TBaseTransEssai> Transactions;
    IPtr<TDroitsPersonnesEssai> Droits = CreerPartage<TDroitsPersonnesEssai>();
    TListeProxiesServicesInvocables Liste;
    IPtr<TMessagesEnvoyesEssai> Messages = CreerPartage<TMessagesEnvoyesEssai>();
    IPtr<TFamillesEssai> Familles = CreerPartage<TFamillesEssai>();
    IPtr<IServiceEleve> Eleves;
    IPtr<IServiceResponsable> Responsables;
    IPtr<IServiceRelationEleveResponsable> Liens;
};

} // namespace orv::test
