#pragma once
// The changes of weeks of courses made in the week-set widget of the course screens: an edit of
// a row starts (MemoriserEtatEditionDomaine), may see its number refused
// (SignalerValeurHorsIntervalle) and ends (AppliquerEditionDomaineCours); when something changed,
// the change is built for the courses of the course sheet, the user confirms its consequences
// and the course service applies it. The object also holds the change of the user's display
// weeks, with its event, and the end-of-edit entry of the course operations.
//
//   TEditionSemainesCours edition(contexteOperations, environnement);
//   contexteOperations.EditionSemaines = &edition;
//   edition.SurChangementDomaineAffichage().Add(TDomaineEvent::De<&TEcran::SurDomaine>(this));
//   edition.MemoriserEtatEditionDomaine(rang);  …  edition.AppliquerEditionDomaineCours();
//
// Every question is asked before any course is changed: a No to any of them leaves every course
// as it was, and the summary counts what the service applied.
// Holds one edit at a time. Threads: the user-interface thread only.
//
// `editing/semaines`, listed after the course operations, turns the edits of the week-set widget
// into changes of the sheet's courses (`TEditionSemainesCours`, the end-of-edit entry
// `IEditionSemainesCours` of the course operations, with the display weeks and their event); it
// asks every question before the first change is sent, so a No leaves every course as it was, and
// reads the widget through `IMondeSemainesCours` (`TLignesObjetDomaine` answers the rows over the
// main window's panel). Its `TSemainesRessourceCours` gives the weeks of a resource in courses,
// free or taken, for the sheet editing and the course service.

#include "business/services/ServiceCours.h"
#include "core/objet/MulticastEvent.h"
#include "editing/semaines/MondeSemainesCours.h"
#include "operations/cours/ContexteOperationsCours.h"
#include "values/temps/Domaine.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace orv {

class TBaseXiOV;

ORV_TYPE_EVENEMENT(TDomaineEvent, const TypeDomaine& /*ADomaine*/)

// The courses of ACours that still exist and lie in the display weeks, ascending, once each;
// each one's in-period flag is computed again and AMettreAJourTri (when given) brings its sort
// values up to date.
TListeCours GarderCoursDansDomaine(TBaseXiOV& ABase, const TListeCours& ACours,
                                   const std::function<void(uint32_t)>& AMettreAJourTri);

class TEditionSemainesCours : public IEditionSemainesCours
{
public:
    // The contexts outlive this object.
    TEditionSemainesCours(TContexteOperationsCours& AContexte, IMondeSemainesCours& AEnvironnement);
    ~TEditionSemainesCours() override;
    TEditionSemainesCours(const TEditionSemainesCours&) = delete;
    TEditionSemainesCours& operator=(const TEditionSemainesCours&) = delete;

    // ---- the edit of a row
    void MemoriserEtatEditionDomaine(int32_t ARang);
    void AppliquerEditionDomaineCours();
    void SignalerValeurHorsIntervalle(int32_t ARang);
    // Applies a finished edit of kind AGenre (AValeur: the number changed) with the row's state;
    // AGenre is back to 0 afterwards. False when the change was refused or failed (the sheet is
    // then rebuilt so that the widget shows the courses' real weeks).
    bool AppliquerModificationDomaine(bool AValeur, uint8_t& AGenre, const TypeEtatLigneDomaine& AEditeur,
                                      uint32_t APlace);
    // Applies a prepared change of weeks or lessons to the sheet's courses; false on a refusal.
    bool ModifierDomainesCoursFiche(TypeParamModifExistenceCours& AParam);

    // ---- display weeks
    void ChangerDomaineAffichage(const TypeDomaine& ADomaine);
    // ADomaine less the locked weeks meets the processing weeks.
    bool DomaineRencontreSemainesTraitees(const TypeDomaine& ADomaine) const;
    TMulticastEvent<TDomaineEvent>& SurChangementDomaineAffichage() { return FSurChangementDomaineAffichage; }
    // The courses kept while the display weeks are empty.
    const TListeCours& CoursGardes() const { return FCoursGardes; }

    uint8_t GenreEditionDomaine() const { return FGenreEditionDomaine; }
    bool SaisieRefusee() const { return FSaisieRefusee; }

    // ---- IEditionSemainesCours: the number of lessons of the course-weeks row
    void MettreEnEdition() override;
    int32_t Valeur() const override;
    int32_t Minimum() const override;
    int32_t Maximum() const override;
    void Definir(uint32_t ACours, int32_t AValeur) override;
    void TerminerEdition() override;

private:
    enum class TypeReponseConsequences : uint8_t { Confirme, RienAModifier, Refuse };

    bool PreparerModifDomainesCours(bool AValeur, uint8_t AGenre, const TypeEtatLigneDomaine& AEditeur,
                                    uint32_t APlace);
    TypeReponseConsequences ConfirmerConsequencesModifDomaines(const TypeParamModifExistenceCours& AParam,
                                                               TListeCours& AN, TListeCours& AX,
                                                               bool ADemanderSeulementSiTexte);
    bool CoursConcerneParRetraitSemaines(uint32_t ACours, const TypeDomaine& ARetrait) const;
    bool ModifierPresenceRessourceCoursFiche(const TypeEtatLigneDomaine& AEditeur);
    bool ConfirmerModifPresenceRessource(uint32_t ARessource, const TypeParamModifDomaineRessource& AParam,
                                         TListeCours& AC, TListeCours& AX);
    // The base of the sheet the edits work on; raises EExceptionAucuneBaseOuverte without a sheet.
    TBaseXiOV& BaseFiche() const;
    TListeCours ListerCoursFiche() const;
    void RefuserFauteDeDroit();

    TContexteOperationsCours& FContexte;
    IMondeSemainesCours& FEnvironnement;
    uint8_t FGenreEditionDomaine = GED_Aucun;
    bool FSaisieRefusee = false;
    TypeDomaine FDomaineSaisiInitial;
    bool FAvecDomaineGriseInitial = false;
    int32_t FValeurInitiale = 0;
    bool FEditionValeurParCommande = false;
    TListeCours FCoursGardes;
    TMulticastEvent<TDomaineEvent> FSurChangementDomaineAffichage;
};

} // namespace orv
