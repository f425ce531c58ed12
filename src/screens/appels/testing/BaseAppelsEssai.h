#pragma once
// For tests and benches of the call sheet and the calls not made: an empty base (year from
// Monday 31 August 2026, Monday to Saturday, 20 places a day) with real transactions and the real
// absence and call services on the test's own service list, a teacher and a class, helpers to
// add courses, students, absences and calls, and the user's settings over it. A test may make
// the services refuse every change (Refuser) to see how a screen takes a refusal.
//
//   class FeuilleAppel : public test::BaseAppelsEssai {};
//   const uint32_t c = Cours(Prof, Classe, TypeEtatCours::Pose, 2, 4, Semaines(3, 3));

#include "business/testing/BaseEssaiRelations.h"
#include "core/objet/MetaInfo.h"
#include "data/acces/ServicesAbsences.h"
#include "data/basexi/BaseXi.h"
#include "data/reseau/ListeProxiesServicesInvocables.h"
#include "data/testing/BaseXiEssai.h"
#include "domain/cours/Appel.h"
#include "domain/cours/Cours.h"
#include "domain/eleves/AbsenceEleve.h"
#include "domain/eleves/Eleve.h"
#include "domain/ressources/Ressource.h"
#include "domain/temps/ParametresTemps.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/Exception.h"
#include "rules/testing/ParametresUtilisateurEssai.h"
#include "screens/appels/tables/ModeleFeuilleAppel.h"
#include "services/absences/ImplServiceAbsenceEleve.h"
#include "services/calendrier/ImplServiceAppel.h"
#include "timetable/base/BaseXiOV.h"

#include <gtest/gtest.h>

#include <memory>

namespace orv::test {

// The services the screens are handed: the real ones, or a refusal with its reason.
class TServicesAppelsEssai : public TObjetInterfacable,
                             public virtual IServiceAbsenceEleve,
                             public virtual IServiceAppel
{
public:
    TServicesAppelsEssai(IPtr<IServiceAbsenceEleve> AAbsences, IPtr<IServiceAppel> AAppels)
        : FAbsences(std::move(AAbsences)), FAppels(std::move(AAppels))
    {
    }
    ORV_INTERFACES(TObjetInterfacable, IServiceAbsenceEleve, IServiceAppel)

    void AjouterPeriode(uint32_t E, uint32_t S1, uint32_t P1, uint32_t S2, uint32_t P2, bool R) override
    {
        ++Appels;
        Refuser();
        FAbsences->AjouterPeriode(E, S1, P1, S2, P2, R);
    }
    void SupprimerPeriode(uint32_t E, uint32_t S1, uint32_t P1, uint32_t S2, uint32_t P2) override
    {
        ++Appels;
        Refuser();
        FAbsences->SupprimerPeriode(E, S1, P1, S2, P2);
    }
    void CreerSurModele(TypeAppel& A, uint32_t& N) override
    {
        ++Appels;
        Refuser();
        FAppels->CreerSurModele(A, N);
    }
    void Creer(uint32_t C, uint32_t S, uint32_t& N) override
    {
        ++Appels;
        Refuser();
        FAppels->Creer(C, S, N);
    }
    void Supprimer(uint32_t N) override
    {
        ++Appels;
        Refuser();
        static_cast<IServiceAppel&>(*FAppels).Supprimer(N);
    }
    IPtr<IResultat> SupprimerTableau(const std::vector<uint32_t>& T, TypeOptionOperationTableau O) override
    {
        ++Appels;
        Refuser();
        return static_cast<IServiceAppel&>(*FAppels).SupprimerTableau(T, O);
    }

    // Not empty: every change raises with this reason.
    QString Refus;
    // The changes asked, refused or not.
    int Appels = 0;

private:
    void Refuser() const
    {
        if (!Refus.isEmpty())
            throw Exception(Refus);
    }

    IPtr<IServiceAbsenceEleve> FAbsences;
    IPtr<IServiceAppel> FAppels;
};

class BaseAppelsEssai : public ::testing::Test
{
protected:
    using E = TypeEtatCours;
    using P = TypeParenteCours;
    using V = TBaseEssaiVide;

    void SetUp() override
    {
        Transactions = CreerPartage<TBaseTransEssai>(F.Base);
        TSetupBaseXi::SetBaseTrans(F.Base, IPtr<IBaseTrans>(Transactions.get()));
        // Cannot be lost: each service registers itself with the list, which keeps it.
        (void)CreerPartage<TServiceAbsenceEleve>(&Liste, nullptr, F.Base);
        (void)CreerPartage<TServiceAppel>(&Liste, nullptr, F.Base);
        Services = CreerPartage<TServicesAppelsEssai>(DonnerServiceAbsenceEleve(&Liste), DonnerServiceAppel(&Liste));
        Prof = F.Ressource(TypeGenreRessource::Professeur, QStringLiteral("Durand"));
        Classe = F.Ressource(TypeGenreRessource::Classe, QStringLiteral("6A"));
    }
    void TearDown() override { TSetupBaseXi::SetBaseTrans(F.Base, nullptr); }

    static TypeDomaine Semaines(uint32_t ADebut, uint32_t AFin) { return V::Semaines(ADebut, AFin); }

    // A course of the teacher (0: none) and the class (0: none) on the weeks.
    uint32_t Cours(uint32_t AProf, uint32_t AClasse, E AEtat, uint32_t APlace, uint32_t ADuree,
                   const TypeDomaine& ASemaines, bool AAppelOblig = true, P AParente = P::CoursSimple)
    {
        const uint32_t c = F.Cours(AParente, AEtat, APlace, ADuree, ASemaines);
        if (AProf)
            F.RelationCours(c, AProf, ASemaines);
        if (AClasse)
            F.RelationCours(c, AClasse, ASemaines);
        TypeCours cours = B.XiCours()->Get(c);
        cours.AppelOblig = AAppelOblig;
        B.XiCours()->ModifierCS(c, cours);
        return c;
    }
    // A student of the resource (0: none).
    uint32_t Eleve(const QString& ANom, const QString& APrenom, TDateTime ANaissance, uint32_t ARessource)
    {
        const uint32_t e = F.Eleve(ANom);
        TypeEleve eleve = B.XiEleve()->Get(e);
        eleve.Prenom = APrenom;
        eleve.InfoNaissance.Date = ANaissance;
        B.XiEleve()->ModifierCS(e, eleve);
        if (ARessource)
            F.Inscrire(e, ARessource);
        return e;
    }
    uint32_t Absence(uint32_t AEleve, uint32_t S1, uint32_t P1, uint32_t S2, uint32_t P2, bool AReglee)
    {
        TypeAbsenceEleve a;
        B.XiAbsenceEleve()->InitialiserArticle(a);
        a.NumeroEleve = AEleve;
        a.SemaineDebut = S1;
        a.PlaceDebut = P1;
        a.SemaineFin = S2;
        a.PlaceFin = P2;
        a.Reglee = AReglee;
        return B.XiAbsenceEleve()->CreerCS(a);
    }
    uint32_t Appel(uint32_t ACours, uint32_t ASemaine)
    {
        TypeAppel a{0, ACours, ASemaine};
        return B.XiAppel()->CreerCS(a);
    }
    // The absences of the student as (week, place) pairs and justification, by end.
    std::vector<std::tuple<uint32_t, uint32_t, uint32_t, uint32_t, bool>> AbsencesDe(uint32_t AEleve)
    {
        std::vector<std::tuple<uint32_t, uint32_t, uint32_t, uint32_t, bool>> r;
        for (uint32_t n : B.XiAbsenceEleve()->NumerosArticlesDEleveNumero(AEleve)) {
            const TypeAbsenceEleve a = B.XiAbsenceEleve()->Get(n);
            r.emplace_back(a.SemaineDebut, a.PlaceDebut, a.SemaineFin, a.PlaceFin, a.Reglee);
        }
        return r;
    }
    void Verrouiller(const TypeDomaine& ASemaines) { B.ParametresTemps()->FDomaineVerrouillage = ASemaines; }

    // The world of the call sheet over this base and the recording services.
    TMondeFeuilleAppel MondeFeuilleAppel()
    {
        TMondeFeuilleAppel m{B, Parametres, {}, {}, {}, {}, {}};
        m.Consultation = [this] { return Consultation; };
        m.ServiceAbsences = [this] { return IPtr<IServiceAbsenceEleve>(Services.get()); };
        m.ServiceAppels = [this] { return IPtr<IServiceAppel>(Services.get()); };
        m.Signaler = [this](const QString& AMessage) { Messages.push_back(AMessage); };
        return m;
    }

    TBaseEssaiVide F;
    TBaseXiOV& B = *F.Base;
    IPtr<TBaseTransEssai> Transactions;
    TListeProxiesServicesInvocables Liste;
    IPtr<TServicesAppelsEssai> Services;
    TParametresUtilisateurEssai Parametres;
    bool Consultation = false;
    QStringList Messages;
    uint32_t Prof = 0;
    uint32_t Classe = 0;
};

} // namespace orv::test
