#pragma once
// The walker of the consistency checks, private to this library: one object per check of a
// course or per whole-base run, over the run record its entry point hands in. Its passes live in the files named after
// them (ControleCoherence*.cpp); the entry points are in VerificationCoherence.h.
// Threads: the user-interface thread.
//
// `operations/coherence` checks courses and resources for consistency and repairs them through the
// course and resource wrappers, each check over a run record of its own (`TParcoursCoherence`:
// repair, continuation, the courses to collect and the waiting box in; the causes met and the first
// refused repair out) that its caller makes, so that two runs share nothing;
// `operations/verification`, listed after it, is the program's layer over the engine of
// `data/verification`: the table verifiers declared as one table (`VerificateursTablesOV.cpp`), the
// verifier start-up gives each base (`TVerificateurBaseOV`), and the test service (`TServiceTests`)
// that runs both passes and writes the ".LOG" repair report. The checks of `operations/coherence`
// share one walker (`TControleCoherence`, private to the library), its passes in files named after
// them (fields and kinship, weeks of families, resource relations and superposition, resources, the
// base-wide passes over availabilities, families, relations between resources, part links and the
// half-board); a failed repair keeps its cause and is logged under "orv.coherence". The
// superposition walk gathers the resources' occupations by place once per walk (all of them for the
// whole base), so a whole-base run stays linear in the courses. The screens start a whole-base
// verification through `VerifierBaseAvecPatience`, handing in what they keep of the course sheet
// and the students' check (`IEnvironnementVerificationBase`) and the waiting box it runs behind
// (`TAvecPatience`; the menus hand the program's). `IServiceTests` is declared with the resource
// rules, its genre (`TypeGenreVerification`) with the domain enumerations so that both libraries
// see one definition; its verification takes the run's collaborators as a parameter record
// (`TCollaborateursVerificationBase`: the waiting box) and answers a `TResultatVerificationBase`
// (found, the courses repaired or concerned, the first refused repair). The service registers
// itself behind an automatic proxy whose repaired courses travel as numbers of the courses table; a
// call through the proxy carries no collaborators (a function of the caller does not cross a
// process), so a remote run shows no waiting box, and the refusal comes back as its text
// (`IServiceTests::VerifierBaseADistance` is the operation that travels). The service keeps the
// causes of its last verification for the ".LOG" report.

#include "business/relations/Compactage.h"
#include "domain/enums/Enumerations.h"
#include "values/temps/Domaine.h"

#include <QLoggingCategory>
#include <QString>

#include <cstdint>
#include <set>
#include <unordered_map>
#include <utility>
#include <vector>

Q_DECLARE_LOGGING_CATEGORY(LogCoherence)

namespace orv {

class TBaseXiOV;
struct TParcoursCoherence;
struct TypeCours;
struct TypeRessource;

// The limits of the repairs.
struct TLimitesCoherence
{
    // The most lessons a course may count.
    uint32_t NombreSeancesMax = 999;
    // The name of a resource whose code could not become its name.
    QString NomRecuperation = QStringLiteral("##Récupération§§");
};

namespace coherence {

inline TypeDomaine Union(const TypeDomaine& A, const TypeDomaine& B) { return TypeDomaine(A.Masquee() | B.Masquee()); }
inline TypeDomaine Moins(const TypeDomaine& A, const TypeDomaine& B) { return TypeDomaine(A.Masquee() & ~B.Masquee()); }
inline bool EstPose(TypeEtatCours AEtat) { return AEtat == TypeEtatCours::Impose || AEtat == TypeEtatCours::Pose; }

// Holds the compacting lock while courses are deleted, so that their parent stays as it is.
class TSansCompactage
{
public:
    TSansCompactage() { VerrouillerCompactage(); }
    ~TSansCompactage() { DeverrouillerCompactage(); }
    TSansCompactage(const TSansCompactage&) = delete;
    TSansCompactage& operator=(const TSansCompactage&) = delete;
};

} // namespace coherence

class TControleCoherence
{
public:
    TControleCoherence(TBaseXiOV& ABase, TParcoursCoherence& AParcours);

    // The checks of one course, in their order.
    void ControlerCours(uint32_t ANumero);
    // The superposition of a course that is not a parent; true when a cause was recorded.
    bool ControlerSuperposition(uint32_t ANumero);

    // The whole-base passes.
    void ViderCausesCours();
    void ControlerDemiPension();
    void ControlerRelationsFamilles();
    void ControlerPlagesDisponibilites();
    void ControlerRecouvrementsDisponibilitesCours();
    void ControlerRecouvrementsDisponibilitesRessources();
    void ControlerTousLesCours();
    void ControlerRelationsRessources();
    void ControlerRessources();
    void ControlerLiensPartie();
    void ControlerSuperpositions();
    bool Arrete() const;

private:
    bool EcrireCours(uint32_t ANumero, TypeCours& ACours);
    bool Mineure(const TypeCours& ACours, TypeCauseReparation ACause) const;
    void CauseCours(uint32_t ANumero, TypeCauseReparation ACause, bool AExtraction = true);
    void CauseRessource(uint32_t ANumero, TypeCauseReparation ACause);
    template <class T>
    void Champ(uint32_t ANumero, T TypeCours::*AChamp, const T& AValeur, TypeCauseReparation ACause);
    void RegleLieuEtEtat(uint32_t ANumero);
    void RelationsDeParente(uint32_t ANumero);
    void SemainesCoursSimple(uint32_t ANumero);
    void SemainesFamille(uint32_t APere);
    void SupprimerRelationParente(uint32_t ACours, uint32_t ARelation);
    void DevenirSimple(uint32_t ANumero);
    void Compacter(uint32_t ANumero);
    TypeEnsembleCompactabilite Compactabilite(uint32_t APere);
    void ProtectionEtDuree(uint32_t ANumero);

    // The rules of one resource.
    bool EcrireRessource(uint32_t ANumero, TypeRessource& ARessource);
    void SupprimerRessource(uint32_t ANumero);
    // True when the resource went instead.
    bool NommerParSonCode(uint32_t ANumero, const TypeRessource& ARessource);
    void PartitionSansNom(uint32_t AClasse);
    void SansPrenom(uint32_t ANumero);
    // The authorisations kept on a room without owner.
    void AutorisationsSansProprietaire(uint32_t ASalle);
    void RelationPropre(uint32_t ANumero);
    void MereDeLaPartie(uint32_t APartie);

    // Courses of the family of C without any week; true when C itself was deleted.
    bool CoursSansRessource(uint32_t ANumero);
    bool SupprimerCours(uint32_t ANumero);
    void RelationsCours(uint32_t ANumero);
    // True when a resource was held more than once.
    bool RelationsEnDouble(uint32_t ANumero, const std::vector<uint32_t>& ARelations);
    void RelationsDuPere(uint32_t APere);
    void RelationsDansLesSemaines(uint32_t ANumero, const std::vector<uint32_t>& ARelations);
    bool ModifierRelation(uint32_t ARelation, const TypeDomaine& ADomaine);
    bool SupprimerRelation(uint32_t ARelation, bool AAussiLesFils);
    void ReconstruireRelationsPere(uint32_t AFils);
    const std::vector<uint32_t>& PartiesDe(uint32_t ARessource);
    // The course holds a class and one of its parts, or two linked parts, in the same weeks.
    bool PartiesSuperposees(uint32_t ANumero, const std::vector<uint32_t>& ARelations);
    const std::vector<std::pair<uint32_t, uint32_t>>& OccupationDe(uint32_t ARessource);
    // A placed course of the base whose resources are busy with another course at its place.
    bool EnCollision(uint32_t ANumero, const TypeCours& ACours, const std::vector<uint32_t>& ARelations);
    void Deplacer(uint32_t ANumero, const TypeCours& ACours);

    TBaseXiOV& B;
    TParcoursCoherence& E;
    TLimitesCoherence FLimites;
    std::unordered_map<uint32_t, std::vector<uint32_t>> FParties;
    std::unordered_map<uint32_t, std::vector<std::pair<uint32_t, uint32_t>>> FOccupations;
};

} // namespace orv
