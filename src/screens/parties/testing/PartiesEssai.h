#pragma once
// Test support of the parts of promotions: a recording world (TMondePartiesEssai: the selected
// promotions, the answers to the questions, every box and refresh asked, the scripted in-place
// inputs) and an open test base with the real resource, TD, option and partition services on
// its service list (TBasePartiesEssai), with helpers that make promotions, partitions, TDs and
// options and put a course on a resource (which makes it in use).
//
//   test::TBasePartiesEssai b;
//   const uint32_t p6A = b.Promotion("6A");
//   const uint32_t groupes = b.Partition(p6A, "Groupes");
//   b.TD(groupes, "G1", "G1");
//   b.Monde.Promotions = {p6A};
//
// Threads: one thread, the test's.

#include "business/testing/BaseEssaiRelations.h"
#include "controls/listes/SaisieDynamique.h"
#include "core/objet/MetaInfo.h"
#include "data/reseau/ListeProxiesServicesInvocables.h"
#include "data/testing/BaseXiEssai.h"
#include "domain/parametres/ParametresConfiguration.h"
#include "domain/referentiel/Calendrier.h"
#include "domain/ressources/Partition.h"
#include "domain/ressources/Ressource.h"
#include "screens/parties/MondeParties.h"
#include "screens/testing/HoteEcranEssai.h"
#include "services/base/ServiceOV.h"
#include "services/ressources/ServicesPartitions.h"
#include "services/ressources/ServicesRessourcesOV.h"
#include "services/testing/ServicesVoisinsEssai.h"
#include "business/services/ServicesRessources.h"
#include "timetable/base/BaseXiOV.h"
#include "users/base/DroitsFonctionnels.h"

#include <QStringList>

#include <deque>
#include <optional>
#include <vector>

namespace orv::test {

class TMondePartiesEssai : public THoteEcranEssai<IMondeParties>
{
public:
    std::vector<uint32_t> Promotions;
    bool Droits = true;
    int32_t Attentes = 0, MisesAJourPromotions = 0, Tris = 0;
    std::vector<uint32_t> Extraites;
    std::vector<std::vector<uint32_t>> EffectifsDemandes;
    bool Deployee = true;
    // What the automatic creation dialog does when the screen opens it (nothing: cancelled).
    std::function<bool(TFicheCreationComposant&)> Dialogue;
    int32_t Dialogues = 0;
    TypeDomaine Semaines;
    TypeParametresCreationAutoTDOpt ParametresTD, ParametresOptions;
    // The in-place inputs, text and number alike, in order: what is typed and whether it is
    // validated (the host's own queue is not read).
    struct TypeSaisie
    {
        QString Texte;
        bool Valide = true;
    };
    std::deque<TypeSaisie> SaisiesCellules;
    // What each input started from.
    QStringList TextesInitiaux;
    // The list of each text input, in order.
    std::vector<const TOzMCustomAbstractList*> ListesSaisies;

    std::vector<uint32_t> PromotionsSelectionnees() override { return Promotions; }
    bool DroitCreationTD() override { return Droits; }
    bool DroitModificationTD() override { return Droits; }
    bool DroitSuppressionTD() override { return Droits; }
    // Answered as the yes/no question (the host's answers, Yes once they run out).
    bool ConfirmerAvecAnnuler(const QString& AMessage) override { return Confirmer(AMessage); }
    void ExecuterSousAttente(const QString&, const std::function<void()>& ATravail) override
    {
        ++Attentes;
        ATravail();
    }
    TypeDomaine SemainesAffichees() override { return Semaines; }
    TypeParametresCreationAutoTDOpt ParametresCreationAuto(bool ACreationTD) override
    {
        return ACreationTD ? ParametresTD : ParametresOptions;
    }
    void DefinirParametresCreationAuto(bool ACreationTD, const TypeParametresCreationAutoTDOpt& AValeur) override
    {
        (ACreationTD ? ParametresTD : ParametresOptions) = AValeur;
    }
    void MarquerRessourceExtraite(uint32_t ARessource) override { Extraites.push_back(ARessource); }
    bool PromotionDeployee(uint32_t) override { return Deployee; }
    bool ExecuterCreationComposant(TFicheCreationComposant& AFiche) override
    {
        ++Dialogues;
        return Dialogue ? Dialogue(AFiche) : false;
    }
    void AppliquerTriClasses() override { ++Tris; }
    void MettreAJourLignesPromotions() override { ++MisesAJourPromotions; }
    void AffecterEffectif(const std::vector<uint32_t>& ARessources) override { EffectifsDemandes.push_back(ARessources); }
    using THoteEcranEssai::SaisirTexte;
    bool SaisirTexte(TOzMCustomAbstractList* AListe, int32_t, int32_t, int32_t ALongueurMax, bool,
                     TypeToucheDeValidation& AToucheFinale, QString& ATexte) override
    {
        TextesInitiaux << ATexte;
        ListesSaisies.push_back(AListe);
        const std::optional<QString> texte = SaisieSuivante(AToucheFinale);
        if (texte)
            ATexte = texte->left(ALongueurMax);
        return texte.has_value();
    }
    bool SaisirEntier(TOzMCustomAbstractList*, int32_t, int32_t, int32_t, int32_t,
                      TypeToucheDeValidation& AToucheFinale, int32_t& AValeur) override
    {
        TextesInitiaux << (AValeur < 0 ? QString() : QString::number(AValeur));
        const std::optional<QString> texte = SaisieSuivante(AToucheFinale);
        if (texte)
            AValeur = texte->toInt();
        return texte.has_value();
    }

private:
    // The next scripted cell input, taken off the queue, ended by Return; none when no input is
    // left or the next one is cancelled.
    std::optional<QString> SaisieSuivante(TypeToucheDeValidation& AToucheFinale)
    {
        AToucheFinale = TypeToucheDeValidation::tvRetour;
        if (SaisiesCellules.empty())
            return std::nullopt;
        const TypeSaisie s = SaisiesCellules.front();
        SaisiesCellules.pop_front();
        return s.Valide ? std::optional<QString>(s.Texte) : std::nullopt;
    }
};

class TDroitsPartiesPromotionsEssai : public TObjetInterfacable, public virtual ISourceDroitsUtilisateur
{
public:
    ORV_INTERFACES(TObjetInterfacable, ISourceDroitsUtilisateur)
    TypeDroitsFonctionnels DroitsUtilisateurConnecte() override
    {
        TypeDroitsFonctionnels d = ConvertirEnsembleDroitsEnDroitsFonctionnels(MasqueComplet());
        d.CreationDeTD = CreationDeTD;
        d.ModificationDeTD = ModificationDeTD;
        return d;
    }
    // False: the services refuse to create (to change) a TD or an option (the screen itself
    // allows it).
    bool CreationDeTD = true;
    bool ModificationDeTD = true;
};

class TBasePartiesEssai : public TBaseEssaiVide
{
public:
    TBasePartiesEssai()
    {
        Transactions = CreerPartage<TBaseTransEssai>(Base);
        TSetupBaseXi::SetBaseTrans(Base, IPtr<IBaseTrans>(Transactions.get()));
        TypeCalendrier c;
        c.Libelle = QStringLiteral("Annuel");
        c.EstParDefaut = true;
        Base->XiCalendrier()->CreerCS(c);
        Base->ParametresConfiguration()->FLienSelonAutresClasses = false;
        CreerServicesRessources(&Liste, nullptr, Base, IPtr<ISourceDroitsUtilisateur>(DroitsServices.get()));
        EnregistrerService<IServiceEleve>(Liste, CreerPartage<TServiceElevesRetraitEssai>(Base));
        EnregistrerService<IServiceRessourceCursus>(Liste, CreerPartage<TServiceRessourceCursusEssai>());
        TSetupBaseXi::SetListeProxies(Base, &Liste);
        Monde.BaseOuverte = Base;
    }
    ~TBasePartiesEssai()
    {
        TSetupBaseXi::SetListeProxies(Base, nullptr);
        Liste.Vider();
        TSetupBaseXi::SetBaseTrans(Base, nullptr);
    }

    uint32_t Promotion(const QString& ANom)
    {
        uint32_t n = 0;
        DonnerServiceClasse(&Liste)->Creer(ANom, ANom, 0, n);
        return n;
    }
    uint32_t Partition(uint32_t APromotion, const QString& ANom)
    {
        uint32_t n = 0;
        DonnerServicePartition(&Liste)->Creer(ANom, APromotion, n);
        return n;
    }
    uint32_t TD(uint32_t APartition, const QString& ACode, const QString& ANom, uint32_t AEffectif = 0,
                bool AHorsEnseignement = false)
    {
        uint32_t n = 0;
        DonnerServiceTD(&Liste)->Creer(ACode, ANom, APartition, true, AEffectif, n);
        if (AEffectif != 0)
            DonnerServiceTD(&Liste)->ModifierEffectifSaisi(n, AEffectif);
        if (AHorsEnseignement)
            DonnerServiceTD(&Liste)->ModifierHorsEnseignement(n, true);
        return n;
    }
    uint32_t Option(uint32_t APromotion, const QString& ACode, const QString& ANom, uint32_t AEffectif = 0)
    {
        uint32_t n = 0;
        DonnerServiceOption(&Liste)->Creer(ACode, ANom, PartitionOptions(APromotion), AEffectif, n);
        if (AEffectif != 0)
            DonnerServiceOption(&Liste)->ModifierEffectifSaisi(n, AEffectif);
        return n;
    }
    uint32_t PartitionOptions(uint32_t APromotion)
    {
        return Base->XiPartition()->NumeroArticleDeClasseEtNom(APromotion, QString());
    }
    // A course of the whole year on the resource: the resource is in use.
    void Occuper(uint32_t ARessource)
    {
        const TypeDomaine annee = Semaines(1, 52);
        const uint32_t cours = Cours(TypeParenteCours::CoursSimple, TypeEtatCours::APoser, 0, 2, annee);
        RelationCours(cours, ARessource, annee);
    }
    bool Existe(uint32_t ARessource) const
    {
        TypeRessource r;
        return Base->XiRessource()->TryGet(ARessource, r);
    }
    bool PartitionExiste(uint32_t APartition) const
    {
        TypePartition p;
        return Base->XiPartition()->TryGet(APartition, p);
    }
    QString NomPartition(uint32_t APartition) const { return Base->XiPartition()->Get(APartition).Nom; }
    const TypeRessource Ressource_(uint32_t ARessource) const { return Base->XiRessource()->Get(ARessource); }

    IPtr<TBaseTransEssai> Transactions;
    // The connected user's rights the resource services check.
    IPtr<TDroitsPartiesPromotionsEssai> DroitsServices = CreerPartage<TDroitsPartiesPromotionsEssai>();
    TListeProxiesServicesInvocables Liste;
    TMondePartiesEssai Monde;
};

} // namespace orv::test
