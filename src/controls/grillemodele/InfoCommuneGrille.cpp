/*
 * Keeps a grid's courses with what is shared around them: block marks, the diagnosis, and the move
 * and best-place markers. A course is owned either by FInfosCours, keyed by class and number, or
 * by FCoursPossedes, for temporaries outside that set; FCoursManuel, FCoursSimule and
 * FCoursNonPlace only point at it. Courses enter through EnregistrerInfoCours or the SetCours
 * methods, and LibererInfoCours drops the pointers and markers that name a course before freeing
 * it. The mark methods walk the set alone, so the blocks of a temporary course escape them.
 */
#include "controls/grillemodele/InfoCommuneGrille.h"

#include "controls/grillemodele/InfoCours.h"
#include "controls/grillemodele/Marqueur.h"
#include "platform/rtl/Possede.h"

#include <algorithm>
#include <initializer_list>
#include <typeindex>
#include <typeinfo>

namespace orv {


TInfoCommuneGrille::TInfoCommuneGrille(TFabriqueDiagnosticGrille AClasseDiagnostic)
    : FClasseDiagnostic(std::move(AClasseDiagnostic))
{
}

TInfoCommuneGrille::~TInfoCommuneGrille()
{
    // The notice goes out while courses and markers still exist. The set is emptied last because
    // letting the simulated course go can put it back there.
    NotifierDestruction();
    DetruireMarqueursDiagnostic();
    FInfosCours.clear();
}

bool TInfoCommuneGrille::EstMemeCours(uint32_t ANumero1, uint32_t ANumero2) const
{
    return ANumero1 == ANumero2;
}

TypeInfoTranche TInfoCommuneGrille::GetInfoTranche(int32_t ATranche) const
{
    TypeInfoTranche r;
    r.TexteCourt = QString::number(ATranche);
    r.TexteLong = QStringLiteral("Tranche ") + r.TexteCourt;
    r.Style = 0;
    r.AlignementSiHorizontal = Qt::AlignHCenter;
    r.AlignementIcone = TypeAlignementIcone::cIconeDroiteTexte;
    r.AlignementIconeSiHorizontal = TypeAlignementIcone::cIconeDroite;
    return r;
}

TypeInfoHoraire TInfoCommuneGrille::GetInfoHoraire(TypeHoraire AHoraire, TypeHoraire ADernierHoraire) const
{
    TypeInfoHoraire r;
    // A time past the last one is stored as the end of the time before it: with a last time of 9,
    // 10 is kept as the end of 9.
    if (AHoraire > ADernierHoraire) {
        r.RoleSequence = TypeRoleSequence::cSequenceDebut;
        r.StockageCommeFin = true;
        r.StockageHoraire = AHoraire - 1;
    } else {
        // Sequences are counted afresh from FRepriseSequence. With a size of 4 and a restart at
        // 10, time 6 gives k = 2 (cSequenceMoitie), 9 gives 1 (cSequenceAutre) and 10 gives 0
        // (cSequenceDebut). The floor of 1 avoids a modulo by zero; an odd size has no middle.
        const int32_t taille = std::max(FTailleSequenceMaster, 1);
        const int32_t k = AHoraire < FRepriseSequence ? AHoraire % taille : (AHoraire - FRepriseSequence) % taille;
        if (AHoraire == 0)
            r.RoleSequence = TypeRoleSequence::cSequenceDebutPlage;
        else if (k == 0)
            r.RoleSequence = TypeRoleSequence::cSequenceDebut;
        else if (2 * k == FTailleSequenceMaster)
            r.RoleSequence = TypeRoleSequence::cSequenceMoitie;
        else
            r.RoleSequence = TypeRoleSequence::cSequenceAutre;
        r.StockageCommeFin = false;
        r.StockageHoraire = AHoraire;
    }
    r.LabelDebut = GetLabelHoraire(r.StockageCommeFin, r.StockageHoraire);
    return r;
}

QString TInfoCommuneGrille::GetLabelHoraire(bool, TypeHoraire) const
{
    return QString();
}

void TInfoCommuneGrille::SetLabelHoraire(bool, TypeHoraire, const QString&) {}

QString TInfoCommuneGrille::GetInfoPlage(TypePlage APlage) const
{
    return QStringLiteral("Plage ") + QString::number(APlage);
}

void TInfoCommuneGrille::DoRecalculerSelection() {}

bool TInfoCommuneGrille::SynchroniserSelectionSurRecommandation() const
{
    return true;
}

void TInfoCommuneGrille::ImposerTranchesSuppDiagnostic(const TInfoCours*, std::vector<int32_t>& ATranchesSupp,
                                                       std::vector<int32_t>& ATranchesMoins)
{
    // Both lists are emptied, whatever the caller left in them: no slice is added or taken away
    // here.
    ATranchesSupp.clear();
    ATranchesMoins.clear();
}

// ---- course set

TInfoCommuneGrille::TypeCleInfoCours TInfoCommuneGrille::Cle(const TInfoCours* ACours)
{
    // The class is part of the key, so courses of two classes may share a number and stay
    // distinct. The course is dereferenced, hence must not be null.
    return {std::type_index(typeid(*ACours)), ACours->NumeroRef};
}

std::vector<TInfoCours*> TInfoCommuneGrille::InfosCours() const
{
    std::vector<TInfoCours*> r;
    r.reserve(FInfosCours.size());
    for (const auto& [cle, c] : FInfosCours)
        r.push_back(c.get());
    return r;
}

TInfoCommuneGrille::TypeEnsembleInfosCours::const_iterator TInfoCommuneGrille::PlaceDans(const TInfoCours* ACours) const
{
    // By its key first; a course whose number changed since the set was last ordered (a
    // simulation being declared) is found by a walk.
    const auto [debut, fin] = FInfosCours.equal_range(Cle(ACours));
    for (auto it = debut; it != fin; ++it)
        if (it->second.get() == ACours)
            return it;
    return std::find_if(FInfosCours.begin(), FInfosCours.end(), [&](const auto& e) { return e.second.get() == ACours; });
}

bool TInfoCommuneGrille::EstDansEnsemble(const TInfoCours* ACours) const
{
    return PlaceDans(ACours) != FInfosCours.end();
}

std::vector<Possede<TInfoCours>>::iterator TInfoCommuneGrille::PlaceTemporaire(const TInfoCours* ACours)
{
    return std::find_if(FCoursPossedes.begin(), FCoursPossedes.end(), [&](const auto& c) { return c.get() == ACours; });
}

// Takes a course away from whichever container owns it. Null means that neither did, and a caller
// such as LibererInfoCours then frees nothing.
Possede<TInfoCours> TInfoCommuneGrille::Extraire(const TInfoCours* ACours)
{
    if (const auto it = PlaceDans(ACours); it != FInfosCours.end())
        return std::move(FInfosCours.extract(it).mapped());
    if (const auto it = PlaceTemporaire(ACours); it != FCoursPossedes.end()) {
        // Moved out before the erase, which would otherwise destroy the course along with its
        // slot.
        Possede<TInfoCours> r = std::move(*it);
        FCoursPossedes.erase(it);
        return r;
    }
    return nullptr;
}

void TInfoCommuneGrille::Posseder(TInfoCours* ACours)
{
    // A course gets one owner only: a second entry would free it twice. Null is tested first
    // because the lookup in the set reads the course.
    if (ACours && !EstDansEnsemble(ACours) && PlaceTemporaire(ACours) == FCoursPossedes.end())
        FCoursPossedes.emplace_back(ACours);
}

void TInfoCommuneGrille::InsererDansEnsemble(Possede<TInfoCours> ACours)
{
    // The key is taken first, as ACours is null once moved.
    const TypeCleInfoCours cle = Cle(ACours.get());
    FInfosCours.emplace(cle, std::move(ACours));
}

void TInfoCommuneGrille::TrierEnsemble()
{
    // A key is fixed at insertion and does not follow a later change of NumeroRef, so the set is
    // rebuilt with keys read from the courses as they are now.
    TypeEnsembleInfosCours ancien = std::move(FInfosCours);
    FInfosCours.clear();
    for (auto& [cle, c] : ancien)
        InsererDansEnsemble(std::move(c));
}

TInfoCours* TInfoCommuneGrille::ChercherInfoCours(const TInfoCours& ACle) const
{
    const auto it = FInfosCours.find(Cle(&ACle));
    return it != FInfosCours.end() ? it->second.get() : nullptr;
}

// Returns the object to use from now on, which may not be the one handed over. A course new to the
// set is returned without AddRef; a course already known gains one reference.
TInfoCours* TInfoCommuneGrille::EnregistrerInfoCours(Possede<TInfoCours> AInfoCours)
{
    // The caller hands the information over: one the common information kept as a temporary
    // course is now the caller's.
    if (const auto it = PlaceTemporaire(AInfoCours.get()); it != FCoursPossedes.end()) {
        (void)it->release();
        FCoursPossedes.erase(it);
    }
    TInfoCours* existant = ChercherInfoCours(*AInfoCours);
    // The simulated course also stands for the course it came from: if it is numbered 900 with
    // origin 12, registering a course 12 of the same class updates it instead of adding another.
    if (!existant && FCoursSimule && Cle(FCoursSimule).first == Cle(AInfoCours.get()).first
        && FCoursSimule->OrigineSimule() == AInfoCours->NumeroRef)
        existant = FCoursSimule;
    if (!existant) {
        TInfoCours* r = AInfoCours.get();
        InsererDansEnsemble(std::move(AInfoCours));
        return r;
    }
    if (existant == AInfoCours.get()) {
        (void)AInfoCours.release(); // already in the set
        existant->AddRef();
        return existant;
    }
    // The object already known is kept and takes the new position and data, so pointers held on it
    // and on its blocks' course remain good.
    existant->Position = AInfoCours->Position;
    existant->MettreAJourDonnee(*AInfoCours);
    // The incoming object is freed below, so the roles that name it are emptied first.
    if (FCoursNonPlace == AInfoCours.get())
        FCoursNonPlace = nullptr;
    if (FCoursManuel == AInfoCours.get())
        FCoursManuel = nullptr;
    // A marker that followed the information freed follows the one kept (the same course).
    for (TMarqueur* m : {MarqueurDeplacement(), MarqueurMeilleurePlace()})
        if (m && m->InfoCours == AInfoCours.get())
            m->InfoCours = existant;
    AInfoCours.reset();
    existant->AddRef();
    return existant;
}

void TInfoCommuneGrille::LibererInfoCours(TInfoCours*& AInfoCours)
{
    // The caller's variable is nulled at once, and the work goes on with a local copy.
    TInfoCours* cours = AInfoCours;
    AInfoCours = nullptr;
    if (!cours)
        return;
    // Ownership is taken before the markers and roles are cleared, so the course stays alive until
    // the final reset, when nothing here names it any more.
    Possede<TInfoCours> possede = Extraire(cours);
    if (MarqueurDeplacement() && MarqueurDeplacement()->InfoCours == cours)
        SetMarqueurDeplacement(nullptr);
    if (MarqueurMeilleurePlace() && MarqueurMeilleurePlace()->InfoCours == cours)
        SetMarqueurMeilleurePlace(nullptr);
    if (FCoursSimule == cours)
        FCoursSimule = nullptr;
    if (FCoursManuel == cours)
        FCoursManuel = nullptr;
    if (FCoursNonPlace == cours)
        FCoursNonPlace = nullptr;
    possede.reset();
}

void TInfoCommuneGrille::LibererTemporaire(TInfoCours* ACours)
{
    // Frees a course only when nothing uses it: a member of the set, a course still in a role or
    // one followed by a marker is left alone. Callers must therefore change their role pointer
    // before calling.
    if (!ACours || EstDansEnsemble(ACours) || ACours == FCoursManuel || ACours == FCoursSimule || ACours == FCoursNonPlace)
        return;
    const bool suivi = (MarqueurDeplacement() && MarqueurDeplacement()->InfoCours == ACours)
                       || (MarqueurMeilleurePlace() && MarqueurMeilleurePlace()->InfoCours == ACours);
    if (!suivi)
        LibererInfoCours(ACours);
}

void TInfoCommuneGrille::SetCoursManuel(TInfoCours* ACours)
{
    // The new course is owned before the previous one is let go; passing the same course again
    // frees nothing but still notifies.
    Posseder(ACours);
    TInfoCours* precedent = FCoursManuel;
    FCoursManuel = ACours;
    if (precedent != ACours)
        LibererTemporaire(precedent);
    if (ACours)
        NotifierCreationCoursTmp(ACours->NumeroRef, TypePlacabiliteInfoCours::cInfoCoursManuel);
}

// Ends the running simulation before starting the next. Once out of the set and no longer
// simulated, the old course either hands its blocks to the course that has its key or, if there is
// none, goes into the set itself, even if it was a temporary.
void TInfoCommuneGrille::SetCoursSimule(TInfoCours* ACours)
{
    if (TInfoCours* simule = FCoursSimule) {
        FCoursSimule = nullptr;
        Possede<TInfoCours> possede = Extraire(simule);
        simule->DeclarerNonSimule();
        if (TInfoCours* existant = ChercherInfoCours(*simule)) {
            existant->CapturerBlocs(*simule);
            // Freed as any course let go: the markers that followed it go as well.
            if (possede)
                FCoursPossedes.push_back(std::move(possede));
            // Setting the same course again must not free it; it stays among the temporaries.
            if (simule != ACours)
                LibererInfoCours(simule);
        } else if (possede)
            InsererDansEnsemble(std::move(possede));
    }
    Posseder(ACours);
    FCoursSimule = ACours;
    // The new course may have changed number since it was inserted, so the keys are rebuilt before
    // anyone looks it up.
    TrierEnsemble();
    if (ACours)
        NotifierCreationCoursTmp(ACours->NumeroRef, TypePlacabiliteInfoCours::cInfoCoursSimule);
}

void TInfoCommuneGrille::SetCoursNonPlace(TInfoCours* ACours)
{
    if (ACours == FCoursNonPlace)
        return;
    Posseder(ACours);
    TInfoCours* precedent = FCoursNonPlace;
    FCoursNonPlace = ACours;
    LibererTemporaire(precedent);
}

// Hands the unplaced course to the caller. The role is emptied in every case, but null comes back
// when the course is also manual or simulated, or is not held as a temporary.
Possede<TInfoCours> TInfoCommuneGrille::ReprendreCoursNonPlace()
{
    TInfoCours* cours = FCoursNonPlace;
    FCoursNonPlace = nullptr;
    if (!cours || cours == FCoursManuel || cours == FCoursSimule)
        return nullptr;
    const auto it = PlaceTemporaire(cours);
    if (it == FCoursPossedes.end())
        return nullptr;
    Possede<TInfoCours> r = std::move(*it);
    FCoursPossedes.erase(it);
    return r;
}

// ---- marks

TypeInfosBlocs TInfoCommuneGrille::DeselectionnerTousBlocs()
{
    TypeInfosBlocs changes;
    for (TInfoCours* c : InfosCours())
        for (TInfoBloc* b : c->Blocs())
            if (b->Marquer(TypeMarqueBloc::cBlocNormal))
                changes.push_back(b);
    // This may free the unplaced course, but the list returned holds only blocks of courses in the
    // set, which LibererTemporaire spares.
    SetCoursNonPlace(nullptr);
    return changes;
}

void TInfoCommuneGrille::DeselectionnerBlocsNonDiagnostiques(const TInfoCours* ACoursEnDiag,
                                                             const std::vector<int32_t>& ATranchesHorsDiag)
{
    const auto horsDiag = [&](int32_t t) { return std::find(ATranchesHorsDiag.begin(), ATranchesHorsDiag.end(), t) != ATranchesHorsDiag.end(); };
    // A manual course loses the slices from its position instead, and no block mark is touched.
    if (ACoursEnDiag && ACoursEnDiag->Placabilite() == TypePlacabiliteInfoCours::cInfoCoursManuel) {
        TInfoCours* manuel = const_cast<TInfoCours*>(ACoursEnDiag);
        for (int32_t t : ATranchesHorsDiag)
            manuel->Position.Tranches.Enlever(t);
        return;
    }
    const uint32_t numero = ACoursEnDiag ? ACoursEnDiag->NumeroRef : 0;
    for (TInfoCours* c : InfosCours()) {
        if (c == ACoursEnDiag && ATranchesHorsDiag.empty())
            continue;
        // With course 12 in diagnosis and slice 3 outside it, course 12 loses its mark on slice 3
        // and keeps the one on slice 2, while course 15 loses all of its marks.
        for (TInfoBloc* b : c->Blocs())
            if (b->Marque() != TypeMarqueBloc::cBlocNormal && (!EstMemeCours(numero, c->NumeroRef) || horsDiag(b->Tranche)))
                b->Marquer(TypeMarqueBloc::cBlocNormal);
    }
}

TypeInfosBlocs TInfoCommuneGrille::GetBlocsMarques(TypeMarquesBloc AMarques) const
{
    TypeInfosBlocs r;
    // An empty AMarques stands for every mark but cBlocNormal.
    for (TInfoCours* c : InfosCours())
        for (TInfoBloc* b : c->Blocs())
            if (AMarques.EstVide() ? b->Marque() != TypeMarqueBloc::cBlocNormal : AMarques.Contient(b->Marque()))
                r.push_back(b);
    return r;
}

// Saves numbers and slices rather than pointers, so the result does not depend on the blocks
// living on. Courses with the same number share an entry, and 0 stands for no unplaced course.
Possede<TTranchesParCours> TInfoCommuneGrille::CreerSauvegardeBlocsMarques(TypeMarquesBloc AMarques) const
{
    auto r = FairePossede<TTranchesParCours>();
    for (TInfoCours* c : InfosCours())
        for (TInfoBloc* b : c->Blocs())
            if (AMarques.Contient(b->Marque()))
                r->Tranches[c->NumeroRef].push_back(b->Tranche);
    r->CoursNonPlace = FCoursNonPlace ? FCoursNonPlace->NumeroRef : 0;
    return r;
}

bool TInfoCommuneGrille::_FiltrerCoursNonPlace(const std::vector<uint32_t>& AParmis)
{
    if (!FCoursNonPlace || std::find(AParmis.begin(), AParmis.end(), FCoursNonPlace->NumeroRef) != AParmis.end())
        return false;
    // LibererInfoCours nulls its argument, hence the copy. Unlike SetCoursNonPlace(nullptr), it
    // lets the course go even if another role or a marker still uses it.
    TInfoCours* c = FCoursNonPlace;
    LibererInfoCours(c);
    return true;
}

namespace {
bool AUnBlocMarque(const TInfoCours* ACours)
{
    for (const TInfoBloc* b : ACours->Blocs())
        if (b->Marque() != TypeMarqueBloc::cBlocNormal)
            return true;
    return false;
}
} // namespace

int32_t TInfoCommuneGrille::NbInfoCoursMarques() const
{
    return static_cast<int32_t>(std::count_if(FInfosCours.begin(), FInfosCours.end(), [](const auto& e) { return AUnBlocMarque(e.second.get()); }));
}

bool TInfoCommuneGrille::EstCoursMarque(uint32_t ANumeroCours) const
{
    // The key needs a class as well as a number, so every course is walked; one marked course with
    // this number is enough.
    for (TInfoCours* c : InfosCours())
        if (c->NumeroRef == ANumeroCours && AUnBlocMarque(c))
            return true;
    return false;
}

// True when at least two courses have a block with one of the marks and one of those courses also
// has a block without. One course alone, even half marked, gives false.
bool TInfoCommuneGrille::SelectionMultiplePartielle(TypeMarquesBloc AMarques) const
{
    std::vector<const TInfoCours*> cours;
    for (const TInfoBloc* b : GetBlocsMarques(AMarques))
        if (std::find(cours.begin(), cours.end(), b->InfoCours) == cours.end())
            cours.push_back(b->InfoCours);
    if (cours.size() <= 1)
        return false;
    for (const TInfoCours* c : cours)
        for (const TInfoBloc* b : c->Blocs())
            if (AMarques.EstVide() ? b->Marque() == TypeMarqueBloc::cBlocNormal : !AMarques.Contient(b->Marque()))
                return true;
    return false;
}

// ---- diagnosis

void TInfoCommuneGrille::DetruireMarqueursDiagnostic()
{
    // Markers go first: a course they still followed would be spared by LibererTemporaire when its
    // role is emptied.
    SetMarqueurDeplacement(nullptr);
    SetMarqueurMeilleurePlace(nullptr);
    FDiagnostic.reset();
    SetCoursManuel(nullptr);
    SetCoursSimule(nullptr);
    SetCoursNonPlace(nullptr);
    // Those a marker still followed when they were let go.
    FCoursPossedes.clear();
}

TDiagnosticGrille* TInfoCommuneGrille::GetDiagnostic(IContexteGrille* AContexte)
{
    // A null context destroys the diagnosis. Otherwise it is built once, with the first context
    // given; later contexts are ignored until it is destroyed. Without a factory the result is
    // null.
    if (!AContexte) {
        FDiagnostic.reset();
        return nullptr;
    }
    if (!FDiagnostic && FClasseDiagnostic)
        FDiagnostic = FClasseDiagnostic(AContexte);
    return FDiagnostic.get();
}

void TInfoCommuneGrille::RecalculerSelection(bool APersonnalisable)
{
    TMarqueur* m = MarqueurDeplacement();
    // A marker whose MonoTranche is not -1 keeps its selection.
    if (!m || m->MonoTranche != -1)
        return;
    if (APersonnalisable)
        DoRecalculerSelection();
    else
        m->ReinitialiserSelection();
}

void TInfoCommuneGrille::SetMeilleurePosition(const TypePosition& APosition)
{
    // The old marker goes even when the new position is empty, which is how a recommendation is
    // withdrawn.
    SetMarqueurMeilleurePlace(nullptr);
    if (PositionEstVide(APosition))
        return;
    auto m = FairePossede<TMarqueur>(APosition);
    // The marker follows the course being moved, or none when there is no move marker.
    m->InfoCours = MarqueurDeplacement() ? MarqueurDeplacement()->InfoCours : nullptr;
    SetMarqueurMeilleurePlace(std::move(m));
}

void TInfoCommuneGrille::DeplacerNonPlaceSurMeilleurePlace()
{
    TMarqueur* deplacement = MarqueurDeplacement();
    TMarqueur* meilleure = MarqueurMeilleurePlace();
    if (!deplacement || !meilleure || !deplacement->InfoCours
        || deplacement->InfoCours->Placabilite() != TypePlacabiliteInfoCours::cInfoCoursNonPlace)
        return;
    // The slices are counted only after the recommended position is applied; when selection and
    // recommendation are not synchronised, several slices are emptied but a single one is kept.
    deplacement->PositionnerSelection(meilleure->PositionSelectionnee());
    deplacement->DeciderSiMonotranche();
    if (!SynchroniserSelectionSurRecommandation() && deplacement->TranchesSelectionnees.Count() > 1)
        deplacement->TranchesSelectionnees.Vider();
}

bool TInfoCommuneGrille::MarqueurEstDeplace() const
{
    const TMarqueur* m = MarqueurDeplacement();
    // An unplaced course counts as moved even if its marker has not changed; no marker gives
    // false.
    return m && (m->EstNonPlace() || !m->EstInchange());
}

} // namespace orv
