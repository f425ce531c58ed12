/*
 * Edits the public holidays of one timetable base by computing a set of deletions and changes,
 * then writing them together. Adding, removing a range and clipping follow the same path: check
 * that the base is still held, open a transaction, let the holiday functions fill the lists, and
 * pass them to Appliquer. Deleting a single holiday bypasses that path and writes directly.
 */
#include "services/calendrier/ImplServiceJourFerie.h"

#include "services/base/OperationsService.h"

#include "business/feries/JoursFeries.h"
#include "data/basexi/ListeNetBases.h"
#include "data/services/ServicesBase.h"
#include "domain/matieres/JourFerie.h"
#include "platform/rtl/DateTime.h"
#include "timetable/base/BaseXiOV.h"

#include <algorithm>

namespace orv {

void TServiceJourFerie::DefinirProxies()
{
    EnregistrerServiceLocal(IServiceJourFerie::IID);
}

TXiJourFerie* TServiceJourFerie::Feries() const
{
    return FBaseXiOV->XiJourFerie();
}

namespace {

// Whether the base is one of the process's bases, at any rank; compared by address only, so that a
// base already freed is never read.
bool BaseTenue(const TBaseXi* ABase)
{
    const TListeNetBases& bases = DonnerListeNetBases();
    for (uint32_t rang = 0; rang < bases.Longueur(); ++rang)
        if (bases.GetBaseXi(rang) == ABase)
            return true;
    return false;
}

} // namespace

void TServiceJourFerie::VerifierBaseTenue() const
{
    // The null test comes first, then the address is looked up among the held bases. Callers run
    // this before their transaction and count on the exception to stop them.
    if (!FBaseXiOV || !BaseTenue(FBaseXiOV))
        IPtr<IResultat>(CreerPartage<TResultatBaseContexteIncorrect>())->DeclencherException();
}

uint32_t TServiceJourFerie::Appliquer(const std::vector<uint32_t>& ASupprimer, const std::vector<TypeModifJours>& AModifs)
{
    // Deletions come first so that a joined range does not sit beside the holidays it replaces:
    // adding day 4 between 1-3 and 5-8 removes both, then creates 1-8.
    for (uint32_t n : ASupprimer)
        Feries()->DetruireCS(n);
    // Stays 0 when there is nothing to write, as when a removal only deletes whole holidays.
    uint32_t dernier = 0;
    for (TypeModifJours m : AModifs) {
        if (m.Numero == 0) {
            dernier = Feries()->CreerCS(m.Contenu);
        } else {
            Feries()->ModifierCS(m.Numero, m.Contenu);
            dernier = m.Numero;
        }
    }
    return dernier;
}

void TServiceJourFerie::Ajouter(const TDateTime& ADebut, const TDateTime& AFin, uint32_t& ANumeroCree)
{
    VerifierBaseTenue();
    // Reset after the context check, so a wrong-context refusal leaves the caller's variable as it
    // was, while a failure during the merge leaves 0.
    ANumeroCree = 0;
    ExecuterDansTransaction(*this, true, [&] {
        TypeModifJours nouveau;
        Feries()->InitialiserArticle(nouveau.Contenu);
        std::vector<uint32_t> absorbes;
        FusionnerPeriodeFeriee(*FBaseXiOV, ADebut, AFin, nouveau.Contenu, absorbes);
        ANumeroCree = Appliquer(absorbes, {nouveau});
    });
}

void TServiceJourFerie::Supprimer(uint32_t ANumeroJourFerie)
{
    VerifierSupprimable(Feries(), ANumeroJourFerie);
    Feries()->DetruireCS(ANumeroJourFerie);
}

void TServiceJourFerie::SupprimerPeriode(const TDateTime& ADebut, const TDateTime& AFin)
{
    VerifierBaseTenue();
    ExecuterDansTransaction(*this, true, [&] {
        std::vector<uint32_t> supprimes;
        TypeListeModifsJours modifs;
        // Cutting day 5 out of 1-8 needs both kinds of change: the existing number shrinks to 1-4
        // and a new holiday takes 6-8.
        RetirerPeriodeDesJoursFeries(*FBaseXiOV, ADebut, AFin, supprimes, modifs);
        (void)Appliquer(supprimes, modifs);
    });
}

// Every holiday left ends up within ADebut..AFin: one running past either end is cut at that end
// (one running past both is cut at both), one wholly outside is deleted.
void TServiceJourFerie::SupprimerHorsDates(const TDateTime& ADebut, const TDateTime& AFin)
{
    VerifierBaseTenue();
    ExecuterDansTransaction(*this, true, [&] {
        std::vector<uint32_t> supprimes;
        TypeListeModifsJours modifs;
        RestreindreJoursFeriesADates(*FBaseXiOV, ADebut, AFin, supprimes, modifs);
        for (TypeModifJours& m : modifs) {
            // The two ends are tested independently because one holiday can pass both: with limits
            // 10-20, 1-31 becomes 10-31 and then 10-20.
            if (m.Contenu.DateDebut.Valeur() < ADebut.Valeur())
                m.Contenu.DateDebut = ADebut;
            if (m.Contenu.DateFin.Valeur() > AFin.Valeur())
                m.Contenu.DateFin = AFin;
        }
        (void)Appliquer(supprimes, modifs);
    });
}

} // namespace orv
