/*
 * Answers questions about cursus, modules and their subjects by walking from table to table on
 * each call, with no result cached. From an element, the path goes to its subject-cursus and then
 * to their contributions, subjects or labels. From a resource, it goes through the resource's
 * cursus and their personalisations to contributions, then back to subjects. Private helpers
 * collect the subject-cursus of an element, with or without those of a cursus's modules, and the
 * public queries filter, sum or intersect what they return.
 */
#include "timetable/requetes/RequetesCursus.h"

#include "domain/cursus/ApportCursus.h"
#include "domain/cursus/MatiereCursus.h"
#include "domain/cursus/PersonnalisationCursus.h"
#include "domain/cursus/RelationCursusModule.h"
#include "domain/cursus/RessourceCursus.h"
#include "platform/rtl/Locale.h"

#include <algorithm>

namespace orv {

// The queries dereference the stored pointers directly, so the tables passed here must be non-null
// and outlive this object.
TRequetesCursus::TRequetesCursus(TXiCursus* AXiCursus,
    TXiModule* AXiModule,
    TXiRelationCursusModule* AXiRelationCursusModule,
    TXiMatiereCursus* AXiMatiereCursus,
    TXiApportCursus* AXiApportCursus,
    TXiPersonnalisationCursus* AXiPersonnalisationCursus,
    TXiRessourceCursus* AXiRessourceCursus,
    TXiLibelleMatiereCursus* AXiLibelleMatiereCursus)
    : FXiCursus(AXiCursus),
      FXiModule(AXiModule),
      FXiRelationCursusModule(AXiRelationCursusModule),
      FXiMatiereCursus(AXiMatiereCursus),
      FXiApportCursus(AXiApportCursus),
      FXiPersonnalisationCursus(AXiPersonnalisationCursus),
      FXiRessourceCursus(AXiRessourceCursus),
      FXiLibelleMatiereCursus(AXiLibelleMatiereCursus)
{
}

// ---- helpers

std::vector<uint32_t> TRequetesCursus::MatieresCursusDe(uint32_t ANumeroElement, TypeGenreApport AGenre) const
{
    // The number has to travel with its genre: it is a cursus number under ApportCursus and a
    // module number under ApportModule.
    return FXiMatiereCursus->NumerosArticlesDElementNumeroEtGenre(ANumeroElement, AGenre);
}

std::vector<uint32_t> TRequetesCursus::ModulesDuCursus(uint32_t ANumeroCursus) const
{
    return FXiRelationCursusModule->NumerosModulesDeCursusNumero(ANumeroCursus);
}

// The element's own subject-cursus come first, followed by those of each module in the order of
// ModulesDuCursus. For a module AAvecModules changes nothing, since only a cursus has modules to
// add.
std::vector<uint32_t> TRequetesCursus::MatieresCursusAvecModules(uint32_t ANumeroElement, TypeGenreApport AGenre,
                                                                 bool AAvecModules) const
{
    std::vector<uint32_t> r = MatieresCursusDe(ANumeroElement, AGenre);
    if (AGenre == TypeGenreApport::ApportCursus && AAvecModules)
        for (uint32_t module : ModulesDuCursus(ANumeroElement)) {
            // The genre switches to ApportModule here because the number is now that of a module,
            // not of the cursus.
            const std::vector<uint32_t> m = MatieresCursusDe(module, TypeGenreApport::ApportModule);
            r.insert(r.end(), m.begin(), m.end());
        }
    return r;
}

bool TRequetesCursus::PorteUnLibelle(const std::vector<uint32_t>& AMatieresCursus,
                                     const std::vector<uint32_t>& ALibelles) const
{
    for (uint32_t mc : AMatieresCursus) {
        const uint32_t libelle = FXiMatiereCursus->Get(mc).NumeroLibelle;
        // 0 means that the subject-cursus has no label. Testing it first keeps two absent labels
        // from counting as a match if ALibelles held a 0.
        if (libelle != 0 && std::find(ALibelles.begin(), ALibelles.end(), libelle) != ALibelles.end())
            return true;
    }
    return false;
}

// ---- durations

int32_t TRequetesCursus::DureeTotaleMatiereCursus(uint32_t ANumeroMatiereCursus) const
{
    // Sums the quotas as stored, without the factor 36 that
    // DureeMatiereDeTypeDansCursusDeRessource applies, so the two results are not in the same
    // unit. A contribution that cannot be read adds nothing.
    int32_t total = 0;
    TypeApportCursus apport;
    for (uint32_t a : FXiApportCursus->NumerosArticlesDeMatiereCursusNumero(ANumeroMatiereCursus))
        if (FXiApportCursus->TryGet(a, apport))
            total += apport.QuotiteMatiere;
    return total;
}

int32_t TRequetesCursus::DureeTotaleModule(uint32_t ANumeroModule) const
{
    int32_t total = 0;
    for (uint32_t mc : MatieresCursusDe(ANumeroModule, TypeGenreApport::ApportModule))
        total += DureeTotaleMatiereCursus(mc);
    return total;
}

// Module subject-cursus and the cursus's own are stored under different genres, so the two loops
// do not count the same one twice. With modules totalling 3 and 2 and own subjects totalling 4,
// the result is 9. A module shared by several cursus counts in full in each.
int32_t TRequetesCursus::DureeTotaleCursus(uint32_t ANumeroCursus) const
{
    int32_t total = 0;
    for (uint32_t module : ModulesDuCursus(ANumeroCursus))
        total += DureeTotaleModule(module);
    for (uint32_t mc : MatieresCursusDe(ANumeroCursus, TypeGenreApport::ApportCursus))
        total += DureeTotaleMatiereCursus(mc);
    return total;
}

int32_t TRequetesCursus::DureeMatiereDeTypeDansCursusDeRessource(uint32_t ANumeroRessource, uint32_t ANumeroMatiere,
                                                                 uint32_t ANumeroType) const
{
    for (uint32_t a : NumerosApportsCursusDeRessource(ANumeroRessource)) {
        // Get is enough here because NumerosApportsCursusDeRessource has already left out the
        // contributions that do not exist.
        const TypeApportCursus apport = FXiApportCursus->Get(a);
        // The first match ends the search and later ones are not added: quotas 2 and then 1 for
        // the same type and subject give 72, not 108. The type is compared first, which spares the
        // subject lookup for the other types.
        if (apport.NumeroType == ANumeroType && NumeroMatiereDeLApportCursus(a) == ANumeroMatiere)
            return apport.QuotiteMatiere * 36;
    }
    return 0;
}

// ---- a resource's cursus data

std::vector<uint32_t> TRequetesCursus::NumerosApportsCursusDeRessource(uint32_t ANumeroRessource) const
{
    std::vector<uint32_t> r;
    for (uint32_t rc : FXiRessourceCursus->NumerosArticlesDeRessourceNumero(ANumeroRessource))
        for (uint32_t p : FXiPersonnalisationCursus->NumerosArticlesDeRessourceCursusNumero(rc)) {
            // A personalisation can name a contribution that is no longer there, so its existence
            // is checked before it is kept. Two personalisations naming the same contribution
            // yield it twice; callers wanting distinct values put them in a set.
            const uint32_t apport = FXiPersonnalisationCursus->Get(p).NoApportCursus;
            if (FXiApportCursus->Existe(apport))
                r.push_back(apport);
        }
    return r;
}

TRequetesCursus::TEnsembleCardinal TRequetesCursus::NumerosMatiereCursusDeRessourceCursus(
    uint32_t ANumeroRessourceCursus) const
{
    TEnsembleCardinal r;
    TypeRessourceCursus rc;
    if (!FXiRessourceCursus->TryGet(ANumeroRessourceCursus, rc))
        return r;
    // The cursus is read through the resource-cursus, so the result is everything the cursus
    // offers, whatever the resource's personalisations chose.
    // NumerosMatieresDesCursusDeLaRessource starts from those choices instead.
    r.AjouterValeurs(MatieresCursusAvecModules(rc.NumeroCursus, TypeGenreApport::ApportCursus, true));
    return r;
}

TRequetesCursus::TEnsembleCardinal TRequetesCursus::NumerosMatieresDesCursusDeLaRessource(
    uint32_t ANumeroRessource) const
{
    TEnsembleCardinal r;
    // Several contributions can lead to the same subject, for instance with different course
    // types; the set keeps it once.
    for (uint32_t a : NumerosApportsCursusDeRessource(ANumeroRessource))
        r.Ajouter(NumeroMatiereDeLApportCursus(a));
    return r;
}

uint32_t TRequetesCursus::NumeroMatiereDeLApportCursus(uint32_t ANumeroApportCursus) const
{
    TypeApportCursus apport;
    if (!FXiApportCursus->TryGet(ANumeroApportCursus, apport))
        return 0;
    return FXiMatiereCursus->NumeroMatiereDeMatiereCursusNumero(apport.NumeroMatiereCursus);
}

// ---- subjects of an element

TRequetesCursus::TEnsembleCardinal TRequetesCursus::NumerosMatieresDeLElementDuGenre(uint32_t ANumeroElement,
                                                                                    TypeGenreApport AGenre,
                                                                                    bool AAvecHorsModules) const
{
    TEnsembleCardinal r;
    // AAvecHorsModules is passed on unchanged as AAvecModules, while the methods taking
    // AUniquementHorsModules negate it first. The two flags have opposite senses, so a value
    // cannot be handed from one kind of method to the other as it is.
    for (uint32_t mc : MatieresCursusAvecModules(ANumeroElement, AGenre, AAvecHorsModules))
        r.Ajouter(FXiMatiereCursus->NumeroMatiereDeMatiereCursusNumero(mc));
    return r;
}

TRequetesCursus::TEnsembleCardinal TRequetesCursus::NumerosMatieresObligatoiresDeLElementDuGenre(
    uint32_t ANumeroElement, TypeGenreApport AGenre, bool AAvecHorsModules) const
{
    TEnsembleCardinal r;
    TypeMatiereCursus mc;
    // The nature is read from the subject-cursus found for this very element, genre and subject.
    // One that belongs to a module of the cursus is not consulted, so being compulsory in a module
    // does not make a subject compulsory here.
    for (uint32_t matiere : NumerosMatieresDeLElementDuGenre(ANumeroElement, AGenre, AAvecHorsModules))
        if (FXiMatiereCursus->TryGet(
                FXiMatiereCursus->NumeroArticleDeGenreElementEtMatiere(AGenre, ANumeroElement, matiere), mc) &&
            mc.Nature == TypeNatureApport::NA_Obligatoire)
            r.Ajouter(matiere);
    return r;
}

TRequetesCursus::TEnsembleCardinal TRequetesCursus::NoMatieresDeLElementDuGenreDeNatureEtLibelle(
    uint32_t ANumeroElement, TypeGenreApport AGenre, TypeNatureApport ANature, const QString& ALibelle,
    bool AUniquementHorsModules) const
{
    TEnsembleCardinal r;
    for (uint32_t n : MatieresCursusAvecModules(ANumeroElement, AGenre, !AUniquementHorsModules)) {
        const TypeMatiereCursus mc = FXiMatiereCursus->Get(n);
        if (mc.Nature != ANature)
            continue;
        // The label counts only for optional subjects; for any other nature ALibelle is ignored. A
        // missing label rejects the subject, and the comparison is exact, unlike the one in
        // NumeroLibelleMatiereAuChoixDeNomPourLElementDuGenre.
        if (ANature == TypeNatureApport::NA_AuChoix) {
            TypeLibelleMatiereCursus libelle;
            if (!FXiLibelleMatiereCursus->TryGet(mc.NumeroLibelle, libelle) || libelle.Libelle != ALibelle)
                continue;
        }
        r.Ajouter(mc.NumeroMatiere);
    }
    return r;
}

TRequetesCursus::TEnsembleCardinal TRequetesCursus::MatieresCommunesAuxElementsDuGenre(
    const std::vector<uint32_t>& ANumerosElements, TypeGenreApport AGenre) const
{
    // front() needs at least one element, so an empty list is answered before it is reached.
    if (ANumerosElements.empty())
        return TEnsembleCardinal();
    TEnsembleCardinal communes = NumerosMatieresDeLElementDuGenre(ANumerosElements.front(), AGenre, true);
    // Each pass keeps what the next element also has, and the loop stops once nothing is left,
    // since an intersection cannot grow again. With {1, 2, 3}, {2, 3, 4} and {3, 5}, communes
    // becomes {2, 3} and then {3}.
    for (size_t i = 1; i < ANumerosElements.size() && !communes.EstVide(); ++i) {
        const TEnsembleCardinal autres = NumerosMatieresDeLElementDuGenre(ANumerosElements[i], AGenre, true);
        // The survivors go into a new set, so communes is not modified while it is being iterated.
        TEnsembleCardinal r;
        for (uint32_t m : communes)
            if (autres.Contient(m))
                r.Ajouter(m);
        communes = r;
    }
    return communes;
}

TRequetesCursus::TEnsembleCardinal TRequetesCursus::ModulesCommunsAuxCursus(
    const std::vector<uint32_t>& ANumerosCursus) const
{
    TEnsembleCardinal r;
    if (ANumerosCursus.empty())
        return r;
    // A module common to all must be in the first cursus, so its modules are the only candidates
    // to test.
    for (uint32_t module : ModulesDuCursus(ANumerosCursus.front()))
        if (LeModuleEstDansTousLesCursus(module, ANumerosCursus))
            r.Ajouter(module);
    return r;
}

bool TRequetesCursus::LaMatiereEstDansTousLesElementsDuGenre(uint32_t ANumeroMatiere, TypeGenreApport AGenreApport,
                                                             TypeNatureApport ANature, const QString& ALibelle,
                                                             const std::vector<uint32_t>& AListeElements,
                                                             bool AUniquementHorsModules) const
{
    // The subject set is rebuilt for each element, and the first element without the subject
    // settles the answer. ALibelle matters only when ANature is NA_AuChoix, as in the method
    // called.
    for (uint32_t element : AListeElements)
        if (!NoMatieresDeLElementDuGenreDeNatureEtLibelle(element, AGenreApport, ANature, ALibelle,
                                                          AUniquementHorsModules)
                 .Contient(ANumeroMatiere))
            return false;
    return true;
}

bool TRequetesCursus::LeModuleEstDansTousLesCursus(uint32_t ANumeroModule,
                                                   const std::vector<uint32_t>& AListeCursus) const
{
    // NumeroArticleDeCursusEtModule returns the number of the relation linking the two; 0 means
    // that there is none.
    for (uint32_t cursus : AListeCursus)
        if (FXiRelationCursusModule->NumeroArticleDeCursusEtModule(cursus, ANumeroModule) == 0)
            return false;
    return true;
}

bool TRequetesCursus::LaMatiereCursusEstDansLeCursus(uint32_t ANumeroCursus, uint32_t ANumeroMatiereCursus) const
{
    TypeMatiereCursus mc;
    if (!FXiMatiereCursus->TryGet(ANumeroMatiereCursus, mc))
        return false;
    // NumeroElement is read according to the genre: for ApportCursus it is a cursus number and is
    // compared directly, otherwise it is a module number and the module must be linked to the
    // cursus.
    if (mc.GenreApport == TypeGenreApport::ApportCursus)
        return mc.NumeroElement == ANumeroCursus;
    return FXiRelationCursusModule->NumeroArticleDeCursusEtModule(ANumeroCursus, mc.NumeroElement) != 0;
}

// ---- labels

bool TRequetesCursus::LeLibelleMatCursusEstDansTsLesElements(const QString& ALibelle,
                                                             const std::vector<uint32_t>& AListeElements,
                                                             TypeGenreApport AGenre, bool AUniquementHorsModules) const
{
    // Several label articles can have the same text, so the text is first turned into a list of
    // numbers and the subject-cursus are compared by number. If no label has the text, the list is
    // empty and the first element already gives false.
    const std::vector<uint32_t> libelles = FXiLibelleMatiereCursus->NumerosArticlesDeLibelle(ALibelle);
    for (uint32_t element : AListeElements)
        if (!PorteUnLibelle(MatieresCursusAvecModules(element, AGenre, !AUniquementHorsModules), libelles))
            return false;
    return true;
}

uint32_t TRequetesCursus::NumeroLibelleMatiereAuChoixDeNomPourLElementDuGenre(uint32_t ANumeroElement,
                                                                              TypeGenreApport AGenre,
                                                                              const QString& ALibelle) const
{
    TypeMatiereCursus mc;
    TypeLibelleMatiereCursus libelle;
    // Only the element's own subject-cursus are searched: for a cursus, the optional subjects of
    // its modules are not seen. The order of the conditions matters, as each TryGet fills the
    // variable that the following test reads.
    for (uint32_t n : MatieresCursusDe(ANumeroElement, AGenre))
        if (FXiMatiereCursus->TryGet(n, mc) && mc.Nature == TypeNatureApport::NA_AuChoix &&
            FXiLibelleMatiereCursus->TryGet(mc.NumeroLibelle, libelle) && CompareTextFr(libelle.Libelle, ALibelle) == 0)
            return mc.NumeroLibelle;
    return 0;
}

uint32_t TRequetesCursus::NumeroElementDeLibelleMatiereCursus(uint32_t ALibelle) const
{
    const std::vector<uint32_t> mc = FXiMatiereCursus->NumerosArticlesDeLibelleNumero(ALibelle);
    return mc.empty() ? 0 : FXiMatiereCursus->Get(mc.front()).NumeroElement;
}

// Reads the same first subject-cursus as NumeroElementDeLibelleMatiereCursus, so the two results
// together identify one element. ApportModule is also the answer when nothing carries the label,
// so only a number other than 0 from the other method shows that the genre is meaningful.
TypeGenreApport TRequetesCursus::GenreApportDeLibelleMatiereCursus(uint32_t ALibelle) const
{
    const std::vector<uint32_t> mc = FXiMatiereCursus->NumerosArticlesDeLibelleNumero(ALibelle);
    return mc.empty() ? TypeGenreApport::ApportModule : FXiMatiereCursus->Get(mc.front()).GenreApport;
}

bool TRequetesCursus::TousLesLibellesOntLaMatiere(const std::vector<uint32_t>& ANumsLibelles,
                                                  uint32_t ANumeroMatiere) const
{
    // Without this test the loop would not run and an empty list would give true.
    if (ANumsLibelles.empty())
        return false;
    // Each label is tested alone. If label 1 has the subject and label 2 does not, {1, 2} gives
    // false here but true in AuMoinsUnLibelleALaMatiere.
    for (uint32_t libelle : ANumsLibelles)
        if (!AuMoinsUnLibelleALaMatiere({libelle}, ANumeroMatiere))
            return false;
    return true;
}

bool TRequetesCursus::AuMoinsUnLibelleALaMatiere(const std::vector<uint32_t>& ANumsLibelles,
                                                 uint32_t ANumeroMatiere) const
{
    for (uint32_t libelle : ANumsLibelles)
        for (uint32_t mc : FXiMatiereCursus->NumerosArticlesDeLibelleNumero(libelle))
            if (FXiMatiereCursus->NumeroMatiereDeMatiereCursusNumero(mc) == ANumeroMatiere)
                return true;
    return false;
}

// ---- checks before changes

bool TRequetesCursus::VerificationMatiereExisteDansLesCursus(uint32_t ANumeroMatiere,
                                                             const std::vector<uint32_t>& ATableauCursus) const
{
    // The cursus's own subjects are checked for the whole list before any module is read, so the
    // longer walk through the modules happens only when the first pass finds nothing.
    for (uint32_t cursus : ATableauCursus)
        if (FXiMatiereCursus->IlYAUneMatiereCursusDeMatiere(MatieresCursusDe(cursus, TypeGenreApport::ApportCursus),
                                                            ANumeroMatiere))
            return true;
    for (uint32_t cursus : ATableauCursus)
        for (uint32_t module : ModulesDuCursus(cursus))
            if (FXiMatiereCursus->IlYAUneMatiereCursusDeMatiere(
                    MatieresCursusDe(module, TypeGenreApport::ApportModule), ANumeroMatiere))
                return true;
    return false;
}

bool TRequetesCursus::VerificationLibelleExisteDansLesCursus(const QString& ALibelle,
                                                             const std::vector<uint32_t>& ATableauCursus) const
{
    const std::vector<uint32_t> libelles = FXiLibelleMatiereCursus->NumerosArticlesDeLibelle(ALibelle);
    // No label has this text, so no subject-cursus can carry it and the walk through the cursus
    // and their modules is skipped.
    if (libelles.empty())
        return false;
    for (uint32_t cursus : ATableauCursus)
        if (PorteUnLibelle(MatieresCursusAvecModules(cursus, TypeGenreApport::ApportCursus, true), libelles))
            return true;
    return false;
}

bool TRequetesCursus::VerificationLibelleExisteDansLeModule(const QString& ALibelle, uint32_t ANumeroModule) const
{
    const std::vector<uint32_t> libelles = FXiLibelleMatiereCursus->NumerosArticlesDeLibelle(ALibelle);
    // The emptiness test comes first so that the module's subject-cursus are not read when no
    // label has the text.
    return !libelles.empty() && PorteUnLibelle(MatieresCursusDe(ANumeroModule, TypeGenreApport::ApportModule), libelles);
}

} // namespace orv
