/*
 * Reads a course from the base into the container and writes it back through the course service.
 * LectureBase translates base numbers into abstract ones, registers the children of a parent
 * course and filters the parent's resources. EcritureBase either groups children already in the
 * base under a parent, or creates a simple course and adjusts it step by step; an operation may
 * give the course another number, so the number is followed from step to step into FRes.
 * EcritureRelationsBase comes after it, needs FRes, and settles the lock, the placeable state and
 * the resources still lacking.
 */
#include "selftest/basexml/ConteneurCoursOV.h"

#include "business/services/ServiceCours.h"
#include "domain/cours/Cours.h"
#include "domain/cours/RelationCours.h"
#include "domain/matieres/MemoCours.h"
#include "domain/parametres/ParametresConfiguration.h"
#include "domain/ressources/Ressource.h"
#include "selftest/basexml/BaseOVDeRang.h"
#include "selftest/basexml/CorrespondanceBaseXML.h"
#include "selftest/basexml/GenresConteneurs.h"
#include "selftest/basexml/Messages.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/tables/RelationParenteCours.h"

#include <algorithm>

namespace orv {

namespace {

constexpr TypeOptionOperationTableau KAnnulerSiErreur = TypeOptionOperationTableau::OOT_AnnulerSiErreur;

// The kind name of a resource of the base; a room of several rooms is a group of rooms when
// AGroupesDeSalles.
QString GenreRessourceCours(const orv::TypeRessource& AR, bool AGroupesDeSalles)
{
    switch (AR.Genre) {
    case TypeGenreRessource::Professeur: return GenresBaseXML::Professeur();
    case TypeGenreRessource::Groupe: return GenresBaseXML::Groupe();
    case TypeGenreRessource::Classe: return GenresBaseXML::Classe();
    case TypeGenreRessource::TD: return GenresBaseXML::TD();
    case TypeGenreRessource::Option: return GenresBaseXML::Option();
    case TypeGenreRessource::Salle:
        // A room counting 3 rooms gives GroupeSalle on reading, where the flag is true, but Salle
        // on writing, where it is false.
        return AGroupesDeSalles && AR.NombreSalles > 1 ? GenresBaseXML::GroupeSalle() : GenresBaseXML::Salle();
    }
    return {};
}

// The first course number of an operation's result, when it gives one.
void PrendrePremier(const TTableauNumeros& ADest, uint32_t& ACours)
{
    // An empty result or a leading 0 leaves ACours as it was, so the course keeps its number when
    // the operation gave no other.
    if (!ADest.empty() && ADest.front() != 0)
        ACours = ADest.front();
}

QString NomClasseException(const std::exception& AE)
{
    if (const auto* e = dynamic_cast<const Exception*>(&AE))
        return QString::fromLatin1(e->NomClasse());
    return QStringLiteral("Exception");
}

QString MessageException(const std::exception& AE)
{
    if (const auto* e = dynamic_cast<const Exception*>(&AE))
        return e->Message();
    return QString::fromUtf8(AE.what());
}

} // namespace

bool TConteneurCoursOV::Etape(const QString& AEtape, const std::function<void()>& AEcrire)
{
    return EcrireOuNoterRefus(GenresBaseXML::Cours(), AEtape, AEcrire);
}

// With a parent given, the course is accepted without a look at the base. Without one it must
// exist and not be a child, so that a child is accepted only under its parent.
bool TConteneurCoursOV::EstRessourceCorrecte(uint32_t AIBase, uint32_t ANumero, uint32_t APere)
{
    if (APere != 0)
        return true;
    TypeCours c;
    return BaseOVDeRang(AIBase).XiCours()->TryGet(ANumero, c) && c.ParenteCours != TypeParenteCours::CoursFils;
}

void TConteneurCoursOV::LectureBase(uint32_t AIBase, uint32_t ANumero)
{
    TBaseXiOV& base = BaseOVDeRang(AIBase);
    TypeCours c;
    if (!base.XiCours()->TryGet(ANumero, c))
        return;
    const bool pere = c.ParenteCours == TypeParenteCours::CoursPere;
    FMatiere = NumeroEquivalentBase(GenresBaseXML::Matiere(), c.NumeroMatiere, FNum);
    FNumeroTypologie = NumeroEquivalentBase(GenresBaseXML::Typologie(), c.NumeroTypologie, FNum);
    FDuree = c.Duree;
    FSite = c.NumeroSite;
    FDomaine = c.DomainePotentiel;
    FDomaineCours = c.DomaineCours;
    FNonEvaluable = c.Compactabilite.Contient(TypeGenreCompactabilite::NonEvaluable);
    FNombreSemaines = c.NombreSemaines;
    FEffectif = c.EffectifCours;

    switch (c.Fractionnement) {
    case TypeGenreFractionnement::SansSuperposition: FTypeVariabilite = TypeVariabiliteAbs::Abs_Variable; break;
    case TypeGenreFractionnement::Superposable: FTypeVariabilite = TypeVariabiliteAbs::Abs_Cumulable; break;
    default: FTypeVariabilite = TypeVariabiliteAbs::Abs_Fixe; break;
    }
    // Mobility is added to what the fractioning gave: SansSuperposition with CoursMobile goes from
    // Abs_Variable to Abs_Mobile, and a fixed course that is mobile becomes Abs_FixMobile.
    // Abs_Cumulable stays, as EstMobile already counts it as mobile.
    if (c.CoursMobile) {
        if (FTypeVariabilite == TypeVariabiliteAbs::Abs_Fixe)
            FTypeVariabilite = TypeVariabiliteAbs::Abs_FixMobile;
        else if (FTypeVariabilite == TypeVariabiliteAbs::Abs_Variable)
            FTypeVariabilite = TypeVariabiliteAbs::Abs_Mobile;
    }

    if (!pere) {
        FPonderation = NumeroEquivalentBase(GenresBaseXML::Ponderation(), c.NumeroPonderation, FNum);
        const TParametresConfiguration* configuration = base.ParametresConfiguration();
        // Without FActivationCFA the second weighting copies the first, which EcritureBase takes
        // as nothing to write.
        FPonderationT2 = configuration && configuration->FActivationCFA
                             ? NumeroEquivalentBase(GenresBaseXML::Ponderation(), c.NumeroPonderationT2, FNum)
                             : FPonderation;
    } else {
        FPonderationT2 = FPonderation;
    }

    if (c.NumeroMemo != 0) {
        TypeMemoCours memo;
        if (base.XiMemoCOurs()->TryGet(c.NumeroMemo, memo))
            FMemo = memo.Texte;
    }

    std::vector<uint32_t> fils;
    if (pere) {
        fils = base.XiRelationParenteCours()->ListeFils(ANumero);
        for (uint32_t f : fils)
            (void)FCorrespondant->FilsRessource(GenresBaseXML::Cours(), FNum, f);
    }

    TXiRelationCours* relations = base.XiRelationCours();
    const bool cumulable = FTypeVariabilite == TypeVariabiliteAbs::Abs_Cumulable;
    // Every child carries the resource on the parent relation's weeks within its own potential
    // weeks.
    const auto portePartout = [&](uint32_t ARessource, const TypeDomaine& ADomaine) {
        // Without children nothing can carry the resource, so the answer is no; the loop alone
        // would end in yes.
        if (fils.empty())
            return false;
        for (uint32_t f : fils) {
            TypeCours cf;
            if (!base.XiCours()->TryGet(f, cf))
                return false;
            bool porte = false;
            for (uint32_t n : relations->NumerosArticlesDeCoursEtRessource(f, ARessource)) {
                TypeRelationCours rf;
                // Equality is exact: for a parent relation on [1..26] and a child whose potential
                // weeks are [20..40], the child must have a relation on [20..26], no wider and no
                // narrower.
                if (relations->TryGet(n, rf) && rf.DomaineRelation == (ADomaine & cf.DomainePotentiel)) {
                    porte = true;
                    break;
                }
            }
            if (!porte)
                return false;
        }
        return true;
    };
    for (uint32_t n : relations->NumerosArticlesDeCoursNumero(ANumero)) {
        TypeRelationCours rel;
        orv::TypeRessource r;
        if (!relations->TryGet(n, rel) || rel.NumeroCours != ANumero || !base.XiRessource()->TryGet(rel.NumeroRessource, r))
            continue;
        const bool classeOuTD = r.Genre == TypeGenreRessource::Classe || r.Genre == TypeGenreRessource::TD;
        // On a cumulable parent a class or TD counts only when its children all have it; one that
        // only some of them have is not listed on the parent.
        if (pere && cumulable && classeOuTD && !portePartout(rel.NumeroRessource, rel.DomaineRelation))
            continue;
        // A group stays on a parent only when its relation covers exactly the parent's potential
        // weeks, and not at all on a cumulable one.
        if (pere && r.Genre == TypeGenreRessource::Groupe && (!(rel.DomaineRelation == FDomaine) || cumulable))
            continue;
        const QString genre = GenreRessourceCours(r, true);
        const uint32_t abstrait = NumeroEquivalentBase(genre, rel.NumeroRessource, FNum);
        if (abstrait == 0)
            continue;
        AjouterRessourceCours(genre, abstrait, n, rel.NumeroRessource, 0, 0, 0, rel.DomaineRelation);
    }

    if (!pere) {
        switch (c.Etat) {
        case TypeEtatCours::Impose: FTypePlacement = TypePlacementAbs::Abs_Verouille; break;
        case TypeEtatCours::Pose: FTypePlacement = TypePlacementAbs::Abs_Place; break;
        case TypeEtatCours::NonPlacable: FTypePlacement = TypePlacementAbs::Abs_Implacable; break;
        default: FTypePlacement = TypePlacementAbs::Abs_NonPlace; break;
        }
        // The place in the row of an unplaced course is not taken: FPlace stays 0 and cannot show
        // up as a difference.
        if (FTypePlacement == TypePlacementAbs::Abs_Place || FTypePlacement == TypePlacementAbs::Abs_Verouille)
            FPlace = c.Place;
    }
}

uint32_t TConteneurCoursOV::EcritureBase(uint32_t AIBase, uint32_t, const QString&)
{
    TBaseXiOV& base = BaseOVDeRang(AIBase);
    IPtr<IServiceCours> service = DonnerServiceCours(base.ListeProxies());
    const uint32_t typologie = NumeroEcritDansBase(GenresBaseXML::Typologie(), FNumeroTypologie, FNum);
    const uint32_t ponderation = NumeroEcritDansBase(GenresBaseXML::Ponderation(), FPonderation, FNum);
    const uint32_t matiere = NumeroEcritDansBase(GenresBaseXML::Matiere(), FMatiere, FNum);

    // A course with children is formed by grouping them and returns early: resources, weightings,
    // memo and placement are written for simple courses only.
    const EnsembleCardinal fils = FCorrespondant->ListeFils(GenresBaseXML::Cours(), FNum);
    if (!fils.EstVide()) {
        TTableauNumeros enfants;
        for (uint32_t f : fils)
            if (const uint32_t b = NumeroEcritDansBase(GenresBaseXML::Cours(), f, FNum))
                enfants.push_back(b);
        // If the grouping is refused without giving a number, n stays 0, FRes becomes 0 and
        // EcritureRelationsBase records the course as not created.
        uint32_t n = 0;
        (void)Etape(QStringLiteral("Regroupement Cours"), [&] {
            service->RegrouperCoursSimpleDansCoursPere(enfants, EstFractionnable(FTypeVariabilite),
                                                       EstMobile(FTypeVariabilite), EstCumulable(FTypeVariabilite), n);
        });
        // The grouping call takes no subject, so the parent's is corrected afterwards when it is
        // not the wanted one.
        TypeCours c;
        if (base.XiCours()->TryGet(n, c) && c.NumeroMatiere != matiere)
            (void)Etape(QStringLiteral("Matiere Cours"),
                        [&] { (void)service->ModifierMatiereTableauPere({n}, matiere, KAnnulerSiErreur); });
        // A family whose children are alike is compacted into one course as it is grouped: a
        // child whose course went is that course now, for its relations written later.
        if (n != 0)
            for (uint32_t f : fils)
                if (auto* enfant = dynamic_cast<TConteneurCoursOV*>(FCorrespondant->GetConteneur(GenresBaseXML::Cours(), f));
                    enfant && !base.XiCours()->Existe(enfant->FRes))
                    enfant->FRes = n;
        FRes = n;
        return n;
    }

    TTableauNumeros ressources;
    TDomaineDynArray domaines;
    for (const TypeRessourceCours& r : FTabRess) {
        const uint32_t b = NumeroEcritDansBase(r.Genre, r.Numero, FNum);
        orv::TypeRessource res;
        if (b == 0 || !base.XiRessource()->TryGet(b, res))
            continue;
        // The kind found in the base must be the one the document names. For GroupeSalle the test
        // is lifted, because with the flag false a room never gives that name.
        if (GenreRessourceCours(res, false) != r.Genre && r.Genre != GenresBaseXML::GroupeSalle())
            continue;
        // Both lists grow together: the weeks of a resource stand at the same index as its number,
        // so a skipped resource must be missing from both.
        ressources.push_back(b);
        domaines.push_back(r.Domaine);
    }
    // The weeks of the course are given only for Abs_Fixe and Abs_Variable; for the others
    // DomaineVide is passed, along with the potential weeks in FDomaine.
    const bool fixeOuVariable =
        FTypeVariabilite == TypeVariabiliteAbs::Abs_Fixe || FTypeVariabilite == TypeVariabiliteAbs::Abs_Variable;
    uint32_t n = 0;
    // Creation is not run through Etape, because the steps after it need the course: a failure is
    // recorded with the exception's class and message and ends the writing.
    try {
        service->Creer(matiere, FDuree, ressources, domaines, EstFractionnable(FTypeVariabilite),
                       fixeOuVariable ? FDomaineCours : DomaineVide, FDomaine, int32_t(FNombreSemaines),
                       EstMobile(FTypeVariabilite), EstCumulable(FTypeVariabilite),
                       TypeOptionsOrdreCours{TypeOptionOrdreCours::OOC_AutoriserCoursSansRessource}, n);
    } catch (const std::exception& e) {
        FCorrespondant->AjouterErreur(GenresBaseXML::Cours(), FNum,
                                      MessagesBaseXML::MsgErreurCreationCours(NomClasseException(e), MessageException(e)));
        return 0;
    }

    TypeCours c;
    TTableauNumeros dest;
    // A step is skipped when the base already holds the value. The operation may answer with
    // another number for the course: if n is 12 and dest starts with 15, n becomes 15 and the
    // following steps act on 15.
    if (base.XiCours()->TryGet(n, c)) {
        if (typologie != 0 && typologie != c.NumeroTypologie && Etape(QStringLiteral("Typologie Cours"), [&] {
                (void)service->ModifierTypologieTableau({n}, typologie, FDomaine, dest, KAnnulerSiErreur);
            }))
            PrendrePremier(dest, n);
        // Emptied so that a step which fills nothing cannot hand PrendrePremier the number left by
        // the step before.
        dest.clear();
        if (ponderation != 0 && ponderation != c.NumeroPonderation && Etape(QStringLiteral("Ponderation Cours"), [&] {
                (void)service->ModifierPonderationTableau({n}, ponderation, FDomaine, dest, KAnnulerSiErreur);
            }))
            PrendrePremier(dest, n);
    }
    if (base.XiCours()->TryGet(n, c)) {
        TypeMemoCours memo;
        const bool aUnMemo = c.NumeroMemo != 0 && base.XiMemoCOurs()->TryGet(c.NumeroMemo, memo);
        dest.clear();
        // A course without a memo counts as right only when FMemo is empty; an empty FMemo facing
        // an existing text is sent as a change.
        if (!(aUnMemo ? memo.Texte == FMemo : FMemo.isEmpty()) && Etape(QStringLiteral("Memo Cours"), [&] {
                (void)service->ModifierMemoTableau({n}, FMemo, FDomaine, dest, KAnnulerSiErreur);
            }))
            PrendrePremier(dest, n);
    }
    // Equal weightings need no call: they are what a document without "ponderation2" gives.
    if (FPonderationT2 != FPonderation) {
        const uint32_t t2 = NumeroEcritDansBase(GenresBaseXML::Ponderation(), FPonderationT2, FNum);
        dest.clear();
        if (base.XiCours()->TryGet(n, c) && t2 != c.NumeroPonderationT2 && Etape(QStringLiteral("Ponderation2 Cours"), [&] {
                (void)service->ModifierPonderationT2Tableau({n}, t2, FDomaine, dest, KAnnulerSiErreur);
            }))
            PrendrePremier(dest, n);
    }
    if (FTypePlacement == TypePlacementAbs::Abs_Place || FTypePlacement == TypePlacementAbs::Abs_Verouille) {
        if (base.XiCours()->TryGet(n, c)) {
            const bool place = c.Etat == TypeEtatCours::Pose || c.Etat == TypeEtatCours::Impose;
            if (!place || c.Place != FPlace) {
                uint32_t nouveau = 0, horsPlacement = 0;
                (void)Etape(QStringLiteral("Placement Cours"), [&] {
                    // The course is placed as Pose even when it is to be locked; the lock is a
                    // step of its own, taken below after the row is read again.
                    service->ModifierPlaceSurDomaine(n, nouveau, horsPlacement, FPlace, TypeEtatCours::Pose, FDomaineCours,
                                                     true, true, true, TypeEnsembleEtatCours{}, FDomaine, false);
                });
                if (nouveau != 0)
                    n = nouveau;
            }
        }
        if (FTypePlacement == TypePlacementAbs::Abs_Verouille && base.XiCours()->TryGet(n, c) &&
            c.Etat != TypeEtatCours::Impose)
            (void)Etape(QStringLiteral("Verrouillage Cours"),
                        [&] { (void)service->VerrouillerTableau({n}, KAnnulerSiErreur); });
    }
    dest.clear();
    if (FTypePlacement == TypePlacementAbs::Abs_Implacable && Etape(QStringLiteral("Implacable Cours"), [&] {
            (void)service->RendreNonPlacableTableau({n}, dest, KAnnulerSiErreur);
        }))
        PrendrePremier(dest, n);
    // A head-count of 0 counts as not given and leaves what the creation set.
    if (FEffectif != 0)
        (void)Etape(QStringLiteral("Effectif Cours"),
                    [&] { (void)service->ModifierEffectifTableau({n}, FEffectif, KAnnulerSiErreur); });
    FRes = n;
    return n;
}

void TConteneurCoursOV::EcritureRelationsBase(uint32_t AIBase, const QString& APrefix)
{
    TConteneurCours::EcritureRelationsBase(AIBase, APrefix);
    TBaseXiOV& base = BaseOVDeRang(AIBase);
    TypeCours c;
    if (FRes == 0 || !base.XiCours()->TryGet(FRes, c)) {
        FCorrespondant->AjouterErreur(GenresBaseXML::Cours(), FNum, QString::fromUtf8(MessagesBaseXML::CoursNonCree));
        return;
    }
    IPtr<IServiceCours> service = DonnerServiceCours(base.ListeProxies());
    TTableauNumeros dest;
    // Only a placed course is locked here. One already locked needs nothing, and any other state
    // is recorded as an error.
    if (FTypePlacement == TypePlacementAbs::Abs_Verouille) {
        if (c.Etat == TypeEtatCours::Pose)
            (void)Etape(QStringLiteral("Verrouillage Cours"),
                        [&] { (void)service->VerrouillerTableau({FRes}, KAnnulerSiErreur); });
        else if (c.Etat != TypeEtatCours::Impose)
            FCorrespondant->AjouterErreur(GenresBaseXML::Cours(), FNum,
                                          QString::fromUtf8(MessagesBaseXML::ErreurVerrouillageNonPlace));
    }
    // A course the base holds as not placeable, though its document does not ask for that, is made
    // placeable again.
    if (FTypePlacement != TypePlacementAbs::Abs_Implacable && base.XiCours()->TryGet(FRes, c) &&
        c.Etat == TypeEtatCours::NonPlacable &&
        Etape(QStringLiteral("Placable Cours"), [&] { (void)service->RendrePlacableTableau({FRes}, dest, KAnnulerSiErreur); }))
        PrendrePremier(dest, FRes);
    TXiRelationCours* relations = base.XiRelationCours();
    const std::vector<uint32_t> articles = relations->NumerosArticlesDeCoursNumero(FRes);
    // As many relations as resources is taken as complete, whichever they are: 3 relations for 3
    // resources end the pass here, while 2 for 3 start the search for the one lacking.
    if (articles.size() == FTabRess.size())
        return;
    std::vector<uint32_t> presentes;
    for (uint32_t n : articles) {
        TypeRelationCours rel;
        if (relations->TryGet(n, rel))
            presentes.push_back(rel.NumeroRessource);
    }
    for (const TypeRessourceCours& r : FTabRess) {
        const uint32_t b = NumeroEcritDansBase(r.Genre, r.Numero, FNum);
        if (b == 0 || std::find(presentes.begin(), presentes.end(), b) != presentes.end())
            continue;
        dest.clear();
        if (Etape(QStringLiteral("Ressource Cours"), [&] {
                (void)service->RemplacerRessourcesPourTableau({FRes}, dest, 0, {b}, DomainePlein, false, KAnnulerSiErreur);
            }))
            PrendrePremier(dest, FRes);
        // Noted even when the step was refused, so a resource listed twice is tried once.
        presentes.push_back(b);
    }
}

} // namespace orv
