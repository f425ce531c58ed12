/*
 * Answers what the grid view asks about a block by looking it up in the open base at each call,
 * and keeps no copy of the course data. The text lines go through Elements, which reads the course
 * first, then either follows one of its article numbers (subject, weighting, memo, typology) or
 * searches for the participants and turns their numbers into names. A course or article that
 * cannot be read gives an empty or neutral answer instead of an error, so the block just shows
 * less. The user's choices are those handed over at construction and do not change afterwards.
 */
#include "screens/planning/grille/SourceBlocsCoursBase.h"

#include "business/relations/Protections.h"
#include "business/textes/RequetesCoursTextes.h"
#include "controls/socle/CacheImages.h"
#include "domain/cours/Appel.h"
#include "domain/cours/Cours.h"
#include "domain/matieres/Matiere.h"
#include "domain/matieres/MemoCours.h"
#include "domain/matieres/Ponderation.h"
#include "domain/matieres/TypologieCours.h"
#include "domain/referentiel/Site.h"
#include "domain/reservations/DemandeReservation.h"
#include "domain/ressources/Ressource.h"
#include "editing/placement/PrecisionsDuCours.h"
#include "platform/rtl/DateTime.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/parametres/ParametresSite.h"
#include "timetable/requetes/RequetesDemandeReservation.h"

#include <QImage>

namespace orv {

namespace {

// Elements has already returned for the subject, weighting, memo and typology when it calls this,
// so the default only serves kinds that have no case in either switch.
TypeGenrePrecision GenrePrecision(TypeGenreAAfficher AGenre)
{
    switch (AGenre) {
    case TypeGenreAAfficher::AffProf: return TypeGenrePrecision::PrecisionProf;
    case TypeGenreAAfficher::AffClasse: return TypeGenrePrecision::PrecisionClasse;
    case TypeGenreAAfficher::AffSalle: return TypeGenrePrecision::PrecisionSalle;
    case TypeGenreAAfficher::AffSite: return TypeGenrePrecision::PrecisionSite;
    default: return TypeGenrePrecision::PrecisionAutrePublic;
    }
}

} // namespace

TSourceBlocsCoursBase::TSourceBlocsCoursBase(TBaseXiOV& AXiB, const TXiInfoAfficheePlanning* ATable,
                                             TypeReglagesSourceBlocs AReglages)
    : FXiB(AXiB), FTable(ATable), FReglages(std::move(AReglages))
{
}

bool TSourceBlocsCoursBase::SitesActifs() const
{
    // The base may have no site parameters; the pointer is tested before use and sites then count
    // as inactive.
    return FXiB.ParametresSite() != nullptr && FXiB.ParametresSite()->SitesActifs();
}

TypeCouleurGrille TSourceBlocsCoursBase::CouleurCours(uint32_t ACours, const TypeRessourceEx& ARessource,
                                                      const TypeDomaine&) const
{
    // The weeks of the block play no part here: the colour is worked out over DomaineAffichage, so
    // two blocks of the same course and resource get the same colour whatever weeks they cover.
    return TypeCouleurGrille(TCours::GetCouleurPersonnalisee(FXiB, ACours, ARessource, FReglages.GenreCouleur,
                                                             FReglages.DomaineAffichage));
}

QStringList TSourceBlocsCoursBase::Elements(TypeGenreAAfficher AGenre, uint32_t ACours, const TypeRessourceEx& ARessource,
                                            const TypeDomaine& ASemaines) const
{
    TypeCours c;
    if (!FXiB.XiCours()->TryGet(ACours, c))
        return {};
    switch (AGenre) {
    case TypeGenreAAfficher::AffMatiere: {
        TypeMatiere m;
        return FXiB.XiMatiere()->TryGet(c.NumeroMatiere, m) ? QStringList{m.Libelle} : QStringList{};
    }
    case TypeGenreAAfficher::AffPond: {
        TypePonderation p;
        // Number 0, the default weighting and an unreadable article all give no line, so only a
        // weighting that differs from the default shows up on the block.
        if (c.NumeroPonderation == 0 || c.NumeroPonderation == FXiB.XiPonderation()->FNumeroArticleDefaut
            || !FXiB.XiPonderation()->TryGet(c.NumeroPonderation, p))
            return {};
        // Valeur is divided by 100 for display: 150 gives "x 1.5" and 50 gives "x 0.5".
        return {QStringLiteral("x %1").arg(double(p.Valeur) / 100.0)};
    }
    case TypeGenreAAfficher::AffMemo: {
        TypeMemoCours m;
        return c.NumeroMemo != 0 && FXiB.XiMemoCOurs()->TryGet(c.NumeroMemo, m) ? QStringList{m.Texte} : QStringList{};
    }
    case TypeGenreAAfficher::AffTypo: {
        TypeTypologieCours t;
        // Same rule as for the weighting, with one more case: a typology with an empty name is
        // left out, since it would otherwise add a blank line.
        if (c.NumeroTypologie == 0 || c.NumeroTypologie == FXiB.XiTypologieCours()->FNumeroTypologieAucun
            || !FXiB.XiTypologieCours()->TryGet(c.NumeroTypologie, t) || t.Nom.isEmpty())
            return {};
        return {t.Nom};
    }
    default: break;
    }
    std::vector<uint32_t> numeros;
    const TypeGenrePrecision g = GenrePrecision(AGenre);
    // For a pupil the search starts from the pupil's number, with the weeks already cut to those
    // of the course: a block on weeks 1 to 10 and a course on weeks 5 to 20 give weeks 5 to 10.
    // For other resources it starts from the course and receives the weeks of the block uncut.
    if (ARessource.Genre == TypeGenreRessourceEx::EleveEx)
        TPrecisionsDuCours::ChercherPrecisionsDuCoursPourLEleveNumero(FXiB, g, ARessource.Numero, numeros,
                                                                      ASemaines & c.DomaineCours, ACours);
    else
        TPrecisionsDuCours::ChercherPrecisionsDuCours(FXiB, g, ACours, numeros, ASemaines, ARessource.Numero);
    QStringList noms;
    for (uint32_t n : numeros) {
        // Site numbers refer to the site table, so they must not reach the resource lookup below,
        // where the same number could belong to an unrelated resource.
        if (AGenre == TypeGenreAAfficher::AffSite) {
            TypeSite s;
            if (FXiB.XiSite()->TryGet(n, s))
                noms << QString(s.Nom);
            continue;
        }
        TypeRessource r;
        if (FXiB.XiRessource()->TryGet(n, r))
            noms << r.Nom;
    }
    return noms;
}

TypeParenteCours TSourceBlocsCoursBase::Parente(uint32_t ACours) const
{
    TypeCours c;
    // A course that cannot be read passes for a simple one, with neither parent nor children.
    return FXiB.XiCours()->TryGet(ACours, c) ? c.ParenteCours : TypeParenteCours::CoursSimple;
}

bool TSourceBlocsCoursBase::CoursProtege(uint32_t ACours) const
{
    return CoursProtegePourUtilisateurConnecte(FXiB, ACours);
}

bool TSourceBlocsCoursBase::AppelFait(uint32_t ACours, uint32_t ASemaine) const
{
    // The lookup gives an article number, and 0 means no call exists for that course and week.
    return FXiB.XiAppel()->NumeroArticleDeCoursEtSemaine(ACours, ASemaine) != 0;
}

uint32_t TSourceBlocsCoursBase::NumeroSeance(uint32_t ACours, uint32_t ASemaine) const
{
    if (FReglages.NumeroOrdreSeance == TypeNumeroOrdreSeance::TNOS_Sans)
        return 0;
    return TCours::GetDatesEtNbrSeances(FXiB, ACours, ASemaine, FReglages.NumeroOrdreSeance);
}

TypeDemandesBloc TSourceBlocsCoursBase::Demandes(uint32_t ASalle, uint32_t ACours, const TypeDomaine& ASemaines) const
{
    const std::vector<uint32_t> demandes =
        FXiB.RequetesDemandeReservation()->ListeDemandePourLaSalleEtLeCours(ASalle, ACours, ASemaines);
    TypeDemandesBloc d;
    d.Nombre = int32_t(demandes.size());
    TypeDemandeReservation r;
    // The date is filled in for a single request only: with three requests Nombre is 3 and the
    // date stays empty.
    if (demandes.size() == 1 && FXiB.XiDemandeReservation()->TryGet(demandes.front(), r))
        d.DateDemande = FormatDateTime(QStringLiteral("dd/mm/yyyy"), r.DateDemande, FormatSettingsFrancais());
    return d;
}

bool TSourceBlocsCoursBase::CreationParDemandeReservation(const std::vector<TypeRessourceEx>& ARessources) const
{
    // Calling an empty std::function throws, hence the test first; without a rule the answer is
    // false.
    return FReglages.CreationParDemande && FReglages.CreationParDemande(ARessources);
}

QImage TSourceBlocsCoursBase::Image(const QString& ANom) const
{
    return DonnerImageDepuisCache(ANom);
}

} // namespace orv
