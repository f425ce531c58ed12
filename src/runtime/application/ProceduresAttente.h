#pragma once
// The waiting procedures: program-wide, replaceable procedures that run a piece of work while a
// waiting box is shown, plain, with a count of steps, or with a progression the work updates.
// The library's own procedures simply run the work; the product replaces them by the skinned
// waiting box (InstallerProceduresAttenteProduit).
//
//   ExecuterAvecAttenteCompteur(lignes.size(), [&](int32_t restant) { importer(lignes[n - restant]); });

#include <cstdint>
#include <functional>
#include <memory>

namespace orv {

// The progression of a waiting box.
class IProgression
{
public:
    virtual ~IProgression() = default;
    virtual void Afficher() = 0;
    virtual void Masquer() = 0;
    virtual void SetMaximum(int32_t AMaximum) = 0;
    virtual void SetPosition(int32_t APosition) = 0;
};

using TTravailAttente = std::function<void()>;
// Called once per step with the number of steps left, this one included (n, n-1, … 1).
using TTravailEtape = std::function<void(int32_t ARestant)>;
using TTravailProgression = std::function<void(IProgression* AProgression)>;

struct TProceduresAttente
{
    std::function<void(const TTravailAttente&)> Attente;
    std::function<void(int32_t, const TTravailEtape&)> AttenteCompteur;
    std::function<void(const TTravailProgression&)> AttenteProgression;
};

// The procedures in place (the library's until replaced).
TProceduresAttente& ProceduresAttente();
void ReinitialiserProceduresAttente();

void ExecuterAvecAttente(const TTravailAttente& ATravail);
void ExecuterAvecAttenteCompteur(int32_t ANombreEtapes, const TTravailEtape& ATravail);
void ExecuterAvecProgression(const TTravailProgression& ATravail);

// The progression of the box shown by the running procedure, or nullptr.
IProgression* ProgressionCourante();

// The product's procedures: each shows a box made by ACreerBoite before the work and hides it
// after (also when the work fails), the box being the current progression meanwhile. The
// counting one gives the box the number of steps and shows the count left before each step
// where it is a multiple of ten.
void InstallerProceduresAttenteProduit(std::function<std::unique_ptr<IProgression>()> ACreerBoite);

} // namespace orv
