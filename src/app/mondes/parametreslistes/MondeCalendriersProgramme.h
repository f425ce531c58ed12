#pragma once
// TMondeCalendriersProgramme: the calendars page's world over the open base: the user's rights
// and visibility of calendars (his settings file), his current calendar, the calendar service
// through the calendar wrappers, the main window's calendar list and the print catalogue it is
// handed (the program's: two catalogues serve two worlds apart); the host's part (base, access,
// boxes, in-place input) is THoteEcranProgramme's.
//
// Threads: the user-interface thread only.

#include "app/mondes/hote/HoteEcranProgramme.h"
#include "screens/parametres/calendriers/MondeCalendriers.h"

namespace orv {

struct IDefinitionImpression;
class TParametresUtilisateur;
class TVisibilites;

class TMondeCalendriersProgramme : public THoteEcranProgramme<IMondeCalendriers>
{
public:
    // The base and the settings outlive the world; AVisibilites may be null (every calendar
    // visible, nothing recorded); ACatalogue prints the calendars (null: nothing prints).
    TMondeCalendriersProgramme(TBaseXiOV& ABase, TParametresUtilisateur& AParametres, TVisibilites* AVisibilites,
                               IPtr<IDefinitionImpression> ACatalogue);
    ~TMondeCalendriersProgramme() override;

    bool EditionCalendrierAutorisee() override;
    bool AdministrateurProfilServeur() override;
    bool ImpressionAutorisee() override;
    bool CalendrierVisible(uint32_t ACalendrier) override;
    bool CalendrierVisibleSelonFiltrage(uint32_t ACalendrier) override;
    bool FiltrageActif() override;
    bool ModifierVisibiliteCalendrier(uint32_t ACalendrier, bool AVisible) override;
    bool ExisteCalendrierMasque() override;
    void RendreTousCalendriersVisibles() override;
    uint32_t CalendrierCourant() override;
    void DefinirCalendrierCourant(uint32_t ACalendrier) override;
    bool SemainesCalendaires() override;
    int32_t RangCalendrierFenetrePrincipale() override;
    TStatutOu<uint32_t> CreerCalendrier(const QString& ALibelle, uint32_t ANumeroModele) override;
    TStatut ModifierLibelleCalendrier(uint32_t ACalendrier, const QString& ALibelle) override;
    TStatut ModifierCalendrierParDefaut(uint32_t ACalendrier) override;
    TStatut ModifierCalendrier(uint32_t ACalendrier, const TypeCalendrier& ACalendrierModifie) override;
    bool SupprimerCalendriers(const std::vector<uint32_t>& ACalendriers) override;
    bool ModifierProprietaires(const std::vector<uint32_t>& ACalendriers) override;
    bool ImprimerEntree(const QStringList& AChemin, const std::vector<uint32_t>& ACalendriers) override;

private:
    TBaseXiOV& FBase;
    TParametresUtilisateur& FParametres;
    TVisibilites* FVisibilites;
    IPtr<IDefinitionImpression> FCatalogue;
};

} // namespace orv
