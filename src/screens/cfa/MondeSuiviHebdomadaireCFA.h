#pragma once
// IMondeSuiviHebdomadaireCFA: what the weekly apprenticeship follow-up asks outside itself,
// handed to its constructor: the teachers selected in the teacher list, what it shows of each
// (name, weekly contributions, status default, limits) and their figures computed as values,
// the contribution change through the teacher service with the service's own refusal text, the
// connected user's settings, the calendar of the school year, the in-place input, the
// contribution dialog, the settings dialog and the course detail. The program answers over the
// open base (app/mondes/cfa); tests with a world held in memory.
//
// Threads: the user-interface thread only.

#include "platform/rtl/Possede.h"
#include "platform/rtl/Statut.h"
#include "rules/ressources/ControleCFA.h"
#include "users/parametres/EnumerationsParametresUtilisateur.h"
#include "values/numerique/BitSet.h"
#include "values/temps/Domaine.h"

#include <QString>

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace orv {

class ISaisieCelluleListe;
class TOzMCustomAbstractList;

// What the follow-up shows of one teacher (centi-hours for the quotas).
struct TProfesseurSuiviCFA
{
    QString Nom;
    // The contribution of each week 1..52.
    std::array<int32_t, 52> Quotites{};
    // His status's weekly contribution: the status's quota over its weeks of application; 0
    // without a status or without such weeks.
    int32_t ApportParDefaut = 0;
    // 0: no weekly T1 limit.
    int32_t QuotiteT1MaxHebdo = 0;
    // 0: no monthly quota (and no complementary hours per month).
    int32_t QuotiteMensuelle = 0;
};

// The month of the school year a week belongs to: its weeks, its rank 1..13 and its calendar
// month 1..12.
struct TMoisSuiviCFA
{
    uint32_t PremiereSemaine = 0;
    uint32_t DerniereSemaine = 0;
    uint32_t Rang = 0;
    uint32_t MoisCalendaire = 0;
};

struct IMondeSuiviHebdomadaireCFA
{
    virtual ~IMondeSuiviHebdomadaireCFA() = default;

    // ---- the teachers
    // The teachers selected in the teacher list, in selection order.
    virtual std::vector<uint32_t> ProfesseursSelectionnes() = 0;
    virtual TProfesseurSuiviCFA Professeur(uint32_t AProfesseur) = 0;
    // The teacher's figures, computed afresh for him: two readers never share a record.
    virtual TFiguresControleCFA FiguresProfesseur(uint32_t AProfesseur) = 0;
    // The statutory thresholds (the hints of the T2 realised and HSS columns).
    virtual TSeuilsControleCFA Seuils() = 0;
    // The teacher's contribution of those weeks set to AValeur (centi-hours) by the teacher
    // service: success when the service took it, else the service's refusal text.
    virtual TStatut ModifierQuotiteHebdomadaire(uint32_t AProfesseur, int32_t AValeur, const TypeDomaine& ASemaines) = 0;

    // ---- the connected user and his settings
    virtual BitSet OptionsSuivi() = 0;
    virtual TypeDomaine DomaineAffichage() = 0;
    virtual TypeAffichageRealiseSemaineConcernee RealiseSemaine() = 0;
    virtual bool Consultation() = 0;

    // ---- the school year
    // Today's week of the school year: 0 before week 1, 53 after week 52.
    virtual uint32_t SemaineDuJour() = 0;
    virtual TMoisSuiviCFA MoisDeSemaine(uint32_t ASemaine) = 0;
    // The week's number as the user shows weeks (calendar or school numbers).
    virtual QString NumeroSemaine(uint32_t ASemaine) = 0;
    // "Semaine n (du … au …)".
    virtual QString TexteSemaineAvecDates(uint32_t ASemaine) = 0;
    // The calendar month's long name (1..12).
    virtual QString NomMois(uint32_t AMois) = 0;

    // ---- inputs, dialogs and messages
    // The in-place input over a cell of the list.
    virtual Possede<ISaisieCelluleListe> Saisie(TOzMCustomAbstractList* AListe, int32_t ACol,
                                                int32_t ARow) = 0;
    // The contribution dialog started on AValeur (centi-hours); false when it was cancelled,
    // AValeur then unchanged.
    virtual bool SaisirApport(int32_t& AValeur) = 0;
    // The follow-up's settings dialog, shown modally; its choices are in the settings after.
    virtual void ParametrerSuivi() = 0;
    // The display engine's size levels computed again from the main window's client size, and
    // the current display laid out again (its needs change with the column set).
    virtual void RecalculerTaillesAffichage() = 0;
    // The courses of that sub-family ("T1", "T2", "T3", "A1", "A2") of the teachers over the
    // weeks given.
    virtual void DetailCours(const QString& ASousFamille, const std::vector<uint32_t>& AProfesseurs,
                             const TypeDomaine& ASemaines) = 0;
    // An alert with an OK button.
    virtual void Alerter(const QString& AMessage) = 0;
};

} // namespace orv
