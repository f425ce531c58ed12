/*
 * Stands in for the program behind the absence list, with no base: students and absences live in
 * Etudiants, settings in public fields that a test sets or reads directly. The screen's calls
 * either answer from these fields or append to a recording vector or counter. Changes also act on
 * Etudiants.Absences, so the rows the screen reads next show them. Refus steers the refusals of
 * the group justification and of the deletion.
 */
#pragma once
// For tests and benches: the absence list's world over the small student world of
// MondeListesEtudiantsEssai.h (keeping only the absences that overlap the period asked), a grid
// from Monday 31 August 2026, Monday to Friday, 20 places a day, the settings in plain fields,
// every change recorded and the deletions of the absences listed in Refus refused.
//
//   test::TMondeListeAbsenceEleveEssai monde;
//   monde.Etudiants.AjouterAbsence(monde.Etudiants.AjouterEleve(QStringLiteral("Dupont"), QStringLiteral("Léa")), 2, 40, 41);

#include "core/objet/MetaClasse.h"
#include "domain/temps/JourOV.h"
#include "domain/temps/JoursOuvres.h"
#include "domain/temps/ParametresTemps.h"
#include "domain/temps/SemaineEtPlace.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/Possede.h"
#include "screens/absences/MondeListeAbsenceEleve.h"
#include "screens/testing/HoteEcranEssai.h"
#include "screens/listes/etudiants/MondeListesEtudiantsEssai.h"
#include "timetable/requetes/RequetesAbsenceEleve.h"

#include <map>
#include <memory>

namespace orv::test {

// The rows' world keeping only the absences that overlap the period, as the base's query does.
class TLignesAbsencesEssai : public TMondeListesEtudiantsEssai
{
public:
    // Both ends of the period and of an absence are inclusive, so touching on one place is enough
    // to be kept. AEleve 0 asks for every student.
    std::vector<uint32_t> AbsencesSurDomaine(const TypeDomaine& ADomaine, uint32_t APlaceDebut, uint32_t APlaceFin,
                                             uint32_t AEleve) const override
    {
        // Counts the queries, so that a test can tell how often the rows were read; mutable
        // because the method is const.
        ++Requetes;
        DernieresPlaces = {APlaceDebut, APlaceFin};
        std::vector<uint32_t> r;
        // Week and place are packed into one number, the week in the high 32 bits, so that one
        // comparison orders by week first and place second. The cast comes before the shift, which
        // would not fit in 32 bits. Week 2 place 60 thus stays below week 3 place 0.
        const uint64_t debut = uint64_t(ADomaine.PremiereSemaine()) << 32 | APlaceDebut;
        const uint64_t fin = uint64_t(ADomaine.DerniereSemaine()) << 32 | APlaceFin;
        for (const auto& [n, a] : Absences) {
            const uint64_t de = uint64_t(a.SemaineDebut) << 32 | a.PlaceDebut;
            const uint64_t a2 = uint64_t(a.SemaineFin) << 32 | a.PlaceFin;
            // Two ranges overlap when each one ends no earlier than the other begins. For a period
            // from week 2 place 43 to week 3 place 5, an absence on places 40 to 43 of week 2 is
            // kept (43 >= 43), one on places 40 to 42 is not.
            if ((AEleve == 0 || a.NumeroEleve == AEleve) && a2 >= debut && de <= fin)
                r.push_back(n);
        }
        return r;
    }
    mutable uint32_t Requetes = 0;
    mutable std::pair<uint32_t, uint32_t> DernieresPlaces;
};

// The screen's world: a grid from Monday 31 August 2026, Monday to Friday, 20 places a day; the
// settings in plain fields (the cumulation and its family are the host's settings of the
// students' lists, under the names the tests read); every change recorded, deletions refused for
// the absences listed.
class TMondeListeAbsenceEleveEssai : public THoteEcranEssai<IMondeListeAbsenceEleve>
{
public:
    TMondeListeAbsenceEleveEssai()
    {
        // Writes through the reference into the host's settings; 77 is the ident of the one family
        // listed in Familles.
        IdentFamille = 77;
        Grille_ = Creer<TParametresTemps>();
        Grille_->FPremiereDate = EncodeDate(2026, 8, 31);
        Grille_->JoursOuvres().SetValeur(JoursLundiAVendredi);
        TParametresTemps* g = Grille_.get();
        // The context reads the grid at each call through this raw pointer, and FJoursOuvres
        // points inside the grid. A test may change the grid's contents, but must not replace the
        // object held by Grille_ while Contexte is in use.
        Contexte.PlacesParSemaine = [g] { return g->PlacesParSemaine(); };
        Contexte.PremiereDate = [g] { return g->PremiereDate(); };
        Contexte.PlacesParJour = [g] { return g->PlacesParJour(); };
        Contexte.FJoursOuvres = &g->JoursOuvres();
        // The display covers weeks 2 and 3, so a test's absences belong there to be seen by
        // default.
        Domaine.AjouterIntervalle(2, 3);
    }

    IMondeListesEtudiants& Lignes() override { return Etudiants; }
    bool Consultation() override { return EnConsultation; }
    // One flag answers for all the rights; a test cannot grant the letters and withhold the SMS
    // here.
    bool Droit(TypeDroitAbsences) override { return Droits; }
    bool EnvoiSMSDisponible() override { return Droits && SMSDisponible; }
    TypeDomaine DomaineAffichage() override { return Domaine; }
    const TParametresTemps& Grille() override { return *Grille_; }
    TParametresSemaineEtPlace* ContextePositions() override { return &Contexte; }
    // Kept and not called here: a test plays a change of the display weeks by moving Domaine and
    // then calling SurChangement.
    void DefinirSurChangementPeriode(std::function<void()> AGestionnaire) override
    {
        SurChangement = std::move(AGestionnaire);
    }
    void MasquerFicheCours() override { ++FichesMasquees; }
    TypeDatesPeriodeAbsences& DatesChoisies() override { return Dates; }
    std::vector<std::pair<uint32_t, QString>> FamillesEleves() override { return Familles; }
    TypeColonneAbsenceEleve ColonneTri() override { return Tri; }
    void DefinirColonneTri(TypeColonneAbsenceEleve AColonne) override { Tri = AColonne; }
    bool AvecCoursPresenceObligatoire() override { return PresenceObligatoire; }
    int32_t ClasseResolution() override { return 4; }
    TEnsembleColonnesLignes ColonnesVisibles() override
    {
        TEnsembleColonnesLignes r;
        // Column ordinals start at 1, 0 being left out. The compulsory-attendance column follows
        // PresenceObligatoire, as its presence depends on the base having such a course.
        for (int c = 1; c < TColonnesAbsenceEleve::Nombre; ++c)
            if (c != int(TypeColonneAbsenceEleve::ColAbsenceEleveHOblig) || PresenceObligatoire)
                r.Inclure(c);
        return r;
    }
    void AppliquerColonnes(TSXSkinListe&) override {}
    void EnregistrerColonnes(TSXSkinListe&) override { ++ColonnesEnregistrees; }
    void PersonnaliserColonnes(TSXSkinListe&) override { ++ColonnesPersonnalisees; }
    // Accepts every change whatever Refus holds; only the group change and the deletion look
    // there.
    TStatut ModifierReglement(uint32_t AAbsence, bool AReglee) override
    {
        Reglements.push_back({AAbsence, AReglee});
        Etudiants.Absences[AAbsence].Reglee = AReglee;
        return TStatut();
    }
    // Absences named in Refus keep their state while the others change. The result is a failure as
    // soon as Refus has an entry, so a test that wants success leaves the map empty.
    TStatut ModifierReglementTableau(const std::vector<uint32_t>& AAbsences, bool AReglee) override
    {
        ReglementsTableau.push_back(AAbsences);
        for (uint32_t a : AAbsences)
            if (!Refus.count(a))
                Etudiants.Absences[a].Reglee = AReglee;
        return Refus.empty() ? TStatut() : TStatut::Echec(QStringLiteral("Semaine verrouillée"));
    }
    // Records the request whole, then erases what is not refused. With Refus holding 3, a request
    // for 2 and 3 erases 2 and answers 3 with its reason.
    std::vector<TypeRefusAbsence> SupprimerAbsences(const std::vector<uint32_t>& AAbsences) override
    {
        Suppressions.push_back(AAbsences);
        std::vector<TypeRefusAbsence> r;
        for (uint32_t a : AAbsences) {
            if (const auto it = Refus.find(a); it != Refus.end())
                r.push_back({a, it->second});
            else
                Etudiants.Absences.erase(a);
        }
        return r;
    }
    // Answers that no template changed, so a caller has no reason to read its rows again.
    bool ChoisirModeles(const std::vector<uint32_t>& AAbsences, TypeMediaMessage AMedia) override
    {
        ChoixModeles.push_back({AAbsences, AMedia});
        return false;
    }
    // Answers that the sending went through, but leaves the counters of the absences untouched.
    bool EnvoyerMessages(const std::vector<uint32_t>& AAbsences, TypeMediaMessage) override
    {
        Envois.push_back(AAbsences);
        return true;
    }
    bool VerifierImprimante() override { return true; }
    // Only the selection is recorded, not the list of all the absences shown.
    void Publiposter(TypeMediaMessage, const std::vector<uint32_t>& ASelection, const std::vector<uint32_t>&) override
    {
        Publipostages.push_back(ASelection);
    }

    TLignesAbsencesEssai Etudiants;
    // Declared before Contexte, so destroyed after it: the context's pointers into the grid stay
    // valid to the end.
    Possede<TParametresTemps> Grille_;
    TParametresSemaineEtPlace Contexte;
    TypeDomaine Domaine;
    TypeDatesPeriodeAbsences Dates;
    std::function<void()> SurChangement;
    bool EnConsultation = false;
    bool Droits = true;
    bool SMSDisponible = true;
    // An alias of the host's own setting, not a copy: the screen sees at once what a test writes
    // here, and the reverse.
    bool& Cumul = Cumuls[TypeGenreFamilles::GF_Eleves];
    bool PresenceObligatoire = true;
    uint32_t& IdentFamille = FamillesCumul[TypeGenreFamilles::GF_Eleves];
    std::vector<std::pair<uint32_t, QString>> Familles{{77, QStringLiteral("Groupes")}};
    TypeColonneAbsenceEleve Tri = TypeColonneAbsenceEleve::ColAbsenceEleveDateEtHeure;
    // Absence number to the reason given for refusing it.
    std::map<uint32_t, QString> Refus;
    std::vector<std::pair<uint32_t, bool>> Reglements;
    std::vector<std::vector<uint32_t>> ReglementsTableau;
    std::vector<std::vector<uint32_t>> Suppressions;
    std::vector<std::pair<std::vector<uint32_t>, TypeMediaMessage>> ChoixModeles;
    std::vector<std::vector<uint32_t>> Envois;
    std::vector<std::vector<uint32_t>> Publipostages;
    int FichesMasquees = 0;
    int ColonnesEnregistrees = 0;
    int ColonnesPersonnalisees = 0;
};

} // namespace orv::test
