// The subject-in-cursus service: entries of cursus and modules, elective labels and quotas.

#include "services/cursus/ServiceMatiereCursus.h"

#include "business/services/ResultatsServices.h"
#include "data/base/ResultatsBase.h"
#include "data/xi/Xi.h"
#include "domain/cursus/ApportCursus.h"
#include "domain/cursus/GenreApport.h"
#include "domain/cursus/MatiereCursus.h"
#include "domain/cursus/PersonnalisationCursus.h"
#include "domain/cursus/RelationCursusModule.h"
#include "domain/matieres/Matiere.h"
#include "domain/matieres/TypologieCours.h"
#include "services/base/DroitsParGenre.h"
#include "services/base/OperationsService.h"
#include "services/base/ResultatsBaseOV.h"
#include "services/cursus/BoucleTableau.h"
#include "services/ressources/RefusService.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/requetes/RequetesCursus.h"

#include <algorithm>
#include <map>

namespace orv {

using namespace servicescursus;

void TServiceMatiereCursus::DefinirProxies()
{
    EnregistrerServiceLocal(IServiceMatiereCursus::IID);
}

// Picks the table that ANumeroElement refers to, since the same number can mean a cursus or a
// module depending on the genre. Callers use it to check the reference and to give table
// operations the table their numbers belong to.
TXiClientServeur_* TServiceMatiereCursus::TableElement(TypeGenreApport AGenre) const
{
    return FBaseXiOV->InfoParGenre()->TableDuGenre(TypeInfoGenreApport(), uint32_t(AGenre));
}

// Gives the cursus in which a change to the element will be felt, so that uniqueness checks cover
// them all. Cursus 12 gives {12}; a module 5 attached to cursus 3 and 8 gives {3, 8}. A module
// attached to no cursus has no relation to return, so a check that must also hold for the module
// itself needs its own query, as ModifierTableauLibelles does.
TTableauNumeros TServiceMatiereCursus::CursusConcernes(TypeGenreApport AGenre, uint32_t ANumeroElement) const
{
    if (AGenre == TypeGenreApport::ApportCursus)
        return {ANumeroElement};
    return FBaseXiOV->XiRelationCursusModule()->NumerosCursusDeModuleNumero(ANumeroElement);
}

void TServiceMatiereCursus::VerifierDroitModification() const
{
    VerifierDroit(Droits(), &TypeDroitsFonctionnels::ModificationDeCursus);
}

// Creates the label without checking rights, which is left to the callers: CreerLibelle and
// AjouterMatieresPourElementsDuGenre require the modification right, while a duplication requires
// the creation right. Nor does it look for another label with the same text; a caller that needs
// uniqueness must test it first.
uint32_t TServiceMatiereCursus::NouveauLibelle(const QString& ALibelle, double AECTS)
{
    // Labels are shown and compared by their text: an empty one would group nothing visible.
    if (ALibelle.isEmpty())
        Refuser<TResultatBaseCreationImpossible>();
    TXiLibelleMatiereCursus* libelles = FBaseXiOV->XiLibelleMatiereCursus();
    TypeLibelleMatiereCursus l;
    libelles->InitialiserArticle(l);
    l.Libelle = ALibelle;
    l.ECTS = AECTS;
    return libelles->CreerCS(l);
}

void TServiceMatiereCursus::CreerLibelle(const QString& ALibelle, double AECTS, uint32_t& ANumeroCree)
{
    VerifierDroitModification();
    ANumeroCree = NouveauLibelle(ALibelle, AECTS);
}

// Creates one entry linking a subject to a cursus or a module. ANumeroCree is written only once
// the article has been created, so a refusal leaves the caller's value as it was. ANumeroLibelle
// is stored as received, with no reference check here; 0 stands for an entry without a label.
void TServiceMatiereCursus::CreerPourLElementDuGenre(uint32_t ANumeroMatiere, TypeGenreApport AGenre,
                                                     uint32_t ANumeroElement, TypeNatureApport ANature, double AECTS,
                                                     uint32_t ANumeroLibelle, uint32_t& ANumeroCree)
{
    ExecuterDansTransaction(*this, true, [&] {
        TXiMatiereCursus* matieresCursus = FBaseXiOV->XiMatiereCursus();
        TypeMatiereCursus mc;
        matieresCursus->InitialiserArticle(mc);
        // Both references are checked before the right and before the duplicate query, so that
        // query works on a subject and an element that have passed the check.
        TXi::VerifierReference(FBaseXiOV->XiMatiere(), ANumeroMatiere, false);
        TXi::VerifierReference(TableElement(AGenre), ANumeroElement, false);
        VerifierDroitModification();
        // A subject may appear once in a cursus, whether directly or through a module. When module
        // 5 belongs to cursus 3 and 8, a subject already present in 8 blocks the addition to the
        // module even if 3 doesn't have it.
        if (FBaseXiOV->RequetesCursus()->VerificationMatiereExisteDansLesCursus(ANumeroMatiere,
                                                                               CursusConcernes(AGenre, ANumeroElement)))
            Refuser<TResultatBaseMatiereExisteDansCursus>();
        mc.GenreApport = AGenre;
        mc.NumeroElement = ANumeroElement;
        mc.NumeroMatiere = ANumeroMatiere;
        mc.Nature = ANature;
        mc.NumeroLibelle = ANumeroLibelle;
        mc.ECTS = AECTS;
        ANumeroCree = matieresCursus->CreerCS(mc);
    });
}

// Crosses the two tables: 2 elements and 3 subjects make 6 steps, each creating one entry through
// CreerPourLElementDuGenre. The label is settled once per element, before its subjects, so that
// the entries made for that element share it. ALibelle matters only for the nature NA_AuChoix;
// with another nature the entries get label 0.
IPtr<IResultat> TServiceMatiereCursus::AjouterMatieresPourElementsDuGenre(const TTableauNumeros& ATableauMatieres,
                                                                         TypeGenreApport AGenre,
                                                                         const TTableauNumeros& ATableauElements,
                                                                         TypeNatureApport ANature,
                                                                         const QString& ALibelle, double AECTS,
                                                                         TOption AOption)
{
    VerifierDroitModification();
    // Leaving here also avoids creating labels that no entry would use, since the loop below makes
    // the label before it looks at the subjects.
    if (ATableauMatieres.empty())
        return {};
    TRequetesCursus* requetes = FBaseXiOV->RequetesCursus();
    return ExecuterBoucleTableau(*this, TableElement(AGenre), G::Creation, AOption, [&](auto& c) {
        for (uint32_t element : ATableauElements) {
            // The element's label of that text, made at first need; a text another label of the
            // cursus concerned already carries ends the whole call.
            uint32_t libelle = 0;
            if (ANature == TypeNatureApport::NA_AuChoix) {
                // The element's own label is looked up first because reusing it is allowed. The
                // wider check that follows would also meet that text and refuse it, so it runs
                // only when the element has no such label.
                libelle = requetes->NumeroLibelleMatiereAuChoixDeNomPourLElementDuGenre(element, AGenre, ALibelle);
                if (libelle == 0) {
                    if (requetes->VerificationLibelleExisteDansLesCursus(ALibelle, CursusConcernes(AGenre, element)))
                        Refuser<TResultatBaseLibelleMatiereExisteDansCursus>();
                    // The label starts with 0 ECTS; the AECTS received goes to each entry instead.
                    libelle = NouveauLibelle(ALibelle, 0);
                }
            }
            // Steps are recorded under the element's number, not the subject's, to match the table
            // given to ExecuterBoucleTableau. An element can therefore come up several times, once
            // per subject.
            for (uint32_t matiere : ATableauMatieres)
                ExecuterEtape(c, element, AOption, [&] {
                    uint32_t cree = 0;
                    CreerPourLElementDuGenre(matiere, AGenre, element, ANature, AECTS, libelle, cree);
                });
        }
    });
}

// Adds and removes subjects under existing labels. The element is read from each label while
// AGenre comes from the caller, so AGenre must be the genre of the element that owns the labels.
// Here the steps are recorded under the subject's number, hence the subject table given to the
// loop.
IPtr<IResultat> TServiceMatiereCursus::ModifierMatieresDesLibelles(const TTableauNumeros& ATableauMatieresAjoutees,
                                                                  const TTableauNumeros& ATableauMatieresEnlevees,
                                                                  TypeGenreApport AGenre,
                                                                  const TTableauNumeros& ATableauLibelles,
                                                                  TOption AOption)
{
    VerifierDroitModification();
    if (ATableauMatieresAjoutees.empty() && ATableauMatieresEnlevees.empty())
        return {};
    return ExecuterBoucleTableau(*this, FBaseXiOV->XiMatiere(), G::Modification, AOption, [&](auto& c) {
        for (uint32_t libelle : ATableauLibelles) {
            const uint32_t element = FBaseXiOV->RequetesCursus()->NumeroElementDeLibelleMatiereCursus(libelle);
            // Additions must come before removals. Take a label with one entry, for subject A, to
            // be replaced by B: removing A first would delete the last entry and the label with
            // it, and B would then be created with the number of a label that is gone.
            for (uint32_t matiere : ATableauMatieresAjoutees)
                ExecuterEtape(c, matiere, AOption, [&] {
                    uint32_t cree = 0;
                    CreerPourLElementDuGenre(matiere, AGenre, element, TypeNatureApport::NA_AuChoix, 0, libelle, cree);
                });
            for (uint32_t matiere : ATableauMatieresEnlevees)
                ExecuterEtape(c, matiere, AOption,
                              [&] { SupprimerApportDeLElementDuGenreEtMatiere(element, AGenre, matiere); });
        }
    });
}

// Copies the entries of one element to another of the same genre, with their labels and quotas. It
// writes the articles directly rather than through CreerPourLElementDuGenre, which would ask for
// the modification right and run the duplicate check. The personalisations attached to the source
// quotas are not copied.
void TServiceMatiereCursus::DupliquerLesMatieresDeLElementDuGenre(uint32_t ANumeroElementADupliquer,
                                                                  TypeGenreApport AGenre, uint32_t ANouvelElement)
{
    // A duplication makes entries for a new cursus or module: the creation right.
    VerifierDroit(Droits(), &TypeDroitsFonctionnels::CreationDeCursus);
    ExecuterDansTransaction(*this, true, [&] {
        TXiMatiereCursus* matieresCursus = FBaseXiOV->XiMatiereCursus();
        TXiLibelleMatiereCursus* libelles = FBaseXiOV->XiLibelleMatiereCursus();
        TXiApportCursus* quotas = FBaseXiOV->XiApportCursus();
        TTableauNumeros origines = matieresCursus->NumerosArticlesDElementNumeroEtGenre(ANumeroElementADupliquer, AGenre);
        // Sorting makes the copies, and the labels made along the way, appear in ascending order
        // of the source entry numbers.
        std::sort(origines.begin(), origines.end());
        // The entries that shared a label share its one copy.
        std::map<uint32_t, uint32_t> copiesLibelles;
        for (uint32_t origine : origines) {
            const TypeMatiereCursus o = matieresCursus->Get(origine);
            uint32_t libelle = 0;
            // Labels are copied, not shared with the source: a label leads back to a single
            // element, and renaming it would otherwise change both. If entries 10 and 11 use label
            // 5 and entry 12 uses label 6, two labels are created, and the copies of 10 and 11 get
            // the same one. An entry of another nature is copied with label 0.
            if (o.Nature == TypeNatureApport::NA_AuChoix && o.NumeroLibelle != 0) {
                auto it = copiesLibelles.find(o.NumeroLibelle);
                if (it == copiesLibelles.end()) {
                    const TypeLibelleMatiereCursus l = libelles->Get(o.NumeroLibelle);
                    libelle = NouveauLibelle(l.Libelle, l.ECTS);
                    copiesLibelles.emplace(o.NumeroLibelle, libelle);
                } else {
                    libelle = it->second;
                }
            }
            TypeMatiereCursus copie;
            matieresCursus->InitialiserArticle(copie);
            copie.NumeroMatiere = o.NumeroMatiere;
            copie.GenreApport = AGenre;
            copie.NumeroElement = ANouvelElement;
            copie.Nature = o.Nature;
            copie.NumeroLibelle = libelle;
            copie.ECTS = o.ECTS;
            const uint32_t nouvelle = matieresCursus->CreerCS(copie);
            ExecuterDansTransaction(*this, true, [&] {
                // The quotas hang from the entry's number, so they can be copied only after
                // CreerCS has given the new one. Type and duration are kept; only the owning entry
                // changes.
                for (uint32_t q : quotas->NumerosArticlesDeMatiereCursusNumero(origine)) {
                    const TypeApportCursus a = quotas->Get(q);
                    TypeApportCursus c;
                    quotas->InitialiserArticle(c);
                    c.NumeroMatiereCursus = nouvelle;
                    c.NumeroType = a.NumeroType;
                    c.QuotiteMatiere = a.QuotiteMatiere;
                    quotas->CreerCS(c);
                }
            });
        }
    });
}

// Reads the whole article, changes two fields and writes it back, so the subject, the element and
// the label number stay as they were.
void TServiceMatiereCursus::ModifierNatureEtECTS(uint32_t ANumeroMatiereCursus, TypeNatureApport ANature, double AECTS)
{
    VerifierDroitModification();
    TXiMatiereCursus* matieresCursus = FBaseXiOV->XiMatiereCursus();
    VerifierModifiable(matieresCursus, ANumeroMatiereCursus);
    TypeMatiereCursus mc = matieresCursus->Get(ANumeroMatiereCursus);
    mc.Nature = ANature;
    mc.ECTS = AECTS;
    matieresCursus->ModifierCS(ANumeroMatiereCursus, mc);
}

// Sets the duration of one course type for an entry, keeping at most one quota article per entry
// and type. A duration of 0 is represented by the absence of an article. With no article and a
// duration of 60, one is created and its number returned; with an existing article 7, a duration
// of 90 updates it and returns 7; with no article and 0, nothing is written and ANumeroCree is 0.
void TServiceMatiereCursus::ModifierQuotite(uint32_t ANumeroMatiereCursus, uint32_t ANumeroType, int32_t ADuree,
                                            uint32_t& ANumeroCree)
{
    VerifierDroitModification();
    TXi::VerifierReference(FBaseXiOV->XiMatiereCursus(), ANumeroMatiereCursus, false);
    TXi::VerifierReference(FBaseXiOV->XiTypologieCours(), ANumeroType, false);
    TXiApportCursus* quotas = FBaseXiOV->XiApportCursus();
    const uint32_t existant = quotas->NumeroArticleDeMatiereCursusEtType(ANumeroMatiereCursus, ANumeroType);
    ANumeroCree = existant;
    if (existant != 0 && ADuree != 0) {
        TypeApportCursus a = quotas->Get(existant);
        a.QuotiteMatiere = ADuree;
        quotas->ModifierCS(existant, a);
    } else if (existant != 0) {
        // The removal goes through EnleverApportCursus because personalisations may point to this
        // quota and have to go with it.
        EnleverApportCursus(existant);
    } else if (ADuree != 0) {
        TypeApportCursus a;
        quotas->InitialiserArticle(a);
        a.NumeroMatiereCursus = ANumeroMatiereCursus;
        a.NumeroType = ANumeroType;
        a.QuotiteMatiere = ADuree;
        ANumeroCree = quotas->CreerCS(a);
    }
}

// The right is checked by ModifierQuotite for each entry. The numbers of any quotas created are
// dropped, since the result reports on the entries.
IPtr<IResultat> TServiceMatiereCursus::ModifierQuotitesPourTableau(const TTableauNumeros& ATableauMatieresCursus,
                                                                  uint32_t ANumeroType, int32_t ADuree, TOption AOption)
{
    return ExecuterOperationTableau(*this, FBaseXiOV->XiMatiereCursus(), ATableauMatieresCursus, G::Modification,
                                    AOption, [&](uint32_t n) {
                                        uint32_t cree = 0;
                                        ModifierQuotite(n, ANumeroType, ADuree, cree);
                                    });
}

// Gives the same text to several labels. AGenreApport must be the genre of the elements owning
// them, because it decides how the element number read from each label is interpreted.
IPtr<IResultat> TServiceMatiereCursus::ModifierTableauLibelles(const TTableauNumeros& ATableauLibelles,
                                                              const QString& ALibelle, TypeGenreApport AGenreApport,
                                                              TOption AOption)
{
    TXiLibelleMatiereCursus* libelles = FBaseXiOV->XiLibelleMatiereCursus();
    TRequetesCursus* requetes = FBaseXiOV->RequetesCursus();
    return ExecuterOperationTableau(*this, libelles, ATableauLibelles, G::Modification, AOption, [&](uint32_t n) {
        VerifierDroitModification();
        TypeLibelleMatiereCursus l = libelles->Get(n);
        // An unchanged text has to leave before the uniqueness checks, which would find the label
        // itself and refuse it.
        if (l.Libelle == ALibelle)
            return;
        // A label is never empty, whatever changes it.
        if (ALibelle.isEmpty())
            Refuser<TResultatBaseModificationImpossible>();
        const uint32_t element = requetes->NumeroElementDeLibelleMatiereCursus(n);
        // The module is tested by itself as well as through its cursus: a module attached to none
        // gives an empty list to the check below, which then has no cursus to search.
        if (AGenreApport == TypeGenreApport::ApportModule && requetes->VerificationLibelleExisteDansLeModule(ALibelle, element))
            Refuser<TResultatBaseLibelleMatiereExisteDansCursus>();
        if (requetes->VerificationLibelleExisteDansLesCursus(ALibelle, CursusConcernes(AGenreApport, element)))
            Refuser<TResultatBaseLibelleMatiereExisteDansCursus>();
        VerifierModifiable(libelles, n);
        l.Libelle = ALibelle;
        libelles->ModifierCS(n, l);
    });
}

// Changes the nature alone; the entry's ECTS and label number are written back as read.
IPtr<IResultat> TServiceMatiereCursus::ModifierNaturePourTableau(const TTableauNumeros& ATableauMatieresCursus,
                                                                TypeNatureApport ANature, TOption AOption)
{
    TXiMatiereCursus* matieresCursus = FBaseXiOV->XiMatiereCursus();
    return ExecuterOperationTableau(*this, matieresCursus, ATableauMatieresCursus, G::Modification, AOption,
                                    [&](uint32_t n) {
                                        VerifierDroitModification();
                                        VerifierModifiable(matieresCursus, n);
                                        TypeMatiereCursus mc = matieresCursus->Get(n);
                                        mc.Nature = ANature;
                                        matieresCursus->ModifierCS(n, mc);
                                    });
}

IPtr<IResultat> TServiceMatiereCursus::ModifierECTSPourTableau(const TTableauNumeros& ATableauMatieresCursus,
                                                              double AECTS, TOption AOption)
{
    TXiMatiereCursus* matieresCursus = FBaseXiOV->XiMatiereCursus();
    return ExecuterOperationTableau(*this, matieresCursus, ATableauMatieresCursus, G::Modification, AOption,
                                    [&](uint32_t n) {
                                        VerifierDroitModification();
                                        VerifierModifiable(matieresCursus, n);
                                        TypeMatiereCursus mc = matieresCursus->Get(n);
                                        mc.ECTS = AECTS;
                                        matieresCursus->ModifierCS(n, mc);
                                    });
}

// Sets the ECTS held by the labels themselves. The entries under them have their own ECTS field,
// which ModifierECTSPourTableau changes and this method leaves alone.
IPtr<IResultat> TServiceMatiereCursus::ModifierECTSPourTableauLibelles(const TTableauNumeros& ATableauLibelles,
                                                                      double AECTS, TOption AOption)
{
    TXiLibelleMatiereCursus* libelles = FBaseXiOV->XiLibelleMatiereCursus();
    return ExecuterOperationTableau(*this, libelles, ATableauLibelles, G::Modification, AOption, [&](uint32_t n) {
        VerifierDroitModification();
        VerifierModifiable(libelles, n);
        TypeLibelleMatiereCursus l = libelles->Get(n);
        l.ECTS = AECTS;
        libelles->ModifierCS(n, l);
    });
}

// Deletes an entry with what depends on it: first its quotas, which take their personalisations
// along, then the entry, then its label if no other entry uses it. Everything runs in one
// transaction, so these deletions belong together.
void TServiceMatiereCursus::Supprimer(uint32_t ANumeroMatiereCursus)
{
    TXiMatiereCursus* matieresCursus = FBaseXiOV->XiMatiereCursus();
    ExecuterDansTransaction(*this, true, [&] {
        VerifierSupprimable(matieresCursus, ANumeroMatiereCursus);
        VerifierDroitModification();
        // Read before anything is destroyed, because the label number is still needed after the
        // entry has gone.
        const TypeMatiereCursus mc = matieresCursus->Get(ANumeroMatiereCursus);
        (void)EnleverTableauApportsCursus(FBaseXiOV->XiApportCursus()->NumerosArticlesDeMatiereCursusNumero(ANumeroMatiereCursus),
                                          Annuler);
        // A label lives as long as one entry uses it.
        const bool dernierDuLibelle =
            mc.NumeroLibelle != 0 && matieresCursus->NumerosArticlesDeLibelleNumero(mc.NumeroLibelle).size() == 1;
        // The entry must be destroyed before SupprimerLibelle is called. That method deletes the
        // entries still attached to the label by calling back here; if this one were still
        // present, the two would call each other without end.
        matieresCursus->DetruireCS(ANumeroMatiereCursus);
        if (dernierDuLibelle)
            SupprimerLibelle(mc.NumeroLibelle);
    });
}

// Deletes a label and the entries using it. With two entries, the first deletion still counts 2
// users and leaves the label; the second counts 1 and calls this method again from Supprimer. That
// inner call finds no entries and destroys the label, which is why the outer one tests for
// existence before destroying it. For a label with no entries, the outer call destroys it
// directly.
void TServiceMatiereCursus::SupprimerLibelle(uint32_t ANumeroLibelle)
{
    TXiLibelleMatiereCursus* libelles = FBaseXiOV->XiLibelleMatiereCursus();
    VerifierSupprimable(libelles, ANumeroLibelle);
    ExecuterDansTransaction(*this, true, [&] {
        VerifierDroitModification();
        TXi::VerifierReference(libelles, ANumeroLibelle, false);
        (void)SupprimerTableau(FBaseXiOV->XiMatiereCursus()->NumerosArticlesDeLibelleNumero(ANumeroLibelle), Annuler);
        // The last entry's deletion may have taken the label with it.
        if (libelles->Existe(ANumeroLibelle))
            libelles->DetruireCS(ANumeroLibelle);
    });
}

IPtr<IResultat> TServiceMatiereCursus::SupprimerTableau(const TTableauNumeros& ATableauMatieresCursus, TOption AOption)
{
    return ExecuterOperationTableau(*this, FBaseXiOV->XiMatiereCursus(), ATableauMatieresCursus, G::Suppression,
                                    AOption, [&](uint32_t n) { Supprimer(n); });
}

// Deletes the entries listed, then the labels listed, and counts failures in ANombreEchecs. The
// order matters for the count: entries already deleted in the first pass are no longer attached to
// a label when the second one runs.
void TServiceMatiereCursus::SupprimerMatieresPourTableau(const TTableauNumeros& ATableauMatieresCursus,
                                                         const TTableauNumeros& ATableauLibelles,
                                                         uint32_t& ANombreEchecs, TOption AOption)
{
    // Set before the right check so that a refusal leaves 0 rather than whatever the caller's
    // variable held.
    ANombreEchecs = 0;
    VerifierDroitModification();
    // A result that is null or of another type counts as no failure.
    const auto echecs = [](const IPtr<IResultat>& r) -> uint32_t {
        auto* t = dynamic_cast<IResultatOperationTableau*>(r.get());
        return t ? uint32_t(t->NombreEchecs()) : 0;
    };
    ANombreEchecs = echecs(SupprimerTableau(ATableauMatieresCursus, AOption));

    TXiLibelleMatiereCursus* libelles = FBaseXiOV->XiLibelleMatiereCursus();
    // Deleting the entries may already have taken some of these labels away, so those that no
    // longer exist are dropped first.
    TTableauNumeros restants = libelles->EnleverNumerosInexistants(ATableauLibelles);
    // std::unique removes only adjacent duplicates, hence the sort. A label listed twice would
    // otherwise be deleted twice, and its remaining entries counted twice below.
    std::sort(restants.begin(), restants.end());
    restants.erase(std::unique(restants.begin(), restants.end()), restants.end());
    const IPtr<IResultat> r = ExecuterOperationTableau(*this, libelles, restants, G::Suppression, AOption,
                                                       [&](uint32_t n) { SupprimerLibelle(n); });
    // A label that could not go counts for each entry still using it.
    if (echecs(r) == 0)
        return;
    // A label still present with 3 entries adds 3 to the count, not 1; one left without entries
    // adds nothing.
    for (uint32_t libelle : restants)
        if (libelles->Existe(libelle))
            ANombreEchecs += uint32_t(FBaseXiOV->XiMatiereCursus()->NumerosArticlesDeLibelleNumero(libelle).size());
}

// Empties a cursus or a module of its entries, whatever their nature. Labels go along with their
// last entry through Supprimer, and the element itself stays. The result of the table operation is
// not passed on to the caller.
void TServiceMatiereCursus::SupprimerApportsDeLElementDuGenre(TypeGenreApport AGenre, uint32_t ANumeroElement,
                                                             TOption AOption)
{
    TXi::VerifierReference(TableElement(AGenre), ANumeroElement, false);
    (void)SupprimerTableau(FBaseXiOV->XiMatiereCursus()->NumerosArticlesDElementNumeroEtGenre(ANumeroElement, AGenre),
                           AOption);
}

// Finds the entry from its genre, element and subject, then hands it to Supprimer, which checks
// the right and deletes the quotas and, if need be, the label.
void TServiceMatiereCursus::SupprimerApportDeLElementDuGenreEtMatiere(uint32_t ANumeroElement, TypeGenreApport AGenre,
                                                                     uint32_t ANumeroMatiere)
{
    TXi::VerifierReference(TableElement(AGenre), ANumeroElement, false);
    Supprimer(FBaseXiOV->XiMatiereCursus()->NumeroArticleDeGenreElementEtMatiere(AGenre, ANumeroElement, ANumeroMatiere));
}

// The numbers processed are subjects, not entries, so the result is reported against the subject
// table. The element is checked again for each subject.
IPtr<IResultat> TServiceMatiereCursus::SupprimerApportsDeLElementDuGenreEtTableauMatieres(
    const TTableauNumeros& ATableauMatieres, uint32_t ANumeroElement, TypeGenreApport AGenre, TOption AOption)
{
    return ExecuterOperationTableau(*this, FBaseXiOV->XiMatiere(), ATableauMatieres, G::Suppression, AOption,
                                    [&](uint32_t n) { SupprimerApportDeLElementDuGenreEtMatiere(ANumeroElement, AGenre, n); });
}

// Deletes a quota together with the personalisations that refer to it. They go first, so that none
// is left pointing to a quota that no longer exists, and the transaction keeps the deletions
// together. Supprimer reaches this through EnleverTableauApportsCursus, and ModifierQuotite calls
// it when a duration falls to 0.
void TServiceMatiereCursus::EnleverApportCursus(uint32_t ANumeroApportCursus)
{
    ExecuterDansTransaction(*this, true, [&] {
        VerifierDroitModification();
        VerifierSupprimable(FBaseXiOV->XiApportCursus(), ANumeroApportCursus);
        TXiPersonnalisationCursus* coches = FBaseXiOV->XiPersonnalisationCursus();
        for (uint32_t p : coches->NumerosArticlesDApportCursusNumero(ANumeroApportCursus))
            coches->DetruireCS(p);
        FBaseXiOV->XiApportCursus()->DetruireCS(ANumeroApportCursus);
    });
}

IPtr<IResultat> TServiceMatiereCursus::EnleverTableauApportsCursus(const TTableauNumeros& ATableauApportsCursus,
                                                                  TOption AOption)
{
    return ExecuterOperationTableau(*this, FBaseXiOV->XiApportCursus(), ATableauApportsCursus, G::Suppression, AOption,
                                    [&](uint32_t n) { EnleverApportCursus(n); });
}

} // namespace orv
