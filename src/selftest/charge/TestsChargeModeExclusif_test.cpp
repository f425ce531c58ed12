// The exclusive-mode and placement load tests over a program state of their own: what each adds
// to its details and the verdict, for the answers the application gives, a stop request during
// a wait, and the courses the placement is handed.

#include "selftest/charge/TestsChargeEssai.h"
#include "selftest/charge/TestsChargeLancerCalculSimple.h"

#include "runtime/application/ApplicationCommuneSarvex.h"
#include "values/temps/Domaine.h"

#include <gtest/gtest.h>

#include <map>

namespace orv {
namespace {

using I = TypeInfoModeExclusif;
using V = TypeCptrTestDeCharge;
constexpr auto ExecExclusif = TypeRunExecTestDeCharge::eRETDC_Exec;
constexpr auto InitExclusif = TypeRunExecTestDeCharge::eRETDC_Init;

// The program's answers, changed by the calls and, after a number of polls, by themselves.
struct TEtatProgramme
{
    std::map<I, bool> Infos;
    bool ChangementAccepte = true;
    // An accepted change takes effect at once, unless the program keeps the base exclusive.
    bool Immediat = false;
    bool Garde = false;
    std::vector<bool> Changements;
    bool Chargee = true;
    int Polls = 0;
    // After that many polls, ExclusifOn takes this value (-1: never).
    int PollsAvantBascule = -1;
    bool Bascule = false;
    // After that many polls, the user asks to stop (-1: never).
    int PollsAvantArret = -1;
    test::TTesteurDeChargeEssai* Testeur = nullptr;

    TEnvironnementModeExclusif Environnement()
    {
        TEnvironnementModeExclusif e;
        e.Info = [this](I AInfo) { return Infos[AInfo]; };
        e.Changer = [this](bool AOn) {
            Changements.push_back(AOn);
            if (ChangementAccepte && Immediat && !Garde)
                Infos[I::IME_ExclusifOn] = AOn;
            return ChangementAccepte;
        };
        e.BaseChargee = [this] { return Chargee; };
        e.TraiterEvenements = [this] {
            ++Polls;
            if (Polls == PollsAvantBascule)
                Infos[I::IME_ExclusifOn] = Bascule;
            if (Polls == PollsAvantArret && Testeur)
                Testeur->Arret = true;
        };
        e.DelaiAttenteMs = 200;
        return e;
    }
};

class TestsChargeModeExclusif : public ::testing::Test
{
protected:
    void SetUp() override { Etat.Testeur = &Testeur; }

    template <class T>
    IPtr<T> Creer()
    {
        IPtr<T> t = CreerPartage<T>(&Testeur, nullptr, Etat.Environnement());
        EXPECT_EQ(t->GetCptr(), V::eCTDC_Off) << "made switched off";
        t->SetOn(true);
        t->RunExec(InitExclusif);
        return t;
    }

    test::TTesteurDeChargeEssai Testeur;
    TEtatProgramme Etat;
};

TEST_F(TestsChargeModeExclusif, EntrerDansLeModeExclusif)
{
    struct Cas
    {
        const char* Nom;
        bool Supporte;
        bool DejaEffectif;
        bool Accepte;
        int PollsAvantBascule;
        int PollsAvantArret;
        V Verdict;
        QStringList Details;
    };
    const QString attente = QStringLiteral("!!Attente Passage en exclusif effectif");
    const Cas cas[] = {
        {"sans mode exclusif, le changement accepté suffit", false, false, true, -1, -1, V::eCTDC_Ok, {}},
        {"déjà effectif : aucune ligne", true, true, true, -1, -1, V::eCTDC_Ok, {}},
        {"refusé : échec", true, false, false, -1, -1, V::eCTDC_Nok, {}},
        {"effectif au troisième tour", true, false, true, 3, -1, V::eCTDC_Ok, {attente}},
        {"jamais effectif", true, false, true, -1, -1, V::eCTDC_Bof,
         {attente, QStringLiteral("??BOF :Passage en exclusif pas effectif au bout de 5 minutes ")}},
        {"arrêt demandé pendant l'attente", true, false, true, -1, 2, V::eCTDC_Bof,
         {attente, QStringLiteral("??BOF :Passage en exclusif pas effectif au bout de 5 minutes "),
          QStringLiteral("??BOF :Demande arrêt par utilisateur ")}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        Etat = {};
        Etat.Testeur = &Testeur;
        Testeur.Arret = false;
        Etat.Infos[I::IME_PassageModeExclusifSupporte] = c.Supporte;
        Etat.Infos[I::IME_ExclusifOn] = c.DejaEffectif;
        Etat.ChangementAccepte = c.Accepte;
        Etat.PollsAvantBascule = c.PollsAvantBascule;
        Etat.Bascule = true;
        Etat.PollsAvantArret = c.PollsAvantArret;
        const IPtr<TTestDeChargePassageModeExclusif> t = Creer<TTestDeChargePassageModeExclusif>();
        EXPECT_EQ(t->RunExec(ExecExclusif), c.Verdict != V::eCTDC_Nok);
        EXPECT_EQ(t->GetCptr(), c.Verdict);
        EXPECT_EQ(t->GetCptrDetails(), c.Details);
        EXPECT_EQ(Etat.Changements, std::vector<bool>{true});
        if (c.PollsAvantArret > 0) {
            EXPECT_EQ(Etat.Polls, c.PollsAvantArret) << "the stop ends the wait at the next poll";
        }
    }
}

TEST_F(TestsChargeModeExclusif, QuitterLeModeExclusif)
{
    struct Cas
    {
        const char* Nom;
        bool Exclusif;
        bool Accepte;
        bool ResteExclusif;
        bool Consultation;
        bool Autorise;
        int PollsAvantArret;
        V Verdict;
        QStringList Details;
        bool Change;
    };
    const Cas cas[] = {
        {"pas en exclusif : rien", false, true, false, false, true, -1, V::eCTDC_Ok, {}, false},
        {"quitté et réautorisé", true, true, false, false, true, -1, V::eCTDC_Ok, {}, true},
        {"refusé", true, false, true, false, true, -1, V::eCTDC_Nok, {}, true},
        {"en consultation : fin immédiate", true, true, false, true, false, -1, V::eCTDC_Nok,
         {QStringLiteral("??NOK : En consult")}, true},
        {"encore en exclusif", true, true, true, false, true, -1, V::eCTDC_Bof, {QStringLiteral("??BOF : Encore en exclusif")},
         true},
        {"jamais réautorisé, arrêt demandé", true, true, false, false, false, 2, V::eCTDC_Bof,
         {QStringLiteral("!!Attente Passage en exclusif réautorisé "),
          QStringLiteral("??BOF :Passage en exclusif pas réautorisé au bout de 5 minutes "),
          QStringLiteral("??BOF :Demande arrêt par utilisateur ")},
         true},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        Etat = {};
        Etat.Testeur = &Testeur;
        Testeur.Arret = false;
        Etat.Infos[I::IME_PassageModeExclusifSupporte] = true;
        Etat.Infos[I::IME_ExclusifOn] = c.Exclusif;
        Etat.Infos[I::IME_ConsultationTemporaire] = c.Consultation;
        Etat.Infos[I::IME_ChangementAutorise] = c.Autorise;
        Etat.ChangementAccepte = c.Accepte;
        Etat.Immediat = true;
        Etat.Garde = c.ResteExclusif;
        Etat.PollsAvantArret = c.PollsAvantArret;
        const IPtr<TTestDeChargeQuitterModeExclusif> t = Creer<TTestDeChargeQuitterModeExclusif>();
        t->RunExec(ExecExclusif);
        EXPECT_EQ(t->GetCptr(), c.Verdict);
        EXPECT_EQ(t->GetCptrDetails(), c.Details);
        EXPECT_EQ(Etat.Changements, c.Change ? std::vector<bool>{false} : std::vector<bool>{});
        EXPECT_EQ(t->GetMode(), TypeModeTestDeCharge::eMTDC_EnExclusif);
        if (c.PollsAvantArret > 0) {
            EXPECT_EQ(Etat.Polls, c.PollsAvantArret);
        }
    }
}

// The placement over the courses of the course creation test: the identities no longer in the
// table are left out, the stop request reaches the placement through Interruption, and the
// courses extracted before are extracted again afterwards, also when the placement fails.
TEST_F(TestsChargeModeExclusif, LePlacementRecoitLesCoursCreesEtLArret)
{
    std::vector<std::vector<uint32_t>> extraits;
    std::vector<bool> interrompu;
    TEnvironnementCalculCharge calcul;
    // The planner had courses 7 and 9 extracted.
    calcul.DefinirCoursExtraits = [&](const std::vector<uint32_t>& ACours) {
        extraits.push_back(ACours);
        return std::vector<uint32_t>{7, 9};
    };
    calcul.LancerPlacement = [&](const IPtr<IProgressionCalculCours>& AProgression, const TypeDomaine& ADomaine,
                                 const std::vector<uint32_t>&) {
        EXPECT_EQ(ADomaine, DomainePlein);
        interrompu.push_back(AProgression->Interruption());
    };
    Etat.Infos[I::IME_PassageModeExclusifSupporte] = true;
    const IPtr<TTestDeChargeLancerCalculSimpleExclusifOV> t =
        CreerPartage<TTestDeChargeLancerCalculSimpleExclusifOV>(&Testeur, nullptr, Etat.Environnement(), calcul);
    EXPECT_EQ(t->GetCptr(), V::eCTDC_Off);
    EXPECT_EQ(t->GetDescriptif(), QStringLiteral("Placement auto des cours crées"));
    t->SetOn(true);
    // No course creation test: nothing extracted, and the run ends well without a base.
    t->RunExec(InitExclusif);
    EXPECT_TRUE(t->RunExec(ExecExclusif)) << t->GetCptrDetails().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(t->GetCptr(), V::eCTDC_Ok);
    // The planner's extraction comes back after the placement.
    EXPECT_EQ(extraits, (std::vector<std::vector<uint32_t>>{{}, {7, 9}}));
    Testeur.Arret = true;
    t->RunExec(InitExclusif);
    t->RunExec(ExecExclusif);
    EXPECT_EQ(interrompu, (std::vector<bool>{false, true}));
    // A failing placement is the run's failure with its line.
    calcul.LancerPlacement = [](const IPtr<IProgressionCalculCours>&, const TypeDomaine&, const std::vector<uint32_t>&) {
        throw Exception(QStringLiteral("placement impossible"));
    };
    const IPtr<TTestDeChargeLancerCalculSimpleExclusifOV> echec =
        CreerPartage<TTestDeChargeLancerCalculSimpleExclusifOV>(&Testeur, nullptr, Etat.Environnement(), calcul);
    echec->SetOn(true);
    echec->RunExec(InitExclusif);
    EXPECT_FALSE(echec->RunExec(ExecExclusif));
    EXPECT_EQ(echec->GetCptr(), V::eCTDC_Nok);
    EXPECT_EQ(echec->GetCptrDetails(), QStringList{QStringLiteral("??ERR : Exception placement impossible")});
    // Also after a failed placement.
    ASSERT_FALSE(extraits.empty());
    EXPECT_EQ(extraits.back(), (std::vector<uint32_t>{7, 9}));
}

} // namespace
} // namespace orv
