#include "app/mondes/temps/MondesParametresTempsProgramme.h"

#include "business/calendriers/Calendriers.h"
#include "controls/socle/TypesBoiteMessage.h"
#include "data/acces/ServicesOV.h"
#include "display/moteur/RafraichirAffichage.h"
#include "display/principal/FicheGlobales.h"
#include "domain/matieres/JourFerie.h"
#include "domain/reservations/DemandeReservation.h"
#include "domain/temps/ParametresTemps.h"
#include "platform/rtl/Possede.h"
#include "runtime/application/Dialogues.h"
#include "runtime/traduction/Dictionnaire.h"
#include "screens/parametres/temps/MondeParametresTemps.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/base/MajGlobalesTablesXiOV.h"
#include "timetable/requetes/DroitsBaseUtilisateurs.h"
#include "timetable/requetes/RequetesEleves.h"
#include "users/parametres/EtatSession.h"
#include "users/parametres/ParametresUtilisateur.h"
#include "users/parametres/RegistreParametresUtilisateur.h"

namespace orv {

namespace {

class TMondeParametresTempsProgramme final : public IMondeParametresTemps
{
public:
    explicit TMondeParametresTempsProgramme(std::function<void()> AActualiserPanneauSemaines)
        : FActualiserPanneauSemaines(std::move(AActualiserPanneauSemaines))
    {
    }

    bool AdministrateurProfil() const override
    {
        const IPtr<IDroitsBaseUtilisateurs> droits = DonnerDroitsBaseUtilisateurs();
        return droits && droits->EstAdministrateurDuProfil(droits->NumeroProfilServeurCourant());
    }
    bool ModificationAutorisee() const override { return ModeAcces() == ModeAccesModification; }
    bool SemainesCalendaires() const override
    {
        const TParametresUtilisateur* parametres = DonnerParametresUtilisateur();
        return parametres && parametres->AfficherSemainesCalendaires();
    }

    const TParametresTemps* ParametresTemps() const override
    {
        const TBaseXiOV* base = DonnerBaseXiOVCourante();
        return base ? base->ParametresTemps() : nullptr;
    }
    IPtr<IServiceParametresTemps> ServiceParametresTemps() override
    {
        const TBaseXiOV* base = DonnerBaseXiOVCourante();
        return base ? DonnerServiceParametresTemps(base->ListeProxies()) : IPtr<IServiceParametresTemps>();
    }
    std::vector<TypeJourFerie> JoursFeries() const override
    {
        std::vector<TypeJourFerie> feries;
        const TBaseXiOV* base = DonnerBaseXiOVCourante();
        TXiJourFerie* table = base ? base->XiJourFerie() : nullptr;
        if (!table)
            return feries;
        // Read through the start-date index: the table's current article does not move.
        for (uint32_t n : table->FIndexParDateDebut->NumerosArticles()) {
            TypeJourFerie f;
            if (table->TryGet(n, f))
                feries.push_back(f);
        }
        return feries;
    }
    IPtr<IServiceJourFerie> ServiceJourFerie() override
    {
        const TBaseXiOV* base = DonnerBaseXiOVCourante();
        return base ? DonnerServiceOV<IServiceJourFerie>(base->ListeProxies()) : IPtr<IServiceJourFerie>();
    }
    const TParametresLibelleHeure* LibellesHeure() const override
    {
        const TBaseXiOV* base = DonnerBaseXiOVCourante();
        return base ? base->LibelleHeure() : nullptr;
    }
    IPtr<IServiceLibelleHeure> ServiceLibelleHeure() override
    {
        const TBaseXiOV* base = DonnerBaseXiOVCourante();
        return base ? DonnerServiceLibelleHeure(base->ListeProxies()) : IPtr<IServiceLibelleHeure>();
    }
    uint32_t NombreDemandesReservation() const override
    {
        const TBaseXiOV* base = DonnerBaseXiOVCourante();
        return base && base->XiDemandeReservation() ? base->XiDemandeReservation()->NombreArticles() : 0;
    }
    bool AffectationsElevesHorsDates(TDateTime ADebut, TDateTime AFin) const override
    {
        const TBaseXiOV* base = DonnerBaseXiOVCourante();
        return base && base->RequetesEleves() && base->RequetesEleves()->IlYADesAffectationsHorsDate(ADebut, AFin);
    }
    QString TexteSemaineAvecDates(uint32_t ASemaine) const override { return orv::TexteSemaineAvecDates(ASemaine); }

    TDateTime Aujourdhui() const override { return Date(); }

    void ActualiserPanneauSemaines(bool) override
    {
        // The panel reads the base's first day and weeks again when it is refreshed.
        if (FActualiserPanneauSemaines)
            FActualiserPanneauSemaines();
    }
    void RafraichirAffichageCourant() override { orv::RafraichirAffichageCourant(false, true); }
    void CloturerSemainesEcouleesEtReprogrammer() override
    {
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
        if (TFicheGlobales* globales = FicheGlobales())
            globales->ArreterClotureAutomatique();
    }

    void Alerter(const QString& AMessage) override
    {
        (void)DonnerDialoguesApplication().OzmMessage(AMessage, QString(), TOzMMsgDlgType::MDTAlerte, MDBOK);
    }
    bool Confirmer(const QString& AMessage) override
    {
        return DonnerDialoguesApplication().OzmMessage(AMessage, QString(), TOzMMsgDlgType::MDTConfirmation,
                                                       MDBYes | MDBNo)
               == mrYes;
    }
    QString Traduire(QStringView ACle) const override { return Txt_(ACle); }

private:
    std::function<void()> FActualiserPanneauSemaines;
};

} // namespace

Possede<IMondeParametresTemps> CreerMondeParametresTempsProgramme(std::function<void()> AActualiserPanneauSemaines)
{
    return FairePossede<TMondeParametresTempsProgramme>(std::move(AActualiserPanneauSemaines));
}

} // namespace orv
