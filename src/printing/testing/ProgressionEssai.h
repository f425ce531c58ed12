#pragma once
// For tests: a progress window in code. It counts the steps it is told, answers the interruption
// once AInterruptionApres steps were made (never with -1), and runs AEnProgressant at each step,
// as the events a real window processes meanwhile would.
//
//   IPtr<test::TProgressionEssai> p = CreerPartage<test::TProgressionEssai>();
//   p->InterruptionApres = 3;
//   rapport.SetProgression(IPtr<IProgression>(p.get()));

#include "core/objet/ObjetInterfacable.h"
#include "runtime/application/Progression.h"

#include <QString>

#include <cstdint>
#include <functional>

namespace orv::test {

class TProgressionEssai : public TObjetInterfacable, public virtual IProgression
{
public:
    ORV_INTERFACES(TObjetInterfacable, IProgression)

    int32_t InterruptionApres = -1;
    std::function<void()> EnProgressant;

    int32_t Pas = 0;
    uint32_t Valeur = 0;
    uint32_t Maximum = 0;
    QString Titre;
    QString Info;
    bool Visible = false;

    bool Interruption() override { return InterruptionApres >= 0 && Pas >= InterruptionApres; }
    void SetChangeTitre(const QString& ATexte) override { Titre = ATexte; }
    void SetTexteInfo(const QString& ATexte) override { Info = ATexte; }
    void SetValeur(uint32_t AValeur) override { Valeur = AValeur; }
    void SetValeurMin(uint32_t) override {}
    void SetValeurMax(uint32_t AValeurMax) override { Maximum = AValeurMax; }
    void Progresser(uint32_t AVariation) override
    {
        ++Pas;
        Valeur += AVariation;
        if (EnProgressant)
            EnProgressant();
    }
    void SetOptions(TSXPatienceOptions) override {}
    TSXPatienceOptions GetOptions() override { return 0; }
    void Afficher() override { Visible = true; }
    void Masquer() override { Visible = false; }
};

} // namespace orv::test
