#pragma once
// TMondeSuiviHebdomadaireCFAProgramme: the weekly apprenticeship follow-up's world over the open
// base: the teachers selected in the teacher lists, each teacher's record, weekly contributions
// and status default, his figures computed afresh (through the teacher lists' world), the
// teacher service called directly so that its refusal text reaches the user, the connected
// user's settings and access mode, the school year's calendar, the in-place input, the
// contribution and settings dialogs and the course detail of a cell.
// Its family (CreerEcransSuiviHebdomadaireCFA) makes it over the teacher lists' world.
//
// Threads: the user-interface thread only.

#include "platform/rtl/Possede.h"
#include "screens/cfa/MondeSuiviHebdomadaireCFA.h"

namespace orv {

class TBaseXiOV;
class TDateTime;
class TMondeListesProfesseursCFAProgramme;
class TParametresUtilisateur;

class TMondeSuiviHebdomadaireCFAProgramme : public IMondeSuiviHebdomadaireCFA
{
public:
    // All three outlive this object.
    TMondeSuiviHebdomadaireCFAProgramme(TBaseXiOV& ABase, TParametresUtilisateur& AParametres,
                                        TMondeListesProfesseursCFAProgramme& AListes);

    std::vector<uint32_t> ProfesseursSelectionnes() override;
    TProfesseurSuiviCFA Professeur(uint32_t AProfesseur) override;
    TFiguresControleCFA FiguresProfesseur(uint32_t AProfesseur) override;
    TSeuilsControleCFA Seuils() override;
    TStatut ModifierQuotiteHebdomadaire(uint32_t AProfesseur, int32_t AValeur, const TypeDomaine& ASemaines) override;

    BitSet OptionsSuivi() override;
    TypeDomaine DomaineAffichage() override;
    TypeAffichageRealiseSemaineConcernee RealiseSemaine() override;
    bool Consultation() override;

    uint32_t SemaineDuJour() override;
    TMoisSuiviCFA MoisDeSemaine(uint32_t ASemaine) override;
    QString NumeroSemaine(uint32_t ASemaine) override;
    QString TexteSemaineAvecDates(uint32_t ASemaine) override;
    QString NomMois(uint32_t AMois) override;

    Possede<ISaisieCelluleListe> Saisie(TOzMCustomAbstractList* AListe, int32_t ACol, int32_t ARow) override;
    bool SaisirApport(int32_t& AValeur) override;
    void ParametrerSuivi() override;
    void RecalculerTaillesAffichage() override;
    void DetailCours(const QString& ASousFamille, const std::vector<uint32_t>& AProfesseurs,
                     const TypeDomaine& ASemaines) override;
    void Alerter(const QString& AMessage) override;

private:
    TDateTime PremiereDate() const;

    TBaseXiOV& FBase;
    TParametresUtilisateur& FParametres;
    TMondeListesProfesseursCFAProgramme& FListes;
};

} // namespace orv
