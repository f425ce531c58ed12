/*
 * Gives the school-year pages their data over one open base, held by reference for the life of the
 * world. Reads go directly to the base's tables, while changes leave through services that are
 * fetched at each request and handed to the page. The world also links the pages to the rest of
 * the program: it asks for a refresh of the week panel and suspends or restarts the automatic
 * closing of weeks through the global form.
 */
#include "app/mondes/temps/MondesParametresTempsProgramme.h"

#include "app/mondes/hote/HoteEcranProgramme.h"

#include "business/calendriers/Calendriers.h"
#include "data/acces/ServicesOV.h"
#include "display/principal/FicheGlobales.h"
#include "domain/matieres/JourFerie.h"
#include "domain/reservations/DemandeReservation.h"
#include "domain/temps/ParametresTemps.h"
#include "platform/rtl/Possede.h"
#include "runtime/traduction/Dictionnaire.h"
#include "screens/parametres/temps/MondeParametresTemps.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/requetes/DroitsBaseUtilisateurs.h"
#include "timetable/requetes/RequetesEleves.h"
#include "users/parametres/ParametresUtilisateur.h"

namespace orv {

namespace {

// Its questions are always asked: a change of the year is never confirmed in advance.
class TMondeParametresTempsProgramme final : public THoteEcranProgramme<IMondeParametresTemps>
{
public:
    // ABase must outlive this object, as must AParametres when it is not null. Null settings are
    // accepted and then count as no choice of calendar weeks. An empty refresh function is
    // accepted too.
    TMondeParametresTempsProgramme(TBaseXiOV& ABase, const TParametresUtilisateur* AParametres,
                                   std::function<void()> AActualiserPanneauSemaines)
        : THoteEcranProgramme(ABase), FBase(ABase), FParametres(AParametres),
          FActualiserPanneauSemaines(std::move(AActualiserPanneauSemaines))
    {
    }

    bool AdministrateurProfil() const override
    {
        const IPtr<IDroitsBaseUtilisateurs> droits = DonnerDroitsBaseUtilisateurs();
        // Without the rights service the user is not taken for an administrator.
        return droits && droits->EstAdministrateurDuProfil(droits->NumeroProfilServeurCourant());
    }
    bool SemainesCalendaires() const override
    {
        // Read from the settings at the call, so a change of the user's choice is seen without
        // making the world again.
        return FParametres && FParametres->AfficherSemainesCalendaires();
    }

    const TParametresTemps* ParametresTemps() const override
    {
        return FBase.ParametresTemps();
    }
    IPtr<IServiceParametresTemps> ServiceParametresTemps() override
    {
        return DonnerServiceParametresTemps(FBase.ListeProxies());
    }
    std::vector<TypeJourFerie> JoursFeries() const override
    {
        // The holidays come out in order of start date, the order of the index walked below.
        // Without a table the list is empty, which a caller cannot tell from a year with no
        // holiday.
        std::vector<TypeJourFerie> feries;
        TXiJourFerie* table = FBase.XiJourFerie();
        if (!table)
            return feries;
        // Read through the start-date index: the table's current article does not move.
        for (uint32_t n : table->FIndexParDateDebut->NumerosArticles()) {
            // Declared inside the loop so that no field of the previous holiday is carried over. A
            // number that TryGet cannot read is skipped, so the list may be shorter than the
            // index.
            TypeJourFerie f;
            if (table->TryGet(n, f))
                feries.push_back(f);
        }
        return feries;
    }
    IPtr<IServiceJourFerie> ServiceJourFerie() override
    {
        return DonnerServiceOV<IServiceJourFerie>(FBase.ListeProxies());
    }
    const TParametresLibelleHeure* LibellesHeure() const override
    {
        return FBase.LibelleHeure();
    }
    IPtr<IServiceLibelleHeure> ServiceLibelleHeure() override
    {
        return DonnerServiceLibelleHeure(FBase.ListeProxies());
    }
    uint32_t NombreDemandesReservation() const override
    {
        // A base without the table counts as having 0 requests.
        return FBase.XiDemandeReservation() ? FBase.XiDemandeReservation()->NombreArticles() : 0;
    }
    bool AffectationsElevesHorsDates(TDateTime ADebut, TDateTime AFin) const override
    {
        // False also covers a base without the students' queries, where nothing could be checked.
        return FBase.RequetesEleves() && FBase.RequetesEleves()->IlYADesAffectationsHorsDate(ADebut, AFin);
    }
    QString TexteSemaineAvecDates(uint32_t ASemaine) const override
    {
        // The orv:: prefix is needed: inside the class the bare name finds this method, which
        // takes one argument, and hides the free function.
        return orv::TexteSemaineAvecDates(FBase, ASemaine);
    }

    TDateTime Aujourdhui() const override { return Date(); }

    // The parameter is unnamed because the refresh is asked for whatever its value.
    void ActualiserPanneauSemaines(bool) override
    {
        // The panel reads the base's first day and weeks again when it is refreshed.
        if (FActualiserPanneauSemaines)
            FActualiserPanneauSemaines();
    }
    void CloturerSemainesEcouleesEtReprogrammer() override
    {
        // The order matters: the automatic closing is stopped first so that it does not run beside
        // the closing asked for here, and it is scheduled again last, once the weeks are closed.
        // The form is read once, so the same one is stopped and restarted. Without the service no
        // week is closed, but the schedule is still set again.
        TFicheGlobales* globales = FicheGlobales();
        if (globales)
            globales->ArreterClotureAutomatique();
        if (IPtr<IServiceParametresTemps> service = ServiceParametresTemps())
            service->CloturerLesSemainesEcoulees();
        if (globales)
            globales->ProgrammerClotureAutomatique();
    }
    void ArreterClotureAutomatique() override
    {
        // Stops without restarting; CloturerSemainesEcouleesEtReprogrammer is the method here that
        // sets the schedule again.
        if (TFicheGlobales* globales = FicheGlobales())
            globales->ArreterClotureAutomatique();
    }

    QString Traduire(QStringView ACle) const override { return Txt_(ACle); }

private:
    // Kept beside the host class's own base so that the const methods can reach the tables
    // directly.
    TBaseXiOV& FBase;
    const TParametresUtilisateur* FParametres;
    std::function<void()> FActualiserPanneauSemaines;
};

} // namespace

Possede<IMondeParametresTemps> CreerMondeParametresTempsProgramme(TBaseXiOV& ABase, const TParametresUtilisateur* AParametres,
                                                                  std::function<void()> AActualiserPanneauSemaines)
{
    // The callback is moved on to the world, which owns its copy from then on.
    return FairePossede<TMondeParametresTempsProgramme>(ABase, AParametres, std::move(AActualiserPanneauSemaines));
}

} // namespace orv
