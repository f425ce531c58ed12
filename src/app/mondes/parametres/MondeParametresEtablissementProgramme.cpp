/*
 * Answers the questions of the lunch-break and sites pages from the base that is open at the
 * moment of the call. BaseOuverte() is the common entry: each reader takes the base from it, then
 * the settings, labels or service it needs, and returns 0, null or an empty value when there is
 * none. Site data goes through a catalogue that lives as long as this object and looks up the base
 * by the same route. The remaining methods cover the program's side: the user's rights, the colour
 * dialog and the refresh of what is on screen.
 */
#include "app/mondes/parametres/MondeParametresEtablissementProgramme.h"

#include "app/mondes/hote/ChoixCouleurProgramme.h"
#include "app/mondes/hote/HoteEcranProgramme.h"

#include "controls/composants/SXbsSkinColorDialog.h"
#include "data/acces/ServicesOV.h"
#include "display/moteur/RafraichirAffichage.h"
#include "domain/temps/ParametresTemps.h"
#include "domain/temps/SemaineEtPlace.h"
#include "platform/rtl/Possede.h"
#include "rules/ressources/ServicesAnnexes.h"
#include "runtime/traduction/Dictionnaire.h"
#include "screens/planning/jourshoraires/TempsJoursHoraires.h"
#include "app/mondes/parametres/CatalogueSitesProgramme.h"
#include "services/referentiel/InterfacesParametres.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/parametres/LibelleHeure.h"
#include "timetable/parametres/RequetesParametresTemps.h"
#include "timetable/requetes/DroitsBaseUtilisateurs.h"
#include "users/parametres/InfosListes.h"

#include <QApplication>
#include <QWidget>

namespace orv {

namespace {

// Made for the program's life: it reads the base open at each call, and its questions are
// always asked.
class TMondeParametresEtablissementProgramme final : public THoteEcranProgramme<IMondeParametresEtablissement>
{
public:
    explicit TMondeParametresEtablissementProgramme(TSourceBase ABase) : THoteEcranProgramme(std::move(ABase)) {}

    bool AdministrateurProfil() const override
    {
        const IPtr<IDroitsBaseUtilisateurs> droits = DonnerDroitsBaseUtilisateurs();
        // The right is checked for the profile the user is connected with, both facts coming from
        // the same rights object. Without that object the answer is no, so the pages treat the
        // user as an ordinary one.
        return droits && droits->EstAdministrateurDuProfil(droits->NumeroProfilServeurCourant());
    }

    uint32_t PlacesParJour() const override
    {
        const TParametresTemps* temps = Temps();
        // 0 stands for "no base", here and in PlacesParHeure: a caller that divides by either
        // value must test it first.
        return temps ? temps->PlacesParJour() : 0;
    }
    uint32_t PlacesParHeure() const override
    {
        const TParametresTemps* temps = Temps();
        return temps ? temps->PlacesParHeure() : 0;
    }
    QString LibellePlace(uint32_t APlace) const override
    {
        const TBaseXiOV* base = BaseOuverte();
        // H_Debut asks for the label of the moment the place begins, not the one at which it ends.
        return base && base->LibelleHeure() ? base->LibelleHeure()->GetLibelleHeure(TypePositionPlage::H_Debut, APlace)
                                            : QString();
    }
    QString DureeEnChaine(uint32_t ANombrePlaces) const override
    {
        // The display queries count durations in half-places.
        QString texte;
        const TBaseXiOV* base = BaseOuverte();
        // ANombrePlaces is in whole places, hence the factor: 3 places are passed as 6
        // half-places. The text comes back through the second argument and stays empty without a
        // base; trimming removes the blanks around it.
        if (base && base->RequetesVisuParametresTemps())
            base->RequetesVisuParametresTemps()->DureeEnChaine(2 * ANombrePlaces, texte, QString());
        return texte.trimmed();
    }

    TTempsJoursHoraires TempsJoursHoraires() const override
    {
        const TBaseXiOV* base = BaseOuverte();
        return base ? TempsJoursHorairesDeBase(*base) : TTempsJoursHoraires{};
    }

    // The labels come from the open base and are not copied, so the pointer must be asked for
    // again after a change of base. The same goes for DemiPension.
    const TParametresLibelleHeure* LibellesHeure() const override
    {
        const TBaseXiOV* base = BaseOuverte();
        return base ? base->LibelleHeure() : nullptr;
    }
    IPtr<IServiceLibelleHeure> ServiceLibelleHeure() override
    {
        const TBaseXiOV* base = BaseOuverte();
        // The service is obtained from the proxies of the open base at each request, so a change
        // cannot go to a base that was open earlier. An empty pointer tells the page that no
        // change is possible.
        return base ? DonnerServiceLibelleHeure(base->ListeProxies()) : IPtr<IServiceLibelleHeure>();
    }

    const TParametresDemiPension* DemiPension() const override
    {
        const TBaseXiOV* base = BaseOuverte();
        return base ? base->DemiPension() : nullptr;
    }
    IPtr<IServiceDemiPension> ServiceDemiPension() override
    {
        const TBaseXiOV* base = BaseOuverte();
        return base ? DonnerServiceDemiPension(base->ListeProxies()) : IPtr<IServiceDemiPension>();
    }

    // The catalogue object always exists, but null is answered between bases so that a page can
    // tell "no base" from "a base without sites".
    ICatalogueSites* Sites() override { return BaseOuverte() ? FCatalogue.get() : nullptr; }

    // The same dialog object is passed at each call, so whatever it holds carries over from one
    // choice to the next.
    bool ChoisirCouleur(TColor& ACouleur) override { return ChoisirCouleurProgramme(ACouleur, &FChoixCouleur); }
    void RepeindreAffichageCourant() override
    {
        // Qt gives null when none of the program's windows is active, and then nothing is
        // repainted. update() schedules the painting for the event loop instead of doing it at
        // once, so repeated calls can be merged.
        if (QWidget* fenetre = QApplication::activeWindow())
            fenetre->update();
    }
    bool ActualiserColonnesSites() override
    {
        // The lists that show a site column are shown again with their columns.
        const TypeGenreListe genre = GenreListeCourant();
        // False tells the caller that nothing was refreshed because the current list is not one of
        // these three: with the rooms shown the refresh runs and true is returned, with a list of
        // teachers neither happens.
        if (genre != TypeGenreListe::GL_Salle && genre != TypeGenreListe::GL_Cours
            && genre != TypeGenreListe::GL_DemandeReservation)
            return false;
        orv::RafraichirAffichageCourant(false, true);
        return true;
    }
    QString Traduire(QStringView ACle) const override { return Txt_(ACle); }

private:
    // Shared by the two place counts; null without a base, which they turn into 0.
    const TParametresTemps* Temps() const
    {
        const TBaseXiOV* base = BaseOuverte();
        return base ? base->ParametresTemps() : nullptr;
    }

    // Reads the open base's catalogue at each call: it never keeps a base.
    Possede<ICatalogueSites> FCatalogue = CreerCatalogueSitesBaseOuverte([this] { return BaseOuverte(); });
    // A member and not a local of ChoisirCouleur, since its address is handed out at each call.
    TSXbsSkinColorDialog FChoixCouleur;
};

} // namespace

Possede<IMondeParametresEtablissement> CreerMondeParametresEtablissementProgramme(TSourceBase ABase)
{
    return FairePossede<TMondeParametresEtablissementProgramme>(std::move(ABase));
}

} // namespace orv
