/*
 * Runs one operation over a batch of courses and then brings the course sheet and the display up
 * to date. A protection check may refuse the batch before anything is touched. Otherwise the batch
 * and the sheet's parent courses are worked out, the sheet is hidden, and each course is made
 * current and handed to the operation. The changed courses are collected on the way for the report
 * or the reload. The current course of the table is shared state that both the check and the run
 * move, so each holds a cursor guard.
 */
#include "screens/planning/traitements/SupTraiterCours.h"

#include "business/parcours/GardeCurseur.h"
#include "business/relations/Protections.h"
#include "business/textes/ListesCours.h"
#include "data/xi/XiCourant.h"
#include "domain/cours/Cours.h"
#include "operations/cours/BilanOperationsCours.h"
#include "operations/cours/ContexteOperationsCours.h"
#include "operations/cours/SelectionFicheCours.h"
#include "operations/fiche/FicheCours.h"
#include "operations/fiche/ListesCoursFiche.h"
#include "platform/rtl/Possede.h"
#include "runtime/application/Dialogues.h"
#include "runtime/application/PatienceVisible.h"
#include "runtime/traduction/TxtOuDefaut.h"
#include "timetable/base/BaseXiOV.h"
#include "values/conteneurs/TypeTableauIndices.h"

#include <QCoreApplication>

#include <algorithm>
#include <memory>
#include <set>

namespace orv {

namespace {

// The defaults are narrow literals with accented letters, hence the explicit UTF-8 decoding.
QString TexteTraiterCours(QStringView ACle, const char* ADefaut)
{
    return TxtOuDefaut(ACle, QString::fromUtf8(ADefaut));
}

// Two domains meet when their masks share at least one bit: 0b0110 and 0b0100 do, 0b0110 and
// 0b1001 do not.
bool DansDomaineTraiterCours(const TypeDomaine& A, const TypeDomaine& B)
{
    return (A.Masquee() & B.Masquee()) != 0;
}

// The courses of the course table concerned by a batch that is neither the sheet nor the list
// filter: those meeting the processing weeks, extracted and visible when the list is asked.
std::vector<uint32_t> CoursConcernesTable(TBaseXiOV& ABase, const TypeDomaine& ATraitement, bool AFiltreListe)
{
    std::vector<uint32_t> r;
    for (auto it = ABase.XiCours()->Numeros(); it.Suivant();) {
        TypeCours c;
        // A number whose record cannot be read is left out rather than failing the whole scan.
        if (!ABase.XiCours()->TryGet(it.Courant(), c))
            continue;
        if (!DansDomaineTraiterCours(c.DomainePotentiel, ATraitement))
            continue;
        if (AFiltreListe && !(c.EstExtrait && c.EstVisualisable))
            continue;
        r.push_back(it.Courant());
    }
    return r;
}

// The set's order carries over: ascending numbers, each once.
std::vector<uint32_t> VersTableau(const std::set<uint32_t>& AEnsemble)
{
    return {AEnsemble.begin(), AEnsemble.end()};
}

// The batch: the sheet's courses or the list's selection with parents replaced by their
// children, else every course of the table in creation order.
std::vector<uint32_t> LotTraiterCours(TContexteOperationsCours& AContexte, TBaseXiOV& ABase,
                                      const std::vector<uint32_t>& AFiche, const TOptionsTraiterCours& AOptions)
{
    // Tested first, so the sheet wins when both sources are asked for.
    if (AOptions.DepuisFiche)
        return RemplacerCoursPeresParLeursFils(ABase, AFiche);
    if (AOptions.DepuisListe)
        return RemplacerCoursPeresParLeursFils(ABase, VersTableau(AContexte.Ecrans.SelectionListeCours()));
    // The numbers are copied out, so no table iterator stays open while the operation runs on the
    // courses.
    std::vector<uint32_t> tous;
    for (auto it = ABase.XiCours()->Numeros(); it.Suivant();)
        tous.push_back(it.Courant());
    return tous;
}

// The progress box of the batch, closed on every way out.
class TProgressionTraiterCours
{
public:
    TProgressionTraiterCours(IEcransOperationsCours& AEcrans, bool AAfficher, int32_t AMaximum)
        : FEcrans(AEcrans), FAfficher(AAfficher), FMaximum(AMaximum)
    {
        if (FAfficher)
            FEcrans.DebuterPatience(TexteTraiterCours(u"SupConstTraitement_en_cours_...7", "Traitement en cours..."),
                                    AMaximum);
    }
    ~TProgressionTraiterCours() { Fermer(); }
    TProgressionTraiterCours(const TProgressionTraiterCours&) = delete;
    TProgressionTraiterCours& operator=(const TProgressionTraiterCours&) = delete;

    void Avancer()
    {
        // The position is capped at the announced maximum: after 3 steps of 3, a further call does
        // nothing.
        if (FAfficher && FPosition < FMaximum) {
            ++FPosition;
            FEcrans.AvancerPatience();
        }
    }
    void Fermer()
    {
        if (FAfficher)
            FEcrans.TerminerPatience();
        // Clearing the flag makes closing repeatable: the destructor calls this again after an
        // explicit close, and the box must be ended once only.
        FAfficher = false;
    }

private:
    IEcransOperationsCours& FEcrans;
    bool FAfficher;
    int32_t FMaximum;
    int32_t FPosition = 0;
};

} // namespace

bool CoursConcernesTousProteges(TBaseXiOV& ABase, TContexteOperationsCours& AContexte,
                                const TOptionsTraiterCours& AOptions)
{
    // Without the refusal bit no course is looked at and no message can appear.
    if ((AOptions.Options & KTraiterCoursRefusProteges) == 0)
        return false;
    TBaseXiOV& base = ABase;
    uint32_t concernes = 0;
    // Starts true and falls at the first unprotected course, so a scan that meets no course leaves
    // it true and ends in the message for an empty batch.
    bool tousProteges = true;
    if (AOptions.DepuisFiche) {
        const TypeFicheCours* fiche = AContexte.Fiche;
        concernes = fiche ? uint32_t(fiche->Cours.size()) : 0;
        // A sheet of 3 courses is refused with 3 protected and let through with 2. An empty sheet
        // with a count of 0 is refused as concerning no course, while a missing sheet gives false
        // and is let through.
        tousProteges = fiche && int32_t(concernes) == fiche->NbCoursProteges;
    } else {
        const TypeDomaine traitement = AContexte.Parametres.DomaineTraitement();
        // Acceder below changes which course is current, so the guard is taken before the first
        // move and held for the whole scan.
        TGardeCurseur garde{base.XiCours()->_Courant()};
        for (uint32_t c : CoursConcernesTable(base, traitement, AOptions.DepuisListe)) {
            ++concernes;
            if (CoursProtegePourUtilisateurConnecte(base, c))
                continue;
            // The order of the conditions matters: the resource test reads the current course, so
            // it may run only once Acceder has succeeded on this one.
            if ((AOptions.Options & KTraiterCoursRessourcesProtegees) != 0 && base.XiCours()->_Courant()->Acceder(c)
                && CoursCourantAUneRessourceProtegee(base, traitement))
                continue;
            // One unprotected course is enough to let the batch run. The count is then partial,
            // but it is only read when the scan went to its end.
            tousProteges = false;
            break;
        }
    }
    if (!tousProteges)
        return false;
    // A batch that concerns no course is refused all the same, but it says so rather than
    // calling every course protected.
    if (concernes == 0)
        AContexte.Dialogues.Information(
            TexteTraiterCours(u"SupTraiterCoursAucunCoursConcerne", "Aucun cours n'est concerné par cette opération."));
    else if (concernes == 1)
        AContexte.Dialogues.Information(TexteTraiterCours(
            u"SupTraiterCoursOperInterditeCoursProtege", "Opération interdite : ce cours est protégé."));
    else
        AContexte.Dialogues.Information(TexteTraiterCours(
            u"SupTraiterCoursOpersInterditesCoursProtege", "Opérations interdites : ces cours sont protégés."));
    return true;
}

bool TraiterCours(TBaseXiOV& ABase, TContexteOperationsCours& AContexte, const TOperationTraiterCours& AOperation,
                  const std::function<void()>& AApresOperation, const TOptionsTraiterCours& AOptions)
{
    // Checked before the sheet is hidden, so a refused batch leaves the screens as they were.
    if (CoursConcernesTousProteges(ABase, AContexte, AOptions))
        return false;
    TBaseXiOV& base = ABase;
    TGardeCurseur garde{base.XiCours()->_Courant()};

    const std::vector<uint32_t> fiche =
        AContexte.Fiche ? ListerCoursFicheSansFilsRedondants(*AContexte.Fiche) : std::vector<uint32_t>();
    TypeTableauIndices ficheIndices;
    (void)TableauIndicesDepuisTableau(ficheIndices, fiche);
    // The parents are taken before the operation can change the courses, and are combined with the
    // sheet's list once the run is over.
    const TypeTableauIndices peres = TCours::CoursPeresDeListeCours(base, ficheIndices, false);
    const std::vector<uint32_t> lot = LotTraiterCours(AContexte, base, fiche, AOptions);

    AContexte.Ecrans.MasquerFicheCours();
    std::vector<uint32_t> modifies;
    {
        TProgressionTraiterCours progression(AContexte.Ecrans, AOptions.AvecProgression, int32_t(lot.size()));
        for (uint32_t c : lot) {
            // The handlers run here may move the current course, so Acceder must come after this
            // call, on every turn.
            QCoreApplication::processEvents();
            // A course that cannot be reached, an empty operation and an answer of false all count
            // as unchanged; the progress advances all the same.
            if (base.XiCours()->_Courant()->Acceder(c) && AOperation && AOperation(c))
                modifies.push_back(c);
            progression.Avancer();
        }
    }
    // Called once, even when no course changed, and after the progress box has closed with its
    // block.
    if (AApresOperation)
        AApresOperation();
    TCours::CombinerListesCours(base, ficheIndices, peres);
    // Read back after the combination, so the reload works from the list as it stands then and not
    // from the one taken at the start.
    const std::vector<uint32_t> ficheApres = TableauIndicesVersCardinaux(ficheIndices);

    // For a batch of 5 with 2 changed, the report receives 2 and 5. SeulementModifies has no
    // effect on this branch.
    if (AOptions.AvecBilan)
        AfficherBilanOperationCours(AContexte, ficheApres, uint32_t(modifies.size()), uint32_t(lot.size()), true,
                                    false);
    else
        SelectionnerCoursDansFicheCours(AContexte, AOptions.SeulementModifies ? modifies : ficheApres, true, true);

    if (AOptions.AvecPatienceFinale) {
        // The box lives for this block only and is gone before the sheet's domains and
        // availabilities are recomputed.
        const TPatienceVisible patience(DonnerDialoguesApplication().CreerFichePatience(
            TexteTraiterCours(u"SupConstVeuillez_patienter...5", "Veuillez patienter..."), QString(), false, false,
            true));
        ActualiserApresOperationCours(AContexte, lot, true);
    }
    // The context may come without a sheet, as at the start of the run.
    if (AContexte.Fiche) {
        AContexte.Fiche->ActualiserDomaines(false);
        AContexte.Fiche->MAJDisponibilites();
    }
    AContexte.Ecrans.ActualiserAffichageCourant(true, false);
    // True means the batch ran, even if it was empty or changed nothing.
    return true;
}

} // namespace orv
