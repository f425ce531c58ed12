#pragma once
// Test support of the subject screens: a recording world (TMondeMatieresEssai: the lists'
// selections, the answers to the questions, every box and refresh asked, the scripted subject
// choices), a recording incompatibility service that keeps the base's pairs as the real one does
// and refuses the pairs it is told to (TServiceIncompatibilitesEssai), and an open test base
// with the real resource services and that service on its service list (TBaseMatieresEssai),
// with helpers that make subjects, teachers and courses.
//
//   test::TBaseMatieresEssai b;
//   const uint32_t maths = b.Matiere("Maths");
//   b.Monde.Selections[TypeGenreListe::GL_Matiere] = {maths};
//
// Threads: one thread, the test's.

#include "business/services/ServicesRessources.h"
#include "business/testing/BaseEssaiRelations.h"
#include "core/objet/MetaInfo.h"
#include "data/reseau/ListeProxiesServicesInvocables.h"
#include "data/testing/BaseXiEssai.h"
#include "domain/cours/Cours.h"
#include "domain/cours/RelationCours.h"
#include "domain/matieres/Matiere.h"
#include "domain/parametres/ParametresConfiguration.h"
#include "domain/referentiel/Calendrier.h"
#include "domain/ressources/Ressource.h"
#include "screens/matieres/MondeMatieres.h"
#include "screens/testing/HoteEcranEssai.h"
#include "services/base/ServiceOV.h"
#include "services/referentiel/InterfacesReferentiel.h"
#include "services/ressources/ServicesRessourcesOV.h"
#include "services/testing/ServicesVoisinsEssai.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/tables/RelationMatieres.h"
#include "timetable/tables/RelationRessourceMatiere.h"
#include "timetable/tables/RelationRessources.h"
#include "users/base/DroitsFonctionnels.h"

#include <QRect>
#include <QStringList>

#include <algorithm>
#include <deque>
#include <map>
#include <set>
#include <stdexcept>
#include <utility>

namespace orv::test {

class TMondeMatieresEssai : public THoteEcranEssai<IMondeMatieres>
{
public:
    explicit TMondeMatieresEssai(TBaseXiOV*& ABase) : FBase(ABase) {}

    // The test base the fixture made.
    TBaseXiOV& Base() override { return *FBase; }

    std::map<TypeGenreListe, std::vector<uint32_t>> Selections;
    TypeGenreListe GenreCourant = TypeGenreListe::GL_Classe;
    uint32_t MatiereCourante = 1;
    bool DroitDuree = true;
    QStringList Alertes;
    int32_t Attentes = 0;
    TypeDomaine Semaines;
    std::set<uint32_t> ClassesDeployees;
    bool UniquementDiplomes = false, Filtrage = false;
    std::set<uint32_t> MatieresCachees;
    // The subject dialog's answers, in order; cancelled once they run out.
    std::deque<std::vector<uint32_t>> Choix;
    int32_t Dialogues = 0;

    std::vector<uint32_t> Selection(TypeGenreListe AGenre) override
    {
        const auto it = Selections.find(AGenre);
        return it == Selections.end() ? std::vector<uint32_t>() : it->second;
    }
    TypeGenreListe GenreListeCourante() override { return GenreCourant; }
    // The promotions and rooms lists hold relations: a relation's resource is its second end.
    std::vector<uint32_t> RessourcesSelectionnees(TypeGenreListe AGenre) override
    {
        std::set<uint32_t> r;
        for (const uint32_t relation : Selection(AGenre)) {
            TypeRelationRessources rel;
            if (FBase && FBase->XiRelationRessources()->TryGet(relation, rel) && rel.NumeroRessource2 != 0)
                r.insert(rel.NumeroRessource2);
        }
        return {r.begin(), r.end()};
    }
    uint32_t MatiereCouranteDeLaListe() override { return MatiereCourante; }
    bool DroitEnseignantsOccConsult() override { return DroitDuree; }
    void Alerte(const QString& AMessage) override { Alertes << AMessage; }
    void ExecuterSousAttente(const QString&, const std::function<void()>& ATravail) override
    {
        ++Attentes;
        ATravail();
    }
    TypeDomaine SemainesAffichees() override { return Semaines; }
    bool ClasseDeployee(uint32_t AClasse) override { return ClassesDeployees.count(AClasse) != 0; }
    bool CompterCoursNonPlaces() override { return true; }
    bool UniquementMatieresDesDiplomes() override { return UniquementDiplomes; }
    void DefinirUniquementMatieresDesDiplomes(bool AValeur) override { UniquementDiplomes = AValeur; }
    bool FiltrageDonneesActif() override { return Filtrage; }
    bool MatiereVisible(uint32_t AMatiere) override { return MatieresCachees.count(AMatiere) == 0; }
    QString NomMatiere(uint32_t AMatiere) override
    {
        TypeMatiere m;
        return FBase && FBase->XiMatiere()->TryGet(AMatiere, m) ? m.Libelle : QStringLiteral("?");
    }
    int32_t ValeurTriMatiere(uint32_t AMatiere) override
    {
        return FBase ? int32_t(FBase->XiMatiere()->FIndexParLibelleEtCodeMatiere->RangDuNumero(AMatiere)) : 0;
    }
    TypeParametresAffichage ChampsMatieres() override { return TypeParametresAffichage{TypeParametreAffichage::PAI_Nom}; }
    QString NomEnseignant(uint32_t AProfesseur) override { return NomRessource(AProfesseur); }
    QString NomRessource(uint32_t ARessource) override
    {
        TypeRessource r;
        return FBase && FBase->XiRessource()->TryGet(ARessource, r) ? r.Nom : QStringLiteral("?");
    }
    QString TexteNombreElements(TypeGenreListe, const std::vector<uint32_t>& ARessources) override
    {
        return QString::number(ARessources.size()) + QStringLiteral(" éléments");
    }
    std::vector<uint32_t> ChoisirMatieres(bool, const QRect&) override
    {
        ++Dialogues;
        if (Choix.empty())
            return {};
        std::vector<uint32_t> c = Choix.front();
        Choix.pop_front();
        return c;
    }

private:
    TBaseXiOV*& FBase;
};

// Keeps the base's pairs as the real service does (a pair and its mirror, a subject with itself
// once) and records each call as "Creer a b" or "RendreCompatible a b"; a pair in Refusees is
// refused as the real service refuses.
class TServiceIncompatibilitesEssai : public TObjetInterfacable, public virtual IServiceIncompatibiliteMatieres
{
public:
    explicit TServiceIncompatibilitesEssai(TBaseXiOV* ABase) : FBase(ABase) {}
    ORV_INTERFACES(TObjetInterfacable, IServiceIncompatibiliteMatieres)

    QStringList Appels;
    std::set<std::pair<uint32_t, uint32_t>> Refusees;

    void Creer(uint32_t A, uint32_t B, uint32_t& ANumeroCree) override
    {
        Appels << QStringLiteral("Creer %1 %2").arg(A).arg(B);
        Refuser(A, B);
        ANumeroCree = Ajouter(A, B);
        if (A != B)
            (void)Ajouter(B, A);
    }
    void RendreCompatible(uint32_t A, uint32_t B) override
    {
        Appels << QStringLiteral("RendreCompatible %1 %2").arg(A).arg(B);
        Refuser(A, B);
        TXiRelationMatieres* relations = FBase->XiRelationMatieres();
        for (const auto& [x, y] : {std::pair{A, B}, std::pair{B, A}})
            if (const uint32_t n = relations->NumeroArticleDeMatiere1EtMatiere2(x, y); n != 0)
                relations->DetruireCS(n);
    }
    void Supprimer(uint32_t) override { throw std::runtime_error("non attendu"); }
    IPtr<IResultat> SupprimerTableau(const std::vector<uint32_t>&, TypeOptionOperationTableau) override
    {
        throw std::runtime_error("non attendu");
    }

private:
    void Refuser(uint32_t A, uint32_t B)
    {
        if (Refusees.count({A, B}))
            throw std::runtime_error("refus");
    }
    uint32_t Ajouter(uint32_t A, uint32_t B)
    {
        TXiRelationMatieres* relations = FBase->XiRelationMatieres();
        if (const uint32_t n = relations->NumeroArticleDeMatiere1EtMatiere2(A, B); n != 0)
            return n;
        TypeRelationMatieres r;
        relations->InitialiserArticle(r);
        r.NumeroMatiere1 = A;
        r.NumeroMatiere2 = B;
        return relations->CreerCS(r);
    }

    TBaseXiOV* FBase;
};

class TDroitsMatieresEssai : public TObjetInterfacable, public virtual ISourceDroitsUtilisateur
{
public:
    ORV_INTERFACES(TObjetInterfacable, ISourceDroitsUtilisateur)
    TypeDroitsFonctionnels DroitsUtilisateurConnecte() override
    {
        return ConvertirEnsembleDroitsEnDroitsFonctionnels(MasqueComplet());
    }
};

class TBaseMatieresEssai : public TBaseEssaiVide
{
public:
    TBaseMatieresEssai() : Monde(Base)
    {
        Transactions = CreerPartage<TBaseTransEssai>(Base);
        TSetupBaseXi::SetBaseTrans(Base, IPtr<IBaseTrans>(Transactions.get()));
        TypeCalendrier c;
        c.Libelle = QStringLiteral("Annuel");
        c.EstParDefaut = true;
        Base->XiCalendrier()->CreerCS(c);
        CreerServicesRessources(&Liste, nullptr, Base, IPtr<ISourceDroitsUtilisateur>(CreerPartage<TDroitsMatieresEssai>()));
        EnregistrerService<IServiceEleve>(Liste, CreerPartage<TServiceElevesRetraitEssai>(Base));
        EnregistrerService<IServiceRessourceCursus>(Liste, CreerPartage<TServiceRessourceCursusEssai>());
        Incompatibilites = EnregistrerService<IServiceIncompatibiliteMatieres>(
            Liste, CreerPartage<TServiceIncompatibilitesEssai>(Base));
        TSetupBaseXi::SetListeProxies(Base, &Liste);
    }
    ~TBaseMatieresEssai()
    {
        TSetupBaseXi::SetListeProxies(Base, nullptr);
        Liste.Vider();
        TSetupBaseXi::SetBaseTrans(Base, nullptr);
    }

    // A resource with its own row in the lists: the relation the lists select.
    uint32_t RessourceListee(TypeGenreRessource AGenre, const QString& ANom, uint32_t& ARelation)
    {
        const uint32_t r = Ressource(AGenre, ANom);
        ARelation = Relier(r, r);
        return r;
    }
    void MaxHeuresJour(uint32_t AMatiere, uint32_t AValeur)
    {
        TypeMatiere m = Base->XiMatiere()->Get(AMatiere);
        m.MaxHeuresJour = AValeur;
        Base->XiMatiere()->ModifierCS(AMatiere, m);
    }
    // A course of the subject for the resources over the weeks, ADuree places long, placed.
    uint32_t CoursDeMatiere(uint32_t AMatiere, std::initializer_list<uint32_t> ARessources, const TypeDomaine& ASemaines,
                            uint32_t ADuree = 2)
    {
        const uint32_t cours = Cours(TypeParenteCours::CoursSimple, TypeEtatCours::Pose, 0, ADuree, ASemaines);
        TypeCours c = Base->XiCours()->Get(cours);
        c.NumeroMatiere = AMatiere;
        Base->XiCours()->ModifierCS(cours, c);
        for (const uint32_t r : ARessources)
            RelationCours(cours, r, ASemaines);
        return cours;
    }
    uint32_t PersoDe(uint32_t ARessource, uint32_t AMatiere) const
    {
        TXiRelationRessourceMatiere* relations = Base->XiRelationRessourceMatiere();
        const uint32_t n = relations->NumeroArticleDeGenreRessourceEtMatiere(
            Base->XiRessource()->GenreRessourceNumero(ARessource), ARessource, AMatiere);
        return n == 0 ? uint32_t(-1) : relations->Get(n).NumeroMatierePerso;
    }

    IPtr<TBaseTransEssai> Transactions;
    TListeProxiesServicesInvocables Liste;
    TServiceIncompatibilitesEssai* Incompatibilites = nullptr;
    TMondeMatieresEssai Monde;
};

} // namespace orv::test
