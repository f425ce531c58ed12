/*
 * Stores a course's memo as a separate record that the course points to by number, 0 meaning none.
 * Writing text creates that record or changes it in place; writing empty text deletes it.
 */
#include "services/cours/EcritureMemoCours.h"

#include "services/cours/OutilsCours.h"

#include "domain/cours/Cours.h"
#include "domain/matieres/MemoCours.h"
#include "services/base/DroitsParGenre.h"
#include "services/base/ServiceOV.h"
#include "timetable/base/BaseXiOV.h"

namespace orv {

namespace {

void VerifierDroitModification(TServiceOV& AService)
{
    VerifierDroit(AService.Droits(), &TypeDroitsFonctionnels::ModificationDeCours);
}

} // namespace

// Checks no right itself and expects a course that has a memo.
void SupprimerMemoCours(TServiceOV& AService, uint32_t ANumeroCours)
{
    TBaseXiOV& base = *AService.BaseXiOV();
    TypeCours c = base.XiCours()->Get(ANumeroCours);
    const uint32_t memo = c.NumeroMemo;
    c.NumeroMemo = 0;
    base.XiCours()->ModifierCS(ANumeroCours, c);
    try {
        base.XiMemoCOurs()->DetruireCS(memo);
    } catch (Exception&) {
        // The course no longer points to it: an orphan memo changes nothing the user sees.
    }
}

void ModifierMemoCours(TServiceOV& AService, uint32_t ANumeroCours, const QString& ATexte)
{
    TBaseXiOV& base = *AService.BaseXiOV();
    TypeCours c = base.XiCours()->Get(ANumeroCours);
    // Checked before looking at the text, so even an empty memo on a course without one requires
    // the right.
    VerifierDroitModification(AService);
    if (c.NumeroMemo != 0) {
        if (ATexte.isEmpty()) {
            SupprimerMemoCours(AService, ANumeroCours);
            return;
        }
        TypeMemoCours memo = base.XiMemoCOurs()->Get(c.NumeroMemo);
        memo.Texte = ATexte;
        base.XiMemoCOurs()->ModifierCS(c.NumeroMemo, memo);
        return;
    }
    if (ATexte.isEmpty())
        return;
    TypeMemoCours memo;
    memo.Texte = ATexte;
    // The record is created first, since the course stores the number it receives.
    c.NumeroMemo = base.XiMemoCOurs()->CreerCS(memo);
    base.XiCours()->ModifierCS(ANumeroCours, c);
}

} // namespace orv
