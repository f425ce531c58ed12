#pragma once
// For the tests and benches of the weekly apprenticeship follow-up: a world held in memory. Each
// teacher is a TProfesseurSuiviCFA and the inputs of his figures (computed at every request, and
// counted); the contribution changes write the teacher's weeks unless a refusal is set for
// him; months are four weeks (month m: weeks 4m−3 .. 4m, calendar month m); the dialogs answer
// what they are told and every call is noted.

#include "platform/rtl/Possede.h"
#include "rules/ressources/ControleCFA.h"
#include "screens/cfa/MondeSuiviHebdomadaireCFA.h"
#include "screens/listes/edition/SaisieCelluleListe.h"

#include <QStringList>

#include <functional>
#include <map>
#include <memory>

namespace orv::test {

// An in-place duration input that answers what it is told.
class TSaisieDureeSuiviEssai : public ISaisieCelluleListe
{
public:
    TSaisieDureeSuiviEssai(TypeFinSaisie AFin, int32_t AMinutes, int32_t* ADepart, int32_t* AMaximum)
        : FFin(AFin), FMinutes(AMinutes), FDepart(ADepart), FMaximum(AMaximum)
    {
    }
    TypeFinSaisie SaisirTexte(int32_t, bool, bool, QString&, TypeToucheDeValidation&) override { return FFin; }
    TypeFinSaisie SaisirEntier(int32_t, int32_t, int32_t&, TypeToucheDeValidation&) override { return FFin; }
    TypeFinSaisie SaisirDureeMinutes(int32_t AMaximum, int32_t& AMinutes, TypeToucheDeValidation&) override
    {
        *FDepart = AMinutes;
        *FMaximum = AMaximum;
        if (FFin == TypeFinSaisie::Validee)
            AMinutes = FMinutes;
        return FFin;
    }
    bool PremiereCellule() const override { return true; }

private:
    TypeFinSaisie FFin;
    int32_t FMinutes;
    int32_t* FDepart;
    int32_t* FMaximum;
};

class TMondeSuiviHebdomadaireCFAEssai : public IMondeSuiviHebdomadaireCFA
{
public:
    // A teacher with a contribution of AApport every week.
    uint32_t Ajouter(const QString& ANom, int32_t AApport = 3500)
    {
        const uint32_t n = uint32_t(Profs.size()) + 1;
        TProfesseurSuiviCFA& p = Profs[n];
        p.Nom = ANom;
        p.Quotites.fill(AApport);
        Entrees[n].QuotitesHebdomadaires.fill(AApport);
        return n;
    }

    // ---- what the tests set
    std::map<uint32_t, TProfesseurSuiviCFA> Profs;
    std::map<uint32_t, TEntreesControleCFA> Entrees;
    std::vector<uint32_t> Selection;
    std::map<uint32_t, QString> Refus;
    BitSet Options{255};
    TypeDomaine Domaine = DomainePlein;
    TypeAffichageRealiseSemaineConcernee Realise = TypeAffichageRealiseSemaineConcernee::SemaineCourante;
    uint32_t SemaineJour = 10;
    bool Consult = false;
    // The contribution dialog: validated with Valeur, or cancelled.
    bool DialogueValide = true;
    int32_t ValeurDialogue = 0;
    // Run while the dialog is shown (a display change arriving meanwhile).
    std::function<void()> PendantDialogue;
    // The in-place input.
    TypeFinSaisie FinSaisie = TypeFinSaisie::Validee;
    int32_t MinutesSaisie = 0;

    // ---- what the tests read
    struct TAppel
    {
        uint32_t Professeur;
        int32_t Valeur;
        TypeDomaine Semaines;
    };
    std::vector<TAppel> Appels;
    std::vector<int32_t> DepartsDialogue;
    int32_t DepartSaisie = -1;
    int32_t MaximumSaisie = 0;
    QStringList Alertes;
    int Calculs = 0;
    int Parametrages = 0;
    int Recalculs = 0;
    struct TDetail
    {
        QString SousFamille;
        std::vector<uint32_t> Professeurs;
        TypeDomaine Semaines;
    };
    std::vector<TDetail> Details;

    // ---- IMondeSuiviHebdomadaireCFA
    std::vector<uint32_t> ProfesseursSelectionnes() override { return Selection; }
    TProfesseurSuiviCFA Professeur(uint32_t AProfesseur) override { return Profs[AProfesseur]; }
    TFiguresControleCFA FiguresProfesseur(uint32_t AProfesseur) override
    {
        ++Calculs;
        TEntreesControleCFA e = Entrees[AProfesseur];
        e.QuotitesHebdomadaires = Profs[AProfesseur].Quotites;
        e.QuotiteMensuelle = Profs[AProfesseur].QuotiteMensuelle;
        return CalculerControleCFA(e);
    }
    TSeuilsControleCFA Seuils() override { return {}; }
    TStatut ModifierQuotiteHebdomadaire(uint32_t AProfesseur, int32_t AValeur, const TypeDomaine& ASemaines) override
    {
        Appels.push_back({AProfesseur, AValeur, ASemaines});
        if (const auto r = Refus.find(AProfesseur); r != Refus.end())
            return TStatut::Echec(r->second);
        for (uint32_t w : ASemaines.EnTableau())
            Profs[AProfesseur].Quotites[w - 1] = AValeur;
        return TStatut::Succes();
    }
    BitSet OptionsSuivi() override { return Options; }
    TypeDomaine DomaineAffichage() override { return Domaine; }
    TypeAffichageRealiseSemaineConcernee RealiseSemaine() override { return Realise; }
    bool Consultation() override { return Consult; }
    uint32_t SemaineDuJour() override { return SemaineJour; }
    TMoisSuiviCFA MoisDeSemaine(uint32_t ASemaine) override
    {
        const uint32_t m = (ASemaine - 1) / 4 + 1;
        return {4 * m - 3, 4 * m, m, m > 12 ? 1 : m};
    }
    QString NumeroSemaine(uint32_t ASemaine) override { return QString::number(ASemaine); }
    QString TexteSemaineAvecDates(uint32_t ASemaine) override { return QStringLiteral("Semaine %1").arg(ASemaine); }
    QString NomMois(uint32_t AMois) override { return QStringLiteral("mois %1").arg(AMois); }
    Possede<ISaisieCelluleListe> Saisie(TOzMCustomAbstractList*, int32_t, int32_t) override
    {
        return FairePossede<TSaisieDureeSuiviEssai>(FinSaisie, MinutesSaisie, &DepartSaisie, &MaximumSaisie);
    }
    bool SaisirApport(int32_t& AValeur) override
    {
        DepartsDialogue.push_back(AValeur);
        if (PendantDialogue)
            PendantDialogue();
        if (DialogueValide)
            AValeur = ValeurDialogue;
        return DialogueValide;
    }
    void ParametrerSuivi() override { ++Parametrages; }
    void RecalculerTaillesAffichage() override { ++Recalculs; }
    void DetailCours(const QString& ASousFamille, const std::vector<uint32_t>& AProfesseurs,
                     const TypeDomaine& ASemaines) override
    {
        Details.push_back({ASousFamille, AProfesseurs, ASemaines});
    }
    void Alerter(const QString& AMessage) override { Alertes << AMessage; }
};

} // namespace orv::test
