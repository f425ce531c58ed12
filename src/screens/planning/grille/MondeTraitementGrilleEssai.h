/*
 * Replaces the real base and screen in tests: the test presets the public fields, runs an
 * operation on the world, then reads back what was noted. Lessons live in the Cours map, and a
 * successful placement changes them there; swaps, week extensions and duration changes only report
 * a result and leave the map as it was. The refusal statuses stand for success until a test
 * assigns a failure. Questions that have no field behind them get a fixed answer.
 */
#pragma once
// For the tests of the course grids: a world of the placement operations that answers as told
// and notes the calls (questions, placements, duration changes, resource replacements).
//
//   test::TMondeEssai monde;
//   monde.Cours[1] = cours;
//   monde.Reponses = false;   // every confirmation answered no

#include "screens/planning/grille/MondeTraitementGrille.h"

#include "platform/rtl/Exception.h"
#include "platform/rtl/Statut.h"
#include "platform/rtl/StatutOu.h"

#include <QStringList>

#include <algorithm>
#include <map>
#include <vector>

namespace orv::test {

// A world that answers as told and notes the calls.
class TMondeEssai : public IMondeTraitementGrille
{
public:
    std::map<uint32_t, TypeCours> Cours;
    // Reglages() hands this out by reference, so a change made by the operation under test is
    // visible here afterwards.
    TypeReglagesTraitementGrille FReglages;
    // Given back by every DomainePlacement call, whatever lesson, place or weeks are asked about.
    TypeReponseDomainePlacement Reponse;
    TypeDiagnosticPlace Diagnostic;
    bool Droit = true;
    // NbCoursFiche() answers NbFiche and not the size of Fiche: after AjouterCoursFiche it is
    // still 1 unless the test sets it.
    uint32_t NbFiche = 1, NbProteges = 0;
    bool Reponses = true;
    // Makes ModifierPlaceSurDomaine throw, for the path where the service raises an exception
    // instead of answering a refusal.
    bool ServiceLeve = false;
    // Not empty: the course service refuses the weeks, or the duration, with this reason.
    QString RefusSemaines, RefusDuree;
    // The two answers of LesCoursSontPermutables, its result and its APb output. They are
    // independent, so a pair can be swappable and still report a problem.
    bool Permutables = true, PbMatiere = false;
    // The refusals the service's swap, template application, placing and resource replacement
    // answer (success: none).
    TStatut RefusPermutation, RefusModele, RefusPlacement, RefusRemplacement;
    // The course template the creation confirmation chooses (0: none).
    uint32_t ModeleChoisi = 0;
    // Noted.
    QStringList Questions;
    // Each creation confirmation overwrites this; of the earlier ones only the text remains, in
    // Questions.
    TypeChoixCreation DerniereCreation;
    // NbPlacements counts attempts, including those that throw or are refused. NbConfirmations
    // counts the yes/no questions and the creation confirmations together.
    int NbPlacements = 0, NbConfirmations = 0;
    // The last placement kept the part of the course outside its weeks, and the weeks it was
    // asked for.
    bool HorsGarde = false;
    TypeDomaine SemainesPlacees;
    // What the creation confirmation answers for the residual lessons.
    bool ResidusChoisis = true;
    // The lessons added by AjouterCoursFiche, in call order with duplicates kept;
    // FicheContientCours searches here.
    std::vector<uint32_t> Fiche;
    // One entry per duration change, as lesson:duration:moved end. Lesson 12 set to duration 4
    // with ADebutDeplace false gives "12:4:fin".
    QStringList Durees;
    // One entry per replacement, as lesson:old>new. Resource 5 replaced by 7 in lesson 12 gives
    // "12:5>7".
    QStringList Remplacements;
    TypeDomaine Verrouillage;

    bool LireCours(uint32_t n, TypeCours& c) const override
    {
        // find and not operator[], which would insert a missing lesson and cannot be used in a
        // const method. For an unknown number c is left untouched.
        const auto it = Cours.find(n);
        if (it == Cours.end())
            return false;
        c = it->second;
        return true;
    }
    bool CoursExiste(uint32_t n) const override { return Cours.count(n) != 0; }
    uint32_t PlacesParSemaine() const override { return 100; }
    TypeDomaine DomaineVerrouillage() const override { return Verrouillage; }
    TypeDomaine DomaineFerieDuJour(uint32_t) const override { return {}; }
    TypeDomaine DomaineSeance() const override { return DomainePlein; }
    TypeDomaine DomainePeriodeActive() const override { return DomainePlein; }
    // The ParenteCours of the record in Cours is not looked at: a test cannot obtain another
    // answer by setting it.
    TypeParenteCours Parente(uint32_t) const override { return TypeParenteCours::CoursSimple; }
    TypeReglagesTraitementGrille& Reglages() override { return FReglages; }
    bool DroitModificationCours() const override { return Droit; }
    bool DroitCreationDemandeReservation() const override { return true; }
    bool GestionDemandeReservation() const override { return true; }
    bool CoursProtegePourUtilisateur(uint32_t) const override { return false; }
    // The number alone decides, not the other fields of the resource. With the default, resource
    // 99 is protected in every test that does not change SalleProtegee.
    bool RessourceProtegeePourUtilisateur(const TypeRessourceEx& r) const override { return r.Numero == SalleProtegee; }
    uint32_t SalleProtegee = 99;
    uint32_t NbCoursFiche() const override { return NbFiche; }
    uint32_t NbCoursProteges() const override { return NbProteges; }
    uint32_t NbCoursAvecRessourcesProtegees() const override { return 0; }
    bool FicheContientCours(uint32_t n) const override { return std::find(Fiche.begin(), Fiche.end(), n) != Fiche.end(); }
    void AjouterCoursFiche(uint32_t n, const TypeDomaine&, bool) override { Fiche.push_back(n); }
    void SelectionnerCoursFiche() override {}
    TypeDiagnosticPlace DiagnosticPlace(uint32_t) const override { return Diagnostic; }
    bool PresenceCoursVerrouillesOuProteges(uint32_t, uint32_t) const override { return false; }
    void InvaliderListesFiche() override {}
    void RafraichirListeCourante() override {}
    void RemplacerDansSelection(uint32_t, uint32_t) override {}
    TypeReponseDomainePlacement DomainePlacement(uint32_t, const TypeDomaine&, uint32_t, uint32_t, const TypeDomaine&,
                                                 const TypeDomaine&, bool) override
    {
        return Reponse;
    }
    bool LesCoursSontPermutables(uint32_t, uint32_t, const TypeDomaine&, bool& APb) override
    {
        APb = PbMatiere;
        return Permutables;
    }
    TStatutOu<TypeCoursPlaces> ModifierPlaceSurDomaine(uint32_t n, uint32_t APlace, bool AGarderHors,
                                                       const TypeDomaine& ADomaine, bool) override
    {
        // Noted before any failure, so a test can check what was asked for even when the placement
        // throws or is refused. With ServiceLeve and RefusPlacement both set, the exception wins.
        ++NbPlacements;
        HorsGarde = AGarderHors;
        SemainesPlacees = ADomaine;
        if (ServiceLeve)
            throw Exception(QStringLiteral("service en panne"));
        if (!RefusPlacement)
            return RefusPlacement;
        // operator[] adds the lesson if the map lacks it: placing an unknown lesson 7 at place 12
        // creates Cours[7] with Place 12.
        Cours[n].Place = APlace;
        // The second number is 0 even when AGarderHors is true; HorsGarde is where a test sees
        // that request.
        return TypeCoursPlaces{n, 0};
    }
    TStatutOu<uint32_t> EtendreDomaine(uint32_t n, uint32_t, const TypeDomaine&, const TypeDomaine&,
                                       const TypeDomaine&) override
    {
        if (!RefusSemaines.isEmpty())
            return TStatutOu<uint32_t>::Echec(RefusSemaines);
        // The lesson keeps its number, and the weeks passed in are neither applied nor noted.
        return n;
    }
    TStatut AppliquerModeleCours(uint32_t, uint32_t, const TypeDomaine&) override { return RefusModele; }
    TStatut ChangerDuree(uint32_t n, bool ADebutDeplace, uint32_t ADuree, const TypeDomaine&) override
    {
        // Noted ahead of the refusal, so refused changes are listed too.
        Durees << QStringLiteral("%1:%2:%3").arg(n).arg(ADuree).arg(ADebutDeplace ? QStringLiteral("debut") : QStringLiteral("fin"));
        if (!RefusDuree.isEmpty())
            return TStatut::Echec(RefusDuree);
        return TStatut::Succes();
    }
    TStatut Permuter(uint32_t c1, uint32_t c2, const TypeDomaine&, uint32_t& APremier,
                     std::vector<uint32_t>& ACours) override
    {
        if (!RefusPermutation)
            return RefusPermutation;
        // Reached only without a refusal, which leaves both outputs untouched. The order given is
        // kept: lessons 3 and 8 answer APremier 3 and ACours {3, 8}.
        APremier = c1;
        ACours = {c1, c2};
        return TStatut::Succes();
    }
    bool PlacerEtAmenager(uint32_t, uint32_t, bool& AInterrompu) override
    {
        // Reports an uninterrupted success without moving the lesson in Cours or counting it in
        // NbPlacements.
        AInterrompu = false;
        return true;
    }
    TStatut RemplacerRessource(uint32_t n, const TypeRessourceEx& AAncienne, const TypeDomaine&,
                               const TypeRessourceEx& ANouvelle) override
    {
        Remplacements << QStringLiteral("%1:%2>%3").arg(n).arg(AAncienne.Numero).arg(ANouvelle.Numero);
        return RefusRemplacement;
    }
    bool ConfirmerOuiNon(const QString& AQuestion, bool) override
    {
        ++NbConfirmations;
        Questions << AQuestion;
        return Reponses;
    }
    bool ConfirmerCreation(const TypeChoixCreation& AChoix, uint32_t& AModele, bool& AAvecResidus) override
    {
        ++NbConfirmations;
        DerniereCreation = AChoix;
        Questions << AChoix.Question;
        // Both outputs are filled even when the answer is no, so the caller has to go by the
        // returned value.
        AModele = ModeleChoisi;
        AAvecResidus = ResidusChoisis;
        return Reponses;
    }
};


} // namespace orv::test
